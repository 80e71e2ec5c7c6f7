// The case-blind name tables: only the letters A-Z and a-z are folded, texts equal
// without regard to case hash alike, a search takes a std::string_view, and the
// first of names that differ only in case is the one kept.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "base/nocase_lookup.h"

namespace kv3d {
namespace {

struct PairCase {
    const char* label;
    std::string_view a;
    std::string_view b;
    bool equal;
};
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.label; }

class NoCasePairTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(NoCasePairTest, EqualTextsHashAlike) {
    const PairCase& c = GetParam();
    EXPECT_EQ(NoCaseEqual{}(c.a, c.b), c.equal);
    if (c.equal) {
        EXPECT_EQ(NoCaseHash{}(c.a), NoCaseHash{}(c.b));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, NoCasePairTest,
    ::testing::Values(
        PairCase{"same text", "Axis1", "Axis1", true},
        PairCase{"letters of either case", "gLoBaL", "GLOBAL", true},
        PairCase{"digits and signs stay", "V-1_2", "v-1_2", true},
        PairCase{"both empty", "", "", true},
        // '[' and '{' lie 0x20 apart as 'A' and 'a' do, but are no letters.
        PairCase{"no folding beyond the letters", "[", "{", false},
        // 8-bit letters of a code page are not letters of the "C" locale.
        PairCase{"no folding of 8-bit bytes", "\xC4", "\xE4", false},
        PairCase{"a longer text", "Axis", "Axis ", false},
        PairCase{"an embedded NUL counts", std::string_view("a\0b", 3), std::string_view("A\0C", 3), false}),
    [](const ::testing::TestParamInfo<PairCase>& info) {
        std::string name;
        for (const char* p = info.param.label; *p; ++p) name += *p == ' ' || *p == '-' ? '_' : *p;
        return name;
    });

struct LookupCase {
    std::string_view name;
    int row;  // -1: not held
};

TEST(NoCaseMapTest, FindsByViewAndKeepsTheFirst) {
    NoCaseMap<int> rows;
    rows.emplace("Back", 0);
    rows.emplace(std::string_view("Short"), 1);
    rows.emplace("BACK", 2);  // a later row of the same name: the first stays
    rows.emplace("long", 3);
    EXPECT_EQ(rows.size(), 3u);

    const LookupCase cases[] = {
        {"back", 0}, {"BACK", 0}, {"sHoRt", 1}, {"LONG", 3}, {"Lon", -1}, {"", -1}, {"Back ", -1},
    };
    for (const LookupCase& c : cases) {
        const auto found = rows.find(c.name);
        EXPECT_EQ(found == rows.end() ? -1 : found->second, c.row) << c.name;
    }
}

TEST(NoCaseSetTest, HoldsEachNameOnce) {
    NoCaseSet names;
    EXPECT_TRUE(names.emplace("Vec").second);
    EXPECT_FALSE(names.emplace("VEC").second);
    EXPECT_TRUE(names.emplace("Vec2").second);
    EXPECT_EQ(names.count(std::string_view("vEc")), 1u);
    EXPECT_EQ(names.count(std::string_view("vec3")), 0u);
    EXPECT_EQ(*names.find(std::string_view("VEC")), "Vec");
}

// The flat set answers as the node set does: the same insertions and lookups.
TEST(NoCaseNamesTest, AddsEachNameOnceAndFindsItInAnyCase) {
    struct Step {
        std::string_view name;
        bool added;  // insert() returns
    };
    const Step steps[] = {
        {"Back", true}, {"BACK", false}, {"back", false}, {"Short", true}, {"", true},
        {"", false},    {"Back ", true}, {"[", true},     {"{", true},     {"\xC4", true},
        {"\xE4", true}, {std::string_view("a\0b", 3), true}, {std::string_view("A\0B", 3), false},
    };
    NoCaseNames names;
    EXPECT_FALSE(names.contains("Back")) << "an empty set holds nothing";
    for (const Step& step : steps) EXPECT_EQ(names.insert(step.name), step.added) << step.name;
    EXPECT_EQ(names.size(), 9u);

    const LookupCase lookups[] = {
        {"bAcK", 1}, {"SHORT", 1}, {"", 1},  {"BACK ", 1}, {"Bac", -1},
        {"\xe4", 1}, {"a", -1},    {std::string_view("a\0B", 3), 1}, {std::string_view("a\0", 2), -1},
    };
    for (const LookupCase& c : lookups) EXPECT_EQ(names.contains(c.name), c.row == 1) << c.name;
}

// Past its first table the set grows and keeps every name: 1000 names "N0" to
// "N999", each found in lower case, and no name beyond them.
TEST(NoCaseNamesTest, KeepsEveryNameAsItGrows) {
    NoCaseNames names;
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(names.insert("N" + std::to_string(i)));
    EXPECT_EQ(names.size(), 1000u);
    for (int i = 0; i < 1000; ++i) EXPECT_TRUE(names.contains("n" + std::to_string(i))) << i;
    EXPECT_FALSE(names.contains("N1000"));
    EXPECT_FALSE(names.contains("N-1"));
    EXPECT_FALSE(names.insert("n999"));

    names.clear();
    EXPECT_EQ(names.size(), 0u);
    EXPECT_FALSE(names.contains("N0"));
    names.reserve(50);
    EXPECT_TRUE(names.insert("n0"));
    EXPECT_TRUE(names.contains("N0"));
}

}  // namespace
}  // namespace kv3d
