/*
 * Prints the QA lines and the comment lines from two menus of the job. writeCommentBlock finds
 * both menus by id, asks which of them hold data and calls the two writers, which each resolve
 * their menu's values before they print.
 */
#include "writer_common/comment_lines.h"

#include "conversion/conversion.h"
#include "platform/text_file.h"
#include "writer_common/menu_access.h"

namespace kv3d {

namespace {
constexpr const char* kAsteriskLine =
    "C  ****************************************************************\n";
}

bool writeQaHeader(Conversion& conversion, TextFile& out, const Menu& qaMenu) {
    // Values are addressed as (column, row), so at(3, 0) below is the date in the first row; later
    // rows are not printed.
    MenuValues values;
    if (!menuData(conversion, qaMenu, values)) return false;
    out.print("C  *** Job Title:  %s\nC  *** Job Number: %s\nC  *** Engineer:   %s\n"
              "C  *** Date:       %s\nC  *** Revision:   %s\n",
              values.at(0, 0).c_str(), values.at(1, 0).c_str(), values.at(2, 0).c_str(),
              values.at(3, 0).c_str(), values.at(4, 0).c_str());
    return true;
}

bool writeComments(Conversion& conversion, TextFile& out, const Menu& commentsMenu) {
    MenuValues values;
    if (!menuData(conversion, commentsMenu, values)) return false;
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& text = values.at(0, r);
        const std::size_t first = text.find_first_not_of(' ');
        // Only spaces are skipped and the test is case-sensitive: "  Cable" stays as it is, while
        // "cable" becomes "C  cable". An empty or all-blank text has no first character and also
        // gets "C  ".
        if (first == std::string::npos || text[first] != 'C') out.put("C  ");
        out.put(text);
        out.put("\n");
    }
    return true;
}

bool writeCommentBlock(Conversion& conversion, TextFile& out, int qaMenuId, int commentsMenuId) {
    const Menu* qa = findMenu(conversion, qaMenuId);
    const Menu* comments = findMenu(conversion, commentsMenuId);
    const bool hasQa = holdsData(conversion, qa);
    const bool hasComments = holdsData(conversion, comments);
    if (!hasQa && !hasComments) return true;

    bool ok = true;
    if (hasQa) {
        // The call stands left of "&&" so that it runs whatever ok holds; a failed QA header does
        // not stop the comment lines but still makes the result false.
        ok = writeQaHeader(conversion, out, *qa) && ok;
        out.put(kAsteriskLine);
    }
    if (hasComments) {
        ok = writeComments(conversion, out, *comments) && ok;
        out.put(kAsteriskLine);
    }
    return ok;
}

}  // namespace kv3d
