// printf-style formatting of the conversions writers use, without the C
// library's stream machinery: literal text, "%%", and "%s", "%c", "%d", "%i",
// "%u", "%g", "%e", "%f" with an optional "-" flag, a field width, a precision
// and the length modifiers "l", "ll" and "z". The output is the C library's, byte
// for byte (numbers of floating type through std::to_chars, which is defined as
// printf in the "C" locale; on Windows, whose C runtime prints numbers its own
// way, floating conversions always decline). Any other conversion, flag or a width or precision
// given as "*", and a floating value that is not finite, make it decline so that
// the caller formats with vsnprintf instead.
#pragma once

#include <cstdarg>
#include <cstddef>

namespace kv3d {

// Formats into out[0 .. room): returns the length of the whole text (like
// vsnprintf; the bytes past room are not written, nor is a terminating NUL), or
// -1 when it declines. `args` is consumed either way.
long quickFormat(char* out, std::size_t room, const char* fmt, va_list args);

}  // namespace kv3d
