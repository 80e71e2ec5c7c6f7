// Hash tables keyed by text that are searched with a std::string_view, so a lookup
// builds no string: NoCaseSet and NoCaseMap match keys without regard to letter
// case (as equalsNoCase compares them), TextSet and TextMap byte for byte. The
// letter-case-blind hash and comparison read a text eight bytes at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/text.h"

namespace kv3d {

// Eight bytes at once with the letters A-Z lower-cased, as lowerCase() does to
// each byte: a byte with its high bit set, or outside A-Z, stays as it is.
inline std::uint64_t lowerCaseWord(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    const std::uint64_t low = word & ~kHigh;  // each byte below 0x80: no sum below carries
    const std::uint64_t atLeastA = low + (0x80 - 'A') * kOnes;
    const std::uint64_t pastZ = low + (0x80 - 'Z' - 1) * kOnes;
    const std::uint64_t upper = atLeastA & ~pastZ & ~word & kHigh;  // high bit of each A-Z byte
    return word | (upper >> 2);                                     // 0x80 >> 2 is the case bit 0x20
}

// The bytes of `text` from `at`, at most eight, as one word (zeros past the end).
inline std::uint64_t wordAt(std::string_view text, std::size_t at) {
    std::uint64_t word = 0;
    const std::size_t n = text.size() - at < 8 ? text.size() - at : 8;
    std::memcpy(&word, text.data() + at, n);
    return word;
}

// A hash that gives texts equal under equalsNoCase the same value: their
// lower-cased bytes, eight at a time, mixed with the length. (Not noexcept: so the
// tables keep each key's hash beside it and walk a bucket without hashing again.)
struct NoCaseHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        std::uint64_t h = 0x9E3779B97F4A7C15ull ^ text.size();
        for (std::size_t at = 0; at < text.size(); at += 8) {
            h = (h ^ lowerCaseWord(wordAt(text, at))) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 32;
        }
        // Every bit of the result moved by every byte, the low ones too: tables
        // that take a slot from the low bits spread numbered names ("S1000001",
        // "S1000002", ...) as well as any.
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ull;
        h ^= h >> 33;
        return static_cast<std::size_t>(h);
    }
};

// equalsNoCase, eight bytes at a time.
struct NoCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        if (a.size() != b.size()) return false;
        for (std::size_t at = 0; at < a.size(); at += 8)
            if (lowerCaseWord(wordAt(a, at)) != lowerCaseWord(wordAt(b, at))) return false;
        return true;
    }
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
