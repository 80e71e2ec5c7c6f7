// The comment header at the top of a keyword file's model part: the QA lines and
// the user's comment lines, each group closed by a line of asterisks.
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

// The analysis file's comment header from menus 1148 "QA Information - Specify" and
// 1149 "Additional Comments - Specify"; nothing when neither holds data.
bool writeCommentHeader(Conversion& conversion, TextFile& out);

}  // namespace kv3d
