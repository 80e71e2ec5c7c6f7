// Catalogue of the "Modes" module: its menus and options in table order.
//
// A column is {name, width, value type, requirement kind, default, choices}: a
// missing default is none (nullptr), which differs from the empty default "".
// Names, defaults and keywords are exact texts, blanks included.
#include "catalogue/tables/common_choices.h"
#include "catalogue/tables/common_columns.h"
#include "catalogue/tables/tables.h"

namespace kv3d::tables {

namespace {

// Choice lists: {display text in the GUI input file, keyword the writers print}.
constexpr Choice kPlane[] = {{"In-Plane", "IN-PLANE"}, {"Out-of-Plane", "OUT-OF-PLANE"}};
// Both strings of each pair are equal here, yet both are needed, because the first is matched as
// display text and the second is the keyword to print.
constexpr Choice kRiserType[] = {{"TTR", "TTR"}, {"SCR", "SCR"}};

// Columns of each menu, named after the menu id.
constexpr Column kMenu5000[] = {{"Title", 72, 10, 0}};
constexpr Column kMenu5001[] = {
    {"Job Title", 72, 10, 3}, {"Job Number", 72, 10, 3}, {"Engineer", 72, 10, 3}, {"Date", 72, 10, 3},
    {"Revision", 72, 10, 3}
};
// Defaults are held as text, so "1.E-06" and "50" keep this exact spelling. No. of Eigenpairs has
// no default, unlike the three settings after it.
constexpr Column kMenu5003[] = {
    {"No. of Eigenpairs", 14, 11, 0}, {"Subspace Iteration Convergence Tolerance", 15, 12, 1, "1.E-06"},
    {"Maximum No. of Subspace Iterations", 15, 11, 1, "50"}, {"Eigenproblem Shift", 15, 12, 1, "1"}
};
// Same single column as menu 5022, but each menu id has its own array, so a change here leaves
// 5022 as it is.
constexpr Column kMenu5004[] = {{"Restart File Name", 30, 10, 0}};
constexpr Column kMenu5002[] = {{"Add any Extra Comments Below", 30, 10, 3}};
// Eigenpairs has value type 10, not the 11 that menu 5003 gives its No. of Eigenpairs, so the two
// columns are not interchangeable.
constexpr Column kMenu5006[] = {
    {"Eigenpairs", 35, 10, 3}, {"Static Solution", 35, 9, 1, "No", common::kYesNo}, {"Set Name", 10, 10, 1, "All"},
    {"Scale Factor for Stress Output", 14, 12, 1, "1"}
};
// The default of Izz is the text "Iyy", the name of the column before it, not a number. Izz also
// has value type 29, where the other section values have 15.
constexpr Column kMenu5007[] = {
    {"Set Name", 10, 10, 1, "All"}, {"Do", 8, 15, 3}, {"Di", 8, 15, 1, "0.0"}, {"A", 8, 15, 3},
    {"Iyy", 8, 15, 3}, {"Izz", 6, 29, 1, "Iyy"}
};
// A default taken from a choice list is written as the display text, "In-Plane", and not as the
// keyword "IN-PLANE". Changing a display text in kPlane therefore means changing the defaults of
// menus 5008, 5013 and 5021 too.
constexpr Column kMenu5008[] = {{"Include Modes", 10, 10, 0}, {"Include as", 10, 9, 1, "In-Plane", kPlane}};
constexpr Column kMenu5009[] = {{"Include Modes", 10, 10, 0}};
// Menus 5010, 5011 and 5012 have identical columns, so nothing in a row tells in-plane from
// out-of-plane exclusions, or SCR from TTR. Only the menu id does.
constexpr Column kMenu5010[] = {{"Exclude Modes", 30, 10, 3}};
constexpr Column kMenu5011[] = {{"Exclude Modes", 30, 10, 3}};
// Carries a Type column because one menu serves both planes; menu 5014 has the same Mode and
// Replace With columns without it.
constexpr Column kMenu5013[] = {
    {"Type", 10, 9, 1, "In-Plane", kPlane}, {"Mode", 10, 11, 0}, {"Replace With", 10, 11, 0}
};
constexpr Column kMenu5012[] = {{"Exclude Modes", 30, 10, 3}};
constexpr Column kMenu5014[] = {{"Mode", 10, 11, 0}, {"Replace With", 10, 11, 0}};
// No. of Modes has value type 45 and the default "0", while No. of Segments has type 11 and no
// default. Menu 5023 repeats both definitions, so keep the two in step.
constexpr Column kMenu5005[] = {
    {"No. of Modes", 10, 45, 1, "0"}, {"No. of Segments", 10, 11, 0}, {"Set Name", 10, 10, 1, "All"},
    {"Shear7 Damping Ratio", 10, 15, 1, "0.0"}
};
// Set Name has value type 27 in this menu, where the sets are defined. The other Set Name columns
// of this module use type 10, several of them with the default "All".
constexpr Column kMenu5019[] = {{"Set Name", 10, 27, 3}, {"Elements", 35, 10, 0}};
constexpr Column kMenu5020[] = {
    {"Longitudinal Friction Stiffness", 14, 15, 1, "0.0"},
    {"Transverse Friction Stiffness", 14, 15, 1, "0.0"}
};
constexpr Column kMenu5021[] = {{"Modes for VIV Analysis", 10, 9, 1, "In-Plane", kPlane}};
constexpr Column kMenu5022[] = {{"Restart File Name", 30, 10, 0}};
// Exclude Modes has the empty default "", whereas the columns of the same name in menus 5010 to
// 5012 have no default. Dropping the "" would turn it into nullptr.
constexpr Column kMenu5023[] = {
    {"Riser Type", 10, 9, 1, "TTR", kRiserType}, {"No. of Modes", 10, 45, 1, "0"},
    {"No. of Segments", 10, 11, 0}, {"Set Name", 10, 10, 1, "All"}, {"Exclude Modes", 10, 10, 1, ""},
    {"Repeat Run", 10, 9, 1, "No", common::kYesNo}
};
// Stands between 5023 and 5024 because the arrays follow the order of the rows in kMenus, which is
// not numeric throughout.
constexpr Column kMenu5048[] = {
    {"Number of Steps", 8, 11, 1, "1"}, {"Required Tolerance Measure", 14, 12, 1, "0.0025"},
    {"Maximum Number of Iterations", 14, 11, 1, "20"}
};
// In {"X Coordinate", 14, 14, 0} the first 14 is the width and the second the value type. They are
// separate settings, so a wider column changes only the first.
constexpr Column kMenu5024[] = {
    {"Node", 6, 11, 0}, {"X Coordinate", 14, 14, 0}, {"Y Coordinate", 14, 14, 0},
    {"Z Coordinate", 14, 14, 1, "0"}
};
constexpr Column kMenu5025[] = {
    {"Start Node", 12, 11, 0}, {"End Node", 12, 11, 0}, {"Increment", 12, 11, 1, "1"}
};
// V1 to W3 have requirement kind 3 and no default, in contrast to the element and node numbers,
// which are kind 0.
constexpr Column kMenu5026[] = {
    {"Element", 9, 11, 0}, {"First Node", 14, 11, 0}, {"Last Node", 14, 11, 0}, {"V1", 5, 14, 3},
    {"V2", 5, 14, 3}, {"V3", 5, 14, 3}, {"W1", 5, 14, 3}, {"W2", 5, 14, 3}, {"W3", 5, 14, 3}
};
constexpr Column kMenu5027[] = {
    {"Master Element", 14, 11, 0}, {"Number of Elements", 18, 11, 0}, {"Element Increment", 14, 11, 1, "1"}
};
// The stiffness columns EIyy to EA have value type 10, not a type used for plain numbers such as
// 12 or 15. Requirement kind 2 does not settle whether a default exists: Di has "0.0", while EIyy
// has none.
constexpr Column kMenu5028[] = {
    {"Set Name", 10, 10, 1, "All"}, {"EIyy", 8, 10, 2}, {"EIzz", 8, 10, 2}, {"GJ", 8, 10, 2},
    {"EA", 8, 10, 2}, {"m", 6, 15, 2}, {"p", 6, 14, 2}, {"Di", 5, 15, 2, "0.0"}, {"Dd", 5, 15, 2},
    {"Db", 5, 15, 2}, {"Do", 5, 15, 2}, {"Buoyancy", 10, 9, 1, "Default", common::kBuoyancy}
};
// Not a copy of menu 5028 with other names: Di has no default here, and Do has value type 12
// instead of 15.
constexpr Column kMenu5029[] = {
    {"Set Name", 10, 10, 1, "All"}, {"E", 8, 12, 2}, {"G", 8, 12, 2}, {"Do", 8, 12, 2}, {"Di", 8, 15, 2},
    {"rho", 6, 15, 2}, {"A", 6, 15, 3}, {"I", 5, 15, 3}, {"J", 5, 15, 3}, {"Dd", 5, 15, 2}, {"Db", 5, 15, 2},
    {"Buoyancy", 10, 9, 1, "Default", common::kBuoyancy}
};
constexpr Column kMenu5030[] = {
    {"Curve Name", 10, 10, 3}, {"Generalised Stress", 8, 14, 0}, {"Generalised Strain", 8, 14, 0}
};
constexpr Column kMenu5031[] = {
    {"Set Name", 7, 10, 0}, {"Normal Drag", 9, 15, 0}, {"Tangential Drag", 11, 15, 0},
    {"Normal Inertia", 10, 35, 0}, {"Tangential Added Mass", 16, 15, 0}, {"Normal Added Mass", 14, 15, 3}
};
constexpr Column kMenu5032[] = {{"Element Set", 11, 10, 0}, {"Stiffness", 14, 12, 0}};
// Takes displacement and force, both of value type 14, in place of the single Stiffness of menu
// 5032. Element Set is kind 3 here but kind 0 there.
constexpr Column kMenu5033[] = {
    {"Element Set", 11, 10, 3}, {"Displacement", 14, 14, 0}, {"Force", 14, 14, 0}
};
constexpr Column kMenu5034[] = {{"Element Number", 14, 11, 0}, {"Rotational Stiffness", 20, 15, 0}};
constexpr Column kMenu5035[] = {
    {"Node", 6, 11, 0}, {"Mass or Inertia", 15, 12, 0}, {"Type", 16, 9, 1, "Mass", common::kMassType}
};
constexpr Column kMenu5036[] = {{"Node", 6, 11, 0}, {"DOF", 6, 19, 0}, {"Stiffness", 12, 12, 0}};
// E has value type 10 and kind 2, while the other properties in the row are type 12 and kind 0. In
// menu 5038, E is type 12 and kind 0.
constexpr Column kMenu5037[] = {
    {"Set Name", 10, 10, 0}, {"Dfree", 14, 12, 0}, {"Dfix", 14, 12, 0}, {"E", 15, 10, 2}, {"m", 14, 12, 0},
    {"Dint", 14, 12, 0}
};
constexpr Column kMenu5038[] = {
    {"Set Name", 20, 10, 0}, {"E", 10, 12, 0}, {"G", 10, 12, 0}, {"rho", 10, 12, 0}, {"Dis", 10, 15, 0},
    {"Dos", 10, 15, 0}, {"Doe", 10, 15, 0}, {"Die", 10, 15, 0}, {"Dbs", 10, 15, 0}, {"Dbe", 10, 15, 0},
    {"Dds", 10, 15, 0}, {"Dde", 10, 15, 0}
};
// There is no kMenu5039 before this array, since menu 5039 takes its columns from
// common::kOceanColumns. An edit to that shared list reaches every menu that uses it.
constexpr Column kMenu5040[] = {
    {"Node", 6, 11, 0}, {"Coordinate Direction", 20, 22, 0}, {"Load Value", 11, 14, 0}
};
constexpr Column kMenu5041[] = {
    {"Start Element", 13, 11, 0}, {"End Element", 13, 11, 0}, {"Coordinate Direction", 20, 22, 0},
    {"Load Value", 20, 14, 0}
};
// Node has requirement kind 6, the only such column in this module; the Node columns of menus
// 5024, 5035, 5036 and 5040 are kind 0.
constexpr Column kMenu5042[] = {{"Node", 6, 11, 6}, {"DOF", 5, 19, 0}, {"Displacement", 12, 14, 1, "0.0"}};
// The two yes/no columns use common::kYesNoDigit, not the common::kYesNo of menus 5006 and 5023.
// The default "Yes" looks the same in both cases, so check the list when copying a column.
constexpr Column kMenu5043[] = {
    {"Set Name", 10, 10, 1, "All"}, {"Level Above Mudline", 21, 14, 0}, {"Mass Density", 14, 15, 0},
    {"Internal Pressure", 14, 15, 1, "0.0"}, {"Velocity", 14, 15, 1, "0.0"},
    {"Coriolis Force", 15, 9, 2, "Yes", common::kYesNoDigit}, {"Inertial Contribution", 15, 9, 2, "Yes", common::kYesNoDigit}
};
constexpr Column kMenu5044[] = {
    {"Element Set", 13, 10, 0}, {"Coefficient of Expansion", 26, 12, 0}, {"Temperature Variation", 22, 14, 0}
};
constexpr Column kMenu5045[] = {{"Poisson's Ratio", 17, 21, 1, "0.0"}};
constexpr Column kMenu5046[] = {{"Number of Integration Points", 30, 23, 1, "3"}};
// Differs from menu 5030 only in its column names, Stress and Strain without "Generalised";
// widths, types and kinds are equal.
constexpr Column kMenu5047[] = {{"Curve Name", 10, 10, 3}, {"Stress", 8, 14, 0}, {"Strain", 8, 14, 0}};

// {id, name, version, kind, columns}
constexpr Menu kMenus[] = {
    {5000, "Title - Specify", 1, 1, kMenu5000},
    {5001, "QA Information - Specify", 1, 1, kMenu5001},
    {5003, "Eigenpairs", 1, 1, kMenu5003},
    {5004, "Restart", 2, 1, kMenu5004},
    {5002, "QA Comments - Specify", 1, 2, kMenu5002},
    {5006, "Output Options - Specify", 1, 1, kMenu5006},
    {5007, "Properties - Stress", 1, 2, kMenu5007},
    {5008, "SCR Modes - Include", 1, 2, kMenu5008},
    {5009, "TTR Modes - Include", 1, 2, kMenu5009},
    {5010, "SCR Modes - Exclude In-Plane", 1, 2, kMenu5010},
    {5011, "SCR Modes - Exclude Out of Pane", 1, 2, kMenu5011},
    {5013, "SCR Modes - Replace", 1, 2, kMenu5013},
    {5012, "TTR Modes - Exclude", 1, 2, kMenu5012},
    {5014, "TTR Modes - Replace", 1, 2, kMenu5014},
    {5005, "VIV Data - Specify", 2, 1, kMenu5005},
    {5019, "Define Element Sets", 1, 2, kMenu5019},
    {5020, "Seabed - Friction", 1, 1, kMenu5020},
    {5021, "VIV Data - SCR Modes", 1, 1, kMenu5021},
    {5022, "Displaced", 1, 1, kMenu5022},
    {5023, "VIV Data - Specify", 1, 1, kMenu5023},
    {5048, "Nonlinear", 1, 1, kMenu5048},
    {5024, "Nodes - Define Directly", 1, 2, kMenu5024},
    {5025, "Nodes - Generate on a Line", 1, 2, kMenu5025},
    {5026, "Elements - Define Directly", 1, 2, kMenu5026},
    {5027, "Elements - Generate", 1, 2, kMenu5027},
    {5028, "Geometric Properties", 1, 2, kMenu5028},
    {5029, "Rigid Riser Geometric Properties", 1, 2, kMenu5029},
    {5030, "Non-linear Material Stress Strain Curves", 1, 2, kMenu5030},
    {5031, "Hydrodynamic Properties", 1, 2, kMenu5031},
    {5032, "Linear Springs", 1, 2, kMenu5032},
    {5033, "Non-linear Springs", 1, 2, kMenu5033},
    {5034, "Define Articulations", 1, 2, kMenu5034},
    {5035, "Point Masses", 1, 2, kMenu5035},
    {5036, "Node Springs", 1, 2, kMenu5036},
    {5037, "Stiffener Properties", 1, 2, kMenu5037},
    {5038, "Tapered Joints", 1, 2, kMenu5038},
    {5039, "Ocean - Properties", 1, 1, common::kOceanColumns},
    {5040, "Loads - Constant", 1, 2, kMenu5040},
    {5041, "Loads - Distributed", 1, 2, kMenu5041},
    {5042, "Boundary - Constant", 1, 2, kMenu5042},
    {5043, "Internal Fluid", 1, 2, kMenu5043},
    {5044, "Temperature", 1, 2, kMenu5044},
    {5045, "Poisson's Ratio", 1, 1, kMenu5045},
    {5046, "Integration", 1, 1, kMenu5046},
    {5047, "Stiffener Curves", 1, 2, kMenu5047},
};

// Values of each option, named after the option id: {value id, display text}.
constexpr OptionValue kOption5000[] = {{5015, "SCR"}, {5016, "TTR"}};
// Value ids are listed in table order, so 5018 comes before 5017. The ids 5015 to 5018 used by the
// two options do not occur as menu ids, but the option ids 5000 and 5001 do, so an id must be
// looked up in the right table.
constexpr OptionValue kOption5001[] = {{5018, "New Run"}, {5017, "Repeat Run"}};

// {id, name, active (false: a legacy option whose value is ignored), values}
constexpr Option kOptions[] = {
    {5000, "Modes Riser Type Options", true, kOption5000},
    {5001, "Modes Repeat Run Options", true, kOption5001},
};

}  // namespace

// Stands outside the unnamed namespace that hides the tables above. A const at namespace scope has
// internal linkage in C++ by default, so other files can refer to it only if an extern declaration
// is seen before this definition. A column array takes effect only through a row in kMenus.
const ModuleCatalogue kModes = {"Modes", kMenus, kOptions};

}  // namespace kv3d::tables
