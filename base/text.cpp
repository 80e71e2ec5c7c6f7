/*
 * Text helpers that work byte by byte, with letter case limited to A-Z and a-z. Formatting first
 * tries the quick formatter on a stack buffer, falls back to vsnprintf when that declines, and
 * repeats the work in the string itself when the text is too long.
 */
#include "base/text.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <limits>

#include "base/quick_format.h"

namespace kv3d {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

std::string toUpper(std::string_view text) {
    std::string out(text);
    // The unsigned subtraction wraps for bytes below "a", so one comparison tests both ends of the
    // range.
    for (char& c : out)
        if (static_cast<unsigned char>(c) - unsigned{'a'} < 26u) c = static_cast<char>(c - ('a' - 'A'));
    return out;
}

// On failure `value` keeps what it held. A blank between sign and digits also fails, as in "- 5".
bool leadingInteger(std::string_view text, long long& value) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    // Accumulated as a negative number, whose range holds the most negative value.
    constexpr long long kMin = std::numeric_limits<long long>::min();
    long long result = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        const int digit = text[i] - '0';
        // Tests before multiplying, so nothing overflows: after 922337203685477580 a digit 8 still
        // passes, while 9 is refused.
        if (result < (kMin + digit) / 10) return false;
        result = result * 10 - digit;
    }
    if (!negative) {
        // The most negative value has no positive counterpart, so 9223372036854775808 is accepted
        // only with a minus sign.
        if (result == kMin) return false;
        result = -result;
    }
    value = result;
    return true;
}

std::string format(const char* fmt, ...) {
    char small[512];
    va_list args;
    va_start(args, fmt);
    // The first pass uses up `args`; this copy serves the fallback and the second pass.
    va_list copy;
    va_copy(copy, args);
    long n = quickFormat(small, sizeof small, fmt, args);
    va_end(args);
    const bool quick = n >= 0;
    if (!quick) {
        va_list once;
        va_copy(once, copy);
        n = std::vsnprintf(small, sizeof small, fmt, once);
        va_end(once);
    }
    std::string out;
    // A format that vsnprintf rejects too gives an empty string.
    if (n < 0) {
        va_end(copy);
        return out;
    }
    if (static_cast<std::size_t>(n) < sizeof small) {
        out.assign(small, static_cast<std::size_t>(n));
    } else {
        // The extra byte takes the NUL that vsnprintf writes and is cut off afterwards. Texts of
        // 512 characters or more come this way.
        out.resize(static_cast<std::size_t>(n) + 1);
        if (quick) quickFormat(out.data(), out.size(), fmt, copy);
        else std::vsnprintf(out.data(), out.size(), fmt, copy);
        out.resize(static_cast<std::size_t>(n));
    }
    va_end(copy);
    return out;
}

void appendJsonString(std::string& out, std::string_view text, bool inPage) {
    out += '"';
    for (const unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20 || c >= 0x80 || (inPage && (c == '<' || c == '>' || c == '&' || c == 0x7f))) {
                static constexpr char kHex[] = "0123456789abcdef";
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

}  // namespace kv3d
