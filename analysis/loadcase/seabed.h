// The seabed: a rigid or an elastic surface, plane, sloped or shaped by an
// arbitrary-surface file copied in (both called in the model section), and the
// friction switch of the load case.
#pragma once

namespace kv3d {

struct BlockContext;

bool writeRigidSurface(BlockContext& context);    // RIGID SURFACE
bool writeElasticSurface(BlockContext& context);  // ELASTIC SURFACE
bool writeSeabedFriction(BlockContext& context);        // NO FRICTION, FRICTION

}  // namespace kv3d
