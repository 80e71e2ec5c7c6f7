// Catalogue of the "Database Extraction" module: its menus and options in table order.
//
// A column is {name, width, value type, requirement kind, default, choices}: a
// missing default is none (nullptr), which differs from the empty default "".
// Names, defaults and keywords are exact texts, blanks included.
#include "catalogue/tables/common_choices.h"
#include "catalogue/tables/tables.h"

namespace kv3d::tables {

namespace {

// Choice lists: {display text in the GUI input file, keyword the writers print}.
constexpr Choice kKinematicParameter[] = {{"Motion", "M"}, {"Velocity", "V"}, {"Acceleration", "A"}};
// Columns give their default as the display text, not the keyword: "Envelope" in menus 2013, 2014,
// 2514 and 2515 has to match an entry here letter for letter.
constexpr Choice kStatisticsParameter[] = {
    {"Envelope", "ENVELOPE"}, {"Mean", "MEAN"}, {"Deviation", "DEVIATION"}, {"Extreme", "EXTREME"}
};
// "Actual" is the default in menu 2020 and prints AC; the other three choices name a projection
// plane and print its two axis letters.
constexpr Choice kAngle[] = {
    {"Actual", "AC"}, {"Projected-xy", "XY"}, {"Projected-yz", "YZ"}, {"Projected-xz", "XZ"}
};
// Used by menu 2035 only, whose default "Minimum Clearance" is the first entry and so stands for
// keyword 1.
constexpr Choice kClearanceParameter[] = {
    {"Minimum Clearance", "1"}, {"Reaction Force", "2"}, {"Clashing Impulse", "3"}
};
// The force dofs of an RAO: those of the force dof list up to "Bending strain".
constexpr std::span<const Choice> kRaoForceDof = std::span(common::kForceDof).first<20>();
// "No" prints a single blank, not the empty string, and "Yes" brings its own leading comma. Code
// that prints this keyword must therefore not add a separator of its own, unlike with kPhase,
// whose keywords have no comma.
constexpr Choice kSuperpose[] = {{"No", " "}, {"Yes", ",GRAPH=SAME"}};

// Columns of each menu, named after the menu id.
constexpr Column kMenu2000[] = {
    {"Node", 6, 11, 6}, {"DOF", 5, 20, 0}, {"Parameter", 12, 9, 2, "Motion", kKinematicParameter},
    {"Title", 17, 10, 3}, {"Scale", 10, 14, 2, "1.0"}, {"Start", 10, 15, 2}, {"End", 10, 15, 2}
};
// "dof" in lower case is a choice column with value type 9 and the force dof list, whereas "DOF"
// in the motion and reaction menus has type 20 and no list. The spelling is part of the exact
// heading, so keep the two apart.
constexpr Column kMenu2001[] = {
    {"Element", 10, 11, 6}, {"Local Node", 10, 9, 1, "First node", common::kLocalNode},
    {"dof", 17, 9, 2, "Axial force", common::kForceDof}, {"Title", 17, 10, 3}, {"Scale", 10, 14, 2, "1.0"},
    {"Start", 10, 15, 2}, {"End", 10, 15, 2}, {"Location", 10, 42, 3}
};
// The layout of menu 2000 without its "Parameter" column, so every column from "Title" on sits one
// position earlier.
constexpr Column kMenu2002[] = {
    {"Node", 6, 11, 6}, {"DOF", 5, 20, 0}, {"Title", 17, 10, 3}, {"Scale", 10, 14, 2, "1.0"},
    {"Start", 10, 15, 2}, {"End", 10, 15, 2}
};
// Menus 2003, 2004, 2029 and 2509 have equal columns but separate arrays, so an edit here does not
// reach the other three. "Start" and "End" have requirement kind 3 in these menus and kind 2 in
// menu 2000.
constexpr Column kMenu2003[] = {
    {"Scale", 18, 14, 1, "1.0"}, {"Start", 18, 15, 3}, {"End", 18, 15, 3}, {"Title", 18, 10, 3}
};
constexpr Column kMenu2004[] = {
    {"Scale", 18, 14, 1, "1.0"}, {"Start", 18, 15, 3}, {"End", 18, 15, 3}, {"Title", 18, 10, 3}
};
constexpr Column kMenu2029[] = {
    {"Scale", 18, 14, 1, "1.0"}, {"Start", 18, 15, 3}, {"End", 18, 15, 3}, {"Title", 18, 10, 3}
};
// Menu 2510 has the same name with version 1 and one more column, "Superpose", after "Scale". "IV
// axis" is thus fifth here and sixth there, so a column position is valid only together with the
// menu id.
constexpr Column kMenu2005[] = {
    {"DOF", 5, 20, 0}, {"Time", 10, 15, 0}, {"Title", 17, 10, 3}, {"Scale", 10, 14, 2, "1.0"},
    {"IV axis", 12, 9, 2, "Horizontal", common::kIVAxis}, {"Element Set", 11, 10, 2, "All"}
};
// Pairs with menu 2511 in the same way: without "Superpose", "IV axis" is the fifth column here
// and the sixth there. "Location" stays last in both.
constexpr Column kMenu2006[] = {
    {"dof", 17, 9, 2, "Axial force", common::kForceDof}, {"Time", 10, 15, 0}, {"Title", 17, 10, 3},
    {"Scale", 10, 14, 2, "1.0"}, {"IV axis", 9, 9, 2, "Horizontal", common::kIVAxis},
    {"Element Set", 11, 10, 2, "All"}, {"Location", 10, 42, 3}
};
// The defaults of X, Y and Z together give the vector (0, 0, 1). Change them as a set, and keep
// them equal to those of menu 2512 if both versions are to start from the same vector.
constexpr Column kMenu2007[] = {
    {"Time", 10, 15, 0}, {"Title", 17, 10, 3}, {"Scale", 10, 14, 2, "1.0"}, {"Element Set", 13, 10, 2, "All"},
    {"Aux Elements", 10, 9, 2, "No", common::kYesNo}, {"X", 5, 14, 2, "0.0"}, {"Y", 5, 14, 2, "0.0"},
    {"Z", 5, 14, 2, "1.0"}
};
// The first four columns of menu 2007, without the auxiliary elements and the vector.
constexpr Column kMenu2030[] = {
    {"Time", 10, 15, 0}, {"Title", 17, 10, 3}, {"Scale", 10, 14, 2, "1.0"}, {"Element Set", 13, 10, 2, "All"}
};
// Version 2 of "Spectrum - Define". Menu 2500 is version 1 and also holds "Duration" and
// "Probability, p", which version 2 leaves to the extreme value menus 2022 and 2023. The heading
// is "Cut-off Frequency" here but "Cutoff Frequency" there.
constexpr Column kMenu2008[] = {
    {"Start Time", 18, 15, 3}, {"Ensembles", 18, 11, 1, "4"}, {"Time Step", 18, 12, 3},
    {"Cut-off Frequency", 18, 12, 3}
};
// Unlike the timetrace menus 2000 and 2002, the spectrum menus have no "Start" and "End" columns,
// and "Node" has requirement kind 0 instead of 6.
constexpr Column kMenu2009[] = {
    {"Node", 6, 11, 0}, {"DOF", 5, 20, 0}, {"Title", 17, 10, 3}, {"Scale", 10, 14, 2, "1.0"}
};
// The heading "Element " ends in a blank, which belongs to the exact text; trimming it would make
// a different name.
constexpr Column kMenu2010[] = {
    {"Element ", 10, 11, 0}, {"Local Node", 10, 9, 1, "First node", common::kLocalNode},
    {"dof", 17, 9, 2, "Axial force", common::kForceDof}, {"Title", 17, 10, 3}, {"Scale", 10, 14, 2, "1.0"},
    {"Location", 10, 42, 3}
};
constexpr Column kMenu2011[] = {
    {"Node", 6, 11, 0}, {"DOF", 5, 20, 0}, {"Title", 17, 10, 3}, {"Scale", 10, 14, 2, "1.0"}
};
// The default "Yes" goes through the digit list and so stands for keyword 1, not YES. Menu 2508,
// version 1 of "Elevation", lacks this column.
constexpr Column kMenu2012[] = {
    {"Scale", 20, 14, 1, "1.0"}, {"Title", 19, 10, 3},
    {"Plot Target Wave Spectrum", 10, 9, 1, "Yes", common::kYesNoDigit}
};
// Two choice columns are independent of each other: "Parameter" picks the statistic and "IV axis"
// the axis. Left at their defaults they stand for ENVELOPE and HORIZONTAL.
constexpr Column kMenu2013[] = {
    {"Parameter", 9, 9, 2, "Envelope", kStatisticsParameter}, {"DOF", 5, 20, 0},
    {"Start Time", 10, 15, 2, "0.0"}, {"Title", 17, 10, 3}, {"Scale", 9, 14, 2, "1.0"},
    {"IV axis", 12, 9, 2, "Horizontal", common::kIVAxis}, {"Element Set", 11, 10, 2, "All"}
};
// Follows menu 2013 with the force dof list in place of the plain "DOF" column and with "Location"
// added at the end.
constexpr Column kMenu2014[] = {
    {"Parameter", 8, 9, 2, "Envelope", kStatisticsParameter}, {"dof", 17, 9, 2, "Axial force", common::kForceDof},
    {"Start Time", 8, 15, 2, "0.0"}, {"Title", 17, 10, 3}, {"Scale", 6, 14, 2, "1.0"},
    {"IV axis", 8, 9, 2, "Horizontal", common::kIVAxis}, {"Element Set", 11, 10, 2, "All"}, {"Location", 10, 42, 3}
};
// "Set Name" has value type 27 and no default here, but type 10 and the default "All" in menu
// 2016. The column that defines a name and the one that refers to it are not interchangeable.
constexpr Column kMenu2015[] = {{"Set Name", 10, 27, 3}, {"Elements", 35, 10, 0}};
// The default of "Izz" is the text "Iyy", the heading of the column before it and not a number.
// Code that converts defaults to numbers has to handle this case first, and renaming "Iyy" means
// changing the default as well.
constexpr Column kMenu2016[] = {
    {"Set Name", 10, 10, 1, "All"}, {"Do", 8, 15, 0}, {"Di", 8, 15, 1, "0.0"}, {"A", 8, 15, 3},
    {"Iyy", 8, 15, 3}, {"Izz", 6, 29, 1, "Iyy"}, {"Min. Wall Thickness", 9, 15, 3}
};
// Two coordinate triples follow the origin node, in the order X1, Y1, Z1, X2, Y2, Z2. None has a
// default, so an omitted coordinate is not the same as a stated 0.0.
constexpr Column kMenu2017[] = {
    {"Name", 23, 10, 0}, {"Origin Node", 18, 11, 0}, {"X1", 18, 14, 3}, {"Y1", 18, 14, 3}, {"Z1", 18, 14, 3},
    {"X2", 18, 14, 3}, {"Y2", 18, 14, 3}, {"Z2", 18, 14, 3}
};
// Shares its first two columns with menu 2017 but takes a single triple, X, Y, Z.
constexpr Column kMenu2018[] = {
    {"Name", 23, 10, 0}, {"Origin Node", 18, 11, 0}, {"X", 18, 14, 3}, {"Y", 18, 14, 3}, {"Z", 18, 14, 3}
};
// Takes two elements per row, where menus 2021 and 2020 take one element and a vector or an axis
// system.
constexpr Column kMenu2019[] = {
    {"Element 1", 18, 11, 0}, {"Element 2", 18, 11, 0}, {"Title", 33, 10, 3}, {"Scale", 14, 14, 2, "1.0"},
    {"Start", 14, 15, 2}, {"End", 14, 15, 2}
};
constexpr Column kMenu2021[] = {
    {"Element", 18, 11, 0}, {"Vector", 18, 10, 6}, {"Title", 33, 10, 3}, {"Scale", 14, 14, 2, "1.0"},
    {"Start", 14, 15, 2}, {"End", 14, 15, 2}
};
// "Axis System" defaults to "Global" as plain text with no choice list, while "Angle" is checked
// against kAngle. This menu stands after 2021 in kMenus, so ids do not rise steadily in table
// order.
constexpr Column kMenu2020[] = {
    {"Element", 18, 11, 0}, {"Axis System", 18, 10, 2, "Global"}, {"Angle", 18, 9, 2, "Actual", kAngle},
    {"Title", 33, 10, 3}, {"Scale", 14, 14, 2, "1.0"}, {"Start", 14, 15, 2}, {"End", 14, 15, 2}
};
// The heading "Probability, p" contains a comma, so a list of headings cannot be split at commas.
constexpr Column kMenu2022[] = {
    {"Storm Duration", 18, 15, 1, "3.0"}, {"Probability, p", 18, 25, 1, "0.01"}, {"Start Time", 18, 15, 3}
};
// Adds "Threshold" to the columns of menu 2022, before "Start Time", which moves from third to
// fourth place and has requirement kind 0 instead of 3.
constexpr Column kMenu2023[] = {
    {"Storm Duration", 18, 15, 1, "3.0"}, {"Probability, p", 18, 25, 1, "0.01"},
    {"Threshold", 18, 15, 1, "1.0"}, {"Start Time", 18, 15, 0}
};
// Menus 2026, 2027 and 2028 differ only in the heading of their first column. "Scale" comes before
// "Title" in these three, the reverse of menus 2000 to 2002.
constexpr Column kMenu2026[] = {
    {"Guide No.", 10, 11, 0}, {"DOF", 5, 20, 0}, {"Scale", 10, 14, 2, "1.0"}, {"Title", 17, 10, 3}
};
constexpr Column kMenu2027[] = {
    {"Zero-Gap Guide No.", 10, 11, 0}, {"DOF", 5, 20, 0}, {"Scale", 10, 14, 2, "1.0"}, {"Title", 17, 10, 3}
};
constexpr Column kMenu2028[] = {
    {"Pipe-In-Pipe Connection No.", 10, 11, 0}, {"DOF", 5, 20, 0}, {"Scale", 10, 14, 2, "1.0"},
    {"Title", 17, 10, 3}
};
constexpr Column kMenu2035[] = {
    {"Region No.", 10, 11, 0}, {"Parameter", 15, 9, 2, "Minimum Clearance", kClearanceParameter},
    {"Scale", 5, 15, 2, "1.0"}, {"Title", 17, 10, 3}
};
// "DOF" has value type 19 here and in menu 2505, not the type 20 of the timetrace, snapshot and
// spectrum menus.
constexpr Column kMenu2031[] = {
    {"Node", 5, 11, 0}, {"DOF", 5, 19, 0}, {"Title", 5, 10, 3, "1.0"}, {"Scale", 5, 14, 2, "1.0"},
    {"Phase", 5, 9, 2, "No", common::kPhase}
};
// "DOF" is a choice column in this menu, with the default "Heave" standing for keyword 1, so it
// shares only its heading with the "DOF" of menu 2031.
constexpr Column kMenu2032[] = {
    {"Floating Body", 10, 10, 2}, {"DOF", 5, 9, 2, "Heave", common::kVesselDof}, {"Title", 17, 10, 3},
    {"Scale", 5, 14, 2, "1.0"}, {"Phase", 5, 9, 2, "No", common::kPhase}
};
// Uses the shortened force dof list, so "Temperature" and "Pressure" are not among the choices,
// although menu 2001 offers them.
constexpr Column kMenu2033[] = {
    {"Element", 10, 11, 0}, {"Local Node", 10, 9, 2, "First node", common::kLocalNode},
    {"dof", 20, 9, 2, "Axial force", kRaoForceDof}, {"Title", 17, 10, 3}, {"Scale", 5, 14, 2, "1.0"},
    {"Phase", 5, 9, 2, "No", common::kPhase}, {"Location", 10, 42, 3}
};
// Has the same four headings as menu 2008 in another order: "Time Step" is first and "Start Time"
// third. "Start Time" also has value type 12 here and 15 there, so neither array can stand in for
// the other.
constexpr Column kMenu2034[] = {
    {"Time Step", 18, 12, 3}, {"Ensembles", 18, 11, 1, "4"}, {"Start Time", 18, 12, 3},
    {"Cut-off Frequency", 18, 12, 3}
};
// Holds the spectrum settings and the extreme value inputs "Duration" and "Probability, p" in one
// menu, with "Start Time" at requirement kind 0.
constexpr Column kMenu2500[] = {
    {"Start Time", 18, 15, 0}, {"Ensembles", 18, 11, 1, "4"}, {"Time Step", 18, 12, 3},
    {"Duration", 18, 15, 1, "3.0"}, {"Probability, p", 18, 25, 1, "0.01"}, {"Cutoff Frequency", 18, 12, 3}
};
constexpr Column kMenu2508[] = {{"Scale", 20, 14, 1, "1.0"}, {"Title", 19, 10, 3}};
// Although it shares its name with menu 2023, only the duration column is comparable, and its
// heading is "Duration" instead of "Storm Duration". The other two columns have no default.
constexpr Column kMenu2502[] = {
    {"Duration", 18, 15, 1, "3.0"}, {"Extreme Fractile", 18, 15, 0}, {"Percentage Exceedance", 18, 31, 0}
};
// Its id is also a value id of option 3500, as is that of menu 2502, so renumbering a menu means
// changing the option values too.
constexpr Column kMenu2501[] = {
    {"Duration", 18, 15, 1, "3.0"}, {"Probability, p", 18, 25, 1, "0.01"}, {"Start Time", 18, 15, 3},
    {"Ensembles", 18, 11, 1, "4"}, {"Time Step", 18, 12, 3}
};
// Compared with version 2 in menu 2031, "Units" is added and the title moves from third place to
// the end under the heading "Fig. Title".
constexpr Column kMenu2505[] = {
    {"Node", 5, 11, 0}, {"DOF", 5, 19, 0}, {"Scale", 5, 14, 2, "1.0"}, {"Phase", 5, 9, 2, "No", common::kPhase},
    {"Units", 10, 10, 3}, {"Fig. Title", 17, 10, 3}
};
// The heading is "Local node" with a small n, unlike "Local Node" in menu 2033, so an exact lookup
// needs the spelling of the right version.
constexpr Column kMenu2506[] = {
    {"Element", 10, 11, 0}, {"Local node", 10, 9, 2, "First node", common::kLocalNode},
    {"dof", 20, 9, 2, "Axial force", kRaoForceDof}, {"Scale", 5, 14, 2, "1.0"},
    {"Phase", 5, 9, 2, "No", common::kPhase}, {"Units", 6, 10, 3}, {"Fig. Title", 17, 10, 3}
};
constexpr Column kMenu2507[] = {
    {"Floating Body", 10, 10, 2}, {"DOF", 5, 9, 2, "Heave", common::kVesselDof}, {"Scale", 5, 14, 2, "1.0"},
    {"Phase", 5, 9, 2, "No", common::kPhase}, {"Units", 10, 10, 3}, {"Fig. Title", 17, 10, 3}
};
constexpr Column kMenu2509[] = {
    {"Scale", 18, 14, 1, "1.0"}, {"Start", 18, 15, 3}, {"End", 18, 15, 3}, {"Title", 18, 10, 3}
};
// In the version 1 snapshot and statistics menus, 2510 to 2515, "Superpose" directly follows
// "Scale" and defaults to "No", which stands for the single blank in kSuperpose.
constexpr Column kMenu2510[] = {
    {"DOF", 5, 20, 0}, {"Time", 10, 15, 0}, {"Title", 17, 10, 3}, {"Scale", 10, 14, 2, "1.0"},
    {"Superpose", 10, 9, 2, "No", kSuperpose}, {"IV axis", 12, 9, 2, "Horizontal", common::kIVAxis},
    {"Element Set", 11, 10, 2, "All"}
};
constexpr Column kMenu2511[] = {
    {"dof", 17, 9, 2, "Axial force", common::kForceDof}, {"Time", 10, 15, 0}, {"Title", 17, 10, 3},
    {"Scale", 10, 14, 2, "1.0"}, {"Superpose", 9, 9, 2, "No", kSuperpose},
    {"IV axis", 9, 9, 2, "Horizontal", common::kIVAxis}, {"Element Set", 11, 10, 2, "All"}, {"Location", 10, 42, 3}
};
// "Superpose" is fourth here, so the vector fills columns seven to nine instead of six to eight as
// in menu 2007.
constexpr Column kMenu2512[] = {
    {"Time", 10, 15, 0}, {"Title", 17, 10, 3}, {"Scale", 10, 14, 2, "1.0"},
    {"Superpose", 9, 9, 2, "No", kSuperpose}, {"Element Set", 13, 10, 2, "All"},
    {"Aux Elements", 10, 9, 2, "No", common::kYesNo}, {"X", 5, 14, 2, "0.0"}, {"Y", 5, 14, 2, "0.0"},
    {"Z", 5, 14, 2, "1.0"}
};
constexpr Column kMenu2513[] = {
    {"Time", 10, 15, 0}, {"Title", 17, 10, 3}, {"Scale", 10, 14, 2, "1.0"},
    {"Superpose", 9, 9, 2, "No", kSuperpose}, {"Element Set", 13, 10, 2, "All"}
};
// "Superpose" is the sixth column, because "Parameter" and "Start Time" add to the columns before
// "Scale".
constexpr Column kMenu2514[] = {
    {"Parameter", 9, 9, 2, "Envelope", kStatisticsParameter}, {"DOF", 5, 20, 0},
    {"Start Time", 10, 15, 2, "0.0"}, {"Title", 17, 10, 3}, {"Scale", 9, 14, 2, "1.0"},
    {"Superpose", 9, 9, 2, "No", kSuperpose}, {"IV axis", 12, 9, 2, "Horizontal", common::kIVAxis},
    {"Element Set", 11, 10, 2, "All"}
};
constexpr Column kMenu2515[] = {
    {"Parameter", 8, 9, 2, "Envelope", kStatisticsParameter}, {"dof", 17, 9, 2, "Axial force", common::kForceDof},
    {"Start Time", 8, 15, 2, "0.0"}, {"Title", 17, 10, 3}, {"Scale", 6, 14, 2, "1.0"},
    {"Superpose", 8, 9, 2, "No", kSuperpose}, {"IV axis", 8, 9, 2, "Horizontal", common::kIVAxis},
    {"Element Set", 11, 10, 2, "All"}, {"Location", 10, 42, 3}
};

// {id, name, version, kind, columns}
constexpr Menu kMenus[] = {
    {2000, "Timetrace - Kinematic", 1, 2, kMenu2000},
    {2001, "Timetrace - Force", 1, 2, kMenu2001},
    {2002, "Timetrace - Reaction", 1, 2, kMenu2002},
    {2003, "Timetrace - Wave Elevation", 1, 1, kMenu2003},
    {2004, "Timetrace - Time Step", 1, 1, kMenu2004},
    {2029, "Timetrace - Kinetic Energy", 2, 1, kMenu2029},
    {2005, "Snapshot - Motion", 2, 2, kMenu2005},
    {2006, "Snapshot - Force", 2, 2, kMenu2006},
    {2007, "Snapshot - Structure", 2, 2, kMenu2007},
    {2030, "Snapshot - Seabed Clearance", 2, 2, kMenu2030},
    {2008, "Spectrum - Define", 2, 1, kMenu2008},
    {2009, "Spectrum - Motion", 1, 2, kMenu2009},
    {2010, "Spectrum - Force", 1, 2, kMenu2010},
    {2011, "Spectrum - Reaction", 1, 2, kMenu2011},
    {2012, "Elevation", 2, 1, kMenu2012},
    {2013, "Statistics - Motion", 2, 2, kMenu2013},
    {2014, "Statistics - Force", 2, 2, kMenu2014},
    {2015, "Define Element Sets", 1, 2, kMenu2015},
    {2016, "Element Sets - Properties", 1, 2, kMenu2016},
    {2017, "Define Axis Systems", 1, 2, kMenu2017},
    {2018, "Define Vectors", 1, 2, kMenu2018},
    {2019, "Timetrace - Element Angles", 1, 2, kMenu2019},
    {2021, "Timetrace - Vector Angles", 1, 2, kMenu2021},
    {2020, "Timetrace - Axis System Angles", 1, 2, kMenu2020},
    {2022, "Extreme Values - Rayleigh", 2, 1, kMenu2022},
    {2023, "Extreme Values - Weibull", 2, 1, kMenu2023},
    {2026, "Timetrace - Guide Reaction", 1, 2, kMenu2026},
    {2027, "Timetrace - Zero-Gap Guide Reaction", 1, 2, kMenu2027},
    {2028, "Timetrace - PIP Connection Reaction", 1, 2, kMenu2028},
    {2035, "Timetrace - Clashing", 1, 2, kMenu2035},
    {2031, "RAOs - Motion", 2, 2, kMenu2031},
    {2032, "RAOs - Floating Body - Motion", 2, 2, kMenu2032},
    {2033, "RAOs - Force", 2, 2, kMenu2033},
    {2034, "RAOs - Settings", 1, 1, kMenu2034},
    {2500, "Spectrum - Define", 1, 1, kMenu2500},
    {2508, "Elevation", 1, 1, kMenu2508},
    {2502, "Extreme Values - Weibull", 1, 1, kMenu2502},
    {2501, "Extreme Values - Ochi", 1, 1, kMenu2501},
    {2505, "RAOs - Motion", 1, 2, kMenu2505},
    {2506, "RAOs - Force", 1, 2, kMenu2506},
    {2507, "Floating Body - RAOs - Motion", 1, 2, kMenu2507},
    {2509, "Timetrace - Kinetic Enegry", 1, 1, kMenu2509},
    {2510, "Snapshot - Motion", 1, 2, kMenu2510},
    {2511, "Snapshot - Force", 1, 2, kMenu2511},
    {2512, "Snapshot - Structure", 1, 2, kMenu2512},
    {2513, "Snapshot - Seabed Clearance", 1, 2, kMenu2513},
    {2514, "Statistics - Motion", 1, 2, kMenu2514},
    {2515, "Statistics - Force", 1, 2, kMenu2515},
};

// Values of each option, named after the option id: {value id, display text}.
constexpr OptionValue kOption2000[] = {{2022, "Rayleigh"}, {2023, "Weibull"}};
// The value ids 3003 to 3005 continue the numbering of the option ids 3001 and 3002 and match no
// menu in this table.
constexpr OptionValue kOption3001[] = {
    {3003, "Wave Period (seconds)"}, {3004, "Hertz"}, {3005, "Circular Frequency (radians/s)"}
};
// Yes and No are told apart by the value ids 3006 and 3007, not by the 1 and 0 of kYesNoDigit.
constexpr OptionValue kOption3002[] = {{3006, "Yes"}, {3007, "No"}};
// Besides the two menu ids, value id 0 has its own entry with the text "<unread>", so a lookup of
// 0 finds a text. The option is marked inactive in kOptions; the active choice between extreme
// value menus is option 2000, with ids 2022 and 2023.
constexpr OptionValue kOption3500[] = {{0, "<unread>"}, {2501, "Ochi"}, {2502, "Weibull"}};

// {id, name, active (false: a legacy option whose value is ignored), values}
constexpr Option kOptions[] = {
    {2000, "Extreme Value Opts", true, kOption2000},
    {3001, "RAO/Phases - Type", true, kOption3001},
    {3002, "RAO Plot - Yes/No", true, kOption3002},
    {3500, "Extreme Value Options", false, kOption3500},
};

}  // namespace

// A const object at namespace scope has internal linkage unless an earlier declaration makes it
// extern, so the include of tables.h matters for use from other sources. The arrays it is built
// from have static storage and last as long as the program.
const ModuleCatalogue kDatabaseExtraction = {"Database Extraction", kMenus, kOptions};

}  // namespace kv3d::tables
