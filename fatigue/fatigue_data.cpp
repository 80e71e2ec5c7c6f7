#include "fatigue/fatigue_data.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "base/text.h"
#include "base/text_keys.h"
#include "catalogue/tables/ids.h"
#include "fatigue/fatigue_common.h"
#include "fatigue/first_row_texts.h"
#include "fatigue/name_lookup.h"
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
TextMap<std::size_t> firstRows(const MenuValues& values, std::size_t column) {
    TextMap<std::size_t> rows;
    for (std::size_t r = 0; r < values.rows(); ++r) rows.emplace(values.at(column, r), r);
    return rows;
}

// One curve menu of the S-N curve block, resolved on its first lookup only.
class CurveMenu {
public:
    // Only finds the menu; its data is read by the first find() with a name, so a curve menu that
    // no lookup reaches is never read.
    CurveMenu(Conversion& conversion, int menuId)
        : conversion_(conversion), menu_(conversion.catalogue.findMenu(menuId)) {}

    // The first row of the curve, none when the menu cannot be read or lacks it.
    // An empty name names no curve: unnamed rows continue the curve above them.
    std::optional<std::size_t> find(std::string_view name) {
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
    TextMap<std::size_t> rows_;
};

// The set names of menu "Hot Spot Sets - Define", read on first use, once for the
// blocks of a keyword file that look them up: SCF matches them exactly,
// PROPERTIES without regard to case. None when the menu holds no data; none and
// false when it fails its check, each use then logging the ERROR of that check as
// the menu-data check logs it. The menu is checked whole; only the name column is
// resolved. (The names are the first column, which gives the menu its rows.)
// The lookups try the names in the order of the menu first (see NameLookup).
static_assert(hot_spot::kSetName == 0);
class HotSpotNames {
public:
    bool read(Conversion& conversion, const Menu* sets) {
        if (!read_) {
            read_ = true;
            if (holdsData(conversion, sets)) {
                if (menuResolvesQuiet(conversion, *sets, failure_)) {
                    exact_.open(conversion, *sets, hot_spot::kSetName);
                    noCase_.open(conversion, *sets, hot_spot::kSetName);
                } else {
                    failed_ = true;
                }
            }
        }
        if (failed_) conversion.log.error(*sets, failure_);
        return !failed_;
    }
    NameLookup<false>& exact() { return exact_; }
    NameLookup<true>& noCase() { return noCase_; }

private:
    bool read_ = false;
    bool failed_ = false;
    std::string failure_;
    NameLookup<false> exact_;
    NameLookup<true> noCase_;
};

// A value as "%s" prints it: up to its first NUL byte.
std::string_view printed(const std::string& value) { return std::string_view(value.c_str()); }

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

// An option value other than the two known ones still yields a complete block with RAYLEIGH, but
// the false result marks the file as not fully successful.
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
    // Both menus read row by row from the cells, without a copy.
    MenuRows hotSpots(conversion, *sets);
    if (!hotSpots.ok()) return false;
    MenuRows data(conversion, *fatigueData);
    if (!data.ok()) return false;
    if (hotSpots.rows() == 0) return true;
    // The stress, TB and output texts of the first fatigue-data row of each set
    // (the match is case-sensitive).
    FirstRowTexts<false, 3> dataOf;
    dataOf.reserve(data.rows());
    while (data.next())
        dataOf.add(data.at(fatigue::kSetName),
                   {data.at(fatigue::kStress), data.at(fatigue::kTb), data.at(fatigue::kOutput)});
    // The menus mostly list their sets in the same order: lookups try the next
    // fatigue-data set first.
    std::size_t guess = 0;
    TextFile& out = context.out;
    for (std::size_t r = 0; hotSpots.next(); ++r) {
        const std::string_view name = hotSpots.at(hot_spot::kSetName);
        if (r == 0 && name.empty()) {
            conversion.log.error(*sets, "You must specify an element set in row 1.");
            return false;
        }
        if (!name.empty()) {
            if (equalsNoCase(name, "ALL")) {
                conversion.log.error(*sets, "You may not redefine set \"All\"");
                return false;
            }
            out.put(" SET=");
            out.put(name);
            const auto found = dataOf.find(name, guess);
            if (!found) {
                // The line is ended, so the next block's opening blank line stays its own.
                out.put("\n");
                conversion.log.error(*sets, format("No properties given for set %s", std::string(name).c_str()));
                return false;
            }
            const auto [stress, tb, output] = *found;
            out.put(", STRESS=");
            out.put(stress);
            out.put(", TB=");
            out.put(tb);
            if (output == "ALL") out.put(", OUTPUT=ALL");
            out.put("\n");
        }
        printElementList(out, hotSpots.at(hot_spot::kElementS), hotSpots.at(hot_spot::kLocalNode),
                         ElementTokens::All);
    }
    return true;
}

namespace {

bool scf(BlockContext& context, HotSpotNames& hotSpots) {
    Conversion& conversion = context.conversion;
    const Menu* fatigueData = context.menu(menu::kFatigueDataProperties);
    if (!holdsData(conversion, fatigueData)) {
        conversion.log.error(fatigueData, kNoSetProperties);
        return false;
    }
    context.out.print("\n*%s\n", "SCF");
    MenuRows data(conversion, *fatigueData);
    if (!data.ok()) return false;

    // The hot-spot set names; a menu without data or failing its check holds none.
    hotSpots.read(conversion, context.menu(menu::kHotSpotSetsDefine));

    TextFile& out = context.out;
    NameLookup<false>& names = hotSpots.exact();
    std::size_t guess = 0;
    while (data.next()) {
        const std::string_view name = data.at(fatigue::kSetName);
        if (!names.contains(name, guess)) {
            conversion.log.error(*fatigueData, format("Set \"%s\" is not defined in Hot Spot Sets.",
                                                      std::string(name).c_str()));
            return false;
        }
        out.put(" SET=");
        out.put(name);
        out.put("\n ");
        out.put(data.at(fatigue::kSCF));
        out.put('\n');
    }
    return true;
}

}  // namespace

bool writeFatigueScf(BlockContext& context) {
    HotSpotNames hotSpots;
    return scf(context, hotSpots);
}

bool writeFatigueSnCurves(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* fatigueData = context.menu(menu::kFatigueDataProperties);
    if (!holdsData(conversion, fatigueData)) {
        conversion.log.error(fatigueData, kNoSetProperties);
        return false;
    }
    MenuRows data(conversion, *fatigueData);
    if (!data.ok()) return false;
    context.out.print("\n*%s\n", "S-N CURVE");

    CurveMenu logLinear(conversion, menu::kLogLinearSNCurveDefine);
    CurveMenu piecewise(conversion, menu::kPiecewiseLogLinearSNCurveDefine);
    CurveMenu pairs(conversion, menu::kDataPairsForSNCurveDefine);
    // The lines of a curve into `lines`, false when no curve menu defines it.
    auto curveLines = [&](std::string_view curve, std::string& lines) {
        auto put = [&lines](std::initializer_list<std::string_view> texts) {
            for (const std::string_view text : texts) lines.append(text);
        };
        if (const auto row = logLinear.find(curve)) {
            const MenuValues& v = logLinear.values();
            put({" TYPE=LOG-LINEAR\n ", printed(v.at(log_linear::kM, *row)), ", ", printed(v.at(log_linear::kK, *row)),
                 ", ", printed(v.at(log_linear::kEnduranceLimit, *row)), "\n"});
        } else if (const auto first = piecewise.find(curve)) {
            const MenuValues& v = piecewise.values();
            printCurveRows(v, *first, [&](std::size_t i, bool head) {
                if (head) put({" TYPE=LOG-LINEAR\n"});
                put({" ", printed(v.at(piecewise::kM, i)), ", ", printed(v.at(piecewise::kK, i)), ", ",
                     printed(v.at(piecewise::kN1, i)), ", ", printed(v.at(piecewise::kN2, i)), "\n"});
            });
        } else if (const auto start = pairs.find(curve)) {
            const MenuValues& v = pairs.values();
            printCurveRows(v, *start, [&](std::size_t i, bool head) {
                put({head ? " TYPE=DATA PAIRS\n " : " ", printed(v.at(pairs::kS, i)), head ? ", " : " ",
                     printed(v.at(pairs::kN, i)), "\n"});
            });
        } else {
            return false;
        }
        return true;
    };
    // The lines of each curve named so far (names compared exactly, as the curve
    // menus are searched): many rows name a few curves.
    FirstRowTexts<false, 1> linesOf;
    std::string lines;
    TextFile& out = context.out;
    while (data.next()) {
        out.put(" SET=");
        out.put(data.at(fatigue::kSetName));
        out.put('\n');
        const std::string_view curve = data.at(fatigue::kSNCurve);
        if (const auto held = linesOf.find(curve)) {
            out.put((*held)[0]);
            continue;
        }
        lines.clear();
        if (!curveLines(curve, lines)) {
            conversion.log.error(*fatigueData,
                                 format("SN Curve \"%s\" not defined correctly.", std::string(curve).c_str()));
            return false;
        }
        linesOf.add(curve, {lines});
        out.put(lines);
    }
    return true;
}

namespace {

bool stressProperties(BlockContext& context, HotSpotNames& hotSpots) {
    Conversion& conversion = context.conversion;
    const Menu* stress = context.menu(menu::kPropertiesStress);
    if (!holdsData(conversion, stress)) return true;
    context.out.print("\n*%s\n", "PROPERTIES");
    MenuRows rows(conversion, *stress);
    if (!rows.ok()) return false;
    // The hot-spot set names: this block matches them without regard to case.
    if (!hotSpots.read(conversion, context.menu(menu::kHotSpotSetsDefine))) return false;
    NameLookup<true>& names = hotSpots.noCase();
    std::size_t guess = 0;

    bool ok = true;
    bool firstIsAll = false;
    TextFile& out = context.out;
    for (std::size_t r = 0; rows.next(); ++r) {
        const std::string_view name = rows.at(properties::kSetName);
        const bool all = equalsNoCase(name, "ALL");
        if (r == 0) firstIsAll = all;
        if (r > 0 && (all || firstIsAll)) {
            conversion.log.error(*stress,
                                 "If properties are defined for set \"All\" then they may not also be "
                                 "specified for other sets.");
            return false;
        }
        if (!all && !names.contains(name, guess)) {
            conversion.log.error(*stress,
                                 "All sets for which data are specified must also\nappear in the Hot "
                                 "Spot Sets - Define menu");
            ok = false;
            continue;
        }
        const std::string_view iyy = rows.at(properties::kIyy);
        const std::string_view izz = rows.at(properties::kIzz);
        out.put(" SET=");
        out.put(name);
        out.put('\n');
        if (rows.at(properties::kRecalculate) == "NO") out.put(" RECALCULATE=NO\n");
        for (const std::string_view value : {rows.at(properties::kDo), rows.at(properties::kDi),
                                             rows.at(properties::kA), iyy}) {
            out.put(' ');
            out.put(value);
            out.put(',');
        }
        out.put(' ');
        out.put(equalsNoCase(izz, "Iyy") ? iyy : izz);
        out.put('\n');
    }
    return ok;
}

}  // namespace

bool writeFatigueProperties(BlockContext& context) {
    HotSpotNames hotSpots;
    return stressProperties(context, hotSpots);
}

// The block is a heading with no data lines, written only for user units.
bool writeFatigueUnits(BlockContext& context) {
    if (context.option(option::kUnits) == value::Units::kUser) context.out.print("\n*%s\n", "UNITS");
    return true;
}

bool writeFatigueDataFile(BlockContext& context) {
    bool ok = writeFatigueName(context);
    ok = writeFatiguePdf(context) && ok;
    ok = writeFatigueHotSpots(context) && ok;
    // The hot-spot set names are read once for the two blocks that look them up.
    HotSpotNames hotSpots;
    ok = scf(context, hotSpots) && ok;
    ok = writeFatigueSnCurves(context) && ok;
    ok = stressProperties(context, hotSpots) && ok;
    writeFatigueUnits(context);
    return ok;
}

}  // namespace kv3d
