#include "analysis/loadcase/ocean.h"

#include "entry/conversion.h"
#include "platform/text_file.h"
#include "writer_common/menu_access.h"

namespace kv3d {

bool writeOcean(Conversion& conversion, TextFile& out) {
    const Menu* ocean = findMenu(conversion, 1047);
    if (holdsData(conversion, ocean)) {
        out.print("\n*%s\n", "OCEAN");
        return printRows(conversion, out, nullptr, *ocean);
    }
    conversion.log.error(ocean, "No water depth specified.");
    return false;
}

}  // namespace kv3d
