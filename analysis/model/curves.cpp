/*
 * Answers whether a cell's text names a curve or a vessel, prints name-and-two-values tables, and
 * tests texts for being numbers. The lookups go through one cache of upper-cased names, kept in
 * the conversion and filled per menu on first use, so they need no set-up call. The table printer
 * resolves its menu afresh and does not use that cache. The number tests depend on their argument
 * alone.
 */
#include "analysis/model/curves.h"

#include <cctype>
#include <string>

#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "conversion/conversion.h"
#include "platform/text_file.h"
#include "validation/value_check.h"
#include "writer_common/block_context.h"
#include "writer_common/menu_access.h"

namespace kv3d {

using namespace ids::analysis;

namespace {

constexpr int kPositiveInteger = 11;
constexpr int kPositiveNumber = 12;

// The names of the menu's first column, resolved the first time a lookup reads
// the menu in this keyword file.
const CurveNames& curveNames(Conversion& conversion, int menuId) {
    auto& cache = conversion.writer.curves;
    const auto found = cache.find(menuId);
    if (found != cache.end()) return found->second;

    // The entry is created before the menu is read, so a menu that is empty or fails its check is
    // cached too, with no names. Later lookups then stop at the find above and the error is not
    // logged again.
    CurveNames& entry = cache[menuId];
    const Menu* menu = findMenu(conversion, menuId);
    if (!holdsData(conversion, menu) || menu->columns.empty()) return entry;
    MenuValues values;
    std::string failure;
    if (!menuDataQuiet(conversion, *menu, values, failure)) {
        conversion.log.error(*menu, failure);
        return entry;
    }
    // Set only once the menu has been resolved; until then the lookups answer "no curve" without
    // searching the names.
    entry.ok = true;
    // Blank cells are rows that continue the curve above them, so they add no name. The upper case
    // must match the toUpper applied by the lookups.
    for (const std::string& name : values.columns.front())
        if (!name.empty()) entry.names.insert(toUpper(name));
    return entry;
}

bool namedIn(Conversion& conversion, int menuId, std::string_view text) {
    if (text.empty()) return false;
    const CurveNames& names = curveNames(conversion, menuId);
    return names.ok && names.names.count(toUpper(text)) != 0;
}

// Looks at the first character alone: "12abc" passes, while "-5" and "+5" do not. The cast is
// needed because std::isdigit is undefined for negative char values.
bool beginsLikeNumber(std::string_view text) {
    return !text.empty() && (std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.');
}

// Returns the index of the first non-digit at or after i, or the text's size. An unchanged index
// means there were no digits, which is how isDecimalNumber detects a missing part.
std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    return i;
}

}  // namespace

bool isGeneralisedCurve(Conversion& conversion, std::string_view text) {
    return namedIn(conversion, menu::kGeneralisedStressStrainCurves, text);
}

bool isDirectCurve(Conversion& conversion, std::string_view text) {
    return namedIn(conversion, menu::kDirectStressStrainCurves, text);
}

bool isHysteresisCurve(Conversion& conversion, std::string_view text) {
    return namedIn(conversion, menu::kHysteresisMomentCurvatureCurves, text);
}

bool isMomentAngleCurve(Conversion& conversion, std::string_view text) {
    return namedIn(conversion, menu::kMomentAngleCurve, text);
}

// Does not go through namedIn, because it must tell a menu without usable names, which stays
// silent, from a name missing in a usable menu, which is reported.
bool isStiffenerCurve(Conversion& conversion, std::string_view text) {
    if (text.empty()) return false;
    const CurveNames& names = curveNames(conversion, menu::kStiffenerCurves);
    if (!names.ok) return false;  // no data, or its check failed (logged once)
    if (names.names.count(toUpper(text))) return true;
    // A text such as "5.2" is taken for a stiffness value and gets a plain false; "-5.2" is
    // reported as an undefined curve because of its sign.
    if (!beginsLikeNumber(text)) {
        conversion.log.error(findMenu(conversion, menu::kStiffenerCurves),
                             format("The stress/strain curve \"%s\", has not been defined.",
                                    std::string(text).c_str()));
    }
    return false;
}

bool isPipStiffnessCurve(Conversion& conversion, std::string_view text) {
    return namedIn(conversion, menu::kPipeInPipeStiffness, text);
}

bool isDragLiftCurve(Conversion& conversion, std::string_view text) {
    return namedIn(conversion, menu::kNonLinearDragLift, text);
}

bool isVesselName(Conversion& conversion, std::string_view text) {
    return namedIn(conversion, menu::kVesselInitialPosition, text);
}

// The curve tables: a name (a depth or a node for the p-y curves) and the two
// values of a point, in the columns of "Stiffener Curves" in every table.
namespace curve = column::StiffenerCurves;
// writeCurveTable reads its tables through the StiffenerCurves column constants. If a column moved
// in one of these menus, names and values would be printed in the wrong places, so the build stops
// here instead.
static_assert(column::DamperData::kCurveName == curve::kCurveName &&
              column::DamperData::kTime == curve::kStress &&
              column::DamperData::kCoefficient == curve::kStrain &&
              column::DirectStressStrainCurves::kCurveName == curve::kCurveName &&
              column::DirectStressStrainCurves::kStress == curve::kStress &&
              column::DirectStressStrainCurves::kStrain == curve::kStrain &&
              column::GeneralisedStressStrainCurves::kCurveName == curve::kCurveName &&
              column::GeneralisedStressStrainCurves::kGeneralisedStress == curve::kStress &&
              column::GeneralisedStressStrainCurves::kGeneralisedStrain == curve::kStrain &&
              column::HysteresisMomentCurvatureCurves::kCurveName == curve::kCurveName &&
              column::HysteresisMomentCurvatureCurves::kMomentM == curve::kStress &&
              column::HysteresisMomentCurvatureCurves::kCurvatureK == curve::kStrain &&
              column::NonLinearDragLift::kCurveName == curve::kCurveName &&
              column::NonLinearDragLift::kRatio == curve::kStress &&
              column::NonLinearDragLift::kDragLiftCoefficient == curve::kStrain &&
              column::PYCurvesDefinedByDepth::kDepth == curve::kCurveName &&
              column::PYCurvesDefinedByDepth::kSoilResistanceP == curve::kStress &&
              column::PYCurvesDefinedByDepth::kDeflectionY == curve::kStrain &&
              column::PYCurvesDefinedByNode::kNodeNumber == curve::kCurveName &&
              column::PYCurvesDefinedByNode::kSoilResistanceP == curve::kStress &&
              column::PYCurvesDefinedByNode::kDeflectionY == curve::kStrain &&
              column::PipeInPipeStiffness::kCurveName == curve::kCurveName &&
              column::PipeInPipeStiffness::kDeflection == curve::kStress &&
              column::PipeInPipeStiffness::kForce == curve::kStrain);

bool writeCurveTable(BlockContext& context, const CurveTable& table) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* menu = findMenu(conversion, table.menuId);
    if (!holdsData(conversion, menu)) return true;
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;

    out.print("\n*%s\n", table.keyword);
    // A blank name means "continue the curve above", and the first row has none above it.
    if (table.firstRowRule && values.at(curve::kCurveName, 0).empty()) {
        conversion.log.error(*menu, "The first row must have a curve name supplied");
        return false;
    }
    if (table.optionLine) out.put(table.optionLine);
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& name = values.at(curve::kCurveName, r);
        // For the rows (A, 1, 2) and (blank, 3, 4) with the default name keyword this gives "
        // CURVE=A", " 1, 2" and " 3, 4": one curve with two points.
        if (!name.empty()) out.print(" %s=%s\n", table.nameKeyword, name.c_str());
        out.print(" %s, %s\n", values.at(curve::kStress, r).c_str(), values.at(curve::kStrain, r).c_str());
    }
    return true;
}

bool isPositiveNumber(std::string_view text) {
    // valueCheck yields something that tests true when it rejects the text, hence the negation.
    // Empty text is turned down before it is asked.
    return !text.empty() && !valueCheck("", text, kPositiveNumber);
}

bool isPositiveInteger(std::string_view text) {
    return !text.empty() && !valueCheck("", text, kPositiveInteger);
}

// Scans left to right with one index and succeeds if that index reaches the end. For "-.5e3" the
// sign moves it to 1, the point to 2, the fraction to 3, the "e" to 4 and the exponent digit to 5,
// the size of the text.
bool isDecimalNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t whole = i;
    i = skipDigits(text, i);
    bool digits = i > whole;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fraction = ++i;
        i = skipDigits(text, i);
        // Digits on either side of the point are enough, so "5." and ".5" pass while "." fails.
        digits = digits || i > fraction;
    }
    if (!digits) return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t exponent = i;
        i = skipDigits(text, i);
        // An exponent mark must be followed by digits: "1e" and "1e+" are turned down.
        if (i == exponent) return false;
    }
    // Anything left over, such as the blank in "12 ", makes the text no number.
    return i == text.size();
}

}  // namespace kv3d
