// Element sets and generation ranges: the per-file element-set table, the set
// expander with its circularity test, the range-item printer, the element-set
// block printer and the set checks. The state lives in Conversion::writer.sets.
#pragma once

#include <span>
#include <string_view>

#include "catalogue/model.h"
#include "writer_common/items.h"

namespace kv3d {

struct Conversion;
class TextFile;

// Registers the set menu (or none) for the keyword file being written and builds
// its table; false when the menu holds data but cannot be resolved.
bool registerElementSets(Conversion& conversion, const Menu* setMenu);

// With `ok` true, warns about every named set that no expansion reached (only when
// some set was reached); always releases the table and unregisters the set menu.
void reportUnusedSets(Conversion& conversion, bool ok);

// Prints the members of set `name`; false on a circular definition or a failing item.
bool expandSet(Conversion& conversion, TextFile& out, const Menu* qualifying,
               std::string_view name);

// Prints one element item: a plain number, or a range "a-b" / "a-b-c" as a GEN line.
bool printRangeItem(Conversion& conversion, TextFile& out, std::string_view item);
// The same for an item parsed already: `range` holds its parts when parseRange
// found it a range, null for a plain number.
void printRangeItem(Conversion& conversion, TextFile& out, std::string_view item,
                    const RangeParts* range);

// Ends the open line of plain items, if any.
void endItemLine(Conversion& conversion, TextFile& out);
// Starts a fresh line of plain items without printing anything: the line counts as
// not open and a whole line of items is left.
void startItemLine(Conversion& conversion);

// Prints " SET=" lines with their expanded members for the menu's rows.
bool printElementSetBlock(Conversion& conversion, TextFile& out, const Menu& menu);

// True when `name` is "ALL" or a set of menu 1007; logs a row-qualified ERROR with
// `menu` and `row` when it is not defined there.
bool setDefined(Conversion& conversion, std::string_view name, const Menu& menu, int row);

// Runs the set-defined check on every named row of the menus, in order, and fails a
// name that appears in more than one of those rows; stops at the first row that
// fails either and returns false then, true otherwise.
bool setPropertiesUnique(Conversion& conversion, std::span<const Menu* const> menus);

}  // namespace kv3d
