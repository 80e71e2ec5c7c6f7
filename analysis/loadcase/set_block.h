// The set-block printer shared by the writers of per-set tables: one " SET=" line
// per row, then a line with the row's other values.
#pragma once

namespace kv3d {

struct Conversion;
struct Menu;
class TextFile;

// Prints, for each row of the menu, " SET=" with its first-column value, then the
// values of the other columns as " %s" with "," after every one but the last, then
// a line end. Prints no keyword line (the caller prints its own first). False only
// when the menu cannot be resolved (its ERROR is logged).
bool printSetBlocks(Conversion& conversion, TextFile& out, const Menu& menu);

}  // namespace kv3d
