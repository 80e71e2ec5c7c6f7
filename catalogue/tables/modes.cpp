// Catalogue of the "Modes" module: its menus and options in table order.
#include "catalogue/tables/tables.h"

namespace kv3d::tables {

const ModuleCatalogue kModes = {"Modes", {}, {}};

}  // namespace kv3d::tables
