// Small text helpers shared by every layer: letter-case-blind comparison (names
// read from GUI input files are matched without regard to case) and formatting
// into a std::string, so a composed message is never cut.
#pragma once

#include <string>
#include <string_view>

namespace kv3d {

bool equalsNoCase(std::string_view a, std::string_view b);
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
