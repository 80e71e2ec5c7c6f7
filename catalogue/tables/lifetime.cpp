// Catalogue of the "LifeTime" module: its menus and options in table order.
//
// A column is {name, width, value type, requirement kind, default, choices}: a
// missing default is none (nullptr), which differs from the empty default "".
// Names, defaults and keywords are exact texts, blanks included.
#include "catalogue/tables/common_choices.h"
#include "catalogue/tables/tables.h"

namespace kv3d::tables {

namespace {

// Choice lists: {display text in the GUI input file, keyword the writers print}.
constexpr Choice kProbabilityDensityFunction[] = {{"Rayleigh", "RAYLEIGH"}, {"Dirlik", "DIRLIK"}};
constexpr Choice kStressHistogram[] = {{"No Stress Histogram", "NO"}, {"Create Stress Histogram", "YES"}};

// Columns of each menu, named after the menu id.
constexpr Column kMenu7000[] = {{"File Name", 30, 10, 0}, {"Percentage Occurance", 30, 31, 0}};
constexpr Column kMenu7001[] = {{"Title", 30, 10, 0}};
constexpr Column kMenu7002[] = {
    {"Scale Factor for Stress", 14, 12, 3}, {"Start Time", 14, 12, 0},
    {"Number of Ensembles", 14, 34, 1, "4"},
    {"Probability Density Function", 14, 9, 1, "Rayleigh", kProbabilityDensityFunction},
    {"Stress Histogram Range Index", 14, 12, 1, "1"}
};
constexpr Column kMenu7006[] = {
    {"Number of Channels", 14, 11, 0}, {"Start Time", 14, 12, 3}, {"Scale Factor", 14, 12, 1, "1"}
};
constexpr Column kMenu7007[] = {{"Divisions for Stress Histogram Output", 18, 41, 3}};
constexpr Column kMenu7019[] = {
    {"Bin Set", 10, 10, 2, "Default"}, {"Divisions for Stress Histogram Output", 18, 41, 3}
};
constexpr Column kMenu7005[] = {{"Bin Set", 10, 10, 2, "Default"}, {"Channel Number", 18, 11, 0}};
constexpr Column kMenu7016[] = {
    {"Curve Name", 10, 10, 0}, {"m", 14, 12, 0}, {"K", 14, 12, 0}, {"Endurance Limit", 14, 15, 1, "0.0"}
};
constexpr Column kMenu7017[] = {
    {"Curve Name", 10, 10, 3}, {"m", 7, 12, 0}, {"K", 7, 12, 0}, {"N1", 7, 12, 0}, {"N2", 7, 12, 0}
};
constexpr Column kMenu7018[] = {{"Curve Name", 10, 10, 3}, {"S", 7, 12, 0}, {"N", 7, 12, 0}};
constexpr Column kMenu7012[] = {
    {"Set Name", 10, 27, 3}, {"Elements", 10, 10, 0}, {"Local node", 6, 9, 1, "First node", common::kLocalNodeOrAll}
};
constexpr Column kMenu7013[] = {
    {"Set Name", 14, 10, 0}, {"Stress Histogram", 14, 9, 2, "Create Stress Histogram", kStressHistogram},
    {"Stress Point", 14, 44, 3}
};
constexpr Column kMenu7014[] = {
    {"Set Name", 14, 10, 0}, {"S-N Curve", 14, 10, 0}, {"SCF", 14, 12, 1, "1"},
    {"Stress Type", 14, 9, 1, "Combined", common::kStressType}, {"Threshold Thickness", 14, 15, 1, "0.0"},
    {"Exponent", 14, 15, 1, "4"}
};
constexpr Column kMenu7015[] = {
    {"Set Name", 10, 10, 3, "All"}, {"Do", 8, 15, 0}, {"Di", 8, 15, 1, "0.0"}, {"A", 8, 15, 3},
    {"Iyy", 8, 15, 3}, {"Izz", 6, 29, 1, "Iyy"}
};
constexpr Column kMenu7501[] = {{"m", 14, 12, 0}, {"K", 14, 12, 0}, {"Endurance Limit", 14, 15, 1, "0.0"}};
constexpr Column kMenu7502[] = {{"m", 7, 12, 0}, {"K", 7, 12, 0}, {"N1", 7, 12, 0}, {"N2", 7, 12, 0}};
constexpr Column kMenu7503[] = {
    {"Stress Concentration Factor", 14, 12, 0}, {"Stress Type", 14, 9, 1, "Combined", common::kStressType},
    {"Threshold Thickness", 14, 15, 1, "0.0"}, {"Stress Histogram Range Index", 14, 12, 1, "1"}
};
constexpr Column kMenu7504[] = {
    {"Element", 10, 11, 0}, {"Local Node", 10, 9, 2, "First node", common::kLocalNode}, {"De", 10, 15, 3},
    {"A", 10, 15, 3}, {"I", 10, 15, 3}, {"Di", 10, 15, 3},
    {"Stress Histogram", 16, 9, 2, "No Stress Histogram", kStressHistogram}, {"Stress Point", 12, 44, 3}
};
constexpr Column kMenu7505[] = {{"Channel Number", 14, 11, 0}};

// {id, name, version, kind, columns}
constexpr Menu kMenus[] = {
    {7000, "Seastate File - Define", 1, 2, kMenu7000},
    {7001, "Title - Specify", 1, 1, kMenu7001},
    {7002, "Stress Spectra - Define", 1, 1, kMenu7002},
    {7006, "Histogram Output - Specify", 1, 1, kMenu7006},
    {7007, "Bins - Define", 1, 2, kMenu7007},
    {7019, "Bins - Define - Mode 2", 1, 2, kMenu7019},
    {7005, "Channels - Define - Mode 2", 1, 2, kMenu7005},
    {7016, "S-N Curves - Linear", 1, 2, kMenu7016},
    {7017, "S-N Curves - Piecewise Linear", 1, 2, kMenu7017},
    {7018, "S-N Curves - Data Pairs", 1, 2, kMenu7018},
    {7012, "Hot Spots - Define", 2, 2, kMenu7012},
    {7013, "Hot Spots - Histogram Data", 1, 2, kMenu7013},
    {7014, "Hot Spots - Fatigue Data", 1, 2, kMenu7014},
    {7015, "Define Stress Properties", 1, 2, kMenu7015},
    {7501, "SN Curve Linear - Define", 1, 1, kMenu7501},
    {7502, "SN Curve Piecewise Linear - Define", 1, 2, kMenu7502},
    {7503, "Stress Data - Define", 1, 1, kMenu7503},
    {7504, "Hot Spots - Define", 1, 2, kMenu7504},
    {7505, "Channels - Define", 1, 2, kMenu7505},
};

// Values of each option, named after the option id: {value id, display text}.
constexpr OptionValue kOption7000[] = {{7008, "Mode 1"}, {7009, "Mode 2"}};
constexpr OptionValue kOption7001[] = {{7011, "ASCII"}, {7012, "Import"}, {7010, "Binary"}};

// {id, name, active (false: a legacy option whose value is ignored), values}
constexpr Option kOptions[] = {
    {7000, "LifeTime Mode", true, kOption7000},
    {7001, "File Type", true, kOption7001},
    {7500, "LifeTime SN Curve", false, {}},
};

}  // namespace

const ModuleCatalogue kLifeTime = {"LifeTime", kMenus, kOptions};

}  // namespace kv3d::tables
