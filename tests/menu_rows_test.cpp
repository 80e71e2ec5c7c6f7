// Menu rows read as writers read them: only some columns asked in some rows. A
// value asked in any row must be the one the whole menu resolves to there, whatever
// rows and columns were asked before it, and the up-front check of choice columns
// must log what the menu-data check logs. Expected texts are worked out by hand
// from the resolution rules.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/conversion.h"
#include "writer_common/menu_access.h"

namespace kv3d {
namespace {

// "Fixed" maps to the empty keyword: a cell's emptiness does not tell its value's.
constexpr Choice kHold[] = {{"Fixed", ""}, {"Pinned", "HOLD=PIN"}, {"Free", "HOLD=FREE"}};
// Every text and keyword non-empty: a value is empty exactly when its cell is.
constexpr Choice kSide[] = {{"Left", "L"}, {"Right", "R"}};
constexpr Choice kTen[] = {{"Ten", "10"}};
// The empty text maps to a keyword: an empty cell has a non-empty value.
constexpr Choice kBlank[] = {{"", "BLANK"}, {"Full", "FULL"}};

// A counter, a carried text, a carried choice of either sort, a counter restarted
// by a choice keyword, and a column shorter than the first.
constexpr Column kLazyColumns[] = {
    {"Node", 10, 11, 4, "1"},          {"Level", 10, 10, 2},
    {"Hold", 10, 9, 6, nullptr, kHold}, {"Side", 10, 9, 2, nullptr, kSide},
    {"Count", 10, 9, 4, nullptr, kTen}, {"Label", 10, 10, 3, "none"}};
const std::vector<std::vector<std::string>> kLazyCells = {
    {"", "", "7", "", ""},
    {"", "a", "", "", "b"},
    {"Pinned", "", "free", "fixed", ""},
    {"", "left", "", "Right", ""},
    {"", "ten", "", "", "3"},
    {"x", ""}};
// The menu's values, row by row.
const std::vector<std::vector<std::string>> kLazyValues = {
    {"1", "", "HOLD=PIN", "", "1", "x"},
    {"2", "a", "HOLD=PIN", "L", "10", "none"},
    {"7", "a", "HOLD=FREE", "L", "11", ""},
    {"8", "a", "HOLD=FREE", "R", "12", ""},
    {"9", "b", "HOLD=FREE", "R", "3", ""}};

struct AskCase {
    const char* label;
    std::vector<std::vector<std::size_t>> asked;  // per row, the columns asked in it
};

std::vector<AskCase> askCases() {
    return {
        {"every column in every row", {{0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5},
                                       {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}}},
        {"the last row only", {{}, {}, {}, {}, {0, 1, 2, 3, 4, 5}}},
        {"every other row", {{}, {0, 1, 2, 3, 4, 5}, {}, {0, 1, 2, 3, 4, 5}, {}}},
        {"each column in rows of its own", {{5}, {0, 4}, {1, 3}, {2}, {0, 1, 2, 3, 4}}},
        {"backwards, in a row after rows of none", {{}, {}, {5, 4, 3, 2, 1, 0}, {}, {}}},
        {"the row after a carried value is met", {{}, {3}, {1, 2, 4}, {0}, {}}},
        {"no column", {{}, {}, {}, {}, {}}},
    };
}

TEST(MenuRowsAsked, ValuesDoNotDependOnWhatWasAskedBefore) {
    const Menu menu = {9200, "Lazy", 1, kTableMenu, kLazyColumns};
    const ModuleCatalogue module = {"Menu Rows Test", std::span<const Menu>(&menu, 1), {}};
    for (const AskCase& c : askCases()) {
        SCOPED_TRACE(c.label);
        Conversion conversion;
        conversion.catalogue.install(module);
        for (std::size_t column = 0; column < kLazyCells.size(); ++column)
            conversion.catalogue.cells(menu, column).assign(kLazyCells[column]);
        ASSERT_TRUE(conversion.log.open());

        MenuRows rows(conversion, menu);
        ASSERT_TRUE(rows.ok());
        EXPECT_EQ(rows.rows(), 5u);
        EXPECT_EQ(rows.at(0), "") << "before the first row";
        std::size_t last = 0;
        for (std::size_t r = 0; r < c.asked.size(); ++r) {
            SCOPED_TRACE(r + 1);
            ASSERT_TRUE(rows.next());
            for (std::size_t column : c.asked[r]) {
                const std::string_view value = rows.at(column);
                EXPECT_EQ(value, kLazyValues[r][column]) << "column " << column;
                const std::string_view again = rows.at(column);
                EXPECT_EQ(again.data(), value.data()) << "asked twice: the same view";
                EXPECT_EQ(again.size(), value.size());
                last = column;
            }
            EXPECT_EQ(rows.at(6), "") << "past the last column";
        }
        EXPECT_FALSE(rows.next());
        // Past the last row the last row stays current, asked or not.
        EXPECT_EQ(rows.at(last), kLazyValues[4][last]);
        EXPECT_EQ(rows.at(2), "HOLD=FREE");
        EXPECT_EQ(rows.at(0), "9");
        EXPECT_EQ(conversion.log.contents(), "");
        conversion.log.discard();
    }
}

// The up-front check of one choice column, through MenuRows and menuData alike.
struct ChoiceCheckCase {
    const char* label;
    Column column;
    int menuKind;
    std::vector<std::string> cells;
    std::vector<std::string> expected;  // when the column resolves
    const char* error;                  // the logged line when it does not
};

std::vector<ChoiceCheckCase> choiceCheckCases() {
    using V = std::vector<std::string>;
    const int table = kTableMenu;
    const int dialog = kSingleRowMenu;
    return {
        {"kind 6, first value an empty keyword", {"Hold", 10, 9, 6, nullptr, kHold}, table,
         V{"fixed", "Free"}, {}, "Check: ERROR: Row 1: You must enter a value for Hold.\n"},
        {"kind 6, first value carried on", {"Hold", 10, 9, 6, nullptr, kHold}, table,
         V{"Pinned", "Fixed", ""}, V{"HOLD=PIN", "HOLD=PIN", "HOLD=PIN"}, nullptr},
        {"kind 6, first cell empty", {"Side", 10, 9, 6, nullptr, kSide}, table, V{"", "Left"}, {},
         "Check: ERROR: Row 1: You must enter a value for Side.\n"},
        {"kind 6 with a default still needs a first value", {"Side", 10, 9, 6, "Left", kSide},
         table, V{"", "Left"}, {}, "Check: ERROR: Row 1: You must enter a value for Side.\n"},
        {"kind 1, a later value an empty keyword", {"Hold", 10, 9, 1, nullptr, kHold}, table,
         V{"Pinned", "Free", "FIXED", ""}, {},
         "Check: ERROR: Row 3: You must enter a value for Hold.\n"},
        {"kind 1, an empty cell", {"Side", 10, 9, 1, nullptr, kSide}, table, V{"left", "", ""}, {},
         "Check: ERROR: Row 2: You must enter a value for Side.\n"},
        {"kind 1 in a dialog gives the column position", {"Side", 10, 9, 1, nullptr, kSide},
         dialog, V{""}, {}, "Check: ERROR: Row 2: You must enter a value for Side.\n"},
        {"kind 1, a text of no choice", {"Side", 10, 9, 1, nullptr, kSide}, table,
         V{"Up", "right"}, V{"Up", "R"}, nullptr},
        {"kind 0, an empty keyword takes the default", {"Hold", 10, 9, 0, "Free", kHold}, table,
         V{"", "fixed", "Pinned"}, V{"HOLD=FREE", "HOLD=FREE", "HOLD=PIN"}, nullptr},
        {"kind 1, the empty text has a keyword", {"Blank", 10, 9, 1, nullptr, kBlank}, table,
         V{"", "full", "x"}, V{"BLANK", "FULL", "x"}, nullptr},
        {"kind 7, an empty keyword in the last row", {"Hold", 10, 9, 7, nullptr, kHold}, table,
         V{"Free", "Pinned", "Fixed"}, {},
         "Check: ERROR: Row 3: You must enter a value for Hold.\n"},
    };
}

TEST(MenuRowsCheck, ChoiceColumnsFailAsMenuData) {
    for (const ChoiceCheckCase& c : choiceCheckCases()) {
        SCOPED_TRACE(c.label);
        // The column under test is the second one, so a dialog's position rule shows.
        const std::array<Column, 2> columns = {Column{"Filler", 5, 10, 3}, c.column};
        const Menu menu = {9201, "Check", 1, c.menuKind, columns};
        const ModuleCatalogue module = {"Menu Rows Test", std::span<const Menu>(&menu, 1), {}};
        Conversion conversion;
        conversion.catalogue.install(module);
        conversion.catalogue.cells(menu, 0).assign(std::vector<std::string>(c.cells.size(), "f"));
        conversion.catalogue.cells(menu, 1).assign(c.cells);
        ASSERT_TRUE(conversion.log.open());

        MenuRows rows(conversion, menu);
        const std::string rowsLogged = conversion.log.contents();
        MenuValues values;
        const bool resolved = menuData(conversion, menu, values);
        const std::string bothLogged = conversion.log.contents();
        if (c.error) {
            EXPECT_FALSE(rows.ok());
            EXPECT_FALSE(rows.next());
            EXPECT_FALSE(resolved);
            EXPECT_EQ(rowsLogged, c.error);
            EXPECT_EQ(bothLogged, std::string(c.error) + c.error);
        } else {
            ASSERT_TRUE(rows.ok());
            ASSERT_TRUE(resolved);
            for (std::size_t r = 0; r < c.expected.size(); ++r) {
                ASSERT_TRUE(rows.next());
                EXPECT_EQ(rows.at(1), c.expected[r]) << "row " << r + 1;
                EXPECT_EQ(values.at(1, r), c.expected[r]) << "row " << r + 1;
            }
            EXPECT_FALSE(rows.next());
            EXPECT_EQ(bothLogged, "");
        }
        conversion.log.discard();
    }
}

}  // namespace
}  // namespace kv3d
