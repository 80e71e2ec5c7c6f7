// The life-frequency fatigue data file (".FAT"): title, probability density
// function, hot spots, stress concentration factors, S-N curves, section
// properties and the units switch.
#pragma once

#include "writer_common/block_context.h"

namespace kv3d {

bool writeFatigueName(BlockContext& context);
bool writeFatiguePdf(BlockContext& context);
bool writeFatigueHotSpots(BlockContext& context);
bool writeFatigueScf(BlockContext& context);
bool writeFatigueSnCurves(BlockContext& context);
bool writeFatigueProperties(BlockContext& context);
bool writeFatigueUnits(BlockContext& context);

// The file's blocks in order; every block runs whatever the earlier ones returned.
bool writeFatigueDataFile(BlockContext& context);

}  // namespace kv3d
