// The LOAD block: constant point and distributed loads, harmonic loads and vessel
// loads (the load writer), then point and distributed loads computed by a user
// subroutine (the subroutine-load writer), normally under one "LOAD" header.
#pragma once

namespace kv3d {

struct BlockContext;
struct Conversion;
struct Menu;

// Constant, distributed, harmonic and vessel groups; false when a constant,
// distributed or harmonic group fails (the vessel group's result does not count).
bool writeLoads(BlockContext& context);

// Subroutine point and distributed groups, the subroutine file named on the first
// group written; false on a missing subroutine file or a failed group.
bool writeSubroutineLoads(BlockContext& context);

// Logs "A subroutine file must be specified because subroutine loads have been
// specified.", qualified by the menu's name when one is given.
void reportMissingSubroutineFile(Conversion& conversion, const Menu* menu);

}  // namespace kv3d
