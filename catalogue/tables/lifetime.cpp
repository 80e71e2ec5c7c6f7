// Catalogue of the "LifeTime" module: its menus and options in table order.
#include "catalogue/tables/tables.h"

namespace kv3d::tables {

const ModuleCatalogue kLifeTime = {"LifeTime", {}, {}};

}  // namespace kv3d::tables
