// Import-time cell access: what a module's conversion routine uses to move the
// data of legacy menus into current ones right after the reader has filled the
// catalogue. A routine reads a legacy menu through the menu-data check, writes each
// value into a current menu with the import-time cell setter, empties the legacy
// menu and, when all its conversions are done, evens out the row counts.
//
// Everything works on the conversion in progress: the conversion menu table is
// the conversion's own, never process-wide. Messages go to the conversion's open
// log (the reader's, while a routine runs; the reader carries them on to the error
// block of the next keyword file written).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "catalogue/model.h"

namespace kv3d {

struct Conversion;

// How the setter treats a value already there.
enum class ImportFlag {
    Add,        // an ordinary call: a new row (a single-row menu warns and replaces)
    Overwrite,  // the conversion means to overwrite: a single-row menu is replaced
                // without warning, a table's last row is replaced
};

// Sets the conversion menu table, on which the setter by id and the row-count
// equaliser work: the menus of the installed module's catalogue (a routine passes
// `conversion.catalogue.menus()`). Menus outside the installed catalogue are never
// touched.
void setConversionMenus(Conversion& conversion, std::span<const Menu> menus);

// A column of a menu of the conversion menu table, found once (by exact name,
// letter case significant) so a conversion does not look it up for every row.
struct ImportColumn {
    const Menu* menu = nullptr;
    std::size_t column = 0;
    explicit operator bool() const { return menu != nullptr; }
};
ImportColumn importColumn(const Conversion& conversion, int menuId, std::string_view columnName);

// The import-time cell setter by id: finds the menu in the conversion menu table
// and its column by exact name; a choice column (value type 9) goes to the choice
// setter (the value is a keyword), any other to the plain setter. Nothing happens
// for a none value or an absent menu or column.
void setImportCell(Conversion& conversion, int menuId, std::string_view columnName,
                   std::optional<std::string_view> value, ImportFlag flag = ImportFlag::Add);
// The same for a column found beforehand.
void setImportCell(Conversion& conversion, const ImportColumn& target,
                   std::optional<std::string_view> value, ImportFlag flag = ImportFlag::Add);

// Plain setter: adds the value to the column named (without regard to letter case).
// - A single-row menu whose column has cells: the value replaces them, with the
//   WARNING "Duplicate data in import: ..." unless the flag is Overwrite.
// - A table with Overwrite: the value replaces the last row; otherwise it becomes a
//   new last row.
// - An empty value, or the single character BEL, is no data: a column of
//   requirement kind 2 or 6 takes its default, else "0" for the numeric value
//   types, else the empty text; other columns the empty text. Any other value is
//   stored whole, every BEL turned into a blank.
// - The reading check runs on the text stored; its message is logged as the
//   ERROR "During import of menu '<name>': <message>" (a bad choice is stored as
//   the empty text).
void setPlainCell(Conversion& conversion, const Menu& menu, std::string_view columnName,
                  std::optional<std::string_view> value, ImportFlag flag = ImportFlag::Add);

// Choice setter: turns the keyword into the display text of the column's first
// choice with exactly that keyword and stores it with the plain setter; an
// unknown keyword logs the WARNING "Unrecognised option type during import: '%s'."
// and stores the empty text, as does an empty keyword.
void setChoiceCell(Conversion& conversion, const Menu& menu, std::string_view columnName,
                   std::string_view keyword, ImportFlag flag = ImportFlag::Add);

// A row of a table that a conversion writes, but whose cell in this column
// receives no value: the empty text is left at the row's own place (no default is
// filled in and nothing is checked), so the values of later rows stay on their
// rows and the writers resolve the empty cell by the column's rules.
void leaveImportCellEmpty(Conversion& conversion, const ImportColumn& target);

// Menu emptier: frees every column's cells; the menu then holds no data.
void emptyMenu(Conversion& conversion, const Menu& menu);

// Row-count equaliser: for every menu of the conversion menu table whose columns
// hold different numbers of cells, pads each shorter column with empty texts at
// its end up to the longest.
void equaliseRowCounts(Conversion& conversion);

// Option value setter: in the option table of the module being converted (the
// installed catalogue), selects the value with id `valueId` of the option with id
// `optionId`; nothing when either is absent.
void setImportOption(Conversion& conversion, int optionId, int valueId);

}  // namespace kv3d
