// Letter-case-blind hashing of texts: names read from GUI input files are matched
// without regard to case, so tables keyed by them hash and compare every letter
// in one case (that of base/text.h: A-Z and a-z only). The functors are
// transparent, so a table of std::string keys is searched with a string_view and
// no upper-cased copy is ever made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/text.h"

namespace kv3d {

// 64-bit FNV-1a over the lower-case letters of the text.
inline std::uint64_t hashNoCase(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= lowerCase(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

struct NoCaseHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return static_cast<std::size_t>(hashNoCase(text));
    }
};

struct NoCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return equalsNoCase(a, b); }
};

}  // namespace kv3d
