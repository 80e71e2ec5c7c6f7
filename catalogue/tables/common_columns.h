// Column arrays that several menus share, declared once: menus of one module with
// the same layout, and the menus that the modes module repeats from the analysis.
#pragma once

#include "catalogue/model.h"

namespace kv3d::tables::common {

// "Ocean - Properties" of the analysis and modes modules.
inline constexpr Column kOceanColumns[] = {
    {"Water Depth", 14, 15, 0}, {"Water Density", 14, 15, 1, "1025.0"},
    {"Acceleration due to Gravity", 14, 15, 1, "9.81"}, {"Water Kinematic Viscosity", 14, 15, 1, "1.3E-6"}
};

// The Deans stream waves of multiple order and of superposed harmonics.
inline constexpr Column kDeansStreamColumns[] = {
    {"Wave Height", 10, 12, 0}, {"Wave Period", 10, 12, 0}, {"Direction", 10, 26, 1, "0.0"},
    {"Eulerian Current Velocity", 10, 15, 1, "0.0"}, {"Order of Expansion", 10, 11, 1, "15"},
    {"Max Iterations", 10, 11, 1, "100"}, {"Number of Ramp Steps", 10, 11, 1, "5"}
};

}  // namespace kv3d::tables::common
