// The lifetime fatigue files: the seastate list (".SEA") and the keyword file
// (".LFK") of each "LifeTime Mode": mode 1 (damage at hot spots from stress
// timetraces) and mode 2 (stress histograms per channel).
#pragma once

#include "writer_common/block_context.h"

namespace kv3d {

// ".SEA": the seastate result files with their percentages.
bool writeLifetimeSeastates(BlockContext& context);

// Blocks of the mode-1 keyword file.
bool writeLifetimeName(BlockContext& context);
bool writeLifetimeSnCurves(BlockContext& context);
bool writeLifetimeFatigueData(BlockContext& context);
bool writeLifetimeTdOptions(BlockContext& context);
bool writeLifetimePdf(BlockContext& context);
bool writeLifetimeHistogram(BlockContext& context);
bool writeLifetimeHotSpotData(BlockContext& context);
bool writeLifetimeBins(BlockContext& context);
bool writeLifetimeProperties(BlockContext& context);

// Blocks of the mode-2 keyword file.
bool writeLifetimeFileType(BlockContext& context);
bool writeLifetimeHistogramOutput(BlockContext& context);
bool writeLifetimeChannels(BlockContext& context);
bool writeLifetimeBinSets(BlockContext& context);

// The two keyword files: their blocks in order, each run whatever the others returned.
bool writeLifetimeMode1File(BlockContext& context);
bool writeLifetimeMode2File(BlockContext& context);

}  // namespace kv3d
