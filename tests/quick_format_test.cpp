// The writers' formatter (the conversions it takes, those it leaves to the C
// library, texts longer than the room given) and the text helpers of the hot
// paths: letter case of the "C" locale, strtod's leading real.
#include "base/quick_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <limits>
#include <string>

#include "base/text.h"
#include "validation/value_check.h"

namespace kv3d {
namespace {

// Formats with quickFormat into 200 bytes; "<declined>" when it declines.
std::string quick(const char* fmt, ...) {
    char out[200];
    va_list args;
    va_start(args, fmt);
    const long n = quickFormat(out, sizeof out, fmt, args);
    va_end(args);
    if (n < 0) return "<declined>";
    return std::string(out, static_cast<std::size_t>(n));
}

// Formats into `room` bytes and returns what was written, with the full length.
std::string cut(std::size_t room, long& length, const char* fmt, ...) {
    char out[64];
    std::string marks(sizeof out, '#');
    marks.copy(out, sizeof out);
    va_list args;
    va_start(args, fmt);
    length = quickFormat(out, room, fmt, args);
    va_end(args);
    return std::string(out, sizeof out).substr(0, room + 1);
}

TEST(QuickFormat, TextsAndIntegersInFields) {
    EXPECT_EQ(quick("\n*%s\n", "NODES"), "\n*NODES\n");
    EXPECT_EQ(quick(" SET=%s, %s%%", "RISER", ""), " SET=RISER, %");
    EXPECT_EQ(quick("[%8s|%-8s|%2s]", "ab", "cd", "long text"), "[      ab|cd      |long text]");
    EXPECT_EQ(quick("[%.3s|%-6.2s]", "abcdef", "xyz"), "[abc|xy    ]");
    EXPECT_EQ(quick("%d %i %5d %-5d|", 0, -17, 42, -3), "0 -17    42 -3   |");
    EXPECT_EQ(quick("%lld %u %zu", -9223372036854775807LL - 1, 4294967295U, static_cast<std::size_t>(12)),
              "-9223372036854775808 4294967295 12");
    // long is 64 bits on Linux, 32 on Windows.
    if constexpr (sizeof(long) == 8)
        EXPECT_EQ(quick("%ld %lu", -2147483649L, 18446744073709551615UL), "-2147483649 18446744073709551615");
    else
        EXPECT_EQ(quick("%ld %lu", -2147483647L - 1, 4294967295UL), "-2147483648 4294967295");
    EXPECT_EQ(quick("%c%3c%-2c|", 'a', 'b', 'c'), "a  bc |");
}

#ifndef _WIN32
TEST(QuickFormat, NumbersAsTheCLibraryPrintsThem) {
    EXPECT_EQ(quick("%g %g %g %g", 0.1, 100000.0, 1000000.0, 1e-5), "0.1 100000 1e+06 1e-05");
    EXPECT_EQ(quick("%g %lg %g", -0.0, 2.5e-300, 123456789.0), "-0 2.5e-300 1.23457e+08");
    EXPECT_EQ(quick("%.3g|%.0g|%10.4g|%-10g|", 3.14159, 0.5, 2.0 / 3.0, 1.5),
              "3.14|0.5|    0.6667|1.5       |");
    EXPECT_EQ(quick("%e %.2e %f %.1f %.0f", 12345.678, 0.000123, 1.5, 0.05, 2.5),
              "1.234568e+04 1.23e-04 1.500000 0.1 2");
}
#endif

TEST(QuickFormat, DeclinesWhatItDoesNotTake) {
    EXPECT_EQ(quick("%x", 255), "<declined>");
    EXPECT_EQ(quick("%05d", 7), "<declined>");
    EXPECT_EQ(quick("%+d", 7), "<declined>");
    EXPECT_EQ(quick("%*d", 3, 7), "<declined>");
    EXPECT_EQ(quick("%.3d", 7), "<declined>");
    EXPECT_EQ(quick("%hd", 7), "<declined>");
    EXPECT_EQ(quick("%p", nullptr), "<declined>");
    EXPECT_EQ(quick("%Lg", 1.0L), "<declined>");
    EXPECT_EQ(quick("trailing %", 1), "<declined>");
#ifndef _WIN32
    EXPECT_EQ(quick("%g", std::numeric_limits<double>::infinity()), "<declined>");
#endif
}

TEST(QuickFormat, LengthOfTheWholeTextWhenTheRoomIsShort) {
    long length = 0;
    EXPECT_EQ(cut(5, length, "%s-%d", "abcd", 123), "abcd-#");
    EXPECT_EQ(length, 8);
    EXPECT_EQ(cut(0, length, "%6s", "x"), "#");
    EXPECT_EQ(length, 6);
}

TEST(QuickFormat, FormatFallsBackForOtherConversions) {
    EXPECT_EQ(format("%s=%04x", "mask", 0xbeefU), "mask=beef");
    EXPECT_EQ(format("%d %s", 12, std::string(600, 'a').c_str()).size(), 603u);
}

}  // namespace
}  // namespace kv3d

namespace kv3d {
namespace {

TEST(TextHelpers, LetterCaseOfTheCLocaleOnly) {
    // Texts of a choice list are NUL-terminated, of a length not known beforehand.
    const std::string firstNode = "FIRST node", none, ye = "Ye", yes = "Yes", a = "a", brace = "{",
                      latin = "\xe9";
    EXPECT_TRUE(equalsNoCase(std::string_view("First Node"), firstNode.c_str()));
    EXPECT_TRUE(equalsNoCase(std::string_view(""), none.c_str()));
    EXPECT_FALSE(equalsNoCase(std::string_view("Yes"), ye.c_str()));
    EXPECT_FALSE(equalsNoCase(std::string_view("Ye"), yes.c_str()));
    EXPECT_FALSE(equalsNoCase(std::string_view("a\0b", 3), a.c_str()));
    EXPECT_FALSE(equalsNoCase(std::string_view("["), brace.c_str()));  // '[' + 32 is '{': not a letter
    EXPECT_FALSE(equalsNoCase(std::string_view("\xc9"), latin.c_str()));  // Latin-1 letters keep their case
    EXPECT_TRUE(equalsNoCase(std::string_view("SET"), std::string_view("set")));
    EXPECT_EQ(toUpper("mixed Case 1-2 \xe9"), "MIXED CASE 1-2 \xe9");
}

TEST(TextHelpers, LeadingRealReadsAsStrtod) {
    EXPECT_EQ(leadingReal("0.1"), 0.1);
    EXPECT_EQ(leadingReal("-2.5E-3"), -0.0025);
    EXPECT_EQ(leadingReal("123456789012345"), 123456789012345.0);
    EXPECT_EQ(leadingReal("1e22"), 1e22);
    EXPECT_EQ(leadingReal("0.1000000000000000055511151231257827"), 0.1);  // past the scan
    EXPECT_EQ(leadingReal("  7.5 m"), 7.5);   // blanks and a trailing text: strtod's reading
    EXPECT_EQ(leadingReal("12abc"), 12.0);
    EXPECT_EQ(leadingReal("abc"), 0.0);
    EXPECT_EQ(leadingReal(""), 0.0);
    EXPECT_TRUE(std::signbit(leadingReal("-0")));
}

}  // namespace
}  // namespace kv3d
