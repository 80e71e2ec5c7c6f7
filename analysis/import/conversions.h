// The analysis module's conversion routine: right after the reader has read a
// whole analysis file, it moves the data of menus saved by older releases (the
// legacy menus and older layouts) into the current menus, sets the options that
// the legacy data implies and empties the legacy menus, so the writers see only
// current menus.
#pragma once

namespace kv3d {

struct Conversion;

// Runs every conversion in its fixed order, then evens out the row counts of all
// menus. False when a legacy menu held data that could not be resolved (its ERROR
// is logged and it keeps its data); the other conversions still run.
bool convertAnalysisImport(Conversion& conversion);

// Runs the one conversion whose source is the legacy menu `sourceMenu` (true for
// a menu that no conversion reads), without evening out the row counts. For menus
// whose item a file cannot carry.
bool convertLegacyMenu(Conversion& conversion, int sourceMenu);

}  // namespace kv3d
