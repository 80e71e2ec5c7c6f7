// Letter-case-blind hashing: the hash is 64-bit FNV-1a over the lower-case
// letters (the expected values are the published FNV-1a test values of the
// lower-case texts), only A-Z and a-z fold, and a table of std::string keys is
// searched with a string_view in any letter case.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "base/nocase_hash.h"

namespace kv3d {
namespace {

struct HashCase {
    std::string_view text;
    std::uint64_t hash;
};

TEST(NoCaseHash, IsFnv1aOfTheLowerCaseText) {
    const HashCase cases[] = {
        {"", 0xcbf29ce484222325ull},  // the offset basis: nothing hashed
        {"a", 0xaf63dc4c8601ec8cull},
        {"A", 0xaf63dc4c8601ec8cull},
        {"foobar", 0x85944171f73967e8ull},
        {"FooBAR", 0x85944171f73967e8ull},
    };
    for (const HashCase& c : cases) {
        EXPECT_EQ(hashNoCase(c.text), c.hash) << c.text;
        EXPECT_EQ(NoCaseHash{}(c.text), static_cast<std::size_t>(c.hash)) << c.text;
    }
}

struct EqualCase {
    std::string_view a;
    std::string_view b;
    bool equal;
};

TEST(NoCaseHash, FoldsLettersOnly) {
    const EqualCase cases[] = {
        {"", "", true},
        {"Set1", "SET1", true},
        {"riser-a", "RISER-A", true},
        {"@", "`", false},  // 0x40 and 0x60 differ as A and a do, but are no letters
        {"[", "{", false},  // the characters after Z and z
        {"ab", "abc", false},
        {"S1", "S2", false},
    };
    for (const EqualCase& c : cases) {
        EXPECT_EQ(NoCaseEqual{}(c.a, c.b), c.equal) << c.a << " / " << c.b;
        if (c.equal) {
            EXPECT_EQ(hashNoCase(c.a), hashNoCase(c.b)) << c.a;
        }
    }
    EXPECT_NE(hashNoCase("@"), hashNoCase("`"));
}

TEST(NoCaseHash, FindsStringKeysWithAView) {
    const std::unordered_set<std::string, NoCaseHash, NoCaseEqual> names = {"Riser", "Buoy"};
    EXPECT_TRUE(names.contains(std::string_view("RISER")));
    EXPECT_TRUE(names.contains(std::string_view("buoy")));
    EXPECT_FALSE(names.contains(std::string_view("Rise")));
    EXPECT_EQ(*names.find(std::string_view("riser")), "Riser");
}

}  // namespace
}  // namespace kv3d
