// Element sets: the per-file set table, the set expander and its circularity test,
// the range-item printer, the element-set block printer, the set-defined and
// set-properties uniqueness checks, and the unused-set report. Expected texts are
// worked out by hand from the expansion rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "conversion/conversion.h"
#include "platform/text_file.h"
#include "tests/test_support.h"
#include "writer_common/element_sets.h"
#include "writer_common/menu_access.h"

namespace kv3d {
namespace {

// Drives the element-set functions through the steps a writer takes for one output file and
// compares the printed text, the log and the return value with exact strings. The fixture holds
// one conversion with four small table menus. A test fills columns, registers menu 1007, then
// prints or checks through the same conversion, so the set table, the open item line and the
// record of used and printed sets are state shared between calls. reportUnusedSets closes a file's
// round, and tests with several rounds call it before they register the next table. The looped
// cases also restart the log and write to a fresh output.
constexpr Column kSetColumns[] = {{"Set Name", 10, 27, 3}, {"Elements", 35, 10, 0}};
constexpr Column kPropertyColumns[] = {{"Set Name", 10, 10, 3}, {"Value", 10, 14, 3}};
constexpr Column kMoreColumns[] = {{"Set Name", 10, 10, 3}};
// Differs from kMoreColumns only in the last figure, 0 instead of 3. The tests rely on it to make
// a blank name fail with "You must enter a value for Set Name", while blank names in menu 1100
// pass.
constexpr Column kRequiredColumns[] = {{"Set Name", 10, 10, 0}};
constexpr Menu kMenus[] = {
    {1007, "Define Element Sets", 1, kTableMenu, kSetColumns},
    {1100, "Set Properties", 1, kTableMenu, kPropertyColumns},
    {1101, "More Properties", 1, kTableMenu, kMoreColumns},
    {1102, "Required Names", 1, kTableMenu, kRequiredColumns},
};
constexpr ModuleCatalogue kModule = {"Set Test", kMenus, {}};

// errorBlock() is compared with this head, then the messages with "C " before them and a closing
// "C" line. conversion.log.contents() gives the same messages without that frame.
constexpr const char* kBlockHead = "C\nC Errors encountered during file generation:\nC\n";

using Sets = std::vector<std::pair<std::string, std::string>>;  // (set name, member text) rows

// Numbers from..to joined by `separator`.
std::string numbers(int from, int to, const char* separator = ", ") {
    std::string text;
    // The separator goes before each number but the first, so numbers(1, 3) gives "1, 2, 3" with
    // nothing trailing; from > to gives an empty string.
    for (int i = from; i <= to; ++i) {
        if (i > from) text += separator;
        text += std::to_string(i);
    }
    return text;
}

// The same as a printed line of plain items: " 1 2 3".
std::string items(int from, int to) { return " " + numbers(from, to, " "); }

class ElementSetsTest : public test::WriterTest {
protected:
    ElementSetsTest() : WriterTest(kModule) {}

    const Menu* setMenu() { return findMenu(conversion, 1007); }
    // Fills menu 1007 with the rows and registers it for the file.
    void defineSets(const Sets& sets) {
        // The menu is filled by column, so the rows are split into two lists of equal length. A
        // row with an empty name stays in place, because it continues the set named above it.
        std::vector<std::string> names, members;
        for (const auto& [name, text] : sets) {
            names.push_back(name);
            members.push_back(text);
        }
        fill(1007, 0, names);
        fill(1007, 1, members);
        // A fatal assertion in a helper leaves only the helper: the calling test is marked failed
        // but runs on with an unregistered table.
        ASSERT_TRUE(registerElementSets(conversion, setMenu()));
    }
};

// ---- Set expander -----------------------------------------------------------

struct ExpandCase {
    const char* label;
    // Rows in table order; the order matters because an unnamed row belongs to the nearest named
    // row above it.
    Sets sets;
    // The outermost set to expand. Circularity messages name this one, even when the cycle lies
    // deeper: with A holding B, and B and C holding each other, the message names A.
    const char* name;
    bool qualified;  // messages qualified by "Set Properties", else plain
    std::string printed;  // after the open line is ended
    // Exact log text of this case alone. Undefined sets are logged once per reach, so "Z Z" gives
    // two warnings.
    std::string logged;
    // False for a circular definition. An undefined set is only a warning and leaves the result
    // true.
    bool result;
};

// The line-length cases rest on one rule: a line ends after the 20th plain item counted within a
// row, and a new row or nested set restarts the count without ending the line. With 15 items in
// the first row and 20 in the second, the line ends after item 35, and 36 starts the next one. A
// range prints a GEN line of its own, ending an open item line first. Items before a cycle stay
// printed: "1, A" in set A gives " 1" and then the error.
std::vector<ExpandCase> expandCases() {
    return {
        {"nested set and range", {{"A", "1, 2, B"}, {"B", "5-9"}}, "A", true,
         " 1 2\n GEN=5 9\n", "", true},
        {"range with increment", {{"A", "10-20-2"}}, "A", true, " GEN=10 20 2\n", "", true},
        {"plain items between ranges", {{"A", "1-5,7,8-20-4, 9"}}, "A", true,
         " GEN=1 5\n 7\n GEN=8 20 4\n 9\n", "", true},
        {"twenty items to a line", {{"A", numbers(1, 41)}}, "A", true,
         items(1, 20) + "\n" + items(21, 40) + "\n" + items(41, 41) + "\n", "", true},
        {"twenty items exactly end the line", {{"A", numbers(1, 20, " ")}}, "A", true,
         items(1, 20) + "\n", "", true},
        {"continuation rows restart the count", {{"A", numbers(1, 15)}, {"", numbers(16, 35)}, {"", "36"}},
         "A", true, items(1, 35) + "\n" + items(36, 36) + "\n", "", true},
        {"a nested set starts the count afresh", {{"A", numbers(1, 15) + ", B, " + numbers(21, 40)},
                                                  {"B", numbers(16, 20)}},
         "A", true, items(1, 40) + "\n", "", true},
        {"continuation ends at the next named set", {{"A", "1"}, {"B", "2"}, {"", "3"}}, "A", true,
         " 1\n", "", true},
        {"continuation of a later set", {{"A", "1"}, {"B", "2"}, {"", "3"}}, "B", true, " 2 3\n", "", true},
        {"blanks and commas", {{"A", "  1 ,  2 , 3,,4 ,"}}, "A", true, " 1 2 3 4\n", "", true},
        {"names without regard to case", {{"A", "b"}, {"B", "3"}}, "a", true, " 3\n", "", true},
        {"self reference", {{"A", "1, A"}}, "A", true, " 1\n",
         "Set Properties: ERROR: Set A has a circular definition.\n", false},
        {"two-set cycle from A", {{"A", "B"}, {"B", "a"}}, "A", true, "",
         "Set Properties: ERROR: Set A has a circular definition.\n", false},
        {"two-set cycle from B", {{"A", "B"}, {"B", "A"}}, "B", true, "",
         "Set Properties: ERROR: Set B has a circular definition.\n", false},
        {"cycle below the outermost set", {{"A", "1, B"}, {"B", "C"}, {"C", "B"}}, "A", true, " 1\n",
         "Set Properties: ERROR: Set A has a circular definition.\n", false},
        {"failure stops the later items", {{"A", "B, 5"}, {"B", "B"}}, "A", true, "",
         "Set Properties: ERROR: Set A has a circular definition.\n", false},
        {"circular without qualifying menu", {{"A", "A"}}, "A", false, "",
         "ERROR: Set A has a circular definition.\n", false},
        {"a set reached by two paths is no cycle", {{"A", "B, C"}, {"B", "7"}, {"C", "B, 8"}}, "A", true,
         " 7 7 8\n", "", true},
        {"the same set twice", {{"A", "B, B"}, {"B", "1-2"}}, "A", true, " GEN=1 2\n GEN=1 2\n", "", true},
        {"a set holding only another, reached again", {{"A", "C, C, B"}, {"B", "1-2, 3"}, {"C", "B"}}, "A",
         true, " GEN=1 2\n 3\n GEN=1 2\n 3\n GEN=1 2\n 3\n", "", true},
        {"a set holding only an undefined one, reached again", {{"A", "C, 1, C"}, {"C", "Z"}}, "A", true,
         " 1\n",
         "Set Properties: WARNING: Set Z is not defined.\n"
         "Set Properties: WARNING: Set Z is not defined.\n",
         true},
        {"undefined set inside a member text", {{"A", "1, Z, 2"}}, "A", true, " 1 2\n",
         "Set Properties: WARNING: Set Z is not defined.\n", true},
        {"undefined set twice is no cycle", {{"A", "Z Z"}}, "A", true, "",
         "Set Properties: WARNING: Set Z is not defined.\n"
         "Set Properties: WARNING: Set Z is not defined.\n",
         true},
        {"undefined outermost set without qualifying menu", {{"A", "1"}}, "Q", false, "",
         "WARNING: Set Q is not defined.\n", true},
    };
}

TEST_F(ElementSetsTest, ExpanderCases) {
    for (const ExpandCase& c : expandCases()) {
        SCOPED_TRACE(c.label);
        // The conversion is shared by the loop, so rows left by the previous case have to go
        // before the new ones are filled in.
        conversion.catalogue.empty();
        defineSets(c.sets);
        // Starts the log afresh; without it the exact comparison below would also see the messages
        // of earlier cases.
        ASSERT_TRUE(conversion.log.open());
        TextFile caseOut;
        ASSERT_TRUE(caseOut.create(path("case.txt").string()));
        // A null menu is how a caller asks for messages without the "Set Properties: " prefix.
        const Menu* qualifying = c.qualified ? &menu(1100) : nullptr;
        EXPECT_EQ(expandSet(conversion, caseOut, qualifying, c.name), c.result);
        // expandSet may leave plain items on an unfinished line. Without this call a case such as
        // {"A", "1"} would end as " 1" with no line break.
        endItemLine(conversion, caseOut);
        // Closed before the file is read back, so that buffered text has reached it.
        caseOut.close();
        EXPECT_EQ(test::readFile(path("case.txt")), c.printed);
        EXPECT_EQ(conversion.log.contents(), c.logged);
        // Ends the round as a failed file: no unused-set warning is logged, and the use recorded
        // here does not carry over into the next case.
        reportUnusedSets(conversion, false);
    }
}

TEST_F(ElementSetsTest, RangeItemsAndLineState) {
    // Registers a table without rows; the range items below are given directly and look up no set.
    defineSets({});
    EXPECT_TRUE(printRangeItem(conversion, out, "3"));
    EXPECT_TRUE(printRangeItem(conversion, out, "4"));
    EXPECT_TRUE(printRangeItem(conversion, out, "10-20"));  // ends the open line first
    EXPECT_TRUE(printRangeItem(conversion, out, "5"));
    endItemLine(conversion, out);
    endItemLine(conversion, out);  // nothing open: nothing printed
    // Only the first two dashes separate fields: 1, 9 and then "2-7" as one increment field, which
    // is printed unchanged.
    EXPECT_TRUE(printRangeItem(conversion, out, "1-9-2-7"));  // the rest after the second "-"
    EXPECT_EQ(printed(), " 3 4\n GEN=10 20\n 5\n GEN=1 9 2-7\n");
}

// ---- Set table and unused-set report ----------------------------------------

TEST_F(ElementSetsTest, UnusedSetsAfterExpansion) {
    // Expanding "c" reaches C and then A, which leaves B and D. The unnamed last row is part of D,
    // so it brings no warning of its own.
    defineSets({{"A", "1"}, {"B", "2"}, {"C", "A"}, {"D", "9"}, {"", "3"}});
    EXPECT_TRUE(expandSet(conversion, out, nullptr, "c"));
    endItemLine(conversion, out);
    reportUnusedSets(conversion, true);
    EXPECT_EQ(printed(), " 1\n");
    EXPECT_EQ(errorBlock(), std::string(kBlockHead) +
                                "C Define Element Sets: WARNING: Element set B is not used.\n"
                                "C Define Element Sets: WARNING: Element set D is not used.\n"
                                "C\n");
}

TEST_F(ElementSetsTest, SharedSetCountsAsUsed) {
    // B is reached both directly and through C. The second path must neither look like a cycle nor
    // upset the record of use, so E alone is reported.
    defineSets({{"A", "B, C"}, {"B", "1"}, {"C", "B"}, {"E", "2"}});
    EXPECT_TRUE(expandSet(conversion, out, nullptr, "A"));
    // The item line is still open here, which does no harm because only the log is compared.
    reportUnusedSets(conversion, true);
    EXPECT_EQ(conversion.log.contents(), "Define Element Sets: WARNING: Element set E is not used.\n");
}

TEST_F(ElementSetsTest, CircularExpansionStillMarksSetsUsed) {
    defineSets({{"A", "B"}, {"B", "A"}, {"C", "1"}});
    // The expansion fails on returning to A, but by then A and B have both been reached. The
    // report still runs with true, so C is the one set warned about.
    EXPECT_FALSE(expandSet(conversion, out, nullptr, "A"));
    reportUnusedSets(conversion, true);
    EXPECT_EQ(conversion.log.contents(),
              "ERROR: Set A has a circular definition.\n"
              "Define Element Sets: WARNING: Element set C is not used.\n");
}

TEST_F(ElementSetsTest, NoUnusedWarningWithoutUseOrSuccess) {
    defineSets({{"A", "1"}, {"B", "2"}});
    // With no expansion at all the report stays silent, although neither set was used.
    reportUnusedSets(conversion, true);  // nothing expanded in this file
    defineSets({{"A", "1"}, {"B", "2"}});
    EXPECT_TRUE(expandSet(conversion, out, nullptr, "A"));
    // A is used and B is not, which would give a warning for B; passing false suppresses it.
    reportUnusedSets(conversion, false);  // the file failed
    defineSets({{"A", "1"}, {"B", "2"}});
    // Silent again, which shows that the use of A in the round before was forgotten.
    reportUnusedSets(conversion, true);
    EXPECT_EQ(conversion.log.contents(), "");

    // Reaching a name counts as a use even when no such set is defined.
    defineSets({{"A", "1"}, {"B", "2"}});
    // Q is not in the table, yet the attempt counts as using sets in this file. That is enough to
    // make the report run and name both A and B.
    EXPECT_TRUE(expandSet(conversion, out, nullptr, "Q"));
    reportUnusedSets(conversion, true);
    EXPECT_EQ(conversion.log.contents(),
              "WARNING: Set Q is not defined.\n"
              "Define Element Sets: WARNING: Element set A is not used.\n"
              "Define Element Sets: WARNING: Element set B is not used.\n");
}

TEST_F(ElementSetsTest, SetTableThatCannotBeResolved) {
    fill(1007, 0, {"A", "B"});
    // The blank second cell breaks the required Elements column, and one bad row rejects the whole
    // table, including the sound row for A.
    fill(1007, 1, {"1", ""});
    EXPECT_FALSE(registerElementSets(conversion, setMenu()));
    // After the failed registration A is looked up in an empty table: a warning, a true result and
    // no output. The report then has no sets to name, so the error block ends after this warning.
    EXPECT_TRUE(expandSet(conversion, out, nullptr, "A"));
    reportUnusedSets(conversion, true);
    EXPECT_EQ(printed(), "");
    EXPECT_EQ(errorBlock(),
              std::string(kBlockHead) +
                  "C Define Element Sets: ERROR: Row 2: You must enter a value for Elements.\n"
                  "C WARNING: Set A is not defined.\n"
                  "C\n");
}

TEST_F(ElementSetsTest, NoSetMenu) {
    // A missing set menu counts as success, as does a menu without data; both leave a table in
    // which no name is found.
    EXPECT_TRUE(registerElementSets(conversion, nullptr));
    EXPECT_TRUE(registerElementSets(conversion, setMenu()));  // registered, holds no data
    EXPECT_TRUE(expandSet(conversion, out, nullptr, "A"));
    reportUnusedSets(conversion, true);
    EXPECT_EQ(conversion.log.contents(), "WARNING: Set A is not defined.\n");
}

TEST_F(ElementSetsTest, StateDoesNotLeakIntoTheNextFile) {
    // File 1: set A printed, five plain items left on an open line, the set-defined
    // check resolves menu 1007 with A only.
    defineSets({{"A", "1"}});
    fill(1100, 0, {"A"});
    EXPECT_TRUE(printElementSetBlock(conversion, out, menu(1100)));
    // No endItemLine follows, so the file ends with five items on an open line. A count carried
    // over would show up in the second file.
    for (int i = 0; i < 5; ++i) printRangeItem(conversion, out, "8");
    EXPECT_TRUE(setDefined(conversion, "A", menu(1100), 1));
    reportUnusedSets(conversion, true);
    EXPECT_EQ(printed(), " SET=A\n 1\n 8 8 8 8 8");

    // File 2: A is printed again, a line holds 20 items again, and B is known.
    TextFile second;
    // The log is not reopened for this file, so the comparison at the end covers the messages of
    // both.
    ASSERT_TRUE(second.create(path("second.txt").string()));
    defineSets({{"A", "2"}, {"B", "3"}});
    EXPECT_TRUE(printElementSetBlock(conversion, second, menu(1100)));
    // The line must end after the 20th item. Had the five items above still been counted, the
    // break would come after the 15th.
    for (int i = 0; i < 20; ++i) printRangeItem(conversion, second, "9");
    EXPECT_TRUE(setDefined(conversion, "B", menu(1100), 1));
    // B is reported although setDefined has just found it: looking a name up is not a use, whereas
    // printing or expanding it is.
    reportUnusedSets(conversion, true);
    second.close();
    EXPECT_EQ(test::readFile(path("second.txt")),
              " SET=A\n 2\n 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9\n");
    EXPECT_EQ(conversion.log.contents(), "Define Element Sets: WARNING: Element set B is not used.\n");
}

// ---- Element-set block printer ----------------------------------------------

struct BlockCase {
    const char* label;
    std::vector<std::string> names;  // first column of "Set Properties"
    // The SET line repeats the name as typed and comes before the expansion, so a set that turns
    // out circular or undefined still leaves its SET line.
    std::string printed;
    std::string logged;
    // False for a duplicate or circular set, and both end the block: the rows after them are not
    // printed.
    bool result;
};

TEST_F(ElementSetsTest, BlockPrinterCases) {
    // C holds itself, for the circular case. D has exactly 20 items, so its line is already ended
    // when the block printer finishes the set, and a second line break would show as a blank line.
    const Sets sets = {{"A", "1,2"}, {"B", "3-4"}, {"C", "C"}, {"D", numbers(1, 20)}};
    const BlockCase cases[] = {
        {"sets in row order", {"A", "", "b"}, " SET=A\n 1 2\n SET=b\n GEN=3 4\n", "", true},
        {"a full line is not ended twice", {"D"}, " SET=D\n" + items(1, 20) + "\n", "", true},
        {"duplicate name", {"A", "B", "a", "D"}, " SET=A\n 1 2\n SET=B\n GEN=3 4\n",
         "Set Properties, row 3: ERROR: The set name a has already got properties assigned to it.\n",
         false},
        {"ALL ends the block", {"A", "All", "B"}, " SET=A\n 1 2\n SET=All\n", "", true},
        {"circular set stops the block", {"C", "A"}, " SET=C\n",
         "Set Properties: ERROR: Set C has a circular definition.\n", false},
        {"undefined set prints its SET line", {"Z", "A"}, " SET=Z\n SET=A\n 1 2\n",
         "Set Properties: WARNING: Set Z is not defined.\n", true},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.label);
        conversion.catalogue.empty();
        defineSets(sets);
        fill(1100, 0, c.names);
        ASSERT_TRUE(conversion.log.open());
        TextFile caseOut;
        ASSERT_TRUE(caseOut.create(path("case.txt").string()));
        // No endItemLine is needed before closing, because the block printer ends its own last
        // line.
        EXPECT_EQ(printElementSetBlock(conversion, caseOut, menu(1100)), c.result);
        caseOut.close();
        EXPECT_EQ(test::readFile(path("case.txt")), c.printed);
        EXPECT_EQ(conversion.log.contents(), c.logged);
        reportUnusedSets(conversion, false);
    }
}

TEST_F(ElementSetsTest, BlockPrinterPrintsEachSetOncePerFile) {
    defineSets({{"A", "1"}, {"B", "2"}});
    fill(1100, 0, {"A"});
    // "a" was already printed through menu 1100, so it is skipped silently here. A repeat within
    // one menu is an error instead.
    fill(1101, 0, {"a", "B"});
    EXPECT_TRUE(printElementSetBlock(conversion, out, menu(1100)));
    EXPECT_TRUE(printElementSetBlock(conversion, out, menu(1101)));
    // The required name column does not matter while the menu holds no rows.
    EXPECT_TRUE(printElementSetBlock(conversion, out, menu(1102))) << "no data: nothing printed";
    EXPECT_EQ(printed(), " SET=A\n 1\n SET=B\n 2\n");
    EXPECT_EQ(errorBlock(), "");
}

TEST_F(ElementSetsTest, BlockPrinterNameColumnFails) {
    defineSets({{"A", "1"}});
    // The first row is valid, but the name column is resolved as a whole before anything is
    // printed, so not even " SET=A" appears.
    fill(1102, 0, {"A", ""});
    EXPECT_FALSE(printElementSetBlock(conversion, out, menu(1102)));
    EXPECT_EQ(printed(), "");
    EXPECT_EQ(errorBlock(), std::string(kBlockHead) +
                                "C Required Names: ERROR: Row 2: You must enter a value for Set Name.\n"
                                "C\n");
}

TEST_F(ElementSetsTest, LongSetNames) {
    // Names around the lengths where the table keeps a name's length in more bytes,
    // with rows after them: each row's name and member text stay where they are.
    for (const std::size_t length : {127u, 128u, 300u, 16383u, 16384u, 70000u}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'n');
        // A names the long set in capitals, so the lookup has to match the full length without
        // regard to case. Expansion gives the range 1-3, then 7, then 8 from the continuation row,
        // then 9 from A itself: " GEN=1 3" and " 7 8 9". B comes last to show that the rows behind
        // the long name can still be read.
        defineSets({{"A", std::string(length, 'N') + ", 9"}, {name, "1-3, 7"}, {"", "8"}, {"B", "4"}});
        ASSERT_TRUE(conversion.log.open());
        TextFile caseOut;
        ASSERT_TRUE(caseOut.create(path("case.txt").string()));
        EXPECT_TRUE(expandSet(conversion, caseOut, nullptr, "a"));
        endItemLine(conversion, caseOut);
        EXPECT_TRUE(setDefined(conversion, name, menu(1100), 1));
        reportUnusedSets(conversion, true);
        caseOut.close();
        EXPECT_EQ(test::readFile(path("case.txt")), " GEN=1 3\n 7 8 9\n");
        EXPECT_EQ(conversion.log.contents(), "Define Element Sets: WARNING: Element set B is not used.\n");
    }
}

// ---- Set-defined and set-properties uniqueness checks ------------------------

TEST_F(ElementSetsTest, SetDefined) {
    // ALL passes in any letter case without a look at the table, which is still empty here.
    EXPECT_TRUE(setDefined(conversion, "all", menu(1100), 2));
    EXPECT_FALSE(setDefined(conversion, "A", menu(1100), 2)) << "menu 1007 empty: silently false";
    EXPECT_EQ(conversion.log.contents(), "");

    defineSets({{"Riser", "1"}, {"", "2"}});
    EXPECT_TRUE(setDefined(conversion, "RISER", menu(1100), 2));
    EXPECT_FALSE(setDefined(conversion, "Q", menu(1100), 4));
    // Row 0 means no row: the message is qualified by the menu title alone, without ", row N".
    EXPECT_FALSE(setDefined(conversion, "Q", menu(1100), 0));
    EXPECT_EQ(errorBlock(),
              std::string(kBlockHead) +
                  "C Set Properties, row 4: ERROR: The set 'Q' is not defined in the menu "
                  "'Define Element Sets'.\n"
                  "C Set Properties: ERROR: The set 'Q' is not defined in the menu "
                  "'Define Element Sets'.\n"
                  "C\n");
}

TEST_F(ElementSetsTest, SetDefinedWithUnresolvableMenuLogsEveryCall) {
    fill(1007, 0, {"A", "B"});
    fill(1007, 1, {"1", ""});
    // Nothing was registered beforehand; setDefined resolves menu 1007 itself. The failure is not
    // remembered, so the next call tries again and logs the same error.
    EXPECT_FALSE(setDefined(conversion, "A", menu(1100), 1));
    EXPECT_FALSE(setDefined(conversion, "B", menu(1100), 2));
    // ALL is answered before the menu is resolved, which is why two errors are expected for three
    // calls.
    EXPECT_TRUE(setDefined(conversion, "ALL", menu(1100), 3));
    EXPECT_EQ(errorBlock(),
              std::string(kBlockHead) +
                  "C Define Element Sets: ERROR: Row 2: You must enter a value for Elements.\n"
                  "C Define Element Sets: ERROR: Row 2: You must enter a value for Elements.\n"
                  "C\n");
}

struct UniqueCase {
    const char* label;
    std::vector<std::string> first;   // set names of "Set Properties"
    std::vector<std::string> second;  // set names of "More Properties"
    std::string logged;
    bool result;
};

TEST_F(ElementSetsTest, SetPropertiesUnique) {
    const char* const undefinedQ =
        "The set 'Q' is not defined in the menu 'Define Element Sets'.\n";
    const UniqueCase cases[] = {
        {"no data anywhere", {}, {}, "", true},
        {"defined names once each; unnamed rows and ALL pass", {"A", "", "all"}, {"b"}, "", true},
        // The duplicate fails and ends the check: the undefined R after it is not
        // looked at.
        {"a name in two menus", {"A"}, {"b", "a", "R"},
         "More Properties, row 2: ERROR: The set name a has already got properties assigned to it.\n",
         false},
        // The undefined Q fails and ends the check: neither the duplicate a after it
        // nor the undefined R of the next menu is reported.
        {"an undefined name ends the check", {"A", "", "Q", "a"}, {"R"},
         std::string("Set Properties, row 3: ERROR: ") + undefinedQ, false},
        {"an undefined name in a later menu", {"A"}, {"B", "Q", "b"},
         std::string("More Properties, row 2: ERROR: ") + undefinedQ, false},
    };
    for (const UniqueCase& c : cases) {
        SCOPED_TRACE(c.label);
        conversion.catalogue.empty();
        // R is left undefined on purpose: if the check ran on past its first failure, R would add
        // a message.
        defineSets({{"A", "1"}, {"B", "2"}});
        fill(1100, 0, c.first);
        fill(1101, 0, c.second);
        ASSERT_TRUE(conversion.log.open());
        // Menu 1102 has no data and the last entry is null; the check must pass over both.
        const Menu* menus[] = {&menu(1100), &menu(1101), &menu(1102), nullptr};
        EXPECT_EQ(setPropertiesUnique(conversion, menus), c.result);
        EXPECT_EQ(conversion.log.contents(), c.logged);
        reportUnusedSets(conversion, false);
    }
}

TEST_F(ElementSetsTest, SetPropertiesUniqueWithinOneMenu) {
    defineSets({{"A", "1"}});
    // The names differ only in case. The later row is the one reported, with its own spelling.
    fill(1100, 0, {"A", "a"});
    const Menu* menus[] = {&menu(1100)};
    EXPECT_FALSE(setPropertiesUnique(conversion, menus));
    EXPECT_EQ(conversion.log.contents(),
              "Set Properties, row 2: ERROR: The set name a has already got properties assigned "
              "to it.\n");
}

TEST_F(ElementSetsTest, SetPropertiesUniqueNameColumnFails) {
    defineSets({{"A", "1"}});
    fill(1102, 0, {""});
    fill(1101, 0, {"A", "A"});
    // Order matters: the name column of menu 1102 fails first and ends the check, so the duplicate
    // A in menu 1101 is not reported.
    const Menu* menus[] = {&menu(1102), &menu(1101)};
    EXPECT_FALSE(setPropertiesUnique(conversion, menus));
    EXPECT_EQ(conversion.log.contents(),
              "Required Names: ERROR: Row 1: You must enter a value for Set Name.\n");
}

// ---- Size -------------------------------------------------------------------

TEST_F(ElementSetsTest, LongChainOfNestedSets) {
    // S0 holds S1, ..., S19999 holds 1: deep nesting needs no deep call stack.
    const int count = 20000;
    // Each name sits in its own row, so expanding S0 follows 20000 links before the single item 1
    // is printed. Every set is reached on the way, hence no unused-set warning.
    Sets sets;
    for (int i = 0; i < count; ++i)
        sets.emplace_back("S" + std::to_string(i), i + 1 < count ? "S" + std::to_string(i + 1) : "1");
    defineSets(sets);
    EXPECT_TRUE(expandSet(conversion, out, nullptr, "S0"));
    endItemLine(conversion, out);
    reportUnusedSets(conversion, true);
    EXPECT_EQ(printed(), " 1\n");
    EXPECT_EQ(conversion.log.contents(), "");

    // The last set now points back to the first and turns the chain into a ring. Starting at S5
    // the path runs to S19999, on through S0 to S4 and back to S5, which is the name in the
    // message.
    sets.back().second = "s0";
    defineSets(sets);
    EXPECT_FALSE(expandSet(conversion, out, nullptr, "S5"));
    EXPECT_EQ(conversion.log.contents(), "ERROR: Set S5 has a circular definition.\n");
}

TEST_F(ElementSetsTest, WideSetAndManyPropertyRows) {
    // W names 20000 one-item sets; 20000 property rows each checked by name.
    const int count = 20000;
    Sets sets;
    std::string all;
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        const std::string name = "T" + std::to_string(i);
        // One digit per set keeps each printed item two characters wide, blank included, so the
        // length of the output can be worked out.
        sets.emplace_back(name, std::to_string(i % 10));
        all += (i ? " " : "") + name;
        names.push_back(name);
    }
    sets.emplace_back("W", all);
    defineSets(sets);
    fill(1100, 0, names);
    const Menu* menus[] = {&menu(1100)};
    // Each of the 20000 names is looked up in the set table and compared with the names before it;
    // none repeats and none is undefined, so nothing is logged.
    EXPECT_TRUE(setPropertiesUnique(conversion, menus));
    EXPECT_TRUE(expandSet(conversion, out, nullptr, "W"));
    endItemLine(conversion, out);
    reportUnusedSets(conversion, true);
    const std::string text = printed();
    // Every expanded row starts the count of 20 afresh, so one-item sets never end
    // the line: all 20000 items share one line.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    // 20000 items of two characters and one line break make 40001.
    EXPECT_EQ(text.size(), 2u * count + 1);
    EXPECT_EQ(text.substr(0, 8), " 0 1 2 3");
    // The last sets are T19998 and T19999, whose items are 8 and 9.
    EXPECT_EQ(text.substr(text.size() - 5), " 8 9\n");
    EXPECT_EQ(conversion.log.contents(), "");
}

}  // namespace
}  // namespace kv3d
