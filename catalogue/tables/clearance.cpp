// Catalogue of the "Clear" module: its menus and options in table order.
//
// A column is {name, width, value type, requirement kind, default, choices}: a
// missing default is none (nullptr), which differs from the empty default "".
// Names, defaults and keywords are exact texts, blanks included.
#include "catalogue/tables/tables.h"

namespace kv3d::tables {

namespace {

// Columns of each menu, named after the menu id.
constexpr Column kMenu8001[] = {{"Time", 14, 15, 1, "0.0"}, {"No. of Points", 14, 34, 1, "2"}};
constexpr Column kMenu8002[] = {
    {"Start Time", 14, 15, 1, "0.0"}, {"Minimum Distance", 14, 15, 1, "0.0"},
    {"No. of Points", 14, 34, 1, "2"}
};
constexpr Column kMenu8003[] = {{"Start Time", 14, 15, 1, "0.0"}, {"No. of Points", 14, 34, 1, "2"}};
constexpr Column kMenu8006[] = {
    {"Analysis Title", 30, 10, 3}, {"Figure Number", 30, 10, 3}, {"Figure Title", 30, 10, 3}
};
constexpr Column kMenu8005[] = {
    {"Sets", 10, 28, 5, ""}, {"Start Element", 15, 11, 0}, {"End Element", 15, 11, 0},
    {"External Diameter", 15, 15, 1, "0.0"}, {"Database Name", 30, 10, 2}
};

// {id, name, version, kind, columns}
constexpr Menu kMenus[] = {
    {8001, "Snapshot - Data", 1, 1, kMenu8001},
    {8002, "Timetrace - Data", 1, 1, kMenu8002},
    {8003, "Statistics - Data", 1, 1, kMenu8003},
    {8006, "Labels - Data", 1, 1, kMenu8006},
    {8005, "Elements - Data", 1, 5, kMenu8005},
};

// Values of each option, named after the option id: {value id, display text}.
constexpr OptionValue kOption8000[] = {{8001, "Snapshot"}, {8002, "Timetrace"}, {8003, "Statistics"}};

// {id, name, active (false: a legacy option whose value is ignored), values}
constexpr Option kOptions[] = {
    {8000, "Type", true, kOption8000},
};

}  // namespace

const ModuleCatalogue kClearance = {"Clear", kMenus, kOptions};

}  // namespace kv3d::tables
