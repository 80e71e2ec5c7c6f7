/*
 * Turns the hydrodynamic menus into keyword blocks of text, taking the cells as strings and
 * passing them on almost unchanged. The main writer first makes sure that at least one of four
 * menus holds data, prints one shared header, then hands each menu to a printer that walks its
 * rows. An unnamed row normally costs an error but does not stop the rows after it, so one run
 * reports as many problems as it can. Success is carried as a bool that a later good row or menu
 * cannot set back to true. The drag-lift curves and the moonpool placements are separate blocks
 * with their own headers.
 */
#include "analysis/model/hydrodynamic_properties.h"

#include <cstdlib>
#include <string>

#include "analysis/model/curves.h"
#include "catalogue/tables/ids.h"
#include "conversion/conversion.h"
#include "platform/text_file.h"
#include "writer_common/menu_access.h"

namespace kv3d {

using namespace ids::analysis;

namespace {

// Shared by both set printers, so a missing name reads the same whichever menu it comes from.
constexpr const char* kNoSetName = "There is no set name associated with this data.";

// Selects the row layout in printHydrodynamicSets and whether an unnamed row may continue the set
// above it. Moonpool sets have a printer of their own and no value here.
enum class SetKind { Constant, Reynolds, Buoy };

// Prints values first..last of row r as " %s" with "," after all but the last.
void printValues(TextFile& out, const MenuValues& values, std::size_t r, std::size_t first,
                 std::size_t last) {
    // Both ends are inclusive, and the line end is left to the caller. An empty cell still prints
    // its blank and comma, so the later values keep their positions: cells "1", "" and "3" give "
    // 1, , 3".
    for (std::size_t c = first; c <= last; ++c)
        out.print(" %s%s", values.at(c, r).c_str(), c < last ? "," : "");
}

// Columns: set name, normal drag, tangential drag, normal inertia, tangential
// added mass, normal added mass, drag lift.
bool printConstantSet(Conversion& conversion, TextFile& out, const Menu& menu,
                      const MenuValues& values, std::size_t r) {
    namespace constantColumn = column::HydrodynamicProperties;
    // Finishes the line on which the caller has already printed " SET=" and the name.
    out.put(", TYPE=CONSTANT\n");
    // Runs over a span of neighbouring columns, so it depends on their order in the table. Unlike
    // printValues it puts a comma after the last one too, because the drag lift takes the next
    // position; with an empty drag lift the line ends in that comma.
    for (std::size_t c = constantColumn::kNormalDrag; c <= constantColumn::kNormalAddedMass; ++c)
        out.print(" %s%s", values.at(c, r).c_str(), ",");
    // The cell holds either the name of a drag-lift curve or a plain value; the name needs
    // "CURVE=" in front of it to be told apart.
    const std::string& dragLift = values.at(constantColumn::kDragLift, r);
    if (!dragLift.empty()) {
        if (isDragLiftCurve(conversion, dragLift)) out.print(" %s%s", "CURVE=", dragLift.c_str());
        else out.print(" %s", dragLift.c_str());
    }
    out.put("\n");
    // The check comes after the printing, so a rejected row still appears in the output and only
    // the result and the log show the error. With no added mass, an inertia of "0.8" is reported,
    // "1.0" passes, and an empty inertia is not checked. Text that does not start with a number
    // counts as 0 in atof and is reported too.
    const std::string& inertia = values.at(constantColumn::kNormalInertia, r);
    if (values.at(constantColumn::kNormalAddedMass, r).empty() && !inertia.empty() &&
        std::atof(inertia.c_str()) < 1.0) {
        // Rows count from 0 here and from 1 in the log.
        conversion.log.error(menu, static_cast<int>(r) + 1,
                             "Normal Inertia must be equal to or greater than 1.0 when Normal Added "
                             "Mass is not specified.");
        return false;
    }
    return true;
}

// Columns: set name, axis, then CdAd, CmVin and CaVin for X, Y and Z.
void printBuoySet(TextFile& out, const MenuValues& values, std::size_t r) {
    namespace buoyColumn = column::BuoyStructureHydrodynamicProperties;
    // Continues the caller's " SET=" line with the axis, then gives X, Y and Z one line of three
    // coefficients each.
    out.print(",TYPE=BUOY,%s\n", values.at(buoyColumn::kAxis, r).c_str());
    out.print(" %s, %s, %s\n", values.at(buoyColumn::kXCdAd, r).c_str(),
              values.at(buoyColumn::kXCmVin, r).c_str(), values.at(buoyColumn::kXCaVin, r).c_str());
    out.print(" %s, %s, %s\n", values.at(buoyColumn::kYCdAd, r).c_str(),
              values.at(buoyColumn::kYCmVin, r).c_str(), values.at(buoyColumn::kYCaVin, r).c_str());
    out.print(" %s, %s, %s", values.at(buoyColumn::kZCdAd, r).c_str(),
              values.at(buoyColumn::kZCmVin, r).c_str(), values.at(buoyColumn::kZCaVin, r).c_str());
    out.put("\n");
}

// The entries of one menu of hydrodynamic sets (no header). A row without set
// name is reported and skipped, except that a Reynolds row continues the set
// above it; the other rows are still printed.
bool printHydrodynamicSets(Conversion& conversion, TextFile& out, const Menu* menu, SetKind kind) {
    namespace reynoldsColumn = column::HydrodynamicPropertiesAsAFunctionOfReynoldsNo;
    // The three menus name their sets in the same column.
    constexpr std::size_t kSetNameColumn = column::HydrodynamicProperties::kSetName;
    // The loop below reads the name through one constant for all three kinds, so a table change
    // that moves the name in one menu must fail at compile time.
    static_assert(reynoldsColumn::kSetName == kSetNameColumn &&
                  column::BuoyStructureHydrodynamicProperties::kSetName == kSetNameColumn);
    // An empty menu is no error here; writeHydrodynamicSets has already checked that at least one
    // of the four is filled.
    if (!holdsData(conversion, menu)) return true;
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;
    bool result = true;
    // Becomes true at the first named row and stays so. It matters to Reynolds menus, where a row
    // before the first name has no set to continue.
    bool named = false;
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& name = values.at(kSetNameColumn, r);
        if (!name.empty()) {
            named = true;
            out.print(" SET=%s", name.c_str());
            switch (kind) {
                case SetKind::Constant:
                    // The call stands left of && so that the row is printed even after an earlier
                    // row has failed.
                    result = printConstantSet(conversion, out, *menu, values, r) && result;
                    break;
                case SetKind::Reynolds:
                    // Reynolds No., Cd Normal, Cd Tangential, Cm Normal, Ca Tangential, Ca Normal.
                    out.put(", TYPE=REYNOLDS\n");
                    printValues(out, values, r, reynoldsColumn::kReynoldsNo, reynoldsColumn::kCaNormal);
                    out.put("\n");
                    break;
                case SetKind::Buoy:
                    printBuoySet(out, values, r);
                    break;
            }
        } else if (kind == SetKind::Reynolds && named) {
            // A further Reynolds number of the same set: values only, without a new SET line. Rows
            // "A, 1e5", "blank, 2e5" and "B, 1e5" therefore give set A two value lines and set B
            // one.
            printValues(out, values, r, reynoldsColumn::kReynoldsNo, reynoldsColumn::kCaNormal);
            out.put("\n");
        } else {
            // Reached by an unnamed constant or buoy row, and by Reynolds rows above the first
            // name.
            conversion.log.error(*menu, static_cast<int>(r) + 1, kNoSetName);
            result = false;
        }
    }
    return result;
}

// Columns: set name, Cd Normal, Cd Tangential, Cm Normal, Ca Tangential, Ca Normal.
bool printMoonpoolSets(Conversion& conversion, TextFile& out, const Menu* menu) {
    namespace moonpoolColumn = column::MoonpoolHydrodynamicProperties;
    if (!holdsData(conversion, menu)) return true;
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;
    bool result = true;
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& name = values.at(moonpoolColumn::kSetName, r);
        // Each moonpool row is a complete set, so an unnamed one cannot continue the row above; it
        // is reported and left out.
        if (name.empty()) {
            conversion.log.error(*menu, static_cast<int>(r) + 1, kNoSetName);
            result = false;
            continue;
        }
        out.print(" SET=%s", name.c_str());
        out.put(",TYPE=MOONPOOL\n");
        printValues(out, values, r, moonpoolColumn::kCdNormal, moonpoolColumn::kCaNormal);
        out.put("\n");
    }
    return result;
}

}  // namespace

bool writeHydrodynamicSets(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* constant = context.menu(menu::kHydrodynamicProperties);
    const Menu* reynolds = context.menu(menu::kHydrodynamicPropertiesAsAFunctionOfReynoldsNo);
    const Menu* buoy = context.menu(menu::kBuoyStructureHydrodynamicProperties);
    const Menu* moonpool = context.menu(menu::kMoonpoolHydrodynamicProperties);

    // The block is mandatory, but one filled menu of the four is enough. The error is logged
    // against the constant menu, standing for the whole group.
    if (!holdsData(conversion, constant) && !holdsData(conversion, reynolds) &&
        !holdsData(conversion, buoy) && !holdsData(conversion, moonpool)) {
        conversion.log.error(constant, " hydrodynamic properties must be specified.");
        return false;
    }
    out.print("\n*%s\n", "HYDRODYNAMIC SETS");
    // Printed once, directly under the header and ahead of the sets; with another choice the line
    // is left out.
    if (context.option(option::kReynoldsNumberType) == value::ReynoldsNumberType::kInstantaneous)
        out.put(" OPTION=INSTANTANEOUS\n");

    // Each later call stands left of &&, so a failure in one menu does not keep the following
    // menus from being printed.
    bool result = printHydrodynamicSets(conversion, out, constant, SetKind::Constant);
    result = printHydrodynamicSets(conversion, out, reynolds, SetKind::Reynolds) && result;
    result = printHydrodynamicSets(conversion, out, buoy, SetKind::Buoy) && result;
    return printMoonpoolSets(conversion, out, moonpool) && result;
}

bool writeDragLift(BlockContext& context) {
    return writeCurveTable(context, {.menuId = menu::kNonLinearDragLift, .keyword = "DRAG LIFT"});
}

bool writeMoonpools(BlockContext& context) {
    namespace moonpool = column::MoonpoolProperties;
    // Columns: vessel name, X0, Y0, Z0, theta, width.
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* menu = context.menu(menu::kMoonpoolProperties);
    if (!holdsData(conversion, menu)) return true;
    MenuValues values;
    // Resolved before the header is printed, so a failure leaves no empty block behind.
    if (!menuData(conversion, *menu, values)) return false;
    out.print("\n*%s\n", "MOONPOOL");
    for (std::size_t r = 0; r < values.rows(); ++r) {
        // Two lines for each row: the vessel, then origin, angle and width in the order of the
        // format string.
        out.print(" VESSEL=%s\n %s, %s, %s, %s, %s\n", values.at(moonpool::kVesselName, r).c_str(),
                  values.at(moonpool::kX0, r).c_str(), values.at(moonpool::kY0, r).c_str(),
                  values.at(moonpool::kZ0, r).c_str(), values.at(moonpool::kTheta, r).c_str(),
                  values.at(moonpool::kWidth, r).c_str());
    }
    return true;
}

}  // namespace kv3d
