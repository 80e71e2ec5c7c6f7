// The catalogue notation: one line per menu and per option, as the catalogue is
// documented ("- **1000** \"Nodes - Define Directly\" (version 1, kind 2): ...").
// `kv3d-convert --catalogue N` prints a module's catalogue in it.
#pragma once

#include <string>

#include "catalogue/model.h"

namespace kv3d {

std::string menuLine(const Menu& menu);
std::string optionLine(const Option& option);
// Every menu line, then every option line, in table order, each ended by "\n".
std::string catalogueText(const ModuleCatalogue& module);

}  // namespace kv3d
