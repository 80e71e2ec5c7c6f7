#include "fatigue/fatigue_data.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "fatigue/fatigue_common.h"
#include "platform/text_file.h"
#include "writer_common/menu_access.h"
#include "writer_common/messages.h"

namespace kv3d {

namespace {

namespace menu = ids::life_frequency::menu;
namespace option = ids::life_frequency::option;
namespace value = ids::life_frequency::value;

namespace hot_spot = ids::life_frequency::column::HotSpotSetsDefine;
namespace fatigue = ids::life_frequency::column::FatigueDataProperties;
namespace properties = ids::life_frequency::column::PropertiesStress;
namespace log_linear = ids::life_frequency::column::LogLinearSNCurveDefine;
namespace piecewise = ids::life_frequency::column::PiecewiseLogLinearSNCurveDefine;
namespace pairs = ids::life_frequency::column::DataPairsForSNCurveDefine;

// The curve name column, the same in the three curve menus.
constexpr std::size_t kCurveName = log_linear::kSNCurve;
static_assert(piecewise::kSNCurve == kCurveName && pairs::kSNCurve == kCurveName);

const char* const kNoSetProperties = "No Set Properties defined.";

// The first row of each name of column `column` (names compared exactly).
std::unordered_map<std::string, std::size_t> firstRows(const MenuValues& values, std::size_t column) {
    std::unordered_map<std::string, std::size_t> rows;
    for (std::size_t r = 0; r < values.rows(); ++r) rows.emplace(values.at(column, r), r);
    return rows;
}

// One curve menu of the S-N curve block, resolved on its first lookup only.
class CurveMenu {
public:
    CurveMenu(Conversion& conversion, int menuId)
        : conversion_(conversion), menu_(conversion.catalogue.findMenu(menuId)) {}

    // The first row of the curve, none when the menu cannot be read or lacks it.
    // An empty name names no curve: unnamed rows continue the curve above them.
    std::optional<std::size_t> find(const std::string& name) {
        if (name.empty()) return std::nullopt;
        if (!resolved_) {
            resolved_ = true;
            ok_ = holdsData(conversion_, menu_) && menuData(conversion_, *menu_, values_);
            if (ok_) rows_ = firstRows(values_, kCurveName);
        }
        if (!ok_) return std::nullopt;
        const auto it = rows_.find(name);
        if (it == rows_.end()) return std::nullopt;
        return it->second;
    }
    const MenuValues& values() const { return values_; }

private:
    Conversion& conversion_;
    const Menu* menu_;
    bool resolved_ = false;
    bool ok_ = false;
    MenuValues values_;
    std::unordered_map<std::string, std::size_t> rows_;
};

// Rows of a curve from its first row up to the next row that has a name.
template <class PrintRow>
void printCurveRows(const MenuValues& values, std::size_t first, PrintRow printRow) {
    printRow(first, true);
    for (std::size_t r = first + 1; r < values.rows() && values.at(kCurveName, r).empty(); ++r) printRow(r, false);
}

}  // namespace

bool writeFatigueName(BlockContext& context) {
    return writeBlockOrError(context, menu::kAnalysisTitle, "NAME", messages::kDataMustBeSpecified);
}

bool writeFatiguePdf(BlockContext& context) {
    context.out.print("\n*%s\n", "PDF");
    switch (context.option(option::kPDF)) {
    case value::PDF::kRayleigh:
        context.out.put(" PDF=RAYLEIGH\n");
        return true;
    case value::PDF::kDirlik:
        context.out.put(" PDF=DIRLIK\n");
        return true;
    default:
        context.out.put(" PDF=RAYLEIGH\n");
        return false;
    }
}

bool writeFatigueHotSpots(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* sets = context.menu(menu::kHotSpotSetsDefine);
    const Menu* fatigueData = context.menu(menu::kFatigueDataProperties);
    if (!holdsData(conversion, sets)) {
        conversion.log.error(sets, "No Hot Spots defined.");
        return false;
    }
    if (!holdsData(conversion, fatigueData)) {
        conversion.log.error(sets, kNoSetProperties);
        return false;
    }
    context.out.print("\n*%s\n", "HOT SPOTS");
    MenuValues hotSpots;
    MenuValues data;
    if (!menuData(conversion, *sets, hotSpots) || !menuData(conversion, *fatigueData, data)) return false;
    if (hotSpots.rows() == 0) return true;
    if (hotSpots.at(hot_spot::kSetName, 0).empty()) {
        conversion.log.error(*sets, "You must specify an element set in row 1.");
        return false;
    }
    const auto dataRow = firstRows(data, fatigue::kSetName);  // the match is case-sensitive
    for (std::size_t r = 0; r < hotSpots.rows(); ++r) {
        const std::string& name = hotSpots.at(hot_spot::kSetName, r);
        if (!name.empty()) {
            if (equalsNoCase(name, "ALL")) {
                conversion.log.error(*sets, "You may not redefine set \"All\"");
                return false;
            }
            context.out.print(" SET=%s", name.c_str());
            const auto found = dataRow.find(name);
            if (found == dataRow.end()) {
                // The line is ended, so the next block's opening blank line stays its own.
                context.out.put("\n");
                conversion.log.error(*sets, format("No properties given for set %s", name.c_str()));
                return false;
            }
            const std::size_t d = found->second;
            context.out.print(", STRESS=%s", data.at(fatigue::kStress, d).c_str());
            context.out.print(", TB=%s", data.at(fatigue::kTb, d).c_str());
            if (data.at(fatigue::kOutput, d) == "ALL")
                context.out.print(", OUTPUT=%s", data.at(fatigue::kOutput, d).c_str());
            context.out.put("\n");
        }
        printElementList(context.out, hotSpots.at(hot_spot::kElementS, r),
                         hotSpots.at(hot_spot::kLocalNode, r), ElementTokens::All);
    }
    return true;
}

bool writeFatigueScf(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* fatigueData = context.menu(menu::kFatigueDataProperties);
    if (!holdsData(conversion, fatigueData)) {
        conversion.log.error(fatigueData, kNoSetProperties);
        return false;
    }
    context.out.print("\n*%s\n", "SCF");
    MenuValues data;
    if (!menuData(conversion, *fatigueData, data)) return false;

    // The hot-spot set names; a menu without data or failing its check holds none.
    std::unordered_set<std::string> names;
    const Menu* sets = context.menu(menu::kHotSpotSetsDefine);
    MenuValues hotSpots;
    if (holdsData(conversion, sets) && menuData(conversion, *sets, hotSpots))
        for (std::size_t r = 0; r < hotSpots.rows(); ++r) names.insert(hotSpots.at(hot_spot::kSetName, r));

    for (std::size_t r = 0; r < data.rows(); ++r) {
        const std::string& name = data.at(fatigue::kSetName, r);
        if (!names.count(name)) {
            conversion.log.error(*fatigueData,
                                 format("Set \"%s\" is not defined in Hot Spot Sets.", name.c_str()));
            return false;
        }
        context.out.print(" SET=%s\n %s\n", name.c_str(), data.at(fatigue::kSCF, r).c_str());
    }
    return true;
}

bool writeFatigueSnCurves(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* fatigueData = context.menu(menu::kFatigueDataProperties);
    if (!holdsData(conversion, fatigueData)) {
        conversion.log.error(fatigueData, kNoSetProperties);
        return false;
    }
    MenuValues data;
    if (!menuData(conversion, *fatigueData, data)) return false;
    context.out.print("\n*%s\n", "S-N CURVE");

    CurveMenu logLinear(conversion, menu::kLogLinearSNCurveDefine);
    CurveMenu piecewise(conversion, menu::kPiecewiseLogLinearSNCurveDefine);
    CurveMenu pairs(conversion, menu::kDataPairsForSNCurveDefine);
    TextFile& out = context.out;
    for (std::size_t r = 0; r < data.rows(); ++r) {
        out.print(" SET=%s\n", data.at(fatigue::kSetName, r).c_str());
        const std::string& curve = data.at(fatigue::kSNCurve, r);
        if (const auto row = logLinear.find(curve)) {
            const MenuValues& v = logLinear.values();
            out.print(" TYPE=LOG-LINEAR\n %s, %s, %s\n", v.at(log_linear::kM, *row).c_str(),
                      v.at(log_linear::kK, *row).c_str(), v.at(log_linear::kEnduranceLimit, *row).c_str());
        } else if (const auto first = piecewise.find(curve)) {
            const MenuValues& v = piecewise.values();
            printCurveRows(v, *first, [&](std::size_t i, bool head) {
                if (head) out.put(" TYPE=LOG-LINEAR\n");
                out.print(" %s, %s, %s, %s\n", v.at(piecewise::kM, i).c_str(), v.at(piecewise::kK, i).c_str(),
                          v.at(piecewise::kN1, i).c_str(), v.at(piecewise::kN2, i).c_str());
            });
        } else if (const auto start = pairs.find(curve)) {
            const MenuValues& v = pairs.values();
            printCurveRows(v, *start, [&](std::size_t i, bool head) {
                if (head)
                    out.print(" TYPE=DATA PAIRS\n %s, %s\n", v.at(pairs::kS, i).c_str(), v.at(pairs::kN, i).c_str());
                else
                    out.print(" %s %s\n", v.at(pairs::kS, i).c_str(), v.at(pairs::kN, i).c_str());
            });
        } else {
            conversion.log.error(*fatigueData,
                                 format("SN Curve \"%s\" not defined correctly.", curve.c_str()));
            return false;
        }
    }
    return true;
}

bool writeFatigueProperties(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* stress = context.menu(menu::kPropertiesStress);
    if (!holdsData(conversion, stress)) return true;
    context.out.print("\n*%s\n", "PROPERTIES");
    MenuValues rows;
    if (!menuData(conversion, *stress, rows)) return false;
    // The hot-spot set names, upper-cased: this block matches them without regard to case.
    std::unordered_set<std::string> names;
    const Menu* sets = context.menu(menu::kHotSpotSetsDefine);
    if (holdsData(conversion, sets)) {
        MenuValues hotSpots;
        if (!menuData(conversion, *sets, hotSpots)) return false;
        for (std::size_t r = 0; r < hotSpots.rows(); ++r) names.insert(toUpper(hotSpots.at(hot_spot::kSetName, r)));
    }

    bool ok = true;
    bool firstIsAll = false;
    for (std::size_t r = 0; r < rows.rows(); ++r) {
        const std::string& name = rows.at(properties::kSetName, r);
        const bool all = equalsNoCase(name, "ALL");
        if (r == 0) firstIsAll = all;
        if (r > 0 && (all || firstIsAll)) {
            conversion.log.error(*stress,
                                 "If properties are defined for set \"All\" then they may not also be "
                                 "specified for other sets.");
            return false;
        }
        if (!all && !names.count(toUpper(name))) {
            conversion.log.error(*stress,
                                 "All sets for which data are specified must also\nappear in the Hot "
                                 "Spot Sets - Define menu");
            ok = false;
            continue;
        }
        const std::string& iyy = rows.at(properties::kIyy, r);
        const std::string& izz = rows.at(properties::kIzz, r);
        context.out.print(" SET=%s\n", name.c_str());
        if (rows.at(properties::kRecalculate, r) == "NO") context.out.put(" RECALCULATE=NO\n");
        context.out.print(" %s, %s, %s, %s,", rows.at(properties::kDo, r).c_str(),
                          rows.at(properties::kDi, r).c_str(), rows.at(properties::kA, r).c_str(),
                          iyy.c_str());
        context.out.print(" %s\n", equalsNoCase(izz, "Iyy") ? iyy.c_str() : izz.c_str());
    }
    return ok;
}

bool writeFatigueUnits(BlockContext& context) {
    if (context.option(option::kUnits) == value::Units::kUser) context.out.print("\n*%s\n", "UNITS");
    return true;
}

bool writeFatigueDataFile(BlockContext& context) {
    bool ok = writeFatigueName(context);
    ok = writeFatiguePdf(context) && ok;
    ok = writeFatigueHotSpots(context) && ok;
    ok = writeFatigueScf(context) && ok;
    ok = writeFatigueSnCurves(context) && ok;
    ok = writeFatigueProperties(context) && ok;
    writeFatigueUnits(context);
    return ok;
}

}  // namespace kv3d
