// A flat set of names matched without regard to letter case (that of the "C"
// locale, as equalsNoCase), for the lookups of a whole menu: it allocates nothing
// per name. The hash tables keyed by text (NoCaseMap, NoCaseSet) are in
// base/text_keys.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "base/text_keys.h"

namespace kv3d {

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
