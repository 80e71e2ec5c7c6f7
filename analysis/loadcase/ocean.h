// The OCEAN block: water depth, density, gravity and kinematic viscosity.
#pragma once

namespace kv3d {

struct BlockContext;

// Prints menu 1047 "Ocean - Properties"; an ERROR and false when it holds no data.
bool writeOcean(BlockContext& context);

}  // namespace kv3d
