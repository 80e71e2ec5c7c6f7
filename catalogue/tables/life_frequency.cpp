// Catalogue of the "LifeFrequency" module: its menus and options in table order.
//
// A column is {name, width, value type, requirement kind, default, choices}: a
// missing default is none (nullptr), which differs from the empty default "".
// Names, defaults and keywords are exact texts, blanks included.
#include "catalogue/tables/common_choices.h"
#include "catalogue/tables/tables.h"

namespace kv3d::tables {

namespace {

// Choice lists: {display text in the GUI input file, keyword the writers print}.
constexpr Choice kOutput[] = {{"Minimum", "MIN"}, {"All", "ALL"}};
constexpr Choice kDirection[] = {
    {"North", "N"}, {"North-West", "NW"}, {"West", "W"}, {"South-West", "SW"}, {"South", "S"},
    {"South-East", "SE"}, {"East", "E"}, {"North-East", "NE"}
};

// Columns of each menu, named after the menu id.
constexpr Column kMenu9000[] = {{"Title", 17, 10, 3}};
constexpr Column kMenu9001[] = {{"Kelvane File", 17, 10, 3}};
constexpr Column kMenu9002[] = {
    {"Set Name", 10, 10, 3, ""}, {"Element(s)", 10, 10, 3},
    {"Local node", 6, 9, 1, "First node", common::kLocalNodeOrAll}
};
constexpr Column kMenu9003[] = {
    {"Set Name", 12, 10, 2, "All"}, {"S-N Curve", 12, 10, 3}, {"SCF", 7, 12, 0},
    {"Stress", 7, 9, 1, "Bending", common::kStressType}, {"Tb", 7, 15, 2, "0"},
    {"Output", 7, 9, 2, "Minimum", kOutput}
};
constexpr Column kMenu9004[] = {
    {"S-N Curve", 10, 10, 3}, {"m", 7, 12, 0}, {"K", 7, 12, 0}, {"Endurance Limit", 7, 12, 3}
};
constexpr Column kMenu9005[] = {
    {"S-N Curve", 10, 10, 3}, {"m", 7, 12, 0}, {"K", 7, 12, 0}, {"N1", 7, 12, 0}, {"N2", 7, 12, 0}
};
constexpr Column kMenu9006[] = {{"S-N Curve", 10, 10, 3}, {"S", 7, 12, 0}, {"N", 7, 12, 0}};
constexpr Column kMenu9008[] = {
    {"New Block", 10, 10, 1, ""}, {"Hs", 7, 12, 0}, {"Tz", 7, 12, 0}, {"% Occurrences", 7, 15, 3}
};
constexpr Column kMenu9012[] = {
    {"Direction", 12, 28, 8}, {"% Annual Occurence", 20, 31, 3}, {"RAO File Name", 30, 10, 2}
};
constexpr Column kMenu9013[] = {{"Kelvane Analysis", 30, 10, 3}, {"% Annual Occurence", 20, 31, 3}};
constexpr Column kMenu9014[] = {
    {"Hs", 7, 12, 2}, {"Tz/Tp", 7, 12, 2}, {"Direction", 12, 9, 2, "North", kDirection},
    {"Kelvane Analysis", 30, 10, 3}
};
constexpr Column kMenu9016[] = {{"Direction", 12, 28, 8}, {"% Annual Occurence", 20, 31, 3}};
constexpr Column kMenu9015[] = {
    {"Set Name", 10, 10, 1, "All"}, {"Do", 8, 15, 0}, {"Di", 8, 15, 3},
    {"Recalculate", 10, 9, 2, "Yes", common::kYesNo}, {"A", 8, 15, 3}, {"Iyy", 8, 15, 3}, {"Izz", 6, 29, 1, "Iyy"}
};
constexpr Column kMenu9026[] = {{"HsTz HsTp", 7, 10, 1, "0"}};
constexpr Column kMenu9030[] = {{"Pellion-3D File", 17, 10, 3}};
constexpr Column kMenu9031[] = {{"Pellion-3D Analysis", 30, 10, 3}, {"% Annual Occurence", 20, 31, 3}};
constexpr Column kMenu9032[] = {
    {"Hs", 7, 12, 2}, {"Tz/Tp", 7, 12, 2}, {"Direction", 12, 9, 2, "North", kDirection},
    {"Pellion-3D Analysis", 30, 10, 3}
};

// {id, name, version, kind, columns}
constexpr Menu kMenus[] = {
    {9000, "Analysis Title", 1, 1, kMenu9000},
    {9001, "Name of Kelvane File", 1, 1, kMenu9001},
    {9002, "Hot Spot Sets - Define", 1, 2, kMenu9002},
    {9003, "Fatigue Data - Properties", 1, 2, kMenu9003},
    {9004, "Log-Linear S-N Curve - Define", 1, 2, kMenu9004},
    {9005, "Piecewise Log-Linear S-N Curve - Define", 1, 2, kMenu9005},
    {9006, "Data Pairs for S-N Curve - Define", 1, 2, kMenu9006},
    {9008, "Seastate Scatter Diagram", 1, 3, kMenu9008},
    {9012, "Seastate Directions", 1, 7, kMenu9012},
    {9013, "Pre-run Analyses", 2, 2, kMenu9013},
    {9014, "Pre-run Analyses with RAOs", 2, 2, kMenu9014},
    {9016, "Pre-run with RAOs - Seastate Directions", 1, 7, kMenu9016},
    {9015, "Properties - Stress", 1, 2, kMenu9015},
    {9026, "Scatter Axes - Wave Specification", 1, 1, kMenu9026},
    {9030, "Name of Pellion-3D File", 1, 1, kMenu9030},
    {9031, "Pre-run Analyses", 1, 2, kMenu9031},
    {9032, "Pre-run Analyses with RAOs", 1, 2, kMenu9032},
};

// Values of each option, named after the option id: {value id, display text}.
constexpr OptionValue kOption9027[] = {{9020, "Automatic"}, {9021, "User"}};
constexpr OptionValue kOption9028[] = {{9024, "Rayleigh"}, {9025, "Dirlik"}};
constexpr OptionValue kOption9029[] = {
    {9017, "Stand-alone Mode"}, {9018, "Postprocessor with Stress Spectra Mode"},
    {9019, "Postprocessor with RAOs Mode"}
};
constexpr OptionValue kOption9030[] = {
    {9009, "One Seastate"}, {9010, "Selected Seastates"}, {9011, "All Seastates"}
};
constexpr OptionValue kOption9031[] = {{9022, "Pierson-Moskowitz"}, {9023, "Jonswap"}};
constexpr OptionValue kOption9032[] = {
    {9029, "Stand-alone Mode"}, {9027, "Postprocessor mode"}, {9028, "Postprocessor mode - RAOs"}
};
constexpr OptionValue kOption9033[] = {{9022, "Pierson"}, {9023, "Jonswap"}};

// {id, name, active (false: a legacy option whose value is ignored), values}
constexpr Option kOptions[] = {
    {9027, "Units", true, kOption9027},
    {9028, "PDF", true, kOption9028},
    {9029, "Mode of Operation", true, kOption9029},
    {9030, "Seastate Data Input", true, kOption9030},
    {9031, "Spectrum", true, kOption9031},
    {9032, "Mode of Operation", false, kOption9032},
    {9033, "Spectrum", false, kOption9033},
};

}  // namespace

const ModuleCatalogue kLifeFrequency = {"LifeFrequency", kMenus, kOptions};

}  // namespace kv3d::tables
