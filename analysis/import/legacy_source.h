// What every analysis import conversion shares: reading its legacy source menu
// through the menu-data check, row by row, writing values into the columns of
// current menus, and reading numbers out of resolved texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "catalogue/reader/import_access.h"
#include "conversion/writer_state.h"
#include "validation/value_check.h"
#include "writer_common/menu_access.h"

namespace kv3d {

struct Conversion;
struct Menu;

enum class SourceState {
    NoData,    // the legacy menu holds no data: nothing to convert
    Failed,    // the menu-data check failed and logged its ERROR: the menu keeps its data
    Resolved,  // `rows` reads the resolved rows
};

// A legacy menu read row by row, without a copy of its cells: the values of a row
// stay valid until the next row, and the menu's cells are not changed until
// finishLegacySource() empties it.
struct LegacySource {
    const Menu* menu = nullptr;
    std::optional<MenuRows> rows;  // set once the menu holds data
};

SourceState readLegacySource(Conversion& conversion, int menuId, LegacySource& source);
// The value type whose check every value of column `column` of a resolved source
// that is not empty is known to pass: the column's own, when each such value is a
// cell's text as the reader read it, the reader's check passing every one, or the
// column's default, which passes it; 0 when not known.
int checkedKind(const Conversion& conversion, const LegacySource& source, std::size_t column);
// Empties the source menu once its data has been moved.
void finishLegacySource(Conversion& conversion, const LegacySource& source);

// A column of a resolved source read row by row: straight from its cells when
// its values are its cells (MenuRows::plain) and it has one for every row,
// otherwise through the source's rows. next() gives the value of the source's
// current row, asked once in every row, in order.
class SourceColumn {
public:
    SourceColumn(const Conversion& conversion, const LegacySource& source, std::size_t column);
    std::string_view next() { return direct_ ? cells_.next() : rows_->at(column_); }

private:
    const MenuRows* rows_ = nullptr;
    std::size_t column_ = 0;
    bool direct_ = false;
    CellList::Cursor cells_;
};

// A column of a current menu that a conversion fills, found once for the whole
// conversion, with its reading check built once. A value that becomes a new row of
// a table is set here as the import-time cell setter sets it (trailing line end
// dropped, every BEL a blank, the check's ERROR logged, the text appended); every
// other case (a single-row menu, a choice column, an overwrite, no data) goes to
// that setter.
class ImportTarget {
public:
    ImportTarget(Conversion& conversion, int menuId, std::string_view columnName);

    // Room for `rows` more rows in the column's cell list.
    void reserve(std::size_t rows);
    void set(Conversion& conversion, std::string_view value, ImportFlag flag = ImportFlag::Add) {
        store(conversion, value, flag, 0);
    }
    // The same for a value the caller found passing the value check of kind
    // `passedKind` (valueCheck): when this column checks by that kind and the
    // value is stored as given, the check would pass again and is not run (nor
    // is a check that every value passing that kind passes).
    void setPassed(Conversion& conversion, std::string_view value, int passedKind) {
        store(conversion, value, ImportFlag::Add, passedKind);
    }
    // The values of column `column` of a resolved source, every row's, set at once
    // as set() would set them one by one into a column that holds no rows yet,
    // when that is known to store each value unchanged without a message: the
    // column then views the source's lines (no copy). False, with nothing done,
    // otherwise; the caller then sets the values row by row.
    bool setColumn(Conversion& conversion, const LegacySource& source, std::size_t column);
    // A row whose cell receives no value (leaveImportCellEmpty).
    void leaveEmpty(Conversion& conversion) const;
    // The column's value type; 0 without a column.
    int valueType() const;

private:
    void store(Conversion& conversion, std::string_view value, ImportFlag flag, int passedKind);

    ImportColumn column_;
    int valueType_ = 0;
    CellList* cells_ = nullptr;  // a plain column of a table: new rows are appended here
    // The verdict of valueCheckImplies(passedKind_, valueType_), found once.
    int passedKind_ = 0;
    bool implied_ = false;
    std::optional<ColumnCheck> check_;
    std::string text_;     // the stored text of a value holding BELs
    std::string message_;
};

// The room fixedText() needs.
constexpr std::size_t kFixedTextRoom = 352;

// `value` as printf's "%.<precision>f" prints it, written into `room` (the result
// views it): exactly rounded, a tie to even, "-" before a negative value, -0.0
// and a negative value rounding to zero included. Values of magnitude below 1e12
// with a precision of at most 6 are found by integer arithmetic, others by
// std::to_chars; a value that is not finite is printed as printf prints it.
std::string_view fixedText(double value, int precision, char (&room)[kFixedTextRoom]);

// A text read by its leading number as the C library reads it; 0 when it has none
// (the real: leadingReal of validation/value_check.h).
long long leadingInteger(std::string_view text);

}  // namespace kv3d
