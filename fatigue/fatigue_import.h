// The import conversions of the fatigue modules: legacy menus of older releases
// moved into the current ones right after reading (run by the reader).
#pragma once

#include "conversion/conversion.h"

namespace kv3d {

// Module "LifeTime": the single legacy curve, stress data, hot spots and channels.
bool convertLifeTimeImport(Conversion& conversion);
// Module "LifeFrequency": the legacy model name and the pre-run analysis lists.
bool convertLifeFrequencyImport(Conversion& conversion);
// Module "Histogram": the legacy list of analyses.
bool convertHistogramImport(Conversion& conversion);

}  // namespace kv3d
