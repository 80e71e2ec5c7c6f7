// Cross-section and material data of the structural elements: the flexible and
// rigid geometric sets with the tapered joints, the stress/strain and hysteresis
// curves their stiffness cells name, and the stress-recovery properties.
#pragma once

namespace kv3d {

struct BlockContext;

bool writeGeometricSets(BlockContext& context);    // GEOMETRIC SETS, TAPER
bool writeBendingHysteresis(BlockContext& context);  // BENDING HYSTERESIS
bool writeStressStrain(BlockContext& context);      // STRESS/STRAIN
bool writeStressStrainDirect(BlockContext& context);  // STRESS/STRAIN DIRECT
bool writeStressRecoveryProperties(BlockContext& context);  // PROPERTIES

}  // namespace kv3d
