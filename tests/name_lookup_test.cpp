// The name lookups of the fatigue writers: membership with and without regard to
// letter case, whether the walk of the caller follows the order of the names or
// not, and where that walk stands after each lookup.
#include "fatigue/name_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/test_support.h"

namespace kv3d {
namespace {

// A hot-spot menu: the names and, in a column not looked at, their elements.
constexpr Column kSetColumns[] = {{"Set Name", 10, 10, 3}, {"Elements", 10, 10, 3}};
constexpr Menu kMenus[] = {{9101, "Sets", 1, kTableMenu, kSetColumns}};
constexpr ModuleCatalogue kModule = {"Lookup Test", kMenus, {}};

// A menu column as a hot-spot menu gives it: an empty row continues the set above.
const std::vector<std::string> kNames = {"Riser", "", "Tendon", "RISER", "Top"};

class NameLookupTest : public test::WriterTest {
protected:
    NameLookupTest() : WriterTest(kModule) {}
    // The lookup of the names in `names`, after the menu's check.
    template <bool noCase>
    void open(NameLookup<noCase>& lookup, const std::vector<std::string>& names) {
        fill(9101, 0, names);
        fill(9101, 1, std::vector<std::string>(names.size(), "1"));
        std::string failure;
        ASSERT_TRUE(menuResolvesQuiet(conversion, menu(9101), failure)) << failure;
        lookup.open(conversion, menu(9101), 0);
    }
};

struct Step {
    std::string_view name;
    bool found;
    std::size_t guessAfter;  // where the caller's walk stands after the lookup
};

TEST_F(NameLookupTest, WithoutRegardToCase) {
    constexpr Step kSteps[] = {
        {"riser", true, 1},     // the first row
        {"TENDON", true, 3},    // the empty row is passed over
        {"Mooring", false, 3},  // in no row: the walk stays
        {"riser", true, 4},     // "RISER", the row the walk stands at
        {"tendon", true, 4},    // an earlier row: found all the same, the walk stays
        {"TOP", true, 5},
        {"Riser", true, 5},     // past the last row
        {"", true, 5},          // the empty row holds the empty name
    };
    NameLookup<true> lookup;
    open(lookup, kNames);
    std::size_t guess = 0;
    for (const Step& step : kSteps) {
        SCOPED_TRACE(std::string(step.name));
        EXPECT_EQ(lookup.contains(step.name, guess), step.found);
        EXPECT_EQ(guess, step.guessAfter);
    }
}

TEST_F(NameLookupTest, Exact) {
    constexpr Step kSteps[] = {
        {"riser", false, 0},  // no row holds it in that case
        {"Riser", true, 1},
        {"RISER", true, 2},   // a later row: the walk stays at "Tendon"
        {"Tendon", true, 3},
        {"Top", true, 3},
        {"top", false, 3},
        {"", true, 3},
    };
    NameLookup<false> lookup;
    open(lookup, kNames);
    std::size_t guess = 0;
    for (const Step& step : kSteps) {
        SCOPED_TRACE(std::string(step.name));
        EXPECT_EQ(lookup.contains(step.name, guess), step.found);
        EXPECT_EQ(guess, step.guessAfter);
    }
}

TEST(NameLookup, NoMenu) {
    NameLookup<true> lookup;
    std::size_t guess = 0;
    EXPECT_FALSE(lookup.contains("", guess));
    EXPECT_FALSE(lookup.contains("Riser", guess));
    EXPECT_EQ(guess, 0u);
}

}  // namespace
}  // namespace kv3d
