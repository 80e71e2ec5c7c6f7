// Tables of names matched without regard to letter case (that of the "C" locale,
// as equalsNoCase): the hash and the equality are transparent, so a table keyed by
// std::string is searched with a std::string_view and no key is built per search.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/text.h"

namespace kv3d {

// FNV-1a over the lower-cased bytes: texts equal without regard to case hash alike.
struct NoCaseHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
        std::uint64_t hash = 14695981039346656037ull;
        for (const char c : text) {
            hash ^= lowerCase(c);
            hash *= 1099511628211ull;
        }
        return static_cast<std::size_t>(hash);
    }
};

struct NoCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept {
        return equalsNoCase(a, b);
    }
};

// Name -> value; emplace() keeps the first of names equal without regard to case.
template <class Value>
using NoCaseMap = std::unordered_map<std::string, Value, NoCaseHash, NoCaseEqual>;
// A set of names; emplace() keeps the first of names equal without regard to case.
using NoCaseSet = std::unordered_set<std::string, NoCaseHash, NoCaseEqual>;

}  // namespace kv3d
