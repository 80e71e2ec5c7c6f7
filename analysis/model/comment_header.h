// The comment header at the top of the analysis file's model part: the QA lines
// and the user's comment lines (writer_common/comment_lines.h).
#pragma once

#include "writer_common/comment_lines.h"

namespace kv3d {

// The analysis file's comment header from menus 1148 "QA Information - Specify" and
// 1149 "Additional Comments - Specify"; nothing when neither holds data.
bool writeCommentHeader(Conversion& conversion, TextFile& out);

}  // namespace kv3d
