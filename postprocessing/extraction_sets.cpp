// Element sets and their section properties in the database extraction file.
#include <string>

#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "postprocessing/extraction_blocks.h"
#include "postprocessing/put_texts.h"
#include "writer_common/element_sets.h"
#include "writer_common/menu_access.h"

namespace kv3d::extraction {

using namespace ids::database_extraction;

bool writeElementSets(BlockContext& context) {
    const Menu* sets = context.menu(menu::kDefineElementSets);
    if (!holdsData(context.conversion, sets)) return true;
    context.out.print("\n*%s\n", "ELEMENT SETS");
    // The printer's errors are logged (and fail the file); the block itself holds,
    // so that the unused sets are still reported.
    printElementSetBlock(context.conversion, context.out, *sets);
    return true;
}

bool writeProperties(BlockContext& context) {
    const Menu* properties = context.menu(menu::kElementSetsProperties);
    if (!holdsData(context.conversion, properties)) return true;
    context.out.print("\n*%s\n", "PROPERTIES");
    FigureRows rows(context, *properties);
    if (!rows.ok()) return false;

    const std::size_t set = rows.column("Set Name");
    const std::size_t outer = rows.column("Do");
    const std::size_t inner = rows.column("Di");
    const std::size_t area = rows.column("A");
    const std::size_t iyy = rows.column("Iyy");
    const std::size_t izz = rows.column("Izz");
    const std::size_t wall = rows.column("Min. Wall Thickness");
    TextFile& out = context.out;
    while (rows.next()) {
        // "Iyy" stands for the row's own Iyy value.
        const std::string_view izzValue = rows.at(izz);
        putTexts(out, " SET=", rows.at(set), "\n ", rows.at(outer), ", ", rows.at(inner), ", ",
                 rows.at(area), ", ", rows.at(iyy), ", ",
                 equalsNoCase(izzValue, "Iyy") ? rows.at(iyy) : izzValue);
        const std::string_view thickness = rows.at(wall);
        if (thickness.empty()) out.put('\n');
        else putTexts(out, ", ", thickness, "\n");
    }
    return true;
}

}  // namespace kv3d::extraction
