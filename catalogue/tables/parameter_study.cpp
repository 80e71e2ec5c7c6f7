// Catalogue of the "Parameter Study" module: its menus and options in table order.
#include "catalogue/tables/tables.h"

namespace kv3d::tables {

const ModuleCatalogue kParameterStudy = {"Parameter Study", {}, {}};

}  // namespace kv3d::tables
