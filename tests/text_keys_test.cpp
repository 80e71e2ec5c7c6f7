// The text-keyed tables searched by view: which texts find a stored key with and
// without regard to letter case.
#include "base/text_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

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

TEST(TextKeys, NoCaseMapKeepsTheFirstSpelling) {
    NoCaseMap<int> rows;
    for (const std::string_view name : {"Riser", "RISER", "riser", "Tendon"})
        if (rows.find(name) == rows.end()) rows.emplace(std::string(name), static_cast<int>(rows.size()));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.find(std::string_view("rIsEr"))->first, "Riser");
    EXPECT_EQ(rows.find(std::string_view("rIsEr"))->second, 0);
    EXPECT_EQ(rows.find(std::string_view("TENDON"))->second, 1);
}

}  // namespace
}  // namespace kv3d
