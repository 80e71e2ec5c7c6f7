/*
 * Prints the NAME block from the title menu, or logs the conversion's data-required text without a
 * title.
 */
#include "analysis/loadcase/name.h"

#include "catalogue/tables/ids.h"
#include "writer_common/menu_access.h"

namespace kv3d {

using namespace ids::analysis;

bool writeName(BlockContext& context) {
    return writeBlockOrError(context, menu::kTitleSpecify, "NAME",
                             dataRequiredText(context.conversion));
}

}  // namespace kv3d
