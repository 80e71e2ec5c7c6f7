// The first-row texts of the fatigue writers: which row's texts a name finds, with
// and without regard to letter case.
#include "fatigue/first_row_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kv3d {
namespace {

struct Row {
    std::string_view name;
    std::string_view first;
    std::string_view second;
};

// Rows as a menu gives them: a later row of a name already met is ignored.
constexpr Row kRows[] = {
    {"Riser", "YES", "2"},
    {"Tendon", "NO", ""},
    {"RISER", "NO", "7"},     // the same set as "Riser" when case is ignored
    {"Riser", "NO", "9"},     // the same set in any case
    {"", "YES", "1"},         // an empty name is a name too
    {"Hot Spot Riser Top", "YES", "3"},
};

struct Probe {
    std::string_view name;
    bool foundNoCase;
    std::string_view firstNoCase;
    std::string_view secondNoCase;
    bool foundExact;
    std::string_view firstExact;
    std::string_view secondExact;
};

constexpr Probe kProbes[] = {
    {"Riser", true, "YES", "2", true, "YES", "2"},
    {"riser", true, "YES", "2", false, "", ""},
    {"RISER", true, "YES", "2", true, "NO", "7"},
    {"tendon", true, "NO", "", false, "", ""},
    {"", true, "YES", "1", true, "YES", "1"},
    {"hot spot riser top", true, "YES", "3", false, "", ""},
    {"Hot Spot Riser To", false, "", "", false, "", ""},
    {"Mooring", false, "", "", false, "", ""},
};

TEST(FirstRowTexts, EachNameFindsItsFirstRow) {
    FirstRowTexts<true, 2> noCase;
    FirstRowTexts<false, 2> exact;
    noCase.reserve(std::size(kRows));
    for (const Row& row : kRows) {
        noCase.add(row.name, {row.first, row.second});
        exact.add(row.name, {row.first, row.second});
    }
    for (const Probe& probe : kProbes) {
        SCOPED_TRACE(std::string(probe.name));
        const auto a = noCase.find(probe.name);
        ASSERT_EQ(a.has_value(), probe.foundNoCase);
        if (a) {
            EXPECT_EQ((*a)[0], probe.firstNoCase);
            EXPECT_EQ((*a)[1], probe.secondNoCase);
        }
        const auto b = exact.find(probe.name);
        ASSERT_EQ(b.has_value(), probe.foundExact);
        if (b) {
            EXPECT_EQ((*b)[0], probe.firstExact);
            EXPECT_EQ((*b)[1], probe.secondExact);
        }
    }
}

// Lookups in about the order of the rows: the walk moves past each first row that
// answers, and any other lookup still finds the first row of its name.
TEST(FirstRowTexts, LookupsInRowOrder) {
    struct Step {
        std::string_view name;
        bool found;
        std::string_view first;
        bool walkMoves;
    };
    // Rows held without regard to case: Riser (YES), Tendon (NO), "" (YES) and
    // Hot Spot Riser Top (YES); "RISER" and the second "Riser" are later rows.
    constexpr Step kSteps[] = {
        {"RISER", true, "YES", true},    // the first held name
        {"Tendon", true, "NO", true},
        {"riser", true, "YES", false},   // held before the walk: found by the table
        {"Mooring", false, "", false},
        {"", true, "YES", true},
        {"HOT SPOT RISER TOP", true, "YES", true},
        {"Tendon", true, "NO", false},   // past the last held name
    };
    FirstRowTexts<true, 2> table;
    for (const Row& row : kRows) table.add(row.name, {row.first, row.second});
    std::size_t guess = 0;
    for (const Step& step : kSteps) {
        SCOPED_TRACE(std::string(step.name));
        const std::size_t before = guess;
        const auto found = table.find(step.name, guess);
        ASSERT_EQ(found.has_value(), step.found);
        if (found) {
            EXPECT_EQ((*found)[0], step.first);
        }
        EXPECT_EQ(guess != before, step.walkMoves);
    }
}

// Names that rise (as numbered sets do) are held before the table is built; a
// name that breaks the order, or a lookup, builds it, and the answers stay the
// same.
TEST(FirstRowTexts, RisingNamesThenOthers) {
    struct Add {
        std::string_view name;
        std::string_view text;
        bool newNoCase;
        bool newExact;
    };
    constexpr Add kAdds[] = {
        {"Set1", "1", true, true},
        {"set2", "2", true, true},
        {"SET3", "3", true, true},    // exact: "SET3" sorts before "set2"
        {"Set3", "4", false, true},   // the same set as "SET3" when case is ignored
        {"set1", "5", false, true},
        {"Set4", "6", true, true},
    };
    FirstRowTexts<true, 1> noCase;
    FirstRowTexts<false, 1> exact;
    for (const Add& add : kAdds) {
        SCOPED_TRACE(std::string(add.name));
        EXPECT_EQ(noCase.add(add.name, {add.text}), add.newNoCase);
        EXPECT_EQ(exact.add(add.name, {add.text}), add.newExact);
    }
    struct Probe {
        std::string_view name;
        std::string_view noCaseText;  // empty: not found
        std::string_view exactText;
    };
    constexpr Probe kProbes[] = {
        {"set3", "3", ""}, {"SET1", "1", ""}, {"Set3", "3", "4"}, {"set1", "1", "5"},
        {"Set4", "6", "6"}, {"Set5", "", ""},
    };
    for (const Probe& probe : kProbes) {
        SCOPED_TRACE(std::string(probe.name));
        const auto a = noCase.find(probe.name);
        EXPECT_EQ(a ? (*a)[0] : std::string_view(), probe.noCaseText);
        const auto b = exact.find(probe.name);
        EXPECT_EQ(b ? (*b)[0] : std::string_view(), probe.exactText);
    }
    // Rising to the end: the first lookup builds the table.
    NameSet<false> rising;
    for (const std::string_view name : {"A", "AB", "B", "b"}) EXPECT_TRUE(rising.add(name, {}));
    EXPECT_TRUE(rising.contains("AB"));
    EXPECT_FALSE(rising.contains("a"));
    EXPECT_FALSE(rising.add("B", {}));
    EXPECT_TRUE(rising.add("C", {}));
    EXPECT_TRUE(rising.contains("C"));
}

// Many names: the table grows past its first buckets and still finds each one.
TEST(FirstRowTexts, ManyNames) {
    FirstRowTexts<true, 1> table;
    for (int i = 0; i < 5000; ++i) table.add("Set" + std::to_string(i), {std::to_string(i * 2)});
    for (int i = 0; i < 5000; i += 7) {
        const auto found = table.find("SET" + std::to_string(i));
        ASSERT_TRUE(found.has_value()) << i;
        EXPECT_EQ((*found)[0], std::to_string(i * 2));
    }
    EXPECT_FALSE(table.find("Set5000").has_value());
}

}  // namespace
}  // namespace kv3d
