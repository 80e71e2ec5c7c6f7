/*
 * Prints the comment lines that open a keyword file, taken from two menus. writeCommentBlock finds
 * both menus by id and passes each one that holds data to its own writer. Each writer resolves its
 * menu's values before its first output, so a failed resolution leaves no half-written group.
 */
#include "writer_common/comment_lines.h"

#include "catalogue/tables/ids.h"
#include "conversion/conversion.h"
#include "platform/text_file.h"
#include "writer_common/menu_access.h"

namespace kv3d {

namespace {
constexpr const char* kAsteriskLine =
    "C  ****************************************************************\n";

// The QA menus of every module that has one hold the same columns.
namespace qa = ids::analysis::column::QAInformationSpecify;
namespace modes_qa = ids::modes::column::QAInformationSpecify;
// writeQaHeader reads every QA menu by the analysis column numbers, so a modes menu with other
// positions would print values behind the wrong labels; this stops the build instead.
static_assert(modes_qa::kJobTitle == qa::kJobTitle && modes_qa::kJobNumber == qa::kJobNumber &&
              modes_qa::kEngineer == qa::kEngineer && modes_qa::kDate == qa::kDate &&
              modes_qa::kRevision == qa::kRevision);
// The comments menus hold their text in the same column.
constexpr std::size_t kCommentColumn =
    ids::analysis::column::AdditionalCommentsSpecify::kAddAnyExtraCommentsBelow;
static_assert(ids::modes::column::QACommentsSpecify::kAddAnyExtraCommentsBelow == kCommentColumn);
}

bool writeQaHeader(Conversion& conversion, TextFile& out, const Menu& qaMenu) {
    MenuValues values;
    if (!menuData(conversion, qaMenu, values)) return false;
    out.print("C  *** Job Title:  %s\nC  *** Job Number: %s\nC  *** Engineer:   %s\n"
              "C  *** Date:       %s\nC  *** Revision:   %s\n",
              values.at(qa::kJobTitle, 0).c_str(), values.at(qa::kJobNumber, 0).c_str(),
              values.at(qa::kEngineer, 0).c_str(), values.at(qa::kDate, 0).c_str(),
              values.at(qa::kRevision, 0).c_str());
    return true;
}

bool writeComments(Conversion& conversion, TextFile& out, const Menu& commentsMenu) {
    MenuValues values;
    if (!menuData(conversion, commentsMenu, values)) return false;
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& text = values.at(kCommentColumn, r);
        const std::size_t first = text.find_first_not_of(' ');
        // An empty or all-blank text has no first character, so npos is tested before indexing; it
        // still gets its "C  " line. The match is case-sensitive: "c note" becomes "C  c note".
        if (first == std::string::npos || text[first] != 'C') out.put("C  ");
        out.put(text);
        out.put("\n");
    }
    return true;
}

bool writeCommentBlock(Conversion& conversion, TextFile& out, int qaMenuId, int commentsMenuId) {
    const Menu* qa = findMenu(conversion, qaMenuId);
    const Menu* comments = findMenu(conversion, commentsMenuId);
    // The menu pointers are dereferenced only under these two flags.
    const bool hasQa = holdsData(conversion, qa);
    const bool hasComments = holdsData(conversion, comments);
    if (!hasQa && !hasComments) return true;

    bool ok = true;
    if (hasQa) {
        ok = writeQaHeader(conversion, out, *qa) && ok;
        out.put(kAsteriskLine);
    }
    if (hasComments) {
        // The call stands left of `&& ok`, so the comments are printed even after the QA lines
        // failed. In that case the output is an asterisk line, the comments and a second asterisk
        // line, and the result is false.
        ok = writeComments(conversion, out, *comments) && ok;
        out.put(kAsteriskLine);
    }
    return ok;
}

}  // namespace kv3d
