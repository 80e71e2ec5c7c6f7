// Discrete items attached to the structural model: hinges, node springs, bend
// stiffeners (linear and non-linear), local axis systems, point buoys with their
// buoy properties, spring elements, drag chains, dampers with their damper
// curves, flex joints with their moment-angle curves, and soil p-y curves.
#pragma once

namespace kv3d {

struct BlockContext;

bool writeHinges(BlockContext& context);               // HINGE
bool writeNodeSprings(BlockContext& context);          // NODE SPRING
bool writeStiffeners(BlockContext& context);           // STIFFENER
bool writeLocalAxes(BlockContext& context);            // LOCAL AXIS SYSTEM
bool writePointBuoys(BlockContext& context);           // POINT BUOY
bool writeSpringElements(BlockContext& context);       // SPRING ELEMENT
bool writeDragChains(BlockContext& context);           // DRAG CHAIN
bool writeNonlinearStiffeners(BlockContext& context);  // NONLINEAR STIFFENER
bool writeDampers(BlockContext& context);              // DAMPER
bool writeDamperData(BlockContext& context);           // DAMPER DATA
bool writeFlexJoints(BlockContext& context);           // FLEX JOINT
bool writePYCurves(BlockContext& context);             // P-Y

}  // namespace kv3d
