/*
 * Writes the blocks that include, exclude and replace modes in the modes keyword file. For a TTR,
 * inclusion and exclusion go through the shared optional-block writer; for an SCR they are split
 * into in-plane and out-of-plane modes under TYPE lines printed here. Writers that print their own
 * header do so only once a menu is known to hold data. writeModesBlocks picks the include and
 * exclude writers by riser type, while writeReplaceModes picks its menu itself.
 */
#include "modes/mode_selections.h"

#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "writer_common/block_context.h"
#include "writer_common/menu_access.h"

namespace kv3d {

using namespace ids::modes;

// Callers treat every other option value as a TTR, so a further riser type would need its own
// branch in each of them.
bool isSteelCatenaryRiser(const BlockContext& context) {
    return context.option(option::kModesRiserTypeOptions) == value::ModesRiserTypeOptions::kSCR;
}

bool writeTtrIncludeModes(BlockContext& context) {
    return writeOptionalBlock(context, menu::kTTRModesInclude, "INCLUDE MODES");
}

bool writeTtrExcludeModes(BlockContext& context) {
    return writeOptionalBlock(context, menu::kTTRModesExclude, "EXCLUDE MODES");
}

// A menu without data gives false here, just as a menu that fails its check does; writeModesBlocks
// ignores the result.
bool writeScrIncludeModes(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* include = context.menu(menu::kSCRModesInclude);
    if (!holdsData(conversion, include)) return false;
    // Printed row by row from the cells, without a copy of the menu.
    MenuRows values(conversion, *include);
    if (!values.ok()) return false;
    out.print("\n*%s\n", "INCLUDE MODES");
    // Columns: modes, include as.
    while (values.next()) {
        // The comparison is exact, so a blank cell also counts as out of plane. Mode 3 with
        // "IN-PLANE" gives the line " TYPE=IN-PLANE" and then " 3".
        out.put(values.at(column::SCRModesInclude::kIncludeAs) == "IN-PLANE" ? " TYPE=IN-PLANE\n"
                                                                             : " TYPE=OUT-OF-PLANE\n");
        out.put(' ');
        out.put(values.at(column::SCRModesInclude::kIncludeModes));
        out.put('\n');
    }
    return true;
}

bool writeScrExcludeModes(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* inPlane = context.menu(menu::kSCRModesExcludeInPlane);
    const Menu* outOfPlane = context.menu(menu::kSCRModesExcludeOutOfPane);
    const bool hasIn = holdsData(conversion, inPlane);
    const bool hasOut = holdsData(conversion, outOfPlane);
    if (!hasIn && !hasOut) return true;
    out.print("\n*%s\n", "EXCLUDE MODES");
    // The print call stands left of && below, so the second menu is still printed after the first
    // has failed.
    bool ok = true;
    if (hasIn) {
        out.put(" TYPE=IN-PLANE\n");
        ok = printRows(conversion, out, "", *inPlane) && ok;  // an empty prefix: two leading blanks
    }
    if (hasOut) {
        out.put(" TYPE=OUT-OF-PLANE\n");
        ok = printRows(conversion, out, nullptr, *outOfPlane) && ok;
    }
    return ok;
}

bool writeReplaceModes(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const bool scr = isSteelCatenaryRiser(context);
    const Menu* replace = context.menu(scr ? menu::kSCRModesReplace : menu::kTTRModesReplace);
    if (!holdsData(conversion, replace)) return true;
    // Printed row by row from the cells, without a copy of the menu.
    MenuRows values(conversion, *replace);
    if (!values.ok()) return false;
    out.print("\n*%s\n", "REPLACE MODES");
    while (values.next()) {
        // In-plane mode 3 replaced by 5 gives " TYPE=IN-PLANE" and " 3,5" for an SCR; a TTR row is
        // just " 3,5".
        if (scr) {
            // Columns: type, mode, replacement.
            out.put(" TYPE=");
            out.put(values.at(column::SCRModesReplace::kType));
            out.put("\n ");
            out.put(values.at(column::SCRModesReplace::kMode));
            out.put(',');
            out.put(values.at(column::SCRModesReplace::kReplaceWith));
        } else {
            // Columns: mode, replacement.
            out.put(' ');
            out.put(values.at(column::TTRModesReplace::kMode));
            out.put(',');
            out.put(values.at(column::TTRModesReplace::kReplaceWith));
        }
        out.put('\n');
    }
    return true;
}

}  // namespace kv3d
