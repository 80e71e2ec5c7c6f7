// The histogram files: the keyword file (".HIS": the response parameters, the
// bins and the probability density function) and the list of analyses (".FIL").
#pragma once

#include "writer_common/block_context.h"

namespace kv3d {

bool writeHistogramParameters(BlockContext& context);
bool writeHistogramBins(BlockContext& context);
bool writeHistogramPdf(BlockContext& context);

// ".HIS": the comment line, then the three blocks, each run whatever the others returned.
bool writeHistogramFile(BlockContext& context);
// ".FIL": every analysis with its percentage of occurrence.
bool writeHistogramAnalysisList(BlockContext& context);

}  // namespace kv3d
