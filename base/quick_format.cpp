/*
 * Formats in a single pass over the format string: literal text goes straight to a bounded sink,
 * and each conversion is parsed into flag, width, precision and length before its argument is
 * fetched. Strings, characters and numbers then go through the same padding step. The sink keeps
 * counting after the buffer is full, so one call both fills what fits and measures the whole.
 * Anything outside the supported forms ends the call at once with -1.
 */
#include "base/quick_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace kv3d {

namespace {

// Stores what fits and counts everything: length_ may pass room_, and from then on only the count
// moves.
class Sink {
public:
    Sink(char* out, std::size_t room) : out_(out), room_(room) {}

    void put(const char* text, std::size_t n) {
        // With room 4 and length 3, putting "abc" stores just the "a" and the length becomes 6.
        if (length_ < room_) std::memcpy(out_ + length_, text, std::min(n, room_ - length_));
        length_ += n;
    }
    void put(char c) {
        if (length_ < room_) out_[length_] = c;
        ++length_;
    }
    // A C text without a field: copied as it is scanned.
    void putText(const char* text) {
        for (; *text; ++text) put(*text);
    }
    void pad(std::size_t n) {
        for (; n > 0; --n) {
            if (length_ < room_) out_[length_] = ' ';
            ++length_;
        }
    }
    // A field of `n` bytes within `width`, on the left with `left`.
    void field(const char* text, std::size_t n, std::size_t width, bool left) {
        // A text wider than its field is written whole; the width only ever adds blanks.
        if (!left && width > n) pad(width - n);
        put(text, n);
        if (left && width > n) pad(width - n);
    }
    std::size_t length() const { return length_; }

private:
    char* out_;
    std::size_t room_;
    std::size_t length_ = 0;
};

// The digits of a magnitude, written backwards from `end`; returns their start.
char* digitsOf(unsigned long long v, char* end) {
    // The test comes last so that zero still yields one digit.
    do {
        *--end = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    return end;
}

}  // namespace

// A refusal can come after part of the text is stored and some arguments are taken, so the caller
// must discard the buffer and restart from its own copy of the list.
long quickFormat(char* out, std::size_t room, const char* fmt, va_list args) {
    Sink sink(out, room);
    const char* p = fmt;
    while (*p) {
        for (; *p && *p != '%'; ++p) sink.put(*p);
        if (!*p) break;
        ++p;  // past '%'
        if (*p == '%') {
            sink.put('%');
            ++p;
            continue;
        }
        bool left = false;
        while (*p == '-') {
            left = true;
            ++p;
        }
        // The zero flag has to be caught before the width is read: "%05d" would otherwise pass as
        // width 5 and be padded with blanks.
        if (*p == '+' || *p == ' ' || *p == '#' || *p == '0' || *p == '*') return -1;
        std::size_t width = 0;
        while (*p >= '0' && *p <= '9') width = width * 10 + static_cast<std::size_t>(*p++ - '0');
        // Negative means no precision was given; a lone "." counts as zero, so "%.s" prints
        // nothing.
        int precision = -1;
        if (*p == '.') {
            ++p;
            if (*p == '*' || *p == '-') return -1;
            precision = 0;
            while (*p >= '0' && *p <= '9') precision = precision * 10 + (*p++ - '0');
        }
        int longs = 0;
        bool size = false;
        if (*p == 'z') {
            size = true;
            ++p;
        } else {
            // A third "l" is left to be read as the conversion, which the default case declines.
            while (*p == 'l' && longs < 2) {
                ++longs;
                ++p;
            }
        }
        const char conversion = *p;
        // A format that ends inside a conversion stops here, before the pointer could step past
        // its NUL.
        if (!conversion) return -1;
        ++p;
        switch (conversion) {
        case 's': {
            if (longs || size) return -1;
            const char* text = va_arg(args, const char*);
            if (!text) return -1;
            if (width == 0 && precision < 0) {
                sink.putText(text);
                break;
            }
            // With a precision, at most that many bytes are examined, so the text needs no NUL
            // within them.
            const std::size_t n = precision < 0
                                      ? std::strlen(text)
                                      : strnlen(text, static_cast<std::size_t>(precision));
            sink.field(text, n, width, left);
            break;
        }
        case 'c': {
            if (longs || size || precision >= 0) return -1;
            // A char argument arrives promoted to int, so it must be fetched as one.
            const char c = static_cast<char>(va_arg(args, int));
            sink.field(&c, 1, width, left);
            break;
        }
        case 'd':
        case 'i':
        case 'u': {
            // For integers a precision sets a minimum digit count, which is not produced here.
            if (precision >= 0) return -1;
            bool negative = false;
            unsigned long long magnitude = 0;
            if (conversion == 'u') {
                // The type fetched must be the one the length modifier promises, or this and later
                // arguments would be misread.
                magnitude = size ? va_arg(args, std::size_t)
                            : longs == 2 ? va_arg(args, unsigned long long)
                            : longs == 1 ? va_arg(args, unsigned long)
                                         : va_arg(args, unsigned int);
            } else {
                const long long v = size ? static_cast<long long>(va_arg(args, std::make_signed_t<std::size_t>))
                                    : longs == 2 ? va_arg(args, long long)
                                    : longs == 1 ? va_arg(args, long)
                                                 : va_arg(args, int);
                negative = v < 0;
                // Negating in unsigned arithmetic keeps the most negative value exact:
                // -9223372036854775808 gives 9223372036854775808 without signed overflow.
                magnitude = negative ? 0ULL - static_cast<unsigned long long>(v)
                                     : static_cast<unsigned long long>(v);
            }
            // Enough for the 20 digits of the largest 64-bit value, or 19 digits and a sign.
            char digits[24];
            char* const end = digits + sizeof digits;
            char* start = digitsOf(magnitude, end);
            if (negative) *--start = '-';
            sink.field(start, static_cast<std::size_t>(end - start), width, left);
            break;
        }
        case 'g':
        case 'e':
        case 'f': {
#ifdef _WIN32
            return -1;  // the C runtime there has a number format of its own
#else
            // One "l" changes nothing for a double, so "%lf" is accepted.
            if (size || longs > 1) return -1;
            const double v = va_arg(args, double);
            if (!std::isfinite(v)) return -1;
            const std::chars_format form = conversion == 'g'   ? std::chars_format::general
                                           : conversion == 'e' ? std::chars_format::scientific
                                                               : std::chars_format::fixed;
            char text[512];
            const auto done =
                std::to_chars(text, text + sizeof text, v, form, precision < 0 ? 6 : precision);
            // A number too long for the buffer declines: 1e300 under "%.300f" needs 602
            // characters.
            if (done.ec != std::errc()) return -1;
            sink.field(text, static_cast<std::size_t>(done.ptr - text), width, left);
            break;
#endif
        }
        default:
            return -1;
        }
    }
    return static_cast<long>(sink.length());
}

}  // namespace kv3d
