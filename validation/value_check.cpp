#include "validation/value_check.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "base/text.h"

namespace kv3d {

namespace {

// Whole-text number readers. Leading white space is allowed (as the C library
// conversions allow it); nothing may follow the number. A number out of range of
// its type is not a number: an integer must fit an int, a real must be finite.
//
// The common forms are decided by a scan of the text itself, without a copy or a
// locale: a sign and up to 18 digits for an integer; for a real a sign, up to 15
// significant digits with or without a point, and an exponent that keeps the
// value within 10^22 of them, whose value one exact multiplication or division
// gives correctly rounded, as the C library's conversion rounds it. Every other
// text goes to the C library's conversion, which decides it as before.

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A sign and 1 to 18 digits, nothing else.
inline bool scanInteger(std::string_view text, long long& value) {
    const char* p = text.data();
    const char* const end = p + text.size();
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    if (p == end || end - p > 18) return false;
    long long v = 0;
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (digit > 9) return false;
        v = v * 10 + digit;
    }
    value = negative ? -v : v;
    return true;
}

// A decimal real of the common forms (above), nothing else. Leading zeros count
// among the 15 digits: a longer text is left to the C library.
inline bool scanReal(std::string_view text, double& value) {
    const char* p = text.data();
    const char* const end = p + text.size();
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    unsigned long long mantissa = 0;
    const char* const first = p;
    for (; p != end && isDigit(*p); ++p) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    std::ptrdiff_t count = p - first;
    int scale = 0;  // power of ten of the mantissa's last digit
    if (p != end && *p == '.') {
        const char* const fraction = ++p;
        for (; p != end && isDigit(*p); ++p) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
        scale = -static_cast<int>(p - fraction);
        count += p - fraction;
    }
    if (count == 0 || count > 15) return false;
    int exponent = 0;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool down = false;
        if (p != end && (*p == '+' || *p == '-')) down = *p++ == '-';
        const char* const digits = p;
        for (; p != end && isDigit(*p) && p - digits < 4; ++p) exponent = exponent * 10 + (*p - '0');
        if (p == digits) return false;
        if (down) exponent = -exponent;
    }
    if (p != end) return false;
    const int power = scale + exponent;
    double v = static_cast<double>(mantissa);  // exact: below 10^15
    if (mantissa != 0) {
        if (power > 22 || power < -22) return false;
        v = power >= 0 ? v * kPowersOfTen[power] : v / kPowersOfTen[-power];
    }
    value = negative ? -v : v;
    return true;
}

// The texts the scan leaves: the C library's conversion decides. It reads only
// white space, a sign and digits up to the end of the copy's C text (its first
// NUL), so a text holding another character of the portable set before that is
// none (the conversion would stop there): no copy is made for it. Bytes past
// that set are left to the library, whose locale tells what white space is.
[[gnu::noinline]] bool readIntegerByLibrary(std::string_view text, long& value) {
    for (const char c : text) {
        if (c == '\0') break;
        const bool read = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == ' ' || (c >= '\t' && c <= '\r');
        if (!read && static_cast<unsigned char>(c) < 0x80) return false;
    }
    const std::string copy(text);
    const char* start = copy.c_str();
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(start, &end, 10);
    if (end == start || *end != '\0') return false;
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    value = v;
    return true;
}

inline bool readInteger(std::string_view text, long& value) {
    long long scanned = 0;
    if (scanInteger(text, scanned)) {
        if (scanned < INT_MIN || scanned > INT_MAX) return false;
        value = static_cast<long>(scanned);
        return true;
    }
    return readIntegerByLibrary(text, value);
}

[[gnu::noinline]] bool readRealByLibrary(std::string_view text, double& value) {
    const std::string copy(text);
    const char* start = copy.c_str();
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(start, &end);
    if (end == start || *end != '\0') return false;
    if (!std::isfinite(v)) return false;
    value = v;  // an underflow still reads as a (tiny) number
    return true;
}

inline bool readReal(std::string_view text, double& value) {
    if (scanReal(text, value)) return true;
    return readRealByLibrary(text, value);
}

}  // namespace

double leadingReal(const std::string& text) {
    double value = 0;
    if (scanReal(text, value)) return value;
    return std::strtod(text.c_str(), nullptr);
}

double leadingReal(std::string_view text, bool& whole) {
    double value = 0;
    whole = scanReal(text, value);
    if (whole) return value;
    return std::strtod(std::string(text).c_str(), nullptr);
}

namespace {

// The tests of the value of the real kinds that ask only for a range: the check
// of each and realCheckPasses() use the same one.
bool anyReal(double) { return true; }
bool nonNegative(double v) { return v >= 0.0; }
bool positive(double v) { return v > 0.0; }

inline bool integerIn(std::string_view text, long low, long high) {
    long v = 0;
    return readInteger(text, v) && v >= low && v <= high;
}

inline bool integerAtLeast(std::string_view text, long low) { return integerIn(text, low, INT_MAX); }

inline bool isInteger(std::string_view text) { return integerIn(text, INT_MIN, INT_MAX); }

inline bool isReal(std::string_view text) {
    double v = 0;
    return readReal(text, v);
}

inline bool realWith(std::string_view text, bool (*test)(double)) {
    double v = 0;
    return readReal(text, v) && test(v);
}

inline bool realAbove(std::string_view text, double low) {
    double v = 0;
    return readReal(text, v) && v > low;
}

inline bool realAtLeast(std::string_view text, double low) {
    double v = 0;
    return readReal(text, v) && v >= low;
}

inline bool realIn(std::string_view text, double low, double high) {
    double v = 0;
    return readReal(text, v) && v >= low && v <= high;
}

// True when the text starting at `p` begins with a single-precision number of 0 or
// more; what follows the number is not examined.
bool beginsWithNonNegative(const char* p) {
    char* end = nullptr;
    const float v = std::strtof(p, &end);
    return end != p && v >= 0.0f;
}

// A series of numbers: a number of 0 or more at the start and after every comma.
bool isSeries(std::string_view view) {
    if (view.empty()) return true;
    const std::string text(view);
    const char* s = text.c_str();
    if (!beginsWithNonNegative(s)) return false;
    for (const char* p = s; *p != '\0'; ++p)
        if (*p == ',' && !beginsWithNonNegative(p + 1)) return false;
    return true;
}

bool isSeriesOfAtMost20(std::string_view text) {
    std::size_t commas = 0;
    for (char c : text)
        if (c == ',') ++commas;
    return commas <= 19 && isSeries(text);
}

bool isLocalOrGlobal(std::string_view text) {
    const std::string upper = toUpper(text);
    return upper.find("LOCAL") != std::string::npos || upper.find("GLOBAL") != std::string::npos;
}

bool isWordsWithoutPunctuation(std::string_view text) {
    if (equalsNoCase(text, "All")) return false;
    if (!text.empty() && text[0] >= '0' && text[0] <= '9') return false;
    return text.find_first_of(";,.<>?!*\"'") == std::string_view::npos;
}

// "#" and a hexadecimal number, or a decimal integer; the number must lie within
// 0..16777215 (negative numbers fail). What follows the number is not examined.
bool isThreeByteColour(std::string_view view) {
    const std::string text(view);
    const bool hex = !text.empty() && text[0] == '#';
    const char* start = text.c_str() + (hex ? 1 : 0);
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(start, &end, hex ? 16 : 10);
    if (end == start || errno == ERANGE) return false;
    return v >= 0 && v <= 16777215;
}

struct CheckRow {
    int code;
    bool (*passes)(std::string_view text);
    const char* description;
};

// The checked kinds, in lookup order: a code is found by the first row holding it.
constexpr CheckRow kCheckTable[] = {
    {11, [](std::string_view t) { return integerAtLeast(t, 1); }, "a positive integer"},
    {12, [](std::string_view t) { return realWith(t, positive); }, "a positive number"},
    {13, [](std::string_view t) { return isInteger(t); }, "an integer"},
    {14, [](std::string_view t) { return realWith(t, anyReal); }, "a real number"},
    {15, [](std::string_view t) { return realWith(t, nonNegative); }, "a number >= 0.0"},
    {16, [](std::string_view t) { return realIn(t, 0.0, 1.0); }, "a number between 0 and 1"},
    {17,
     [](std::string_view t) {
         double v = 0;
         return readReal(t, v) && v >= 0.0 && v < 1.0;
     },
     "a number >= 0.0 and < 1.0"},
    {18, [](std::string_view t) { return realAbove(t, 1.0); }, "a number greater than 1.0"},
    {19, [](std::string_view t) { return integerIn(t, 1, 6); }, "a number between 1 and 6"},
    {20, [](std::string_view t) { return integerIn(t, 1, 7); }, "a number between 1 and 7"},
    {32, [](std::string_view t) { return integerIn(t, 1, 3); }, "a number between 1 and 3"},
    {21, [](std::string_view t) { return realIn(t, 0.0, 0.5); }, "a number between 0 and 0.5"},
    {22, [](std::string_view t) { return integerIn(t, 1, 6); }, "a number between 1 and 6"},
    {38, [](std::string_view t) { return integerIn(t, 1, 2); }, "either 1 or 2"},
    {39, isSeries, "a series of positive comma separated numbers"},
    {40, isLocalOrGlobal, "either Local or Global"},
    {33, [](std::string_view t) { return integerIn(t, 1, 3); }, "a number between 1 and 3"},
    {23,
     [](std::string_view t) {
         long v = 0;
         return readInteger(t, v) && (v == 2 || v == 3 || v == 5 || v == 10);
     },
     "one of the values 2, 3, 5 or 10"},
    {24, [](std::string_view t) { return realIn(t, -0.3333333333333333, 0.0); },
     "a number <= 0.0 and >= -1/3"},
    {25,
     [](std::string_view t) {
         double v = 0;
         return readReal(t, v) && v > 0.0 && v <= 1.0;
     },
     "a number > 0.0 and <= 1.0"},
    {26, [](std::string_view t) { return realIn(t, -180.0, 180.0); }, "in the range -180 to 180"},
    {27, [](std::string_view t) { return !equalsNoCase(t, "All"); },
     "something other than \"All\""},
    {28, [](std::string_view) { return false; }, ""},
    {29, [](std::string_view t) { return equalsNoCase(t, "Iyy") || realAbove(t, 0.0); },
     "a positive number or \"Iyy\""},
    {30, [](std::string_view t) { return integerIn(t, 0, 3); }, "an integer between 0 and 3"},
    {31, [](std::string_view t) { return realIn(t, 0.0, 100.0); }, "a percentage"},
    {34, [](std::string_view t) { return integerAtLeast(t, 2); }, "an int >=2"},
    {35, [](std::string_view t) { return realAtLeast(t, 1.0); },
     "a float greater than or equal to 1.0"},
    {36, isWordsWithoutPunctuation,
     "a word or words, not \"All\", without punctuation, not starting with a digit"},
    {37, [](std::string_view t) { return equalsNoCase(t, "FREE") || isReal(t); },
     "a real number or the word \"FREE\""},
    {41, isSeriesOfAtMost20,
     "a series of positive comma separated numbers, with a minimum of one and a maxium of 20 "
     "values per line"},
    {42, [](std::string_view t) { return integerIn(t, 1, 16); }, "a number between 1 and 16"},
    {43, [](std::string_view t) { return equalsNoCase(t, "MASS") || equalsNoCase(t, "ROTARY INERTIA"); },
     "either Mass or Rotary Inertia"},
    {44, [](std::string_view t) { return integerIn(t, 1, 8); }, "a number between 1 and 8"},
    {45, [](std::string_view t) { return integerAtLeast(t, 0); }, "a number >= 0"},
    {46,
     [](std::string_view t) {
         long v = 0;
         return readInteger(t, v) && v >= 1 && v % 2 == 0;
     },
     "a positive even integer"},
    {47, [](std::string_view t) { return !equalsNoCase(t, "None"); },
     "a name other than \"None\""},
    {48, isThreeByteColour,
     "either a three-byte hexadecimal number with leading # e.g #FF55FF, or positive integer not "
     "greater than 16,777,215"},
    {49, [](std::string_view t) { return integerIn(t, 4, 6); }, "a value of 4, 5 or 6 only"},
};

static_assert(std::size(kCheckTable) == 39);

// Code -> the first row holding it (one past the table when none), made once.
struct RowIndex {
    unsigned char row[64];
    constexpr RowIndex() : row() {
        for (unsigned char& r : row) r = static_cast<unsigned char>(std::size(kCheckTable));
        for (std::size_t i = std::size(kCheckTable); i-- > 0;)
            row[kCheckTable[i].code] = static_cast<unsigned char>(i);
    }
};

const CheckRow* findRow(int code) {
    static constexpr RowIndex kIndex;
    if (code < 0 || code >= 64) return nullptr;
    const std::size_t i = kIndex.row[code];
    return i < std::size(kCheckTable) ? &kCheckTable[i] : nullptr;
}

// The message of a failing value check, written into `message` (its room kept).
void writeInvalidValue(std::string& message, std::string_view columnName, const CheckRow& row,
                       std::string_view text) {
    message.assign(columnName);
    message += " must be ";
    message += row.description;
    message += ".\n\"";
    message += text;
    message += "\" is an invalid value.";
}

std::string invalidValue(std::string_view columnName, const CheckRow& row, std::string_view text) {
    std::string message;
    writeInvalidValue(message, columnName, row, text);
    return message;
}

}  // namespace

std::optional<bool> realCheckPasses(int valueType, double value) {
    // A text read whole by the scan is one readReal() reads to the same value.
    switch (valueType) {
    case 12: return positive(value);
    case 14: return anyReal(value);
    case 15: return nonNegative(value);
    default: return std::nullopt;
    }
}

namespace {

// The kinds that read a real number and test only its range: the values they
// pass, bound by bound (an infinite bound is open).
struct RealRange {
    int code;
    double low;
    bool lowIn;
    double high;
    bool highIn;
};

constexpr double kInfinity = HUGE_VAL;

constexpr RealRange kRealRanges[] = {
    {12, 0.0, false, kInfinity, false},       {14, -kInfinity, false, kInfinity, false},
    {15, 0.0, true, kInfinity, false},        {16, 0.0, true, 1.0, true},
    {17, 0.0, true, 1.0, false},              {18, 1.0, false, kInfinity, false},
    {21, 0.0, true, 0.5, true},               {24, -0.3333333333333333, true, 0.0, true},
    {25, 0.0, false, 1.0, true},              {26, -180.0, true, 180.0, true},
    {31, 0.0, true, 100.0, true},             {35, 1.0, true, kInfinity, false},
};

const RealRange* findRealRange(int code) {
    for (const RealRange& range : kRealRanges)
        if (range.code == code) return &range;
    return nullptr;
}

// True when a kind's check passes every text: no value check at all.
bool unchecked(int kind) {
    return kind != kChoiceType && (kind == kFreeText || kind >= kUncheckedFlag || findRow(kind) == nullptr);
}

}  // namespace

bool valueCheckImplies(int passed, int kind) {
    if (unchecked(kind)) return true;
    if (passed == kChoiceType) return false;
    if (passed == kind) return true;
    if (passed >= kUncheckedFlag) return false;
    const RealRange* inner = findRealRange(passed);
    const RealRange* outer = findRealRange(kind);
    if (!inner || !outer) return false;
    const bool low = inner->low > outer->low || (inner->low == outer->low && (outer->lowIn || !inner->lowIn));
    const bool high =
        inner->high < outer->high || (inner->high == outer->high && (outer->highIn || !inner->highIn));
    return low && high;
}

std::optional<std::string> valueCheck(std::string_view columnName, std::string_view text,
                                      int valueType) {
    if (text.empty() || valueType == kFreeText || valueType == kFreeText + kUncheckedFlag)
        return std::nullopt;
    const CheckRow* row = findRow(valueType);
    if (row == nullptr) return std::nullopt;  // not a checked kind
    if (row->passes(text)) return std::nullopt;
    return invalidValue(columnName, *row, text);
}

std::optional<std::string> choiceCheck(std::string& text, const Column& column) {
    if (text.empty() || column.choices.empty()) return std::nullopt;
    for (const Choice& choice : column.choices)
        if (choice.text != nullptr && equalsNoCase(text, choice.text)) return std::nullopt;
    std::string message = "\"" + text + "\" is an invalid value for \"";
    message += column.name != nullptr ? column.name : "";
    message += "\"";
    text.clear();
    return message;
}

std::optional<std::string> readingCheck(std::string& text, const Column& column) {
    if (column.valueType == kChoiceType) return choiceCheck(text, column);
    if (column.valueType >= kUncheckedFlag) return std::nullopt;
    return valueCheck(column.name != nullptr ? column.name : "", text, column.valueType);
}

bool readingCheck(std::string_view text, const Column& column, std::string& message,
                  bool& emptied) {
    emptied = false;
    if (text.empty() || column.valueType >= kUncheckedFlag) return false;
    const char* name = column.name != nullptr ? column.name : "";
    if (column.valueType == kChoiceType) {
        if (column.choices.empty()) return false;
        for (const Choice& choice : column.choices)
            if (choice.text != nullptr && equalsNoCase(text, choice.text)) return false;
        message = "\"";
        message += text;
        message += "\" is an invalid value for \"";
        message += name;
        message += "\"";
        emptied = true;
        return true;
    }
    if (column.valueType == kFreeText) return false;
    const CheckRow* row = findRow(column.valueType);
    if (row == nullptr || row->passes(text)) return false;
    writeInvalidValue(message, name, *row, text);
    return true;
}

ColumnCheck::ColumnCheck(const Column& column) : column_(column) {
    if (column.valueType == kChoiceType) {
        if (!column.choices.empty()) kind_ = Kind::Choice;
    } else if (column.valueType < kUncheckedFlag && column.valueType != kFreeText) {
        if (const CheckRow* row = findRow(column.valueType)) {
            kind_ = Kind::Rule;
            passes_ = row->passes;
        }
    }
}

void normaliseBlanks(std::string& text) {
    char* const begin = text.data();
    const char* const end = begin + text.size();
    char* out = begin;
    char last = '\0';  // the last character kept
    for (const char* in = begin; in != end; ++in) {
        const char c = *in;
        if (c == ' ' && (last == ' ' || last == ',')) continue;
        if (c == ',' && last == ' ') {
            out[-1] = ',';
            last = ',';
            continue;
        }
        *out++ = c;
        last = c;
    }
    text.resize(static_cast<std::size_t>(out - begin));
}

}  // namespace kv3d
