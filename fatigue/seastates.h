// The life-frequency seastate file (".SEA": blocks of seastates with their
// reference seastates, the wave spectrum and the directional distribution) and
// the list of pre-run analyses (".FIL").
#pragma once

#include "writer_common/block_context.h"

namespace kv3d {

bool writeSeastateBlocks(BlockContext& context);
bool writeSpectrum(BlockContext& context);
bool writeDirections(BlockContext& context);

// ".SEA": the seastate blocks (stand-alone and RAO modes), the spectrum and the directions.
bool writeLifeFrequencySeastates(BlockContext& context);
// ".FIL": the pre-run analyses with their annual occurrences.
bool writeLifeFrequencyAnalysisList(BlockContext& context);

}  // namespace kv3d
