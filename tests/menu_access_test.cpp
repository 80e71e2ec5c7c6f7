// Menu access: the column resolver with every requirement kind, the menu-data
// check, the generic row printer, the simple block writer, the restart checks,
// the Start/End checks and the small lookups. Expected texts are worked out by
// hand from the resolution rules.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "conversion/conversion.h"
#include "platform/text_file.h"
#include "tests/test_support.h"
#include "writer_common/menu_access.h"

namespace kv3d {
namespace {

// "Absolute" maps to an empty keyword, so choosing it gives an empty value. A kind 3 column
// accepts that, while a kind 0 column treats the cell as unfilled and takes its default or fails.
constexpr Choice kFixation[] = {{"Absolute", ""}, {"Relative", "FIXATION=RELATIVE"}};
// The keywords stand in the order in which a kind 8 column fills empty cells. The sequence goes by
// row number and is not shifted by a typed cell: "", "south", "" gives N, S, W, not N, S, SE.
constexpr Choice kCompass[] = {{"North", "N"},     {"North-West", "NW"}, {"West", "W"},
                               {"South-West", "SW"}, {"South", "S"},       {"South-East", "SE"},
                               {"East", "E"},       {"North-East", "NE"}};
constexpr Choice kYesNoDigit[] = {{"Yes", "1"}, {"No", "0"}};
// Text and keyword are the same here, so mapping a listed seed leaves it unchanged, and an
// unlisted one such as "5" passes through as typed.
constexpr Choice kSeed[] = {{"428956419", "428956419"}, {"179424673", "179424673"}};

// The test module: a table, a single-row dialog, a table that fails to resolve,
// two Start/End menus and a key menu.
constexpr Column kRowsColumns[] = {
    {"Node", 10, 11, 4, "1"}, {"X", 10, 14, 0, "0.0"}, {"Fixation", 10, 9, 3, nullptr, kFixation}};
// Steps and Method are both of kind 1, but only Method has a default. An empty Method resolves to
// "Newton", while an empty Steps fails the whole menu.
constexpr Column kDialogColumns[] = {
    {"Title", 20, 10, 3}, {"Steps", 10, 11, 1}, {"Method", 10, 10, 1, "Newton"}};
// Name may stay empty and Value may not, so a test can make the second column fail while the first
// one resolves.
constexpr Column kBrokenColumns[] = {{"Name", 10, 10, 3}, {"Value", 10, 14, 0}};
// Start and End sit at positions 1 and 2 behind Id, which is why checkStartEnd() is given their
// positions.
constexpr Column kWindowColumns[] = {{"Id", 5, 11, 3}, {"Start", 10, 14, 3}, {"End", 10, 14, 3}};
// Start and End are the first two columns, where checkStartNotAfterEnd() looks without being given
// positions. Both are of kind 3 without a default, so empty cells stay empty and reach the check.
constexpr Column kSpanColumns[] = {{"Start", 10, 14, 3}, {"End", 10, 14, 3}};
// Key has no default, so one empty key makes the column unresolvable. The lookup tests leave Data
// without cells, so a lookup that resolved the whole menu instead of the key column would fail
// them.
constexpr Column kKeyColumns[] = {{"Key", 10, 10, 0}, {"Data", 10, 10, 3}};
constexpr Menu kMenus[] = {
    {9001, "Rows", 1, kTableMenu, kRowsColumns},
    {9002, "Dialog", 1, kSingleRowMenu, kDialogColumns},
    {9003, "Broken", 1, kTableMenu, kBrokenColumns},
    {9004, "Window", 1, kTableMenu, kWindowColumns},
    {9005, "Span", 1, kTableMenu, kSpanColumns},
    {9006, "Keys", 1, kTableMenu, kKeyColumns},
};
constexpr ModuleCatalogue kModule = {"Writer Test", kMenus, {}};

// Opening lines of the text from errorBlock(). Each logged line follows with "C " in front, and a
// lone "C" closes the block. When nothing was logged the whole text is empty, heading included.
constexpr const char* kBlockHead = "C\nC Errors encountered during file generation:\nC\n";

// A conversion with the test module installed, its log open, and an output file
// in the scratch folder.
class MenuAccessTest : public test::WriterTest {
protected:
    MenuAccessTest() : WriterTest(kModule) {}
};

// ---- Column resolver -------------------------------------------------------

struct ResolveCase {
    const char* label;
    Column column;
    // Decides which number an error gives. In a table it is the row of the empty cell; in a
    // single-row menu kinds 0 and 1 give the position of the column, and kind 6 gives row 1.
    int menuKind;
    std::optional<std::vector<std::string>> cells;  // none: the column has no cell list
    std::vector<std::string> expected;              // when the column resolves
    // Null marks a case that must resolve, and only then is the expected list compared.
    const char* error;                              // the logged line when it does not
};

// Supplies the cases for the test below. The names in the error texts come from that test: the
// menu is "Resolver" and the column under test is "Col". In a dialog case "Row 2" therefore means
// the second column, although the menu has one row of data.
std::vector<ResolveCase> resolveCases() {
    using V = std::vector<std::string>;
    const int table = kTableMenu;
    const int dialog = kSingleRowMenu;
    // A typed cell keeps its text even where the counter reads less of it: " 12abc" stays, and the
    // next empty cell gives 13. "x" reads as 0, so 1 follows. "99999999999" is held at 2147483647
    // and cannot rise further, while "-99999999999" is held at -2147483648, so -2147483647
    // follows. Choices are mapped before the requirement is tested: "Absolute" becomes empty, and
    // a kind 0 column then takes its default "relative", itself mapped to FIXATION=RELATIVE.
    return {
        // kinds 0, 1, 5, 7: the default, or an error naming the row
        {"kind 0 default", {"Col", 10, 10, 0, "5"}, table, V{"", "7", ""}, V{"5", "7", "5"}, nullptr},
        {"kind 0 no default", {"Col", 10, 10, 0}, table, V{"1", "2", ""}, {},
         "Resolver: ERROR: Row 3: You must enter a value for Col.\n"},
        {"kind 1 default", {"Col", 10, 10, 1, "0.5"}, table, V{"", "1"}, V{"0.5", "1"}, nullptr},
        {"kind 1 no default in a table", {"Col", 10, 10, 1}, table, V{"1", "2", ""}, {},
         "Resolver: ERROR: Row 3: You must enter a value for Col.\n"},
        {"kind 0 in a dialog gives the column position", {"Col", 10, 10, 0}, dialog,
         V{"1", "2", ""}, {}, "Resolver: ERROR: Row 2: You must enter a value for Col.\n"},
        {"kind 1 in a dialog gives the column position", {"Col", 10, 10, 1}, dialog, V{""}, {},
         "Resolver: ERROR: Row 2: You must enter a value for Col.\n"},
        {"kind 5 no default", {"Col", 10, 10, 5}, table, V{""}, {},
         "Resolver: ERROR: Row 1: You must enter a value for Col.\n"},
        {"kind 5 default", {"Col", 10, 10, 5, "d"}, table, V{"", "e"}, V{"d", "e"}, nullptr},
        {"kind 7 no default", {"Col", 10, 10, 7}, table, V{"a", ""}, {},
         "Resolver: ERROR: Row 2: You must enter a value for Col.\n"},
        {"kind 7 default", {"Col", 10, 10, 7, "d"}, table, V{""}, V{"d"}, nullptr},
        // kind 2: carried values, starting from the default
        {"kind 2 default", {"Col", 10, 10, 2, "0"}, table, V{"", "5", "", ""},
         V{"0", "5", "5", "5"}, nullptr},
        {"kind 2 no default", {"Col", 10, 10, 2}, table, V{"", "a", "", "b", ""},
         V{"", "a", "a", "b", "b"}, nullptr},
        // kind 3: the default, else empty; nothing carried
        {"kind 3 default", {"Col", 10, 10, 3, "x"}, table, V{"", "y", ""}, V{"x", "y", "x"}, nullptr},
        {"kind 3 no default", {"Col", 10, 10, 3}, table, V{"", "y", ""}, V{"", "y", ""}, nullptr},
        // kind 4: counters
        {"kind 4 from the default", {"Col", 10, 11, 4, "1"}, table, V{"", "", ""},
         V{"1", "2", "3"}, nullptr},
        {"kind 4 restarted by a cell", {"Col", 10, 11, 4, "1"}, table, V{"", "7", ""},
         V{"1", "7", "8"}, nullptr},
        {"kind 4 without default starts at 1", {"Col", 10, 11, 4}, table, V{"", "", "20", "", ""},
         V{"1", "2", "20", "21", "22"}, nullptr},
        {"kind 4 from a default of 10", {"Col", 10, 11, 4, "10"}, table, V{"", "3", ""},
         V{"10", "3", "4"}, nullptr},
        // a cell or default restarts the counter as the C library reads an integer:
        // blanks and a sign, then the leading digits (none: 0), held at the int bounds
        {"kind 4 restarted by leading digits", {"Col", 10, 11, 4, " 3x"}, table,
         V{"", " 12abc", "", "-5", "", "x", "", "+7", "\t8", ""},
         V{"3", " 12abc", "13", "-5", "-4", "x", "1", "+7", "\t8", "9"}, nullptr},
        {"kind 4 held at the int bounds", {"Col", 10, 11, 4}, table,
         V{"99999999999", "", "", "-99999999999", "", "2147483646", "", ""},
         V{"99999999999", "2147483647", "2147483647", "-99999999999", "-2147483647", "2147483646",
           "2147483647", "2147483647"},
         nullptr},
        // kind 6: carried, but the first row must hold a value even with a default
        {"kind 6 carried", {"Col", 10, 10, 6, "d"}, table, V{"a", "", "b", ""},
         V{"a", "a", "b", "b"}, nullptr},
        {"kind 6 first row empty", {"Col", 10, 10, 6, "d"}, table, V{"", "x"}, {},
         "Resolver: ERROR: Row 1: You must enter a value for Col.\n"},
        {"kind 6 first row empty in a dialog", {"Col", 10, 10, 6}, dialog, V{""}, {},
         "Resolver: ERROR: Row 1: You must enter a value for Col.\n"},
        // kind 8: the default, else the compass, row 9 starting again at N
        {"kind 8 compass", {"Col", 10, 10, 8}, table, V{"", "", "", "", "", "", "", "", "", "", "Up"},
         V{"N", "NW", "W", "SW", "S", "SE", "E", "NE", "N", "NW", "Up"}, nullptr},
        {"kind 8 default", {"Col", 10, 10, 8, "E"}, table, V{"", ""}, V{"E", "E"}, nullptr},
        {"kind 8 choice column", {"Col", 10, 9, 8, nullptr, kCompass}, table, V{"", "south", ""},
         V{"N", "S", "W"}, nullptr},
        // choice-mapped columns: the first display text equal without regard to case
        {"choice in any case", {"Col", 10, 9, 3, nullptr, kFixation}, table,
         V{"Relative", "relative", "RELATIVE", "Absolute", "Other", "relative "},
         V{"FIXATION=RELATIVE", "FIXATION=RELATIVE", "FIXATION=RELATIVE", "", "Other", "relative "},
         nullptr},
        {"choice default mapped, empty keyword takes it", {"Col", 10, 9, 0, "relative", kFixation},
         table, V{"", "Absolute"}, V{"FIXATION=RELATIVE", "FIXATION=RELATIVE"}, nullptr},
        {"choice with empty keyword and no default", {"Col", 10, 9, 0, nullptr, kFixation}, table,
         V{"Relative", "absolute"}, {}, "Resolver: ERROR: Row 2: You must enter a value for Col.\n"},
        {"unchecked choice-mapped free text", {"Col", 10, 138, 3, nullptr, kYesNoDigit}, table,
         V{"yes", "No", "maybe"}, V{"1", "0", "maybe"}, nullptr},
        {"seed column", {"Col", 10, 139, 3, "428956419", kSeed}, table, V{"", "179424673", "5"},
         V{"428956419", "179424673", "5"}, nullptr},
        {"free text is not mapped", {"Col", 10, 10, 3, nullptr, kFixation}, table, V{"Relative"},
         V{"Relative"}, nullptr},
        // a column without cell list
        {"no cell list", {"Col", 10, 10, 3, "x"}, table, std::nullopt, {},
         "Resolver: ERROR: Cannot access data for \"Col\". Please re-confirm the data.\n"},
    };
}

// Builds a one-menu module and a new Conversion for each case, so neither cells nor log lines pass
// from one case to the next. It then compares either the resolved list or the logged line,
// together with the log's success state.
TEST(ColumnResolver, EveryRequirementKind) {
    for (const ResolveCase& c : resolveCases()) {
        SCOPED_TRACE(c.label);
        // The column under test is the second one, so a dialog's position rule shows.
        const std::array<Column, 2> columns = {Column{"Filler", 5, 10, 3}, c.column};
        const Menu menu = {9100, "Resolver", 1, c.menuKind, columns};
        // The span views the local menu in place and copies nothing, so the menu has to outlive
        // the module's use in this pass of the loop.
        const ModuleCatalogue module = {"Resolver Test", std::span<const Menu>(&menu, 1), {}};
        Conversion conversion;
        conversion.catalogue.install(module);
        // The filler has three cells whatever the case holds. The number of resolved values
        // follows the tested column's own cells, for example 11 in the compass case.
        conversion.catalogue.cells(menu, 0).assign(std::vector<std::string>(3, "f"));
        // Without cells the column is left untouched. The resolver must then report that it cannot
        // access the data, which is a different error from an empty required cell.
        if (c.cells) conversion.catalogue.cells(menu, 1).assign(*c.cells);
        ASSERT_TRUE(conversion.log.open());

        // Positions count from zero, so 1 is the second column; the error texts count from one.
        const std::optional<ValueList> values = resolveColumn(conversion, menu, 1);
        if (c.error) {
            EXPECT_FALSE(values.has_value());
            EXPECT_EQ(conversion.log.contents(), c.error);
            EXPECT_FALSE(conversion.log.success());
        } else {
            // Stops the test before the empty optional would be dereferenced below.
            ASSERT_TRUE(values.has_value());
            EXPECT_EQ(*values, c.expected);
            EXPECT_EQ(conversion.log.contents(), "");
            EXPECT_TRUE(conversion.log.success());
        }
        // Ends the log of this case. A failed ASSERT above returns from the whole test, so it
        // skips this call and the remaining cases too.
        conversion.log.discard();
    }
}

// choiceKeyword() matches the display text exactly, whereas the resolver ignores case: "relative"
// comes back unchanged here but resolves to FIXATION=RELATIVE in a column.
TEST(ChoiceKeyword, ExactLookupKeepsCase) {
    const Column column = {"Fixation", 10, 9, 3, nullptr, kFixation};
    EXPECT_EQ(choiceKeyword(column, "Relative"), "FIXATION=RELATIVE");
    // A match with an empty keyword returns the empty text. Only a text without a match is
    // returned as it was passed in.
    EXPECT_EQ(choiceKeyword(column, "Absolute"), "");
    EXPECT_EQ(choiceKeyword(column, "relative"), "relative");
    EXPECT_EQ(choiceKeyword(column, "Other"), "Other");
    const Column plain = {"Plain", 10, 10, 3};
    EXPECT_EQ(choiceKeyword(plain, "Relative"), "Relative");
}

TEST(UpperCells, UpperCasesInPlace) {
    ValueList values = {"Set a", "ALL", "", "x-1"};
    // Only letters change; blanks, digits, hyphens and empty entries stay, and the list keeps its
    // length and order.
    upperCells(values);
    EXPECT_EQ(values, (ValueList{"SET A", "ALL", "", "X-1"}));
}

// ---- Menu-data check and row printers ---------------------------------------

TEST_F(MenuAccessTest, RowPrinterResolvesEveryColumn) {
    // The counter starts at its default: 1, 2, then the typed 10 restarts it and 11 follows.
    fill(9001, 0, {"", "", "10", ""});
    // The empty cell takes the default "0.0". Typed numbers are printed as their text, so "3" does
    // not become "3.0".
    fill(9001, 1, {"1", "", "2.5", "3"});
    // "absolute" has an empty keyword and the third cell is empty. Both rows end in the separator
    // with nothing after it, so the trailing blank belongs to the expected text.
    fill(9001, 2, {"Relative", "absolute", "", "relative"});
    EXPECT_TRUE(printRows(conversion, out, "P", menu(9001)));
    // A null prefix drops the word but keeps the leading blank of each row. The rows are added to
    // the same output, so the text below holds both runs.
    EXPECT_TRUE(printRows(conversion, out, nullptr, menu(9001)));
    EXPECT_EQ(printed(),
              " P 1, 1, FIXATION=RELATIVE\n"
              " P 2, 0.0, \n"
              " P 10, 2.5, \n"
              " P 11, 3, FIXATION=RELATIVE\n"
              " 1, 1, FIXATION=RELATIVE\n"
              " 2, 0.0, \n"
              " 10, 2.5, \n"
              " 11, 3, FIXATION=RELATIVE\n");
    EXPECT_EQ(errorBlock(), "");
}

TEST_F(MenuAccessTest, RowPrinterOnEmptyMenuPrintsNothing) {
    // Asking whether a menu holds data logs nothing, and a null menu counts as holding none. The
    // single error line below comes from printRows().
    EXPECT_FALSE(holdsData(conversion, &menu(9001)));
    EXPECT_FALSE(holdsData(conversion, nullptr));
    EXPECT_FALSE(printRows(conversion, out, nullptr, menu(9001)));
    EXPECT_EQ(printed(), "");
    EXPECT_EQ(errorBlock(), std::string(kBlockHead) +
                                "C Rows: ERROR: data required in empty menu \"Rows\".\n"
                                "C\n");
}

TEST_F(MenuAccessTest, MenuDataFailsOnAnyColumn) {
    // The second column fails in row 2 although a writer might only want the first.
    fill(9003, 0, {"a", "b"});
    fill(9003, 1, {"1", ""});
    MenuValues values;
    // Old content shows that a failed call clears the values, so a caller cannot go on with those
    // of an earlier menu.
    values.columns = {{"stale"}};
    EXPECT_FALSE(menuData(conversion, menu(9003), values));
    EXPECT_TRUE(values.columns.empty());
    // Row 1 is complete, yet nothing is printed: the whole menu is resolved before the first row
    // goes out.
    EXPECT_FALSE(printRows(conversion, out, nullptr, menu(9003)));
    EXPECT_EQ(printed(), "");
    // The line appears twice because menuData() and printRows() each resolve the menu and log the
    // failure.
    EXPECT_EQ(errorBlock(), std::string(kBlockHead) +
                                "C Broken: ERROR: Row 2: You must enter a value for Value.\n"
                                "C Broken: ERROR: Row 2: You must enter a value for Value.\n"
                                "C\n");
}

TEST_F(MenuAccessTest, MenuDataOfDialog) {
    // A dialog read from a file: every column has one cell, the required Steps is empty.
    fill(9002, 0, {"My job"});
    fill(9002, 1, {"12"});
    fill(9002, 2, {""});
    MenuValues values;
    ASSERT_TRUE(menuData(conversion, menu(9002), values));
    ASSERT_EQ(values.rows(), 1u);
    // The arguments are the column and then the row, both counted from zero.
    EXPECT_EQ(values.at(0, 0), "My job");
    EXPECT_EQ(values.at(1, 0), "12");
    EXPECT_EQ(values.at(2, 0), "Newton");
    EXPECT_EQ(values.at(3, 0), "") << "past the last column";
    EXPECT_EQ(values.at(0, 1), "") << "past the last row";

    // Only the Steps cell is replaced. The error names row 2 because Steps is the second column of
    // a single-row menu.
    fill(9002, 1, {""});
    EXPECT_FALSE(menuData(conversion, menu(9002), values));
    EXPECT_EQ(errorBlock(), std::string(kBlockHead) +
                                "C Dialog: ERROR: Row 2: You must enter a value for Steps.\n"
                                "C\n");
}

TEST_F(MenuAccessTest, RowsReadWithoutCopyAsMenuData) {
    // The counter, the default, the choice keywords (any case, an empty keyword),
    // a column shorter than the first and a column past the last.
    fill(9001, 0, {"", "", "10", ""});
    // Row 4 has no cell at all here and reads as empty, while the empty cell in row 2 takes the
    // default "0.0". The default fills empty cells, not missing ones.
    fill(9001, 1, {"1", "", "2.5"});
    fill(9001, 2, {"Relative", "absolute", "RELATIVE", "relative"});
    // The constructor checks the menu, so ok() can be asked before any row is read.
    MenuRows rows(conversion, menu(9001));
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ(rows.rows(), 4u);
    const std::vector<std::vector<std::string>> expected = {
        {"1", "1", "FIXATION=RELATIVE"},
        {"2", "0.0", ""},
        {"10", "2.5", "FIXATION=RELATIVE"},
        {"11", "", "FIXATION=RELATIVE"}};
    for (const std::vector<std::string>& row : expected) {
        // The first row too needs a call of next() before at() can read it.
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.at(0), row[0]);
        EXPECT_EQ(rows.at(1), row[1]);
        EXPECT_EQ(rows.at(2), row[2]);
        EXPECT_EQ(rows.at(3), "") << "past the last column";
    }
    EXPECT_FALSE(rows.next());
    // Asking again after the end stays false and does not start over.
    EXPECT_FALSE(rows.next());
    EXPECT_EQ(errorBlock(), "");
}

TEST_F(MenuAccessTest, RowsOfAMenuThatFailsLogAsMenuData) {
    fill(9003, 0, {"a", "b"});
    fill(9003, 1, {"1", ""});
    // The failure is logged while the rows are being constructed, before any value is asked for.
    MenuRows rows(conversion, menu(9003));
    EXPECT_FALSE(rows.ok());
    // On a failed menu next() is false at once, so a reading loop runs zero times.
    EXPECT_FALSE(rows.next());
    MenuRows empty(conversion, menu(9001));
    EXPECT_FALSE(empty.ok());
    EXPECT_EQ(errorBlock(), std::string(kBlockHead) +
                                "C Broken: ERROR: Row 2: You must enter a value for Value.\n"
                                "C Rows: ERROR: data required in empty menu \"Rows\".\n"
                                "C\n");
}

TEST_F(MenuAccessTest, OneColumnOfAMenuCheckedWhole) {
    fill(9003, 0, {"a", "b"});
    fill(9003, 1, {"1", "2"});
    ValueList names = {"stale"};
    std::string failure;
    // The quiet variant hands the error text to its caller instead of logging it. On success it
    // replaces the old content of the list.
    ASSERT_TRUE(menuColumnQuiet(conversion, menu(9003), 0, names, failure));
    EXPECT_EQ(names, (ValueList{"a", "b"}));
    // A position past the last column still succeeds and gives one empty text per row, here two.
    ASSERT_TRUE(menuColumnQuiet(conversion, menu(9003), 5, names, failure));
    EXPECT_EQ(names, (ValueList{"", ""})) << "past the last column";
    // The first column resolves, the second does not: the menu fails as a whole.
    fill(9003, 1, {"1", ""});
    EXPECT_FALSE(menuColumnQuiet(conversion, menu(9003), 0, names, failure));
    EXPECT_TRUE(names.empty());
    // The text has neither the menu name nor the word ERROR, which the logged form puts in front.
    EXPECT_EQ(failure, "Row 2: You must enter a value for Value.");
    EXPECT_EQ(errorBlock(), "") << "nothing logged";
}

TEST_F(MenuAccessTest, RowPrinterColumnWithoutCellList) {
    // Only the first column has cells: the others cannot be accessed.
    fill(9001, 0, {"1"});
    // The first column has a cell, so the menu does not count as empty. X and Fixation both lack a
    // cell list, but only X is reported because resolving stops at the first column that fails.
    EXPECT_FALSE(printRows(conversion, out, nullptr, menu(9001)));
    EXPECT_EQ(printed(), "");
    EXPECT_EQ(errorBlock(),
              std::string(kBlockHead) +
                  "C Rows: ERROR: Cannot access data for \"X\". Please re-confirm the data.\n"
                  "C\n");
}

TEST_F(MenuAccessTest, RowPrinterShortColumnPrintsEmpty) {
    // Rows follow the first column; a shorter later column prints the empty text.
    fill(9001, 0, {"4", "5"});
    // X has the default "0.0", yet its missing second cell prints as empty text between the
    // separators.
    fill(9001, 1, {"1.5"});
    fill(9001, 2, {"Relative", "Relative"});
    EXPECT_TRUE(printRows(conversion, out, nullptr, menu(9001)));
    EXPECT_EQ(printed(), " 4, 1.5, FIXATION=RELATIVE\n 5, , FIXATION=RELATIVE\n");
}

TEST_F(MenuAccessTest, SimpleBlockWriter) {
    // An optional menu without data is a success that writes nothing, not even the block heading.
    EXPECT_TRUE(writeSimpleBlock(conversion, out, menu(9001), "ROWS", false));
    fill(9005, 0, {"1", "2"});
    fill(9005, 1, {"", "3"});
    // The block is an empty line, the keyword behind a star, and then the rows as printRows()
    // writes them without a prefix.
    EXPECT_TRUE(writeSimpleBlock(conversion, out, menu(9005), "SPAN", true));
    EXPECT_FALSE(writeSimpleBlock(conversion, out, menu(9001), "ROWS", true));
    conversion.restart = true;
    // The same empty menu gets another wording once the restart flag is set. The refused calls
    // leave the output unchanged.
    EXPECT_FALSE(writeSimpleBlock(conversion, out, menu(9001), "ROWS", true));
    EXPECT_TRUE(writeSimpleBlock(conversion, out, menu(9005), "SPAN", false))
        << "mode 0: allowed in a restart analysis";
    EXPECT_EQ(printed(),
              "\n*SPAN\n 1, \n 2, 3\n"
              "\n*SPAN\n 1, \n 2, 3\n");
    EXPECT_EQ(errorBlock(), std::string(kBlockHead) +
                                "C Rows: ERROR: Data must be specified.\n"
                                "C Rows: ERROR: Data must be specified for a Restart analysis.\n"
                                "C\n");
}

// ---- Restart-use check ------------------------------------------------------

struct RestartCase {
    // A true value is set up as a single empty cell, which is enough for the menu to count as
    // holding data.
    bool holds;
    bool restart;
    bool required;
    // With 1, data is refused in a restart analysis and a required menu may then stay empty. With
    // 0, data is allowed there and a required menu must still be filled.
    int mode;
    bool result;
    const char* logged;
};

// Runs the cases on one shared conversion, so cells, restart flag and log are all set anew for
// each case.
TEST_F(MenuAccessTest, RestartUseTable) {
    const RestartCase cases[] = {
        {true, true, true, 1, false, "Rows: ERROR: This menu cannot be used in a Restart analysis.\n"},
        {true, true, false, 1, false, "Rows: ERROR: This menu cannot be used in a Restart analysis.\n"},
        {true, true, true, 0, true, ""},
        {true, false, true, 1, true, ""},
        {true, false, false, 0, true, ""},
        {false, false, true, 0, false, "Rows: ERROR: Data must be specified.\n"},
        {false, false, true, 1, false, "Rows: ERROR: Data must be specified.\n"},
        {false, true, true, 0, false, "Rows: ERROR: Data must be specified for a Restart analysis.\n"},
        {false, true, true, 1, true, ""},
        {false, false, false, 0, true, ""},
        {false, true, false, 0, true, ""},
        {false, true, false, 1, true, ""},
    };
    for (const RestartCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "holds " << c.holds << " restart " << c.restart
                                        << " required " << c.required << " mode " << c.mode);
        // This call clears the cells of the previous case; it is not a question. Without it a case
        // that holds no data would still see the row filled before.
        conversion.catalogue.empty();
        if (c.holds) fill(9001, 0, {""});
        conversion.restart = c.restart;
        ASSERT_TRUE(conversion.log.open());
        EXPECT_EQ(restartUse(conversion, menu(9001), c.required, c.mode), c.result);
        EXPECT_EQ(conversion.log.contents(), c.logged);
        // Result and log must agree: each refusal also marks the log as failed, and a permitted
        // use leaves it successful.
        EXPECT_EQ(conversion.log.success(), c.result);
    }
}

TEST_F(MenuAccessTest, RestartMisuseWithoutMenu) {
    // Without a menu the message starts directly at "ERROR:", with no name or colon in front.
    reportRestartMisuse(conversion, nullptr);
    reportRestartMisuse(conversion, &menu(9002));
    EXPECT_EQ(errorBlock(),
              std::string(kBlockHead) +
                  "C ERROR: This menu cannot be used in a Restart analysis.\n"
                  "C Dialog: ERROR: This menu cannot be used in a Restart analysis.\n"
                  "C\n");
}

// ---- Start/End checks -------------------------------------------------------

struct StartEndCase {
    const char* label;
    std::vector<std::string> starts;
    std::vector<std::string> ends;
    const char* strict;  // logged line of the strict check, "" when it passes
    const char* loose;   // logged line of the start-not-after-end check
};

// Fills the same numbers into two menus and runs the strict check on Window and the looser one on
// Span, which is why the expected lines carry different menu names.
TEST_F(MenuAccessTest, StartEndChecks) {
    // The numbers are compared in single precision: 0.1 and 0.10000000001 become the same value,
    // so the strict check fails and the looser one passes. The messages print the parsed number,
    // not the typed text, so "-1e-5" shows as -1e-05. A row with either cell empty is not
    // compared, as in "5" against an empty End.
    const StartEndCase cases[] = {
        {"ascending", {"1", "2.5"}, {"2", "3"}, "", ""},
        {"equal", {"10"}, {"10"}, "Window: ERROR: Row 1: Start (10) must be less than End (10)\n", ""},
        {"descending in row 2", {"1", "3"}, {"2", "2.5"},
         "Window: ERROR: Row 2: Start (3) must be less than End (2.5)\n",
         "Span: ERROR: Row 2: Start (3) must be less than or equal to End (2.5)\n"},
        {"empty cells are skipped", {"", "5", "1"}, {"1", "", "2"}, "", ""},
        {"equal in single precision only", {"0.1"}, {"0.10000000001"},
         "Window: ERROR: Row 1: Start (0.1) must be less than End (0.1)\n", ""},
        {"first failing row stops the check", {"5", "7"}, {"4", "1"},
         "Window: ERROR: Row 1: Start (5) must be less than End (4)\n",
         "Span: ERROR: Row 1: Start (5) must be less than or equal to End (4)\n"},
        {"small and negative numbers", {"-1e-5", "1e+20"}, {"-2e-5", "2e+20"},
         "Window: ERROR: Row 1: Start (-1e-05) must be less than End (-2e-05)\n",
         "Span: ERROR: Row 1: Start (-1e-05) must be less than or equal to End (-2e-05)\n"},
    };
    for (const StartEndCase& c : cases) {
        SCOPED_TRACE(c.label);
        conversion.catalogue.empty();
        // Id gets one cell per row because the number of rows in a menu follows its first column.
        fill(9004, 0, std::vector<std::string>(c.starts.size(), "1"));
        fill(9004, 1, c.starts);
        fill(9004, 2, c.ends);
        fill(9005, 0, c.starts);
        fill(9005, 1, c.ends);
        ASSERT_TRUE(conversion.log.open());
        // An empty expected line means that the check must pass.
        EXPECT_EQ(checkStartEnd(conversion, 1, 2, menu(9004)), *c.strict == '\0');
        EXPECT_EQ(conversion.log.contents(), c.strict);
        // Opening the log again drops the line of the strict check, so the next comparison sees
        // only what the second check logs.
        ASSERT_TRUE(conversion.log.open());
        EXPECT_EQ(checkStartNotAfterEnd(conversion, menu(9005)), *c.loose == '\0');
        EXPECT_EQ(conversion.log.contents(), c.loose);
    }
}

// Both checks treat a menu without data as an error, not as a check with nothing to compare.
TEST_F(MenuAccessTest, StartEndOnEmptyMenu) {
    EXPECT_FALSE(checkStartEnd(conversion, 1, 2, menu(9004)));
    EXPECT_FALSE(checkStartNotAfterEnd(conversion, menu(9005)));
    EXPECT_EQ(errorBlock(), std::string(kBlockHead) +
                                "C Window: ERROR: data required in empty menu \"Window\".\n"
                                "C Span: ERROR: data required in empty menu \"Span\".\n"
                                "C\n");
}

// ---- Key row lookup ---------------------------------------------------------

TEST_F(MenuAccessTest, KeyRowLookup) {
    EXPECT_EQ(keyRow(conversion, "Alpha", menu(9006)), -1) << "empty menu, nothing logged";
    fill(9006, 0, {"Alpha", "beta", "Beta"});
    // Rows count from zero, so 0 is a hit and only -1 means not found.
    EXPECT_EQ(keyRow(conversion, "alpha", menu(9006)), 0);
    // "beta" and "Beta" are the same key when case is ignored, and the earlier row wins.
    EXPECT_EQ(keyRow(conversion, "BETA", menu(9006)), 1);
    EXPECT_EQ(keyRow(conversion, "gamma", menu(9006)), -1);
    fill(9006, 0, {"Alpha", ""});
    // "Alpha" stands in row 1, but the empty key in row 2 fails the whole column, so no key is
    // found.
    EXPECT_EQ(keyRow(conversion, "Alpha", menu(9006)), -1) << "the key column cannot be resolved";
    EXPECT_EQ(errorBlock(), std::string(kBlockHead) +
                                "C Keys: ERROR: Row 2: You must enter a value for Key.\n"
                                "C\n");
}

// Resolved once, the lookup answers as keyRow() does: the first row of a key in
// any letter case; a key column that cannot be resolved is logged at every lookup.
TEST_F(MenuAccessTest, KeyRowsAnswerAsTheLookup) {
    KeyRows keys;
    keys.build(conversion, &menu(9006));
    EXPECT_EQ(keys.find(conversion, "Alpha"), -1) << "empty menu, nothing logged";
    fill(9006, 0, {"Alpha", "beta", "Beta"});
    keys.build(conversion, &menu(9006));
    fill(9006, 0, {"Changed"});  // built once: later changes are not seen
    // The answers still come from the keys resolved by build(), although the menu now holds only
    // "Changed".
    EXPECT_EQ(keys.find(conversion, "alpha"), 0);
    EXPECT_EQ(keys.find(conversion, "BETA"), 1);
    EXPECT_EQ(keys.find(conversion, "gamma"), -1);
    fill(9006, 0, {"Alpha", ""});
    // Building again replaces the earlier keys. A key column that fails is logged by find() and
    // not here: two lookups follow and exactly two lines are expected.
    keys.build(conversion, &menu(9006));
    EXPECT_EQ(keys.find(conversion, "Alpha"), -1);
    EXPECT_EQ(keys.find(conversion, "Beta"), -1);
    EXPECT_EQ(errorBlock(), std::string(kBlockHead) +
                                "C Keys: ERROR: Row 2: You must enter a value for Key.\n"
                                "C Keys: ERROR: Row 2: You must enter a value for Key.\n"
                                "C\n");
}

// ---- Size -------------------------------------------------------------------

TEST_F(MenuAccessTest, LargeMenuResolves) {
    // 200000 rows of counters, carried values and choices resolve in one pass.
    const std::size_t rows = 200000;
    std::vector<std::string> nodes(rows), xs(rows), fixes(rows, "relative");
    // The counter goes on from 5, so the last of the 200000 rows holds 5 + 199999 = 200004.
    nodes[0] = "5";
    // X is of kind 0 and carries nothing on: the typed "1" stays in the first row, and the empty
    // cells below it take the default "0.0".
    xs[0] = "1";
    fill(9001, 0, nodes);
    fill(9001, 1, xs);
    fill(9001, 2, fixes);
    MenuValues values;
    ASSERT_TRUE(menuData(conversion, menu(9001), values));
    ASSERT_EQ(values.rows(), rows);
    EXPECT_EQ(values.at(0, rows - 1), std::to_string(5 + rows - 1));
    EXPECT_EQ(values.at(1, rows - 1), "0.0");
    EXPECT_EQ(values.at(2, rows - 1), "FIXATION=RELATIVE");
}

}  // namespace
}  // namespace kv3d
