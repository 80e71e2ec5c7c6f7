// Winches and the hydrodynamic interaction between neighbouring lines: WINCH
// (static or dynamic pay-out of winch elements), WAKE INTERFERENCE (Huse's or
// Blevins' formulation, or a user table of drag and lift coefficients), UPSTREAM
// STRUCTURE, and the coupling to Shear7 (VIV EFFECTS, VIV DRAG).
#pragma once

namespace kv3d {

struct BlockContext;

// WINCH (menu "Winch Elements"): added lengths for a static analysis, velocities
// and ramps for a dynamic one; nothing in a frequency-domain analysis.
bool writeWinch(BlockContext& context);
// WAKE INTERFERENCE for the formulation option "Wake Interference Options"
// selects, when menu "Upstream Structure Data - Specify" holds data.
bool writeWakeInterference(BlockContext& context);
// UPSTREAM STRUCTURE (menu "Upstream Structure Data - Specify").
bool writeUpstreamStructure(BlockContext& context);
// VIV EFFECTS (menu "VIV Effects Data - Specify").
bool writeVivEffects(BlockContext& context);
// VIV DRAG (menu "VIV Drag Data - Specify"): a Shear7 file named without extension.
bool writeVivDrag(BlockContext& context);

}  // namespace kv3d
