// The block writers of the database extraction file and what their families
// share: the figure line, column positions by name and the figure titles.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/nocase_lookup.h"
#include "catalogue/catalogue.h"
#include "catalogue/model.h"
#include "conversion/writer_state.h"
#include "writer_common/block_context.h"
#include "writer_common/menu_access.h"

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

// A menu read row by row for one writer: checked whole first (the menu-data
// check, its ERROR logged as menuData logs it; ok() false), then each row's
// resolved values, valid until the next row. Its "Title" column is read too, as
// the user left it: the figure lines print the cells (empty when left empty,
// whatever the column's default).
class FigureRows {
public:
    FigureRows(BlockContext& context, const Menu& menu);

    const Menu& menu() const { return menu_; }
    bool ok() const { return rows_.ok(); }
    std::size_t rows() const { return rows_.rows(); }
    // Moves to the next row (the first at the first call); false past the last.
    bool next();
    // The 0-based index of the current row.
    std::size_t row() const { return row_ - 1; }
    // The value of column `column` in the current row; empty past the last column.
    std::string_view at(std::size_t column) const { return rows_.at(column); }
    std::size_t column(std::string_view name) const { return columnOf(menu_, name); }
    // The current row's title cell.
    std::string_view title() const { return titleText_; }

private:
    const Menu& menu_;
    MenuRows rows_;
    std::size_t title_;                 // the "Title" column
    const CellList* titles_ = nullptr;  // its cells, none without the column
    CellList::Cursor titleCursor_;
    bool titleResolved_ = false;        // its resolved values are its cells
    std::string_view titleText_;
    std::size_t row_ = 0;  // rows moved to
};

// The figure line " FIG=%d TITLE=%s\n" for the current row, with the next figure
// number.
void printFigure(BlockContext& context, const FigureRows& figures);

// The names of a menu's first column, looked up without regard to case for a
// whole block, as KeyRows answers: nothing is found in a menu without data, and a
// first column that cannot be resolved logs its ERROR again on every lookup.
class NameRows {
public:
    void build(Conversion& conversion, const Menu* menu);
    bool holds(Conversion& conversion, std::string_view name) const;

private:
    bool failed_ = false;  // the first column did not resolve: `failing_` logs it
    KeyRows failing_;
    NoCaseNames names_;
};

// The independent-variable axis of a motion or force row and the header of its
// writer: a row whose axis ("IV axis" keyword, horizontal when it begins with "H")
// differs from the one in force prints an INDEPENDENT VARIABLE block and the
// keyword's header again; otherwise the header is printed once per writer
// (`header` tells whether this writer has printed it).
void printAxisAndHeader(BlockContext& context, std::string_view axis, const char* keyword,
                        bool& header);

// The state of the file being written.
inline ExtractionFileState& state(BlockContext& context) {
    return context.conversion.writer.extraction;
}

}  // namespace kv3d::extraction
