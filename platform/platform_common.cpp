/*
 * Scans backwards for a separator, as each platform's isSeparator defines it.
 */
#include "platform/platform.h"

namespace kv3d::platform {

std::size_t lastSeparator(std::string_view path) {
    // i is index plus one, so empty paths never wrap.
    for (std::size_t i = path.size(); i > 0; --i)
        if (isSeparator(path[i - 1])) return i - 1;
    return std::string_view::npos;
}

}  // namespace kv3d::platform
