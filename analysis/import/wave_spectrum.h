// The legacy random-wave conversions: twelve legacy wave-spectrum menus into the
// current wave menus, choosing one of each pair of columns that older files stored
// twice, carrying the spreading exponent only where it is meaningful and setting
// the wave-type option the legacy menu implied.
#pragma once

#include <optional>

namespace kv3d {

struct Conversion;

// Runs the conversion whose source is `sourceMenu`; none when that menu is not one
// of the family.
std::optional<bool> convertWaveSpectrum(Conversion& conversion, int sourceMenu);

}  // namespace kv3d
