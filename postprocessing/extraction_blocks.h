// The block writers of the database extraction file and what their families
// share: the figure line, column positions by name and the figure titles.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "catalogue/model.h"
#include "conversion/writer_state.h"
#include "writer_common/block_context.h"

namespace kv3d::extraction {

// Blocks, in the order the file writer calls them.
bool writeElementSets(BlockContext& context);   // always true: errors go to the log
bool writeProperties(BlockContext& context);
bool writeRaos(BlockContext& context);
bool writeAxes(BlockContext& context);
bool writeTimetrace(BlockContext& context);
bool writeSnapshots(BlockContext& context);
bool writeSpectra(BlockContext& context);
bool writeStatistics(BlockContext& context);    // calls the extrema block
bool writeExtrema(BlockContext& context);

// Position of the column named `name` (exact name) in the menu; past the last
// column when there is none, where every value reads as the empty text.
std::size_t columnOf(const Menu& menu, std::string_view name);

// A menu resolved for one writer: its values, and its "Title" column, whose texts
// the figure lines print as they were left (empty when left empty, whatever the
// column's default).
struct FigureMenu {
    const Menu& menu;
    MenuValues values;
    std::size_t title = 0;

    explicit FigureMenu(const Menu& m) : menu(m), title(columnOf(m, "Title")) {}
    std::size_t rows() const { return values.rows(); }
    const std::string& at(std::size_t column, std::size_t row) const {
        return values.at(column, row);
    }
    std::size_t column(std::string_view name) const { return columnOf(menu, name); }
};

// Resolves the menu into `figures` (menu-data check); false after its ERROR.
bool resolveFigures(BlockContext& context, FigureMenu& figures);

// The figure line " FIG=%d TITLE=%s\n" for a row, with the next figure number.
void printFigure(BlockContext& context, const FigureMenu& figures, std::size_t row);

// The independent-variable axis of a motion or force row and the header of its
// writer: a row whose axis ("IV axis" keyword, horizontal when it begins with "H")
// differs from the one in force prints an INDEPENDENT VARIABLE block and the
// keyword's header again; otherwise the header is printed once per writer
// (`header` tells whether this writer has printed it).
void printAxisAndHeader(BlockContext& context, const std::string& axis, const char* keyword,
                        bool& header);

// The state of the file being written.
inline ExtractionFileState& state(BlockContext& context) {
    return context.conversion.writer.extraction;
}

}  // namespace kv3d::extraction
