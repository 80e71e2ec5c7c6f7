// The mode-range printer: single modes twenty to a line, each range a GEN line of
// its own, blanks and commas as separators, and malformed ranges refused with a
// row-qualified ERROR while the rest of the list is still printed. Expected texts
// are worked out by hand from the printing rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/conversion.h"
#include "platform/text_file.h"
#include "tests/test_support.h"
#include "writer_common/mode_ranges.h"

namespace kv3d {
namespace {

constexpr Column kPlotColumns[] = {{"Modes", 10, 10, 0}};
constexpr Menu kMenus[] = {{6003, "Plots - Define", 2, kTableMenu, kPlotColumns}};
constexpr ModuleCatalogue kModule = {"Mode Range Test", kMenus, {}};

constexpr const char* kBlockHead = "C\nC Errors encountered during file generation:\nC\n";

std::string modes(int from, int to) {
    std::string text;
    for (int i = from; i <= to; ++i) text += (i > from ? ", " : "") + std::to_string(i);
    return text;
}

struct RangeCase {
    const char* label;
    std::string text;
    std::string printed;
    std::vector<std::string> bad;  // malformed ranges, in the order met
};
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.label; }

class ModeRangeTest : public test::WriterTest, public ::testing::WithParamInterface<RangeCase> {
protected:
    ModeRangeTest() : WriterTest(kModule) {}
};

TEST_P(ModeRangeTest, PrintsTheItemsOfTheText) {
    const RangeCase& c = GetParam();
    const bool result = printModeRanges(conversion, out, c.text, menu(6003), 2);
    EXPECT_EQ(printed(), c.printed);
    EXPECT_EQ(result, c.bad.empty());
    std::string block;
    if (!c.bad.empty()) {
        block = kBlockHead;
        for (const std::string& range : c.bad)
            block += "C Plots - Define, row 2: ERROR: '" + range + "' is not a valid mode range.\n";
        block += "C\n";
    }
    EXPECT_EQ(errorBlock(), block);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ModeRangeTest,
    ::testing::Values(
        RangeCase{"RangeThenSingles", "1-10, 15, 20", " GEN=1 10\n 15 20", {}},
        RangeCase{"CommasAndBlanks", "1 ,  2,3", " 1 2 3", {}},
        RangeCase{"RangeWithStep", "12-16-2", " GEN=12 16 2\n", {}},
        RangeCase{"SinglesThenRange", "4 5 7-9", " 4 5\n GEN=7 9\n", {}},
        RangeCase{"TwentyOneSingles", modes(1, 21),
                  " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n 21", {}},
        RangeCase{"EmptyLast", "5-", "", {"5-"}},
        RangeCase{"EmptyFirst", "-3", "", {"-3"}},
        RangeCase{"EmptyMiddle", "1--3", "", {"1--3"}},
        RangeCase{"EmptyStep", "1-3-", "", {"1-3-"}},
        RangeCase{"FourParts", "1-2-3-4", "", {"1-2-3-4"}},
        RangeCase{"BadRangesAmongGoodItems", "1 5- 7, 9-11, -", " 1 7\n GEN=9 11\n", {"5-", "-"}}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace kv3d
