// Catalogue of the "Timetrace Postprocessor" module: its menus and options in table order.
#include "catalogue/tables/tables.h"

namespace kv3d::tables {

const ModuleCatalogue kTimetracePostprocessor = {"Timetrace Postprocessor", {}, {}};

}  // namespace kv3d::tables
