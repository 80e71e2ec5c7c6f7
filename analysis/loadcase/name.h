// The NAME block at the head of the load case: the job title of menu 1150.
#pragma once

namespace kv3d {

struct BlockContext;

// "\n*NAME\n" and the title rows; without a title an ERROR and false.
bool writeName(BlockContext& context);

}  // namespace kv3d
