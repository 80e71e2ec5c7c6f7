// What the solver is to record and where a restarted run continues from:
// RESTART, DATABASE (with the custom database options), NO SCAN and TIMETRACE
// (storage window, statistics and spectra parameters, extreme values, and the
// motion, force and reaction channels).
#pragma once

namespace kv3d {

struct BlockContext;

// RESTART (menu "Restart"): the run continued and how.
bool writeRestart(BlockContext& context);
// DATABASE (menus "Database" and "Database Custom Options"); the frame calls it
// only when option "Database Option" asks for a database.
bool writeDatabase(BlockContext& context);
// NO SCAN when option "Animation Options" is at "No Animation" (not in a
// frequency-domain analysis).
bool writeNoScan(BlockContext& context);
// TIMETRACE: the storage line, the statistics line, the extreme-value method and
// the motion, force and reaction channels; nothing when none of them holds data.
bool writeTimetrace(BlockContext& context);

}  // namespace kv3d
