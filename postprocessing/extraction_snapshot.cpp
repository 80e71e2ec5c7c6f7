// The SNAPSHOT block of the database extraction file: motion, force, seabed
// clearance and structure snapshots, with the INDEPENDENT VARIABLE and VIEWPOINT
// blocks that interrupt it when a row asks for another axis or viewpoint.
#include <array>
#include <cstdlib>
#include <string>

#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "postprocessing/extraction_blocks.h"
#include "postprocessing/put_texts.h"
#include "validation/value_check.h"
#include "writer_common/force_location.h"
#include "writer_common/menu_access.h"

namespace kv3d::extraction {

namespace {

using namespace ids::database_extraction;

// The keyword line is printed again wherever an axis or viewpoint block has come between the
// snapshot rows, so the three row writers take its text from here.
constexpr const char* kSnapshot = "SNAPSHOT";

// Text to number; `scratch` holds the text for the reader, so that a row's numbers
// take no allocation.
double number(std::string_view text, std::string& scratch) {
    scratch.assign(text);
    return leadingReal(scratch);
}

// Serves the motion and the force menu, which differ in the spelling of one column and in the
// location check. A row that fails that check does not stop the loop: the remaining rows are still
// written and the failure is returned at the end.
bool writeMotionOrForce(BlockContext& context, int menuId, const char* type) {
    const Menu* snapshots = context.menu(menuId);
    if (!holdsData(context.conversion, snapshots)) return true;
    FigureRows rows(context, *snapshots);
    if (!rows.ok()) return false;
    const bool force = menuId == menu::kSnapshotForce_2006;
    const std::size_t dof = rows.column(force ? "dof" : "DOF");
    const std::size_t time = rows.column("Time");
    const std::size_t scale = rows.column("Scale");
    const std::size_t axis = rows.column("IV axis");
    const std::size_t set = rows.column("Element Set");
    const std::size_t location = rows.column("Location");
    TextFile& out = context.out;
    // The header flag starts afresh for this menu, while the axis it is printed with lives in the
    // file state and carries over from whatever was written before.
    bool header = false;
    bool ok = true;
    while (rows.next()) {
        // Has to come before the TYPE line: it may put an INDEPENDENT VARIABLE block in between,
        // and the row must then stand under a new SNAPSHOT line.
        printAxisAndHeader(context, rows.at(axis), kSnapshot, header);
        putTexts(out, " TYPE=", type);
        const std::string_view setName = rows.at(set);
        // A set of "All" in whatever case leaves the SET part out, so the line reads "
        // TYPE=MOTION"; a set named RISER gives " TYPE=MOTION,SET=RISER".
        if (!equalsNoCase(setName, "ALL")) putTexts(out, ",SET=", setName);
        putTexts(out, "\n ", rows.at(dof), ", ", rows.at(time), ", ", rows.at(scale));
        if (force)
            ok = checkForceLocation(context.conversion, out, *snapshots, rows.at(dof),
                                    rows.at(location), static_cast<int>(rows.row()) + 1) &&
                 ok;
        // The row line stays open until here because the location check above is handed the same
        // output and belongs to that line.
        out.put('\n');
        printFigure(context, rows);
    }
    return ok;
}

// These rows have no axis column, so the header is printed directly and the axis remembered for
// the file is left as it is. No row is checked here; the writer fails only when the rows cannot be
// set up.
bool writeSeabed(BlockContext& context) {
    const Menu* seabed = context.menu(menu::kSnapshotSeabedClearance_2030);
    if (!holdsData(context.conversion, seabed)) return true;
    FigureRows rows(context, *seabed);
    if (!rows.ok()) return false;
    const std::size_t time = rows.column("Time");
    const std::size_t scale = rows.column("Scale");
    const std::size_t set = rows.column("Element Set");
    TextFile& out = context.out;
    bool header = false;
    while (rows.next()) {
        if (!header) {
            putTexts(out, "\n*", kSnapshot, "\n");
            header = true;
        }
        // The set is named always, also when it is "All".
        putTexts(out, " TYPE=SEABED, SET=", rows.at(set), "\n ", rows.at(time), ", ",
                 rows.at(scale), "\n");
        printFigure(context, rows);
    }
    return true;
}

// New means a VIEWPOINT block was just printed and the SNAPSHOT line may have to be repeated after
// it; Invalid means 0,0,0 and ends the writer.
enum class Viewpoint { Unchanged, New, Invalid };

bool writeStructure(BlockContext& context) {
    const Menu* structure = context.menu(menu::kSnapshotStructure_2007);
    if (!holdsData(context.conversion, structure)) return true;
    FigureRows rows(context, *structure);
    if (!rows.ok()) return false;
    const std::size_t time = rows.column("Time");
    const std::size_t scale = rows.column("Scale");
    const std::size_t set = rows.column("Element Set");
    const std::size_t aux = rows.column("Aux Elements");
    const std::size_t x = rows.column("X");
    const std::size_t y = rows.column("Y");
    const std::size_t z = rows.column("Z");
    TextFile& out = context.out;
    // A reference into the file state, so the assignment below is what makes later rows compare
    // with the viewpoint last printed.
    std::array<double, 3>& remembered = state(context).viewpoint;
    std::string scratch;
    bool header = false;
    while (rows.next()) {
        const std::array<double, 3> view = {number(rows.at(x), scratch), number(rows.at(y), scratch),
                                            number(rows.at(z), scratch)};
        Viewpoint outcome = Viewpoint::Unchanged;
        // The three zeros are tested before the comparison with the remembered viewpoint, so an
        // invalid one is neither printed nor remembered.
        if (view[0] == 0.0 && view[1] == 0.0 && view[2] == 0.0) {
            outcome = Viewpoint::Invalid;
        } else if (view != remembered) {
            remembered = view;
            putTexts(out, "\n*VIEWPOINT\n ", rows.at(x), " ", rows.at(y), " ", rows.at(z), "\n");
            outcome = Viewpoint::New;
        }
        // On the first row the header follows the VIEWPOINT block, so New is turned back to
        // Unchanged, or the test below would print SNAPSHOT twice. Invalid is kept, as it still
        // has to reach the error.
        if (!header) {
            putTexts(out, "\n*", kSnapshot, "\n");
            header = true;
            if (outcome == Viewpoint::New) outcome = Viewpoint::Unchanged;
        }
        if (outcome == Viewpoint::New) {
            // The viewpoint block interrupted the snapshot block.
            putTexts(out, "\n*", kSnapshot, "\n");
        } else if (outcome == Viewpoint::Invalid) {
            context.log().error(*structure, "0,0,0 is an invalid viewpoint.");
            return false;
        }
        out.put(" TYPE=STRUCTURE");
        if (equalsNoCase(rows.at(aux), "YES")) out.put(",ADD=AUXILIARY");
        const std::string_view setName = rows.at(set);
        if (!equalsNoCase(setName, "ALL")) putTexts(out, ",SET=", setName);
        putTexts(out, "\n TIME=", rows.at(time), "\n");
        const std::string_view factor = rows.at(scale);
        // Compared as a number, so "1" and "1.0" both leave the two factor lines out; "2" prints 2
        // for the horizontal and the vertical factor alike.
        if (number(factor, scratch) != 1.0)
            putTexts(out, " HORIZONTAL FAC=", factor, "\n VERTICAL FAC=", factor, "\n");
        printFigure(context, rows);
    }
    return true;
}

}  // namespace

// Brings the file to the row's axis and makes sure the keyword line stands above the row. The
// caller owns the header flag, one per menu, and passes it in again for the next row; the axis is
// kept in the file state, so it holds across menus and blocks.
void printAxisAndHeader(BlockContext& context, std::string_view axis, const char* keyword,
                        bool& header) {
    ExtractionFileState& file = state(context);
    // A capital H as first letter is what counts; an empty text is tested first, since front() on
    // an empty view is undefined.
    const bool horizontal = !axis.empty() && axis.front() == 'H';
    if (horizontal != file.horizontal) {
        putTexts(context.out, "\n*INDEPENDENT VARIABLE\n FAC=1.0 AXIS=", axis, "\n");
        file.horizontal = horizontal;
        // The axis block has ended the block before it, so the keyword is printed even if the
        // header was already there. With a vertical file, rows H, H, V give the axis block and
        // keyword, then nothing, then both again.
        putTexts(context.out, "\n*", keyword, "\n");
        header = true;
    } else if (!header) {
        putTexts(context.out, "\n*", keyword, "\n");
        header = true;
    }
}

// Each writer skips its own menu when that holds no data. The force writer writes all its rows
// before it returns false, but a bad location there still keeps the seabed and structure snapshots
// out of the file.
bool writeSnapshots(BlockContext& context) {
    Conversion& conversion = context.conversion;
    if (!holdsData(conversion, context.menu(menu::kSnapshotMotion_2005)) &&
        !holdsData(conversion, context.menu(menu::kSnapshotForce_2006)) &&
        !holdsData(conversion, context.menu(menu::kSnapshotSeabedClearance_2030)) &&
        !holdsData(conversion, context.menu(menu::kSnapshotStructure_2007)))
        return true;
    // The first writer that fails ends the block.
    return writeMotionOrForce(context, menu::kSnapshotMotion_2005, "MOTION") &&
           writeMotionOrForce(context, menu::kSnapshotForce_2006, "FORCE") &&
           writeSeabed(context) && writeStructure(context);
}

}  // namespace kv3d::extraction
