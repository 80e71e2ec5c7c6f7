// Value checks, choice check, reading-check dispatch and the blank normaliser.
#include "validation/value_check.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "catalogue/model.h"

namespace kv3d {
namespace {

// Runs texts through valueCheck, choiceCheck, readingCheck, ColumnCheck and the blank normaliser,
// and compares verdicts, messages and edited texts with expected ones. Rows of code, text and
// verdict feed one parameterised test, while a sweep over fixed and generated texts holds the
// numeric kinds against strtol and strtod. An empty optional from a check means that the text
// passed, whereas the forms that return a bool give true for a rejected text and report through
// message and emptied. The tests share constant tables only, so they can run in any order.
struct RuleCase {
    int code;
    const char* text;
    bool valid;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RuleCase; without it a failing parameter is shown as raw bytes. The quotes make blanks visible:
// RuleCase{11, "12 ", false} prints as code 11 "12 " invalid.
std::ostream& operator<<(std::ostream& os, const RuleCase& c) {
    return os << "code " << c.code << " \"" << c.text << "\" " << (c.valid ? "valid" : "invalid");
}

// Holds no state of its own. The instantiations below all name this suite, so a row added to one
// of them becomes a further run of PassesOrFails.
class ValueRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ValueRule, PassesOrFails) {
    const RuleCase& c = GetParam();
    // A message means rejection, hence the negation. For {11, "0", false} valueCheck returns a
    // message, has_value() is true, and its negation equals the expected false.
    EXPECT_EQ(!valueCheck("Col", c.text, c.code).has_value(), c.valid);
}

// Integer kinds: the whole text must be a decimal integer that fits an int.
INSTANTIATE_TEST_SUITE_P(IntegerKinds, ValueRule, ::testing::Values(
    RuleCase{11, "1", true}, RuleCase{11, "0", false}, RuleCase{11, "12 ", false},
    RuleCase{11, " 12", true}, RuleCase{11, "1.5", false}, RuleCase{11, "12abc", false},
    RuleCase{11, "99999999999999999999", false}, RuleCase{11, "3000000000", false},
    RuleCase{13, "-5", true}, RuleCase{13, "+7", true}, RuleCase{13, "2147483647", true},
    RuleCase{13, "2147483648", false}, RuleCase{13, "-2147483649", false},
    RuleCase{13, "x", false}, RuleCase{13, " ", false},
    RuleCase{19, "1", true}, RuleCase{19, "6", true}, RuleCase{19, "0", false}, RuleCase{19, "7", false},
    RuleCase{20, "7", true}, RuleCase{20, "8", false},
    RuleCase{32, "1", true}, RuleCase{32, "3", true}, RuleCase{32, "4", false},
    RuleCase{22, "6", true}, RuleCase{22, "7", false},
    RuleCase{38, "1", true}, RuleCase{38, "2", true}, RuleCase{38, "3", false},
    RuleCase{33, "3", true}, RuleCase{33, "0", false},
    RuleCase{23, "2", true}, RuleCase{23, "3", true}, RuleCase{23, "5", true},
    RuleCase{23, "10", true}, RuleCase{23, "4", false}, RuleCase{23, "1", false},
    RuleCase{30, "0", true}, RuleCase{30, "3", true}, RuleCase{30, "4", false}, RuleCase{30, "-1", false},
    RuleCase{34, "2", true}, RuleCase{34, "1", false},
    RuleCase{42, "16", true}, RuleCase{42, "17", false}, RuleCase{42, "0", false},
    RuleCase{44, "8", true}, RuleCase{44, "9", false},
    RuleCase{45, "0", true}, RuleCase{45, "-1", false},
    RuleCase{46, "2", true}, RuleCase{46, "4", true}, RuleCase{46, "3", false},
    RuleCase{46, "0", false}, RuleCase{46, "-2", false},
    RuleCase{49, "4", true}, RuleCase{49, "6", true}, RuleCase{49, "3", false}, RuleCase{49, "7", false}));

// Real kinds: the whole text must be a finite floating-point number.
INSTANTIATE_TEST_SUITE_P(RealKinds, ValueRule, ::testing::Values(
    RuleCase{12, "0.1", true}, RuleCase{12, "1e-3", true}, RuleCase{12, "0", false},
    RuleCase{12, "-1", false}, RuleCase{12, "1e400", false}, RuleCase{12, "nan", false},
    RuleCase{14, "-1.5e3", true}, RuleCase{14, " 2", true}, RuleCase{14, "1.5 ", false},
    RuleCase{14, "abc", false}, RuleCase{14, "inf", false}, RuleCase{14, "1.5x", false},
    RuleCase{15, "0", true}, RuleCase{15, "-0.1", false},
    RuleCase{16, "0", true}, RuleCase{16, "1", true}, RuleCase{16, "1.01", false}, RuleCase{16, "-0.01", false},
    RuleCase{17, "0", true}, RuleCase{17, "0.999", true}, RuleCase{17, "1", false},
    RuleCase{18, "1", false}, RuleCase{18, "1.0001", true},
    RuleCase{21, "0", true}, RuleCase{21, "0.5", true}, RuleCase{21, "0.51", false},
    RuleCase{24, "0", true}, RuleCase{24, "-0.3333333333333333", true},
    RuleCase{24, "-0.34", false}, RuleCase{24, "0.1", false},
    RuleCase{25, "0", false}, RuleCase{25, "0.001", true}, RuleCase{25, "1", true}, RuleCase{25, "1.1", false},
    RuleCase{26, "-180", true}, RuleCase{26, "180", true}, RuleCase{26, "180.1", false}, RuleCase{26, "-181", false},
    RuleCase{31, "0", true}, RuleCase{31, "100", true}, RuleCase{31, "100.5", false},
    RuleCase{35, "1", true}, RuleCase{35, "0.99", false}));

// Word kinds: compared without regard to letter case.
INSTANTIATE_TEST_SUITE_P(WordKinds, ValueRule, ::testing::Values(
    RuleCase{27, "All", false}, RuleCase{27, "all", false}, RuleCase{27, "Alloy", true},
    RuleCase{28, "x", false}, RuleCase{28, "0", false},
    RuleCase{29, "Iyy", true}, RuleCase{29, "IYY", true}, RuleCase{29, "2", true},
    RuleCase{29, "0", false}, RuleCase{29, "Izz", false},
    RuleCase{36, "Riser top", true}, RuleCase{36, "a-b_c", true}, RuleCase{36, "all", false},
    RuleCase{36, "1st", false}, RuleCase{36, "a;b", false}, RuleCase{36, "a,b", false},
    RuleCase{36, "a.b", false}, RuleCase{36, "a<b", false}, RuleCase{36, "a>b", false},
    RuleCase{36, "a?b", false}, RuleCase{36, "a!b", false}, RuleCase{36, "a*b", false},
    RuleCase{36, "a\"b", false}, RuleCase{36, "a'b", false},
    RuleCase{37, "FREE", true}, RuleCase{37, "free", true}, RuleCase{37, "1.5", true},
    RuleCase{37, "fixed", false},
    RuleCase{40, "Locally", true}, RuleCase{40, "global", true}, RuleCase{40, "Local", true},
    RuleCase{40, "Fixed", false},
    RuleCase{43, "mass", true}, RuleCase{43, "Rotary Inertia", true}, RuleCase{43, "Rotary", false},
    RuleCase{47, "none", false}, RuleCase{47, "Nonexistent", true}));

// Gives the integers from 0 joined by commas, so series(3) is "0,1,2" and series(n) holds exactly
// n values with n - 1 commas. A count of zero gives an empty text.
std::string series(int values) {
    std::string text;
    for (int i = 0; i < values; ++i) text += (i ? "," : "") + std::to_string(i);
    return text;
}

// Series and colour kinds: a number is read at the start of the text (and after each
// comma); what follows it is not examined.
INSTANTIATE_TEST_SUITE_P(SeriesAndColourKinds, ValueRule, ::testing::Values(
    RuleCase{39, "1, 2.5,3", true}, RuleCase{39, "0", true}, RuleCase{39, "1x,2y", true},
    RuleCase{39, "1,,2", false}, RuleCase{39, "1,", false}, RuleCase{39, "-1", false},
    RuleCase{39, "1,-2", false}, RuleCase{39, "abc", false},
    RuleCase{41, "1, 2.5,3", true}, RuleCase{41, "1,,2", false},
    RuleCase{48, "#FF55FF", true}, RuleCase{48, "#ffffff", true}, RuleCase{48, "16777215", true},
    RuleCase{48, "0", true}, RuleCase{48, "12abc", true}, RuleCase{48, "#FF55FFzz", true},
    RuleCase{48, "16777216", false}, RuleCase{48, "-1", false}, RuleCase{48, "#1000000", false},
    RuleCase{48, "#-1", false}, RuleCase{48, "#", false}, RuleCase{48, "abc", false},
    RuleCase{48, "99999999999999999999", false}));

// The numeric kinds decided as the C library's conversions decide them: the
// whole text read by strtol (fitting an int) or strtod (finite).
bool libraryInteger(const std::string& text, long& value) {
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an ERANGE left by an
    // earlier text would make a good one look out of range.
    errno = 0;
    // Base 10 is given outright so that "010" reads as ten, not as octal, and "0x10" stops at the
    // x and is refused as not wholly read.
    const long v = std::strtol(text.c_str(), &end, 10);
    // The first test catches a text without a number ("abc"), the second one with something after
    // it ("12 "). ERANGE covers what a long cannot hold; the int limits are still needed where
    // long is wider than int, as for "3000000000".
    if (end == text.c_str() || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    // Written on success only, so callers must test the result before they use the value, as the
    // && chains in libraryValid do.
    value = v;
    return true;
}

// Needs no errno: an overflow such as "1e400" comes back as infinity, which isfinite refuses
// together with "inf" and "nan". An underflow such as "1e-400" stays finite and passes here, and
// hexadecimal forms such as "0x10" are read as numbers, unlike in libraryInteger.
bool libraryReal(const std::string& text, double& value) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    value = v;
    return true;
}

// The reference verdict for the sweep below: the library reads the text first, and the range is
// tested only if that succeeded. Ranges are applied to the rounded double, not to the decimal
// digits, which decides the texts that lie very close to a limit.
bool libraryValid(int code, const std::string& text) {
    long i = 0;
    double r = 0;
    switch (code) {
    case 11: return libraryInteger(text, i) && i >= 1;
    case 13: return libraryInteger(text, i);
    case 45: return libraryInteger(text, i) && i >= 0;
    // Parity alone would let 0 and -2 through, since both leave no remainder, so the lower limit
    // is tested as well.
    case 46: return libraryInteger(text, i) && i >= 1 && i % 2 == 0;
    case 19: return libraryInteger(text, i) && i >= 1 && i <= 6;
    case 12: return libraryReal(text, r) && r > 0.0;
    case 14: return libraryReal(text, r);
    case 15: return libraryReal(text, r) && r >= 0.0;
    case 16: return libraryReal(text, r) && r >= 0.0 && r <= 1.0;
    // "0.99999999999999999" rounds to exactly 1.0 and is refused, while "0.9999999999999999"
    // rounds to a double just below 1 and passes.
    case 17: return libraryReal(text, r) && r >= 0.0 && r < 1.0;
    case 18: return libraryReal(text, r) && r > 1.0;
    // "0.50000000000000001" rounds to 0.5 and passes; "0.5000000000000001" rounds to the next
    // double above it and fails.
    case 21: return libraryReal(text, r) && r >= 0.0 && r <= 0.5;
    // The literal is the double nearest to -1/3. "-0.33333333333333331" rounds to the same double
    // and passes, whereas "-0.33333333333333337" rounds to the next one below and fails.
    case 24: return libraryReal(text, r) && r >= -0.3333333333333333 && r <= 0.0;
    case 25: return libraryReal(text, r) && r > 0.0 && r <= 1.0;
    case 26: return libraryReal(text, r) && r >= -180.0 && r <= 180.0;
    case 31: return libraryReal(text, r) && r >= 0.0 && r <= 100.0;
    case 35: return libraryReal(text, r) && r >= 1.0;
    }
    // A code without a case counts as refusing the text, so a code added to the sweep's list needs
    // a case here too, or valid texts would be reported as mismatches.
    return false;
}

// The fixed texts aim at signs, lone points, unfinished exponents, hexadecimal forms and values
// next to the limits; the generated ones add ordinary digit strings of varied length. Each text is
// tried with each listed code, first through valueCheck and then through the readingCheck form
// that takes a view, and both must agree with libraryValid.
TEST(ValueCheck, NumbersAcceptedExactlyAsTheCLibraryReadsThem) {
    std::vector<std::string> texts = {
        "0", "-0", "+0", "-0.0", "+1", "1.", ".5", "-.5", "+.5", ".", "-", "+", "1e5", "1E+05",
        "1e-5", "1e", "1e+", "1e-", " 1", "\t2.5", "1 ", "0x10", "0X1p3", "inf", "-INF", "nan",
        "infinity", "1e400", "-1e400", "1e-400", "4.9e-324", "2.2250738585072014e-308",
        "0.50000000000000001", "0.49999999999999999999", "0.5000000000000001",
        "-0.3333333333333333", "-0.33333333333333331", "-0.33333333333333337", "-0.333333333333333",
        "180.0000000000001", "180.00000000000001", "-180.0", "100.00000000000000001", "1.0000000000000001",
        "0.99999999999999999", "0.9999999999999999", "99999999999999999999", "2147483647",
        "2147483648", "-2147483648", "-2147483649", "000000000000000000001", "0000000000000000000000.5",
        "1.5e22", "1e22", "1e23", "12e21", "123456789012345", "1234567890123456", "1234567890123456789",
        "0.000000000000000000000001", "1e-22", "1e-23", "1e00005", "+-1", "--1", "1..2", "1.2.3",
        "abc", "1,5", "1e5.5", "5e-1", "50e-2", "0.5e0", "2.", "-2", "1000000000000000000000",
        "6", "7", "3", "4", "08", "010", "1d5", "0.1", "0.2", "0.3", "1.1", "2.675", "9.81", "1025.0"};
    // The fixed seed makes a failure repeatable with the same standard library. The distributions
    // may map the same raw numbers differently in another library, so the generated texts can
    // differ there.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> digits(0, 9);
    std::uniform_int_distribution<int> length(1, 19);
    // Drawn afresh for each decision, so the choices are independent: about one text in eight gets
    // a minus sign, half are given a point position, and one in eight gets an exponent.
    std::uniform_int_distribution<int> form(0, 7);
    for (int i = 0; i < 4000; ++i) {
        std::string text;
        if (form(random) == 0) text += '-';
        const int n = length(random);
        // The position runs from 0 to n. With n = 3, position 0 gives a form like ".427" and
        // position 1 gives "4.27"; position 3 is never reached by the digit loop, so that text has
        // no point, just as with -1.
        const int point = form(random) < 4 ? static_cast<int>(random() % (n + 1)) : -1;
        for (int k = 0; k < n; ++k) {
            if (k == point) text += '.';
            text += static_cast<char>('0' + digits(random));
        }
        // Gives exponents from -30 to 30. The remainder is unsigned, so it is cast before the
        // subtraction: 12 becomes -18 and the text ends in "e-18", where unsigned arithmetic would
        // wrap to a huge number.
        if (form(random) == 1) text += "e" + std::to_string(static_cast<int>(random() % 61) - 30);
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        for (int code : {11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 24, 25, 26, 31, 35, 45, 46}) {
            const bool valid = !valueCheck("Col", text, code).has_value();
            // An assertion rather than an expectation, so the sweep stops at the first
            // disagreement instead of reporting thousands that share one cause.
            ASSERT_EQ(valid, libraryValid(code, text)) << "code " << code << " \"" << text << "\"";
            // The third member is the value type by which readingCheck picks the check, so the
            // code under test goes there.
            const Column column{"Col", 1, code, 0};
            std::string message;
            // Starts as true so that the expectation below proves the call itself sets it to
            // false, also for a rejected text: a value check keeps the bad value, and only the
            // choice check empties it.
            bool emptied = true;
            // This form returns true when the text is rejected, the opposite sense of valid, hence
            // the negation.
            EXPECT_EQ(readingCheck(std::string_view(text), column, message, emptied), !valid);
            EXPECT_FALSE(emptied);
        }
    }
}

TEST(ValueCheck, Code41AllowsAtMostTwentyValues) {
    // The first text runs from 0 to 19 and the second from 0 to 20, so the pair pins the limit
    // from both sides. The zeros do no harm, as these series kinds refuse negative numbers only.
    const std::string twenty = series(20), twentyOne = series(21);
    EXPECT_FALSE(valueCheck("Col", twenty, 41).has_value()) << twenty;
    EXPECT_TRUE(valueCheck("Col", twentyOne, 41).has_value()) << twentyOne;
    EXPECT_FALSE(valueCheck("Col", twentyOne, 39).has_value());  // no limit on code 39
}

// The description is just the fragment between "must be " and the full stop of the message. The
// text must be one that its code rejects, since a text that passes has no message to compare.
struct MessageCase {
    int code;
    const char* badText;
    const char* description;
};

// Every row of the table, with a text it rejects and the description its message carries.
const MessageCase kMessageCases[] = {
    {11, "0", "a positive integer"},
    {12, "0", "a positive number"},
    {13, "x", "an integer"},
    {14, "x", "a real number"},
    {15, "-1", "a number >= 0.0"},
    {16, "2", "a number between 0 and 1"},
    {17, "1", "a number >= 0.0 and < 1.0"},
    {18, "1", "a number greater than 1.0"},
    {19, "7", "a number between 1 and 6"},
    {20, "8", "a number between 1 and 7"},
    {32, "4", "a number between 1 and 3"},
    {21, "0.6", "a number between 0 and 0.5"},
    {22, "7", "a number between 1 and 6"},
    {38, "3", "either 1 or 2"},
    {39, "-1", "a series of positive comma separated numbers"},
    {40, "Fixed", "either Local or Global"},
    {33, "4", "a number between 1 and 3"},
    {23, "4", "one of the values 2, 3, 5 or 10"},
    {24, "1", "a number <= 0.0 and >= -1/3"},
    {25, "0", "a number > 0.0 and <= 1.0"},
    {26, "181", "in the range -180 to 180"},
    {27, "All", "something other than \"All\""},
    {28, "x", ""},
    {29, "x", "a positive number or \"Iyy\""},
    {30, "4", "an integer between 0 and 3"},
    {31, "101", "a percentage"},
    {34, "1", "an int >=2"},
    {35, "0", "a float greater than or equal to 1.0"},
    {36, "1a", "a word or words, not \"All\", without punctuation, not starting with a digit"},
    {37, "x", "a real number or the word \"FREE\""},
    {41, "x", "a series of positive comma separated numbers, with a minimum of one and a maxium of 20 values per line"},
    {42, "17", "a number between 1 and 16"},
    {43, "x", "either Mass or Rotary Inertia"},
    {44, "9", "a number between 1 and 8"},
    {45, "-1", "a number >= 0"},
    {46, "3", "a positive even integer"},
    {47, "None", "a name other than \"None\""},
    {48, "x", "either a three-byte hexadecimal number with leading # e.g #FF55FF, or positive integer not greater than 16,777,215"},
    {49, "3", "a value of 4, 5 or 6 only"},
};

// Rebuilds the whole message from its parts, so wording, line break and quotes are all pinned. For
// code 11 it must read "Top Tension must be a positive integer.", then on a new line "0" in quotes
// followed by " is an invalid value."
TEST(ValueCheck, MessageOfEveryRow) {
    // Fails when a row is added or dropped without a change to this count, so the two must be kept
    // in step.
    ASSERT_EQ(std::size(kMessageCases), 39u);
    for (const MessageCase& c : kMessageCases) {
        const auto message = valueCheck("Top Tension", c.badText, c.code);
        // Must stop the test here, because the next statement dereferences the optional, which is
        // undefined when it is empty.
        ASSERT_TRUE(message.has_value()) << "code " << c.code;
        EXPECT_EQ(*message, std::string("Top Tension must be ") + c.description + ".\n\"" +
                                c.badText + "\" is an invalid value.")
            << "code " << c.code;
    }
}

// With nothing to fill in, the blank before the description and the full stop after it remain,
// giving "must be .". Comparing the optional itself with the text is safe if there is no message:
// an empty optional simply compares unequal.
TEST(ValueCheck, Code28MessageHasEmptyDescription) {
    EXPECT_EQ(valueCheck("Spare", "abc", 28), "Spare must be .\n\"abc\" is an invalid value.");
}

// The name of 600 characters and the text of 700 both go into one message that is compared in
// full, so a cut in either would show. A run of minus signs holds no digit, so code 11 is sure to
// reject it.
TEST(ValueCheck, LongTextsAreNotCut) {
    const std::string name(600, 'n'), text(700, '-');
    const auto message = valueCheck(name, text, 11);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(*message, name + " must be a positive integer.\n\"" + text + "\" is an invalid value.");
}

// An empty text passes whatever the code, including code 28, which refuses the other texts tried
// here, and codes that have no rule at all.
TEST(ValueCheck, EmptyTextAndUncheckedCodesGiveNoMessage) {
    for (int code = 0; code < 300; ++code)
        EXPECT_FALSE(valueCheck("Col", "", code).has_value()) << "code " << code;
    // The probe is no number and holds punctuation that code 36 refuses, so a pass shows that
    // these codes run no such check.
    for (int code : {0, 5, 9, 10, 50, 127, 138, 139, 200})
        EXPECT_FALSE(valueCheck("Col", "All, -1 ;x", code).has_value()) << "code " << code;
}

// The two rows differ in letter case only and share their second member, so a lookup without
// regard to case gives the same result whichever row it meets first.
const Choice kModeChoices[] = {{"Mode Shape", "SHAPE"}, {"MODE SHAPE", "SHAPE"}};
// Goes with columns whose value type is not the choice type, to show that the presence of a list
// does not by itself bring on the choice check.
const Choice kSeedChoices[] = {{"Random", "RANDOM"}};

// Covers the three outcomes: a match, an unknown value and an empty text. A match keeps the
// spelling that was typed; it is not replaced by the one in the list.
TEST(ChoiceCheck, MatchesWithoutCaseAndEmptiesUnknownValues) {
    const Column column{"Plot", 10, kChoiceType, 0, nullptr, kModeChoices};

    std::string good = "mode shape";
    EXPECT_FALSE(choiceCheck(good, column).has_value());
    EXPECT_EQ(good, "mode shape");

    // "Shape" equals the second member of both rows when case is ignored, yet it is refused: only
    // the first member is matched. The message still quotes the text although the string is
    // emptied by the same call.
    std::string bad = "Shape";
    EXPECT_EQ(choiceCheck(bad, column), "\"Shape\" is an invalid value for \"Plot\"");
    EXPECT_EQ(bad, "");

    // Empty is no entry of the list but is accepted, so a value emptied by an earlier check raises
    // no second message.
    std::string empty;
    EXPECT_FALSE(choiceCheck(empty, column).has_value());
}

TEST(ChoiceCheck, ColumnWithoutListAcceptsAnything) {
    const Column column{"Plot", 10, kChoiceType, 0, nullptr, {}};
    std::string text = "whatever";
    EXPECT_FALSE(choiceCheck(text, column).has_value());
    EXPECT_EQ(text, "whatever");
}

// Both the message and the text after the call are expected, because the text tells the checks
// apart: a failed choice check leaves it empty, a failed value check leaves it as it was.
struct DispatchCase {
    Column column;
    const char* text;
    const char* expectedMessage;  // null: no message
    const char* expectedText;
};

// For value type 139 the base kind is 139 - 128 = 11, which would refuse "0", and "Other" is not
// in the column's list. That both come through untouched shows that neither check runs from 128
// upwards.
TEST(ReadingCheck, DispatchesByValueType) {
    const DispatchCase cases[] = {
        // code 9: the choice check, which empties an unknown value
        {{"Plot", 10, 9, 0, nullptr, kModeChoices}, "Shape",
         "\"Shape\" is an invalid value for \"Plot\"", ""},
        {{"Plot", 10, 9, 0, nullptr, kModeChoices}, "MODE shape", nullptr, "MODE shape"},
        // 128 or more: never checked, even against a choice list or the base kind's rule
        {{"Seed", 10, 139, 0, nullptr, kSeedChoices}, "0", nullptr, "0"},
        {{"Seed", 10, 139, 0, nullptr, kSeedChoices}, "Other", nullptr, "Other"},
        {{"Name", 10, 138, 0, nullptr, {}}, "anything", nullptr, "anything"},
        // other codes: the value check, which keeps a bad value
        {{"Count", 10, 11, 0, nullptr, {}}, "0",
         "Count must be a positive integer.\n\"0\" is an invalid value.", "0"},
        {{"Count", 10, 11, 0, nullptr, kSeedChoices}, "Random",
         "Count must be a positive integer.\n\"Random\" is an invalid value.", "Random"},
        {{"Count", 10, 11, 0, nullptr, {}}, "3", nullptr, "3"},
        {{"Title", 10, 10, 0, nullptr, {}}, "All", nullptr, "All"},
    };
    for (const DispatchCase& c : cases) {
        // A fresh string for each case, since this form of readingCheck takes the text by
        // reference and may empty it.
        std::string text = c.text;
        const auto message = readingCheck(text, c.column);
        // The null case needs its own branch: comparing a std::string with a null character
        // pointer is undefined.
        if (c.expectedMessage == nullptr)
            EXPECT_FALSE(message.has_value()) << c.column.valueType << " " << c.text;
        else
            EXPECT_EQ(message, c.expectedMessage) << c.column.valueType << " " << c.text;
        EXPECT_EQ(text, c.expectedText) << c.column.valueType << " " << c.text;
    }
}

// A run of blanks shrinks to one, and blanks beside a comma go altogether, but a single blank at
// either end of the text stays: " 1  2 " becomes " 1 2 ". Commas are not merged, so "1 ,, 2"
// becomes "1,,2" and the empty entry, which codes 39 and 41 refuse, remains visible.
TEST(NormaliseBlanks, BlanksNeverDoubledNorNextToCommas) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 ,  2 , 3", "1,2,3"},
        {"1, 2", "1,2"},
        {"1 ,2", "1,2"},
        {"1   ,2", "1,2"},
        {" 1  2 ", " 1 2 "},
        {"1    ", "1 "},
        {"   1", " 1"},
        {"1 ,, 2", "1,,2"},
        {",,", ",,"},
        {" ,1", ",1"},
        {"", ""},
        {"abc", "abc"},
    };
    for (const auto& [input, expected] : cases) {
        std::string text = input;
        normaliseBlanks(text);
        EXPECT_EQ(text, expected) << "input \"" << input << "\"";
    }
}

TEST(ColumnCheck, ChoicesRememberedAnswerAsTheList) {
    static constexpr Choice kChoices[] = {
        {"Yes", "1"},
        {"No", "0"},
        {"A choice text of more than forty letters, kept nowhere", "LONG"},
        {"Maybe later", "2"},
        {"Never", "3"}};
    const Column column{"Answer", 10, kChoiceType, 1, nullptr, kChoices};
    // One object serves all the rounds, so from the second round on it is asked about texts it has
    // already judged. Creating it inside the loop would leave remembered answers untested.
    const ColumnCheck check(column);
    std::string message;
    bool emptied = true;
    const std::string longText = "a choice text of more than forty letters, kept nowhere";
    // Every text twice and more, in turn, in more kinds than are remembered.
    for (int round = 0; round < 3; ++round) {
        // Includes the same choice in two spellings, "Yes" with "yes" and "NO" with "No", so an
        // answer remembered for one spelling must not spoil the other.
        for (const char* good : {"Yes", "yes", "NO", "Maybe later", "never", "No"}) {
            EXPECT_FALSE(check.check(good, message, emptied)) << good;
            EXPECT_FALSE(emptied);
        }
        // Differs from the listed choice in its first letter's case only, so a long text is
        // matched without regard to case as well.
        EXPECT_FALSE(check.check(longText, message, emptied));
        // The beginning of a valid choice is not a match, even after "Yes" itself has been
        // accepted.
        EXPECT_TRUE(check.check("Ye", message, emptied));
        EXPECT_TRUE(emptied);
        EXPECT_EQ(message, "\"Ye\" is an invalid value for \"Answer\"");
        // A trailing blank is not trimmed before matching. The message must quote this text and
        // not the "Ye" rejected just before, as the same string is reused.
        EXPECT_TRUE(check.check("Yes ", message, emptied));
        EXPECT_EQ(message, "\"Yes \" is an invalid value for \"Answer\"");
        EXPECT_FALSE(check.check("", message, emptied));
    }
}

// A number read once for its value and its check: a text that is the number
// alone is read whole, and the real kinds' verdicts on it are those of the check.
TEST(LeadingRealWhole, ReadsTheNumberAndTellsWhetherItIsAll) {
    // The value is expected even where whole is false: "12abc" still yields 12, and a text that
    // does not begin with a number yields 0.
    struct Case {
        const char* text;
        double value;
        bool whole;
    };
    const Case cases[] = {
        {"2.5", 2.5, true},
        {"-0.25", -0.25, true},
        {"1e3", 1000.0, true},
        {"12abc", 12.0, false},   // something follows the number
        {" 7", 7.0, false},       // a leading blank is left to the C library
        {"abc", 0.0, false},
        {"0.1000000000000000055511151231257827", 0.1, false},  // past 15 digits
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected answer, so a call that leaves the flag unwritten
        // fails.
        bool whole = !c.whole;
        // Exact equality is intended: the number must be rounded as the compiler rounds the
        // literal. The long text in the table spells out the double nearest to 0.1 and so must
        // give precisely that value.
        EXPECT_EQ(leadingReal(std::string_view(c.text), whole), c.value) << c.text;
        EXPECT_EQ(whole, c.whole) << c.text;
    }
}

// The result has three states: passes, fails, or no verdict. Kinds 11 and 16 give no verdict even
// for values that suit them, so an empty result must not be taken as a rejection.
TEST(RealCheckPasses, GivesTheRealKindsVerdicts) {
    struct Case {
        int kind;
        double value;
        std::optional<bool> passes;
    };
    const Case cases[] = {
        {14, -3.0, true},  {15, 0.0, true},   {15, -0.5, false}, {12, 0.0, false},
        {12, 1e-9, true},  {11, 3.0, std::nullopt},  {16, 0.5, std::nullopt},
    };
    // Compares the optionals themselves; an empty one is unequal to one holding false, so a
    // missing verdict cannot pass for a failed check.
    for (const Case& c : cases) EXPECT_EQ(realCheckPasses(c.kind, c.value), c.passes) << c.kind << " " << c.value;
    // The same verdicts as the checks of the texts.
    EXPECT_FALSE(valueCheck("X", "-3.0", 14).has_value());
    EXPECT_FALSE(valueCheck("X", "0.0", 15).has_value());
    EXPECT_TRUE(valueCheck("X", "-0.5", 15).has_value());
    EXPECT_TRUE(valueCheck("X", "0.0", 12).has_value());
}

// The table pins chosen answers in both directions, and the sweep then tests each claimed
// implication against real texts. The sweep can expose a wrong yes but not a needless no, so a new
// implication needs a row in the table as well.
TEST(ValueCheckImplies, HoldsOnlyWhereEveryTextPassingTheOneKindPassesTheOther) {
    struct Case {
        int passed;
        int kind;
        bool implies;
    };
    const Case cases[] = {
        {14, 14, true},    // the same kind
        {12, 14, true},    // a positive number is a real number
        {26, 14, true},    // so is one in -180..180
        {12, 15, true},    // and a positive one is >= 0
        {16, 31, true},    // 0..1 lies in 0..100
        {17, 16, true},    // [0, 1) in [0, 1]
        {25, 16, true},    // (0, 1] in [0, 1]
        {16, 17, false},   // 1 passes [0, 1], not [0, 1)
        {15, 12, false},   // 0 is >= 0, not positive
        {14, 12, false},
        {26, 31, false},   // -1 is in -180..180, not a percentage
        {18, 35, true},    // above 1 is at least 1
        {35, 18, false},   // 1 is at least 1, not above it
        {11, 13, false},   // integer kinds: only the same kind
        {10, 14, false},   // free text is no number
        {14, 10, true},    // no check on free text
        {27, 138, true},   // nor on an unchecked kind
        {9, 9, false},     // a choice check is its column's
        {14, 9, false},
    };
    for (const Case& c : cases) EXPECT_EQ(valueCheckImplies(c.passed, c.kind), c.implies) << c.passed << " -> " << c.kind;

    // Wherever it holds, a text that passes the first kind passes the second.
    const char* texts[] = {"0",    "-0",   "0.0",   "1",     "1.0",  "0.5",  "0.9999", "-0.3333333333333333",
                           "-0.4", "100",  "100.5", "180",   "-180", "181",  "2",      "1e-300",
                           "-1e3", "7",    " 3.5",  "3.5 ",  "abc",  "1e400", "0x10",  "-1"};
    // The range runs past 128, so the unchecked kinds take part on both sides.
    for (int passed = 0; passed < 140; ++passed) {
        for (int kind = 0; kind < 140; ++kind) {
            // Choice kinds are left out because their verdict depends on the column's list, which
            // valueCheck is not given.
            if (!valueCheckImplies(passed, kind) || passed == kChoiceType || kind == kChoiceType) continue;
            for (const char* text : texts) {
                // A message converts to true, meaning that the text fails the first kind and
                // proves nothing. For 12 -> 14, "0" is skipped here, while "0.5" passes 12 and
                // must then pass 14.
                if (valueCheck("X", text, passed)) continue;
                EXPECT_FALSE(valueCheck("X", text, kind)) << passed << " -> " << kind << " \"" << text << "\"";
            }
        }
    }
}

}  // namespace
}  // namespace kv3d
