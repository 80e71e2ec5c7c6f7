#include "catalogue/catalogue.h"

#include "catalogue/text.h"

namespace kv3d {

int findCellIndex(const CellList& list, std::string_view text) {
    for (std::size_t i = 0; i < list.rows.size(); ++i)
        if (equalsNoCase(list.rows[i], text)) return static_cast<int>(i);
    return -1;
}

void Catalogue::install(const ModuleCatalogue& module) {
    module_ = &module;
    name_ = module.name ? module.name : "";
    firstColumn_.clear();
    firstColumn_.reserve(module.menus.size());
    std::size_t total = 0;
    for (const Menu& menu : module.menus) {
        firstColumn_.push_back(total);
        total += menu.columns.size();
    }
    cells_.assign(total, CellList{});
    selected_.assign(module.options.size(), 0);
}

void Catalogue::empty() {
    for (CellList& list : cells_) list.clear();
    for (int& index : selected_) index = 0;
}

void Catalogue::uninstall() {
    empty();
    module_ = nullptr;
    name_.clear();
    firstColumn_.clear();
    cells_.clear();
    selected_.clear();
}

std::span<const Menu> Catalogue::menus() const {
    return module_ ? module_->menus : std::span<const Menu>{};
}

std::span<const Option> Catalogue::options() const {
    return module_ ? module_->options : std::span<const Option>{};
}

const Menu* Catalogue::findMenu(int id) const {
    for (const Menu& menu : menus())
        if (menu.id == id) return &menu;
    return nullptr;
}

const Option* Catalogue::findOption(int id) const {
    for (const Option& option : options())
        if (option.id == id) return &option;
    return nullptr;
}

int Catalogue::optionValue(int optionId) const {
    const Option* option = findOption(optionId);
    if (!option) return 0;
    const int index = selected(*option);
    if (index < 0 || static_cast<std::size_t>(index) >= option->values.size()) return 0;
    return option->values[static_cast<std::size_t>(index)].id;
}

std::size_t Catalogue::menuIndex(const Menu& menu) const {
    return static_cast<std::size_t>(&menu - module_->menus.data());
}

std::size_t Catalogue::optionIndex(const Option& option) const {
    return static_cast<std::size_t>(&option - module_->options.data());
}

CellList& Catalogue::cells(const Menu& menu, std::size_t column) {
    return cells_[firstColumn_[menuIndex(menu)] + column];
}

const CellList& Catalogue::cells(const Menu& menu, std::size_t column) const {
    return cells_[firstColumn_[menuIndex(menu)] + column];
}

bool Catalogue::holdsData(const Menu& menu) const {
    for (std::size_t c = 0; c < menu.columns.size(); ++c)
        if (cells(menu, c).present()) return true;
    return false;
}

}  // namespace kv3d
