// The text-keyed tables searched by view: which texts find a stored key with and
// without regard to letter case.
#include "base/text_keys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace kv3d {
namespace {

struct Lookup {
    std::string_view key;    // stored
    std::string_view probe;  // looked up
    bool noCase;             // found in a NoCaseSet
    bool exact;              // found in a TextSet
};

// Letter case is that of the "C" locale: only A-Z and a-z pair up.
constexpr Lookup kLookups[] = {
    {"S1000001", "S1000001", true, true},
    {"S1000001", "s1000001", true, false},
    {"Hot Spot", "hOT sPOT", true, false},
    {"Hot Spot", "Hot Spot ", false, false},
    {"Hot Spot", "Hot", false, false},
    {"ALL", "all", true, false},
    {"[x]", "{X}", false, false},   // '[' and '{' differ by the case bit but are no letters
    {"@A", "`a", false, false},     // nor are '@' and '`'
    {"\xC4", "\xE4", false, false},  // nor bytes past ASCII
    {"Hot Spot Riser Top", "hOT sPOT rISER tOP", true, false},  // past one word of eight bytes
    {"Hot Spot Riser Top", "Hot Spot Riser Tap", false, false},  // differs in the last word
    {"Hot Spot", "hot spot", true, false},                        // exactly one word
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz", true, false},
    {"Z[Z@A`a{", "z[z@a`A{", true, false},  // letters next to the non-letters that border A-Z and a-z
    {"Z[Z@A`a{", "z{z`a@A[", false, false},
    {"", "", true, true},
    {"", " ", false, false},
};

TEST(TextKeys, NoCaseAndExactLookupsByView) {
    for (const Lookup& lookup : kLookups) {
        SCOPED_TRACE(std::string(lookup.key) + " / " + std::string(lookup.probe));
        NoCaseSet noCase{std::string(lookup.key)};
        TextSet exact{std::string(lookup.key)};
        EXPECT_EQ(noCase.find(lookup.probe) != noCase.end(), lookup.noCase);
        EXPECT_EQ(exact.find(lookup.probe) != exact.end(), lookup.exact);
        if (lookup.noCase) {
            EXPECT_EQ(NoCaseHash()(lookup.key), NoCaseHash()(lookup.probe));
        }
    }
}

// Every byte value, in every place of a word, folds as lowerCase folds it alone.
TEST(TextKeys, WordFoldingIsByteFolding) {
    for (int value = 0; value < 256; ++value) {
        for (int place = 0; place < 8; ++place) {
            char bytes[8] = {'M', 'm', '@', '[', '`', '{', 'Z', 'a'};
            bytes[place] = static_cast<char>(value);
            std::uint64_t word = 0;
            std::memcpy(&word, bytes, 8);
            word = lowerCaseWord(word);
            char folded[8];
            std::memcpy(folded, &word, 8);
            for (int i = 0; i < 8; ++i)
                ASSERT_EQ(static_cast<unsigned char>(folded[i]), lowerCase(bytes[i])) << value << " at " << place;
        }
    }
}

TEST(TextKeys, NoCaseMapKeepsTheFirstSpelling) {
    NoCaseMap<int> rows;
    for (const std::string_view name : {"Riser", "RISER", "riser", "Tendon"})
        if (rows.find(name) == rows.end()) rows.emplace(std::string(name), static_cast<int>(rows.size()));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.find(std::string_view("rIsEr"))->first, "Riser");
    EXPECT_EQ(rows.find(std::string_view("rIsEr"))->second, 0);
    EXPECT_EQ(rows.find(std::string_view("TENDON"))->second, 1);
}

// Tables that take a slot from the low bits of the hash: 4,096 numbered names
// ("S1000000" to "S1004095", a whole word of eight bytes that differ in the last
// few) must fill their slots as scattered names do (about 63% of 4,096 slots by the
// low 12 bits; a hash that leaves the low bits alike fills a few dozen).
TEST(TextKeys, NumberedNamesSpreadOverTheLowBits) {
    constexpr std::size_t kNames = 4096;
    std::vector<bool> taken(kNames);
    std::size_t slots = 0;
    for (std::size_t i = 0; i < kNames; ++i) {
        const std::string name = "S" + std::to_string(1000000 + i);
        const std::size_t slot = NoCaseHash{}(name) & (kNames - 1);
        if (!taken[slot]) ++slots;
        taken[slot] = true;
    }
    EXPECT_GT(slots, kNames / 2);
}

}  // namespace
}  // namespace kv3d
