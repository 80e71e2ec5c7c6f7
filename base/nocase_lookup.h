// Tables of names matched without regard to letter case (that of the "C" locale,
// as equalsNoCase): the hash and the equality are transparent, so a table keyed by
// std::string is searched with a std::string_view and no key is built per search;
// and a flat set of names for the lookups of a whole menu, which allocates nothing
// per name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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

// A set of names held flat: the texts one after another in one buffer, and an
// open-addressed table of their positions (at most half full, linear probing), so
// that adding a name costs no allocation of its own and a lookup none at all.
class NoCaseNames {
public:
    void clear();
    // Room for `names` names without the table growing.
    void reserve(std::size_t names);
    // Adds the name; false, holding the first, when a name equal to it without
    // regard to case is held already.
    bool insert(std::string_view name);
    bool contains(std::string_view name) const;
    std::size_t size() const { return names_.size(); }

private:
    struct Name {
        std::size_t hash;
        std::size_t start;  // in text_
        std::size_t size;
    };
    static constexpr std::uint32_t kEmpty = 0;  // slots hold 1 + an index into names_

    // The slot holding the name, or the empty slot where it would go.
    std::size_t slotOf(std::string_view name, std::size_t hash) const;
    void rehash(std::size_t slots);

    std::string text_;
    std::vector<Name> names_;
    std::vector<std::uint32_t> slots_;  // a power of two in size, or none (fewer than 2^32 names)
};

}  // namespace kv3d
