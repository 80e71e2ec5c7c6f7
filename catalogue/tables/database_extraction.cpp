// Catalogue of the "Database Extraction" module: its menus and options in table order.
#include "catalogue/tables/tables.h"

namespace kv3d::tables {

const ModuleCatalogue kDatabaseExtraction = {"Database Extraction", {}, {}};

}  // namespace kv3d::tables
