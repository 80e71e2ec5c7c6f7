// Static catalogue records: the menus, columns, choice lists and options that a
// module's GUI input file may hold. These tables are immutable data, declared once
// per module under catalogue/tables/; the values read from a file live in the
// run-time Catalogue (catalogue/catalogue.h), never here.
#pragma once

#include <span>

namespace kv3d {

// One pair of a choice list: the display text stored in GUI input files and the
// keyword that writers print.
struct Choice {
    const char* text;
    const char* keyword;
};

// Value-type codes of a column (see validation/value_check.h).
enum ValueTypeCode : int {
    kChoiceType = 9,
    kFreeText = 10,
    kUncheckedFlag = 128,
};

struct Column {
    const char* name;
    int width;                               // display width of the front end; unused by the conversion
    int valueType;                           // 9 choice, 10 free text, 11..49 checked, +128 unchecked
    int requirement;                         // requirement kind 0..8: what an empty cell resolves to
    const char* defaultText = nullptr;       // none when null
    std::span<const Choice> choices = {};    // empty when the column has no choice list
};

// Menu kinds the conversion tells apart.
enum MenuKind : int {
    kSingleRowMenu = 1,
    kTableMenu = 2,
};

struct Menu {
    int id;
    const char* name;
    int version;
    int kind;
    std::span<const Column> columns;
};

struct OptionValue {
    int id;
    const char* text;
};

struct Option {
    int id;
    const char* name;
    bool active;                             // false: a legacy option whose value is ignored
    std::span<const OptionValue> values;
};

// The catalogue tables of one module.
struct ModuleCatalogue {
    const char* name;
    std::span<const Menu> menus;
    std::span<const Option> options;
};

}  // namespace kv3d
