#include "catalogue/notation.h"

namespace kv3d {

// Placeholder until the catalogue notation printer lands.
std::string menuLine(const Menu&) { return {}; }
std::string optionLine(const Option&) { return {}; }

std::string catalogueText(const ModuleCatalogue& module) {
    std::string text;
    for (const Menu& menu : module.menus) text += menuLine(menu) + "\n";
    for (const Option& option : module.options) text += optionLine(option) + "\n";
    return text;
}

}  // namespace kv3d
