/*
 * Hands the QA and additional-comments menu ids to the shared comment-block writer and returns its
 * result unchanged.
 */
#include "analysis/model/comment_header.h"

#include "catalogue/tables/ids.h"
#include "writer_common/comment_lines.h"

namespace kv3d {

bool writeCommentHeader(Conversion& conversion, TextFile& out) {
    return writeCommentBlock(conversion, out, ids::analysis::menu::kQAInformationSpecify,
                             ids::analysis::menu::kAdditionalCommentsSpecify);
}

}  // namespace kv3d
