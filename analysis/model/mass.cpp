/*
 * Copies the point-mass menu row by row into its block, column by column, with the type column set
 * apart by its keyword.
 */
#include "analysis/model/mass.h"

#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "writer_common/menu_access.h"

namespace kv3d {

using namespace ids::analysis;

bool writeMass(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* masses = context.menu(menu::kPointMasses);
    if (!holdsData(conversion, masses)) return true;

    // The header goes out before the menu is resolved, so it is already in the output when
    // menuData fails.
    out.print("\n*%s\n", "MASS");
    MenuValues values;
    if (!menuData(conversion, *masses, values)) return false;
    const std::size_t columns = values.columns.size();
    for (std::size_t r = 0; r < values.rows(); ++r) {
        for (std::size_t c = 0; c < columns; ++c) {
            const std::string& value = values.at(c, r);
            if (c == column::PointMasses::kType) {  // printed as " TYPE=" with its keyword
                if (!value.empty()) out.print(" TYPE=%s", value.c_str());
            } else {
                // The comma depends on the column's position, not on the next cell being filled,
                // so empty cells keep their place.
                out.print(" %s%s", value.c_str(), c + 1 < columns ? "," : "");
            }
        }
        out.put("\n");
    }
    return true;
}

}  // namespace kv3d
