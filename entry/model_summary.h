// The model summary of an analysis job: the geometry a picture of the model can
// be drawn from, read from the installed analysis catalogue after a conversion.
#pragma once

#include <cstddef>

#include "conversion/conversion.h"
#include "kv3d/kv3d.hpp"

namespace kv3d {

// Reads the nodes, elements, water depth and vessel positions the job defines
// directly (and the nodes of its generation lines) without logging anything and
// without changing the catalogue. At most `maxPoints` nodes are kept.
ModelSummary summarizeModel(const Conversion& conversion,
                            std::size_t maxPoints = ModelSummary::kMaxPoints);

}  // namespace kv3d
