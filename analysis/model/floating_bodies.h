// Floating bodies of the model section: the bodies' mass, stiffness, geometry,
// nodes, frequency and retardation data, the WAMIT files, the added-mass and
// radiation-damping files and the hydrodynamic couplings. The coefficient files
// of the bodies are the file blocks (writer_common/file_blocks.h).
#pragma once

namespace kv3d {

struct BlockContext;

bool writeFloatingBodies(BlockContext& context);        // FLOATING BODY
bool writeWamit(BlockContext& context);                 // WAMIT
bool writeAddedMass(BlockContext& context);             // ADDED MASS
bool writeRadiationDamping(BlockContext& context);      // RADIATION DAMPING
bool writeHydrodynamicCoupling(BlockContext& context);  // HYDRODYNAMIC COUPLING

}  // namespace kv3d
