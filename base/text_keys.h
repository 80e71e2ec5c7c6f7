// Hash tables keyed by text that are searched with a std::string_view, so a lookup
// builds no string: NoCaseSet and NoCaseMap match keys without regard to letter
// case (as equalsNoCase compares them), TextSet and TextMap byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/text.h"

namespace kv3d {

// A hash that gives texts equal under equalsNoCase the same value (FNV-1a over
// the lower-cased bytes).
struct NoCaseHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        std::uint64_t h = 14695981039346656037ull;
        for (const char c : text) {
            h ^= lowerCase(c);
            h *= 1099511628211ull;
        }
        return static_cast<std::size_t>(h);
    }
};

struct NoCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return equalsNoCase(a, b); }
};

// The standard hash of a text, for lookups by view as well as by string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

using NoCaseSet = std::unordered_set<std::string, NoCaseHash, NoCaseEqual>;
template <class Value>
using NoCaseMap = std::unordered_map<std::string, Value, NoCaseHash, NoCaseEqual>;

using TextSet = std::unordered_set<std::string, TextHash, std::equal_to<>>;
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

}  // namespace kv3d
