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

bool readInteger(const std::string& text, long& value) {
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(start, &end, 10);
    if (end == start || *end != '\0') return false;
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    value = v;
    return true;
}

bool readReal(const std::string& text, double& value) {
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(start, &end);
    if (end == start || *end != '\0') return false;
    if (!std::isfinite(v)) return false;
    value = v;  // an underflow still reads as a (tiny) number
    return true;
}

bool integerIn(const std::string& text, long low, long high) {
    long v = 0;
    return readInteger(text, v) && v >= low && v <= high;
}

bool integerAtLeast(const std::string& text, long low) { return integerIn(text, low, INT_MAX); }

bool isInteger(const std::string& text) { return integerIn(text, INT_MIN, INT_MAX); }

bool isReal(const std::string& text) {
    double v = 0;
    return readReal(text, v);
}

bool realAbove(const std::string& text, double low) {
    double v = 0;
    return readReal(text, v) && v > low;
}

bool realAtLeast(const std::string& text, double low) {
    double v = 0;
    return readReal(text, v) && v >= low;
}

bool realIn(const std::string& text, double low, double high) {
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
bool isSeries(const std::string& text) {
    if (text.empty()) return true;
    const char* s = text.c_str();
    if (!beginsWithNonNegative(s)) return false;
    for (const char* p = s; *p != '\0'; ++p)
        if (*p == ',' && !beginsWithNonNegative(p + 1)) return false;
    return true;
}

bool isSeriesOfAtMost20(const std::string& text) {
    std::size_t commas = 0;
    for (char c : text)
        if (c == ',') ++commas;
    return commas <= 19 && isSeries(text);
}

bool isLocalOrGlobal(const std::string& text) {
    const std::string upper = toUpper(text);
    return upper.find("LOCAL") != std::string::npos || upper.find("GLOBAL") != std::string::npos;
}

bool isWordsWithoutPunctuation(const std::string& text) {
    if (equalsNoCase(text, "All")) return false;
    if (!text.empty() && text[0] >= '0' && text[0] <= '9') return false;
    return text.find_first_of(";,.<>?!*\"'") == std::string::npos;
}

// "#" and a hexadecimal number, or a decimal integer; the number must lie within
// 0..16777215 (negative numbers fail). What follows the number is not examined.
bool isThreeByteColour(const std::string& text) {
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
    bool (*passes)(const std::string& text);
    const char* description;
};

// The checked kinds, in lookup order: a code is found by the first row holding it.
constexpr CheckRow kCheckTable[] = {
    {11, [](const std::string& t) { return integerAtLeast(t, 1); }, "a positive integer"},
    {12, [](const std::string& t) { return realAbove(t, 0.0); }, "a positive number"},
    {13, [](const std::string& t) { return isInteger(t); }, "an integer"},
    {14, [](const std::string& t) { return isReal(t); }, "a real number"},
    {15, [](const std::string& t) { return realAtLeast(t, 0.0); }, "a number >= 0.0"},
    {16, [](const std::string& t) { return realIn(t, 0.0, 1.0); }, "a number between 0 and 1"},
    {17,
     [](const std::string& t) {
         double v = 0;
         return readReal(t, v) && v >= 0.0 && v < 1.0;
     },
     "a number >= 0.0 and < 1.0"},
    {18, [](const std::string& t) { return realAbove(t, 1.0); }, "a number greater than 1.0"},
    {19, [](const std::string& t) { return integerIn(t, 1, 6); }, "a number between 1 and 6"},
    {20, [](const std::string& t) { return integerIn(t, 1, 7); }, "a number between 1 and 7"},
    {32, [](const std::string& t) { return integerIn(t, 1, 3); }, "a number between 1 and 3"},
    {21, [](const std::string& t) { return realIn(t, 0.0, 0.5); }, "a number between 0 and 0.5"},
    {22, [](const std::string& t) { return integerIn(t, 1, 6); }, "a number between 1 and 6"},
    {38, [](const std::string& t) { return integerIn(t, 1, 2); }, "either 1 or 2"},
    {39, isSeries, "a series of positive comma separated numbers"},
    {40, isLocalOrGlobal, "either Local or Global"},
    {33, [](const std::string& t) { return integerIn(t, 1, 3); }, "a number between 1 and 3"},
    {23,
     [](const std::string& t) {
         long v = 0;
         return readInteger(t, v) && (v == 2 || v == 3 || v == 5 || v == 10);
     },
     "one of the values 2, 3, 5 or 10"},
    {24, [](const std::string& t) { return realIn(t, -0.3333333333333333, 0.0); },
     "a number <= 0.0 and >= -1/3"},
    {25,
     [](const std::string& t) {
         double v = 0;
         return readReal(t, v) && v > 0.0 && v <= 1.0;
     },
     "a number > 0.0 and <= 1.0"},
    {26, [](const std::string& t) { return realIn(t, -180.0, 180.0); }, "in the range -180 to 180"},
    {27, [](const std::string& t) { return !equalsNoCase(t, "All"); },
     "something other than \"All\""},
    {28, [](const std::string&) { return false; }, ""},
    {29, [](const std::string& t) { return equalsNoCase(t, "Iyy") || realAbove(t, 0.0); },
     "a positive number or \"Iyy\""},
    {30, [](const std::string& t) { return integerIn(t, 0, 3); }, "an integer between 0 and 3"},
    {31, [](const std::string& t) { return realIn(t, 0.0, 100.0); }, "a percentage"},
    {34, [](const std::string& t) { return integerAtLeast(t, 2); }, "an int >=2"},
    {35, [](const std::string& t) { return realAtLeast(t, 1.0); },
     "a float greater than or equal to 1.0"},
    {36, isWordsWithoutPunctuation,
     "a word or words, not \"All\", without punctuation, not starting with a digit"},
    {37, [](const std::string& t) { return equalsNoCase(t, "FREE") || isReal(t); },
     "a real number or the word \"FREE\""},
    {41, isSeriesOfAtMost20,
     "a series of positive comma separated numbers, with a minimum of one and a maxium of 20 "
     "values per line"},
    {42, [](const std::string& t) { return integerIn(t, 1, 16); }, "a number between 1 and 16"},
    {43, [](const std::string& t) { return equalsNoCase(t, "MASS") || equalsNoCase(t, "ROTARY INERTIA"); },
     "either Mass or Rotary Inertia"},
    {44, [](const std::string& t) { return integerIn(t, 1, 8); }, "a number between 1 and 8"},
    {45, [](const std::string& t) { return integerAtLeast(t, 0); }, "a number >= 0"},
    {46,
     [](const std::string& t) {
         long v = 0;
         return readInteger(t, v) && v >= 1 && v % 2 == 0;
     },
     "a positive even integer"},
    {47, [](const std::string& t) { return !equalsNoCase(t, "None"); },
     "a name other than \"None\""},
    {48, isThreeByteColour,
     "either a three-byte hexadecimal number with leading # e.g #FF55FF, or positive integer not "
     "greater than 16,777,215"},
    {49, [](const std::string& t) { return integerIn(t, 4, 6); }, "a value of 4, 5 or 6 only"},
};

static_assert(std::size(kCheckTable) == 39);

const CheckRow* findRow(int code) {
    for (const CheckRow& row : kCheckTable)
        if (row.code == code) return &row;
    return nullptr;
}

}  // namespace

std::optional<std::string> valueCheck(std::string_view columnName, std::string_view text,
                                      int valueType) {
    if (text.empty() || valueType == kFreeText || valueType == kFreeText + kUncheckedFlag)
        return std::nullopt;
    const CheckRow* row = findRow(valueType);
    if (row == nullptr) return std::nullopt;  // not a checked kind
    const std::string value(text);
    if (row->passes(value)) return std::nullopt;
    std::string message(columnName);
    message += " must be ";
    message += row->description;
    message += ".\n\"";
    message += value;
    message += "\" is an invalid value.";
    return message;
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
    std::string copy(text);
    std::optional<std::string> found = readingCheck(copy, column);
    if (!found) return false;
    emptied = copy.empty() && !text.empty();
    message = std::move(*found);
    return true;
}

void normaliseBlanks(std::string& text) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char last = out > 0 ? text[out - 1] : '\0';
        if (c == ' ' && (last == ' ' || last == ',')) continue;
        if (c == ',' && last == ' ') {
            text[out - 1] = ',';
            continue;
        }
        text[out++] = c;
    }
    text.resize(out);
}

}  // namespace kv3d
