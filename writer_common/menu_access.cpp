// Menu access for keyword writers: the column resolver, the menu-data check, the
// generic row printer, the restart checks, the Start/End row checks and the small
// lookups every writer shares.
#include "writer_common/menu_access.h"

#include <cctype>
#include <climits>
#include <cstdlib>

#include "catalogue/text.h"
#include "entry/conversion.h"
#include "platform/text_file.h"

namespace kv3d {

const std::string& MenuValues::at(std::size_t c, std::size_t r) const {
    static const std::string kEmpty;
    if (c >= columns.size() || r >= columns[c].size()) return kEmpty;
    return columns[c][r];
}

namespace {

// The compass keywords an empty direction cell takes, row 1 first; the ninth row
// starts again at "N".
constexpr const char* kCompass[] = {"N", "NW", "W", "SW", "S", "SE", "E", "NE"};

// A text read as an integer the way the C library's integer conversion does:
// leading digits after optional blanks and sign, 0 when there are none; values
// beyond the range of an int are held at its bounds.
long long readInteger(const std::string& text) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return value;
}

bool choiceMapped(const Column& column) {
    return column.valueType == kChoiceType || column.valueType >= kUncheckedFlag;
}

// The keyword of the first display text equal to `text` without regard to case
// (the reader accepts a choice in any case); the text itself when none is.
std::string_view choiceKeywordNoCase(const Column& column, std::string_view text) {
    for (const Choice& choice : column.choices) {
        if (!choice.text) break;
        if (equalsNoCase(choice.text, text)) return choice.keyword ? choice.keyword : "";
    }
    return text;
}

// The column resolver; on failure `failure` holds the ERROR text and nothing is logged.
std::optional<ValueList> resolve(const Conversion& conversion, const Menu& menu,
                                 std::size_t position, std::string& failure) {
    const Column& column = menu.columns[position];
    const int kind = column.requirement;
    const bool mapped = choiceMapped(column);

    std::optional<std::string> fallback;  // the default, then the carried value
    if (column.defaultText)
        fallback = mapped ? std::string(choiceKeywordNoCase(column, column.defaultText))
                          : std::string(column.defaultText);
    long long counter = 1;
    if (kind == 4 && fallback) counter = readInteger(*fallback);

    const CellList& cells = conversion.catalogue.cells(menu, position);
    if (!cells.present()) {
        failure = format("Cannot access data for \"%s\". Please re-confirm the data.", column.name);
        return std::nullopt;
    }

    ValueList result;
    result.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        std::string value = mapped ? std::string(choiceKeywordNoCase(column, cells.rows[i]))
                                   : cells.rows[i];
        if (!value.empty()) {
            if (kind == 2 || kind == 6) fallback = value;
            if (kind == 4) counter = readInteger(value);
        } else if (kind == 6 && row == 1) {
            failure = format("Row 1: You must enter a value for %s.", column.name);
            return std::nullopt;
        } else if (kind == 4) {
            value = format("%lld", counter);
        } else if (fallback) {
            value = *fallback;
        } else if (kind == 3 || kind == 2 || kind == 6) {
            // optional: stays empty
        } else if (kind == 8) {
            value = kCompass[i % 8];
        } else {
            const int shown = menu.kind == kSingleRowMenu ? static_cast<int>(position) + 1 : row;
            failure = format("Row %d: You must enter a value for %s.", shown, column.name);
            return std::nullopt;
        }
        result.push_back(std::move(value));
        if (counter < INT_MAX) ++counter;
    }
    return result;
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

bool menuData(Conversion& conversion, const Menu& menu, MenuValues& values) {
    std::string failure;
    if (menuDataQuiet(conversion, menu, values, failure)) return true;
    conversion.log.error(menu, failure);
    return false;
}

bool printRows(Conversion& conversion, TextFile& out, const char* prefix, const Menu& menu) {
    MenuValues values;
    if (!menuData(conversion, menu, values)) return false;
    const std::size_t count = values.columns.size();
    for (std::size_t r = 0; r < values.rows(); ++r) {
        if (prefix) out.print(" %s", prefix);
        for (std::size_t c = 0; c < count; ++c)
            out.print(" %s%s", values.at(c, r).c_str(), c + 1 < count ? "," : "");
        out.put("\n");
    }
    return true;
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
        conversion.log.error(menu, "Data must be specified.");
        return false;
    }
    if (mode == 0) {
        conversion.log.error(menu, "Data must be specified for a Restart analysis.");
        return false;
    }
    return true;
}

void reportRestartMisuse(Conversion& conversion, const Menu* menu) {
    static constexpr std::string_view kText = "This menu cannot be used in a Restart analysis.";
    if (menu)
        conversion.log.error(*menu, kText);
    else
        conversion.log.error(kText);
}

bool checkStartEnd(Conversion& conversion, std::size_t start, std::size_t end, const Menu& menu) {
    MenuValues values;
    if (!menuData(conversion, menu, values)) return false;
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& a = values.at(start, r);
        const std::string& b = values.at(end, r);
        if (a.empty() || b.empty()) continue;
        const float first = static_cast<float>(std::strtod(a.c_str(), nullptr));
        const float last = static_cast<float>(std::strtod(b.c_str(), nullptr));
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
        const double first = std::strtod(a.c_str(), nullptr);
        const double last = std::strtod(b.c_str(), nullptr);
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
