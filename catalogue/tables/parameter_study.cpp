// Catalogue of the "Parameter Study" module: its menus and options in table order.
//
// A column is {name, width, value type, requirement kind, default, choices}: a
// missing default is none (nullptr), which differs from the empty default "".
// Names, defaults and keywords are exact texts, blanks included.
#include "catalogue/tables/tables.h"

namespace kv3d::tables {

namespace {

// Choice lists: {display text in the GUI input file, keyword the writers print}.
constexpr Choice kOutput[] = {
    {"Lower Ball Joint Angle", "LBJ ANGLE"}, {"Upper Ball Joint Angle", "UBJ ANGLE"},
    {"Effective Tension at LBJ", "TEFF@LBJ"}, {"Maximum Von Mises", "VON MISES"}
};
constexpr Choice kStudyParameter[] = {
    {"Mud Density", "MUD WEIGHT"}, {"Offset", "OFFSET"}, {"Top Tension", "TOP TENSION"}, {"None", ""}
};

// Columns of each menu, named after the menu id.
constexpr Column kMenu4000[] = {{"Title", 30, 10, 0}};
constexpr Column kMenu4001[] = {{"Kelvane Model File", 50, 10, 0}, {"Riser Element Set", 50, 10, 0}};
constexpr Column kMenu4002[] = {
    {"Minimum Value", 10, 14, 0}, {"Maximum Value", 10, 14, 0}, {"Increment", 10, 14, 0},
    {"Node of Application", 10, 11, 0}
};
constexpr Column kMenu4003[] = {
    {"Set Name", 10, 10, 0}, {"Minimum Value", 10, 12, 0}, {"Maximum Value", 10, 12, 0},
    {"Increment", 10, 12, 0}
};
constexpr Column kMenu4004[] = {
    {"Minimum Value", 10, 12, 0}, {"Maximum Value", 10, 12, 0}, {"Increment", 10, 12, 0},
    {"Node of Application", 10, 11, 0}
};
constexpr Column kMenu4005[] = {
    {"Output", 15, 9, 1, "Lower Ball Joint Angle", kOutput},
    {"Parameter 1", 8, 9, 1, "None", kStudyParameter}, {"Parameter 2", 8, 9, 1, "None", kStudyParameter},
    {"Parameter 3", 8, 9, 1, "None", kStudyParameter}, {"Title", 17, 10, 3}
};
constexpr Column kMenu4500[] = {{"Kelvane-3D Model File", 50, 10, 0}, {"Riser Element Set", 50, 10, 0}};

// {id, name, version, kind, columns}
constexpr Menu kMenus[] = {
    {4000, "Analysis Title", 1, 1, kMenu4000},
    {4001, "Kelvane Model", 1, 1, kMenu4001},
    {4002, "Input Parameter - Offset", 1, 1, kMenu4002},
    {4003, "Input Parameter - Mud Density", 1, 1, kMenu4003},
    {4004, "Input Parameter - Top Tension", 1, 1, kMenu4004},
    {4005, "Postprocessing - Plots", 1, 2, kMenu4005},
    {4500, "Kelvane-3D Model", 1, 1, kMenu4500},
};

}  // namespace

const ModuleCatalogue kParameterStudy = {"Parameter Study", kMenus, {}};

}  // namespace kv3d::tables
