/*
 * Prints the OCEAN block from its properties menu, or logs that the water depth is missing.
 */
#include "analysis/loadcase/ocean.h"

#include "catalogue/tables/ids.h"
#include "writer_common/menu_access.h"

namespace kv3d {

using namespace ids::analysis;

bool writeOcean(BlockContext& context) {
    return writeBlockOrError(context, menu::kOceanProperties, "OCEAN", "No water depth specified.");
}

}  // namespace kv3d
