#include "analysis/loadcase/loads.h"

#include <string>

#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "writer_common/menu_access.h"

namespace kv3d {

using namespace ids::analysis;

namespace {

// Vessel-load writer: " TYPE=VESSEL" and the node and DOF rows, when the first
// row names a node. False when the menu cannot be resolved or its first node is
// empty.
bool writeVesselLoads(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* vessel = context.menu(menu::kLoadsVessel);
    if (!holdsData(conversion, vessel)) return true;
    MenuValues values;
    if (!menuData(conversion, *vessel, values)) return false;
    if (values.at(column::LoadsVessel::kNode, 0).empty()) return false;
    context.out.put(" TYPE=VESSEL\n");
    return printRows(conversion, context.out, nullptr, *vessel);
}

}  // namespace

void reportMissingSubroutineFile(Conversion& conversion, const Menu* menu) {
    conversion.log.error(menu,
                         "A subroutine file must be specified because subroutine loads have "
                         "been specified.");
}

bool writeLoads(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* point = context.menu(menu::kConstantLoadsPoint);
    const Menu* distributed = context.menu(menu::kConstantLoadsDistributed);
    const Menu* harmonic = context.menu(menu::kHarmonicLoads);
    const Menu* vessel = context.menu(menu::kLoadsVessel);

    if (holdsData(conversion, point) || holdsData(conversion, distributed) ||
        holdsData(conversion, harmonic) || holdsData(conversion, vessel))
        out.print("\n*%s\n", "LOAD");

    // A failed group ends the writer: the groups after it are not written.
    if (holdsData(conversion, point)) {
        out.put(" TYPE=CONSTANT\n");
        if (!printRows(conversion, out, nullptr, *point)) return false;
    }
    if (holdsData(conversion, distributed)) {
        out.put(" TYPE=DISTRIBUTED\n");
        if (!checkStartNotAfterEnd(conversion, *distributed)) return false;
        if (!printRows(conversion, out, nullptr, *distributed)) return false;
    }
    // Harmonic loads are written for any analysis type.
    if (holdsData(conversion, harmonic)) {
        out.put(" TYPE=HARMONIC\n");
        if (!printRows(conversion, out, nullptr, *harmonic)) return false;
    }
    if (holdsData(conversion, vessel)) writeVesselLoads(context);
    return true;
}

bool writeSubroutineLoads(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* point = context.menu(menu::kSubroutineLoadsPoint);
    const Menu* distributed = context.menu(menu::kSubroutineLoadsDistributed);
    if (!holdsData(conversion, point) && !holdsData(conversion, distributed)) return true;

    const Menu* file = context.menu(menu::kSubroutineFile);
    std::string user;
    if (holdsData(conversion, file)) {
        const std::optional<ValueList> values =
            resolveColumn(conversion, *file, column::SubroutineFile::kNameOfSubroutineFile);
        if (values && !values->empty()) user = values->front();
    }
    if (user.empty()) {
        reportMissingSubroutineFile(conversion, file);
        return false;
    }

    // The load writer has opened the block when it had constant, distributed or
    // harmonic loads; vessel loads alone do not count here, so this writer then
    // opens a second LOAD block.
    if (!holdsData(conversion, context.menu(menu::kConstantLoadsPoint)) &&
        !holdsData(conversion, context.menu(menu::kConstantLoadsDistributed)) &&
        !holdsData(conversion, context.menu(menu::kHarmonicLoads)))
        out.print("\n*%s\n", "LOAD");

    bool pointWritten = false;
    if (holdsData(conversion, point)) {
        out.put(" TYPE=SUBROUTINE, LOAD=POINT");
        out.print(", USER=%s\n", user.c_str());
        if (!printRows(conversion, out, nullptr, *point)) return false;
        pointWritten = true;
    }
    if (holdsData(conversion, distributed)) {
        if (!checkStartNotAfterEnd(conversion, *distributed)) return false;
        out.put(" TYPE=SUBROUTINE, LOAD=DISTRIBUTED");
        if (pointWritten) out.put("\n");
        else out.print(", USER=%s\n", user.c_str());
        return printRows(conversion, out, nullptr, *distributed);
    }
    return true;
}

}  // namespace kv3d
