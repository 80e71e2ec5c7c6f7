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
#include "validation/value_check.h"
#include "writer_common/force_location.h"
#include "writer_common/menu_access.h"

namespace kv3d::extraction {

namespace {

using namespace ids::database_extraction;

constexpr const char* kSnapshot = "SNAPSHOT";

double number(const std::string& text) { return leadingReal(text); }

bool writeMotionOrForce(BlockContext& context, int menuId, const char* type) {
    const Menu* snapshots = context.menu(menuId);
    if (!holdsData(context.conversion, snapshots)) return true;
    FigureMenu rows(*snapshots);
    if (!resolveFigures(context, rows)) return false;
    const bool force = menuId == menu::kSnapshotForce_2006;
    const std::size_t dof = rows.column(force ? "dof" : "DOF");
    const std::size_t time = rows.column("Time");
    const std::size_t scale = rows.column("Scale");
    const std::size_t axis = rows.column("IV axis");
    const std::size_t set = rows.column("Element Set");
    const std::size_t location = rows.column("Location");
    TextFile& out = context.out;
    bool header = false;
    bool ok = true;
    for (std::size_t r = 0; r < rows.rows(); ++r) {
        printAxisAndHeader(context, rows.at(axis, r), kSnapshot, header);
        out.print(" TYPE=%s", type);
        const std::string& setName = rows.at(set, r);
        if (!equalsNoCase(setName, "ALL")) out.print(",SET=%s", setName.c_str());
        out.print("\n");
        out.print(" %s, %s, %s", rows.at(dof, r).c_str(), rows.at(time, r).c_str(),
                  rows.at(scale, r).c_str());
        if (force)
            ok = checkForceLocation(context.conversion, out, *snapshots, rows.at(dof, r),
                                    rows.at(location, r), static_cast<int>(r) + 1) &&
                 ok;
        out.print("\n");
        printFigure(context, rows, r);
    }
    return ok;
}

bool writeSeabed(BlockContext& context) {
    const Menu* seabed = context.menu(menu::kSnapshotSeabedClearance_2030);
    if (!holdsData(context.conversion, seabed)) return true;
    FigureMenu rows(*seabed);
    if (!resolveFigures(context, rows)) return false;
    const std::size_t time = rows.column("Time");
    const std::size_t scale = rows.column("Scale");
    const std::size_t set = rows.column("Element Set");
    TextFile& out = context.out;
    bool header = false;
    for (std::size_t r = 0; r < rows.rows(); ++r) {
        if (!header) {
            out.print("\n*%s\n", kSnapshot);
            header = true;
        }
        // The set is named always, also when it is "All".
        out.print(" TYPE=SEABED");
        out.print(", SET=%s\n", rows.at(set, r).c_str());
        out.print(" %s, %s\n", rows.at(time, r).c_str(), rows.at(scale, r).c_str());
        printFigure(context, rows, r);
    }
    return true;
}

enum class Viewpoint { Unchanged, New, Invalid };

bool writeStructure(BlockContext& context) {
    const Menu* structure = context.menu(menu::kSnapshotStructure_2007);
    if (!holdsData(context.conversion, structure)) return true;
    FigureMenu rows(*structure);
    if (!resolveFigures(context, rows)) return false;
    const std::size_t time = rows.column("Time");
    const std::size_t scale = rows.column("Scale");
    const std::size_t set = rows.column("Element Set");
    const std::size_t aux = rows.column("Aux Elements");
    const std::size_t x = rows.column("X");
    const std::size_t y = rows.column("Y");
    const std::size_t z = rows.column("Z");
    TextFile& out = context.out;
    std::array<double, 3>& remembered = state(context).viewpoint;
    bool header = false;
    for (std::size_t r = 0; r < rows.rows(); ++r) {
        const std::array<double, 3> view = {number(rows.at(x, r)), number(rows.at(y, r)),
                                            number(rows.at(z, r))};
        Viewpoint outcome = Viewpoint::Unchanged;
        if (view[0] == 0.0 && view[1] == 0.0 && view[2] == 0.0) {
            outcome = Viewpoint::Invalid;
        } else if (view != remembered) {
            remembered = view;
            out.print("\n*VIEWPOINT\n %s %s %s\n", rows.at(x, r).c_str(), rows.at(y, r).c_str(),
                      rows.at(z, r).c_str());
            outcome = Viewpoint::New;
        }
        if (!header) {
            out.print("\n*%s\n", kSnapshot);
            header = true;
            if (outcome == Viewpoint::New) outcome = Viewpoint::Unchanged;
        }
        if (outcome == Viewpoint::New) {
            // The viewpoint block interrupted the snapshot block.
            out.print("\n*%s\n", kSnapshot);
        } else if (outcome == Viewpoint::Invalid) {
            context.log().error(*structure, "0,0,0 is an invalid viewpoint.");
            return false;
        }
        out.print(" TYPE=STRUCTURE");
        if (equalsNoCase(rows.at(aux, r), "YES")) out.print(",ADD=AUXILIARY");
        const std::string& setName = rows.at(set, r);
        if (!equalsNoCase(setName, "ALL")) out.print(",SET=%s", setName.c_str());
        out.print("\n");
        out.print(" TIME=%s\n", rows.at(time, r).c_str());
        const std::string& factor = rows.at(scale, r);
        if (number(factor) != 1.0)
            out.print(" HORIZONTAL FAC=%s\n VERTICAL FAC=%s\n", factor.c_str(), factor.c_str());
        printFigure(context, rows, r);
    }
    return true;
}

}  // namespace

void printAxisAndHeader(BlockContext& context, const std::string& axis, const char* keyword,
                        bool& header) {
    ExtractionFileState& file = state(context);
    const bool horizontal = !axis.empty() && axis.front() == 'H';
    if (horizontal != file.horizontal) {
        context.out.print("\n*INDEPENDENT VARIABLE\n FAC=1.0 AXIS=%s\n", axis.c_str());
        file.horizontal = horizontal;
        context.out.print("\n*%s\n", keyword);
        header = true;
    } else if (!header) {
        context.out.print("\n*%s\n", keyword);
        header = true;
    }
}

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
