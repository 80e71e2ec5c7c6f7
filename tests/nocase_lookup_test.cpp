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

// FNV-1a of 64 bits: the empty text hashes to the offset basis, and "a" (as "A",
// folded) to the basis XOR 0x61 times the prime 0x100000001b3, modulo 2^64.
TEST(NoCaseHashTest, IsFnv1aOfTheLowerCasedBytes) {
    if constexpr (sizeof(std::size_t) == 8) {
        EXPECT_EQ(NoCaseHash{}(""), std::size_t{0xcbf29ce484222325ull});
        EXPECT_EQ(NoCaseHash{}("a"), std::size_t{0xaf63dc4c8601ec8cull});
        EXPECT_EQ(NoCaseHash{}("A"), std::size_t{0xaf63dc4c8601ec8cull});
    }
}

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

}  // namespace
}  // namespace kv3d
