// Catalogue of the "Modes postprocessing" module: its menus and options in table order.
//
// A column is {name, width, value type, requirement kind, default, choices}: a
// missing default is none (nullptr), which differs from the empty default "".
// Names, defaults and keywords are exact texts, blanks included.
#include "catalogue/tables/tables.h"

namespace kv3d::tables {

namespace {

// Choice lists: {display text in the GUI input file, keyword the writers print}.
constexpr Choice kPlotType[] = {
    {"Mode Shape", "MODE SHAPE"}, {"Displacement", "DISPLACEMENT"}, {"Curvature", "CURVATURE"}
};

// Columns of each menu, named after the menu id.
constexpr Column kMenu6001[] = {
    {"X Coordinate", 18, 14, 1, "0.0"}, {"Y Coordinate", 18, 14, 1, "0.0"},
    {"Z Coordinate", 18, 14, 1, "1.0"}
};
constexpr Column kMenu6002[] = {{"Units", 20, 10, 0, ""}};
constexpr Column kMenu6003[] = {
    {"Modes", 10, 10, 0}, {"Type", 10, 9, 1, "Mode Shape", kPlotType}, {"Set Name", 10, 10, 2, "All"}
};
constexpr Column kMenu6004[] = {{"Set Name", 10, 27, 3}, {"Elements", 35, 10, 0}};
constexpr Column kMenu6100[] = {{"Modes", 10, 10, 0}, {"Type", 10, 9, 1, "Mode Shape", kPlotType}};

// {id, name, version, kind, columns}
constexpr Menu kMenus[] = {
    {6001, "Viewpoint", 1, 1, kMenu6001},
    {6002, "Plot Units", 1, 1, kMenu6002},
    {6003, "Plots - Define", 2, 2, kMenu6003},
    {6004, "Element Sets - Define", 1, 2, kMenu6004},
    {6100, "Plots - Define", 1, 2, kMenu6100},
};

}  // namespace

const ModuleCatalogue kModesPostprocessing = {"Modes postprocessing", kMenus, {}};

}  // namespace kv3d::tables
