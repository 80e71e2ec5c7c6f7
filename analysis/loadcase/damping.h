// Structural damping: the consistency check that decides whether the damping
// blocks are written, DAMPING (standard and deformation coefficients, or the
// frequency-domain coefficients) and DAMPING RATIO.
#pragma once

namespace kv3d {

struct BlockContext;

// The damping check: prints nothing; false when a set is given both coefficients
// and deformation coefficients, or either and a damping ratio (one ERROR per pair),
// or when a menu cannot be resolved. Warns that damping is ignored in a static
// analysis.
bool writeDampingCheck(BlockContext& context);

// DAMPING: menu "Frequency Domain - Damping" in a frequency-domain analysis,
// otherwise the standard group of menu "Damping" and the deformation group of
// menu "Damping - Deformation".
bool writeDamping(BlockContext& context);

// DAMPING RATIO: menu "Frequency Domain - Damping Ratio" in a frequency-domain
// analysis, otherwise menu "Damping Ratio".
bool writeDampingRatio(BlockContext& context);

}  // namespace kv3d
