// Solution control of the load case: the time axis (TIME with its Re output line
// and the RAMP block after it), the time integration scheme (TIME STEPPING) and
// the small blocks INTEGRATION, PRINT, TOLERANCE, NONLINEAR STATIC, CLASHING
// SOLUTION and CONSTRAINT.
#pragma once

namespace kv3d {

struct BlockContext;

// TIME from the menu option "Time" selects ("Time - Fixed" or "Time - Variable"),
// with the Re output line, then RAMP. Nothing in a frequency-domain analysis; an
// ERROR and false when the time menu holds no data.
bool writeTime(BlockContext& context);

// TIME STEPPING for a dynamic analysis: the scheme option "Time Stepping" selects
// and the row of its parameter menu.
bool writeTimeStepping(BlockContext& context);

// INTEGRATION (menu "Integration").
bool writeIntegration(BlockContext& context);
// PRINT (menu "Print"), not in a frequency-domain analysis.
bool writePrint(BlockContext& context);
// TOLERANCE: menu "Frequency Domain - Tolerance" in a frequency-domain analysis,
// menu "Tolerance" otherwise.
bool writeTolerance(BlockContext& context);
// NONLINEAR STATIC (menu "Nonlinear Static"), written by the frame in a
// frequency-domain analysis in place of DATABASE.
bool writeNonlinearStatic(BlockContext& context);
// CLASHING SOLUTION (menu "Clashing Solution Parameters").
bool writeClashingSolution(BlockContext& context);
// CONSTRAINT (menu "Constraints").
bool writeConstraint(BlockContext& context);

}  // namespace kv3d
