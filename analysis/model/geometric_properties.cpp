#include "analysis/model/geometric_properties.h"

#include <string>
#include <string_view>

#include "analysis/loadcase/set_block.h"
#include "analysis/model/curves.h"
#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "conversion/conversion.h"
#include "platform/text_file.h"
#include "writer_common/element_sets.h"
#include "writer_common/menu_access.h"

namespace kv3d {

using namespace ids::analysis;

namespace {

// Columns of "Geometric Properties": the data columns run from EIyy to Dc.
namespace flexible {
using namespace column::GeometricProperties_1008;
constexpr std::size_t kFirstData = kEIyy, kLastData = kDc;
}  // namespace flexible

// Columns of "Rigid Riser Geometric Properties": the data columns run from E to Dc.
namespace rigid {
using namespace column::RigidRiserGeometricProperties;
constexpr std::size_t kFirstData = kE, kLastData = kDc;
}  // namespace rigid

// Decides what EIyy and EIzz may hold. Linear refuses generalised curves, Symmetric demands one
// curve common to both, Asymmetric lets each cell have its own curve or number, and Hysteresis
// looks for a hysteresis curve.
enum class Bending { Linear, Symmetric, Asymmetric, Hysteresis };

// Compares case-sensitively and by prefix, so text after the keyword is ignored. An unrecognised
// or empty cell falls through to Asymmetric, which means a new bending type needs its own test
// here.
Bending bendingOf(std::string_view keyword) {
    if (keyword.starts_with("LINEAR")) return Bending::Linear;
    if (keyword.starts_with("SYMMETRIC NON-LINEAR")) return Bending::Symmetric;
    if (keyword.starts_with("HYSTERESIS")) return Bending::Hysteresis;
    return Bending::Asymmetric;
}

// A row of a geometric-properties menu being printed. A failing check logs its
// row-qualified ERROR and ends the set line that was begun, so the next keyword
// never runs onto it.
struct SetRow {
    Conversion& conversion;
    TextFile& out;
    const Menu& menu;
    // Counted from 1 for the log, whereas MenuValues counts rows from 0.
    int row;

    // The result is false in every case, so a caller can log, end the line and leave in a single
    // return statement.
    bool fail(std::string_view text) {
        conversion.log.error(menu, row, text);
        out.put("\n");
        return false;
    }
};

// `lead` then the value (a resolved value holds no NUL).
void putField(TextFile& out, std::string_view lead, std::string_view value) {
    out.put(lead);
    out.put(value);
}

// The data line: the values of the columns first..last of the current row, those
// that name a curve (isCurve(column, value)) printed empty.
template <typename IsCurve>
void printDataLine(TextFile& out, const MenuRows& values, std::size_t first, std::size_t last,
                   IsCurve isCurve) {
    for (std::size_t c = first; c <= last; ++c) {
        const std::string_view value = values.at(c);
        out.put(' ');
        if (!isCurve(c, value)) out.put(value);
        if (c < last) out.put(',');
    }
    out.put("\n");
}

bool printFlexibleRow(SetRow& row, const MenuRows& values) {
    using namespace flexible;
    Conversion& conversion = row.conversion;
    TextFile& out = row.out;
    out.put(" OPTION=FLEXIBLE\n");
    putField(out, " SET=", values.at(kSetName));
    putField(out, ", ", values.at(kBuoyancy));

    const Bending bending = bendingOf(values.at(kBendingStiffness));
    const std::string_view eiyy = values.at(kEIyy);
    const std::string_view eizz = values.at(kEIzz);

    // EIyy and EIzz: a curve name is written only for an asymmetric set; a linear
    // set takes numbers.
    struct Bend {
        std::string_view text;
        const char* keyword;
        const char* column;
        const char* error;
        bool curve = false;
    } bends[] = {
        {eiyy, ", EIYY=", "EIyy",
         "EIyy must be either a valid Generalised Stress/Strain curve or a positive number."},
        {eizz, ", EIZZ=", "EIzz",
         "EIZZ must be either a valid Generalised Stress/Strain curve or a positive number."},
    };
    for (Bend& bend : bends) {
        bend.curve = isGeneralisedCurve(conversion, bend.text);
        if (bend.curve) {
            if (bending == Bending::Linear) {
                return row.fail(format("When the 'Linear' option is selected, %s must be a positive number.",
                                       bend.column));
            }
            if (bending == Bending::Asymmetric) putField(out, bend.keyword, bend.text);
        } else if (!bend.text.empty() && !isPositiveNumber(bend.text) && bending != Bending::Hysteresis) {
            return row.fail(bend.error);
        }
    }

    // GJ and EA: a curve name is written for every bending type.
    const struct {
        std::size_t column;
        const char* keyword;
        const char* error;
    } axial[] = {
        {kGJ, ", GJ=", "GJ must be either a valid Generalised Stress/Strain curve or a positive number."},
        {kEA, ", EA=", "EA must be either a valid Generalised Stress/Strain curve or a positive number."},
    };
    for (const auto& stiffness : axial) {
        const std::string_view text = values.at(stiffness.column);
        if (isGeneralisedCurve(conversion, text)) putField(out, stiffness.keyword, text);
        else if (!text.empty() && !isPositiveNumber(text)) return row.fail(stiffness.error);
    }

    if (bending == Bending::Symmetric) {
        if (!bends[0].curve || !bends[1].curve || eiyy != eizz) {
            return row.fail(
                "When the 'Symmetric' option is selected, both EIyy and EIzz must be defined in terms "
                "of a common Generalised Stress/Strain curve.");
        }
        putField(out, ", EI=", eiyy);
    }
    if (bending == Bending::Hysteresis) {
        if (isHysteresisCurve(conversion, eiyy)) putField(out, ", HYSTERESIS=", eiyy);
        else if (isHysteresisCurve(conversion, eizz)) putField(out, ", HYSTERESIS=", eizz);
        else {
            return row.fail(
                "When the 'Hysteresis' option is selected, both EIyy and EIzz must be defined in terms "
                "of a common Hysteresis curve.");
        }
    }
    out.put("\n");

    printDataLine(out, values, kFirstData, kLastData, [&](std::size_t, std::string_view value) {
        return isGeneralisedCurve(conversion, value) || isHysteresisCurve(conversion, value);
    });
    return true;
}

// Entries of the flexible sets, printed row by row from the cells; false at the
// first failing row.
bool printFlexibleSets(Conversion& conversion, TextFile& out, const Menu& menu) {
    MenuRows values(conversion, menu);
    if (!values.ok()) return false;
    for (int r = 1; values.next(); ++r) {
        SetRow row{conversion, out, menu, r};
        if (!printFlexibleRow(row, values)) return false;
    }
    return true;
}

// Entries of the rigid sets, printed row by row from the cells; false at the first
// failing row.
bool printRigidSets(Conversion& conversion, TextFile& out, const Menu& menu) {
    using namespace rigid;
    MenuRows values(conversion, menu);
    if (!values.ok()) return false;
    for (int r = 1; values.next(); ++r) {
        SetRow row{conversion, out, menu, r};
        out.put(" OPTION=RIGID\n");
        putField(out, " SET=", values.at(kSetName));
        putField(out, ", ", values.at(kBuoyancy));
        const std::string_view e = values.at(kE);
        const bool curve = isDirectCurve(conversion, e);
        if (curve) putField(out, ", E=", e);
        else if (!e.empty() && !isPositiveNumber(e))
            return row.fail("E must be either a valid Direct Stress/Strain curve or a positive number.");
        out.put("\n");
        // E is printed empty when it names a curve.
        printDataLine(out, values, kFirstData, kLastData,
                      [&](std::size_t column, std::string_view) { return column == kE && curve; });
    }
    return true;
}

}  // namespace

bool writeGeometricSets(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* flexibleSets = context.menu(menu::kGeometricProperties_1008);
    const Menu* rigidSets = context.menu(menu::kRigidRiserGeometricProperties);
    // These two results also guard the dereferences below: the menu pointers are followed only
    // after holdsData has returned true for them.
    const bool hasFlexible = holdsData(conversion, flexibleSets);
    const bool hasRigid = holdsData(conversion, rigidSets);

    if (hasRigid || hasFlexible) out.print("\n*%s\n", "GEOMETRIC SETS");
    // A failure here or in the flexible sets returns at once, so TAPER is then not written either.
    if (hasRigid && !printRigidSets(conversion, out, *rigidSets)) return false;
    if (hasFlexible && !printFlexibleSets(conversion, out, *flexibleSets)) return false;

    const Menu* taper = context.menu(menu::kTaperedJoints);
    // Tapered joints are optional, so having none is a success, even when there were no geometric
    // sets and nothing was printed.
    if (!holdsData(conversion, taper)) return true;
    out.print("\n*%s\n", "TAPER");
    return printSetBlocks(conversion, out, *taper);
}

bool writeBendingHysteresis(BlockContext& context) {
    // The extra option line is passed on only for the dynamic-only choice; for other choices the
    // field is null.
    const bool dynamicOnly = context.option(option::kHysteresisDynamicOption) ==
                             value::HysteresisDynamicOption::kDynamicOnly;
    return writeCurveTable(context, {.menuId = menu::kHysteresisMomentCurvatureCurves,
                                     .keyword = "BENDING HYSTERESIS",
                                     .firstRowRule = true,
                                     .optionLine = dynamicOnly ? " OPTION=DYNAMIC\n" : nullptr});
}

bool writeStressStrain(BlockContext& context) {
    return writeCurveTable(context, {.menuId = menu::kGeneralisedStressStrainCurves,
                                     .keyword = "STRESS/STRAIN",
                                     .firstRowRule = true});
}

bool writeStressStrainDirect(BlockContext& context) {
    return writeCurveTable(context, {.menuId = menu::kDirectStressStrainCurves,
                                     .keyword = "STRESS/STRAIN DIRECT",
                                     .firstRowRule = true});
}

bool writeStressRecoveryProperties(BlockContext& context) {
    namespace stress = column::PropertiesStress;
    // Columns: set name, Do, Di, A, Iyy, Izz ("Iyy" takes the Iyy value), wall thickness.
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* menu = context.menu(menu::kPropertiesStress);
    if (!holdsData(conversion, menu)) return true;
    out.print("\n*%s\n", "PROPERTIES");
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& name = values.at(stress::kSetName, r);
        if (!setDefined(conversion, name, *menu, static_cast<int>(r) + 1)) {
            conversion.log.error(*menu,
                                 "All sets for which data are specified must also\n"
                                 "appear in the Define Element Sets menu");
            return false;
        }
        const std::string& iyy = values.at(stress::kIyy, r);
        const std::string& izz = values.at(stress::kIzz, r);
        const std::string& thickness = values.at(stress::kMinWallThickness, r);
        out.print(" SET=%s\n", name.c_str());
        out.print(" %s, %s, %s, %s,", values.at(stress::kDo, r).c_str(), values.at(stress::kDi, r).c_str(),
                  values.at(stress::kA, r).c_str(), iyy.c_str());
        out.print(" %s", equalsNoCase(izz, "Iyy") ? iyy.c_str() : izz.c_str());
        if (thickness.empty()) out.put("\n");
        else out.print(", %s\n", thickness.c_str());
    }
    return true;
}

}  // namespace kv3d
