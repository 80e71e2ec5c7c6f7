// The names of one menu column as a set, for a second menu that tests its names
// against them and mostly lists them in the same order: a lookup first tries the
// named row after the one that answered the caller's lookup before, and the hash
// table is built on the first lookup that this does not answer.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_keys.h"
#include "fatigue/first_row_texts.h"

namespace kv3d {

// Names match without regard to letter case with `noCase` (as equalsNoCase
// compares), byte for byte without. The names are held by the caller and must
// outlive the lookup.
template <bool noCase>
class NameLookup {
public:
    explicit NameLookup(const std::vector<std::string>& names) : names_(names) {}
    NameLookup(const NameLookup&) = delete;
    NameLookup& operator=(const NameLookup&) = delete;

    // Whether a row holds `name`. `guess` is where the caller's walk stands (0 at
    // its start): the first row from there on that holds a name is tried first,
    // and `guess` moves past it when it matches.
    bool contains(std::string_view name, std::size_t& guess) {
        while (guess < names_.size() && names_[guess].empty()) ++guess;
        if (guess < names_.size() && Equal()(std::string_view(names_[guess]), name)) {
            ++guess;
            return true;
        }
        if (!set_) {
            set_.emplace();
            set_->reserve(names_.size());
            for (const std::string& held : names_) set_->add(held, {});
        }
        return set_->contains(name);
    }

private:
    using Equal = std::conditional_t<noCase, NoCaseEqual, std::equal_to<>>;

    const std::vector<std::string>& names_;
    std::optional<NameSet<noCase>> set_;
};

}  // namespace kv3d
