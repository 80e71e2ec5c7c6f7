/*
 * Cuts member-list text into items and an item into range parts, all as views of the caller's
 * text, which must outlive them.
 */
#include "writer_common/items.h"

namespace kv3d {

namespace {

bool isSeparator(char c) { return c == ',' || c == ' '; }

}  // namespace

bool nextItem(std::string_view text, std::size_t& pos, std::string_view& item) {
    while (pos < text.size() && isSeparator(text[pos])) ++pos;
    if (pos >= text.size()) return false;
    const std::size_t begin = pos;
    while (pos < text.size() && !isSeparator(text[pos])) ++pos;
    // `pos` now rests on the separator or the end, where the next call resumes.
    item = text.substr(begin, pos - begin);
    return true;
}

std::vector<std::string_view> splitItems(std::string_view text) {
    std::vector<std::string_view> items;
    std::size_t pos = 0;
    std::string_view item;
    while (nextItem(text, pos, item)) items.push_back(item);
    return items;
}

bool parseRange(std::string_view item, RangeParts& parts) {
    const std::size_t dash = item.find('-');
    if (dash == std::string_view::npos) return false;
    // Clears reused parts, so "a-b" keeps no third part from an earlier range.
    parts = RangeParts{};
    parts.first = item.substr(0, dash);
    const std::string_view rest = item.substr(dash + 1);
    const std::size_t second = rest.find('-');
    if (second == std::string_view::npos) {
        parts.second = rest;
    } else {
        parts.second = rest.substr(0, second);
        // Later dashes stay in the third part: "1-9-2-3" gives "1", "9" and "2-3".
        parts.third = rest.substr(second + 1);
        parts.hasThird = true;
    }
    return true;
}

}  // namespace kv3d
