// Lines of the postprocessing files put together piece by piece rather than
// formatted. A resolved value holds no NUL (a cell list cuts its texts at one;
// defaults and keywords are C texts), so a value put whole is what "%s" prints.
#pragma once

#include <charconv>
#include <cstddef>
#include <string_view>

#include "platform/text_file.h"

namespace kv3d {

// The texts in order: literals and values alike.
template <class... Texts>
void putTexts(TextFile& out, const Texts&... texts) {
    (out.put(std::string_view(texts)), ...);
}

// An int as "%d" prints it.
inline void putInt(TextFile& out, int value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

}  // namespace kv3d
