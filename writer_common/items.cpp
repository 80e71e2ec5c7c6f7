#include "writer_common/items.h"

namespace kv3d {

namespace {

bool isSeparator(char c) { return c == ',' || c == ' '; }

// The position of the first dash of `text` from `pos` on, or its size. Items are
// a few characters long, so a plain scan beats a call of the C library.
std::size_t dashFrom(std::string_view text, std::size_t pos) {
    while (pos < text.size() && text[pos] != '-') ++pos;
    return pos;
}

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
    const std::size_t dash = dashFrom(item, 0);
    if (dash == item.size()) return false;
    parts = RangeParts{};
    parts.first = item.substr(0, dash);
    const std::size_t second = dashFrom(item, dash + 1);
    if (second == item.size()) {
        parts.second = item.substr(dash + 1);
    } else {
        parts.second = item.substr(dash + 1, second - dash - 1);
        parts.third = item.substr(second + 1);
        parts.hasThird = true;
    }
    return true;
}

}  // namespace kv3d
