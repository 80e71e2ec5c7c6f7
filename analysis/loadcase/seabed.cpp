/*
 * Prints the seabed blocks of a load case from the cells of their menus. The two surface writers
 * take the same course: a menu without data is a success with nothing printed, a linear solution
 * is refused, then come the keyword, one line of coefficients from the first row, and the shape.
 * Slope and file name go through one shared helper, so the rule that they exclude each other holds
 * for both surfaces. The friction writer stands apart and looks at neither surface menu.
 */
#include "analysis/loadcase/seabed.h"

#include <cstdlib>
#include <string>

#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "conversion/conversion.h"
#include "platform/text_file.h"
#include "writer_common/data_files.h"
#include "writer_common/menu_access.h"

namespace kv3d {

using namespace ids::analysis;

namespace {

// The arbitrary-surface file: lines starting with "C" or "c" as they stand, every
// other line behind one blank, then "\n".
constexpr CopyRule kSurfaceRule{.keep = "Cc", .trailer = "\n"};

bool linear(const BlockContext& context) {
    return context.option(option::kSolution) == value::Solution::kLinear;
}

// The surface's shape: a slope, or the lines of its arbitrary-surface file.
bool writeShape(BlockContext& context, const Menu& menu, const std::string& slope,
                const std::string& fileName) {
    // An empty cell, "0", "0.0" and text without a leading number all give 0 here and count as no
    // slope; "0.05" or "-2" counts as one.
    const bool sloped = std::strtod(slope.c_str(), nullptr) != 0.0;
    if (sloped && !fileName.empty()) {
        // The caller has already printed its keyword and coefficient line by now, so the refusal
        // shows in the result and the log, not in an absent block.
        context.log().error(menu, "Cannot specify both an Arbitrary Surface File and a Slope.\n");
        return false;
    }
    if (!fileName.empty()) {
        DataFile file;
        // A file that does not open is no failure: the warning is logged, nothing follows the
        // coefficient line, and the block stands as a plane surface.
        if (file.open(context.conversion, dataFilePath(context.folder, fileName)))
            copyDataLines(file, context.out, kSurfaceRule);
        else
            context.log().warning(menu, "Cannot open Arbitrary Surface File\n Using default planar surface.");
        return true;
    }
    // The slope goes out as the text entered, so its digits are kept; the parsed number serves the
    // zero test alone. With neither slope nor file no line is printed.
    if (sloped) context.out.print(" %s\n", slope.c_str());
    return true;
}

}  // namespace

bool writeRigidSurface(BlockContext& context) {
    namespace rigid = column::RigidSurface_1094;
    Conversion& conversion = context.conversion;
    const Menu* surface = context.menu(menu::kRigidSurface_1094);
    if (!holdsData(conversion, surface)) return true;
    // Tested ahead of the keyword, so a refused surface leaves nothing of its block in the output.
    if (linear(context)) {
        conversion.log.error(*surface, "If Rigid Surface is selected then the analysis must be Non-Linear");
        return false;
    }
    // A warning only: the rigid surface is still written in full when the hysteresis menu holds
    // data too.
    if (holdsData(conversion, context.menu(menu::kHysteresisMomentCurvatureCurves)))
        conversion.log.warning("Using a Rigid Surface when Hysteresis Properties have been specified "
                               "is not recommended, consider using an Elastic Surface instead");
    context.out.print("\n*%s\n", "RIGID SURFACE");
    MenuValues values;
    if (!menuData(conversion, *surface, values)) return false;
    // The values are told apart by their place alone. An empty cell still leaves its comma, so the
    // values after it keep their positions.
    context.out.print(" %s, %s, %s, %s, %s\n",
                      values.at(rigid::kLongitudinalCoefficientOfFriction, 0).c_str(),
                      values.at(rigid::kTransverseCoefficientOfFriction, 0).c_str(),
                      values.at(rigid::kMaxLongitudinalCharacteristicLength, 0).c_str(),
                      values.at(rigid::kMaxTransverseCharacteristicLength, 0).c_str(),
                      values.at(rigid::kConstantFrictionForceCoefficient, 0).c_str());
    // The shape comes last because the slope or the copied file lines have to follow the
    // coefficient line inside the same block.
    return writeShape(context, *surface, values.at(rigid::kSlope, 0),
                      values.at(rigid::kArbitrarySurfaceFile, 0));
}

bool writeElasticSurface(BlockContext& context) {
    namespace elastic = column::ElasticSurface_1095;
    Conversion& conversion = context.conversion;
    const Menu* surface = context.menu(menu::kElasticSurface_1095);
    if (!holdsData(conversion, surface)) return true;
    if (linear(context)) {
        conversion.log.error(*surface,
                             "If Elastic Surface is selected then the analysis must be Non-Linear");
        return false;
    }
    MenuValues values;
    if (!menuData(conversion, *surface, values)) return false;
    // The stiffness may be blank only when the Embedment menu holds data. In that case its place
    // on the value line stays empty, as in " , 0.3, 0.5, ...", and the longitudinal friction is
    // still the second value.
    if (values.at(elastic::kSeabedStiffness, 0).empty() &&
        !holdsData(conversion, context.menu(menu::kEmbedment))) {
        conversion.log.error(*surface,
                             "Seabed Stiffness must be specified when the Embedment Menu is not being used.");
        return false;
    }
    context.out.print("\n*%s\n", "ELASTIC SURFACE");
    // Nine values against the five of the rigid surface: three stiffnesses and the suction zone
    // extent are added, and the shared coefficients stand at other places, so the two lines cannot
    // be exchanged.
    context.out.print(
        " %s, %s, %s, %s, %s, %s, %s, %s, %s\n", values.at(elastic::kSeabedStiffness, 0).c_str(),
        values.at(elastic::kLongitudinalCoefficientOfFriction, 0).c_str(),
        values.at(elastic::kTransverseCoefficientOfFriction, 0).c_str(),
        values.at(elastic::kLateralSeabedStiffness, 0).c_str(),
        values.at(elastic::kSuctionStiffness, 0).c_str(), values.at(elastic::kSuctionZoneExtent, 0).c_str(),
        values.at(elastic::kMaxLongitudinalCharacteristicLength, 0).c_str(),
        values.at(elastic::kMaxTransverseCharacteristicLength, 0).c_str(),
        values.at(elastic::kConstantFrictionForceCoefficient, 0).c_str());
    return writeShape(context, *surface, values.at(elastic::kSlope, 0),
                      values.at(elastic::kArbitrarySurfaceFile, 0));
}

bool writeSeabedFriction(BlockContext& context) {
    Conversion& conversion = context.conversion;
    // The option and the menu are looked at independently. Excluding friction does not end the
    // function, so a filled friction menu still gets its FRICTION block after NO FRICTION.
    if (context.option(option::kIncludeFrictionOption) == value::IncludeFrictionOption::kExcludeFriction)
        context.out.print("\n*%s\n", "NO FRICTION");
    const Menu* friction = context.menu(menu::kSeabedFriction);
    if (!holdsData(conversion, friction)) return true;
    context.out.print("\n*%s\n", "FRICTION");
    return printRows(conversion, context.out, nullptr, *friction);
}

}  // namespace kv3d
