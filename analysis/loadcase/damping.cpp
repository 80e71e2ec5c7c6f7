#include "analysis/loadcase/damping.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "analysis/loadcase/analysis_kind.h"
#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "writer_common/menu_access.h"

namespace kv3d {

namespace {

using namespace ids::analysis;

constexpr const char* kFrequencyDomainConflict =
    "Cannot specify both Damping Ratio and Damping Coefficients for a Frequency Domain Dynamic "
    "analysis.\n";
constexpr const char* kAllAndOtherSets =
    "If properties are defined for element set \"All\" then they may not also be specified for "
    "other element sets.";

// A set name as the check compares it: without leading and trailing blanks, in
// upper case.
std::string setKey(std::string_view name) {
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = name.find_last_not_of(' ');
    return toUpper(name.substr(first, last - first + 1));
}

// The set name and the first coefficient are in the same columns of every damping menu.
constexpr std::size_t kSetColumn = column::Damping_1154::kElementSetName;
constexpr std::size_t kFirstCoefficient = column::Damping_1154::kStiffnessDampingCoefficient;
static_assert(column::DampingDeformation::kElementSetName == kSetColumn &&
              column::DampingRatio::kElementSet == kSetColumn &&
              column::DampingDeformation::kAxialCoefficient == kFirstCoefficient);

// The set names of a resolved damping menu (first column), one entry per row.
struct SetRows {
    const Menu* menu = nullptr;
    MenuValues values;
    // The compared set names of its rows.
    std::unordered_set<std::string> names;

    bool present() const { return menu != nullptr; }
    std::size_t rows() const { return values.rows(); }
    const std::string& name(std::size_t r) const { return values.at(kSetColumn, r); }
};

// Resolves the menu when it holds data; false when it holds data but cannot be
// resolved (its ERROR is logged).
bool loadSetRows(Conversion& conversion, const Menu* menu, SetRows& rows) {
    if (!holdsData(conversion, menu)) return true;
    if (!menuData(conversion, *menu, rows.values)) return false;
    rows.menu = menu;
    for (std::size_t r = 0; r < rows.rows(); ++r) rows.names.insert(setKey(rows.name(r)));
    return true;
}

// One row-qualified ERROR (first menu's name and row) for every row of `first`
// whose set some row of `second` names too, `text` followed by the set name; true
// when there was none. Several matching rows of `second` would only repeat the
// same line, so each row of `first` is reported once and the check stays linear.
bool reportSharedSets(Conversion& conversion, const SetRows& first, const SetRows& second,
                      std::string_view text) {
    if (!first.present() || !second.present()) return true;
    bool ok = true;
    for (std::size_t r = 0; r < first.rows(); ++r) {
        if (!second.names.count(setKey(first.name(r)))) continue;
        conversion.log.error(*first.menu, static_cast<int>(r) + 1, std::string(text) + first.name(r));
        ok = false;
    }
    return ok;
}

// The OPTION line of a damping block, from menu "Damping - Formulation".
bool printFormulation(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* menu = context.menu(menu::kDampingFormulation);
    if (!holdsData(conversion, menu)) {
        context.out.put(" OPTION=UPDATED\n");
        return true;
    }
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;
    context.out.print(" OPTION=%s\n", values.at(column::DampingFormulation::kDampingFormulation, 0).c_str());
    return true;
}

// The single-row frequency-domain damping menus: `own` is printed under
// `keyword` unless `other` holds data too, which is the conflict ERROR.
bool writeFrequencyDomainDamping(BlockContext& context, int own, int other, const char* keyword) {
    Conversion& conversion = context.conversion;
    const Menu* menu = context.menu(own);
    if (!holdsData(conversion, menu)) return true;
    if (holdsData(conversion, context.menu(other))) {
        conversion.log.error(*menu, kFrequencyDomainConflict);
        return false;
    }
    context.out.print("\n*%s\n", keyword);
    return printRows(conversion, context.out, nullptr, *menu);
}

// One group of DAMPING: its TYPE line, then per row the SET line and the
// coefficients of the columns from the first coefficient to `lastCoefficient`.
// `allSets` is shared between the groups: a row of set "All" sets it, and a row
// after the group's first that is "All" or follows an "All" row anywhere is the
// ERROR that ends the group.
bool printDampingGroup(BlockContext& context, const Menu& menu, const char* type, std::size_t lastCoefficient,
                       bool& allSets) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    MenuValues values;
    if (!menuData(conversion, menu, values)) return false;
    out.put(type);
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& set = values.at(kSetColumn, r);
        const bool isAll = equalsNoCase(set, "ALL");
        const bool wasAll = allSets;
        out.print(" SET=%s\n", set.c_str());
        for (std::size_t c = kFirstCoefficient; c <= lastCoefficient; ++c) {
            out.put(' ');
            out.put(values.at(c, r));
            out.put(c < lastCoefficient ? "," : "\n");
        }
        if (isAll) allSets = true;
        if (r > 0 && (isAll || wasAll)) {
            conversion.log.error(menu, kAllAndOtherSets);
            return false;
        }
    }
    return true;
}

}  // namespace

bool writeDampingCheck(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* standard = context.menu(menu::kDamping_1154);
    const Menu* deformation = context.menu(menu::kDampingDeformation);
    const Menu* ratio = context.menu(menu::kDampingRatio);
    if (!holdsData(conversion, standard) && !holdsData(conversion, deformation) &&
        !holdsData(conversion, ratio))
        return true;
    if (isStaticAnalysis(conversion))
        conversion.log.warning(standard, "Damping is ignored in static analyses");

    SetRows standardRows, deformationRows, ratioRows;
    if (!loadSetRows(conversion, standard, standardRows) ||
        !loadSetRows(conversion, deformation, deformationRows) ||
        !loadSetRows(conversion, ratio, ratioRows))
        return false;

    bool ok = reportSharedSets(
        conversion, standardRows, deformationRows,
        "You may not specify both Damping Coefficients and Damping Deformation for the same set; ");
    ok = reportSharedSets(conversion, standardRows, ratioRows,
                          "You may not specify both Damping Coefficients and Damping Ratio for the "
                          "same set; ") &&
         ok;
    ok = reportSharedSets(conversion, deformationRows, ratioRows,
                          "You may not specify both Damping Deformation Coefficients and Damping "
                          "Ratio for the same set; ") &&
         ok;
    return ok;
}

bool writeDamping(BlockContext& context) {
    Conversion& conversion = context.conversion;
    if (isFrequencyDomain(conversion))
        return writeFrequencyDomainDamping(context, menu::kFrequencyDomainDamping,
                                           menu::kFrequencyDomainDampingRatio, "DAMPING");

    const Menu* standard = context.menu(menu::kDamping_1154);
    const Menu* deformation = context.menu(menu::kDampingDeformation);
    const bool hasStandard = holdsData(conversion, standard);
    const bool hasDeformation = holdsData(conversion, deformation);
    if (!hasStandard && !hasDeformation) return true;

    context.out.print("\n*%s\n", "DAMPING");
    bool result = printFormulation(context);
    bool allSets = false;
    if (hasStandard && !printDampingGroup(context, *standard, " TYPE=STANDARD\n",
                                          column::Damping_1154::kMassDampingCoefficient, allSets))
        result = false;
    if (hasDeformation && !printDampingGroup(context, *deformation, " TYPE=DEFORMATION\n",
                                             column::DampingDeformation::kMassCoefficient, allSets))
        return false;
    return result;
}

bool writeDampingRatio(BlockContext& context) {
    namespace ratioColumn = column::DampingRatio;
    Conversion& conversion = context.conversion;
    if (isFrequencyDomain(conversion))
        return writeFrequencyDomainDamping(context, menu::kFrequencyDomainDampingRatio,
                                           menu::kFrequencyDomainDamping, "DAMPING RATIO");

    const Menu* menu = context.menu(menu::kDampingRatio);
    if (!holdsData(conversion, menu)) return true;
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;
    TextFile& out = context.out;
    out.print("\n*%s\n", "DAMPING RATIO");
    bool result = printFormulation(context);
    const bool singleWave = singleRegularWave(conversion);
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& set = values.at(ratioColumn::kElementSet, r);
        const std::string& period = values.at(ratioColumn::kDampingPeriod, r);
        if (!set.empty()) out.print(" SET=%s\n", set.c_str());
        if (period.empty() && !singleWave) {
            conversion.log.error(*menu, static_cast<int>(r) + 1,
                                 "You must specify a value for Damping Period if you have "
                                 "requested anything other than a single regular wave");
            return false;
        }
        out.print(" %s, %s\n", values.at(ratioColumn::kDampingRatio, r).c_str(), period.c_str());
    }
    return result;
}

}  // namespace kv3d
