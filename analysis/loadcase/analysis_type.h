// The ANALYSIS TYPE block: the kind of analysis, its solution and mooring mode.
#pragma once

namespace kv3d {

struct BlockContext;

// Prints the block from options 1006, 1005 and 1007; always true.
bool writeAnalysisType(BlockContext& context);

}  // namespace kv3d
