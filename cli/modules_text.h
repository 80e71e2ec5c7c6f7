// The module list of `kv3d-convert --catalogue` (no number): each module's number,
// name, input extension and outputs, and how to read a module's catalogue lines.
#pragma once

#include <string>

namespace kv3d::cli {

std::string moduleListText();

}  // namespace kv3d::cli
