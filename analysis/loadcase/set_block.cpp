/*
 * Prints a table as two lines per row, reading the values before the first print so that a failed
 * lookup leaves the output untouched.
 */
#include "analysis/loadcase/set_block.h"

#include "conversion/conversion.h"
#include "platform/text_file.h"
#include "writer_common/menu_access.h"

namespace kv3d {

bool printSetBlocks(Conversion& conversion, TextFile& out, const Menu& menu) {
    MenuValues values;
    if (!menuData(conversion, menu, values)) return false;
    const std::size_t columns = values.columns.size();
    for (std::size_t r = 0; r < values.rows(); ++r) {
        out.print(" SET=%s\n", values.at(0, r).c_str());
        // Column 0 is already printed; remaining values 1, 2 and 3 give " 1, 2, 3".
        for (std::size_t c = 1; c < columns; ++c)
            out.print(" %s%s", values.at(c, r).c_str(), c + 1 < columns ? "," : "");
        out.put("\n");
    }
    return true;
}

}  // namespace kv3d
