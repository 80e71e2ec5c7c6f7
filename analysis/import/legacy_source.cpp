#include "analysis/import/legacy_source.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/text.h"
#include "conversion/conversion.h"

namespace kv3d {

namespace {

constexpr char kBel = '\a';

}  // namespace

SourceState readLegacySource(Conversion& conversion, int menuId, LegacySource& source) {
    source.menu = findMenu(conversion, menuId);
    source.rows.reset();
    if (!holdsData(conversion, source.menu)) return SourceState::NoData;
    source.rows.emplace(conversion, *source.menu);
    if (!source.rows->ok()) return SourceState::Failed;
    return SourceState::Resolved;
}

namespace {

// True when every value of the column that is not empty is a cell's text (the
// row's own or one carried down) or the column's default: neither a choice's
// keyword, nor a counter, nor a compass point.
bool valuesAreTexts(const Column& column) {
    if (column.valueType == kChoiceType || column.valueType >= kUncheckedFlag) return false;
    return column.requirement != 4 && column.requirement != 8;
}

}  // namespace

int checkedKind(const Conversion& conversion, const LegacySource& source, std::size_t column) {
    if (!source.menu || !source.rows || !source.rows->ok() || column >= source.menu->columns.size()) return 0;
    const Column& sourceColumn = source.menu->columns[column];
    const int kind = sourceColumn.valueType;
    if (!valuesAreTexts(sourceColumn)) return 0;
    const CellList& cells = conversion.catalogue.cells(*source.menu, column);
    if (!cells.onlyLines() || !cells.linesChecked()) return 0;
    if (sourceColumn.defaultText && valueCheck(sourceColumn.name ? sourceColumn.name : "", sourceColumn.defaultText, kind))
        return 0;
    return kind;
}

SourceColumn::SourceColumn(const Conversion& conversion, const LegacySource& source, std::size_t column)
    : rows_(source.rows ? &*source.rows : nullptr), column_(column) {
    if (!rows_ || !rows_->ok() || !source.menu || column >= source.menu->columns.size() || !rows_->plain(column))
        return;
    const CellList& cells = conversion.catalogue.cells(*source.menu, column);
    if (cells.size() != rows_->rows()) return;
    direct_ = true;
    cells_ = CellList::Cursor(cells);
}

void finishLegacySource(Conversion& conversion, const LegacySource& source) {
    if (source.menu) emptyMenu(conversion, *source.menu);
}

ImportTarget::ImportTarget(Conversion& conversion, int menuId, std::string_view columnName)
    : column_(importColumn(conversion, menuId, columnName)) {
    // importColumn finds only menus of the installed catalogue, whose tables and
    // cell lists a conversion routine never replaces.
    if (!column_ || column_.column >= column_.menu->columns.size()) return;
    const Column& column = column_.menu->columns[column_.column];
    valueType_ = column.valueType;
    if (column_.menu->kind != kTableMenu || column.valueType == kChoiceType) return;
    cells_ = &conversion.catalogue.cells(*column_.menu, column_.column);
    check_.emplace(column);
}

void ImportTarget::reserve(std::size_t rows) {
    if (cells_) cells_->reserve(rows, 0);
}

namespace {

// True when every value of a resolved column is a text that is not empty: a
// cell's own, or for an empty cell the value carried down from the rows before
// (the first row of kind 6 holds one, or the column would not resolve) or the
// column's default; no choice keyword, counter or compass point, and no BEL in
// the default.
bool neverEmpty(const Column& column) {
    if (!valuesAreTexts(column)) return false;
    if (column.defaultText && std::strchr(column.defaultText, kBel)) return false;
    return column.requirement == 6 || (column.defaultText && *column.defaultText != '\0');
}

}  // namespace

bool ImportTarget::setColumn(Conversion& conversion, const LegacySource& source, std::size_t column) {
    if (!cells_ || !source.menu || !source.rows || !source.rows->ok()) return false;
    if (column >= source.menu->columns.size()) return false;
    const Menu& menu = *source.menu;
    const CellList& from = conversion.catalogue.cells(menu, column);
    // Lines hold no line end and no NUL; without a BEL and an empty value, set()
    // would append every value as it is, after its check. A plain column's values
    // are its cells, none empty; another's are cells or texts of the catalogue.
    const bool plain = source.rows->plain(column);
    if (from.size() != source.rows->rows() || !from.onlyLines() || from.linesMayHold(kBel)) return false;
    if (plain ? from.firstEmpty() != CellList::kNone : !neverEmpty(menu.columns[column])) return false;
    const int checked = checkedKind(conversion, source, column);
    if (checked == 0 || !valueCheckImplies(checked, valueType_)) {
        // The check is run here, before any row is set: one failing value (whose
        // ERROR must stand among the messages of the rows around it) leaves the
        // column to be set row by row.
        bool emptied = false;
        if (plain) {
            CellList::Cursor rows(from);
            for (std::size_t i = 0; i < from.size(); ++i)
                if (check_->check(rows.next(), message_, emptied)) return false;
        } else {
            bool failed = false;
            if (!visitResolvedColumn(conversion, menu, column, [&](std::string_view value) {
                    failed = failed || check_->check(value, message_, emptied);
                }) ||
                failed)
                return false;
        }
    }
    // Every value passes this column's check. A plain column becomes a view of
    // the cells, or copies of them after the rows a column holds already.
    if (plain) {
        if (cells_->present()) cells_->appendLinesOf(from);
        else cells_->assignLinesOf(from, true);
        return true;
    }
    return appendResolvedColumn(conversion, menu, column, *cells_);
}

void ImportTarget::store(Conversion& conversion, std::string_view value, ImportFlag flag, int passedKind) {
    std::string_view text = value;
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    // No data takes the column's fill, and the other cases their own rules: the setter's.
    if (!cells_ || flag != ImportFlag::Add || text.empty() || (text.size() == 1 && text[0] == kBel)) {
        setImportCell(conversion, column_, value, flag);
        return;
    }
    // One pass over the text (mostly short) looks for a BEL to turn into a blank
    // and for a NUL, which ends the text stored.
    bool plain = true;
    for (const char c : text) {
        if (c == kBel || c == '\0') {
            plain = false;
            break;
        }
    }
    bool unchanged = text.size() == value.size();
    if (!plain && text.find(kBel) != std::string_view::npos) {
        text_.assign(text);
        std::replace(text_.begin(), text_.end(), kBel, ' ');
        text = text_;
        unchanged = false;
    }
    if (passedKind != passedKind_) {
        passedKind_ = passedKind;
        implied_ = passedKind != 0 && valueCheckImplies(passedKind, valueType_);
    }
    const bool passed = implied_ && unchanged;
    bool emptied = false;
    if (!passed && check_->check(text, message_, emptied)) {
        if (emptied) text = std::string_view();
        conversion.log.error(
            format("During import of menu '%s': %s", column_.menu->name, message_.c_str()));
    }
    if (plain) cells_->appendWhole(text);
    else cells_->append(text);
}

void ImportTarget::leaveEmpty(Conversion& conversion) const { leaveImportCellEmpty(conversion, column_); }

int ImportTarget::valueType() const { return valueType_; }

std::string_view fixedText(double value, int precision, char (&room)[kFixedTextRoom]) {
    // On Windows the C runtime formats numbers its own way: the text is its own.
#if defined(__SIZEOF_INT128__) && !defined(_WIN32)
    static constexpr std::uint64_t kScale[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    if (std::isfinite(value) && std::fabs(value) < 1e12 && precision >= 0 && precision <= 6) {
        // value = m * 2^e exactly; the digits are round(|value| * 10^precision).
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
        const bool negative = (bits >> 63) != 0;
        const int field = static_cast<int>((bits >> 52) & 0x7ff);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        const std::uint64_t m = field == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
        const int e = field == 0 ? -1074 : field - 1075;
        using Wide = unsigned __int128;
        const Wide scaled = static_cast<Wide>(m) * kScale[precision];
        std::uint64_t digits = 0;  // below 10^18: |value| < 1e12
        if (e >= 0) {
            digits = static_cast<std::uint64_t>(scaled << e);
        } else if (e > -127) {
            const int shift = -e;
            const Wide whole = scaled >> shift;
            const Wide rest = scaled - (whole << shift);
            const Wide half = static_cast<Wide>(1) << (shift - 1);
            digits = static_cast<std::uint64_t>(whole);
            if (rest > half || (rest == half && (digits & 1) != 0)) ++digits;
        }  // else below 2^-126 * 2^73: rounds to zero
        // The digits with leading zeros up to one before the point, then the
        // point before the last `precision` of them.
        const std::size_t places = static_cast<std::size_t>(precision);
        char text[32];
        char* const start = text + 8;  // room for the zeros
        const std::size_t count = static_cast<std::size_t>(std::to_chars(start, text + sizeof text, digits).ptr - start);
        const std::size_t zeros = count < places + 1 ? places + 1 - count : 0;
        const char* const first = start - zeros;
        std::memset(start - zeros, '0', zeros);
        const std::size_t all = count + zeros;
        char* out = room;
        if (negative) *out++ = '-';
        std::memcpy(out, first, all - places);
        out += all - places;
        if (places != 0) {
            *out++ = '.';
            std::memcpy(out, first + all - places, places);
            out += places;
        }
        return std::string_view(room, static_cast<std::size_t>(out - room));
    }
#endif
#ifndef _WIN32
    if (std::isfinite(value)) {
        const auto done = std::to_chars(room, room + sizeof room, value, std::chars_format::fixed, precision);
        if (done.ec == std::errc()) return std::string_view(room, static_cast<std::size_t>(done.ptr - room));
    }
#endif
    const int n = std::snprintf(room, sizeof room, "%.*f", precision, value);
    return std::string_view(room, n < 0 ? 0 : std::min(static_cast<std::size_t>(n), sizeof room - 1));
}

long long leadingInteger(std::string_view text) {
    // Read as the C library's strtoll() reads a C text in base 10 (a NUL ends the
    // text), then held at the bounds of an int: past them the exact value no
    // longer matters. White space is the portable set's; a byte past that set
    // where the number would start is left to the library, whose locale decides.
    constexpr long long kPast = static_cast<long long>(INT_MAX) + 2;  // past either bound
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    if (i < text.size() && static_cast<unsigned char>(text[i]) >= 0x80) {
        const long long value = std::strtoll(std::string(text).c_str(), nullptr, 10);
        return std::clamp(value, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX));
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = std::min(value * 10 + (text[i] - '0'), kPast);
    if (negative) value = -value;
    return std::clamp(value, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX));
}

}  // namespace kv3d
