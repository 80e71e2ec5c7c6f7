/*
 * Writes imported values into the cells of the installed catalogue's menus. Values pass through
 * plainSet(), which makes room if needed, fills in or checks the text and appends one cell;
 * choiceSet() goes before it to turn a keyword into display text. The public functions that take a
 * menu or column ignore menus outside the installed catalogue. setConversionMenus() has to run
 * before lookups by id and before equaliseRowCounts(), which both walk that table. Evening out
 * belongs last, since a value added afterwards would land below the padding.
 */
#include "catalogue/reader/import_access.h"

#include <algorithm>
#include <string>

#include "base/text.h"
#include "conversion/conversion.h"
#include "validation/value_check.h"

namespace kv3d {

namespace {

constexpr char kBel = '\a';

// Value types whose empty cell in a carried-down column (requirement kind 2 or 6)
// is stored as "0" when the column has no default.
bool numericFill(int valueType) {
    // Codes are matched exactly, so 139 (11 + 128) is not numeric here and its empty cell stays
    // empty.
    switch (valueType) {
    case 11: case 12: case 13: case 14: case 15: case 16: case 17:
    case 21: case 24: case 25: case 26: case 30: case 31:
        return true;
    default:
        return false;
    }
}

bool carriedDown(const Column& column) { return column.requirement == 2 || column.requirement == 6; }

// True when the menu belongs to the installed catalogue, whose cells it addresses.
bool installedMenu(const Conversion& conversion, const Menu& menu) {
    const std::span<const Menu> menus = conversion.catalogue.menus();
    // Membership goes by address, not by id: a copy of a catalogue menu is refused even when its
    // contents are equal.
    return !menus.empty() && &menu >= menus.data() && &menu < menus.data() + menus.size();
}

const Menu* conversionMenu(const Conversion& conversion, int menuId) {
    // The first menu with the id decides. If it is not an installed one the result is null, and
    // later entries with the same id are not tried.
    for (const Menu& menu : conversion.conversionMenus)
        if (menu.id == menuId) return installedMenu(conversion, menu) ? &menu : nullptr;
    return nullptr;
}

// The first match wins, and `index` is written only on success.
bool findColumnNoCase(const Menu& menu, std::string_view name, std::size_t& index) {
    for (std::size_t c = 0; c < menu.columns.size(); ++c) {
        if (equalsNoCase(menu.columns[c].name, name)) {
            index = c;
            return true;
        }
    }
    return false;
}

bool findColumnExact(const Menu& menu, std::string_view name, std::size_t& index) {
    for (std::size_t c = 0; c < menu.columns.size(); ++c) {
        if (name == menu.columns[c].name) {
            index = c;
            return true;
        }
    }
    return false;
}

std::string belsToBlanks(std::string_view value) {
    std::string text(value);
    std::replace(text.begin(), text.end(), kBel, ' ');
    return text;
}

void plainSet(Conversion& conversion, const Menu& menu, std::size_t index,
              std::string_view value, ImportFlag flag) {
    const Column& column = menu.columns[index];
    CellList& cells = conversion.catalogue.cells(menu, index);

    // One line end is dropped before the test for no data, so "\n" alone counts as empty, while
    // "1\n\n" keeps one line end.
    if (!value.empty() && value.back() == '\n') value.remove_suffix(1);

    // The base list: the new value replaces a single-row menu's cells, replaces a
    // table's last row when overwriting, and is otherwise a new last row. The
    // list is changed in place: appending never copies the column.
    if (menu.kind == kSingleRowMenu && cells.present()) {
        if (flag == ImportFlag::Add)
            conversion.log.warning(format(
                "Duplicate data in import: The value for \"%s\" in the menu \"%s\" has been set twice.",
                column.name, menu.name));
        cells.clear();
    } else if (menu.kind == kTableMenu && flag == ImportFlag::Overwrite && cells.present()) {
        // Dropping the last row lets the append below put the new value in its place: 3 rows
        // become 2, then 3 again. When no cells are present, Overwrite simply appends.
        cells.resize(cells.size() - 1);
    }

    std::string text;
    if (value.empty() || (value.size() == 1 && value[0] == kBel)) {
        // With requirement 2 and type 11, no data becomes the default, or "0" without one. With
        // requirement 0 it stays empty even if the column has a default.
        if (carriedDown(column)) {
            if (column.defaultText) text = column.defaultText;
            else if (numericFill(column.valueType)) text = "0";
        }
    } else {
        // Two BELs are data, unlike a single one, and are stored as two blanks.
        text = belsToBlanks(value);
    }

    // The check of the reader, which costs no allocation for a good value.
    std::string message;
    bool emptied = false;
    // True means the check has a message. The text is still stored unless `emptied` is set as
    // well.
    if (ColumnCheck(column).check(text, message, emptied)) {
        if (emptied) text.clear();
        conversion.log.error(format("During import of menu '%s': %s", menu.name, message.c_str()));
    }
    // Reached on every path, even after an error, so each call leaves one cell and the columns of
    // a row stay aligned.
    cells.append(text);
}

void choiceSet(Conversion& conversion, const Menu& menu, std::size_t index,
               std::string_view keyword, ImportFlag flag) {
    const Column& column = menu.columns[index];
    const std::string wanted = belsToBlanks(keyword);
    // Stays empty for an empty or unknown keyword. plainSet() then treats it as no data, so a
    // column of requirement 2 or 6 takes its fill value.
    std::string_view text;
    if (!wanted.empty()) {
        bool found = false;
        for (const Choice& choice : column.choices) {
            // A null text ends the list early, whereas a null keyword only passes over its own
            // entry.
            if (!choice.text) break;
            if (choice.keyword && wanted == choice.keyword) {
                text = choice.text;
                found = true;
                break;
            }
        }
        if (!found)
            conversion.log.warning(
                format("Unrecognised option type during import: '%s'.", wanted.c_str()));
    }
    plainSet(conversion, menu, index, text, flag);
}

}  // namespace

// Pass the catalogue's own menus: the table's users compare addresses, so copied menus would be
// passed over.
void setConversionMenus(Conversion& conversion, std::span<const Menu> menus) {
    conversion.conversionMenus = menus;
}

ImportColumn importColumn(const Conversion& conversion, int menuId, std::string_view columnName) {
    ImportColumn target;
    const Menu* menu = conversionMenu(conversion, menuId);
    // The menu is set only once the column is found, so a failed lookup tests false and the
    // setters ignore it.
    if (menu && findColumnExact(*menu, columnName, target.column)) target.menu = menu;
    return target;
}

void setImportCell(Conversion& conversion, const ImportColumn& target,
                   std::optional<std::string_view> value, ImportFlag flag) {
    // A target may have been kept or filled in by hand, so its menu and column index are checked
    // again before any cell is touched.
    if (!target || !value || !installedMenu(conversion, *target.menu)) return;
    if (target.column >= target.menu->columns.size()) return;
    // Only the exact code 9 is looked up as a keyword; 137 (9 + 128) takes the plain path and its
    // value is stored as display text.
    if (target.menu->columns[target.column].valueType == kChoiceType)
        choiceSet(conversion, *target.menu, target.column, *value, flag);
    else
        plainSet(conversion, *target.menu, target.column, *value, flag);
}

void setImportCell(Conversion& conversion, int menuId, std::string_view columnName,
                   std::optional<std::string_view> value, ImportFlag flag) {
    setImportCell(conversion, importColumn(conversion, menuId, columnName), value, flag);
}

void setPlainCell(Conversion& conversion, const Menu& menu, std::string_view columnName,
                  std::optional<std::string_view> value, ImportFlag flag) {
    std::size_t index = 0;
    if (!value || !installedMenu(conversion, menu) || !findColumnNoCase(menu, columnName, index))
        return;
    plainSet(conversion, menu, index, *value, flag);
}

void setChoiceCell(Conversion& conversion, const Menu& menu, std::string_view columnName,
                   std::string_view keyword, ImportFlag flag) {
    std::size_t index = 0;
    // Unlike setPlainCell(), the column name must match in letter case. The value type is not
    // consulted, so the keyword is looked up in whatever choices the column has.
    if (!installedMenu(conversion, menu) || !findColumnExact(menu, columnName, index)) return;
    choiceSet(conversion, menu, index, keyword, flag);
}

void leaveImportCellEmpty(Conversion& conversion, const ImportColumn& target) {
    if (!target || !installedMenu(conversion, *target.menu)) return;
    if (target.column >= target.menu->columns.size()) return;
    if (target.menu->kind == kSingleRowMenu) return;  // a single row: nothing to keep in place
    // Appends directly because plainSet() could fill in a default or "0".
    conversion.catalogue.cells(*target.menu, target.column).append(std::string_view());
}

void emptyMenu(Conversion& conversion, const Menu& menu) {
    if (!installedMenu(conversion, menu)) return;
    for (std::size_t c = 0; c < menu.columns.size(); ++c) conversion.catalogue.cells(menu, c).clear();
}

void equaliseRowCounts(Conversion& conversion) {
    for (const Menu& menu : conversion.conversionMenus) {
        if (!installedMenu(conversion, menu)) continue;
        // Read through the catalogue's const side: a column is only made a list of
        // its own when it has to grow.
        const Catalogue& catalogue = conversion.catalogue;
        std::size_t longest = 0;
        for (std::size_t c = 0; c < menu.columns.size(); ++c)
            longest = std::max(longest, catalogue.cells(menu, c).size());
        // Columns of 3, 1 and 0 cells all end with 3. A menu without cells has a longest of 0 and
        // is left alone.
        for (std::size_t c = 0; c < menu.columns.size(); ++c)
            if (catalogue.cells(menu, c).size() < longest) conversion.catalogue.cells(menu, c).resize(longest);
    }
}

void setImportOption(Conversion& conversion, int optionId, int valueId) {
    const Option* option = conversion.catalogue.findOption(optionId);
    if (!option) return;
    for (std::size_t v = 0; v < option->values.size(); ++v) {
        if (option->values[v].id == valueId) {
            // select() is given the position in the value list, not the id: with ids 5 and 7,
            // asking for 7 selects 1. An unknown id leaves the selection as it was.
            conversion.catalogue.select(*option, static_cast<int>(v));
            return;
        }
    }
}

}  // namespace kv3d
