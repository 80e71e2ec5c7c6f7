// Catalogue of the "Frequency Domain Extraction" module: its menus and options in table order.
#include "catalogue/tables/tables.h"

namespace kv3d::tables {

const ModuleCatalogue kFrequencyDomainExtraction = {"Frequency Domain Extraction", {}, {}};

}  // namespace kv3d::tables
