// The WAVE block and the REGULAR WAVE EQUIVALENT block after it: regular Airy
// waves, Stokes V and Dean's stream waves, random-sea spectra in their equal-area
// and geometric-progression discretisations, user spectra and wave time histories.
#pragma once

namespace kv3d {

struct BlockContext;

// The wave dispatcher: runs the writer of every candidate wave menu, in the order
// the engines read them, under a single WAVE header; returns the AND of their
// results.
bool writeWaves(BlockContext& context);

}  // namespace kv3d
