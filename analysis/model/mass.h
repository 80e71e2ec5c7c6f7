// The MASS block of the model section: point masses and rotary inertias.
#pragma once

namespace kv3d {

struct BlockContext;

// Prints menu "Point Masses" (node, value, " TYPE=" with the kind); nothing and
// true when it holds no data, false when it cannot be resolved.
bool writeMass(BlockContext& context);

}  // namespace kv3d
