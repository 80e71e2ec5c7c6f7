// Catalogue of the "LifeFrequency" module: its menus and options in table order.
#include "catalogue/tables/tables.h"

namespace kv3d::tables {

const ModuleCatalogue kLifeFrequency = {"LifeFrequency", {}, {}};

}  // namespace kv3d::tables
