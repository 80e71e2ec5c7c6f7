// Hydrodynamic load coefficients of the elements: the hydrodynamic sets (constant,
// as a function of Reynolds number, buoy structures, moonpools), the drag-lift
// curves the constant sets name, and the moonpools placed in vessels.
#pragma once

namespace kv3d {

struct BlockContext;

bool writeHydrodynamicSets(BlockContext& context);  // HYDRODYNAMIC SETS (mandatory)
bool writeDragLift(BlockContext& context);          // DRAG LIFT
bool writeMoonpools(BlockContext& context);         // MOONPOOL

}  // namespace kv3d
