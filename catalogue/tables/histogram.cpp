// Catalogue of the "Histogram" module: its menus and options in table order.
//
// A column is {name, width, value type, requirement kind, default, choices}: a
// missing default is none (nullptr), which differs from the empty default "".
// Names, defaults and keywords are exact texts, blanks included.
#include "catalogue/tables/common_choices.h"
#include "catalogue/tables/tables.h"

namespace kv3d::tables {

namespace {

// Choice lists: {display text in the GUI input file, keyword the writers print}.
constexpr Choice kForceDof[] = {
    {"Axial force", "1"}, {"Local-y shear force", "2"}, {"Local-z shear force", "3"}, {"Torque", "4"},
    {"Local-y bending moment", "5"}, {"Local-z bending moment", "6"}, {"Effective tension", "7"}
};
constexpr Choice kStressDof[] = {
    {"Von Mises stress", "8"}, {"Bending stress", "10"}, {"Axial stress", "11"}, {"Combined", "9"}
};

// Columns of each menu, named after the menu id.
constexpr Column kMenu6000[] = {
    {"Element", 10, 11, 0}, {"Local Node", 6, 9, 1, "First node", common::kLocalNode},
    {"dof", 20, 9, 1, "Axial force", kForceDof}, {"Scale Factor", 18, 14, 2, "1.0"}
};
constexpr Column kMenu6001[] = {
    {"Element", 10, 11, 0}, {"Local Node", 20, 9, 1, "First node", common::kLocalNode},
    {"dof", 20, 9, 1, "Von Mises stress", kStressDof}, {"De", 18, 14, 3}, {"Di", 18, 14, 3}, {"A", 18, 14, 3},
    {"Iyy", 18, 14, 3}, {"Stress Point", 18, 44, 1, "1"}, {"Scale Factor", 18, 14, 2, "1.0"}
};
constexpr Column kMenu6002[] = {{"Node", 10, 11, 0}, {"DOF", 20, 19, 0}, {"Scale Factor", 18, 14, 2, "1.0"}};
constexpr Column kMenu6003[] = {{"Element", 10, 11, 0}, {"DOF", 10, 49, 2}};
constexpr Column kMenu6010[] = {
    {"Minimum", 18, 14, 1, "0.0"}, {"Maximum", 18, 14, 0}, {"No. of Bins", 10, 11, 0}
};
constexpr Column kMenu6011[] = {{"Divisions for Histogram Output", 18, 41, 3}};
constexpr Column kMenu6004[] = {{"Kelvane Analysis", 20, 10, 3}, {"% Occurrence", 7, 15, 3}};
constexpr Column kMenu6009[] = {{"Threshold", 7, 16, 3}};
constexpr Column kMenu6014[] = {{"Pellion-3D Analysis", 20, 10, 3}, {"% Occurrence", 7, 15, 3}};
constexpr Column kMenu6015[] = {
    {"Element", 10, 11, 0}, {"Local Node", 20, 9, 1, "First node", common::kLocalNode},
    {"dof", 20, 9, 1, "Von Mises stress", kStressDof}, {"De", 18, 14, 3}, {"Di", 18, 14, 3},
    {"Stress Point", 18, 44, 1, "1"}, {"Scale Factor", 18, 14, 2, "1.0"}
};

// {id, name, version, kind, columns}
constexpr Menu kMenus[] = {
    {6000, "Parameters - Force", 1, 2, kMenu6000},
    {6001, "Parameters - Stress", 1, 2, kMenu6001},
    {6002, "Parameters - Reaction", 1, 2, kMenu6002},
    {6003, "Parameters - Rotation", 1, 2, kMenu6003},
    {6010, "Bins - Max/Min", 1, 1, kMenu6010},
    {6011, "Bins - Direct", 1, 2, kMenu6011},
    {6004, "Data - Kelvane Files", 1, 2, kMenu6004},
    {6009, "PDF - Data", 1, 1, kMenu6009},
    {6014, "Data - Pellion-3D Files", 1, 2, kMenu6014},
    {6015, "Parameters - Stress", 1, 2, kMenu6015},
};

// Values of each option, named after the option id: {value id, display text}.
constexpr OptionValue kOption6012[] = {{6010, "Max/Min"}, {6011, "Direct"}};
constexpr OptionValue kOption6013[] = {{6007, "Rayleigh"}, {6008, "Dirlik"}, {6009, "Automatic"}};

// {id, name, active (false: a legacy option whose value is ignored), values}
constexpr Option kOptions[] = {
    {6012, "Bins", true, kOption6012},
    {6013, "PDF", true, kOption6013},
};

}  // namespace

const ModuleCatalogue kHistogram = {"Histogram", kMenus, kOptions};

}  // namespace kv3d::tables
