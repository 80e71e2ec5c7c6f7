#include "modes/mode_selections.h"

#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "writer_common/block_context.h"
#include "writer_common/menu_access.h"

namespace kv3d {

using namespace ids::modes;

bool isSteelCatenaryRiser(const BlockContext& context) {
    return context.option(option::kModesRiserTypeOptions) == value::ModesRiserTypeOptions::kSCR;
}

bool writeTtrIncludeModes(BlockContext& context) {
    return writeOptionalBlock(context, menu::kTTRModesInclude, "INCLUDE MODES");
}

bool writeTtrExcludeModes(BlockContext& context) {
    return writeOptionalBlock(context, menu::kTTRModesExclude, "EXCLUDE MODES");
}

bool writeScrIncludeModes(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* include = context.menu(menu::kSCRModesInclude);
    if (!holdsData(conversion, include)) return false;
    MenuValues values;
    if (!menuData(conversion, *include, values)) return false;
    out.print("\n*%s\n", "INCLUDE MODES");
    // Columns: modes, include as.
    for (std::size_t r = 0; r < values.rows(); ++r) {
        out.put(values.at(column::SCRModesInclude::kIncludeAs, r) == "IN-PLANE" ? " TYPE=IN-PLANE\n"
                                                                                : " TYPE=OUT-OF-PLANE\n");
        out.print(" %s\n", values.at(column::SCRModesInclude::kIncludeModes, r).c_str());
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
    MenuValues values;
    if (!menuData(conversion, *replace, values)) return false;
    out.print("\n*%s\n", "REPLACE MODES");
    for (std::size_t r = 0; r < values.rows(); ++r) {
        if (scr) {
            // Columns: type, mode, replacement.
            out.print(" TYPE=%s\n", values.at(column::SCRModesReplace::kType, r).c_str());
            out.print(" %s,%s\n", values.at(column::SCRModesReplace::kMode, r).c_str(),
                      values.at(column::SCRModesReplace::kReplaceWith, r).c_str());
        } else {
            // Columns: mode, replacement.
            out.print(" %s,%s\n", values.at(column::TTRModesReplace::kMode, r).c_str(),
                      values.at(column::TTRModesReplace::kReplaceWith, r).c_str());
        }
    }
    return true;
}

}  // namespace kv3d
