// The GUI input file reader, against a small catalogue of the test's own.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "catalogue/line_reader.h"
#include "catalogue/reader/reader.h"
#include "conversion/conversion.h"
#include "tests/test_support.h"

namespace kv3d {
namespace {

// Each pair holds the text as the GUI writes it and a second text with the keyword form. The
// reader compares with the first one without regard to case, so "local" in a file is accepted.
constexpr Choice kAxis[] = {{"Global", "AXIS=GLOBAL"}, {"Local", "AXIS=LOCAL"}};
// A column's place in this array is the second index that cells() takes, so inserting or
// reordering columns changes what the tests below look at. No test item fills "Z Coordinate",
// which makes it the example of a column the item leaves out.
constexpr Column kNodes[] = {{"Node", 6, 11, 0}, {"X Coordinate", 14, 14, 0},
                             {"Z Coordinate", 14, 14, 1, "0"}};
constexpr Column kWaveV2[] = {{"Amplitude", 12, 14, 0}, {"Period", 12, 12, 0}};
constexpr Column kWaveV1[] = {{"Amplitude", 12, 14, 0}};
// The value checks are exercised here: Node is held to a positive integer, DOF to a number from 1
// to 6 and Axis to the texts of kAxis. DOF is also the column that files of a 2D program get
// mapped.
constexpr Column kSprings[] = {{"Node", 6, 11, 0}, {"DOF", 6, 19, 0}, {"Axis", 8, 9, 1, "Global", kAxis}};
// The blank at the end of the name is deliberate: column names are compared with it, so trimming
// it here would break the test for it.
constexpr Column kBlank[] = {{"Element ", 10, 11, 0}};
// Tests address these menus by position, through menu(i) and cells(m, c). The two wave menus share
// one name and differ in their version, 2 in the first and 1 in the second, so only the dims line
// of an item can tell which of them is meant.
constexpr Menu kMenus[] = {
    {100, "Nodes - Define Directly", 1, 2, kNodes},
    {101, "Wave - User Specified", 2, 5, kWaveV2},
    {102, "Wave - User Specified", 1, 2, kWaveV1},
    {103, "Node Springs", 1, 2, kSprings},
    {104, "Spectrum - Force", 1, 2, kBlank},
};
// The first value is what an option falls back to when a file names a value it does not have, here
// 1139.
constexpr OptionValue kTypes[] = {{1139, "Static"}, {1140, "Dynamic"}, {1185, "Frequency Domain Dynamic"}};
// The numbers of kModeA and kModeB do not overlap, so a test can tell from optionValue() alone
// which of the two options named "Mode" took a value.
constexpr OptionValue kModeA[] = {{1, "Alpha"}, {2, "Beta"}};
constexpr OptionValue kModeB[] = {{3, "Gamma"}, {4, "Delta"}};
constexpr OptionValue kOld[] = {{7, "Old"}, {8, "Older"}};
// The bool separates options whose selection is recorded (true) from legacy ones that are accepted
// without a warning but leave no selection (false). "Empty Legacy" has no values at all and so
// accepts a text it cannot look up. The legacy test refers to kOptions[3] by position.
constexpr Option kOptions[] = {
    {1006, "Analysis Type", true, kTypes},
    {20, "Mode", true, kModeA},
    {21, "Mode", true, kModeB},
    {22, "Legacy Thing", false, kOld},
    {23, "Empty Legacy", false, {}},
};
constexpr ModuleCatalogue kTestCatalogue = {"Analysis", kMenus, kOptions};

// What one call of readGuiFile gave: its return value and the messages logged during that call
// alone.
struct Read {
    bool result = false;
    std::string log;
};

// One Conversion lives through a whole test, so each further read() goes into a catalogue that
// still holds what the file before left there. Some tests depend on that; those that need a clean
// start call catalogue.empty() themselves.
class ReaderTest : public test::ScratchTest {
protected:
    // The base class goes first, as it prepares the scratch folder that write() uses. The reader
    // is handed a pointer to the fixture's log, so messages gather there until read() takes them.
    void SetUp() override {
        ScratchTest::SetUp();
        conversion.catalogue.install(kTestCatalogue);
        conversion.readerLog = &log;
    }
    // Writes the text to a file, opens it in text mode and converts it through the FILE* overload.
    // The log is copied into the result and then cleared, so that the messages of one read never
    // show up in the next; the catalogue is left as it is.
    Read read(const std::string& text) {
        const auto p = write("input.kv3", text);
        std::FILE* f = std::fopen(p.string().c_str(), "r");
        Read r;
        r.result = readGuiFile(conversion, f);
        std::fclose(f);
        r.log = log;
        log.clear();
        return r;
    }
    const Menu& menu(std::size_t i) { return kMenus[i]; }
    // Takes the menu's place in kMenus and the column's place within that menu, and copies the
    // cells out as strings so that they can be compared with a list.
    std::vector<std::string> cells(std::size_t m, std::size_t c) {
        return conversion.catalogue.cells(kMenus[m], c).texts();
    }
    using V = std::vector<std::string>;
    Conversion conversion;
    std::string log;
};

// The trailing 2 passed for the first wave item puts a version on its dims line; the second wave
// item has none and counts as version 1. So "1.5" lands in kMenus[1] and "2.5", "3.5" in
// kMenus[2], though both items carry the same name.
TEST_F(ReaderTest, ReadsMenusByNameWithoutRegardToCaseAndByVersion) {
    const Read r = read(test::GuiFile()
                            .menu("NODES - define directly", {{"node", {"1", "2"}}, {"X Coordinate", {"0.0", "10.0"}}})
                            .menu("Wave - User Specified", {{"Amplitude", {"1.5"}}}, 2)
                            .menu("wave - user specified", {{"Amplitude", {"2.5", "3.5"}}})
                            .text());
    EXPECT_TRUE(r.result);
    EXPECT_EQ(r.log, "");
    EXPECT_EQ(cells(0, 0), (V{"1", "2"}));
    EXPECT_EQ(cells(0, 1), (V{"0.0", "10.0"}));
    EXPECT_EQ(cells(0, 2), (V{"", ""})) << "a column absent from the item gets empty rows";
    EXPECT_EQ(cells(1, 0), (V{"1.5"}));
    EXPECT_EQ(cells(1, 1), (V{""}));
    EXPECT_EQ(cells(2, 0), (V{"2.5", "3.5"})) << "two numbers on the dims line mean version 1";
}

// The wave item says "3 2 3": two blocks of three lines, version 3, which the catalogue lacks, so
// the six lines a to f must be passed over. The table's "2 2" covers the four lines x to w. One
// line too many or too few and the next item header would not be found, which the nodes item at
// the end proves.
TEST_F(ReaderTest, SkippedItemsConsumeExactlyTheirLines) {
    const Read r = read(test::GuiFile()
                            .raw("***** MENU *****\nWave - User Specified\n3 2 3\na\nb\nc\nd\ne\nf\n")
                            .raw("***** TABLE *****\nSomething\n2 2\nx\ny\nz\nw\n")
                            .menu("Nodes - Define Directly", {{"Node", {"7"}}, {"Colour", {"red"}}, {"X Coordinate", {"1"}}})
                            .text());
    EXPECT_TRUE(r.result);
    EXPECT_EQ(r.log,
              "WARNING: \"Wave - User Specified\" ignored.\n"
              "WARNING: Unrecognised data type \"***** TABLE *****\"\n"
              "WARNING: \"Something\" ignored.\n"
              "WARNING: \"Nodes - Define Directly\" column \"Colour\" ignored.\n");
    EXPECT_EQ(cells(0, 0), (V{"7"}));
    EXPECT_EQ(cells(0, 1), (V{"1"}));
}

TEST_F(ReaderTest, ColumnNameWithTrailingBlankMatchesOnlyWithIt) {
    Read r = read(test::GuiFile().menu("Spectrum - Force", {{"Element ", {"5"}}}).text());
    EXPECT_EQ(r.log, "");
    EXPECT_EQ(cells(4, 0), (V{"5"}));
    // Without this the second item, which also has one row, would leave the "5" of the first read
    // in place, because a column missing from an item keeps its values when their number fits.
    conversion.catalogue.empty();
    r = read(test::GuiFile().menu("Spectrum - Force", {{"Element", {"6"}}}).text());
    EXPECT_EQ(r.log, "WARNING: \"Spectrum - Force\" column \"Element\" ignored.\n");
    EXPECT_EQ(cells(4, 0), (V{""}));
}

// The first number on the dims line counts the column name too, so "1 1" means one block with no
// rows. The earlier read puts a row into the menu first, to show that an item of no rows takes old
// data away.
TEST_F(ReaderTest, ZeroRowsLeaveTheMenuWithoutData) {
    read(test::GuiFile().menu("Nodes - Define Directly", {{"Node", {"1"}}}).text());
    EXPECT_TRUE(conversion.catalogue.holdsData(menu(0)));
    const Read r = read(test::GuiFile().raw("***** MENU *****\nNodes - Define Directly\n1 1\nNode\n").text());
    EXPECT_TRUE(r.result);
    EXPECT_FALSE(conversion.catalogue.holdsData(menu(0)));
}

// Messages come column by column, not row by row: row 2 of Node is reported before row 1 of DOF. A
// failed number check only warns, while a choice that is not in the list is also emptied in the
// catalogue.
TEST_F(ReaderTest, ValuesAreCheckedAndBadChoicesEmptied) {
    const Read r = read(test::GuiFile()
                            .menu("Node Springs", {{"Node", {"1", "x"}}, {"DOF", {"9", "2"}}, {"Axis", {"local", "Sideways"}}})
                            .text());
    EXPECT_TRUE(r.result);
    EXPECT_EQ(r.log,
              "Node Springs, row 2: WARNING: Node must be a positive integer.\n\"x\" is an invalid value.\n"
              "Node Springs, row 1: WARNING: DOF must be a number between 1 and 6.\n\"9\" is an invalid value.\n"
              "Node Springs, row 2: WARNING: \"Sideways\" is an invalid value for \"Axis\"\n");
    EXPECT_EQ(cells(3, 0), (V{"1", "x"})) << "bad values are kept";
    EXPECT_EQ(cells(3, 2), (V{"local", ""})) << "a bad choice is emptied, the case of a good one kept";
}

// In a 2D file the third degree of freedom is the rotation that a 3D model numbers 6, so a DOF of
// 3 becomes 6 and a DOF of 2 stays. The header warning comes before the row's message, since the
// dimension is read before the items.
TEST_F(ReaderTest, TwoDimensionalFilesMapDof3To6) {
    Read r = read(test::GuiFile("Analysis", "2D").menu("Node Springs", {{"DOF", {"3", "2"}}}).text());
    EXPECT_EQ(r.log,
              "WARNING: This file was written by a 2D program.\n\n"
              "Node Springs, row 1: WARNING: 2D DOF number 3 mapped to 3D DOF number 6.\n");
    EXPECT_EQ(cells(3, 1), (V{"6", "2"}));
    r = read(test::GuiFile("Analysis", "2D").menu("Node Springs", {{"Node", {"3"}}}).text());
    EXPECT_EQ(cells(3, 0), (V{"3"})) << "only the DOF column is mapped";
    // The flag belongs to the file being read: a 3D file read next is not mapped.
    r = read(test::GuiFile().menu("Node Springs", {{"DOF", {"3"}}}).text());
    EXPECT_EQ(r.log, "");
    EXPECT_EQ(cells(3, 1), (V{"3"}));
}

TEST_F(ReaderTest, OptionsSelectTheirValue) {
    const Catalogue& cat = conversion.catalogue;
    Read r = read(test::GuiFile().option("analysis type", "frequency domain dynamic").text());
    EXPECT_EQ(r.log, "");
    EXPECT_EQ(cat.optionValue(1006), 1185);
    // The previous read had selected 1185, so the 1139 expected here also shows that an old
    // selection does not survive a value that is not recognised.
    r = read(test::GuiFile().option("Analysis Type", "Nonsense").text());
    EXPECT_EQ(r.log, "WARNING: Option \"Analysis Type Nonsense\" ignored.\n");
    EXPECT_EQ(cat.optionValue(1006), 1139) << "an unmatched value leaves index 0";
    // Two options of one name: the first that holds the value takes it.
    r = read(test::GuiFile().option("Mode", "Delta").text());
    // "Delta" is missing from the option 20 list, so the search goes on to option 21. The first
    // "Mode" stays at its first value, and no warning is given, as one of the two did take the
    // text.
    EXPECT_EQ(r.log, "");
    EXPECT_EQ(cat.optionValue(20), 1);
    EXPECT_EQ(cat.optionValue(21), 4);
    // Only "Unknown" may be reported. "Wave", "riser type" and "Jonswap Type" are not in kOptions
    // either, yet they pass without a warning, so the reader must accept them apart from the
    // catalogue. "Older" is the second value of its option, so a recorded selection would show as
    // 1 instead of 0.
    r = read(test::GuiFile()
                 .option("Legacy Thing", "Older")
                 .option("Empty Legacy", "x")
                 .option("Wave", "Regular")
                 .option("riser type", "x")
                 .option("Jonswap Type", "x")
                 .option("Unknown", "value")
                 .text());
    EXPECT_TRUE(r.result);
    EXPECT_EQ(r.log, "WARNING: Option \"Unknown value\" ignored.\n");
    EXPECT_EQ(cat.selected(kOptions[3]), 0) << "legacy options are recognised, not recorded";
}

// A header that does not fit is a warning and never a failure: each row expects a true result.
// Program and module names are compared without regard to case and may end in "-3D". The article
// in the module warning depends on the letter as written, "an" before "Analysis Plus" but "a"
// before "analysis plus".
TEST_F(ReaderTest, HeaderCheck) {
    struct Case {
        std::string program, version, dimension, module, log;
    } cases[] = {
        {"Kelvane-3D", "7.3", "3D", "Analysis", ""},
        {"Kelvane", "7.3", "3D", "analysis-3d", ""},
        {"kelvane", "6.1", "3D", "Analysis", "WARNING: This file was written by kelvane version 6.1\n\n"},
        {"Kelvane", "7.3", "3", "Analysis", "WARNING: This file was written by a 3 program.\n\n"},
        {"Kelvane", "7.3", "3D", "Modes", "WARNING: This is a Modes file.\n\n"},
        {"Kelvane", "7.3", "3D", "Analysis Plus", "WARNING: This is an Analysis Plus file.\n\n"},
        {"Kelvane", "7.3", "3D", "analysis plus", "WARNING: This is a analysis plus file.\n\n"},
    };
    for (const Case& c : cases) {
        const Read r = read(test::GuiFile(c.module, c.dimension, c.program, c.version).text());
        EXPECT_TRUE(r.result) << c.module;
        EXPECT_EQ(r.log, c.log) << c.program << " " << c.dimension << " " << c.module;
    }
}

// Each text breaks off or goes wrong one step further into the file than a valid one would, and
// reading must return false with just the message of that step. A blank dims line is told apart
// from a missing one: the first reports -1 values found, the second that nothing could be read.
TEST_F(ReaderTest, ItemErrorsEndReading) {
    // The five header lines stop before the item count, so each case supplies its own count, or
    // none at all.
    const std::string head = "OBX GUI file\nKelvane-3D\n7.3\n3D\nAnalysis\n";
    struct Case {
        std::string text;
        std::string log;
    } cases[] = {
        {"OBX GUI\nKelvane-3D\n7.3\n3D\nAnalysis\n0\n", "ERROR: Invalid header information\n"},
        {head + "zero\n", "ERROR: Invalid header information\n"},
        {head, "ERROR: Invalid header information\n"},
        {head + "1\n", "ERROR: End of file reading item header\n"},
        {head + "1\n**** MENU\n", "ERROR: Invalid item header: \"**** MENU\"\n"},
        {head + "1\n***** MENU *****\n", "ERROR: End of file reading name for item \"***** MENU *****\"\n"},
        {head + "1\n***** MENU *****\nNodes\n", "ERROR: Could not read from file\n"},
        {head + "1\n***** MENU *****\nNodes\n\n",
         "ERROR: Error reading \"Nodes\".\nLine 2: expected 2 or 3 values, found -1\n"},
        {head + "1\n***** MENU *****\nNodes\n5\n",
         "ERROR: Error reading \"Nodes\".\nLine 2: expected 2 or 3 values, found 1\n"},
        {head + "1\n***** MENU *****\nUnknown\n3 2\nA\n1\n",
         "WARNING: \"Unknown\" ignored.\nERROR: Error reading data.\n\n"},
        {head + "1\n***** OPTION *****\nMode\n2 1\n", "WARNING: End of file reading option \"Mode\"\n"},
        // A failing item stops the loop: the second item is never read.
        {head + "2\n**bad\n***** OPTION *****\nMode\n2 1\nBeta\n", "ERROR: Invalid item header: \"**bad\"\n"},
    };
    // An ignored menu that runs past the end of the file is an error, unlike a menu of the
    // catalogue, whose missing values are filled in. An option cut short logs only a warning, but
    // the result is still false.
    for (const Case& c : cases) {
        const Read r = read(c.text);
        EXPECT_FALSE(r.result) << c.text;
        EXPECT_EQ(r.log, c.log) << c.text;
    }
    // The last case holds a valid "Beta" behind a bad item header. Option 20 still being at its
    // first value, 1, confirms that reading stopped at the bad item.
    EXPECT_EQ(conversion.catalogue.optionValue(20), 1);
}

// With a count of zero there is nothing to loop over and the read succeeds, whereas a header that
// ends before its count is an error.
TEST_F(ReaderTest, NoItemsIsSuccess) {
    const Read r = read(test::GuiFile().text());
    EXPECT_TRUE(r.result);
    EXPECT_EQ(r.log, "");
}

// Here "4 2" promises three rows in two blocks. X Coordinate has one value before the file ends,
// so it gets two empty texts, and Z Coordinate, absent from the item, gets three.
TEST_F(ReaderTest, EndOfFileInsideAColumnBlockReadsEmptyValues) {
    const std::string head = "OBX GUI file\nKelvane-3D\n7.3\n3D\nAnalysis\n1\n***** MENU *****\nNodes - Define Directly\n";
    // Second column ends after one of its three values.
    Read r = read(head + "4 2\nNode\n1\n2\n3\nX Coordinate\n0.5\n");
    EXPECT_TRUE(r.result);
    EXPECT_EQ(cells(0, 0), (V{"1", "2", "3"}));
    EXPECT_EQ(cells(0, 1), (V{"0.5", "", ""}));
    EXPECT_EQ(cells(0, 2), (V{"", "", ""}));
    // A dims line claiming a billion rows in a short file gives the rows the file holds.
    r = read(head + "1000000000 3\nNode\n1\n2\n");
    // Of the 999999999 rows claimed, two are in the file. Far more are missing than the reader is
    // willing to fill, so the menu is cut to the two it has, and the absent column follows with
    // two empty texts.
    EXPECT_EQ(cells(0, 0), (V{"1", "2"}));
    EXPECT_EQ(cells(0, 2), (V{"", ""}));
}

// A menu item promises L - 1 rows. An item without column blocks, or one cut short
// by the end of the file, still counts as L - 1 rows: the values the file does not
// hold are empty texts, and every column of the menu that does not hold L - 1
// cells gets L - 1 empty texts, so a column the item leaves out keeps its values
// exactly when they number L - 1.
TEST_F(ReaderTest, ItemsWithoutColumnsOrCutShortKeepTheRowsTheyPromise) {
    const std::string menuHead = "***** MENU *****\nNodes - Define Directly\n";
    // Z Coordinate is left out of both earlier files, so it holds only empty texts before the
    // second file is read.
    const std::string twoRows = test::GuiFile()
                                    .menu("Nodes - Define Directly", {{"Node", {"1", "2"}}, {"X Coordinate", {"0.5", "1.5"}}})
                                    .text();
    const std::string threeRows =
        test::GuiFile()
            .menu("Nodes - Define Directly", {{"Node", {"1", "2", "3"}}, {"X Coordinate", {"0.5", "1.5", "2.5"}}})
            .text();
    const V none;
    // Two rows of the table show the rule. After twoRows, "3 0" promises 3 - 1 = 2 rows, which
    // Node already holds, so "1", "2" stay. "4 0" promises 3 rows, the two held do not fit, and
    // Node becomes three empty texts.
    struct Case {
        const char* what;
        std::string earlier;  // a file read before, into the same catalogue (or none)
        std::string item;     // the lines of the second file's item after its menu name
        V node, x, z;
    } cases[] = {
        {"no columns, nothing before", "", "3 0\n", {"", ""}, {"", ""}, {"", ""}},
        {"no columns after an item of as many rows", twoRows, "3 0\n", {"1", "2"}, {"0.5", "1.5"}, {"", ""}},
        {"no columns after an item of fewer rows", twoRows, "4 0\n", {"", "", ""}, {"", "", ""}, {"", "", ""}},
        {"no columns and a negative count of blocks", twoRows, "3 -1\n", {"1", "2"}, {"0.5", "1.5"}, {"", ""}},
        {"no columns and no rows", twoRows, "1 0\n", none, none, none},
        {"cut, another column of fewer rows", twoRows, "4 1\nNode\n5\n3\n", {"5", "3", ""}, {"", "", ""}, {"", "", ""}},
        {"cut, another column of as many rows", threeRows, "4 1\nNode\n5\n3\n", {"5", "3", ""}, {"0.5", "1.5", "2.5"}, {"", "", ""}},
        {"cut after the column name", threeRows, "4 2\nX Coordinate\n", {"1", "2", "3"}, {"", "", ""}, {"", "", ""}},
        {"cut before a column name", twoRows, "3 2\nNode\n7\n8\n", {"7", "8"}, {"0.5", "1.5"}, {"", ""}},
        {"cut right after the dims line", twoRows, "3 2\n", {"1", "2"}, {"0.5", "1.5"}, {"", ""}},
        {"cut inside an ignored column", twoRows, "4 2\nColour\nred\n", {"", "", ""}, {"", "", ""}, {"", "", ""}},
    };
    for (const Case& c : cases) {
        // Starting from an empty catalogue means that values kept by the second file can come only
        // from this row's own earlier file.
        conversion.catalogue.empty();
        if (!c.earlier.empty()) read(c.earlier);
        const Read r = read(test::GuiFile().raw(menuHead + c.item).text());
        EXPECT_TRUE(r.result) << c.what;
        EXPECT_EQ(cells(0, 0), c.node) << c.what;
        EXPECT_EQ(cells(0, 1), c.x) << c.what;
        EXPECT_EQ(cells(0, 2), c.z) << c.what;
        EXPECT_EQ(conversion.catalogue.holdsData(menu(0)), !c.node.empty()) << c.what;
    }
}

// Rows the file does not hold are made up to 100000 of them; past that the item
// keeps only the rows the file holds, with a warning.
TEST_F(ReaderTest, RowsMissingFromTheFileAreFilledUpToALimit) {
    // The menu name alone precedes each dims line, so that the case texts can begin with the row
    // count they test.
    const std::string menuHead = "***** MENU *****\nNodes - Define Directly\n";
    struct Case {
        std::string item;
        std::size_t rows;
        std::string log;
    } cases[] = {
        {"100001 0\n", 100000, ""},
        {"100002 0\n", 0,
         "WARNING: \"Nodes - Define Directly\": 100001 of the 100001 rows of the item are not in the "
         "file, more than the 100000 rows filled with empty texts; the menu holds the 0 rows the file gives.\n"},
        {"100003 1\nNode\n1\n2\n", 100002,
         "WARNING: End of file inside the item \"Nodes - Define Directly\": the values missing read as empty texts.\n"},
        {"100004 1\nNode\n1\n2\n", 2,
         "WARNING: \"Nodes - Define Directly\": 100001 of the 100003 rows of the item are not in the "
         "file, more than the 100000 rows filled with empty texts; the menu holds the 2 rows the file gives.\n"},
    };
    for (const Case& c : cases) {
        conversion.catalogue.empty();
        const Read r = read(test::GuiFile().raw(menuHead + c.item).text());
        EXPECT_TRUE(r.result) << c.item;
        EXPECT_EQ(r.log, c.log) << c.item;
        // All three columns must agree on the number of rows, including the ones the item does not
        // mention; rows of a menu are read across its columns.
        for (std::size_t column = 0; column < 3; ++column)
            EXPECT_EQ(conversion.catalogue.cells(menu(0), column).size(), c.rows) << c.item << column;
    }
    // The catalogue still holds the last case, the one past the limit: the values that were in the
    // file survive the cut.
    EXPECT_EQ(cells(0, 0), (V{"1", "2"}));
}

// The item count is read as "%d\n" reads it: white space before it and after it,
// blank lines included, is passed over, and the first item header starts at the
// next other character.
TEST_F(ReaderTest, ItemCountReadsLikeAScanOfAnIntegerAndALineEnd) {
    const std::string head = "OBX GUI file\nKelvane-3D\n7.3\n3D\nAnalysis\n";
    const std::string item = "***** OPTION *****\nMode\n2 1\nBeta\n";
    struct Case {
        std::string text;
        bool result;
        int value;  // the value the option "Mode" then holds
        std::string log;
    } cases[] = {
        {head + "1\n" + item, true, 2, ""},
        {head + "1   \n\n  \t\n\n" + item, true, 2, ""},
        {head + "1\r\n\r\n" + item, true, 2, ""},
        {head + "\n\n  1\n" + item, true, 2, ""},
        {head + "1 " + item, true, 2, ""},
        {head + "1\n   " + item, true, 2, ""},
        {head + "1x\n" + item, false, 1, "ERROR: Invalid item header: \"x\"\n"},
        {head + "+1\n" + item, true, 2, ""},
        {head + "\n   \n", false, 1, "ERROR: Invalid header information\n"},
        {head + "-\n" + item, false, 1, "ERROR: Invalid header information\n"},
        {head + "99999999999\n" + item, false, 1, "ERROR: Invalid header information\n"},
    };
    for (const Case& c : cases) {
        conversion.catalogue.empty();
        const Read r = read(c.text);
        EXPECT_EQ(r.result, c.result) << c.text;
        EXPECT_EQ(r.log, c.log) << c.text;
        EXPECT_EQ(conversion.catalogue.optionValue(20), c.value) << c.text;
    }
}

TEST_F(ReaderTest, CrLfLinesAndLongLinesReadWhole) {
    std::string text = test::GuiFile().menu("Node Springs", {{"Node", {"1"}}, {"Axis", {"Local"}}}).text();
    // A CR goes in front of each line feed. If it were left on the lines, "Local\r" would match no
    // choice and "1\r" would be no integer, so the empty log covers both.
    std::string crlf;
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    Read r = read(crlf);
    EXPECT_TRUE(r.result);
    EXPECT_EQ(r.log, "");
    EXPECT_EQ(cells(3, 2), (V{"Local"}));
    // The value is far longer than a line buffer of fixed size would take. It must arrive in one
    // piece: a split would push its tail into row 2 in place of the "2". It fails the integer
    // check, so the message repeats it whole.
    const std::string longValue(100000, '7');
    r = read(test::GuiFile().menu("Node Springs", {{"Node", {longValue, "2"}}}).text());
    EXPECT_EQ(r.log, "Node Springs, row 1: WARNING: Node must be a positive integer.\n\"" + longValue +
                         "\" is an invalid value.\n");
    EXPECT_EQ(cells(3, 0), (V{longValue, "2"}));
}

// The columns are given in the order Axis, Node, DOF, unlike the catalogue's, so the emptied
// choices and the cut "2" come before values that must not move. The length of 6 given to
// std::string is needed to carry the NUL and the tail behind it into the file.
TEST_F(ReaderTest, CellsStayInPlaceWhateverTheLinesBeforeThemDropped) {
    // Cells are kept where the file holds them; a line end of CR LF, a value cut
    // at a NUL and a bad choice emptied all shorten a line, and every later
    // column and menu must still read its own values.
    std::string text = test::GuiFile()
                           .menu("Node Springs", {{"Axis", {"Bogus", "local", "Sideways", "Global"}},
                                                  {"Node", {"1", std::string("2\0tail", 6), "3", "4"}},
                                                  {"DOF", {"1", "2", "3", "4"}}})
                           .menu("Nodes - Define Directly", {{"Node", {"7", "8"}}, {"X Coordinate", {"0.5", ""}}})
                           .text();
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // A text of a round size (whole pages, 8192 bytes, padded with a comment-like
    // tail after the items) ends where its buffer's room ends but for the NUL.
    std::string paged = text + std::string(8192 - text.size() - 1, 'x') + "\n";
    // The three contents must give the same cells. The padding of the last one follows the items
    // counted in the header, so it is not read as an item, but it brings the text to exactly 8192
    // bytes.
    for (const std::string& content : {text, crlf, paged}) {
        const Read r = read(content);
        EXPECT_TRUE(r.result);
        EXPECT_EQ(cells(3, 2), (V{"", "local", "", "Global"}));
        EXPECT_EQ(cells(3, 0), (V{"1", "2", "3", "4"}));
        EXPECT_EQ(cells(3, 1), (V{"1", "2", "3", "4"}));
        EXPECT_EQ(cells(0, 0), (V{"7", "8"}));
        EXPECT_EQ(cells(0, 1), (V{"0.5", ""}));
        EXPECT_EQ(cells(0, 2), (V{"", ""}));
        // "Bogus" was emptied, so the first empty row is row 0. The Node column has no empty cell
        // and answers with kNone, not with its size.
        const CellList& axis = conversion.catalogue.cells(menu(3), 2);
        EXPECT_EQ(axis.firstEmpty(), 0u);
        EXPECT_STREQ(axis.c_str(3), "Global");
        EXPECT_EQ(conversion.catalogue.cells(menu(3), 0).firstEmpty(), CellList::kNone);
        // Read through the stream alike.
        const auto p = write("again.kv3", content);
        std::FILE* f = std::fopen(p.string().c_str(), "r");
        // The same content goes through the overload that takes a LineReader. The file is closed
        // only after the reader has returned, as the lines come from it.
        LineReader lines(f);
        readGuiFile(conversion, lines);
        std::fclose(f);
        EXPECT_EQ(cells(3, 2), (V{"", "local", "", "Global"}));
        EXPECT_EQ(cells(3, 0), (V{"1", "2", "3", "4"}));
        EXPECT_EQ(cells(0, 1), (V{"0.5", ""}));
        // Calling readGuiFile directly leaves its warnings about the bad choices in the fixture's
        // log, where the next read() would count them as its own.
        log.clear();
    }
}

TEST_F(ReaderTest, ColumnsReadInPlaceAnswerRowsInAnyOrder) {
    // Past the marks kept every 64 rows, forwards, backwards and after changes.
    std::vector<std::string> nodes;
    // Every 50th row is empty, so the first empty one is index 49, and index 99 is empty too,
    // which matters for the resizing below.
    for (int i = 1; i <= 300; ++i) nodes.push_back(i % 50 == 0 ? "" : std::to_string(i));
    read(test::GuiFile().menu("Nodes - Define Directly", {{"Node", nodes}}).text());
    // A copy, so the changes below are made to this list and not through a reference into the
    // catalogue.
    CellList list = conversion.catalogue.cells(menu(0), 0);
    ASSERT_EQ(list.size(), 300u);
    EXPECT_EQ(list.firstEmpty(), 49u);
    // Rows on both sides of a mark (63, 64, 65), jumps backwards and an empty row: an answer must
    // not depend on which row was asked for before.
    for (std::size_t i : {299u, 0u, 64u, 63u, 65u, 128u, 200u, 199u, 49u, 1u, 298u})
        EXPECT_EQ(list[i], nodes[i]) << i;
    EXPECT_EQ(findCellIndex(list, "251"), 250);
    // Rows 0 to 99 stay, "extra" becomes row 100 and the second resize adds rows 101 and 102 as
    // empty texts. Added cells do not come from the file's text, so the list must answer from both
    // kinds in one sequence.
    list.resize(100);
    list.append("extra");
    list.resize(103);
    ASSERT_EQ(list.size(), 103u);
    EXPECT_EQ(list[98], "99");
    EXPECT_EQ(list[99], "");
    EXPECT_EQ(list[100], "extra");
    EXPECT_STREQ(list.c_str(102), "");
    std::vector<std::string> expected(nodes.begin(), nodes.begin() + 100);
    expected.insert(expected.end(), {"extra", "", ""});
    EXPECT_EQ(list.texts(), expected);
    // The cut falls before index 49, the first empty row, so a remembered position of that row
    // would now be wrong and has to be dropped.
    list.resize(40);
    EXPECT_EQ(list.firstEmpty(), CellList::kNone) << "the empty rows were dropped";
    EXPECT_EQ(list[39], "40");
}

TEST_F(ReaderTest, LargeInputsReadWholeFromAFileOrAPipe) {
    // Past the size whose room is taken as whole pages at once: from a file that
    // tells its size, and from a pipe that does not, whose room grows as it reads.
    std::vector<std::string> nodes, xs;
    // Every seventh X value is empty, the first at index 6, so that blank lines are spread over
    // the whole text and a lost one would shift all values after it.
    for (int i = 1; i <= 400000; ++i) {
        nodes.push_back(std::to_string(i));
        xs.push_back(i % 7 == 0 ? std::string() : std::to_string(i) + ".25");
    }
    const std::string text =
        test::GuiFile().menu("Nodes - Define Directly", {{"Node", nodes}, {"X Coordinate", xs}}).text();
    // Guards the test itself: with a smaller text it would no longer reach the size it is meant
    // for, and would pass without testing it.
    ASSERT_GT(text.size(), std::size_t{5} << 20);
    const Read r = read(text);
    EXPECT_TRUE(r.result);
    EXPECT_EQ(r.log, "");
    EXPECT_EQ(cells(0, 0), nodes);
    EXPECT_EQ(cells(0, 1), xs);
    EXPECT_EQ(conversion.catalogue.cells(menu(0), 1).firstEmpty(), 6u);
#ifndef _WIN32
    // Without this the checks after the pipe could be met by cells left from the read of the file.
    conversion.catalogue.empty();
    const auto p = write("piped.kv3", text);
    // A pipe has no size to ask for and cannot be rewound, so the reader has to find the end by
    // reading. The quotes keep a path with blanks in one piece for the shell.
    std::FILE* pipe = ::popen(("cat '" + p.string() + "'").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    LineReader lines(pipe);
    EXPECT_TRUE(readGuiFile(conversion, lines));
    ::pclose(pipe);
    EXPECT_EQ(cells(0, 0), nodes);
    EXPECT_EQ(cells(0, 1), xs);
    // All 400000 rows are empty here without meeting the limit of 100000: that limit counts rows
    // missing from the file, and these rows are present in the other columns.
    EXPECT_EQ(cells(0, 2), V(nodes.size()));
#endif
}

TEST_F(ReaderTest, ControlZEndsTheTextOnWindowsOnly) {
    // Windows reads input files in text mode, where a Ctrl-Z ends the text; on
    // other systems it is a character like any other.
    const std::string text =
        test::GuiFile().menu("Nodes - Define Directly", {{"Node", {"1", "2\x1a", "3"}}}).text();
    read(text);
#ifdef _WIN32
    // The text ends inside the item: its missing row reads as an empty text.
    EXPECT_EQ(cells(0, 0), (V{"1", "2", ""}));
#else
    // The character stays part of the value and the row after it is read as usual.
    EXPECT_EQ(cells(0, 0), (V{"1", "2\x1a", "3"}));
#endif
}

TEST_F(ReaderTest, LegacyModesPostprocessingLines) {
    // The arrays are static because a constexpr object may hold addresses only of objects with
    // static storage. It also keeps them alive for the fixture's Conversion, which outlasts the
    // test body.
    static constexpr Column kView[] = {{"X Coordinate", 1, 14, 0}, {"Y Coordinate", 1, 14, 0}, {"Z Coordinate", 1, 14, 0}};
    static constexpr Column kUnits[] = {{"Units", 1, 10, 0}};
    static constexpr Menu kPm[] = {{6001, "Viewpoint", 1, 1, kView}, {6002, "Plot Units", 1, 1, kUnits}};
    static constexpr ModuleCatalogue kPmCatalogue = {"Modes postprocessing", kPm, {}};
    conversion.catalogue.install(kPmCatalogue);
    // The old format has no header and no names, just one value per line in the order of the
    // catalogue: three lines for the viewpoint, then one for the units. Blanks after "1.5" are
    // dropped. The blank third line still uses up its place, or "metres" would end up as the Z
    // coordinate.
    const auto p = write("old.pm3", "1.5   \n  2\n\nmetres\n");
    std::FILE* f = std::fopen(p.string().c_str(), "r");
    LineReader lines(f);
    EXPECT_TRUE(readLegacyModesPostprocessing(conversion, lines));
    std::fclose(f);
    EXPECT_EQ(conversion.catalogue.cells(kPm[0], 0).texts(), (V{"1.5"}));
    EXPECT_FALSE(conversion.catalogue.cells(kPm[0], 1).present()) << "a line starting with a blank is left";
    EXPECT_FALSE(conversion.catalogue.cells(kPm[0], 2).present());
    EXPECT_EQ(conversion.catalogue.cells(kPm[1], 0).texts(), (V{"metres"}));
}

// Whole modes postprocessing files through the entry point: what the reader made
// of rows the file does not hold, and of the lines after the item count, as the
// plot writer then reports it.
class ReaderFileTest : public test::ScratchTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ReaderFileTest, WritesTheExpectedFile) {
    // One name serves for the input, the expected output and the test itself, so a new case needs
    // both fixture files under the same stem.
    const std::string name = GetParam();
    const auto input = write(name + ".pm3", test::readFixture("reader/" + name + ".pm3"));
    const test::Call call = test::generate(input);
    ASSERT_EQ(call.count, 1);
    EXPECT_EQ(test::readFile(path(name + ".PMO")), test::readFixture("reader/" + name + ".PMO"));
}

// GoogleTest accepts only letters, digits and underscores in these names, which the fixture stems
// must therefore keep to, and each may occur only once.
INSTANTIATE_TEST_SUITE_P(Fixtures, ReaderFileTest,
                         ::testing::Values("no_columns", "no_columns_after_rows", "cut_item_full_columns",
                                           "cut_item_short_columns", "count_then_blank_lines",
                                           "fill_at_limit", "fill_past_limit"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The input is read whole before it is looked at: another process cutting the
// file short during the conversion changes nothing in it, and never ends the
// process. The seam cuts the input to nothing once it is read.
class InputCutShortTest : public test::ScratchTest {
protected:
    // The hook is a plain function and is given no path, so the test leaves it here for
    // cutToNothing to pick up.
    static std::string& cutPath() {
        static std::string path;
        return path;
    }
    // Uses the error_code overload so that no exception passes through the reader that calls it.
    // Success is demanded only outside Windows, where an open file can be cut.
    static void cutToNothing(std::FILE*) {
        std::error_code error;
        std::filesystem::resize_file(cutPath(), 0, error);
#ifndef _WIN32
        EXPECT_FALSE(error) << error.message();
#endif
    }
    // The hook outlives a test unless it is taken back. Resetting it here covers a test that ends
    // early, so that the inputs of later tests are not cut.
    void TearDown() override {
        setInputReadHook(nullptr);
        ScratchTest::TearDown();
    }
};

TEST_F(InputCutShortTest, ConvertsWhatWasRead) {
    // Long enough to span pages, its length no multiple of a page.
    std::string text = test::readFixture("postprocessing/pmo_full.pm3");
    // The blanks come after the last item and leave the output unchanged; they only make the input
    // longer than three pages of 4096 bytes.
    text += std::string(3 * 4096 + 17, ' ') + "\n";
    const auto input = write("cut.pm3", text);
    // The path has to be set before the hook is installed, since the hook reads it as soon as an
    // input has been read.
    cutPath() = input.string();
    setInputReadHook(cutToNothing);
    const test::Call call = test::generate(input);
    setInputReadHook(nullptr);
    ASSERT_EQ(call.count, 1);
    EXPECT_EQ(test::readFile(path("cut.PMO")), test::readFixture("postprocessing/pmo_full.PMO"));
#ifndef _WIN32
    // Without this check the test would also pass if the hook had never run and the input had
    // stayed whole.
    EXPECT_EQ(std::filesystem::file_size(input), 0u) << "the seam did cut the input";
#endif
}

// Does without the hook and cuts the file between the two steps of a read: inputLines() takes in
// the text, readGuiFile() then works on it. The 2000 rows take up more than 8192 bytes, so the
// text does not fit in a page or two.
TEST_F(InputCutShortTest, ReaderKeepsTheCellsOfATextCutAfterReading) {
    std::vector<std::string> nodes;
    for (int i = 1; i <= 2000; ++i) nodes.push_back(std::to_string(i));
    const std::string text = test::GuiFile().menu("Nodes - Define Directly", {{"Node", nodes}}).text() + "\n";
    const auto input = write("cut.kv3", text);
    Conversion conversion;
    conversion.catalogue.install(kTestCatalogue);
    std::FILE* f = std::fopen(input.string().c_str(), "r");
    ASSERT_NE(f, nullptr);
    LineReader lines = inputLines(f);
    std::error_code error;
    std::filesystem::resize_file(input, 0, error);  // as another process might
#ifndef _WIN32
    EXPECT_FALSE(error) << error.message();
#endif
    // By now the file on disk is empty, so all 2000 values must come from what the LineReader
    // already holds.
    EXPECT_TRUE(readGuiFile(conversion, lines));
    std::fclose(f);
    EXPECT_EQ(conversion.catalogue.cells(kMenus[0], 0).texts(), nodes);
}

}  // namespace
}  // namespace kv3d
