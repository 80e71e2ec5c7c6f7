/*
 * Prints the blocks for parts attached to the lines: hinges, springs, stiffeners, local axes,
 * buoys, drag chains, dampers, flex joints and P-Y curves. Plain tables are handed to the shared
 * block and curve writers, while the others are read and printed here row by row. Two blocks join
 * menus: point buoys fetch their coefficients by buoy ID, and flex joints fetch the points of a
 * named moment-angle curve, both through upper-cased keys. A block whose main menu holds no data
 * is left out and counts as success.
 */
#include "analysis/model/attachments.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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

// The sets of "Stiffener Properties".
bool printStiffenerSets(Conversion& conversion, TextFile& out, const Menu& menu) {
    using namespace column::StiffenerProperties;
    // Each row becomes a SET line followed by a line of properties. The first invalid E ends the
    // block, and the sets printed before it stay in the output.
    MenuValues values;
    if (!menuData(conversion, menu, values)) return false;
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const int row = static_cast<int>(r) + 1;
        out.print(" SET=%s", values.at(kSetName, r).c_str());
        const std::string& e = values.at(kE, r);
        // The curve test comes before the number test, so text that names a curve is used as a
        // curve even if it would also read as a number. An empty E passes both tests and is
        // printed as an empty field.
        const bool curve = isStiffenerCurve(conversion, e);
        if (curve) {
            out.print(", E=%s", e.c_str());
        } else if (!e.empty() && !isPositiveNumber(e)) {
            conversion.log.error(menu, row, "E must be either a valid Stiffener curve name or a positive number.");
            out.put("\n");  // the set line begun above
            return false;
        }
        // The flag is compared as text, so it has to read exactly "0". With that flag and m = 12.5
        // the warning is logged, but 12.5 is still printed on the property line below.
        if (values.at(kMassBuoyancy, r) == "0" && std::atof(values.at(kM, r).c_str()) > 0.0) {
            conversion.log.warning(menu, row,
                                   "The value supplied for 'm' will be ignored since you requested that "
                                   "mass and buoyancy are not to be modelled");
        }
        out.put("\n");
        // Walks the columns by number, so the ones from kDfree to kMassBuoyancy must stay
        // consecutive and in the order of the output line. When E is a curve, its name is already
        // on the SET line and a blank holds its place here, so the later values do not shift.
        for (std::size_t c = kDfree; c <= kMassBuoyancy; ++c) {
            const char* value = c == kE && curve ? " " : values.at(c, r).c_str();
            out.print(" %s%s", value, c < kMassBuoyancy ? "," : "");
        }
        out.put("\n");
    }
    return true;
}

// Buoy properties of one kind (translational or rotational), looked up by buoy ID.
struct BuoyProperties {
    // The X, Y and Z lines: the columns of "Buoy Properties", the same in the rotational menu.
    static constexpr std::size_t kLines[3][3] = {
        {column::BuoyProperties::kXCdAd, column::BuoyProperties::kXCmVin, column::BuoyProperties::kXCaVin},
        {column::BuoyProperties::kYCdAd, column::BuoyProperties::kYCmVin, column::BuoyProperties::kYCaVin},
        {column::BuoyProperties::kZCdAd, column::BuoyProperties::kZCmVin, column::BuoyProperties::kZCaVin}};
    // print uses kLines for either kind of properties. A change to only one of the two menus stops
    // the build here instead of mixing up drag and inertia values.
    static_assert(column::BuoyPropertiesRotational::kXCdDMA == kLines[0][0] &&
                  column::BuoyPropertiesRotational::kXCmHI == kLines[0][1] &&
                  column::BuoyPropertiesRotational::kXCaHI == kLines[0][2] &&
                  column::BuoyPropertiesRotational::kYCdDMA == kLines[1][0] &&
                  column::BuoyPropertiesRotational::kYCmHI == kLines[1][1] &&
                  column::BuoyPropertiesRotational::kYCaHI == kLines[1][2] &&
                  column::BuoyPropertiesRotational::kZCdDMA == kLines[2][0] &&
                  column::BuoyPropertiesRotational::kZCmHI == kLines[2][1] &&
                  column::BuoyPropertiesRotational::kZCaHI == kLines[2][2]);

    // Kept even when the menu holds no data, because writePointBuoys tests it for null before
    // using it as the menu named in messages.
    const Menu* menu = nullptr;
    bool present = false;  // the menu holds data
    MenuValues values;
    KeyRows rows;  // buoy ID -> its first row

    // Has to run before print. A menu without data is no failure at this point: the error comes
    // from print, and so only if a buoy actually asks for these properties.
    bool load(Conversion& conversion, const Menu* propertiesMenu) {
        menu = propertiesMenu;
        present = holdsData(conversion, menu);
        if (!present) return true;
        if (!menuData(conversion, *menu, values)) return false;
        rows.build(conversion, menu);
        return true;
    }

    // Prints the X, Y and Z lines of the buoy `id` (upper-cased); otherwise logs
    // that no properties of this kind (`what`) are defined for it, row-qualified
    // with `qualifying` and the buoy's row.
    bool print(Conversion& conversion, TextFile& out, const std::string& id, const Menu& qualifying,
               int row, const char* what) const {
        // Kept apart from the failed lookup below because rows is built only when the menu holds
        // data.
        if (!present) {
            conversion.log.error(qualifying, row,
                                 format("No %s are defined for the point buoy with ID '%s'.", what, id.c_str()));
            return false;
        }
        // The caller passes the ID upper-cased, and a negative result means that no row carries
        // it.
        const int found = rows.find(conversion, id);
        if (found < 0) {
            conversion.log.error(qualifying, row,
                                 format("no %s are defined for the point buoy with ID '%s'.", what, id.c_str()));
            return false;
        }
        const std::size_t r = static_cast<std::size_t>(found);
        for (const auto& line : kLines) {  // X, Y, Z: three values each
            out.print(" %s, %s, %s\n", values.at(line[0], r).c_str(), values.at(line[1], r).c_str(),
                      values.at(line[2], r).c_str());
        }
        return true;
    }
};

// The points of every curve of "Moment Angle Curve", by upper-cased name: a curve
// is a named row and the unnamed rows under it; a name given twice has two runs.
struct MomentAngleCurves {
    // Set at the start of load, whatever its outcome, so an empty or unreadable menu is tried once
    // and not again for each flex joint.
    bool loaded = false;
    // True only once values has been read. While it is false, print writes no points.
    bool ok = false;
    MenuValues values;
    // The row numbers under a name are in ascending order, because load walks the menu from the
    // top.
    std::unordered_map<std::string, std::vector<std::size_t>> starts;  // name -> its named rows

    void load(Conversion& conversion) {
        namespace curve = column::MomentAngleCurve;
        loaded = true;
        const Menu* menu = findMenu(conversion, menu::kMomentAngleCurve);
        if (!holdsData(conversion, menu) || !menuData(conversion, *menu, values)) return;
        ok = true;
        for (std::size_t r = 0; r < values.rows(); ++r) {
            const std::string& name = values.at(curve::kCurveName, r);
            // An unnamed row is not indexed; it is reached from the named row above it. Rows above
            // the first name therefore belong to no curve.
            if (!name.empty()) starts[toUpper(name)].push_back(r);
        }
    }

    // Loads the menu on first use, so a model whose flex joints are all linear does not read the
    // curves here. A name that is not found prints nothing, which is why writeFlexJoints checks
    // the name with isMomentAngleCurve first.
    void print(Conversion& conversion, TextFile& out, std::string_view name) {
        namespace curve = column::MomentAngleCurve;
        if (!loaded) load(conversion);
        if (!ok) return;
        const auto found = starts.find(toUpper(name));
        if (found == starts.end()) return;
        for (const std::size_t start : found->second) {
            // The run ends at the next named row, and the test r == start lets the named row
            // itself through. With the names A, empty, B, empty, A in rows 0 to 4, curve A starts
            // at rows 0 and 4, so printing it writes rows 0, 1 and 4.
            for (std::size_t r = start;
                 r < values.rows() && (r == start || values.at(curve::kCurveName, r).empty()); ++r)
                out.print(" %s, %s\n", values.at(curve::kMoment, r).c_str(),
                          values.at(curve::kAngle, r).c_str());
        }
    }
};

}  // namespace

bool writeHinges(BlockContext& context) {
    return writeOptionalBlock(context, menu::kDefineHinges, "HINGE");
}

bool writeNodeSprings(BlockContext& context) {
    return writeOptionalBlock(context, menu::kNodeSprings, "NODE SPRING");
}

bool writeStiffeners(BlockContext& context) {
    const Menu* menu = context.menu(menu::kStiffenerProperties);
    if (!holdsData(context.conversion, menu)) return true;
    // The header goes out before the sets are checked, so a false result can come with a partly
    // written block.
    context.out.print("\n*%s\n", "STIFFENER");
    return printStiffenerSets(context.conversion, context.out, *menu);
}

bool writeLocalAxes(BlockContext& context) {
    namespace axes = column::LocalAxesDefine;
    // Columns: name, X1, Y1, Z1, X2, Y2, Z2.
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* menu = context.menu(menu::kLocalAxesDefine);
    if (!holdsData(conversion, menu)) return true;
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;
    out.print("\n*%s\n", "LOCAL AXIS SYSTEM");
    for (std::size_t r = 0; r < values.rows(); ++r) {
        out.print(" NAME=%s\n", values.at(axes::kName, r).c_str());
        // The two points share one line: this call ends without a newline, and the next one begins
        // with a comma.
        out.print(" %s, %s, %s", values.at(axes::kX1, r).c_str(), values.at(axes::kY1, r).c_str(),
                  values.at(axes::kZ1, r).c_str());
        out.print(", %s, %s, %s\n", values.at(axes::kX2, r).c_str(), values.at(axes::kY2, r).c_str(),
                  values.at(axes::kZ2, r).c_str());
    }
    return true;
}

bool writePointBuoys(BlockContext& context) {
    namespace buoy = column::PointBuoys;
    // Columns: node, total buoyancy, total weight, buoy ID, axis, Ixx, Iyy, Izz.
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* buoys = context.menu(menu::kPointBuoys);
    if (!holdsData(conversion, buoys)) return true;
    MenuValues values;
    if (!menuData(conversion, *buoys, values)) return false;
    BuoyProperties translational;
    BuoyProperties rotational;
    // Both property menus are read before the header is printed, so a failed read leaves no POINT
    // BUOY block behind.
    if (!translational.load(conversion, context.menu(menu::kBuoyProperties))) return false;
    if (!rotational.load(conversion, context.menu(menu::kBuoyPropertiesRotational))) return false;

    out.print("\n*%s\n", "POINT BUOY");
    bool result = true;
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const int row = static_cast<int>(r) + 1;
        const std::string& axis = values.at(buoy::kAxis, r);
        // The axis line precedes the buoy's own line and is left out when the cell is empty.
        if (!axis.empty()) out.print(" AXIS=%s\n", axis.c_str());
        out.print(" %s, %s, %s", values.at(buoy::kNode, r).c_str(),
                  values.at(buoy::kTotalBuoyancy, r).c_str(), values.at(buoy::kTotalWeight, r).c_str());
        const std::string& ixx = values.at(buoy::kIxx, r);
        const std::string& iyy = values.at(buoy::kIyy, r);
        const std::string& izz = values.at(buoy::kIzz, r);
        // The three inertias are compared as text. When all three read exactly "0.0", the line
        // ends after the weight and no rotational coefficients are looked up.
        const bool rotates = !(ixx == "0.0" && iyy == "0.0" && izz == "0.0");
        if (rotates) out.print(", %s, %s, %s\n", ixx.c_str(), iyy.c_str(), izz.c_str());
        else out.put("\n");

        const std::string id = toUpper(values.at(buoy::kBuoyID, r));
        // The call stands to the left of && so that it still runs after an earlier failure. Every
        // buoy is then printed or reported in one pass, and result remembers that something went
        // wrong.
        result = translational.print(conversion, out, id, *buoys, row, "Buoy Properties") && result;
        // The menu must exist here because it is dereferenced as the one the messages name. If it
        // exists but is empty, print reports the missing properties for each rotating buoy.
        if (rotates && rotational.menu) {
            result = rotational.print(conversion, out, id, *rotational.menu, row, "Rotational Properties") &&
                     result;
        }
    }
    return result;
}

bool writeSpringElements(BlockContext& context) {
    namespace nonlinearColumn = column::NonLinearSprings;
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* linear = context.menu(menu::kLinearSprings);
    const Menu* nonlinear = context.menu(menu::kNonLinearSprings);
    const bool hasLinear = holdsData(conversion, linear);
    const bool hasNonlinear = holdsData(conversion, nonlinear);
    // Either kind of spring is enough to open the block, and both kinds share the one header.
    if (!hasLinear && !hasNonlinear) return true;
    out.print("\n*%s\n", "SPRING ELEMENT");

    if (hasLinear) {
        // Columns: element set, stiffness.
        MenuValues values;
        if (!menuData(conversion, *linear, values)) return false;
        for (std::size_t r = 0; r < values.rows(); ++r)
            out.print(" SET=%s\n TYPE=LINEAR\n %s\n",
                      values.at(column::LinearSprings::kElementSet, r).c_str(),
                      values.at(column::LinearSprings::kStiffness, r).c_str());
    }
    if (hasNonlinear) {
        // Columns: element set (an empty one adds a point to the curve above), displacement, force.
        MenuValues values;
        if (!menuData(conversion, *nonlinear, values)) return false;
        // An empty set cell means that the row continues the curve above it, and row 1 has nothing
        // above it to continue.
        if (values.at(nonlinearColumn::kElementSet, 0).empty()) {
            conversion.log.error(*nonlinear, "You must specify an element set in row 1.");
            return false;
        }
        for (std::size_t r = 0; r < values.rows(); ++r) {
            const std::string& set = values.at(nonlinearColumn::kElementSet, r);
            // Sets A, empty, B give two curves: A with the points of rows 1 and 2, and B with the
            // point of row 3.
            if (!set.empty()) out.print(" SET=%s\n TYPE=NONLINEAR\n", set.c_str());
            out.print(" %s, %s\n", values.at(nonlinearColumn::kDisplacement, r).c_str(),
                      values.at(nonlinearColumn::kForce, r).c_str());
        }
    }
    return true;
}

bool writeDragChains(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* direct = context.menu(menu::kDragChainsDefineDirectly);
    if (!holdsData(conversion, direct)) return true;
    out.print("\n*%s\n", "DRAG CHAIN");
    bool result = printRows(conversion, out, nullptr, *direct);
    const Menu* generated = context.menu(menu::kDragChainsGenerate);
    // printRows is called before result is consulted, so the generated chains are written even if
    // the direct ones failed.
    if (holdsData(conversion, generated)) result = printRows(conversion, out, "GEN=", *generated) && result;
    return result;
}

bool writeNonlinearStiffeners(BlockContext& context) {
    return writeCurveTable(context, {.menuId = menu::kStiffenerCurves,
                                     .keyword = "NONLINEAR STIFFENER",
                                     .firstRowRule = true});
}

bool writeDampers(BlockContext& context) {
    namespace damper = column::DamperElements;
    // Columns: element number, C0, C1, C2; written in the order C1, C0, C2. A
    // coefficient that is a number (or empty) is printed bare, any other text as
    // the name of a damper curve.
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* menu = context.menu(menu::kDamperElements);
    if (!holdsData(conversion, menu)) return true;
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;
    out.print("\n*%s\n", "DAMPER");
    // This table fixes the output order and pairs each column with the keyword used for a curve
    // name, so the two cannot get out of step.
    const struct {
        std::size_t column;
        const char* name;
    } order[] = {{damper::kC1, "C1"}, {damper::kC0, "C0"}, {damper::kC2, "C2"}};
    for (std::size_t r = 0; r < values.rows(); ++r) {
        out.print(" %s", values.at(damper::kElementNumber, r).c_str());
        for (const auto& coefficient : order) {
            const std::string& text = values.at(coefficient.column, r);
            // An empty coefficient still prints its comma, which keeps the following ones in
            // place. Element 7 with C0 = 2, C1 = SOFT and an empty C2 becomes "7, C1=SOFT, 2," on
            // the output line.
            if (text.empty() || isDecimalNumber(text)) out.print(", %s", text.c_str());
            else out.print(", %s=%s", coefficient.name, text.c_str());
        }
        out.put("\n");
    }
    return true;
}

bool writeDamperData(BlockContext& context) {
    return writeCurveTable(context,
                           {.menuId = menu::kDamperData, .keyword = "DAMPER DATA", .nameKeyword = "NAME"});
}

bool writeFlexJoints(BlockContext& context) {
    namespace joint = column::DefineFlexJoints;
    // Columns: element set or number, weight in water, weight in air, rotational stiffness.
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* menu = context.menu(menu::kDefineFlexJoints);
    if (!holdsData(conversion, menu)) return true;
    // Printed row by row from the cells, without a copy of the menu.
    MenuRows rows(conversion, *menu);
    if (!rows.ok()) return false;
    out.print("\n*%s\n", "FLEX JOINT");
    // Declared outside the loop so that all the joints share one reading of the curve menu.
    MomentAngleCurves curves;
    for (std::size_t r = 0; rows.next(); ++r) {
        const int row = static_cast<int>(r) + 1;
        const std::string_view element = rows.at(joint::kElementSetNumber);
        // A positive integer is taken as an element number without a set lookup, so "12" gives
        // ELEMENT=12. Other text must be the name of a defined set, and an empty cell takes the
        // ELEMENT branch with nothing after the equals sign.
        if (!element.empty() && !isPositiveInteger(element)) {
            if (!setDefined(conversion, element, *menu, row)) {
                conversion.log.error(*menu, row,
                                     format("\"%s\" is neither an element number nor a valid set name",
                                            std::string(element).c_str()));
                // Unlike the point buoys, this block stops at the first bad row, and the joints
                // already printed remain in the output.
                return false;
            }
            out.put(" SET=");
        } else {
            out.put(" ELEMENT=");
        }
        out.put(element);
        out.put("\n ");
        out.put(rows.at(joint::kWeightInWater));
        out.put(", ");
        out.put(rows.at(joint::kWeightInAir));
        out.put('\n');

        const std::string_view stiffness = rows.at(joint::kRotationalStiffness);
        // A curve name is tried before a number. The points follow directly under the TYPE line,
        // so these two statements must stay together.
        if (isMomentAngleCurve(conversion, stiffness)) {
            out.put(" TYPE=NONLINEAR\n");
            curves.print(conversion, out, stiffness);
        } else if (!stiffness.empty() && !isPositiveNumber(stiffness)) {
            conversion.log.error(*menu, row,
                                 "Rotational Stiffness must be either a valid Moment Angle curve name or a "
                                 "positive number.");
            return false;
        } else {
            // Reached with a positive number or an empty cell; an empty stiffness leaves a blank
            // value line under TYPE=LINEAR.
            out.put(" TYPE=LINEAR\n ");
            out.put(stiffness);
            out.put('\n');
        }
    }
    return true;
}

bool writePYCurves(BlockContext& context) {
    // The menu read is the one the option selects: curves by depth or by node.
    const int selected = context.option(option::kSoilModellingPYCurves);
    // Both variants produce a P-Y block and differ in the menu they read and in the keyword that
    // introduces each curve. Data left in the menu that is not selected is not written.
    if (selected == value::SoilModellingPYCurves::kDepth) {
        return writeCurveTable(context, {.menuId = menu::kPYCurvesDefinedByDepth,
                                         .keyword = "P-Y",
                                         .nameKeyword = "DEPTH"});
    }
    if (selected == value::SoilModellingPYCurves::kNodeNumber) {
        return writeCurveTable(context, {.menuId = menu::kPYCurvesDefinedByNode,
                                         .keyword = "P-Y",
                                         .nameKeyword = "NODE"});
    }
    // With any other choice there is no block to write, and that counts as success.
    return true;
}

}  // namespace kv3d
