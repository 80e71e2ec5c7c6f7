// The comment lines at the top of a keyword file: the QA lines and the user's
// comment lines, each group closed by a line of asterisks. The analysis and the
// modes files print them from their own QA and comments menus.
#pragma once

namespace kv3d {

struct Conversion;
struct Menu;
class TextFile;

// The five QA lines filled with the first row of a QA menu whose columns are "Job
// Title", "Job Number", "Engineer", "Date" and "Revision"; false (nothing printed)
// when the menu cannot be resolved.
bool writeQaHeader(Conversion& conversion, TextFile& out, const Menu& qaMenu);

// One comment line per row of the comments menu's first column: a text whose first
// non-blank character is "C" as it stands, any other text behind "C  "; false
// (nothing printed) when the menu cannot be resolved.
bool writeComments(Conversion& conversion, TextFile& out, const Menu& commentsMenu);

// The QA lines and the comment lines of the two menus, each group followed by the
// asterisk line; nothing when neither holds data.
bool writeCommentBlock(Conversion& conversion, TextFile& out, int qaMenuId, int commentsMenuId);

}  // namespace kv3d
