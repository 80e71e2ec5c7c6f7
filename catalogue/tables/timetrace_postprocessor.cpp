// Catalogue of the "Timetrace Postprocessor" module: its menus and options in table order.
//
// A column is {name, width, value type, requirement kind, default, choices}: a
// missing default is none (nullptr), which differs from the empty default "".
// Names, defaults and keywords are exact texts, blanks included.
#include "catalogue/tables/tables.h"

namespace kv3d::tables {

namespace {

// Choice lists: {display text in the GUI input file, keyword the writers print}.
constexpr Choice kPlotTimetrace[] = {{"None", "0"}, {"Timetrace", "1"}};
constexpr Choice kPlotAny[] = {{"None", "0"}, {"Timetrace", "1"}, {"Spectrum", "2"}, {"Both", "3"}};

// Columns of each menu, named after the menu id.
constexpr Column kMenu3000[] = {
    {"No.", 10, 28, 4, "1"}, {"Description", 40, 10, 3, ""}, {"Scale", 20, 14, 3, "1"},
    {"Units", 20, 10, 0, ""}, {"Fig. No.", 20, 10, 0, ""}, {"Plot Title", 40, 10, 0, ""},
    {"Plot", 40, 9, 2, "None", kPlotTimetrace}
};
constexpr Column kMenu3001[] = {
    {"No.", 10, 28, 4, "1"}, {"Description", 40, 10, 3, ""}, {"Scale", 20, 14, 3, "1"},
    {"Units", 20, 10, 0, ""}, {"Fig. No.", 20, 10, 0, ""}, {"Plot Title", 40, 10, 0, ""},
    {"Plot", 40, 9, 2, "None", kPlotAny}
};
constexpr Column kMenu3002[] = {{"Start Time", 40, 15, 1, "0.0"}};
constexpr Column kMenu3003[] = {{"No. of Ensembles", 20, 13, 1, "4"}, {"Time Step", 20, 15, 1, "0.5"}};
constexpr Column kMenu3004[] = {{"Storm Duration", 20, 15, 1, "3.0"}, {"Probability, p", 18, 25, 1, "0.01"}};
constexpr Column kMenu3005[] = {
    {"Storm Duration", 20, 15, 1, "3.0"}, {"Probability, p", 18, 25, 1, "0.01"},
    {"Threshold", 18, 15, 1, "1.0"}
};
constexpr Column kMenu3502[] = {{"Duration", 20, 15, 1, "3.0"}, {"Probability, p", 18, 25, 1, "0.01"}};
constexpr Column kMenu3503[] = {
    {"Duration", 20, 15, 1, "3.0"}, {"Extreme Fractile", 18, 15, 0}, {"Percentage Exceedance", 18, 31, 0}
};

// {id, name, version, kind, columns}
constexpr Menu kMenus[] = {
    {3000, "Timetrace Postprocessing", 1, 4, kMenu3000},
    {3001, "Timetrace Postprocessing - Random Sea Analysis", 1, 4, kMenu3001},
    {3002, "Timetrace Postprocessing - Statistics", 1, 1, kMenu3002},
    {3003, "Timetrace Postprocessing - Spectra", 1, 1, kMenu3003},
    {3004, "Extreme Values Parameters - Rayleigh", 2, 1, kMenu3004},
    {3005, "Extreme Values Parameters - Weibull", 2, 1, kMenu3005},
    {3502, "Extreme Values Parameters - Ochi", 1, 1, kMenu3502},
    {3503, "Extreme Values Parameters - Weibull", 1, 1, kMenu3503},
};

// Values of each option, named after the option id: {value id, display text}.
constexpr OptionValue kOption3000[] = {{3004, "Rayleigh"}, {3005, "Weibull"}};
constexpr OptionValue kOption3501[] = {{0, "<unread>"}, {2501, "Ochi"}, {2502, "Weibull"}};

// {id, name, active (false: a legacy option whose value is ignored), values}
constexpr Option kOptions[] = {
    {3000, "Extreme Value Opts", true, kOption3000},
    {3501, "Extreme Value Options", false, kOption3501},
};

}  // namespace

const ModuleCatalogue kTimetracePostprocessor = {"Timetrace Postprocessor", kMenus, kOptions};

}  // namespace kv3d::tables
