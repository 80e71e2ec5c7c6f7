// The BOUNDARY block: constant, vessel, subroutine, sinusoidal, harmonic and
// timetrace prescribed displacements, each group under its own " TYPE=" line.
#pragma once

namespace kv3d {

struct BlockContext;

// Prints the block when any boundary menu that the analysis kind admits holds
// data; true when every group printed succeeded.
bool writeBoundary(BlockContext& context);

}  // namespace kv3d
