// The names of one menu column as a set, for a second menu that tests its names
// against them and mostly lists them in the same order: a lookup first tries the
// named row after the one that answered the caller's lookup before, read from
// the cells as the walk reaches it, and the hash table is built on the first
// lookup that this does not answer. A walk in step with the menu copies no name.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/text_keys.h"
#include "fatigue/first_row_texts.h"
#include "writer_common/menu_access.h"

namespace kv3d {

// Names match without regard to letter case with `noCase` (as equalsNoCase
// compares), byte for byte without. Without a menu it holds no name.
template <bool noCase>
class NameLookup {
public:
    NameLookup() = default;
    NameLookup(const NameLookup&) = delete;
    NameLookup& operator=(const NameLookup&) = delete;

    // The names of column `column` of `menu`, which passed menuResolvesQuiet()
    // and whose cells stay as they are while the lookup is in use.
    void open(Conversion& conversion, const Menu& menu, std::size_t column) {
        conversion_ = &conversion;
        menu_ = &menu;
        column_ = column;
        walk_.reset();
        walked_ = 0;
        set_.reset();
    }

    // Whether a row holds `name`. `guess` is where the caller's walk stands (0 at
    // its start): the first row from there on that holds a name is tried first,
    // and `guess` moves past it when it matches.
    bool contains(std::string_view name, std::size_t& guess) {
        if (!menu_) return false;
        if (!walk_) walk_.emplace(*conversion_, *menu_, MenuRows::Checked{});
        // The walk only goes forward: a guess behind it goes to the table.
        if (guess + 1 >= walked_) {
            const std::size_t rows = walk_->rows();
            std::string_view held;
            for (; guess < rows; ++guess) {
                while (walked_ < guess + 1) {
                    walk_->next();
                    ++walked_;
                }
                held = walk_->at(column_);
                if (!held.empty()) break;
            }
            if (guess < rows && Equal()(held, name)) {
                ++guess;
                return true;
            }
        }
        if (!set_) {
            set_.emplace();
            set_->reserve(walk_->rows());
            visitResolvedColumn(*conversion_, *menu_, column_,
                                [this](std::string_view held) { set_->add(held, {}); });
        }
        return set_->contains(name);
    }

private:
    using Equal = std::conditional_t<noCase, NoCaseEqual, std::equal_to<>>;

    Conversion* conversion_ = nullptr;
    const Menu* menu_ = nullptr;
    std::size_t column_ = 0;
    std::optional<MenuRows> walk_;  // the menu's rows up to the last one tried
    std::size_t walked_ = 0;        // rows of walk_ moved to (the current is walked_ - 1)
    std::optional<NameSet<noCase>> set_;
};

}  // namespace kv3d
