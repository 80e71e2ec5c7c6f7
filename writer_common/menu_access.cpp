// Menu access for keyword writers: the column resolver, the menu-data check, the
// generic row printer, the restart checks, the Start/End row checks and the small
// lookups every writer shares.
#include "writer_common/menu_access.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/text.h"
#include "conversion/conversion.h"
#include "platform/text_file.h"
#include "validation/value_check.h"

namespace kv3d {

const std::string& MenuValues::empty() {
    static const std::string kEmpty;
    return kEmpty;
}

namespace {

// The compass keywords an empty direction cell takes, row 1 first; the ninth row
// starts again at "N".
constexpr const char* kCompass[] = {"N", "NW", "W", "SW", "S", "SE", "E", "NE"};

// A text read as an integer the way the C library's integer conversion does:
// leading digits after optional blanks and sign, 0 when there are none; values
// beyond the range of an int are held at its bounds. Read from the text itself:
// no copy to make a C text of it.
long long readInteger(std::string_view text) {
    constexpr long long kPast = static_cast<long long>(INT_MAX) + 2;  // past either bound
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(value * 10 + (text[i] - '0'), kPast);
    if (negative) value = -value;
    return std::clamp(value, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX));
}

bool choiceMapped(const Column& column) {
    return column.valueType == kChoiceType || column.valueType >= kUncheckedFlag;
}

// The keyword of the first display text equal to `text` without regard to case
// (the reader accepts a choice in any case); the text itself when none is.
std::string_view choiceKeywordNoCase(const Column& column, std::string_view text) {
    for (const Choice& choice : column.choices) {
        if (!choice.text) break;
        if (equalsNoCase(text, choice.text)) return choice.keyword ? choice.keyword : "";
    }
    return text;
}

// True when a choice list keeps a cell's emptiness: every display text and every
// keyword is non-empty, so an empty cell maps to the empty text and any other
// cell to a non-empty one.
bool keepsEmptiness(const Column& column) {
    for (const Choice& choice : column.choices) {
        if (!choice.text) break;
        if (*choice.text == '\0' || !choice.keyword || *choice.keyword == '\0') return false;
    }
    return true;
}

// The column resolver, row by row: each call of next() yields the value of the
// next row, and skip() steps past a row whose value is not wanted, keeping what
// later rows take from it (the carried value, the counter). Values are views of
// the cells, of the catalogue's static texts (defaults and keywords) or of the
// cursor's own counter text; one stays valid until the next call, since every
// source but the counter outlives the cursor. Nothing is copied, so a menu can be
// checked and printed without a resolved copy of its cells.
class ColumnCursor {
public:
    ColumnCursor(const Conversion& conversion, const Menu& menu, std::size_t position)
        : menu_(menu),
          position_(position),
          column_(menu.columns[position]),
          cells_(conversion.catalogue.cells(menu, position)),
          rows_(cells_),
          size_(cells_.size()),
          kind_(column_.requirement),
          mapped_(choiceMapped(column_)),
          keepsEmptiness_(!mapped_ || keepsEmptiness(column_)) {
        if (column_.defaultText) {
            fallback_ = mapped_ ? choiceKeywordNoCase(column_, column_.defaultText)
                                : std::string_view(column_.defaultText);
            hasFallback_ = true;
        }
        if (kind_ == 4 && hasFallback_) counterStart_ = readInteger(fallback_);
        // Without a mapping and without empty cells, no rule changes a value (the
        // counter of kind 4 restarts from every cell, the carried value is the
        // cell's own).
        plain_ = !mapped_ && cells_.firstEmpty() == CellList::kNone;
        // Once the column is known to resolve, an empty cell of these kinds only
        // takes the default, or stays empty without one.
        simple_ = !mapped_ && kind_ != 2 && kind_ != 4 && kind_ != 6 && kind_ != 8;
        if (simple_ && !hasFallback_) fallback_ = std::string_view();
        // A row leaves a trace for later rows only in a column that carries its
        // last value or counts on from it.
        traced_ = !plain_ && (kind_ == 2 || kind_ == 4 || kind_ == 6);
    }

    // The next row's value of a column that resolves (menuResolves() passed).
    std::string_view nextResolved() {
        if (simple_) {
            const std::string_view value = rows_.next();
            return value.empty() ? fallback_ : value;
        }
        std::string_view value;
        next(value, unused_);
        return value;
    }

    // Steps past the next row of a column that resolves, as nextResolved() would
    // but without resolving the row's value unless a later row needs it.
    void skip() {
        const std::size_t i = rows_.row();
        const std::string_view text = rows_.next();
        if (!traced_) return;
        if (keepsEmptiness_) {
            // The value is empty exactly when the cell is: its keyword is looked
            // up only when a later row takes it.
            if (!text.empty()) remember(text, !mapped_, i);
            return;
        }
        const std::string_view value = keywordOf(text);
        if (!value.empty()) remember(value, true, i);
    }

    // Steps past rows up to row `row` (0-based), which next() then reads.
    // Kept out of line: the reads of rows asked in turn stay short.
    [[gnu::noinline]] void skipTo(std::size_t row) {
        while (rows_.row() < row) skip();
    }

    // True when every value is its cell's text.
    bool plain() const { return plain_; }
    // Rows read or stepped past so far.
    std::size_t row() const { return rows_.row(); }
    // The rows of the column's cell list.
    std::size_t rows() const { return size_; }

    // False, with `failure` set, when the column has no cell list.
    bool present(std::string& failure) const {
        if (cells_.present()) return true;
        failure = format("Cannot access data for \"%s\". Please re-confirm the data.", column_.name);
        return false;
    }
    std::size_t size() const { return cells_.size(); }

    // Only an empty value can fail, and for most columns the list's first empty
    // cell tells where the first one is: true when that decides the whole column,
    // with `failure` set when it fails (as next() would report it) and left empty
    // when it passes. A column whose choice list maps some text to the empty
    // keyword (or the empty text to a keyword) and whose empty values fail is not
    // decided here.
    bool decidedByEmptyCells(std::string& failure) const {
        failure.clear();
        // Kinds whose empty values never fail: the counter, the compass, the
        // optional kinds, and any kind but 6 with a default.
        if (kind_ == 2 || kind_ == 3 || kind_ == 4 || kind_ == 8 || (hasFallback_ && kind_ != 6))
            return true;
        if (kind_ == 6) {
            // Only an empty first value fails; every later one takes the value
            // carried from the rows before it.
            const bool emptyFirst = keepsEmptiness_
                                        ? cells_.firstEmpty() == 0
                                        : choiceKeywordNoCase(column_, cells_[0]).empty();
            if (emptyFirst) failure = format("Row 1: You must enter a value for %s.", column_.name);
            return true;
        }
        if (!keepsEmptiness_) return false;
        const std::size_t empty = cells_.firstEmpty();
        if (empty == CellList::kNone) return true;
        const int shown = menu_.kind == kSingleRowMenu ? static_cast<int>(position_) + 1
                                                       : static_cast<int>(empty) + 1;
        failure = format("Row %d: You must enter a value for %s.", shown, column_.name);
        return true;
    }

    // The next row's value; false, with `failure` set, when that row's cell is
    // empty and the column requires a value.
    bool next(std::string_view& value, std::string& failure) {
        if (plain_) {  // every cell is its own value
            value = rows_.next();
            return true;
        }
        return nextByRules(value, failure);
    }

private:
    // next() for a column whose rules may change a value.
    bool nextByRules(std::string_view& value, std::string& failure) {
        const std::size_t i = rows_.row();
        const int row = static_cast<int>(i) + 1;
        value = mapped_ ? keywordOf(rows_.next()) : rows_.next();
        if (!value.empty()) {
            if (traced_) remember(value, true, i);
        } else if (kind_ == 6 && row == 1) {
            failure = format("Row 1: You must enter a value for %s.", column_.name);
            return false;
        } else if (kind_ == 4) {
            value = counterText(i);
        } else if (hasLast_) {
            value = lastValue();
        } else if (hasFallback_) {
            value = fallback_;
        } else if (kind_ == 3 || kind_ == 2 || kind_ == 6) {
            // optional: stays empty
        } else if (kind_ == 8) {
            value = kCompass[i % 8];
        } else {
            const int shown = menu_.kind == kSingleRowMenu ? static_cast<int>(position_) + 1 : row;
            failure = format("Row %d: You must enter a value for %s.", shown, column_.name);
            return false;
        }
        return true;
    }

    // The last non-empty value of a traced column, met in row `i`: `resolved`
    // false when it is still the cell's text and its keyword is looked up when used.
    void remember(std::string_view text, bool resolved, std::size_t i) {
        last_ = text;
        lastResolved_ = resolved;
        hasLast_ = true;
        lastRow_ = i;
        counterKnown_ = false;
    }

    std::string_view lastValue() {
        if (!lastResolved_) {
            last_ = keywordOf(last_);
            lastResolved_ = true;
        }
        return last_;
    }

    // The counter's text in the empty row `i` of a kind-4 column: the number read
    // from the last value, or the start, counted on by one a row and held at the
    // largest int.
    std::string_view counterText(std::size_t i) {
        if (!counterKnown_) {
            if (hasLast_) {
                counterBase_ = std::min(readInteger(lastValue()) + 1,
                                        static_cast<long long>(INT_MAX));
                counterFrom_ = lastRow_ + 1;
            } else {
                counterBase_ = counterStart_;
                counterFrom_ = 0;
            }
            counterKnown_ = true;
        }
        const long long steps = static_cast<long long>(i - counterFrom_);
        const long long counter =
            std::min(counterBase_ + steps, static_cast<long long>(INT_MAX));
        const char* const end = std::to_chars(number_, number_ + sizeof number_, counter).ptr;
        return std::string_view(number_, static_cast<std::size_t>(end - number_));
    }

    // The keyword of a choice text: a column holds few texts, so those last met
    // are remembered with their keywords and compared byte for byte first.
    std::string_view keywordOf(std::string_view text) {
        for (const Memo& memo : memos_)
            if (memo.text.size() == text.size() && memo.text.data() &&
                std::memcmp(memo.text.data(), text.data(), text.size()) == 0)
                return memo.keyword;
        const std::string_view keyword = choiceKeywordNoCase(column_, text);
        memos_[nextMemo_] = Memo{text, keyword};
        nextMemo_ = (nextMemo_ + 1) % kMemos;
        return keyword;
    }

    struct Memo {
        std::string_view text;     // a cell of the column, which outlives the cursor
        std::string_view keyword;  // a static text of the catalogue, or `text` itself
    };
    static constexpr std::size_t kMemos = 4;

    const Menu& menu_;
    std::size_t position_;
    const Column& column_;
    const CellList& cells_;
    CellList::Cursor rows_;
    std::size_t size_;
    int kind_;
    bool mapped_;
    bool keepsEmptiness_;        // a value is empty exactly when its cell is
    bool plain_ = false;
    bool simple_ = false;
    bool traced_ = false;        // a row's value matters to later rows
    bool hasFallback_ = false;
    std::string_view fallback_;  // the default
    bool hasLast_ = false;       // a traced column met a non-empty value
    bool lastResolved_ = false;  // last_ is the value, not still its cell's text
    std::string_view last_;      // the last non-empty value (or its cell's text)
    std::size_t lastRow_ = 0;
    long long counterStart_ = 1;  // the counter of the first row of kind 4
    bool counterKnown_ = false;   // counterBase_ and counterFrom_ follow the last value
    long long counterBase_ = 1;   // the counter in row counterFrom_
    std::size_t counterFrom_ = 0;
    char number_[24] = {};
    Memo memos_[kMemos] = {};
    std::size_t nextMemo_ = 0;
    std::string unused_;  // the failure text of nextResolved(), which cannot fail
};

// The column resolver; on failure `failure` holds the ERROR text and nothing is logged.
std::optional<ValueList> resolve(const Conversion& conversion, const Menu& menu,
                                 std::size_t position, std::string& failure) {
    ColumnCursor cursor(conversion, menu, position);
    if (!cursor.present(failure)) return std::nullopt;
    ValueList result;
    result.reserve(cursor.size());
    std::string_view value;
    for (std::size_t i = 0; i < cursor.size(); ++i) {
        if (!cursor.next(value, failure)) return std::nullopt;
        result.emplace_back(value);
    }
    return result;
}

// The menu-data check without building the value lists: true when every column
// of the menu resolves; otherwise false with the first failing column's ERROR
// text in `failure`, as the menu-data check reports it.
bool menuResolves(const Conversion& conversion, const Menu& menu, std::string& failure) {
    if (!conversion.catalogue.holdsData(menu)) {
        failure = format("data required in empty menu \"%s\".", menu.name);
        return false;
    }
    std::string_view value;
    for (std::size_t c = 0; c < menu.columns.size(); ++c) {
        ColumnCursor cursor(conversion, menu, c);
        if (!cursor.present(failure)) return false;
        if (cursor.decidedByEmptyCells(failure)) {
            if (!failure.empty()) return false;
            continue;
        }
        for (std::size_t i = 0; i < cursor.size(); ++i)
            if (!cursor.next(value, failure)) return false;
    }
    return true;
}

}  // namespace

const Menu* findMenu(const Conversion& conversion, int id) {
    return conversion.catalogue.findMenu(id);
}

bool holdsData(const Conversion& conversion, const Menu* menu) {
    return menu != nullptr && conversion.catalogue.holdsData(*menu);
}

std::optional<ValueList> resolveColumn(Conversion& conversion, const Menu& menu,
                                       std::size_t column) {
    std::string failure;
    std::optional<ValueList> values = resolve(conversion, menu, column, failure);
    if (!values) conversion.log.error(menu, failure);
    return values;
}

bool menuDataQuiet(Conversion& conversion, const Menu& menu, MenuValues& values,
                   std::string& failure) {
    values.clear();
    if (!conversion.catalogue.holdsData(menu)) {
        failure = format("data required in empty menu \"%s\".", menu.name);
        return false;
    }
    values.columns.reserve(menu.columns.size());
    for (std::size_t c = 0; c < menu.columns.size(); ++c) {
        std::optional<ValueList> column = resolve(conversion, menu, c, failure);
        if (!column) {
            values.clear();
            return false;
        }
        values.columns.push_back(std::move(*column));
    }
    return true;
}

bool menuColumnQuiet(Conversion& conversion, const Menu& menu, std::size_t column,
                     ValueList& values, std::string& failure) {
    values.clear();
    if (!menuResolves(conversion, menu, failure)) return false;
    if (menu.columns.empty()) return true;
    if (column >= menu.columns.size()) {
        values.assign(conversion.catalogue.cells(menu, 0).size(), std::string());
        return true;
    }
    std::optional<ValueList> resolved = resolve(conversion, menu, column, failure);
    if (!resolved) return false;
    values = std::move(*resolved);
    return true;
}

struct MenuRows::Cursors {
    std::vector<ColumnCursor> columns;
};

bool menuResolvesQuiet(const Conversion& conversion, const Menu& menu, std::string& failure) {
    return menuResolves(conversion, menu, failure);
}

MenuRows::MenuRows(Conversion& conversion, const Menu& menu) {
    std::string failure;
    if (!menuResolves(conversion, menu, failure)) {
        conversion.log.error(menu, failure);
        return;
    }
    open(conversion, menu);
}

MenuRows::MenuRows(Conversion& conversion, const Menu& menu, Checked) { open(conversion, menu); }

void MenuRows::open(Conversion& conversion, const Menu& menu) {
    ok_ = true;
    cursors_ = std::make_unique<Cursors>();
    const std::size_t count = menu.columns.size();
    cursors_->columns.reserve(count);
    for (std::size_t c = 0; c < count; ++c) cursors_->columns.emplace_back(conversion, menu, c);
    rows_ = count == 0 ? 0 : cursors_->columns.front().rows();
    values_.resize(count);
    columns_ = count;
}

MenuRows::~MenuRows() = default;

bool MenuRows::next() {
    if (row_ >= rows_) return false;
    ++row_;
    return true;
}

bool MenuRows::plain(std::size_t column) const {
    return column < columns_ && cursors_->columns[column].plain();
}

std::string_view MenuRows::resolve(std::size_t column) const {
    // Reached only after a first next(): before it, every value's row (0) is current.
    Value& value = values_[column];
    value.row = row_;
    ColumnCursor& cursor = cursors_->columns[column];
    if (row_ > cursor.rows()) {  // past the end of a shorter column
        value.text = std::string_view();
        return value.text;
    }
    if (cursor.row() + 1 != row_) cursor.skipTo(row_ - 1);
    value.text = cursor.nextResolved();
    return value.text;
}

bool visitResolvedColumn(const Conversion& conversion, const Menu& menu, std::size_t column,
                         const std::function<void(std::string_view)>& visit) {
    if (column >= menu.columns.size() || !conversion.catalogue.holdsData(menu)) return false;
    ColumnCursor cursor(conversion, menu, column);
    std::string failure;
    if (!cursor.present(failure)) return false;
    std::string_view value;
    for (std::size_t i = 0; i < cursor.size(); ++i) {
        if (!cursor.next(value, failure)) return false;
        visit(value);
    }
    return true;
}

bool appendResolvedColumn(const Conversion& conversion, const Menu& menu, std::size_t column, CellList& into) {
    if (column >= menu.columns.size()) return false;
    ColumnCursor cursor(conversion, menu, column);
    std::string failure;
    if (!cursor.present(failure)) return false;
    into.reserve(cursor.size(), 0);
    for (std::size_t i = 0; i < cursor.size(); ++i) into.appendWhole(cursor.nextResolved());
    return true;
}

bool menuData(Conversion& conversion, const Menu& menu, MenuValues& values) {
    std::string failure;
    if (menuDataQuiet(conversion, menu, values, failure)) return true;
    conversion.log.error(menu, failure);
    return false;
}

bool readIfData(Conversion& conversion, int menuId, const Menu*& menu, MenuValues& values) {
    menu = findMenu(conversion, menuId);
    values.clear();
    if (!holdsData(conversion, menu)) {
        menu = nullptr;
        return true;
    }
    if (menuData(conversion, *menu, values)) return true;
    menu = nullptr;
    return false;
}

bool printRows(Conversion& conversion, TextFile& out, const char* prefix, const Menu& menu) {
    // The menu is checked whole before anything is printed, then printed row by row
    // from its cells: nothing is copied, whatever the size of the menu.
    std::string failure;
    if (!menuResolves(conversion, menu, failure)) {
        conversion.log.error(menu, failure);
        return false;
    }
    const std::size_t count = menu.columns.size();
    std::vector<ColumnCursor> cursors;
    std::vector<std::size_t> sizes;
    cursors.reserve(count);
    sizes.reserve(count);
    for (std::size_t c = 0; c < count; ++c) {
        cursors.emplace_back(conversion, menu, c);
        sizes.push_back(cursors.back().size());
    }
    const std::size_t rows = count == 0 ? 0 : sizes.front();
    // A row's values are taken from the cursors first, then printed: the cursors'
    // walks and the copies into the file's buffer do not interleave.
    std::vector<std::string_view> values(count);
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < count; ++c)
            // Past the end of a shorter column the value is the empty text.
            values[c] = r < sizes[c] ? cursors[c].nextResolved() : std::string_view();
        if (prefix) {
            out.put(' ');
            out.put(prefix);
        }
        for (std::size_t c = 0; c + 1 < count; ++c) out.putCell(values[c], ',');
        out.putCell(values[count - 1], '\0');
        out.put('\n');
    }
    return true;
}

bool writeBlockOrError(BlockContext& context, int menuId, const char* keyword,
                       std::string_view error) {
    Conversion& conversion = context.conversion;
    const Menu* menu = findMenu(conversion, menuId);
    if (!holdsData(conversion, menu)) {
        if (error.empty()) return true;
        conversion.log.error(menu, error);
        return false;
    }
    context.out.print("\n*%s\n", keyword);
    return printRows(conversion, context.out, nullptr, *menu);
}

bool writeOptionalBlock(BlockContext& context, int menuId, const char* keyword) {
    return writeBlockOrError(context, menuId, keyword, {});
}

const char* dataRequiredText(const Conversion& conversion) {
    return conversion.restart ? messages::kDataMustBeSpecifiedForRestart
                              : messages::kDataMustBeSpecified;
}

bool writeSimpleBlock(Conversion& conversion, TextFile& out, const Menu& menu,
                      const char* keyword, bool required) {
    if (!restartUse(conversion, menu, required, 0)) return false;
    if (!conversion.catalogue.holdsData(menu)) return true;
    out.print("\n*%s\n", keyword);
    return printRows(conversion, out, nullptr, menu);
}

bool restartUse(Conversion& conversion, const Menu& menu, bool required, int mode) {
    if (conversion.catalogue.holdsData(menu)) {
        if (conversion.restart && mode == 1) {
            reportRestartMisuse(conversion, &menu);
            return false;
        }
        return true;
    }
    if (!required) return true;
    if (!conversion.restart) {
        conversion.log.error(menu, messages::kDataMustBeSpecified);
        return false;
    }
    if (mode == 0) {
        conversion.log.error(menu, messages::kDataMustBeSpecifiedForRestart);
        return false;
    }
    return true;
}

void reportRestartMisuse(Conversion& conversion, const Menu* menu) {
    conversion.log.error(menu, messages::kRestartMisuse);
}

bool checkStartEnd(Conversion& conversion, std::size_t start, std::size_t end, const Menu& menu) {
    MenuValues values;
    if (!menuData(conversion, menu, values)) return false;
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& a = values.at(start, r);
        const std::string& b = values.at(end, r);
        if (a.empty() || b.empty()) continue;
        const float first = static_cast<float>(leadingReal(a));
        const float last = static_cast<float>(leadingReal(b));
        if (!(last > first)) {
            conversion.log.error(menu, format("Row %d: Start (%g) must be less than End (%g)",
                                              static_cast<int>(r) + 1, static_cast<double>(first),
                                              static_cast<double>(last)));
            return false;
        }
    }
    return true;
}

bool checkStartNotAfterEnd(Conversion& conversion, const Menu& menu) {
    MenuValues values;
    if (!menuData(conversion, menu, values)) return false;
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& a = values.at(0, r);
        const std::string& b = values.at(1, r);
        if (a.empty() || b.empty()) continue;
        const double first = leadingReal(a);
        const double last = leadingReal(b);
        if (last < first) {
            conversion.log.error(
                menu, format("Row %d: Start (%g) must be less than or equal to End (%g)",
                             static_cast<int>(r) + 1, first, last));
            return false;
        }
    }
    return true;
}

int keyRow(Conversion& conversion, std::string_view text, const Menu& menu) {
    if (!conversion.catalogue.holdsData(menu) || menu.columns.empty()) return -1;
    const std::optional<ValueList> keys = resolveColumn(conversion, menu, 0);
    if (!keys) return -1;
    for (std::size_t r = 0; r < keys->size(); ++r)
        if (equalsNoCase((*keys)[r], text)) return static_cast<int>(r);
    return -1;
}

void KeyRows::build(Conversion& conversion, const Menu* menu) {
    menu_ = menu;
    ok_ = false;
    failure_.clear();
    rows_.clear();
    if (!menu || !conversion.catalogue.holdsData(*menu) || menu->columns.empty()) return;
    std::optional<ValueList> keys = resolve(conversion, *menu, 0, failure_);
    if (!keys) return;
    ok_ = true;
    rows_.reserve(keys->size());
    for (std::size_t r = 0; r < keys->size(); ++r)
        rows_.emplace(toUpper((*keys)[r]), static_cast<int>(r));
}

int KeyRows::find(Conversion& conversion, std::string_view text) const {
    if (!ok_) {
        if (!failure_.empty()) conversion.log.error(*menu_, failure_);
        return -1;
    }
    const auto found = rows_.find(toUpper(text));
    return found == rows_.end() ? -1 : found->second;
}

std::string_view choiceKeyword(const Column& column, std::string_view text) {
    for (const Choice& choice : column.choices) {
        if (!choice.text) break;
        if (text == choice.text) return choice.keyword ? choice.keyword : "";
    }
    return text;
}

void upperCells(ValueList& values) {
    for (std::string& value : values) value = toUpper(value);
}

}  // namespace kv3d
