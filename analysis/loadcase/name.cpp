#include "analysis/loadcase/name.h"

#include "entry/conversion.h"
#include "platform/text_file.h"
#include "writer_common/menu_access.h"

namespace kv3d {

bool writeName(Conversion& conversion, TextFile& out) {
    const Menu* title = findMenu(conversion, 1150);
    if (holdsData(conversion, title)) {
        out.print("\n*%s\n", "NAME");
        return printRows(conversion, out, nullptr, *title);
    }
    const char* text = conversion.restart ? "Data must be specified for a Restart analysis."
                                          : "Data must be specified.";
    conversion.log.error(title, text);
    return false;
}

}  // namespace kv3d
