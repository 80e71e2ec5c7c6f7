// Member lists of element sets and bodies: the items of a list and the parts of a
// generation range. Both range printers read ranges through this one parser, and
// each prints its own form.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace kv3d {

// Plain items printed on one line before it is ended.
inline constexpr int kItemsPerLine = 20;

// The next item of `text` from `pos` on: items are cut at every comma and every
// blank, and runs of separators yield no empty items. False when none is left.
bool nextItem(std::string_view text, std::size_t& pos, std::string_view& item);

// Every item of `text`, in order.
std::vector<std::string_view> splitItems(std::string_view text);

// A generation range "a-b" or "a-b-c": the text before the first dash, the text
// between the first and the second, and the rest after the second (empty and
// `hasThird` false for "a-b").
struct RangeParts {
    std::string_view first;
    std::string_view second;
    std::string_view third;
    bool hasThird = false;
};

// True when the item is a range (holds a dash); then `parts` receives its parts.
bool parseRange(std::string_view item, RangeParts& parts);

}  // namespace kv3d
