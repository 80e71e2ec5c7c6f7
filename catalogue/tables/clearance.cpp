// Catalogue of the "Clear" module: its menus and options in table order.
#include "catalogue/tables/tables.h"

namespace kv3d::tables {

const ModuleCatalogue kClearance = {"Clear", {}, {}};

}  // namespace kv3d::tables
