// Small text helpers shared by every layer: letter-case-blind comparison (names
// read from GUI input files are matched without regard to case) and formatting
// into a std::string, so a composed message is never cut.
#pragma once

#include <string>
#include <string_view>

namespace kv3d {

// Letter case is that of the "C" locale (the program never changes it): A-Z, a-z.
inline unsigned char lowerCase(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u - unsigned{'A'} < 26u ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
}

inline bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerCase(a[i]) != lowerCase(b[i])) return false;
    return true;
}

// equalsNoCase(a, b) for a NUL-terminated b, without measuring b first: a name
// compared with every text of a choice list stops at the first letter that differs.
inline bool equalsNoCase(std::string_view a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size(); ++i)
        if (b[i] == '\0' || lowerCase(a[i]) != lowerCase(b[i])) return false;
    return b[i] == '\0';
}
bool startsWithNoCase(std::string_view text, std::string_view prefix);
std::string toUpper(std::string_view text);

// The leading integer of a text, read as the C library reads one: blanks, an
// optional sign, then decimal digits (anything after them is ignored). False when
// there are no digits or the value does not fit a long long.
bool leadingInteger(std::string_view text, long long& value);

// Appends `text` to `out` as a JSON string. Texts are 8-bit: each byte is written
// as the Latin-1 character of its value, so every byte maps and nothing is lost.
// For a script of a web page (`inPage`), "<", ">", "&" and DEL are written as
// \u escapes too, so no text can end the script or start markup, and the document
// is pure ASCII.
void appendJsonString(std::string& out, std::string_view text, bool inPage = false);

// printf-style formatting into a new string; the format is always a literal of
// the program, data texts are passed as arguments.
[[gnu::format(printf, 1, 2)]] std::string format(const char* fmt, ...);

}  // namespace kv3d
