// The C++ API's conversion with what only the library's own tools use: the
// reader's diagnostics, which a conversion normally discards.
#pragma once

#include <string>

#include "kv3d/kv3d.hpp"

namespace kv3d {

// convert(), appending the reader's own diagnostics to `readerLog` when given.
Result convert(const std::string& inputPath, const ConvertOptions& options, std::string* readerLog);

}  // namespace kv3d
