// The installed catalogue of the conversion in progress: the static tables of one
// module plus the run-time cells of every column and the selected index of every
// option. One Catalogue belongs to one conversion; nothing here is global.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/model.h"

namespace kv3d {

// The values of one column, one text per row, first row first. A list without
// cells is no list: the column then has no rows and does not count as data. A
// cell holding the empty text is a row like any other.
struct CellList {
    std::vector<std::string> rows;

    bool present() const { return !rows.empty(); }
    std::size_t size() const { return rows.size(); }
    void clear() { std::vector<std::string>().swap(rows); }
    void assign(std::vector<std::string> values) { rows = std::move(values); }
    // Appending costs O(1) amortised.
    void append(std::string value) { rows.push_back(std::move(value)); }
};

// Index of the first text equal to `text` without regard to letter case, -1 when absent.
int findCellIndex(const CellList& list, std::string_view text);

class Catalogue {
public:
    Catalogue() = default;
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // Frees the previous state and installs the module's tables, all cells absent
    // and every option at index 0.
    void install(const ModuleCatalogue& module);
    // Frees every cell list and resets every selected index to 0.
    void empty();
    // Empties and forgets the module.
    void uninstall();

    bool installed() const { return module_ != nullptr; }
    const std::string& name() const { return name_; }
    std::span<const Menu> menus() const;
    std::span<const Option> options() const;
    const ModuleCatalogue* module() const { return module_; }

    // Menu lookup by id: first match in table order, null when absent.
    const Menu* findMenu(int id) const;
    // Option lookup by id: first match, null when absent.
    const Option* findOption(int id) const;
    // The value id selected in the first option with this id; 0 when absent or valueless.
    int optionValue(int optionId) const;

    std::size_t menuIndex(const Menu& menu) const;
    std::size_t optionIndex(const Option& option) const;

    CellList& cells(const Menu& menu, std::size_t column);
    const CellList& cells(const Menu& menu, std::size_t column) const;

    // True when at least one column of the menu has a cell list.
    bool holdsData(const Menu& menu) const;

    int selected(const Option& option) const { return selected_[optionIndex(option)]; }
    void select(const Option& option, int index) { selected_[optionIndex(option)] = index; }

private:
    const ModuleCatalogue* module_ = nullptr;
    std::string name_;
    std::vector<std::size_t> firstColumn_;  // per menu: index of its first column in cells_
    std::vector<CellList> cells_;
    std::vector<int> selected_;
};

}  // namespace kv3d
