// Value types and their checks. A check yields no message for a good value and a
// message for a bad one; bad values are reported, not refused (a choice column's
// unknown value is emptied, every other bad value is kept).
#pragma once

#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/model.h"

namespace kv3d {

// Value check of the checked kinds 11..49: none for the empty text, for codes 10
// and 138 and for a passing text; otherwise
// "%s must be %s.\n\"%s\" is an invalid value." with the column name, the kind's
// description and the text.
std::optional<std::string> valueCheck(std::string_view columnName, std::string_view text,
                                      int valueType);

// Choice check: none for the empty text, a column without choice list, or a text
// equal to one of its display texts without regard to case; otherwise the message
// "\"%s\" is an invalid value for \"%s\"" and `text` becomes empty.
std::optional<std::string> choiceCheck(std::string& text, const Column& column);

// The check applied while reading: code 9 the choice check, codes of 128 or more
// none, other codes the value check.
std::optional<std::string> readingCheck(std::string& text, const Column& column);
// The same on a text that is not changed: true when the check yields a message,
// which is put in `message`; `emptied` tells whether a bad choice is to become
// the empty text. A good value costs no allocation.
bool readingCheck(std::string_view text, const Column& column, std::string& message,
                  bool& emptied);

// The reading check of one column, looked up once for all its texts: check()
// answers as readingCheck() above.
class ColumnCheck {
public:
    explicit ColumnCheck(const Column& column);
    bool check(std::string_view text, std::string& message, bool& emptied) const {
        emptied = false;
        if (text.empty() || kind_ == Kind::None) return false;
        if (kind_ == Kind::Rule && passes_(text)) return false;
        if (kind_ == Kind::Choice && passed(text)) return false;
        const bool failed = readingCheck(text, column_, message, emptied);
        if (!failed && kind_ == Kind::Choice) remember(text);
        return failed;
    }

private:
    enum class Kind { None, Rule, Choice };
    // A column holds few choice texts: those last found in the list are kept (up
    // to kPassedSize bytes each) and compared byte for byte before the list is.
    static constexpr std::size_t kPassed = 4, kPassedSize = 40;
    bool passed(std::string_view text) const {
        for (std::size_t i = 0; i < kPassed; ++i)
            if (passedSize_[i] == text.size() && std::memcmp(passed_[i], text.data(), text.size()) == 0)
                return true;
        return false;
    }
    void remember(std::string_view text) const {
        if (text.size() > kPassedSize) return;
        std::memcpy(passed_[nextPassed_], text.data(), text.size());
        passedSize_[nextPassed_] = text.size();
        nextPassed_ = (nextPassed_ + 1) % kPassed;
    }

    const Column& column_;
    Kind kind_ = Kind::None;
    bool (*passes_)(std::string_view) = nullptr;
    mutable char passed_[kPassed][kPassedSize] = {};
    static constexpr std::size_t kNoText = static_cast<std::size_t>(-1);  // no text has this size
    mutable std::size_t passedSize_[kPassed] = {kNoText, kNoText, kNoText, kNoText};
    mutable std::size_t nextPassed_ = 0;
};

// The value the C library's strtod reads from the start of the text (0 when it
// reads none): the common forms decided by the readers' own scan, exactly as
// strtod rounds them, any other text by strtod itself.
double leadingReal(const std::string& text);
// The same for a caller that checks the text too: `whole` is set when the text is
// that number and nothing else, in the common forms (a sign, up to 15 significant
// digits, an exponent within reach); for such a text realCheckPasses() gives the
// verdict of the value check without reading the text again.
double leadingReal(std::string_view text, bool& whole);
// The verdict of the value check of kind `valueType` on a text that leadingReal()
// read whole as `value`, for the kinds that ask for a real number (14), a number
// >= 0.0 (15) or a positive number (12); none for any other kind.
std::optional<bool> realCheckPasses(int valueType, double value);

// True when every text that passes the value check of kind `passed` passes the
// value check of kind `kind` too, as far as the kinds tell: the same kind (not a
// choice, whose check is its column's), a kind without a check, or two kinds that
// read a real number whose ranges nest (a positive number is a real number).
bool valueCheckImplies(int passed, int kind);

// Drops every blank that follows a blank or a comma, and lets a comma that follows
// a blank take that blank's place: a blank is never next to a comma and never
// doubled. A leading blank and one trailing blank survive; commas stay.
void normaliseBlanks(std::string& text);

}  // namespace kv3d
