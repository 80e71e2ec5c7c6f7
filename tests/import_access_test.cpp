// Import-time cell access: the setter by id, the plain setter's rules (single-row
// replace with its duplicate WARNING, the replace-last of a table row, the BEL rule
// and the default-or-"0" fill, the "During import of menu" ERROR), the choice
// setter, the empty cell left in place, the menu emptier, the row-count equaliser,
// the option value setter, and the conversion messages carried to the error block
// of the next keyword file. Expected texts are worked out by hand from the rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/line_reader.h"
#include "catalogue/reader/import_access.h"
#include "catalogue/reader/reader.h"
#include "catalogue/tables/ids.h"
#include "catalogue/tables/tables.h"
#include "conversion/conversion.h"
#include "platform/text_file.h"
#include "tests/test_support.h"
#include "writer_common/keyword_file.h"

namespace kv3d {
namespace {

constexpr Choice kYesNo[] = {{"Yes", "YES"}, {"No", "NO"}};
constexpr Choice kMode[] = {{"Fast", "FAST"}, {"Slow", "SLOW"}, {"Off", ""}};

constexpr Column kDialogColumns[] = {{"Title", 10, 10, 3}, {"Steps", 10, 11, 1, "1"}};
constexpr Column kTableColumns[] = {
    {"Name", 10, 10, 0},                       // 0: free text, required
    {"Count", 10, 14, 2},                      // 1: carried down, real, no default
    {"Text", 10, 10, 2},                       // 2: carried down, free text, no default
    {"Level", 10, 14, 6, "5"},                 // 3: carried down (first row required), default
    {"Answer", 10, 9, 2, "Yes", kYesNo},       // 4: carried-down choice with a default
    {"Free", 10, 14, 3},                       // 5: optional real
    {"Mode", 10, 9, 3, nullptr, kMode},        // 6: optional choice
    {"Index", 10, 13, 6},                      // 7: carried down (first row required), integer
    {"Spare", 10, 138, 2},                     // 8: carried down, unchecked free text
};
constexpr Column kScatterColumns[] = {{"A", 10, 10, 3}, {"B", 10, 10, 3}, {"C", 10, 10, 3}};
constexpr Menu kMenus[] = {
    {9101, "Dialog", 1, kSingleRowMenu, kDialogColumns},
    {9102, "Table", 1, kTableMenu, kTableColumns},
    {9103, "Scatter", 1, 3, kScatterColumns},
    {9104, "Other", 1, kTableMenu, kScatterColumns},
};
constexpr OptionValue kKindValues[] = {{9301, "First"}, {9302, "Second"}, {9303, "Third"}};
constexpr Option kOptions[] = {{9201, "Kind", true, kKindValues}};
constexpr ModuleCatalogue kModule = {"Import Test", kMenus, kOptions};

constexpr const char* kBlockHead = "C\nC Errors encountered during file generation:\nC\n";

class ImportAccessTest : public test::WriterTest {
protected:
    ImportAccessTest() : WriterTest(kModule) {}
    void SetUp() override {
        WriterTest::SetUp();
        setConversionMenus(conversion, conversion.catalogue.menus());
    }
    std::vector<std::string> cells(int id, std::size_t column) {
        return conversion.catalogue.cells(menu(id), column).texts();
    }
    using Texts = std::vector<std::string>;
};

TEST_F(ImportAccessTest, SingleRowMenuReplacesItsValueAndWarnsUnlessOverwriting) {
    setImportCell(conversion, 9101, "Title", "first");
    setImportCell(conversion, 9101, "Title", "second");
    EXPECT_EQ(cells(9101, 0), Texts{"second"});
    setImportCell(conversion, 9101, "Steps", "3", ImportFlag::Overwrite);
    setImportCell(conversion, 9101, "Steps", "4", ImportFlag::Overwrite);
    EXPECT_EQ(cells(9101, 1), Texts{"4"});
    EXPECT_TRUE(conversion.log.success());
    EXPECT_EQ(errorBlock(), std::string(kBlockHead) +
                                "C WARNING: Duplicate data in import: The value for \"Title\" in the "
                                "menu \"Dialog\" has been set twice.\nC\n");
}

TEST_F(ImportAccessTest, TableAppendsRowsAndOverwriteReplacesOnlyATablesLastRow) {
    fill(9102, 0, {"a", "b"});
    setImportCell(conversion, 9102, "Name", "c");
    setImportCell(conversion, 9102, "Name", "d", ImportFlag::Overwrite);
    EXPECT_EQ(cells(9102, 0), (Texts{"a", "b", "d"}));
    // Overwriting into an empty table column adds its first row.
    setImportCell(conversion, 9102, "Free", "1.5", ImportFlag::Overwrite);
    EXPECT_EQ(cells(9102, 5), Texts{"1.5"});
    // Other table forms always append.
    fill(9103, 0, {"x"});
    setImportCell(conversion, 9103, "A", "y", ImportFlag::Overwrite);
    EXPECT_EQ(cells(9103, 0), (Texts{"x", "y"}));
    EXPECT_EQ(errorBlock(), "");
}

struct FillCase {
    const char* column;
    const char* value;
    const char* stored;
};

TEST_F(ImportAccessTest, EmptyOrBelValueFillsCarriedDownColumnsByDefaultOrZero) {
    const FillCase cases[] = {
        {"Count", "", "0"},        // kind 2, real, no default
        {"Count", "\a", "0"},      // a lone BEL is no data either
        {"Text", "", ""},          // kind 2, free text, no default
        {"Level", "", "5"},        // kind 6 with a default
        {"Index", "\a", "0"},      // kind 6, integer, no default
        {"Spare", "", ""},         // unchecked code: not among the numeric kinds
        {"Answer", "", "Yes"},     // choice column: its default display text
        {"Free", "", ""},          // kind 3: never filled
        {"Name", "\a", ""},        // kind 0: never filled
        {"Text", "a\ab\a", "a b "},  // every BEL of a value becomes a blank
        {"Text", "\a\a", "  "},    // two BELs are data
        {"Text", "line\n", "line"},  // a trailing line feed is dropped
    };
    for (const FillCase& c : cases) {
        conversion.catalogue.empty();
        setImportCell(conversion, 9102, c.column, c.value);
        const ImportColumn target = importColumn(conversion, 9102, c.column);
        ASSERT_TRUE(target) << c.column;
        EXPECT_EQ(conversion.catalogue.cells(menu(9102), target.column).texts(), Texts{c.stored})
            << c.column << " <- \"" << c.value << "\"";
    }
    EXPECT_TRUE(conversion.log.success());
    EXPECT_EQ(errorBlock(), "");
}

TEST_F(ImportAccessTest, BadValueIsStoredWithAnImportErrorAndALongValueStaysWhole) {
    setImportCell(conversion, 9102, "Count", "abc");
    EXPECT_EQ(cells(9102, 1), Texts{"abc"});
    EXPECT_FALSE(conversion.log.success());
    // A long legacy list keeps every character (no cut at a line buffer's size).
    std::string list;
    for (int i = 0; i < 200; ++i) list += std::to_string(1000 + i) + ",";
    ASSERT_GT(list.size(), 499u);
    setImportCell(conversion, 9102, "Text", list);
    EXPECT_EQ(cells(9102, 2), Texts{list});
    EXPECT_EQ(errorBlock(), std::string(kBlockHead) +
                                "C ERROR: During import of menu 'Table': Count must be a real number.\n"
                                "C \"abc\" is an invalid value.\nC\n");
}

TEST_F(ImportAccessTest, ChoiceSetterTurnsKeywordsIntoDisplayTexts) {
    setImportCell(conversion, 9102, "Answer", "NO");
    setImportCell(conversion, 9102, "Mode", "SLOW");
    EXPECT_EQ(cells(9102, 4), Texts{"No"});
    EXPECT_EQ(cells(9102, 6), Texts{"Slow"});
    // An empty keyword is the empty text; that is the keyword of "Off", but the
    // empty text is what is stored.
    setImportCell(conversion, 9102, "Mode", "");
    EXPECT_EQ(cells(9102, 6), (Texts{"Slow", ""}));
    EXPECT_EQ(errorBlock(), "");
}

TEST_F(ImportAccessTest, UnknownKeywordWarnsAndStoresTheEmptyTextOrTheColumnsDefault) {
    setImportCell(conversion, 9102, "Mode", "MEDIUM");   // optional: an empty cell
    setImportCell(conversion, 9102, "Answer", "yes");    // keywords match exactly
    setImportCell(conversion, 9102, "Answer", "Y\aS");   // BELs become blanks first
    EXPECT_EQ(cells(9102, 6), Texts{""});
    EXPECT_EQ(cells(9102, 4), (Texts{"Yes", "Yes"}));  // carried down: the default
    EXPECT_TRUE(conversion.log.success());
    EXPECT_EQ(errorBlock(), std::string(kBlockHead) +
                                "C WARNING: Unrecognised option type during import: 'MEDIUM'.\n"
                                "C WARNING: Unrecognised option type during import: 'yes'.\n"
                                "C WARNING: Unrecognised option type during import: 'Y S'.\n"
                                "C\n");
}

TEST_F(ImportAccessTest, SetterByIdNamesColumnsExactlyThePlainSetterWithoutRegardToCase) {
    setImportCell(conversion, 9102, "name", "lost");        // no such column by exact name
    setImportCell(conversion, 9999, "Name", "lost");        // no such menu
    setImportCell(conversion, 9102, "Name", std::nullopt);  // a none value
    EXPECT_FALSE(conversion.catalogue.holdsData(menu(9102)));
    setPlainCell(conversion, menu(9102), "NAME", "kept");
    setChoiceCell(conversion, menu(9102), "answer", "NO");  // exact name: nothing
    setChoiceCell(conversion, menu(9102), "Answer", "NO");
    EXPECT_EQ(cells(9102, 0), Texts{"kept"});
    EXPECT_EQ(cells(9102, 4), Texts{"No"});
    // Menus outside the conversion menu table are not reached by id.
    setConversionMenus(conversion, std::span<const Menu>(kMenus).first(1));
    setImportCell(conversion, 9102, "Name", "lost");
    EXPECT_EQ(cells(9102, 0), Texts{"kept"});
    EXPECT_EQ(errorBlock(), "");
}

TEST_F(ImportAccessTest, SkippedCellKeepsLaterValuesOnTheirRows) {
    const ImportColumn name = importColumn(conversion, 9102, "Name");
    const ImportColumn free = importColumn(conversion, 9102, "Free");
    setImportCell(conversion, name, "r1");
    leaveImportCellEmpty(conversion, free);
    setImportCell(conversion, name, "r2");
    setImportCell(conversion, free, "4");
    EXPECT_EQ(cells(9102, 5), (Texts{"", "4"}));
    EXPECT_EQ(cells(9102, 0), (Texts{"r1", "r2"}));
}

TEST_F(ImportAccessTest, EmptierClearsAMenuAndEqualiserPadsShortColumnsAtTheirEnd) {
    fill(9104, 0, {"1", "2", "3"});
    fill(9104, 1, {"4", "5", "6"});
    fill(9104, 2, {"7", "8", "9", "10"});
    fill(9103, 0, {"x", "y"});
    fill(9103, 1, {"z", "w"});
    fill(9101, 0, {"t"});
    equaliseRowCounts(conversion);
    EXPECT_EQ(cells(9104, 0), (Texts{"1", "2", "3", ""}));
    EXPECT_EQ(cells(9104, 1), (Texts{"4", "5", "6", ""}));
    EXPECT_EQ(cells(9104, 2), (Texts{"7", "8", "9", "10"}));
    EXPECT_EQ(cells(9103, 2), (Texts{"", ""}));  // a column without cells is shorter too
    EXPECT_EQ(cells(9101, 1), Texts{""});
    EXPECT_FALSE(conversion.catalogue.holdsData(menu(9102)));  // no data: left alone
    emptyMenu(conversion, menu(9104));
    EXPECT_FALSE(conversion.catalogue.holdsData(menu(9104)));
    EXPECT_TRUE(conversion.catalogue.holdsData(menu(9103)));
}

TEST_F(ImportAccessTest, OptionValueSetterSelectsByValueId) {
    setImportOption(conversion, 9201, 9303);
    EXPECT_EQ(conversion.catalogue.optionValue(9201), 9303);
    setImportOption(conversion, 9201, 1234);  // absent value: unchanged
    EXPECT_EQ(conversion.catalogue.optionValue(9201), 9303);
    setImportOption(conversion, 9299, 9301);  // absent option: nothing
    setImportOption(conversion, 9201, 9301);
    EXPECT_EQ(conversion.catalogue.optionValue(9201), 9301);
}

// The analysis catalogue's own cases.
class AnalysisImportAccessTest : public test::WriterTest {
protected:
    AnalysisImportAccessTest() : WriterTest(tables::kAnalysis) {}
    void SetUp() override {
        WriterTest::SetUp();
        setConversionMenus(conversion, conversion.catalogue.menus());
    }
};

TEST_F(AnalysisImportAccessTest, RestartFileOverwrittenTwiceAndLateralInertiaDefault) {
    namespace menu = ids::analysis::menu;
    setImportCell(conversion, menu::kRestart, "Restart File", "one.rst", ImportFlag::Overwrite);
    setImportCell(conversion, menu::kRestart, "Restart File", "two.rst", ImportFlag::Overwrite);
    const ImportColumn restart = importColumn(conversion, menu::kRestart, "Restart File");
    ASSERT_TRUE(restart);
    EXPECT_EQ(conversion.catalogue.cells(*restart.menu, restart.column).texts(),
              std::vector<std::string>{"two.rst"});
    const ImportColumn lateral = importColumn(conversion, menu::kInternalFluid_1566, "Lateral Inertia");
    ASSERT_TRUE(lateral);
    setImportCell(conversion, lateral, "");
    EXPECT_EQ(conversion.catalogue.cells(*lateral.menu, lateral.column).texts(),
              std::vector<std::string>{"Yes"});
    EXPECT_EQ(errorBlock(), "");
}

// ---- Messages of a conversion routine reach the next keyword file ------------

bool loggingRoutine(Conversion& conversion) {
    conversion.log.warning("Converted with care.");
    conversion.log.error("Legacy data could not be converted.");
    return false;
}

class CarriedMessagesTest : public test::ScratchTest {};

TEST_F(CarriedMessagesTest, RoutineMessagesOpenTheNextErrorBlockOnlyOnceAndChangeNoResult) {
    Conversion conversion;
    conversion.catalogue.install(kModule);
    conversion.conversionRoutine = loggingRoutine;
    // The reader's own warning (an unknown menu) stays in its discarded log.
    const std::string input = test::GuiFile("Import Test").menu("Unknown", {{"A", {"1"}}}).text();
    const auto file = write("in.txt", input);
    std::FILE* stream = std::fopen(file.string().c_str(), "r");
    ASSERT_NE(stream, nullptr);
    EXPECT_FALSE(readGuiFile(conversion, stream));
    std::fclose(stream);

    auto writeOne = [&](const std::string& name) {
        TextFile out;
        EXPECT_TRUE(out.create(path(name).string()));
        const bool result = writeKeywordFile(conversion, out, {}, [](BlockContext& context) {
            context.log().warning("Own message.");
            return true;
        });
        out.close();
        return result;
    };
    EXPECT_TRUE(writeOne("first.txt"));  // the carried ERROR does not fail the file
    EXPECT_TRUE(writeOne("second.txt"));
    EXPECT_EQ(test::readFile(path("first.txt")),
              std::string(kBlockHead) +
                  "C WARNING: Converted with care.\n"
                  "C ERROR: Legacy data could not be converted.\n"
                  "C WARNING: Own message.\nC\n");
    EXPECT_EQ(test::readFile(path("second.txt")),
              std::string(kBlockHead) + "C WARNING: Own message.\nC\n");
    conversion.catalogue.uninstall();
}

}  // namespace
}  // namespace kv3d
