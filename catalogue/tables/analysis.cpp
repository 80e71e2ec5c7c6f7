// Catalogue of the "Analysis" module: its menus and options in table order.
#include "catalogue/tables/tables.h"

namespace kv3d::tables {

const ModuleCatalogue kAnalysis = {"Analysis", {}, {}};

}  // namespace kv3d::tables
