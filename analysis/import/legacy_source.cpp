#include "analysis/import/legacy_source.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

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

void finishLegacySource(Conversion& conversion, const LegacySource& source) {
    if (source.menu) emptyMenu(conversion, *source.menu);
}

ImportTarget::ImportTarget(Conversion& conversion, int menuId, std::string_view columnName)
    : column_(importColumn(conversion, menuId, columnName)) {
    // importColumn finds only menus of the installed catalogue, whose tables and
    // cell lists a conversion routine never replaces.
    if (!column_ || column_.column >= column_.menu->columns.size()) return;
    const Column& column = column_.menu->columns[column_.column];
    if (column_.menu->kind != kTableMenu || column.valueType == kChoiceType) return;
    cells_ = &conversion.catalogue.cells(*column_.menu, column_.column);
    check_.emplace(column);
}

void ImportTarget::reserve(std::size_t rows) {
    if (cells_) cells_->reserve(rows, 0);
}

void ImportTarget::store(Conversion& conversion, std::string_view value, ImportFlag flag, int passedKind) {
    std::string_view text = value;
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    // No data takes the column's fill, and the other cases their own rules: the setter's.
    if (!cells_ || flag != ImportFlag::Add || text.empty() || (text.size() == 1 && text[0] == kBel)) {
        setImportCell(conversion, column_, value, flag);
        return;
    }
    bool unchanged = text.size() == value.size();
    if (text.find(kBel) != std::string_view::npos) {
        text_.assign(text);
        std::replace(text_.begin(), text_.end(), kBel, ' ');
        text = text_;
        unchanged = false;
    }
    const bool passed = passedKind != 0 && unchanged && valueType() == passedKind;
    bool emptied = false;
    if (!passed && check_->check(text, message_, emptied)) {
        if (emptied) text = std::string_view();
        conversion.log.error(
            format("During import of menu '%s': %s", column_.menu->name, message_.c_str()));
    }
    cells_->append(text);
}

void ImportTarget::leaveEmpty(Conversion& conversion) const { leaveImportCellEmpty(conversion, column_); }

int ImportTarget::valueType() const {
    if (!column_ || column_.column >= column_.menu->columns.size()) return 0;
    return column_.menu->columns[column_.column].valueType;
}

long long leadingInteger(const std::string& text) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return value;
}

}  // namespace kv3d
