// The SLUG block: slugs of fluid travelling through the internal fluid of element
// sets, numbered across the rows, and the slug check, which builds the timing
// table of every slug and finds slugs that sit in fluid at rest or overlap others
// of their set.
#pragma once

#include <string>
#include <vector>

namespace kv3d {

struct BlockContext;

// At most this many slugs, over all rows, are written and checked.
inline constexpr long long kMaxSlugs = 1000000;

// Prints the block from menus "Slugs" and "Internal Fluid", then runs the slug
// check; false when a row is refused or the check fails.
bool writeSlugs(BlockContext& context);

// One written row of the slug table as the check reads it.
struct SlugRow {
    std::string set;
    long long count = 1;   // slugs in the row, at least 1
    std::string start;     // texts as entered, read as decimal numbers
    std::string lag;       // empty reads as 0
    std::string length;
    std::string velocity;  // of the internal fluid of the row's set
};

// The slug check: true when no slug sits in fluid at rest and no two slugs of one
// set (names compared without regard to case) overlap in time. Otherwise false,
// with the report of the timing table in `report` (left empty when it passes).
bool checkSlugs(const std::vector<SlugRow>& rows, std::string& report);

}  // namespace kv3d
