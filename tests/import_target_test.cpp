// The import target of the analysis conversions: a target column prepared once
// stores each value as the import-time setter would (the setter's rules are in
// import_access_test.cpp), and a value the caller found passing a check is checked
// again only when the column checks by another kind or the text stored differs.
// Expected texts are worked out by hand from the setter's rules.
#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <vector>

#include "analysis/import/legacy_source.h"
#include "catalogue/reader/import_access.h"
#include "conversion/conversion.h"
#include "tests/test_support.h"

namespace kv3d {
namespace {

constexpr Choice kYesNo[] = {{"Yes", "YES"}, {"No", "NO"}};

constexpr Column kDialogColumns[] = {{"Title", 10, 10, 3}};
constexpr Column kTableColumns[] = {
    {"Name", 10, 10, 0},                  // 0: free text, required
    {"Count", 10, 14, 2},                 // 1: carried down, real, no default
    {"Index", 10, 13, 6},                 // 2: carried down (first row required), integer
    {"Answer", 10, 9, 2, "Yes", kYesNo},  // 3: carried-down choice with a default
};
constexpr Menu kMenus[] = {
    {9111, "Dialog", 1, kSingleRowMenu, kDialogColumns},
    {9112, "Table", 1, kTableMenu, kTableColumns},
};
constexpr ModuleCatalogue kModule = {"Import Target Test", kMenus, {}};

constexpr const char* kBlockHead = "C\nC Errors encountered during file generation:\nC\n";
constexpr int kReal = 14;
constexpr int kInteger = 13;

class ImportTargetTest : public test::WriterTest {
protected:
    ImportTargetTest() : WriterTest(kModule) {}
    void SetUp() override {
        WriterTest::SetUp();
        setConversionMenus(conversion, conversion.catalogue.menus());
    }
    std::vector<std::string> cells(int id, std::size_t column) {
        return conversion.catalogue.cells(menu(id), column).texts();
    }
    using Texts = std::vector<std::string>;
};

struct SetCase {
    const char* column;
    std::size_t index;
    const char* value;
    int passedKind;       // 0: an ordinary value
    const char* stored;
    const char* message;  // the error block's lines, empty for none
};

TEST_F(ImportTargetTest, StoresEachValueAsTheSetterDoes) {
    const SetCase cases[] = {
        {"Count", 1, "1.5", 0, "1.5", ""},
        {"Count", 1, "abc", 0, "abc",
         "C ERROR: During import of menu 'Table': Count must be a real number.\n"
         "C \"abc\" is an invalid value.\n"},
        {"Name", 0, "a\ab", 0, "a b", ""},      // a BEL becomes a blank
        {"Name", 0, "line\n", 0, "line", ""},   // a trailing line feed is dropped
        {"Count", 1, "", 0, "0", ""},           // no data: the carried-down real's fill
        {"Count", 1, "\a", 0, "0", ""},         // a lone BEL is no data either
        {"Answer", 3, "NO", 0, "No", ""},       // a choice column takes a keyword
        {"Count", 1, "2.5", kReal, "2.5", ""},  // passed by the column's own kind
        // Passed by another kind than the column's: checked all the same.
        {"Index", 2, "2.5", kReal, "2.5",
         "C ERROR: During import of menu 'Table': Index must be an integer.\n"
         "C \"2.5\" is an invalid value.\n"},
        {"Index", 2, "7", kInteger, "7", ""},
    };
    for (const SetCase& c : cases) {
        conversion.catalogue.empty();
        ImportTarget target(conversion, 9112, c.column);
        EXPECT_EQ(target.valueType(), kTableColumns[c.index].valueType) << c.column;
        target.reserve(4);
        if (c.passedKind != 0) target.setPassed(conversion, c.value, c.passedKind);
        else target.set(conversion, c.value);
        EXPECT_EQ(cells(9112, c.index), Texts{c.stored}) << c.column << " <- \"" << c.value << "\"";
        const std::string lines = c.message;
        EXPECT_EQ(errorBlock(), lines.empty() ? "" : kBlockHead + lines + "C\n")
            << c.column << " <- \"" << c.value << "\"";
        ASSERT_TRUE(conversion.log.open());  // the error block closed it
    }
}

TEST_F(ImportTargetTest, AppendsRowsAfterThoseThereAndOverwritesATablesLastRow) {
    fill(9112, 0, {"a", "b"});
    ImportTarget name(conversion, 9112, "Name");
    name.reserve(2);
    name.set(conversion, "c");
    name.set(conversion, "d", ImportFlag::Overwrite);
    name.set(conversion, "e");
    EXPECT_EQ(cells(9112, 0), (Texts{"a", "b", "d", "e"}));
    ImportTarget count(conversion, 9112, "Count");
    count.leaveEmpty(conversion);
    count.set(conversion, "3");
    EXPECT_EQ(cells(9112, 1), (Texts{"", "3"}));
    EXPECT_EQ(errorBlock(), "");
}

TEST_F(ImportTargetTest, SingleRowMenuReplacesItsValueWithTheDuplicateWarning) {
    ImportTarget title(conversion, 9111, "Title");
    title.set(conversion, "first");
    title.set(conversion, "second");
    EXPECT_EQ(cells(9111, 0), Texts{"second"});
    EXPECT_EQ(errorBlock(), std::string(kBlockHead) +
                                "C WARNING: Duplicate data in import: The value for \"Title\" in the "
                                "menu \"Dialog\" has been set twice.\nC\n");
}

TEST_F(ImportTargetTest, AbsentMenuOrColumnTakesNothing) {
    ImportTarget lost(conversion, 9112, "name");  // column names are exact
    ImportTarget none(conversion, 9999, "Name");
    EXPECT_EQ(lost.valueType(), 0);
    lost.reserve(3);
    lost.set(conversion, "x");
    none.set(conversion, "x");
    lost.leaveEmpty(conversion);
    EXPECT_FALSE(conversion.catalogue.holdsData(menu(9112)));
    EXPECT_EQ(errorBlock(), "");
}

// A computed value is printed as printf's "%.Nf" prints it: the exact binary value
// rounded, a tie to the even digit, the sign of a negative value kept even when
// it rounds to zero.
TEST(FixedText, PrintsAsPrintfFixedNotation) {
    struct Case {
        double value;
        int precision;
        const char* text;
    };
    const Case cases[] = {
        {0.5, 0, "0"},                      // a tie goes to the even digit
        {1.5, 0, "2"},
        {2.5, 0, "2"},
        {0.125, 2, "0.12"},                 // 12.5 hundredths exactly: a tie
        {0.375, 2, "0.38"},
        {0.15, 1, "0.1"},                   // held as 0.1499999999999999944...
        {1.0 / 3.0, 6, "0.333333"},
        {2.0 / 3.0, 3, "0.667"},
        {1234567.25, 1, "1234567.2"},
        {-12.0, 6, "-12.000000"},
        {-0.0, 3, "-0.000"},
        {-0.0004, 3, "-0.000"},
        {5e-324, 6, "0.000000"},
        {1e15, 3, "1000000000000000.000"},  // beyond the integer path
    };
    char room[kFixedTextRoom];
    for (const Case& c : cases) {
#ifdef _WIN32
        // There the C runtime's own text, whatever its rounding.
        char printed[kFixedTextRoom];
        std::snprintf(printed, sizeof printed, "%.*f", c.precision, c.value);
        EXPECT_EQ(fixedText(c.value, c.precision, room), printed) << c.value;
#else
        EXPECT_EQ(fixedText(c.value, c.precision, room), c.text) << c.value;
#endif
    }
}

}  // namespace
}  // namespace kv3d
