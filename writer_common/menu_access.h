// Menu access for keyword writers: writers never read cells directly. They find a
// menu by id, ask whether it holds data, and resolve it into value lists in which
// choice texts have become keywords and empty cells are filled by each column's
// requirement kind. Every failure is logged as a menu-qualified ERROR and returned
// as false.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalogue/model.h"
#include "conversion/writer_state.h"
#include "writer_common/block_context.h"
#include "writer_common/messages.h"

namespace kv3d {

struct Conversion;
class CellList;
class TextFile;

using ValueList = std::vector<std::string>;

// The menu with this id in the installed catalogue, null when absent.
const Menu* findMenu(const Conversion& conversion, int id);
// True when the menu exists and at least one of its columns has a cell list.
bool holdsData(const Conversion& conversion, const Menu* menu);

// Column resolver: the resolved values of column `column` of the menu, or none
// after logging an ERROR.
std::optional<ValueList> resolveColumn(Conversion& conversion, const Menu& menu,
                                       std::size_t column);

// The resolved values of one column handed to `visit` in row order, without
// copies and without logging (for readers of a model that write nothing); false
// when the column does not resolve, after handing the rows before the failing one.
bool visitResolvedColumn(const Conversion& conversion, const Menu& menu, std::size_t column,
                         const std::function<void(std::string_view)>& visit);

// The resolved values of one column of a menu that resolves (menuData() passes)
// appended to `into` in row order, each as CellList::appendWhole() appends it
// (no value holds a NUL: each is a cell, a text of the catalogue or a counter).
// False, with nothing appended, when the column has no cell list.
bool appendResolvedColumn(const Conversion& conversion, const Menu& menu, std::size_t column, CellList& into);

// Menu-data check: resolves every column into `values`; false (values empty) after
// logging an ERROR ("data required in empty menu" or a column's error).
bool menuData(Conversion& conversion, const Menu& menu, MenuValues& values);
// The same check without logging: on failure `failure` receives the ERROR text
// (qualified by the menu's name when logged). For callers that cache a resolution
// and log its failure again on every later use.
bool menuDataQuiet(Conversion& conversion, const Menu& menu, MenuValues& values,
                   std::string& failure);
// The menu-data check without logging and without resolving a copy: true when
// every column of the menu resolves, else false with the ERROR text in `failure`
// as menuDataQuiet gives it.
bool menuResolvesQuiet(const Conversion& conversion, const Menu& menu, std::string& failure);
// menuDataQuiet for a caller that needs one column: the whole menu is checked but
// only column `column` is resolved, into `values` (the column of menuDataQuiet's
// values, empty texts past the last column).
bool menuColumnQuiet(Conversion& conversion, const Menu& menu, std::size_t column,
                     ValueList& values, std::string& failure);

// A menu read row by row without a copy of its cells, for writers that print each
// row as they go: checked whole first (the menu-data check, its ERROR logged as
// menuData logs it, ok() false), then each row's resolved values, which stay valid
// until the next row. A column shorter than the first reads as empty texts past
// its end, as MenuValues::at does. A value is resolved when at() first asks for it
// in a row; the rows of a column not asked are only stepped past.
class MenuRows {
public:
    MenuRows(Conversion& conversion, const Menu& menu);
    // For a menu that passed menuResolvesQuiet() with its cells as they are: not
    // checked again, ok() true.
    struct Checked {};
    MenuRows(Conversion& conversion, const Menu& menu, Checked);
    ~MenuRows();
    MenuRows(const MenuRows&) = delete;
    MenuRows& operator=(const MenuRows&) = delete;

    bool ok() const { return ok_; }
    std::size_t rows() const { return rows_; }
    // True when every value of column `column` is its cell's text: no rule of the
    // column changes one (no choice mapping, no empty cell to fill).
    bool plain(std::size_t column) const;
    // Moves to the next row (the first at the first call); false past the last,
    // the last row staying current.
    bool next();
    // The value of column `column` in the current row; empty past the last column
    // and before the first row. Asked again in the same row, the same view.
    std::string_view at(std::size_t column) const {
        if (column >= columns_) return std::string_view();
        const Value& value = values_[column];
        return value.row == row_ ? value.text : resolve(column);
    }

private:
    struct Cursors;
    // A column's value in row `row` (1-based; 0: before the first row).
    struct Value {
        std::string_view text;
        std::size_t row = 0;
    };
    void open(Conversion& conversion, const Menu& menu);
    // Resolves column `column` in the current row, stepping past the rows not asked.
    std::string_view resolve(std::size_t column) const;

    std::unique_ptr<Cursors> cursors_;
    mutable std::vector<Value> values_;
    std::size_t columns_ = 0;  // the size of values_, kept apart for at()
    std::size_t rows_ = 0;
    std::size_t row_ = 0;  // the current row, 1-based; 0 before the first
    bool ok_ = false;
};

// A menu read only when it holds data: `menu` receives it (null when it holds none,
// `values` then empty) and `values` its resolved values. False, with `menu` null,
// after logging the ERROR of a menu that cannot be resolved.
bool readIfData(Conversion& conversion, int menuId, const Menu*& menu, MenuValues& values);

// Generic row printer: per row, " %s" with the prefix when given, then each value
// as " %s%s" with "," after every value but the last, then "\n".
bool printRows(Conversion& conversion, TextFile& out, const char* prefix, const Menu& menu);

// Block-or-error writer: "\n*%s\n" with the keyword and the menu's rows when the
// menu holds data; otherwise logs `error` qualified by the menu and returns false,
// or, with no error text, prints nothing and returns true.
bool writeBlockOrError(BlockContext& context, int menuId, const char* keyword,
                       std::string_view error);
// The same for an optional block: nothing and true when the menu holds no data.
bool writeOptionalBlock(BlockContext& context, int menuId, const char* keyword);

// The text a mandatory menu's ERROR takes: "Data must be specified." or, in a
// restart analysis, "Data must be specified for a Restart analysis.".
const char* dataRequiredText(const Conversion& conversion);

// Simple block writer: restart-use check (mode 0), then "\n*%s\n" and the rows
// when the menu holds data.
bool writeSimpleBlock(Conversion& conversion, TextFile& out, const Menu& menu,
                      const char* keyword, bool required);

// Restart-use check; mode 1: the menu may not be used in a restart analysis.
bool restartUse(Conversion& conversion, const Menu& menu, bool required, int mode);
// Logs "This menu cannot be used in a Restart analysis." (menu-qualified or plain).
void reportRestartMisuse(Conversion& conversion, const Menu* menu);

// Start/End row check: end must be greater than start (single precision).
bool checkStartEnd(Conversion& conversion, std::size_t start, std::size_t end, const Menu& menu);
// Start-not-after-end check on columns 0 and 1 (double precision).
bool checkStartNotAfterEnd(Conversion& conversion, const Menu& menu);

// 0-based row whose resolved first-column value equals `text` without regard to
// case; -1 when none, when the menu holds no data or cannot be resolved.
int keyRow(Conversion& conversion, std::string_view text, const Menu& menu);

// The key row lookup over one menu, resolved once for a whole block: build() takes
// the menu's first column, and find() answers as keyRow() would for that menu,
// without resolving it again. A first column that cannot be resolved is logged
// again by every find(), as a fresh lookup logs it.
class KeyRows {
public:
    void build(Conversion& conversion, const Menu* menu);
    int find(Conversion& conversion, std::string_view text) const;

private:
    const Menu* menu_ = nullptr;
    bool ok_ = false;             // the menu holds data and its first column resolved
    std::string failure_;         // the column's ERROR text when it did not
    std::unordered_map<std::string, int> rows_;  // upper-cased key -> first row
};

// The keyword paired with the display text equal to `text` (case significant);
// the text itself when none matches.
std::string_view choiceKeyword(const Column& column, std::string_view text);

// Upper-cases every value of the list in place.
void upperCells(ValueList& values);

}  // namespace kv3d
