// The CURRENT block (uniform, piecewise linear from the datum or down from the
// mean water line, or a user subroutine), and the per-set INTERNAL FLUID and
// TEMPERATURE blocks that follow it.
#pragma once

namespace kv3d {

struct BlockContext;

// The current kind that option "Current" selects; nothing and true for "None".
// An ERROR and false when the selected kind's menu holds no data.
bool writeCurrent(BlockContext& context);

// "INTERNAL FLUID" and its per-set rows; nothing and true without data.
bool writeInternalFluid(BlockContext& context);

// "TEMPERATURE" and its per-set rows; nothing and true without data.
bool writeTemperature(BlockContext& context);

}  // namespace kv3d
