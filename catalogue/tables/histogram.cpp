// Catalogue of the "Histogram" module: its menus and options in table order.
#include "catalogue/tables/tables.h"

namespace kv3d::tables {

const ModuleCatalogue kHistogram = {"Histogram", {}, {}};

}  // namespace kv3d::tables
