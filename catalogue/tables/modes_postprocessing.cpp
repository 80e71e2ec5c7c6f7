// Catalogue of the "Modes postprocessing" module: its menus and options in table order.
#include "catalogue/tables/tables.h"

namespace kv3d::tables {

const ModuleCatalogue kModesPostprocessing = {"Modes postprocessing", {}, {}};

}  // namespace kv3d::tables
