// Catalogue of the "Analysis" module: its menus and options in table order.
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
constexpr Choice kBendingStiffness[] = {
    {"Linear", "LINEAR"}, {"Symmetric Non-Linear", "SYMMETRIC NON-LINEAR"},
    {"Asymmetric Non-Linear", "ASYMMETRIC NON-LINEAR"}, {"Hysteresis", "HYSTERESIS"}
};
// Shared by kMenu1012 and kMenu1133, which both default to "Global". A default is written as
// display text, so "Global" picks the first entry here and its keyword AXIS=GLOBAL. Renaming a
// display text in this list means changing the default in both menus too.
constexpr Choice kAxis[] = {{"Global", "AXIS=GLOBAL"}, {"Local", "AXIS=LOCAL"}};
// Text and keyword are the same digits in each of the eleven entries, so the chosen seed is
// printed as it was entered. The largest, 2038074743, is below 2147483647, so each seed fits a
// signed 32-bit integer; keep to that bound when adding one. kMenu1072 takes the first entry as
// its default.
constexpr Choice kRandomNumberSeed[] = {
    {"428956419", "428956419"}, {"179424673", "179424673"}, {"373587883", "373587883"},
    {"573259391", "573259391"}, {"776531401", "776531401"}, {"982451653", "982451653"},
    {"1190494759", "1190494759"}, {"1400305337", "1400305337"}, {"1611623773", "1611623773"},
    {"1824261409", "1824261409"}, {"2038074743", "2038074743"}
};
// "Absolute", the default in kMenu1085, has an empty keyword: it is a valid choice that
// contributes no text. Only "Relative" yields a setting. An empty keyword must therefore not be
// read as a failed match.
constexpr Choice kFixation[] = {{"Absolute", ""}, {"Relative", "FIXATION=RELATIVE"}};
// Used for the Lateral Inertia column of kMenu1093 and kMenu1566. The neighbouring yes/no columns
// there use common::kYesNoDigit, but this one needs its own list because its keywords are whole
// assignments: "Yes" gives LATERAL_INERTIA=INCLUDE and "No" gives LATERAL_INERTIA=EXCLUDE.
constexpr Choice kLateralInertia[] = {{"Yes", "LATERAL_INERTIA=INCLUDE"}, {"No", "LATERAL_INERTIA=EXCLUDE"}};
// The leading blank belongs to each keyword, and the first keyword is a single blank rather than
// an empty text. Trimming them would change what is printed: " OPTION=MWL" would lose the blank in
// front of its option. The default in kMenu1096 is the first display text.
constexpr Choice kStretchingType[] = {
    {"Superposition Stretching", " "}, {"MWL Values Above MWL", " OPTION=MWL"},
    {"Extend MWL to Wave Surface", " OPTION=EXTEND"}
};
constexpr Choice kCoatingType[] = {{"External", "TYPE=EXTERNAL"}, {"Internal", "TYPE=INTERNAL"}};
// Shared by the fixed and variable time menus, kMenu1136 and kMenu1137. Both default to
// "Nonlinear", the second entry, which shows that a default is found by its text and not by its
// position. Reordering the list leaves the defaults intact; renaming an entry does not.
constexpr Choice kRampType[] = {{"Linear", "LINEAR"}, {"Nonlinear", "NONLINEAR"}};
constexpr Choice kRecordAt[] = {{"All time steps", "ALL"}, {"Selected time steps", "SELECTED"}};
constexpr Choice kDatabaseContents[] = {
    {"Standard", "STANDARD"}, {"Extended", "EXTENDED"}, {"Custom", "CUSTOM"}
};
// The keywords carry their own punctuation. The third is the second with ",OPTION=APPEND" added,
// so "Continuation - Append" yields one text that holds both the keyword and its option. Code
// comparing keywords by prefix would confuse these two entries.
constexpr Choice kRestartType[] = {
    {"New Loads or BCs", "DYNAMIC/STATIC"}, {"Continuation - New Database", "CONTINUATION"},
    {"Continuation - Append", "CONTINUATION,OPTION=APPEND"}
};
constexpr Choice kDampingFormulation[] = {{"Updated", "UPDATED"}, {"Constant", "CONSTANT"}};
constexpr Choice kStorageFormat[] = {{"ASCII", "ASCII"}, {"Binary", "BINARY"}, {"Import", "IMPORT"}};
// Display texts for the Position column of kMenu1209. That column defaults to "Original", so a row
// without a position of its own corresponds to POSITION=ORIGINAL. kMenu1550, the other force RAO
// table, has no such column.
constexpr Choice kPosition[] = {
    {"Original", "POSITION=ORIGINAL"}, {"Instantaneous", "POSITION=INSTANTANEOUS"}, {"Mean", "POSITION=MEAN"}
};
// Shared by seven columns: kMenu1214, kMenu1215, kMenu1220, kMenu1221, kMenu1554, kMenu1555 and
// kMenu1560. Six of them default to "Constant", while kMenu1560 gives no default. An edit here
// changes the accepted texts and printed keywords of all seven.
constexpr Choice kConstantOrFrequency[] = {
    {"Constant", "TYPE=CONSTANT"}, {"Frequency Dependent", "TYPE=FREQUENCY"}
};
constexpr Choice kVelocityType[] = {{"Absolute", "OPTION=ABSOLUTE"}, {"Relative", "OPTION=RELATIVE"}};
constexpr Choice kRAOComputation[] = {{"Radiation", "RADIATION"}, {"Diffraction", "DIFFRACTION"}};
constexpr Choice kAxisSystem[] = {{"Instantaneous", "AXIS=INSTANTANEOUS"}, {"Initial", "AXIS=INITIAL"}};
// "No" is the default in kMenu1248 and has an empty keyword, so declining the output file adds no
// text, whereas "Yes" yields OUTPUT=YES. This differs from kMirroredRAOs below, where "No" has the
// keyword NO.
constexpr Choice kOutputFile[] = {{"No", ""}, {"Yes", "OUTPUT=YES"}};
constexpr Choice kMirroredRAOs[] = {{"No", "NO"}, {"Surge", "SURGE"}, {"Sway", "SWAY"}, {"Both", "BOTH"}};
// The four named sides map to number texts: Bow 0, Stern 180, Port 90 and Starboard -90. "Custom"
// is the exception, as its keyword is the word CUSTOM. Code that turns the keyword into a number
// has to handle that entry apart; kMenu1289 has a separate Custom Zero Value column beside this
// choice.
constexpr Choice kIncidentOn[] = {
    {"Bow", "0"}, {"Stern", "180"}, {"Port", "90"}, {"Starboard", "-90"}, {"Custom", "CUSTOM"}
};
// The unit in square brackets is part of the display text. The default in kMenu1290 is therefore
// spelled "Frequency [Hz]" in full, and a bare "Frequency" would equal none of the three entries.
// Two entries are frequencies and differ only in that bracketed part.
constexpr Choice kWaveUnits[] = {
    {"Frequency [Hz]", "HZ"}, {"Period [s]", "PERIOD"}, {"Frequency [rad/sec]", "RAD/S"}
};
// One list serves three separate columns of kMenu1290: phase angle, heading and RAO angular units.
// Each column holds its own choice, so a row can combine degrees for headings with radians for
// phases.
constexpr Choice kAngleUnits[] = {{"Degrees", "DEGREES"}, {"Radians", "RADIANS"}};
constexpr Choice kResponseSign[] = {{"Lagging", "LAGGING"}, {"Leading", "LEADING"}};
// Shared by Wave Elevation Sign in kMenu1291 and Positive Heave in kMenu1292, both with the
// default "Up". The two columns are set independently in different menus, so one may be "Up" while
// the other is "Down".
constexpr Choice kUpDown[] = {{"Up", "UP"}, {"Down", "DOWN"}};
constexpr Choice kWaveHeadingSign[] = {{"Anti-Clockwise", "ACW"}, {"Clockwise", "CW"}};
constexpr Choice kPositiveSurge[] = {{"Forward", "FORWARD"}, {"Aft", "AFT"}};
constexpr Choice kPositiveSway[] = {{"Port", "PORT"}, {"Starboard", "STARBOARD"}};
// Used three times in kMenu1292, for yaw, roll and pitch, each defaulting to "Right Handed". The
// translations in that menu have lists of their own, since their directions are named rather than
// handed.
constexpr Choice kHandedness[] = {{"Right Handed", "RH"}, {"Left Handed", "LH"}};
// The bending choice of kMenu1510. kMenu1008 has the same columns but uses the four-entry
// kBendingStiffness instead. The texts do not overlap: "Asymmetric" is valid here, while the other
// list knows only "Asymmetric Non-Linear". The two lists cannot be exchanged.
constexpr Choice kBendingSymmetry[] = {{"Asymmetric", "ASYMMETRIC"}, {"Symmetric", "SYMMETRIC"}};

// Columns of each menu, named after the menu id.
constexpr Column kMenu1000[] = {
    {"Node", 6, 11, 0}, {"X Coordinate", 14, 14, 0}, {"Y Coordinate", 14, 14, 0},
    {"Z Coordinate", 14, 14, 1, "0"}
};
// An omitted increment stands for "1", which steps through consecutive node numbers. The start and
// end nodes have no default. The same pattern of a defaulted increment beside undefaulted numbers
// recurs in kMenu1003, kMenu1006, kMenu1018 and kMenu1044.
constexpr Column kMenu1001[] = {
    {"Start Node", 12, 11, 0}, {"End Node", 12, 11, 0}, {"Increment", 12, 11, 1, "1"}
};
constexpr Column kMenu1026[] = {{"First Node", 12, 11, 0}, {"Second Node", 12, 11, 0}};
// The six columns from V1 to W3 share one value type and requirement kind and have no default, so
// an absent component stays distinguishable from an entered zero. The auxiliary elements in
// kMenu1028 keep only the first three columns of this layout.
constexpr Column kMenu1002[] = {
    {"Element", 9, 11, 0}, {"First Node", 14, 11, 0}, {"Last Node", 14, 11, 0}, {"V1", 5, 14, 3},
    {"V2", 5, 14, 3}, {"V3", 5, 14, 3}, {"W1", 5, 14, 3}, {"W2", 5, 14, 3}, {"W3", 5, 14, 3}
};
constexpr Column kMenu1003[] = {
    {"Master Element", 14, 11, 0}, {"Number of Elements", 18, 11, 0}, {"Element Increment", 14, 11, 1, "1"}
};
constexpr Column kMenu1004[] = {
    {"Cable Number", 12, 11, 0}, {"Start Node", 10, 11, 0}, {"End Node", 10, 11, 0},
    {"Cable Length", 12, 12, 0}
};
constexpr Column kMenu1005[] = {
    {"Node", 6, 11, 0}, {"Cable Number", 12, 11, 0}, {"Distance Along Cable", 22, 12, 0}
};
constexpr Column kMenu1006[] = {
    {"Start Node", 10, 11, 0}, {"End Node", 10, 11, 0}, {"Cable Number", 12, 11, 0},
    {"Node Increment", 14, 11, 1, "1"}
};
// The set name has value type 27 here, where sets are defined. Menus that refer to a set mostly
// use type 10, frequently with the default "All". Keep that difference in mind when copying a Set
// Name column from one menu to another.
constexpr Column kMenu1007[] = {{"Set Name", 10, 27, 3}, {"Elements", 35, 10, 0}};
// Column for column the same as kMenu1000, including the default "0" for the Z coordinate. The
// arrays stay separate because each belongs to its own menu id, so a change to the node layout
// that should hold for auxiliary nodes has to be made twice.
constexpr Column kMenu1027[] = {
    {"Node", 6, 11, 0}, {"X Coordinate", 14, 14, 0}, {"Y Coordinate", 14, 14, 0},
    {"Z Coordinate", 14, 14, 1, "0"}
};
constexpr Column kMenu1028[] = {{"Element", 9, 11, 0}, {"First Node", 14, 11, 0}, {"Last Node", 14, 11, 0}};
constexpr Column kMenu1029[] = {{"Body Name", 10, 27, 3}, {"Elements", 35, 10, 0}};
// Panel Number is the one column in this file with requirement kind 4. It has the default "1" as
// well, so neither the kind nor the default can be taken from the other numbering columns, which
// use kind 0 or 1.
constexpr Column kMenu1106[] = {
    {"Panel Number", 9, 11, 4, "1"}, {"First Node", 14, 11, 0}, {"Second Node", 14, 11, 0},
    {"Third Node", 14, 11, 0}
};
// The colour is kept as text in the usual hexadecimal red-green-blue form. The default "#C0C0C0"
// gives each channel C0, which is 192 of 255, a light grey. Its value type, 48, is used for no
// other column in this file.
constexpr Column kMenu1107[] = {
    {"Vessel Name", 10, 27, 3}, {"Panels", 35, 10, 0}, {"Panel Colour", 8, 48, 2, "#C0C0C0"}
};
// Fourteen columns that kMenu1510 repeats in the same order for table version 1 of "Geometric
// Properties". The two differ only in Bending Stiffness: this one takes kBendingStiffness with the
// default "Linear", the other kBendingSymmetry with "Asymmetric". Changes to the remaining
// thirteen columns normally concern both layouts.
constexpr Column kMenu1008[] = {
    {"Set Name", 8, 10, 1, "All"}, {"Bending Stiffness", 12, 9, 1, "Linear", kBendingStiffness},
    {"EIyy", 7, 10, 2}, {"EIzz", 7, 10, 2}, {"GJ", 7, 10, 2}, {"EA", 7, 10, 2}, {"m", 5, 15, 2},
    {"p", 5, 14, 2}, {"Di", 5, 15, 2, "0.0"}, {"Dd", 5, 15, 2}, {"Db", 5, 15, 2}, {"Do", 5, 15, 3},
    {"Dc", 5, 15, 3}, {"Buoyancy", 7, 9, 1, "Default", common::kBuoyancy}
};
constexpr Column kMenu1108[] = {
    {"Curve Name", 8, 10, 3}, {"Moment, M", 7, 15, 2}, {"Curvature, k", 7, 15, 2}
};
constexpr Column kMenu1009[] = {
    {"Set Name", 10, 10, 1, "All"}, {"E", 8, 10, 2}, {"G", 8, 12, 2}, {"Do", 8, 12, 2}, {"Di", 8, 15, 2},
    {"rho", 6, 15, 2}, {"A", 6, 15, 3}, {"I", 5, 15, 3}, {"J", 5, 15, 3}, {"Dd", 5, 15, 3}, {"Db", 5, 15, 3},
    {"Dc", 5, 15, 3}, {"Buoyancy", 10, 9, 1, "Default", common::kBuoyancy}
};
// kMenu1505 has identical columns under a different menu name and id. kMenu1031 and kMenu1033 form
// a similar pair for plain stress and strain. In each of them the curve name has kind 3, while
// both values of a point have kind 0.
constexpr Column kMenu1030[] = {
    {"Curve Name", 10, 10, 3}, {"Generalised Stress", 8, 14, 0}, {"Generalised Strain", 8, 14, 0}
};
constexpr Column kMenu1031[] = {{"Curve Name", 10, 10, 3}, {"Stress", 8, 14, 0}, {"Strain", 8, 14, 0}};
constexpr Column kMenu1010[] = {
    {"Set Name", 7, 10, 1, "All"}, {"Normal Drag", 9, 15, 0}, {"Tangential Drag", 11, 15, 1, "0.0"},
    {"Normal Inertia", 10, 15, 0}, {"Tangential Added Mass", 16, 15, 1, "0.0"},
    {"Normal Added Mass", 14, 15, 3}, {"Drag Lift", 9, 10, 3}
};
// Nine coefficients in a fixed pattern: the same three for X, then Y, then Z. None has a default,
// so each must be told apart from zero when absent. kMenu1024 repeats the nine under a Buoy ID and
// without the Axis choice, keeping the same order.
constexpr Column kMenu1012[] = {
    {"Set Name", 12, 10, 0}, {"Axis", 8, 9, 1, "Global", kAxis}, {"X: CdAd", 10, 15, 0},
    {"X: CmVin", 10, 15, 0}, {"X: CaVin", 10, 15, 0}, {"Y: CdAd", 10, 15, 0}, {"Y: CmVin", 10, 15, 0},
    {"Y: CaVin", 10, 15, 0}, {"Z: CdAd", 10, 15, 0}, {"Z: CmVin", 10, 15, 0}, {"Z: CaVin", 10, 15, 0}
};
// Ca Normal has the empty default "", so an absent value becomes an empty text, whereas Normal
// Added Mass in kMenu1010 has no default at all. Cm Normal has value type 35, unlike the type 15
// coefficients around it. kMenu1014 repeats this layout without the Reynolds number.
constexpr Column kMenu1011[] = {
    {"Set Name", 8, 10, 3}, {"Reynolds No.", 9, 12, 0}, {"Cd Normal", 8, 15, 0},
    {"Cd Tangential", 10, 15, 1, "0.0"}, {"Cm Normal", 8, 35, 0}, {"Ca Tangential", 10, 15, 1, "0.0"},
    {"Ca Normal", 8, 15, 3, ""}
};
constexpr Column kMenu1014[] = {
    {"Set Name", 12, 10, 0}, {"Cd Normal", 8, 15, 0}, {"Cd Tangential", 10, 15, 1, "0.0"},
    {"Cm Normal", 8, 35, 0}, {"Ca Tangential", 10, 15, 1, "0.0"}, {"Ca Normal", 10, 15, 3, ""}
};
constexpr Column kMenu1013[] = {
    {"Vessel Name", 10, 47, 3}, {"X0", 14, 14, 0}, {"Y0", 14, 14, 0}, {"Z0", 14, 14, 0}, {"Theta", 14, 26, 0},
    {"Width", 14, 14, 0}
};
constexpr Column kMenu1184[] = {
    {"Curve Name", 10, 10, 3}, {"Ratio", 8, 14, 0}, {"Drag Lift Coefficient", 8, 14, 0}
};
constexpr Column kMenu1015[] = {{"Element Set", 11, 10, 0}, {"Stiffness", 14, 12, 0}};
constexpr Column kMenu1016[] = {
    {"Element Set", 11, 10, 3}, {"Displacement", 14, 14, 0}, {"Force", 14, 14, 0}
};
constexpr Column kMenu1017[] = {
    {"Node Number", 10, 11, 0}, {"Total Chain Length", 14, 12, 0}, {"Mass/Unit Length", 14, 12, 0},
    {"Lift Coefficient", 14, 12, 0}
};
constexpr Column kMenu1018[] = {
    {"Master Node", 10, 11, 0}, {"Number of Chains", 10, 11, 0}, {"Node Increment", 10, 11, 1, "1"}
};
constexpr Column kMenu1019[] = {{"Element Number", 14, 11, 0}};
constexpr Column kMenu1020[] = {
    {"Node", 6, 11, 0}, {"Mass or Inertia", 15, 12, 0}, {"Type", 16, 9, 1, "Mass", common::kMassType}
};
// The three inertias default to "0.0", so a buoy can be entered with buoyancy and weight alone.
// The Buoy ID column recurs in kMenu1024 and kMenu1293 with the same value type, which lets rows
// of the three menus name the same buoy. Axis is free text here, not the kAxis choice.
constexpr Column kMenu1023[] = {
    {"Node", 10, 11, 0}, {"Total Buoyancy", 10, 12, 0}, {"Total Weight", 10, 15, 0}, {"Buoy ID", 10, 10, 0},
    {"Axis", 10, 10, 3}, {"Ixx", 10, 14, 1, "0.0"}, {"Iyy", 10, 14, 1, "0.0"}, {"Izz", 10, 14, 1, "0.0"}
};
constexpr Column kMenu1022[] = {{"Node", 6, 11, 0}, {"DOF", 6, 19, 0}, {"Stiffness", 12, 12, 0}};
constexpr Column kMenu1021[] = {
    {"Set Name", 20, 10, 0}, {"E", 10, 12, 0}, {"G", 10, 12, 0}, {"rho", 10, 12, 0}, {"Dis", 10, 15, 0},
    {"Dos", 10, 15, 0}, {"Doe", 10, 15, 0}, {"Die", 10, 15, 3}, {"Dbs", 10, 15, 3}, {"Dbe", 10, 15, 3},
    {"Dds", 10, 15, 3}, {"Dde", 10, 15, 3}
};
constexpr Column kMenu1024[] = {
    {"Buoy ID", 10, 10, 0}, {"X: CdAd", 10, 15, 0}, {"X: CmVin", 10, 15, 0}, {"X: CaVin", 10, 15, 0},
    {"Y: CdAd", 10, 15, 0}, {"Y: CmVin", 10, 15, 0}, {"Y: CaVin", 10, 15, 0}, {"Z: CdAd", 10, 15, 0},
    {"Z: CmVin", 10, 15, 0}, {"Z: CaVin", 10, 15, 0}
};
// Three coefficients, each "0.0" when omitted, so a row needs only the ones that apply. kMenu1563
// is the simpler layout: an element number and one damping coefficient with the same default.
constexpr Column kMenu1035[] = {
    {"Element Number", 14, 11, 0}, {"C0", 14, 10, 1, "0.0"}, {"C1", 14, 10, 1, "0.0"},
    {"C2", 14, 10, 1, "0.0"}
};
constexpr Column kMenu1239[] = {
    {"Curve Name", 14, 10, 3}, {"Time", 14, 15, 1, "0.0"}, {"Coefficient", 14, 15, 1, "0.0"}
};
// Three corner points in nine coordinate columns, followed by height and width. kMenu1041, the
// zero-gap variant, has two points and no width, and ends in a Preload column with the default
// "0.0" where this one ends in a Stiffness without a default. Column positions after Z1 therefore
// do not line up between them.
constexpr Column kMenu1025[] = {
    {"Set Name", 15, 10, 2}, {"Vessel Name", 18, 47, 3}, {"X0", 8, 14, 0}, {"Y0", 8, 14, 0}, {"Z0", 8, 14, 0},
    {"X1", 8, 14, 0}, {"Y1", 8, 14, 0}, {"Z1", 8, 14, 0}, {"X2", 8, 14, 0}, {"Y2", 8, 14, 0},
    {"Z2", 8, 14, 0}, {"Height", 10, 14, 0}, {"Width", 10, 14, 0}, {"muLong", 11, 15, 1, "0.0"},
    {"muTran", 11, 15, 1, "0.0"}, {"Stiffness", 11, 15, 3}
};
constexpr Column kMenu1041[] = {
    {"Set Name", 15, 10, 2}, {"Vessel Name", 18, 47, 3}, {"X0", 8, 14, 0}, {"Y0", 8, 14, 0}, {"Z0", 8, 14, 0},
    {"X1", 8, 14, 0}, {"Y1", 8, 14, 0}, {"Z1", 8, 14, 0}, {"Height", 10, 14, 0}, {"muLong", 11, 15, 1, "0.0"},
    {"Preload", 11, 15, 1, "0.0"}
};
constexpr Column kMenu1037[] = {
    {"Element Set/Number", 14, 10, 0}, {"Weight in Water", 14, 15, 1, "0.0"},
    {"Weight in Air", 14, 15, 1, "0.0"}, {"Rotational Stiffness", 14, 10, 0}
};
constexpr Column kMenu1038[] = {{"Curve Name", 14, 10, 3}, {"Moment", 14, 14, 0}, {"Angle", 14, 14, 0}};
// Version 2 of "Winch Elements". Against version 1 in kMenu1516 it adds Added Length, and gives
// velocity and the four ramp times kind 3 in place of kind 0. A rule written for one version's
// requirements does not carry over to the other.
constexpr Column kMenu1036[] = {
    {"Set Name", 12, 27, 0}, {"Added Length", 12, 14, 3}, {"Velocity", 8, 14, 3},
    {"Ramp-up Start", 14, 15, 3}, {"Ramp-up End", 14, 15, 3}, {"Ramp-down Start", 14, 15, 3},
    {"Ramp-down End", 14, 15, 3}
};
// Mass/Buoyancy is a yes/no choice with the default "No", not a number, despite a name that
// suggests a quantity. It uses the digit list from the common choices, as Coriolis Force in
// kMenu1093 does.
constexpr Column kMenu1032[] = {
    {"Set Name", 10, 10, 0}, {"Dfree", 14, 12, 0}, {"Dfix", 14, 12, 0}, {"E", 15, 10, 2},
    {"m", 14, 15, 1, "0.0"}, {"Dint", 14, 12, 3}, {"Mass/Buoyancy", 14, 9, 2, "No", common::kYesNoDigit}
};
constexpr Column kMenu1033[] = {{"Curve Name", 10, 10, 3}, {"Stress", 8, 14, 0}, {"Strain", 8, 14, 0}};
// All six coordinates pair requirement kind 3 with the default "0". Elsewhere in this file kind 3
// mostly comes without a default, so do not assume that a kind 3 column has none.
constexpr Column kMenu1294[] = {
    {"Name", 10, 10, 0}, {"X1", 10, 14, 3, "0"}, {"Y1", 10, 14, 3, "0"}, {"Z1", 10, 14, 3, "0"},
    {"X2", 10, 14, 3, "0"}, {"Y2", 10, 14, 3, "0"}, {"Z2", 10, 14, 3, "0"}
};
// The rotational counterpart of kMenu1024: nine coefficients grouped X, Y, Z, but with kind 3
// throughout instead of kind 0. Omitted coefficients have no default here, so an absent one
// remains absent rather than becoming "0.0".
constexpr Column kMenu1293[] = {
    {"Buoy ID", 10, 10, 3}, {"X: CdDMA", 10, 15, 3}, {"X: CmHI", 10, 15, 3}, {"X: CaHI", 10, 15, 3},
    {"Y: CdDMA", 10, 15, 3}, {"Y: CmHI", 10, 15, 3}, {"Y: CaHI", 10, 15, 3}, {"Z: CdDMA", 10, 15, 3},
    {"Z: CmHI", 10, 15, 3}, {"Z: CaHI", 10, 15, 3}
};
constexpr Column kMenu1034[] = {{"Node at Buoy COG", 6, 11, 0}, {"Matrix Data File Name", 30, 10, 0}};
constexpr Column kMenu1048[] = {
    {"Node", 6, 11, 0}, {"Coordinate Direction", 20, 22, 0}, {"Load Value", 11, 14, 0}
};
// A distributed load names a range of elements, whereas kMenu1048 names a single node. There is no
// increment column, unlike the generating menus. The subroutine variant, kMenu1051, has the same
// first three columns and no load value.
constexpr Column kMenu1049[] = {
    {"Start Element", 13, 11, 0}, {"End Element", 13, 11, 0}, {"Coordinate Direction", 20, 22, 0},
    {"Load Value", 20, 14, 0}
};
// Amplitude has no default, but Phase falls back to "0.0". kMenu1528 repeats these four columns
// exactly for "Loads - Harmonic", and kMenu1522 does the same for the point loads of kMenu1048.
constexpr Column kMenu1183[] = {
    {"Node", 13, 11, 0}, {"Coordinate Direction", 20, 22, 0}, {"Amplitude", 20, 12, 0},
    {"Phase", 20, 26, 1, "0.0"}
};
constexpr Column kMenu1050[] = {{"Node", 6, 11, 0}, {"Coordinate Direction", 20, 22, 0}};
constexpr Column kMenu1051[] = {
    {"Start Element", 13, 11, 0}, {"End Element", 13, 11, 0}, {"Coordinate Direction", 20, 22, 0}
};
constexpr Column kMenu1052[] = {{"Name of Subroutine File", 30, 10, 0}};
constexpr Column kMenu1172[] = {
    {"Timetrace file", 10, 10, 2}, {"Node", 10, 11, 0}, {"Coordinate Direction", 10, 22, 0}
};
constexpr Column kMenu1173[] = {
    {"Timetrace file", 10, 10, 2}, {"Start Element", 10, 11, 0}, {"End Element", 10, 11, 0},
    {"Coordinate Direction", 10, 22, 0}
};
constexpr Column kMenu1054[] = {{"Velocity", 16, 14, 0}, {"Direction", 16, 26, 1, "0.0"}};
// Only the first column separates this layout from its two relatives: kMenu1056 measures distance
// below the mean water line, and kMenu1511, version 1 of the same menu name, measures elevation
// above the mudline. The numbers are not interchangeable, because each is taken from a different
// reference level.
constexpr Column kMenu1055[] = {
    {"Elevation Above Datum", 23, 14, 0}, {"Velocity", 12, 14, 0}, {"Direction", 12, 26, 2, "0.0"}
};
constexpr Column kMenu1056[] = {
    {"Distance Below Mean Water Line", 23, 14, 0}, {"Velocity", 12, 14, 0}, {"Direction", 12, 26, 2, "0.0"}
};
constexpr Column kMenu1057[] = {{"Current Subroutine File", 30, 10, 0}};
constexpr Column kMenu1062[] = {
    {"Amplitude", 12, 14, 0}, {"Wave Period", 12, 12, 0}, {"Direction", 12, 26, 1, "0.0"},
    {"Phase", 12, 14, 1, "0.0"}
};
// Identical to kMenu1076. The Stokes V menus are told apart by id: kOption1017 lists the values
// 1074, 1075 and 1076, which equal the ids of the three menus. kMenu1075 adds the two equivalent
// Airy columns.
constexpr Column kMenu1074[] = {
    {"Height", 14, 12, 0}, {"Wave Period", 14, 12, 0}, {"Direction", 14, 26, 1, "0.0"}
};
constexpr Column kMenu1075[] = {
    {"Height", 14, 12, 0}, {"Wave Period", 14, 12, 0}, {"Direction", 14, 26, 1, "0.0"},
    {"Equivalent Airy Wave Amplitude", 14, 12, 3}, {"Equivalent Airy Wave Period", 14, 12, 3}
};
constexpr Column kMenu1076[] = {
    {"Height", 14, 12, 0}, {"Wave Period", 14, 12, 0}, {"Direction", 14, 26, 1, "0.0"}
};
// Number of Harmonics has kind 1 but no default, unlike the other kind 1 columns here. kMenu1066
// matches this array except that it gives the harmonics kind 0. The same single difference
// separates kMenu1064 from kMenu1067, so these arrays look alike but cannot be merged.
constexpr Column kMenu1063[] = {
    {"Wave Height", 14, 12, 0}, {"Up-crossing Period", 14, 12, 0},
    {"Max Frequency Increment", 14, 12, 1, "0.05"}, {"Cut-off Frequency", 14, 12, 1, "0.5"},
    {"Number of Harmonics", 14, 11, 1}, {"Wave Directions", 14, 11, 1, "1"},
    {"Dominant Direction", 14, 26, 1, "0.0"}, {"Wave Spreading Exponent", 14, 46, 1, "2"}
};
// The name "Geometric Progression Factor " ends in a blank, and so does each other column of that
// name in this file. A comparison against the name without the blank fails. This layout replaces
// the frequency increment and harmonic count of kMenu1063 with one factor, "0.02" by default.
constexpr Column kMenu1077[] = {
    {"Wave Height", 14, 12, 0}, {"Up-crossing Period", 14, 12, 0}, {"Cut-off Frequency", 14, 12, 1, "0.5"},
    {"Geometric Progression Factor ", 14, 12, 1, "0.02"}, {"No. of Wave Directions", 14, 11, 1, "1"},
    {"Dominant Direction", 14, 26, 1, "0.0"}, {"Wave Spreading Exponent", 14, 46, 1, "2"}
};
// The solver settings have defaults: order 15, 100 iterations and 5 ramp steps. The two equivalent
// Airy columns have kind 0 here, whereas kMenu1075 gives the columns of the same names kind 3. The
// other two Deans Stream menus share common::kDeansStreamColumns.
constexpr Column kMenu1237[] = {
    {"Wave Height", 10, 12, 0}, {"Wave Period", 10, 12, 0}, {"Direction", 10, 26, 1, "0.0"},
    {"Eulerian Current Velocity", 10, 15, 1, "0.0"}, {"Order of Expansion", 10, 11, 1, "15"},
    {"Max Iterations", 10, 11, 1, "100"}, {"Number of Ramp Steps", 10, 11, 1, "5"},
    {"Equivalent Airy Wave Amplitude", 10, 12, 0}, {"Equivalent Airy Wave Period", 10, 12, 0}
};
constexpr Column kMenu1064[] = {
    {"Wave Height", 14, 12, 0}, {"Peak Period", 14, 12, 0}, {"Max Frequency Increment", 14, 12, 1, "0.05"},
    {"Cut-off Frequency", 14, 12, 1, "0.5"}, {"Number of Harmonics", 14, 11, 1},
    {"Wave Directions", 14, 11, 1, "1"}, {"Dominant Direction", 14, 26, 1, "0.0"},
    {"Wave Spreading Exponent", 14, 46, 1, "2"}
};
constexpr Column kMenu1078[] = {
    {"Wave Height", 14, 12, 0}, {"Peak Period", 14, 12, 0}, {"Cut-off Frequency", 14, 12, 1, "0.5"},
    {"Geometric Progression Factor ", 14, 12, 1, "0.02"}, {"No. of Wave Directions", 14, 11, 1, "1"},
    {"Dominant Direction", 14, 26, 1, "0.0"}, {"Wave Spreading Exponent", 14, 46, 1, "2"}
};
// Takes a peak frequency where the other Jonswap menus take a height and a period. The Phillips
// constant has the usual default "0.0081", while the peakedness parameter must come from the input
// as it has none. kMenu1241 also asks for peakedness, but with height and peak period.
constexpr Column kMenu1065[] = {
    {"Peak Frequency", 14, 12, 0}, {"Phillips Constant", 14, 12, 1, "0.0081"},
    {"Peakedness Parameter", 14, 12, 0}, {"Max Frequency Increment", 14, 12, 1, "0.05"},
    {"Cut-off Frequency", 14, 12, 1, "0.5"}, {"Number of Harmonics", 14, 11, 0},
    {"Wave Directions", 14, 11, 1, "1"}, {"Dominant Direction", 14, 26, 1, "0.0"},
    {"Wave Spreading Exponent", 14, 46, 1, "2"}
};
constexpr Column kMenu1079[] = {
    {"Peak Frequency", 14, 12, 0}, {"Phillips Constant", 14, 12, 1, "0.0081"},
    {"Peakedness Parameter", 14, 12, 0}, {"Cut-off Frequency", 14, 12, 1, "0.5"},
    {"Geometric Progression Factor ", 14, 12, 1, "0.02"}, {"No. of Wave Directions", 14, 11, 1, "1"},
    {"Dominant Direction", 14, 26, 1, "0.0"}, {"Wave Spreading Exponent", 14, 46, 1, "2"}
};
constexpr Column kMenu1066[] = {
    {"Wave Height", 14, 12, 0}, {"Up-crossing Period", 14, 12, 0},
    {"Max Frequency Increment", 14, 12, 1, "0.05"}, {"Cut-off Frequency", 14, 12, 1, "0.5"},
    {"Number of Harmonics", 14, 11, 0}, {"Wave Directions", 14, 11, 1, "1"},
    {"Dominant Direction", 14, 26, 1, "0.0"}, {"Wave Spreading Exponent", 14, 46, 1, "2"}
};
constexpr Column kMenu1080[] = {
    {"Wave Height", 14, 12, 0}, {"Up-crossing Period", 14, 12, 0}, {"Cut-off Frequency", 14, 12, 1, "0.5"},
    {"Geometric Progression Factor ", 14, 12, 1, "0.02"}, {"No. of Wave Directions", 14, 11, 1, "1"},
    {"Dominant Direction", 14, 26, 1, "0.0"}, {"Wave Spreading Exponent", 14, 46, 1, "2"}
};
constexpr Column kMenu1067[] = {
    {"Wave Height", 14, 12, 0}, {"Peak Period", 14, 12, 0}, {"Max Frequency Increment", 14, 12, 1, "0.05"},
    {"Cut-off Frequency", 14, 12, 1, "0.5"}, {"Number of Harmonics", 14, 11, 0},
    {"Wave Directions", 14, 11, 1, "1"}, {"Dominant Direction", 14, 26, 1, "0.0"},
    {"Wave Spreading Exponent", 14, 46, 1, "2"}
};
constexpr Column kMenu1081[] = {
    {"Wave Height", 14, 12, 0}, {"Peak Period", 14, 12, 0}, {"Cut-off Frequency", 14, 12, 1, "0.5"},
    {"Geometric Progression Factor ", 14, 12, 1, "0.02"}, {"No. of Wave Directions", 14, 11, 1, "1"},
    {"Dominant Direction", 14, 26, 1, "0.0"}, {"Wave Spreading Exponent", 14, 46, 1, "2"}
};
constexpr Column kMenu1241[] = {
    {"Wave Height", 14, 12, 0}, {"Peak Period", 14, 12, 0}, {"Peakedness Parameter", 14, 12, 0},
    {"Max Frequency Increment", 14, 12, 1, "0.05"}, {"Cut-off Frequency", 14, 12, 1, "0.5"},
    {"Number of Harmonics", 14, 11, 0}, {"Wave Directions", 14, 11, 1, "1"},
    {"Dominant Direction", 14, 26, 1, "0.0"}, {"Wave Spreading Exponent", 14, 46, 1, "2"}
};
constexpr Column kMenu1242[] = {
    {"Wave Height", 14, 12, 0}, {"Peak Period", 14, 12, 0}, {"Peakedness Parameter", 14, 12, 0},
    {"Cut-off Frequency", 14, 12, 1, "0.5"}, {"Geometric Progression Factor ", 14, 12, 1, "0.02"},
    {"No. of Wave Directions", 14, 11, 1, "1"}, {"Dominant Direction", 14, 26, 1, "0.0"},
    {"Wave Spreading Exponent", 14, 46, 1, "2"}
};
// Two sets of three parameters, numbered 1 and 2, come before the discretisation columns. Those
// use shorter names than the sibling menus: "Max Freq Increment" and "No. of Harmonics" in place
// of "Max Frequency Increment" and "Number of Harmonics". A lookup by the longer names does not
// find them.
constexpr Column kMenu1069[] = {
    {"Hs1", 8, 15, 0}, {"Tp1", 8, 15, 0}, {"L1", 8, 15, 0}, {"Hs2", 8, 15, 0}, {"Tp2", 8, 15, 0},
    {"L2", 8, 15, 0}, {"Max Freq Increment", 14, 12, 1, "0.05"}, {"Cut-off Frequency", 14, 12, 1, "0.5"},
    {"No. of Harmonics", 14, 11, 0}, {"Wave Directions", 14, 11, 1, "1"},
    {"Dominant Direction", 14, 26, 1, "0.0"}, {"Wave Spreading Exponent", 14, 46, 1, "2"}
};
constexpr Column kMenu1083[] = {
    {"Hs1", 8, 15, 0}, {"Tp1", 8, 15, 0}, {"L1", 8, 15, 0}, {"Hs2", 8, 15, 0}, {"Tp2", 8, 15, 0},
    {"L2", 8, 15, 0}, {"Cut-off Frequency", 14, 12, 1, "0.5"},
    {"Geometric Progression Factor ", 14, 12, 1, "0.02"}, {"Wave Directions", 14, 11, 1, "1"},
    {"Dominant Direction", 14, 26, 1, "0.0"}, {"Wave Spreading Exponent", 14, 46, 1, "2"}
};
constexpr Column kMenu1245[] = {
    {"Wave Height", 14, 12, 0}, {"Peak Period", 14, 12, 0}, {"Max Frequency Increment", 14, 12, 1, "0.05"},
    {"Cut-off Frequency", 14, 12, 1, "0.5"}, {"Number of Harmonics", 14, 11, 1},
    {"Wave Directions", 14, 11, 1, "1"}, {"Dominant Direction", 14, 26, 1, "0.0"},
    {"Wave Spreading Exponent", 14, 46, 1, "2"}
};
constexpr Column kMenu1246[] = {
    {"Wave Height", 14, 12, 0}, {"Peak Period", 14, 12, 0}, {"Cut-off Frequency", 14, 12, 1, "0.5"},
    {"Geometric Progression Factor ", 14, 12, 1, "0.02"}, {"No. of Wave Directions", 14, 11, 1, "1"},
    {"Dominant Direction", 14, 26, 1, "0.0"}, {"Wave Spreading Exponent", 14, 46, 1, "2"}
};
// Direction and both offsets default to "0.0". The time step, start time and the two cut-off
// frequencies have no default, so leaving out a cut-off is distinguishable from entering zero.
constexpr Column kMenu1084[] = {
    {"File Name", 30, 10, 0}, {"Wave Direction", 14, 26, 1, "0.0"}, {"Y-Offset", 8, 14, 1, "0.0"},
    {"Z-Offset", 8, 14, 1, "0.0"}, {"Time Step", 10, 12, 3}, {"Start Time", 10, 15, 3},
    {"Lower Cut-off Frequency", 14, 12, 3}, {"Upper Cut-off Frequency", 14, 12, 3}
};
// Has no height, period or cut-off columns, only the discretisation and direction settings.
// kMenu1070 and kMenu1071 hold pairs of frequency and spectral value. The menu table gives this
// layout, kMenu1082, kMenu1536 and kMenu1537 the kind 5, which no other menu there has.
constexpr Column kMenu1068[] = {
    {"Max Frequency Increment", 14, 12, 1, "0.05"}, {"Number of Harmonics", 14, 11, 0},
    {"Wave Directions", 14, 11, 1, "1"}, {"Dominant Direction", 14, 26, 1, "0.0"},
    {"Wave Spreading Exponent", 14, 46, 1, "2"}
};
constexpr Column kMenu1082[] = {
    {"Geometric Progression Factor ", 14, 12, 1, "0.02"}, {"No. of Wave Directions", 14, 11, 1, "1"},
    {"Dominant Direction", 14, 26, 1, "0.0"}, {"Wave Spreading Exponent", 14, 46, 1, "2"}
};
constexpr Column kMenu1070[] = {{"Frequency", 11, 15, 0}, {"Spectral Value", 16, 15, 0}};
constexpr Column kMenu1071[] = {{"Frequency", 11, 15, 0}, {"Spectral Value", 16, 15, 0}};
// The one choice column in this file whose value type is not 9. It has a choice list and the type
// 139, so code that recognises choices by type 9 alone would miss it. The default text is equal to
// the first entry of the list.
constexpr Column kMenu1072[] = {{"Random Number Seed", 14, 139, 1, "428956419", kRandomNumberSeed}};
// Both factors have defaults, "0.95" and "1.86". Version 1 of this menu name, kMenu1506, has the
// period factor only, preceded by a yes/no column that says whether to model as a regular wave.
constexpr Column kMenu1073[] = {
    {"Factor for Wave Period", 14, 12, 1, "0.95"}, {"Factor for Wave Height", 14, 12, 1, "1.86"}
};
// Node has value type 10 here, while the other boundary menus give their Node columns type 11. It
// shares requirement kind 6 with them. The fixation defaults to "Absolute", whose keyword is
// empty, so a row with defaults adds no FIXATION text.
constexpr Column kMenu1085[] = {
    {"Node", 15, 10, 6}, {"DOF", 5, 19, 0}, {"Displacement", 5, 14, 1, "0.0"},
    {"Fixation", 10, 9, 1, "Absolute", kFixation}
};
// Both Vessel and Node have kind 6, so this menu has two such columns per row. kMenu1519, version
// 1 of the same name, adds a Static Offset before Displacement, which moves Displacement from the
// fourth column to the fifth.
constexpr Column kMenu1086[] = {
    {"Vessel", 10, 47, 6}, {"Node", 6, 11, 6}, {"DOF", 5, 19, 0}, {"Displacement", 12, 14, 1, "0.0"}
};
constexpr Column kMenu1087[] = {{"Node", 8, 11, 6}, {"DOF", 10, 19, 0}};
constexpr Column kMenu1088[] = {{"Vessel", 10, 47, 0}, {"Name of RAO File", 30, 10, 0}};
constexpr Column kMenu1089[] = {{"Subroutine File", 30, 10, 3}};
// Node and DOF have kind 6, while amplitude, phase and period have kind 3 and no default.
// kMenu1507 repeats the five columns exactly under the name "Boundary Sinusoidal", which differs
// from this menu's name by the missing dash.
constexpr Column kMenu1092[] = {
    {"Node", 6, 11, 6}, {"DOF", 5, 19, 6}, {"Amplitude", 5, 12, 3}, {"Phase", 5, 14, 3}, {"Period", 5, 14, 3}
};
// DOF has value type 32 here and nowhere else in this file; the other boundary menus use type 19.
// Both displacements default to "0.0", so a row may be purely static or purely harmonic without
// filling in the other part.
constexpr Column kMenu1182[] = {
    {"Node", 6, 11, 2}, {"DOF", 5, 32, 0}, {"Static Displacement", 15, 14, 1, "0.0"},
    {"Harmonic Displacement", 15, 14, 1, "0.0"}, {"Phase Lag", 15, 26, 1, "0.0"}
};
constexpr Column kMenu1104[] = {
    {"Vessel", 10, 47, 0}, {"X", 6, 14, 0}, {"Y", 6, 14, 0}, {"Z", 6, 14, 0}, {"Theta", 6, 26, 1, "0.0"}
};
// Six offsets, each "0.0" by default, in the order X, Y, Z, yaw, roll, pitch. Note that yaw comes
// before roll and pitch. kMenu1104 gives the initial position, where X, Y and Z have no default
// and only Theta does.
constexpr Column kMenu1105[] = {
    {"Vessel", 10, 47, 0}, {"X", 6, 14, 1, "0.0"}, {"Y", 6, 14, 1, "0.0"}, {"Z", 6, 14, 1, "0.0"},
    {"Yaw", 6, 26, 1, "0.0"}, {"Roll", 6, 26, 1, "0.0"}, {"Pitch", 6, 26, 1, "0.0"}
};
constexpr Column kMenu1090[] = {{"Displacement File", 10, 10, 6}, {"Node", 8, 11, 6}, {"DOF", 10, 19, 0}};
constexpr Column kMenu1091[] = {
    {"Reference Point File", 10, 10, 6}, {"Node", 6, 11, 6}, {"DOF", 5, 19, 0},
    {"Displacement", 12, 14, 1, "0.0"}
};
// Version 3 of "Internal Fluid", and the same eight columns as version 2 in kMenu1566. Version 1,
// kMenu1562, has one Inertial Contribution column instead of separate axial and lateral ones.
// Lateral Inertia uses kLateralInertia and not the digit list of the two columns before it.
constexpr Column kMenu1093[] = {
    {"Set Name", 10, 10, 1, "All"}, {"Level Above Mudline", 21, 14, 0}, {"Mass Density", 14, 15, 0},
    {"Internal Pressure", 14, 15, 1, "0.0"}, {"Velocity", 14, 15, 1, "0.0"},
    {"Coriolis Force", 15, 9, 2, "Yes", common::kYesNoDigit}, {"Axial Inertia", 15, 9, 2, "Yes", common::kYesNoDigit},
    {"Lateral Inertia", 15, 9, 2, "Yes", kLateralInertia}
};
// Separate longitudinal and transverse characteristic lengths and a constant friction coefficient.
// Version 1, kMenu1518, has a single Maximum Characteristic Length in their place, so seven
// columns here correspond to five there. The friction coefficients and the slope fall back to
// "0.0" in both.
constexpr Column kMenu1094[] = {
    {"Longitudinal Coefficient of Friction", 30, 15, 1, "0.0"},
    {"Transverse Coefficient of Friction", 30, 15, 1, "0.0"}, {"Slope", 14, 14, 1, "0.0"},
    {"Arbitrary Surface File", 30, 10, 3}, {"Max Longitudinal Characteristic Length", 14, 12, 3},
    {"Max Transverse Characteristic Length", 14, 12, 3}, {"Constant Friction Force Coefficient", 14, 15, 3}
};
// The longest of three layouts named "Elastic Surface": eleven columns in version 3, nine in
// version 2 (kMenu1517) and eight in version 1 (kMenu1515). Version 1 has no surface file, which
// moves Lateral Seabed Stiffness from the sixth column to the fifth. Positions must be taken from
// the layout of the version at hand.
constexpr Column kMenu1095[] = {
    {"Seabed Stiffness", 14, 12, 3}, {"Longitudinal Coefficient of Friction", 14, 15, 1, "0.0"},
    {"Transverse Coefficient of Friction", 14, 15, 1, "0.0"}, {"Slope", 14, 14, 1, "0.0"},
    {"Arbitrary Surface File", 30, 10, 3}, {"Lateral Seabed Stiffness", 14, 15, 1, "0.0"},
    {"Suction Stiffness", 14, 15, 1, "0.0"}, {"Suction Zone Extent", 14, 15, 1, "0.0"},
    {"Max Longitudinal Characteristic Length", 14, 12, 3},
    {"Max Transverse Characteristic Length", 14, 12, 3}, {"Constant Friction Force Coefficient", 14, 15, 3}
};
// Ratio and force both have kind 3 and no default, so a row may give one without the other as far
// as this layout tells. In kMenu1543 the last column is named "Seabed Force " with a blank at the
// end, which makes it a different text from the one here.
constexpr Column kMenu1175[] = {
    {"Set Name", 14, 10, 1, "All"}, {"Embedment Ratio", 14, 15, 3}, {"Seabed Force", 14, 15, 3}
};
constexpr Column kMenu1096[] = {{"Type", 30, 9, 1, "Superposition Stretching", kStretchingType}};
constexpr Column kMenu1097[] = {
    {"Element Set", 13, 10, 0}, {"Coefficient of Expansion", 26, 12, 0}, {"Temperature Variation", 22, 14, 0}
};
// Here the ratio is given per element set, with "All" for an omitted set. kMenu1545, version 1 of
// the same menu name, holds just the ratio. Both use value type 21, which appears on no other
// column in this file, and the default "0.0".
constexpr Column kMenu1098[] = {{"Element Set", 13, 10, 2, "All"}, {"Poisson's Ratio", 17, 21, 1, "0.0"}};
constexpr Column kMenu1099[] = {
    {"Set Name", 17, 10, 1, "All"}, {"Slug Length", 17, 15, 0}, {"Slug Density", 17, 15, 0},
    {"Start Time", 17, 15, 0}, {"No. of Slugs", 17, 11, 1, "1"}, {"Time Lag", 17, 12, 3}
};
constexpr Column kMenu1202[] = {
    {"Set Name", 14, 10, 2, "All"}, {"Type", 14, 9, 2, "External", kCoatingType}, {"Name", 14, 10, 3},
    {"Thickness", 14, 12, 3}, {"Mass Density", 14, 12, 3}
};
// DOF has the only requirement kind 7 and the only value type 28 in this file, together with the
// empty default "". The menu itself is also the only one of kind 6 in the table. Treat this layout
// as a case of its own and do not copy the DOF columns of other menus into it.
constexpr Column kMenu1109[] = {
    {"DOF", 17, 28, 7, ""}, {"Force RAO", 17, 14, 1, "0.0"}, {"Phase", 17, 14, 1, "0.0"}
};
// Each row is one point of a curve, located by a depth; kMenu1111 locates it by a node number
// instead. The locating column has kind 3 and the two curve values kind 0. The values of
// kOption1016, 1110 and 1111, equal the ids of these two menus.
constexpr Column kMenu1110[] = {
    {"Depth", 14, 15, 3}, {"Soil Resistance, P", 14, 15, 0}, {"Deflection, y", 14, 15, 0}
};
constexpr Column kMenu1111[] = {
    {"Node Number", 14, 45, 3}, {"Soil Resistance, P", 14, 15, 0}, {"Deflection, y", 14, 15, 0}
};
constexpr Column kMenu1136[] = {
    {"Start Time", 15, 15, 1, "0.0"}, {"Finish Time", 15, 12, 0}, {"Time Step", 15, 15, 3},
    {"Ramp Type", 14, 9, 1, "Nonlinear", kRampType}, {"Ramp Time", 15, 15, 3}
};
// Replaces the single Time Step of kMenu1136 with suggested, minimum and maximum steps, none of
// which has a default. Step Length falls back to "0.055". Ramp Type and Ramp Time are declared as
// in the fixed menu, though one column earlier, as no time step stands before them.
constexpr Column kMenu1137[] = {
    {"Start Time", 14, 15, 1, "0.0"}, {"Finish Time", 14, 12, 0},
    {"Ramp Type", 14, 9, 1, "Nonlinear", kRampType}, {"Ramp Time", 14, 15, 3},
    {"Suggested Time Step", 14, 12, 0}, {"Minimum Time Step", 14, 12, 0}, {"Maximum Time Step", 14, 12, 0},
    {"Step Length", 14, 12, 1, "0.055"}
};
constexpr Column kMenu1174[] = {
    {"Coefficient Output Start Time", 14, 15, 1, "0.0"}, {"Coefficient Output Finish Time", 14, 12, 3}
};
// Defaults for the generalised alpha method are "0.25" and "0.0". The Hilber-Hughes menu below has
// one coefficient with the default "-0.25". Its sign is negative and its value type, 24, differs,
// so the two defaults must not be swapped. Their ids, 1179 and 1180, are the values of
// kOption1004.
constexpr Column kMenu1179[] = {{"Alpha-f", 14, 14, 1, "0.25"}, {"Alpha-m", 14, 14, 1, "0.0"}};
constexpr Column kMenu1180[] = {{"Hilber Hughes damping coefficient", 14, 24, 1, "-0.25"}};
constexpr Column kMenu1150[] = {{"Title", 72, 10, 0}};
constexpr Column kMenu1148[] = {
    {"Job Title", 72, 10, 3}, {"Job Number", 72, 10, 3}, {"Engineer", 72, 10, 3}, {"Date", 72, 10, 3},
    {"Revision", 72, 10, 3}
};
constexpr Column kMenu1149[] = {{"Add any Extra Comments Below", 30, 10, 3}};
constexpr Column kMenu1151[] = {
    {"Record at", 14, 9, 1, "All time steps", kRecordAt},
    {"Database Contents", 20, 9, 1, "Standard", kDatabaseContents}, {"Start Time", 14, 15, 3},
    {"Recording Interval", 14, 12, 3}
};
// Seventeen columns in version 2 of this menu. Version 1, kMenu1504, has fifteen: it has one
// Curvature column for the local-y and local-z pair, and no Axial Strain. By default motion,
// reactions and the force results are on, while statistics, velocity and acceleration are off.
constexpr Column kMenu1152[] = {
    {"Statistics", 20, 9, 1, "No", common::kYesNo}, {"Statistics Start Time", 14, 15, 3},
    {"Motion", 20, 9, 1, "Yes", common::kYesNo}, {"Velocity", 20, 9, 1, "No", common::kYesNo},
    {"Acceleration", 20, 9, 1, "No", common::kYesNo}, {"Reactions", 20, 9, 1, "Yes", common::kYesNo},
    {"Axial Force", 20, 9, 1, "Yes", common::kYesNo}, {"Local-y Shear Force", 20, 9, 1, "Yes", common::kYesNo},
    {"Local-z Shear Force", 20, 9, 1, "Yes", common::kYesNo}, {"Torque", 20, 9, 1, "Yes", common::kYesNo},
    {"Local-y Bending Moment", 20, 9, 1, "Yes", common::kYesNo}, {"Local-z Bending Moment", 20, 9, 1, "Yes", common::kYesNo},
    {"Effective Tension", 20, 9, 1, "Yes", common::kYesNo}, {"Local-y Curvature", 20, 9, 1, "Yes", common::kYesNo},
    {"Local-z Curvature", 20, 9, 1, "Yes", common::kYesNo}, {"Axial Strain", 20, 9, 1, "Yes", common::kYesNo},
    {"Elements", 35, 10, 3}
};
constexpr Column kMenu1153[] = {
    {"Type", 30, 9, 1, "New Loads or BCs", kRestartType}, {"Restart File", 30, 10, 0},
    {"Frequency", 30, 11, 3}
};
// Version 3 of three very different layouts named "Damping". Version 2, kMenu1501, puts the set
// name last and includes a Hilber Hughes coefficient, which now has its own menu in kMenu1180.
// Version 1, kMenu1520, is one coefficient. The coefficients of this version default to "0.0".
constexpr Column kMenu1154[] = {
    {"Element Set Name", 14, 10, 1, "All"}, {"Stiffness Damping Coefficient", 14, 15, 1, "0.0"},
    {"Mass Damping Coefficient", 14, 15, 1, "0.0"}
};
constexpr Column kMenu1158[] = {{"Damping Formulation", 14, 9, 1, "Updated", kDampingFormulation}};
constexpr Column kMenu1181[] = {
    {"Element Set Name", 14, 10, 1, "All"}, {"Axial Coefficient", 14, 15, 1, "0.0"},
    {"Bending Coefficient", 14, 15, 1, "0.0"}, {"Torsion Coefficient", 14, 15, 1, "0.0"},
    {"Mass Coefficient", 14, 15, 1, "0.0"}
};
// The tolerance has no default here, whereas version 1 in kMenu1541 falls back to "0.025". Version
// 2, kMenu1565, is this layout plus a guide surface threshold, and version 1 adds a relaxation
// parameter to that. A missing tolerance therefore has to be handled differently for each version.
constexpr Column kMenu1155[] = {
    {"Tolerance Measure", 14, 12, 3}, {"Maximum Number of Iterations", 14, 11, 1, "20"},
    {"Small Torque Value", 14, 12, 1, "10"}, {"Rigid Surface Threshold Penetration", 14, 12, 3},
    {"Negative Reaction Value", 14, 12, 3}
};
constexpr Column kMenu1156[] = {{"Number of Integration Points", 30, 23, 1, "3"}};
constexpr Column kMenu1157[] = {{"Time of First Recording", 14, 15, 0}, {"Recording Interval", 14, 12, 0}};
// The three settings have defaults, so an empty row means 1 step, a tolerance of 0.001 and 20
// iterations. Version 1, kMenu1538, has the same three followed by a yes/no column for including
// current in the initial static, "No" by default.
constexpr Column kMenu1201[] = {
    {"Number of steps", 10, 11, 1, "1"}, {"Required tolerance measure", 14, 12, 1, "0.001"},
    {"Maximum number of iterations", 14, 11, 1, "20"}
};
constexpr Column kMenu1160[] = {{"Upstream Riser", 30, 10, 0}};
constexpr Column kMenu1161[] = {
    {"Start Time", 14, 15, 1, "0.0"}, {"End Time", 14, 15, 3}, {"Recording Interval", 14, 15, 3},
    {"Storage Format", 14, 9, 1, "ASCII", kStorageFormat}
};
constexpr Column kMenu1166[] = {{"Start Time", 14, 15, 1, "0.0"}};
constexpr Column kMenu1167[] = {{"No. of Ensembles", 14, 34, 1, "4"}, {"Time Step", 14, 15, 1, "0.5"}};
constexpr Column kMenu1162[] = {{"Node", 8, 11, 6}, {"DOF", 10, 19, 0}, {"Scale", 14, 14, 1, "1.0"}};
constexpr Column kMenu1163[] = {{"Node", 8, 11, 6}, {"DOF", 10, 19, 0}, {"Scale", 14, 14, 1, "1.0"}};
// The dof column is a choice named in lower case, unlike the DOF columns elsewhere, which hold
// typed values. Its default "Axial force" and the local node's "First node" must match display
// texts in the common lists. Scale has kind 2 here but kind 1 in the motion and reaction menus.
constexpr Column kMenu1164[] = {
    {"Element", 14, 11, 6}, {"Local Node", 20, 9, 1, "First node", common::kLocalNode},
    {"dof", 14, 9, 1, "Axial force", common::kForceDof}, {"Scale", 14, 14, 2, "1.0"}, {"Location", 10, 42, 3}
};
// The default of Izz is the word "Iyy" and not a number: an omitted Izz refers to the other
// column. Its value type, 29, is used for no other column in this file. Code that converts
// defaults straight to numbers would fail on this text.
constexpr Column kMenu1165[] = {
    {"Set Name", 10, 10, 1, "All"}, {"Do", 8, 15, 0}, {"Di", 8, 15, 1, "0.0"}, {"A", 8, 15, 3},
    {"Iyy", 8, 15, 3}, {"Izz", 6, 29, 1, "Iyy"}, {"Min. Wall Thickness", 9, 15, 3}
};
// The storm duration defaults to "3.0" and the probability to "0.01". The Weibull menu below adds
// a threshold of "1.0". Version 1 of the Weibull menu, kMenu1513, names the first column
// "Duration" and has a fractile and a percentage instead of a probability.
constexpr Column kMenu1168[] = {{"Storm Duration", 14, 15, 1, "3.0"}, {"Probability, p", 14, 25, 1, "0.01"}};
constexpr Column kMenu1169[] = {
    {"Storm Duration", 14, 15, 1, "3.0"}, {"Probability, p", 14, 25, 1, "0.01"},
    {"Threshold", 14, 15, 1, "1.0"}
};
constexpr Column kMenu1113[] = {
    {"Vessel", 10, 47, 6}, {"DOF", 5, 19, 0}, {"Amplitude", 12, 14, 0}, {"Phase", 12, 14, 1, "0.0"},
    {"Period", 12, 12, 0}
};
constexpr Column kMenu1114[] = {{"Vessel", 10, 47, 6}, {"Timetrace File Name", 30, 10, 0}};
constexpr Column kMenu1119[] = {{"Vessel", 10, 47, 6}, {"Timetrace File Name", 30, 10, 0}};
constexpr Column kMenu1112[] = {
    {"Vessel Name", 14, 47, 0}, {"Speed", 14, 15, 0}, {"Angle", 14, 14, 1, "0.0"}
};
constexpr Column kMenu1122[] = {{"Subroutine File", 30, 10, 3}};
constexpr Column kMenu1128[] = {{"Node Number", 10, 11, 0}, {"Undisplaced Vessel Heading", 14, 26, 0}};
constexpr Column kMenu1129[] = {
    {"Mass of Vessel", 10, 12, 0}, {"Yaw Moment of Inertia", 10, 14, 0}, {"Surge Added Mass", 10, 14, 0},
    {"Sway Added Mass", 10, 14, 0}, {"Yaw Added Mass", 10, 14, 0},
    {"Sway-Yaw Coupling Added Mass", 10, 14, 0}
};
constexpr Column kMenu1132[] = {
    {"Density of Air", 10, 14, 0}, {"Wind Velocity", 10, 14, 0}, {"Wind Direction", 10, 14, 1, "0.0"}
};
constexpr Column kMenu1130[] = {
    {"Longitudinal Area of Vessel Exposed to Wind Action", 10, 14, 0},
    {"Transverse Area of Vessel Exposed to Wind Action", 10, 14, 0},
    {"Length from Vessel COG to Forward Perpendicular", 10, 14, 0},
    {"Length from Vessel COG to Aft Perpendicular", 10, 14, 0}, {"Vessel Draft", 10, 14, 0},
    {"Vessel Beam", 10, 14, 0}
};
constexpr Column kMenu1131[] = {
    {"Surge Linear Damping Coefficient", 10, 14, 0}, {"Sway Linear Damping Coefficient", 10, 14, 0},
    {"Yaw Linear Damping Coefficient", 10, 14, 0}
};
// A thruster load is given with the time window in which it acts, so several rows can describe
// loads that change over time. The axis shares kAxis with kMenu1012 and defaults to "Global"; the
// remaining six columns have no default.
constexpr Column kMenu1133[] = {
    {"Axis", 10, 9, 1, "Global", kAxis}, {"Start Time", 10, 14, 0}, {"End Time", 10, 14, 0},
    {"Y Coordinate Location", 10, 14, 0}, {"Z Coordinate Location", 10, 14, 0}, {"Thruster Load", 10, 14, 0},
    {"Angle of Thruster Load", 10, 14, 0}
};
constexpr Column kMenu1134[] = {
    {"Molin's Coefficient", 10, 14, 0}, {"Molin's Yaw Moment Factor", 10, 16, 1, "0"},
    {"Munk's Moment Factor", 10, 16, 1, "0"}
};
constexpr Column kMenu1135[] = {
    {"QTF File", 30, 10, 3}, {"Current Coefficient File", 30, 10, 3}, {"Wind Coefficient File", 30, 10, 3}
};
constexpr Column kMenu1042[] = {{"Outer Element Set", 20, 27, 3}, {"Inner Element Set", 20, 27, 3}};
constexpr Column kMenu1043[] = {
    {"Outer Node", 14, 11, 0}, {"Inner Node", 14, 11, 0}, {"Stiffness", 14, 10, 0}
};
// Two node ranges, outer and inner, each with its own increment of "1" by default, and one
// stiffness for them all. With outer nodes 1 to 5 by 1 and inner nodes 11 to 19 by 2, both ranges
// name five nodes; nothing in this layout itself makes the two counts agree.
constexpr Column kMenu1044[] = {
    {"Outer Start Node", 14, 11, 0}, {"Outer End Node", 14, 11, 0}, {"Outer Increment", 14, 11, 1, "1"},
    {"Inner Start Node", 14, 11, 0}, {"Inner End Node", 14, 11, 0}, {"Inner Increment", 14, 11, 1, "1"},
    {"Stiffness", 14, 10, 0}
};
constexpr Column kMenu1045[] = {{"Curve Name", 14, 10, 3}, {"Deflection", 14, 14, 0}, {"Force", 14, 14, 0}};
constexpr Column kMenu1046[] = {
    {"Element Set", 14, 10, 1, "All"}, {"Damping Ratio", 14, 16, 0}, {"Damping Period", 14, 12, 3}
};
// These three defaults, "0.025", "20" and "0.8", are the same as those for tolerance, iterations
// and relaxation in kMenu1541. The later general tolerance layouts, kMenu1565 and kMenu1155, have
// no relaxation parameter, so this menu is where it appears beside them.
constexpr Column kMenu1188[] = {
    {"Tolerance Measure", 14, 12, 1, "0.025"}, {"Maximum Number of Iterations", 14, 11, 1, "20"},
    {"Relaxation Parameter", 14, 12, 1, "0.8"}
};
constexpr Column kMenu1187[] = {
    {"Stiffness Damping Coefficient", 14, 15, 1, "0.0"}, {"Mass Damping Coefficient", 14, 15, 1, "0.0"}
};
constexpr Column kMenu1189[] = {{"Damping Ratio", 14, 16, 0}, {"Damping Period", 14, 12, 3}};
constexpr Column kMenu1190[] = {{"Master node", 12, 11, 0}, {"Slave node", 12, 11, 0}, {"DOF", 6, 19, 0}};
constexpr Column kMenu1193[] = {{"Node", 10, 11, 0}, {"DOF", 5, 19, 0}};
constexpr Column kMenu1194[] = {{"Name of RAO File:", 20, 10, 0}};
constexpr Column kMenu1195[] = {{"Frequency", 25, 10, 0}};
constexpr Column kMenu1196[] = {
    {"Longitudinal Friction Stiffness", 14, 15, 1, "0.0"},
    {"Transverse Friction Stiffness", 14, 15, 1, "0.0"}
};
// The range is given by its lower and upper period and a count. kMenu1544 describes a similar
// range by frequency. As frequency is the inverse of period, the limits trade places: periods of 5
// to 20 correspond to frequencies of 0.05 to 0.2, with the lower period giving the upper
// frequency.
constexpr Column kMenu1197[] = {
    {"Amplitude", 12, 14, 0}, {"Direction", 12, 26, 1, "0.0"}, {"Lower Period", 12, 12, 0},
    {"Upper Period", 12, 12, 0}, {"No. of Periods", 12, 11, 0}
};
constexpr Column kMenu1205[] = {
    {"Floating Body", 10, 10, 0}, {"Mass", 10, 15, 0}, {"Roll Inertia", 10, 15, 0},
    {"Pitch Inertia", 10, 15, 0}, {"Yaw Inertia", 10, 15, 0}
};
constexpr Column kMenu1206[] = {
    {"Floating Body", 10, 10, 0}, {"Surge", 10, 15, 0}, {"Sway", 10, 15, 0}, {"Heave", 10, 15, 0},
    {"Roll", 10, 15, 0}, {"Pitch", 10, 15, 0}, {"Yaw", 10, 15, 0}
};
// Version 2 of the nodal locations. It has an Orientation with the default "0" as its third
// column, where version 1 in kMenu1548 goes straight on to CoB Node. The later columns are thus
// shifted by one between the versions. The heading of kMenu1564 uses the same value type as this
// orientation.
constexpr Column kMenu1207[] = {
    {"Floating Body", 14, 10, 0}, {"CoG Node", 14, 11, 0}, {"Orientation", 14, 26, 2, "0"},
    {"CoB Node", 14, 11, 3}, {"RAO Reference Node", 14, 11, 3}, {"CoD Node", 14, 11, 3}
};
constexpr Column kMenu1208[] = {
    {"Floating Body", 14, 10, 0}, {"Longitudinal Body Area", 20, 15, 0}, {"Transverse Body Area", 18, 15, 0},
    {"Forward CoG Length", 18, 15, 0}, {"Aft CoG Length", 15, 15, 0}, {"Draft", 7, 15, 0}, {"Beam", 7, 15, 0}
};
constexpr Column kMenu1224[] = {
    {"Floating Body", 10, 10, 0}, {"Reference Frequency", 10, 12, 0}, {"Cut-off Frequency", 10, 14, 3}
};
// The two scale factors default to "1", which leaves displacements and rotations unscaled. The
// frequency increment has the default "200" and value type 11, the type used for counts and node
// numbers in this file, and not type 12 as the time increment has.
constexpr Column kMenu1225[] = {
    {"Floating Body", 8, 10, 0}, {"Time Length", 8, 12, 0}, {"Time Increment", 8, 12, 0},
    {"Frequency Increment", 10, 11, 1, "200"}, {"Displacement Scale Factor", 12, 12, 1, "1"},
    {"Rotation Scale Factor", 12, 12, 1, "1"}
};
// Position and the number of timesteps come between the body name and the file name. kMenu1550 has
// the same menu name but only the body and the file, so File Name is the fourth column here and
// the second there.
constexpr Column kMenu1209[] = {
    {"Floating Body", 10, 10, 0}, {"Position", 14, 9, 2, "Original", kPosition},
    {"No. of Timesteps", 10, 12, 3}, {"File Name", 30, 10, 0}
};
// The body and file pair repeats unchanged in kMenu1211, kMenu1212, kMenu1213, kMenu1216 and
// kMenu1219, and again in kMenu1550 to kMenu1553 and kMenu1556 to kMenu1558. What the file
// contains follows from the menu id alone, since the columns are the same.
constexpr Column kMenu1210[] = {{"Floating Body", 10, 10, 0}, {"File Name", 30, 10, 0}};
constexpr Column kMenu1211[] = {{"Floating Body", 10, 10, 0}, {"File Name", 30, 10, 0}};
constexpr Column kMenu1212[] = {{"Floating Body", 10, 10, 0}, {"File Name", 30, 10, 0}};
constexpr Column kMenu1213[] = {{"Floating Body", 10, 10, 0}, {"File Name", 30, 10, 0}};
constexpr Column kMenu1216[] = {{"Floating Body", 10, 10, 0}, {"File Name", 30, 10, 0}};
constexpr Column kMenu1214[] = {
    {"Floating Body", 10, 10, 0}, {"Type", 10, 9, 1, "Constant", kConstantOrFrequency},
    {"File Name", 30, 10, 0}
};
constexpr Column kMenu1215[] = {
    {"Floating Body", 10, 10, 0}, {"Type", 10, 9, 1, "Constant", kConstantOrFrequency},
    {"File Name", 30, 10, 0}
};
constexpr Column kMenu1219[] = {{"Floating Body", 10, 10, 0}, {"File Name", 30, 10, 0}};
constexpr Column kMenu1217[] = {
    {"Floating Body", 10, 10, 0}, {"Velocity Type", 10, 9, 2, "Absolute", kVelocityType},
    {"File Name", 30, 10, 0}
};
constexpr Column kMenu1218[] = {{"Floating Body", 10, 10, 0}};
constexpr Column kMenu1227[] = {{"File Name", 30, 10, 0}};
constexpr Column kMenu1228[] = {
    {"Floating Body 1", 10, 10, 0}, {"Floating Body 2", 10, 10, 0}, {"File Name", 30, 10, 0}
};
constexpr Column kMenu1229[] = {
    {"Floating Body 1", 10, 10, 0}, {"Floating Body 2", 10, 10, 0}, {"File Name", 30, 10, 0}
};
// Two bodies name the pair that is coupled, and the type column says whether the file holds
// constant or frequency-dependent values, "Constant" by default. kMenu1559, which has the same
// menu name, has no type column, so its file name comes third instead of fourth.
constexpr Column kMenu1220[] = {
    {"Floating Body 1", 10, 10, 0}, {"Floating Body 2", 10, 10, 0},
    {"Type", 10, 9, 1, "Constant", kConstantOrFrequency}, {"File Name", 30, 10, 0}
};
constexpr Column kMenu1221[] = {
    {"Floating Body 1", 10, 10, 0}, {"Floating Body 2", 10, 10, 0},
    {"Type", 10, 9, 1, "Constant", kConstantOrFrequency}, {"File Name", 30, 10, 0}
};
// The second body has kind 3 while the first has kind 0, so a row may describe a single body or a
// pair. In the coupling menus above both bodies have kind 0.
constexpr Column kMenu1222[] = {
    {"Floating Body 1", 13, 10, 0}, {"Floating Body 2", 14, 10, 3},
    {"RAO Computation", 14, 9, 1, "Radiation", kRAOComputation}, {"File Name", 14, 10, 0}
};
constexpr Column kMenu1247[] = {
    {"First Element Set", 10, 10, 0}, {"Second Element Set", 10, 10, 0}, {"Contact Stiffness", 10, 15, 0},
    {"Contact Damping", 10, 15, 1, "0.0"}
};
// The maximum time step has no default, while the clearance threshold is "10.0", the contact ramp
// "0.0" and the successive solutions "0". Output File is a yes/no choice from kOutputFile and not
// a file name: its default "No" prints nothing.
constexpr Column kMenu1248[] = {
    {"Maximum Time Step", 10, 12, 3}, {"Threshold Clearance", 10, 15, 1, "10.0"},
    {"Contact Ramp", 10, 15, 1, "0.0"}, {"Successive Solutions", 10, 45, 1, "0"},
    {"Axis System", 10, 9, 1, "Instantaneous", kAxisSystem}, {"Output File", 10, 9, 1, "No", kOutputFile}
};
constexpr Column kMenu1249[] = {{"Shear7 File", 10, 10, 0}, {"Set Name", 10, 10, 1, "All"}};
// The doubled backslashes are C++ escapes; the stored text has single ones. The default is a full
// path down to the executable, although the column is named after a directory. Code using this
// value therefore starts from a program path and should not append a file name to it.
constexpr Column kMenu1254[] = {
    {"Modes File", 10, 10, 0}, {"Shear7 Installed Directory", 10, 10, 1, "C:\\Shear7\\Bin\\Shear7.exe"}
};
constexpr Column kMenu1250[] = {{"Kelvane File", 10, 10, 3}, {"Set Name", 10, 10, 1, "All"}};
// Each coefficient has its own default, so a row with just a set, or with nothing at all, is
// complete: "All", 0.25, 1 and 0.693. kMenu1252 works the same way with defaults of 1, 4.5 and
// -10.6, the last one negative.
constexpr Column kMenu1251[] = {
    {"Set Name", 10, 10, 1, "All"}, {"k1", 10, 14, 1, "0.25"}, {"k2", 10, 14, 1, "1"},
    {"k3", 10, 14, 1, "0.693"}
};
constexpr Column kMenu1252[] = {
    {"Set Name", 10, 10, 1, "All"}, {"a1", 10, 14, 1, "1"}, {"a2", 10, 14, 1, "4.5"},
    {"a3", 10, 14, 1, "-10.6"}
};
constexpr Column kMenu1253[] = {{"Set Name", 10, 10, 1, "All"}};
// The New Block column has the empty default "", so a row that leaves it out still has a text
// there, not a missing value. The lift table, kMenu1256, has identical columns. These two are the
// only menus of kind 8 in the table.
constexpr Column kMenu1255[] = {
    {"New Block", 10, 10, 1, ""}, {"LValue", 7, 15, 0}, {"TValue", 7, 14, 0}, {"Value", 7, 15, 3}
};
constexpr Column kMenu1256[] = {
    {"New Block", 10, 10, 1, ""}, {"LValue", 7, 15, 0}, {"TValue", 7, 14, 0}, {"Value", 7, 15, 3}
};
// Only Mirrored RAOs is a choice list. The last four columns are free text with the default
// "Standard", a word that appears in no list of this group. The menus kMenu1289 to kMenu1292 each
// start with a Name column and cover the same four subjects: heading, units, signs and directions.
constexpr Column kMenu1288[] = {
    {"Vessel Name", 10, 10, 0}, {"Mirrored RAOs", 10, 9, 1, "No", kMirroredRAOs},
    {"Zero Degree Heading", 10, 10, 1, "Standard"}, {"Unit Convention", 10, 10, 1, "Standard"},
    {"Sign Convention", 10, 10, 1, "Standard"}, {"Direction Convention", 10, 10, 1, "Standard"}
};
constexpr Column kMenu1289[] = {
    {"Name", 10, 10, 0}, {"Incident On", 10, 9, 1, "Bow", kIncidentOn}, {"Custom Zero Value", 10, 10, 1}
};
// Wave units and the three angle units are independent, and a row holding a name alone stands for
// hertz and degrees throughout. The defaults must stay equal to texts in kWaveUnits and
// kAngleUnits, brackets included.
constexpr Column kMenu1290[] = {
    {"Name", 10, 10, 0}, {"Wave Units", 10, 9, 1, "Frequency [Hz]", kWaveUnits},
    {"Phase Angle Units", 10, 9, 1, "Degrees", kAngleUnits},
    {"Heading Units", 10, 9, 1, "Degrees", kAngleUnits},
    {"RAO Angular Units", 10, 9, 1, "Degrees", kAngleUnits}
};
constexpr Column kMenu1291[] = {
    {"Name", 10, 10, 0}, {"Response Sign", 10, 9, 1, "Lagging", kResponseSign},
    {"Wave Elevation Sign", 10, 9, 1, "Up", kUpDown},
    {"Wave Heading Sign", 10, 9, 1, "Anti-Clockwise", kWaveHeadingSign}
};
// Six positive directions with defaults of up, forward, port and three right-handed rotations. The
// printed keywords are shorter than the texts for the rotations: "Right Handed" becomes RH. Yaw
// comes before roll and pitch, as in kMenu1105.
constexpr Column kMenu1292[] = {
    {"Name", 10, 10, 0}, {"Positive Heave", 10, 9, 1, "Up", kUpDown},
    {"Positive Surge", 10, 9, 1, "Forward", kPositiveSurge},
    {"Positive Sway", 10, 9, 1, "Port", kPositiveSway},
    {"Positive Yaw", 10, 9, 1, "Right Handed", kHandedness},
    {"Positive Roll", 10, 9, 1, "Right Handed", kHandedness},
    {"Positive Pitch", 10, 9, 1, "Right Handed", kHandedness}
};
constexpr Column kMenu1295[] = {{"Vessel Name", 10, 10, 3}};
constexpr Column kMenu1500[] = {{"Element Number", 14, 11, 0}, {"Rotational Stiffness", 20, 15, 0}};
constexpr Column kMenu1501[] = {
    {"Stiffness damping coefficient", 14, 15, 1, "0.0"}, {"Mass damping coefficient", 14, 15, 1, "0.0"},
    {"Hilber Hughes damping coefficient", 14, 24, 1, "-0.25"}, {"Element Set Name", 14, 10, 1, "All"}
};
// Gathers in one row settings that other menus hold apart: ensembles and time step as in
// kMenu1167, start time as in kMenu1166, and duration and probability as in kMenu1168. The
// defaults agree with those menus, so a changed default there should be compared with the one
// here.
constexpr Column kMenu1502[] = {
    {"No. of Ensembles", 14, 34, 1, "4"}, {"Time Step", 14, 15, 1, "0.5"}, {"Start Time", 14, 15, 1, "0.0"},
    {"Duration", 14, 15, 1, "3.0"}, {"Probability, p", 14, 25, 1, "0.01"}
};
// Version 1 of "Wave - Stokes V". The two equivalent Airy columns default to "0.0" here, while
// kMenu1075 leaves them without a default. A value left out thus reads as zero in this layout and
// as absent in the other.
constexpr Column kMenu1503[] = {
    {"Height", 14, 12, 0}, {"Wave Period", 14, 12, 0}, {"Direction", 14, 26, 1, "0.0"},
    {"Equivalent Airy Wave Amplitude", 14, 12, 3, "0.0"}, {"Equivalent Airy Wave Period", 14, 12, 3, "0.0"}
};
constexpr Column kMenu1504[] = {
    {"Statistics", 20, 9, 1, "No", common::kYesNo}, {"Statistics Start Time", 14, 15, 3},
    {"Motion", 20, 9, 1, "Yes", common::kYesNo}, {"Velocity", 20, 9, 1, "No", common::kYesNo},
    {"Acceleration", 20, 9, 1, "No", common::kYesNo}, {"Reactions", 20, 9, 1, "Yes", common::kYesNo},
    {"Axial Force", 20, 9, 1, "Yes", common::kYesNo}, {"Local-y Shear Force", 20, 9, 1, "Yes", common::kYesNo},
    {"Local-z Shear Force", 20, 9, 1, "Yes", common::kYesNo}, {"Torque", 20, 9, 1, "Yes", common::kYesNo},
    {"Local-y Bending Moment", 20, 9, 1, "Yes", common::kYesNo}, {"Local-z Bending Moment", 20, 9, 1, "Yes", common::kYesNo},
    {"Effective Tension", 20, 9, 1, "Yes", common::kYesNo}, {"Curvature", 20, 9, 1, "Yes", common::kYesNo},
    {"Elements", 35, 10, 3}
};
constexpr Column kMenu1505[] = {
    {"Curve Name", 10, 10, 3}, {"Generalised Stress", 8, 14, 0}, {"Generalised Strain", 8, 14, 0}
};
constexpr Column kMenu1506[] = {
    {"Model as Regular Wave", 5, 9, 1, "No", common::kYesNo}, {"Factor for Wave Period", 14, 12, 1, "0.95"}
};
constexpr Column kMenu1507[] = {
    {"Node", 6, 11, 6}, {"DOF", 5, 19, 6}, {"Amplitude", 5, 12, 3}, {"Phase", 5, 14, 3}, {"Period", 5, 14, 3}
};
// Holds both subroutine files in one row. kMenu1089 and kMenu1122 each hold one of them under the
// plain name "Subroutine File", so the column names differ as well as the number of columns.
constexpr Column kMenu1508[] = {{"B.C. Subroutine File", 30, 10, 3}, {"Drift Subroutine File", 30, 10, 3}};
constexpr Column kMenu1509[] = {{"Start Time", 14, 15, 1, "0.0"}};
constexpr Column kMenu1510[] = {
    {"Set Name", 8, 10, 1, "All"}, {"Bending Stiffness", 12, 9, 1, "Asymmetric", kBendingSymmetry},
    {"EIyy", 7, 10, 2}, {"EIzz", 7, 10, 2}, {"GJ", 7, 10, 2}, {"EA", 7, 10, 2}, {"m", 5, 15, 2},
    {"p", 5, 14, 2}, {"Di", 5, 15, 2, "0.0"}, {"Dd", 5, 15, 2}, {"Db", 5, 15, 2}, {"Do", 5, 15, 3},
    {"Dc", 5, 15, 3}, {"Buoyancy", 7, 9, 1, "Default", common::kBuoyancy}
};
constexpr Column kMenu1511[] = {
    {"Elevation Above Mudline", 23, 14, 0}, {"Velocity", 12, 14, 0}, {"Direction", 12, 26, 2, "0.0"}
};
constexpr Column kMenu1512[] = {{"Duration", 14, 15, 1, "3.0"}, {"Probability, p", 14, 25, 1, "0.01"}};
constexpr Column kMenu1513[] = {
    {"Duration", 14, 15, 1, "3.0"}, {"Extreme Fractile", 14, 15, 0}, {"Percentage Exceedance", 14, 31, 0}
};
constexpr Column kMenu1514[] = {{"Curve Name", 8, 10, 3}, {"M", 7, 15, 2}, {"K", 7, 15, 2}};
constexpr Column kMenu1515[] = {
    {"Seabed Stiffness", 14, 12, 3}, {"Longitudinal Coefficient of Friction", 14, 15, 1, "0.0"},
    {"Transverse Coefficient of Friction", 14, 15, 1, "0.0"}, {"Slope", 14, 14, 1, "0.0"},
    {"Lateral Seabed Stiffness", 14, 15, 1, "0.0"}, {"Suction Stiffness", 14, 15, 1, "0.0"},
    {"Suction Zone Extent", 14, 15, 1, "0.0"}, {"Maximum Characteristic Length", 14, 12, 3}
};
constexpr Column kMenu1518[] = {
    {"Longitudinal Coefficient of Friction", 30, 15, 1, "0.0"},
    {"Transverse Coefficient of Friction", 30, 15, 1, "0.0"}, {"Slope", 14, 14, 1, "0.0"},
    {"Arbitrary Surface File", 30, 10, 3}, {"Maximum Characteristic Length", 14, 12, 3}
};
constexpr Column kMenu1517[] = {
    {"Seabed Stiffness", 14, 12, 3}, {"Longitudinal Coefficient of Friction", 14, 15, 1, "0.0"},
    {"Transverse Coefficient of Friction", 14, 15, 1, "0.0"}, {"Slope", 14, 14, 1, "0.0"},
    {"Arbitrary Surface File", 30, 10, 3}, {"Lateral Seabed Stiffness", 14, 15, 1, "0.0"},
    {"Suction Stiffness", 14, 15, 1, "0.0"}, {"Suction Zone Extent", 14, 15, 1, "0.0"},
    {"Maximum Characteristic Length", 14, 12, 3}
};
constexpr Column kMenu1516[] = {
    {"Set Name", 9, 27, 0}, {"Velocity", 8, 14, 0}, {"Ramp-up Start", 14, 15, 0}, {"Ramp-up End", 14, 15, 0},
    {"Ramp-down Start", 14, 15, 0}, {"Ramp-down End", 14, 15, 0}
};
constexpr Column kMenu1519[] = {
    {"Vessel", 10, 47, 6}, {"Node", 6, 11, 6}, {"DOF", 5, 19, 0}, {"Static Offset", 12, 14, 1, "0.0"},
    {"Displacement", 12, 14, 1, "0.0"}
};
constexpr Column kMenu1520[] = {{"Damping coefficient", 14, 15, 1, "0.0"}};
// Here Vessel has value type 10, whereas kMenu1113 gives it type 47 for a similar set of columns.
// The last column is a frequency and not a period as in that menu, so a value of 0.01 here
// corresponds to a period of 100 there.
constexpr Column kMenu1521[] = {
    {"Vessel", 10, 10, 6}, {"dof", 5, 19, 1}, {"Amplitude", 11, 12, 0}, {"Phase Lag", 11, 26, 1, "0.0"},
    {"Drift Motion Frequency", 24, 12, 0}
};
constexpr Column kMenu1522[] = {
    {"Node", 6, 11, 0}, {"Coordinate Direction", 20, 22, 0}, {"Load Value", 11, 14, 0}
};
constexpr Column kMenu1523[] = {{"Vessel", 10, 10, 0}, {"Name of RAO file", 30, 10, 0}};
constexpr Column kMenu1528[] = {
    {"Node", 13, 11, 0}, {"Coordinate Direction", 20, 22, 0}, {"Amplitude", 20, 12, 0},
    {"Phase", 20, 26, 1, "0.0"}
};
constexpr Column kMenu1538[] = {
    {"Number of steps", 10, 11, 1, "1"}, {"Required tolerance measure", 14, 12, 1, "0.001"},
    {"Maximum number of iterations", 14, 11, 1, "20"},
    {"Include current in initial static", 10, 9, 1, "No", common::kYesNoDigit}
};
constexpr Column kMenu1539[] = {
    {"Amplitude", 12, 14, 0}, {"Wave Period", 12, 12, 0}, {"Direction", 12, 26, 1, "0.0"}
};
constexpr Column kMenu1544[] = {
    {"Amplitude", 12, 14, 0}, {"Direction", 12, 26, 1, "0.0"}, {"Lower frequency", 12, 12, 0},
    {"Upper frequency", 12, 12, 0}, {"No. of frequencies", 12, 12, 0}
};
constexpr Column kMenu1540[] = {{"Name of restart file", 30, 10, 0}};
// Version 1 of "Tolerance", and the longest with seven columns. Versions 2 and 3 drop columns from
// the end: first the relaxation parameter, then the guide surface threshold. The first five
// columns keep their order through all three, though the tolerance loses its default.
constexpr Column kMenu1541[] = {
    {"Tolerance measure", 14, 12, 1, "0.025"}, {"Maximum number of iterations", 14, 11, 1, "20"},
    {"Small Torque Value", 14, 12, 1, "10"}, {"Rigid Surface Threshold Penetration", 14, 12, 3},
    {"Negative Reaction Value", 14, 12, 3}, {"Guide Surface Negative Reaction Threshold", 14, 12, 3},
    {"Relaxation Parameter", 14, 12, 1, "0.8"}
};
constexpr Column kMenu1565[] = {
    {"Tolerance Measure", 14, 12, 3}, {"Maximum Number of Iterations", 14, 11, 1, "20"},
    {"Small Torque Value", 14, 12, 1, "10"}, {"Rigid Surface Threshold Penetration", 14, 12, 3},
    {"Negative Reaction Value", 14, 12, 3}, {"Guide Surface Negative Reaction Threshold", 14, 12, 3}
};
constexpr Column kMenu1542[] = {{"Flexible", 25, 10, 0}, {"Rigid", 25, 10, 0}};
constexpr Column kMenu1543[] = {
    {"Set Name", 14, 10, 3}, {"Embedment Ratio", 14, 15, 3}, {"Seabed Force ", 14, 15, 3}
};
constexpr Column kMenu1545[] = {{"Poisson's Ratio", 17, 21, 1, "0.0"}};
constexpr Column kMenu1562[] = {
    {"Set Name", 10, 10, 1, "All"}, {"Level Above Mudline", 21, 14, 0}, {"Mass Density", 14, 15, 0},
    {"Internal Pressure", 14, 15, 1, "0.0"}, {"Velocity", 14, 15, 1, "0.0"},
    {"Coriolis Force", 15, 9, 2, "Yes", common::kYesNoDigit}, {"Inertial Contribution", 15, 9, 2, "Yes", common::kYesNoDigit}
};
constexpr Column kMenu1563[] = {{"Element Number", 14, 11, 0}, {"Damping Coefficient", 14, 15, 1, "0.0"}};
// Harmonics and wave directions appear twice, under the spellings "No. of ..." and "Number of ..."
// or "Wave Directions", each with kind 3. These are separate columns with separate values, so code
// needs to look at both spellings. The cut-off point defaults to "0.001" here and in kMenu1525,
// but to "0.0" in the related menus below.
constexpr Column kMenu1524[] = {
    {"Wave Height", 14, 12, 0}, {"Peak Period", 14, 12, 0}, {"Max Frequency Increment", 14, 12, 1, "0.05"},
    {"Cut-off Frequency", 14, 12, 1, "0.5"}, {"No. of Harmonics", 14, 11, 3},
    {"No. of Wave Directions", 14, 11, 3, "1"}, {"Dominant Direction", 14, 26, 1, "0.0"},
    {"% Cut-off Point", 14, 31, 1, "0.001"}, {"Number of Harmonics", 14, 11, 3},
    {"Wave Directions", 14, 11, 3, "1"}, {"Wave Spreading Exponent", 14, 46, 1, "2"}
};
constexpr Column kMenu1525[] = {
    {"Wave Height", 14, 12, 0}, {"Peak Period", 14, 12, 0}, {"Cut-off Frequency", 14, 12, 1, "0.5"},
    {"Geometric Progression Factor ", 14, 12, 1, "0.02"}, {"No. of Wave Directions", 14, 11, 1, "1"},
    {"Dominant Direction", 14, 26, 1, "0.0"}, {"% Cut-off Point", 14, 31, 1, "0.001"},
    {"Wave Spreading Exponent", 14, 46, 1, "2"}
};
// Apart from the height and period, each column has kind 3, where version 2 in kMenu1063 uses kind
// 1. "No. of Wave Directions" has no default while "Wave Directions" has "1", so the two spellings
// do not behave alike when left out.
constexpr Column kMenu1526[] = {
    {"Wave Height", 14, 12, 0}, {"Up-crossing Period", 14, 12, 0},
    {"Max Frequency Increment", 14, 12, 3, "0.05"}, {"Cut-off Frequency", 14, 12, 3, "0.5"},
    {"No. of Harmonics", 14, 11, 3}, {"No. of Wave Directions", 14, 11, 3},
    {"Dominant Direction", 14, 26, 3, "0.0"}, {"% Cut-off Point", 14, 31, 3, "0.0"},
    {"Number of Harmonics", 14, 11, 3}, {"Wave Directions", 14, 11, 3, "1"},
    {"Wave Spreading Exponent", 14, 46, 3, "2"}
};
constexpr Column kMenu1527[] = {
    {"Wave Height", 14, 12, 0}, {"Up-crossing Period", 14, 12, 0}, {"Cut-off Frequency", 14, 12, 1, "0.5"},
    {"Geometric Progression Factor ", 14, 12, 1, "0.02"}, {"No. of Wave Directions", 14, 11, 1, "1"},
    {"Dominant Direction", 14, 26, 1, "0.0"}, {"% Cut-off Point", 14, 31, 1, "0.0"},
    {"Wave Spreading Exponent", 14, 46, 1, "2"}
};
// The columns for the second spelling, "No. of Harmonics" and "No. of Wave Directions", come after
// the spreading exponent here, and not before the dominant direction as in kMenu1526. Work by
// column name across these wave layouts, since equal positions hold different quantities.
constexpr Column kMenu1530[] = {
    {"Peak Frequency", 14, 12, 0}, {"Phillips Constant", 14, 12, 1, "0.0081"},
    {"Peakedness Parameter", 14, 12, 3}, {"Max Frequency Increment", 14, 12, 3, "0.05"},
    {"Cut-off Frequency", 14, 12, 3, "0.5"}, {"Number of Harmonics", 14, 11, 3},
    {"Wave Directions", 14, 11, 3, "1"}, {"Dominant Direction", 14, 26, 3, "0.0"},
    {"Wave Spreading Exponent", 14, 46, 3, "2"}, {"No. of Harmonics", 14, 11, 3},
    {"No. of Wave Directions", 14, 11, 3, "1"}, {"% Cut-off Point", 14, 31, 3, "0.0"}
};
constexpr Column kMenu1531[] = {
    {"Peak Frequency", 14, 12, 0}, {"Phillips Constant", 14, 12, 1, "0.0081"},
    {"Peakedness Parameter", 14, 12, 0}, {"Cut-off Frequency", 14, 12, 1, "0.5"},
    {"Geometric Progression Factor ", 14, 12, 1, "0.02"}, {"No. of Wave Directions", 14, 11, 1, "1"},
    {"Dominant Direction", 14, 26, 1, "0.0"}, {"Wave Spreading Exponent", 14, 46, 1, "2"},
    {"% Cut-off Point", 14, 31, 3, "0.0"}
};
constexpr Column kMenu1532[] = {
    {"Wave Height", 14, 12, 0}, {"Up-crossing Period", 14, 12, 0},
    {"Max Frequency Increment", 14, 12, 3, "0.05"}, {"Cut-off Frequency", 14, 12, 3, "0.5"},
    {"Number of Harmonics", 14, 11, 3}, {"Wave Directions", 14, 11, 3, "1"},
    {"Dominant Direction", 14, 26, 3, "0.0"}, {"Wave Spreading Exponent", 14, 46, 3, "2"},
    {"No. of Harmonics", 14, 11, 3}, {"No. of Wave Directions", 14, 11, 3, "1"},
    {"% Cut-off Point", 14, 31, 3, "0.0"}
};
constexpr Column kMenu1533[] = {
    {"Wave Height", 14, 12, 0}, {"Up-crossing Period", 14, 12, 0}, {"Cut-off Frequency", 14, 12, 1, "0.5"},
    {"Geometric Progression Factor ", 14, 12, 1, "0.02"}, {"No. of Wave Directions", 14, 11, 1, "1"},
    {"Dominant Direction", 14, 26, 1, "0.0"}, {"Wave Spreading Exponent", 14, 46, 1, "2"},
    {"% Cut-off Point", 14, 31, 1, "0.0"}
};
constexpr Column kMenu1534[] = {
    {"Wave Height", 14, 12, 0}, {"Peak Period", 14, 12, 0}, {"Max Frequency Increment", 14, 12, 3, "0.05"},
    {"Cut-off Frequency", 14, 12, 3, "0.5"}, {"Number of Harmonics", 14, 11, 3},
    {"Wave Directions", 14, 11, 3, "1"}, {"Dominant Direction", 14, 26, 3, "0.0"},
    {"Wave Spreading Exponent", 14, 46, 3, "2"}, {"No. of Harmonics", 14, 11, 3},
    {"No. of Wave Directions", 14, 11, 3, "1"}, {"% Cut-off Point", 14, 31, 3, "0.0"}
};
constexpr Column kMenu1535[] = {
    {"Wave Height", 14, 12, 0}, {"Peak Period", 14, 12, 0}, {"Cut-off Frequency", 14, 12, 1, "0.5"},
    {"Geometric Progression Factor ", 14, 12, 1, "0.02"}, {"No. of Wave Directions", 14, 11, 1, "1"},
    {"Dominant Direction", 14, 26, 1, "0.0"}, {"Wave Spreading Exponent", 14, 46, 1, "2"},
    {"% Cut-off Point", 14, 31, 1, "0.0"}
};
// The cut-off column is named "% cut-off point" in lower case, while the other wave menus write "%
// Cut-off Point". Number of Harmonics has kind 0 and there is no second spelling of it, although
// the wave directions still appear under both names.
constexpr Column kMenu1536[] = {
    {"Max Frequency Increment", 14, 12, 1, "0.05"}, {"Number of Harmonics", 14, 11, 0},
    {"Wave Directions", 14, 11, 3, "1"}, {"Dominant Direction", 14, 26, 3, "0.0"},
    {"Wave Spreading Exponent", 14, 46, 3, "2"}, {"No. of Wave Directions", 14, 11, 3, "1"},
    {"% cut-off point", 14, 31, 3, "0.0"}
};
constexpr Column kMenu1537[] = {
    {"Geometric Progression Factor ", 14, 12, 1, "0.02"}, {"No. of Wave Directions", 14, 11, 1, "1"},
    {"Dominant Direction", 14, 26, 1, "0.0"}, {"Wave Spreading Exponent", 14, 46, 3, "2"},
    {"% Cut-off Point", 14, 31, 3, "0.0"}
};
constexpr Column kMenu1566[] = {
    {"Set Name", 10, 10, 1, "All"}, {"Level Above Mudline", 21, 14, 0}, {"Mass Density", 14, 15, 0},
    {"Internal Pressure", 14, 15, 1, "0.0"}, {"Velocity", 14, 15, 1, "0.0"},
    {"Coriolis Force", 15, 9, 2, "Yes", common::kYesNoDigit}, {"Axial Inertia", 15, 9, 2, "Yes", common::kYesNoDigit},
    {"Lateral Inertia", 15, 9, 2, "Yes", kLateralInertia}
};
constexpr Column kMenu1546[] = {
    {"Floating Body", 10, 10, 0}, {"Mass", 10, 12, 0}, {"Roll Inertia", 10, 12, 0},
    {"Pitch Inertia", 10, 12, 0}, {"Yaw Inertia", 10, 12, 0}
};
constexpr Column kMenu1547[] = {
    {"Floating Body", 10, 10, 0}, {"Surge", 10, 15, 0}, {"Sway", 10, 15, 0}, {"Heave", 10, 15, 0},
    {"Roll", 10, 15, 0}, {"Pitch", 10, 15, 0}, {"Yaw", 10, 15, 0}
};
constexpr Column kMenu1548[] = {
    {"Floating Body", 14, 10, 0}, {"CoG Node", 14, 11, 0}, {"CoB Node", 14, 11, 3},
    {"RAO Reference Node", 14, 11, 3}, {"CoD Node", 14, 11, 3}
};
// Same columns and widths as kMenu1208 with value type 12 in place of 15 for the six dimensions.
// kMenu1546 differs from kMenu1205 in the same way, for mass and inertias. The stiffness menus
// kMenu1206 and kMenu1547 are fully alike, with type 15 in both.
constexpr Column kMenu1549[] = {
    {"Floating Body", 14, 10, 0}, {"Longitudinal Body Area", 20, 12, 0}, {"Transverse Body Area", 18, 12, 0},
    {"Forward CoG Length", 18, 12, 0}, {"Aft CoG Length", 15, 12, 0}, {"Draft", 7, 12, 0}, {"Beam", 7, 12, 0}
};
constexpr Column kMenu1564[] = {{"Floating Body", 8, 10, 0}, {"Vessel Heading", 14, 26, 0}};
constexpr Column kMenu1550[] = {{"Floating Body", 10, 10, 0}, {"File Name", 30, 10, 0}};
constexpr Column kMenu1551[] = {{"Floating Body", 10, 10, 0}, {"File Name", 30, 10, 0}};
constexpr Column kMenu1552[] = {{"Floating Body", 10, 10, 0}, {"File Name", 30, 10, 0}};
constexpr Column kMenu1553[] = {{"Floating Body", 10, 10, 0}, {"File Name", 30, 10, 0}};
constexpr Column kMenu1554[] = {
    {"Floating Body", 10, 10, 0}, {"Type", 10, 9, 1, "Constant", kConstantOrFrequency},
    {"File Name", 30, 10, 0}
};
constexpr Column kMenu1555[] = {
    {"Floating Body", 10, 10, 0}, {"Type", 10, 9, 1, "Constant", kConstantOrFrequency},
    {"File Name", 30, 10, 0}
};
constexpr Column kMenu1556[] = {{"Floating Body", 10, 10, 0}, {"File Name", 30, 10, 0}};
constexpr Column kMenu1557[] = {{"Floating Body", 10, 10, 0}, {"File Name", 30, 10, 0}};
constexpr Column kMenu1558[] = {{"Floating Body", 10, 10, 0}, {"File Name", 30, 10, 0}};
constexpr Column kMenu1559[] = {
    {"Floating Body 1", 10, 10, 0}, {"Floating Body 2", 10, 10, 0}, {"File Name", 30, 10, 0}
};
// The default is written out as nullptr because the choice list comes after it in the column;
// leaving it out would put the list in the place of the default. The type thus has no fallback
// here, in contrast to kMenu1221, where it is "Constant".
constexpr Column kMenu1560[] = {
    {"Floating Body", 10, 10, 0}, {"Type", 10, 9, 0, nullptr, kConstantOrFrequency}, {"File Name", 30, 10, 0}
};
constexpr Column kMenu1561[] = {{"Floating Body", 10, 10, 0}, {"Reference Frequency", 10, 14, 0}};

// {id, name, version, kind, columns}
constexpr Menu kMenus[] = {
    {1000, "Nodes - Define Directly", 1, 2, kMenu1000},
    {1001, "Nodes - Generate on a Line", 1, 2, kMenu1001},
    {1026, "Nodes - Equivalent", 1, 2, kMenu1026},
    {1002, "Elements - Define Directly", 1, 2, kMenu1002},
    {1003, "Elements - Generate", 1, 2, kMenu1003},
    {1004, "Cables - Define Cables", 1, 2, kMenu1004},
    {1005, "Cable - Define Nodes", 1, 2, kMenu1005},
    {1006, "Cable - Generate Nodes", 1, 2, kMenu1006},
    {1007, "Define Element Sets", 1, 2, kMenu1007},
    {1027, "Auxiliary Nodes - Define", 1, 2, kMenu1027},
    {1028, "Auxiliary Elements - Define", 1, 2, kMenu1028},
    {1029, "Auxiliary Bodies - Define", 1, 2, kMenu1029},
    {1106, "Auxiliary Panels - Define", 1, 2, kMenu1106},
    {1107, "Auxiliary Panel Bodies - Define", 1, 2, kMenu1107},
    {1008, "Geometric Properties", 2, 2, kMenu1008},
    {1108, "Hysteresis Moment/Curvature Curves", 2, 2, kMenu1108},
    {1009, "Rigid Riser Geometric Properties", 1, 2, kMenu1009},
    {1030, "Generalised Stress/Strain Curves", 1, 2, kMenu1030},
    {1031, "Direct Stress/Strain Curves", 1, 2, kMenu1031},
    {1010, "Hydrodynamic Properties", 1, 2, kMenu1010},
    {1012, "Buoy Structure Hydrodynamic Properties", 1, 2, kMenu1012},
    {1011, "Hydrodynamic Properties as a Function of Reynolds No.", 1, 2, kMenu1011},
    {1014, "Moonpool Hydrodynamic Properties", 1, 2, kMenu1014},
    {1013, "Moonpool Properties", 1, 2, kMenu1013},
    {1184, "Non-linear Drag Lift", 1, 2, kMenu1184},
    {1015, "Linear Springs", 1, 2, kMenu1015},
    {1016, "Non-linear Springs", 1, 2, kMenu1016},
    {1017, "Drag Chains - Define Directly", 1, 2, kMenu1017},
    {1018, "Drag Chains - Generate", 1, 2, kMenu1018},
    {1019, "Define Hinges", 1, 2, kMenu1019},
    {1020, "Point Masses", 1, 2, kMenu1020},
    {1023, "Point Buoys", 1, 2, kMenu1023},
    {1022, "Node Springs", 1, 2, kMenu1022},
    {1021, "Tapered Joints", 1, 2, kMenu1021},
    {1024, "Buoy Properties", 1, 2, kMenu1024},
    {1035, "Damper Elements", 2, 2, kMenu1035},
    {1239, "Damper Data", 1, 2, kMenu1239},
    {1025, "Guide Surfaces Properties", 1, 2, kMenu1025},
    {1041, "Zero-gap Guide Surfaces Properties", 1, 2, kMenu1041},
    {1037, "Define Flex Joints", 1, 2, kMenu1037},
    {1038, "Moment Angle Curve", 1, 2, kMenu1038},
    {1036, "Winch Elements", 2, 2, kMenu1036},
    {1032, "Stiffener Properties", 1, 2, kMenu1032},
    {1033, "Stiffener Curves", 1, 2, kMenu1033},
    {1294, "Local Axes - Define", 1, 2, kMenu1294},
    {1293, "Buoy Properties - Rotational", 1, 2, kMenu1293},
    {1034, "Calm Buoy Properties - Define", 1, 1, kMenu1034},
    {1047, "Ocean - Properties", 1, 1, common::kOceanColumns},
    {1048, "Constant Loads - Point", 1, 2, kMenu1048},
    {1049, "Constant Loads - Distributed", 1, 2, kMenu1049},
    {1183, "Harmonic Loads", 1, 2, kMenu1183},
    {1050, "Subroutine Loads - Point", 1, 2, kMenu1050},
    {1051, "Subroutine Loads - Distributed", 1, 2, kMenu1051},
    {1052, "Subroutine File", 1, 1, kMenu1052},
    {1172, "Timetrace Loads - Point", 1, 2, kMenu1172},
    {1173, "Timetrace Loads - Distributed", 1, 2, kMenu1173},
    {1054, "Current - Uniform", 1, 1, kMenu1054},
    {1055, "Current - Piecewise Linear", 2, 2, kMenu1055},
    {1056, "Current - Piecewise Linear - MWL Down", 1, 2, kMenu1056},
    {1057, "Current - User Subroutine", 1, 1, kMenu1057},
    {1062, "Wave - Regular Airy", 1, 2, kMenu1062},
    {1074, "Wave - Stokes V", 2, 1, kMenu1074},
    {1075, "Wave - Stokes V - Equivalent Airy", 1, 1, kMenu1075},
    {1076, "Wave - Stokes V - Superposition of Harmonics", 1, 1, kMenu1076},
    {1063, "Wave - Pierson Moskowitz", 2, 2, kMenu1063},
    {1077, "Wave - Pierson Moskowitz - Geometric Progression", 2, 2, kMenu1077},
    {1236, "Wave - Deans Stream - Multiple Order", 1, 1, common::kDeansStreamColumns},
    {1237, "Wave - Deans Stream - Equivalent Airy", 1, 1, kMenu1237},
    {1238, "Wave - Deans Stream - Superposition of Harmonics", 1, 1, common::kDeansStreamColumns},
    {1064, "Wave - Pierson Moskowitz - Hs/Tp", 2, 2, kMenu1064},
    {1078, "Wave - Pierson Moskowitz - Hs/Tp - Geometric Progression", 2, 2, kMenu1078},
    {1065, "Wave - Jonswap", 2, 2, kMenu1065},
    {1079, "Wave - Jonswap - Geometric Progression", 2, 2, kMenu1079},
    {1066, "Wave - Jonswap - Hs/Tz", 2, 2, kMenu1066},
    {1080, "Wave - Jonswap - Hs/Tz - Geometric Progression", 2, 2, kMenu1080},
    {1067, "Wave - Jonswap - Hs/Tp", 2, 2, kMenu1067},
    {1081, "Wave - Jonswap - Hs/Tp - Geometric Progression", 2, 2, kMenu1081},
    {1241, "Wave - Jonswap - Hs/Tp/Gamma", 1, 2, kMenu1241},
    {1242, "Wave - Jonswap - Hs/Tp/Gamma - Geometric Progression", 1, 2, kMenu1242},
    {1069, "Wave - Ochi-Hubble - Equal Area", 1, 2, kMenu1069},
    {1083, "Wave - Ochi-Hubble - Geometric Progression", 1, 2, kMenu1083},
    {1245, "Wave - Torsethaugen - Equal Area", 1, 2, kMenu1245},
    {1246, "Wave - Torsethaugen - Geometric Progression", 1, 2, kMenu1246},
    {1084, "Wave - Time History", 1, 2, kMenu1084},
    {1068, "Wave - User Specified", 2, 5, kMenu1068},
    {1082, "Wave - User Specified - Geometric Progression", 2, 5, kMenu1082},
    {1070, "Define - User Spectrum", 1, 2, kMenu1070},
    {1071, "Define - User Spectrum - 2", 1, 2, kMenu1071},
    {1072, "Wave - Random Number Seed", 1, 1, kMenu1072},
    {1073, "Wave - Equivalent Regular", 2, 1, kMenu1073},
    {1085, "Boundary - Constant", 1, 2, kMenu1085},
    {1086, "Boundary - Vessel", 2, 2, kMenu1086},
    {1087, "Boundary - Subroutine", 1, 2, kMenu1087},
    {1088, "RAO Files", 1, 2, kMenu1088},
    {1089, "Boundary - Subroutine File", 1, 1, kMenu1089},
    {1092, "Boundary - Sinusoidal", 1, 2, kMenu1092},
    {1182, "Boundary - Harmonic", 1, 2, kMenu1182},
    {1104, "Vessel - Initial Position", 1, 2, kMenu1104},
    {1105, "Vessel - Offset from Initial Position", 1, 2, kMenu1105},
    {1090, "Boundary Timetrace - Displacement", 1, 2, kMenu1090},
    {1091, "Boundary Timetrace - Reference Point", 1, 2, kMenu1091},
    {1093, "Internal Fluid", 3, 2, kMenu1093},
    {1094, "Rigid Surface", 2, 1, kMenu1094},
    {1095, "Elastic Surface", 3, 1, kMenu1095},
    {1175, "Embedment", 1, 2, kMenu1175},
    {1096, "Wave Kinematics", 1, 1, kMenu1096},
    {1097, "Temperature", 1, 2, kMenu1097},
    {1098, "Poisson's Ratio", 2, 2, kMenu1098},
    {1099, "Slugs", 1, 2, kMenu1099},
    {1202, "Coatings", 1, 2, kMenu1202},
    {1109, "Calm Buoy Forces - Define", 1, 6, kMenu1109},
    {1110, "P-y Curves - Defined by Depth", 1, 2, kMenu1110},
    {1111, "P-y Curves - Defined by Node", 1, 2, kMenu1111},
    {1136, "Time - Fixed", 1, 1, kMenu1136},
    {1137, "Time - Variable", 1, 1, kMenu1137},
    {1174, "Re Output", 1, 1, kMenu1174},
    {1179, "Time Stepping - Generalised Alpha", 1, 1, kMenu1179},
    {1180, "Time Stepping - Hilber-Hughes", 1, 1, kMenu1180},
    {1150, "Title - Specify", 1, 1, kMenu1150},
    {1148, "QA Information - Specify", 1, 1, kMenu1148},
    {1149, "Additional Comments - Specify", 1, 2, kMenu1149},
    {1151, "Database", 1, 1, kMenu1151},
    {1152, "Database Custom Options", 2, 1, kMenu1152},
    {1153, "Restart", 1, 1, kMenu1153},
    {1154, "Damping", 3, 2, kMenu1154},
    {1158, "Damping - Formulation", 1, 1, kMenu1158},
    {1181, "Damping - Deformation", 2, 2, kMenu1181},
    {1155, "Tolerance", 3, 1, kMenu1155},
    {1156, "Integration", 1, 1, kMenu1156},
    {1157, "Print", 1, 1, kMenu1157},
    {1201, "Nonlinear Static", 2, 1, kMenu1201},
    {1160, "Wake - Huse's Formulation", 1, 1, kMenu1160},
    {1161, "Timetrace - Storage", 1, 1, kMenu1161},
    {1166, "Timetrace - Statistics", 1, 1, kMenu1166},
    {1167, "Timetrace - Spectra", 1, 1, kMenu1167},
    {1162, "Timetrace - Motion", 1, 2, kMenu1162},
    {1163, "Timetrace - Reaction", 1, 2, kMenu1163},
    {1164, "Timetrace - Force", 1, 2, kMenu1164},
    {1165, "Properties - Stress", 1, 2, kMenu1165},
    {1168, "Extreme Values - Rayleigh", 2, 1, kMenu1168},
    {1169, "Extreme Values - Weibull", 2, 1, kMenu1169},
    {1113, "Vessel Motion - Sinusoidal Drift - Define", 1, 2, kMenu1113},
    {1114, "Vessel Motion - Timetrace Drift - Define", 1, 2, kMenu1114},
    {1119, "Vessel Motion - Timetrace - Define", 1, 2, kMenu1119},
    {1112, "Vessel Motion - Constant Motion - Define", 1, 2, kMenu1112},
    {1122, "Vessel Motion - Drift - Subroutine File", 1, 1, kMenu1122},
    {1128, "Moored Vessel - Location - Define", 1, 1, kMenu1128},
    {1129, "Moored Vessel - Mass - Define", 1, 1, kMenu1129},
    {1132, "Moored Vessel - Wind Properties - Define", 1, 1, kMenu1132},
    {1130, "Moored Vessel - Geometry - Define", 1, 1, kMenu1130},
    {1131, "Moored Vessel - Damping - Define", 1, 1, kMenu1131},
    {1133, "Moored Vessel - Thruster Loads - Define", 1, 2, kMenu1133},
    {1134, "Moored Vessel - Moments - Define", 1, 1, kMenu1134},
    {1135, "Moored Vessel - Files - Specify", 1, 1, kMenu1135},
    {1042, "Pipe-in-Pipe Sections", 1, 2, kMenu1042},
    {1043, "Define Pipe-in-Pipe Connections", 1, 2, kMenu1043},
    {1044, "Generate Pipe-in-Pipe Connections", 1, 2, kMenu1044},
    {1045, "Pipe-in-Pipe Stiffness", 1, 2, kMenu1045},
    {1046, "Damping Ratio", 1, 2, kMenu1046},
    {1188, "Frequency Domain - Tolerance", 1, 1, kMenu1188},
    {1187, "Frequency Domain - Damping", 1, 1, kMenu1187},
    {1189, "Frequency Domain - Damping Ratio", 1, 1, kMenu1189},
    {1190, "Constraints", 1, 2, kMenu1190},
    {1193, "Loads - Vessel", 1, 2, kMenu1193},
    {1194, "Loads - RAO File", 1, 1, kMenu1194},
    {1195, "Wave - Selected Frequencies", 1, 2, kMenu1195},
    {1196, "Seabed - Friction", 1, 1, kMenu1196},
    {1197, "Frequency Domain - Wave - Multiple Regular Airy", 1, 1, kMenu1197},
    {1205, "Body - Frequency-Independent Inertia", 1, 2, kMenu1205},
    {1206, "Body - Hydrostatic Stiffness", 1, 2, kMenu1206},
    {1207, "Body - Nodal Locations", 2, 2, kMenu1207},
    {1208, "Body - Geometry", 1, 2, kMenu1208},
    {1224, "Body - Frequency", 2, 2, kMenu1224},
    {1225, "Body - Retardation", 1, 2, kMenu1225},
    {1209, "Characteristics - Force RAO File", 1, 2, kMenu1209},
    {1210, "Characteristics - Wind Force Coefficients File", 1, 2, kMenu1210},
    {1211, "Characteristics - Current Force Coefficients File", 1, 2, kMenu1211},
    {1212, "Characteristics - QTF Coefficients File", 1, 2, kMenu1212},
    {1213, "Characteristics - QTF Calibration Coefficients File", 1, 2, kMenu1213},
    {1216, "Added Mass - Added Mass Cut-off File", 1, 2, kMenu1216},
    {1214, "Added Mass - Added Mass File", 1, 2, kMenu1214},
    {1215, "Radiation Damping - Radiation Damping File", 1, 2, kMenu1215},
    {1219, "Radiation Damping - Radiation Damping Cut-off File", 1, 2, kMenu1219},
    {1217, "Viscous Drag - Viscous Drag Coefficients File", 1, 2, kMenu1217},
    {1218, "Viscous Drag - Viscous Drag Subroutine", 1, 2, kMenu1218},
    {1227, "Viscous Drag - Viscous Drag Subroutine File", 1, 1, kMenu1227},
    {1228, "Coupling - Added Mass Coupling Cut-off File", 1, 2, kMenu1228},
    {1229, "Coupling - Radiation Damping Coupling Cut-off File", 1, 2, kMenu1229},
    {1220, "Coupling - Radiation Damping Coupling File", 1, 2, kMenu1220},
    {1221, "Coupling - Added Mass Coupling File", 1, 2, kMenu1221},
    {1222, "WAMIT - WAMIT Output Files", 1, 2, kMenu1222},
    {1247, "Clashing Regions", 1, 2, kMenu1247},
    {1248, "Clashing Solution Parameters", 1, 1, kMenu1248},
    {1249, "VIV Drag Data - Specify", 1, 1, kMenu1249},
    {1254, "VIV Effects Data - Specify", 1, 1, kMenu1254},
    {1250, "Upstream Structure Data - Specify", 1, 1, kMenu1250},
    {1251, "Huse's Formulation Data - Specify", 1, 1, kMenu1251},
    {1252, "Blevins' Formulation Data - Specify", 1, 1, kMenu1252},
    {1253, "User-Defined Data - Specify", 1, 1, kMenu1253},
    {1255, "Drag Coefficients - Specify", 1, 8, kMenu1255},
    {1256, "Lift Coefficients - Specify", 1, 8, kMenu1256},
    {1288, "RAO Conversion - Define", 1, 2, kMenu1288},
    {1289, "RAO Conversion - Zero Degree Heading", 1, 2, kMenu1289},
    {1290, "RAO Conversion - Unit Convention", 1, 2, kMenu1290},
    {1291, "RAO Conversion - Sign Convention", 1, 2, kMenu1291},
    {1292, "RAO Conversion - Direction Convention", 1, 2, kMenu1292},
    {1295, "Vessel Response", 1, 1, kMenu1295},
    {1500, "Define Articulations", 1, 2, kMenu1500},
    {1501, "Damping", 2, 1, kMenu1501},
    {1502, "Random Sea Postprocessing Settings", 1, 1, kMenu1502},
    {1503, "Wave - Stokes V", 1, 1, kMenu1503},
    {1504, "Database Custom Options", 1, 1, kMenu1504},
    {1505, "Non-linear Material Stress Strain Curves", 1, 2, kMenu1505},
    {1506, "Wave - Equivalent Regular", 1, 1, kMenu1506},
    {1507, "Boundary Sinusoidal", 1, 2, kMenu1507},
    {1508, "Subroutine Files", 1, 1, kMenu1508},
    {1509, "Timetrace - Start", 1, 1, kMenu1509},
    {1510, "Geometric Properties", 1, 2, kMenu1510},
    {1511, "Current - Piecewise Linear", 1, 2, kMenu1511},
    {1512, "Extreme Values - Ochi", 1, 1, kMenu1512},
    {1513, "Extreme Values - Weibull", 1, 1, kMenu1513},
    {1514, "Hysteresis Properties", 1, 2, kMenu1514},
    {1515, "Elastic Surface", 1, 1, kMenu1515},
    {1518, "Rigid Surface", 1, 1, kMenu1518},
    {1517, "Elastic Surface", 2, 1, kMenu1517},
    {1516, "Winch Elements", 1, 2, kMenu1516},
    {1519, "Boundary - Vessel", 1, 2, kMenu1519},
    {1520, "Damping", 1, 1, kMenu1520},
    {1521, "Vessel - Drift", 1, 2, kMenu1521},
    {1522, "Loads - Point", 1, 2, kMenu1522},
    {1523, "Vessel - RAO file", 1, 2, kMenu1523},
    {1528, "Loads - Harmonic", 1, 2, kMenu1528},
    {1538, "Nonlinear Static", 1, 1, kMenu1538},
    {1539, "Wave - One regular", 1, 1, kMenu1539},
    {1544, "Wave - Many regular", 1, 1, kMenu1544},
    {1540, "Displaced", 1, 1, kMenu1540},
    {1541, "Tolerance", 1, 1, kMenu1541},
    {1565, "Tolerance", 2, 1, kMenu1565},
    {1542, "Riser Type", 1, 1, kMenu1542},
    {1543, "Seabed - Embedment", 1, 1, kMenu1543},
    {1545, "Poisson's Ratio", 1, 1, kMenu1545},
    {1562, "Internal Fluid", 1, 2, kMenu1562},
    {1563, "Linear Damper Elements", 1, 2, kMenu1563},
    {1524, "Wave - Pierson Moskowitz - HS/TP", 1, 2, kMenu1524},
    {1525, "Wave - Pierson Moskowitz - HS/TP - Geometric Progression", 1, 2, kMenu1525},
    {1526, "Wave - Pierson Moskowitz", 1, 2, kMenu1526},
    {1527, "Wave - Pierson Moskowitz - Geometric Progression", 1, 2, kMenu1527},
    {1530, "Wave - Jonswap", 1, 2, kMenu1530},
    {1531, "Wave - Jonswap - Geometric Progression", 1, 2, kMenu1531},
    {1532, "Wave - Jonswap - Hs/Tz", 1, 2, kMenu1532},
    {1533, "Wave - Jonswap - Hs/Tz - Geometric Progression", 1, 2, kMenu1533},
    {1534, "Wave - Jonswap - Hs/Tp", 1, 2, kMenu1534},
    {1535, "Wave - Jonswap - Hs/Tp - Geometric Progression", 1, 2, kMenu1535},
    {1536, "Wave - User Specified", 1, 5, kMenu1536},
    {1537, "Wave - User Specified - Geometric Progression", 1, 5, kMenu1537},
    {1566, "Internal Fluid", 2, 2, kMenu1566},
    {1546, "Body - Frequency-Independent Inertia", 1, 2, kMenu1546},
    {1547, "Body - Hydrostatic Stiffness", 1, 2, kMenu1547},
    {1548, "Body - Nodal Locations", 1, 2, kMenu1548},
    {1549, "Body - Geometry", 1, 2, kMenu1549},
    {1564, "Body - Heading", 1, 2, kMenu1564},
    {1550, "Characteristics - Force RAO File", 1, 2, kMenu1550},
    {1551, "Characteristics - Wind Force Coefficients File", 1, 2, kMenu1551},
    {1552, "Characteristics - Current Force Coefficients File", 1, 2, kMenu1552},
    {1553, "Characteristics - QTF Coefficients File", 1, 2, kMenu1553},
    {1554, "Added Mass - Added Mass File", 1, 2, kMenu1554},
    {1555, "Damping - Radiation Damping File", 1, 2, kMenu1555},
    {1556, "FB - Added Mass Cut Off Frequency", 1, 2, kMenu1556},
    {1557, "Viscous Drag - Viscous Drag Coefficients File", 1, 2, kMenu1557},
    {1558, "FB - Damping Cut Off Frequency", 1, 2, kMenu1558},
    {1559, "Coupling - Radiation Damping Coupling File", 1, 2, kMenu1559},
    {1560, "Coupling - Added Mass Coupling File", 1, 2, kMenu1560},
    {1561, "Added Mass - Reference Frequency", 1, 2, kMenu1561},
};

// Values of each option, named after the option id: {value id, display text}.
constexpr OptionValue kOption1000[] = {
    {1053, "None"}, {1054, "Uniform"}, {1055, "Piecewise linear"}, {1056, "Piecewise linear-MWL Down"},
    {1057, "User"}
};
// Value ids are numbered apart from option ids, and option ids overlap menu ids: 1001 is both this
// option and the menu "Nodes - Generate on a Line". An id has meaning only together with the table
// it is looked up in.
constexpr OptionValue kOption1001[] = {{1059, "Ambient"}, {1060, "MWL"}};
constexpr OptionValue kOption1002[] = {{1102, "Equal Area"}, {1103, "Geometric Progression"}};
// Both value ids are also menu ids: 1136 is "Time - Fixed" and 1137 is "Time - Variable". The same
// match holds in kOption1000, whose values 1054 to 1057 are the current menus, while its "None",
// 1053, has no menu. Renumbering such a menu would break the match.
constexpr OptionValue kOption1003[] = {{1136, "Fixed"}, {1137, "Variable"}};
constexpr OptionValue kOption1004[] = {{1180, "Hilber-Hughes"}, {1179, "Generalised Alpha"}};
constexpr OptionValue kOption1005[] = {{1143, "Nonlinear"}, {1144, "Linear"}};
// The ids are not in rising order: 1185 stands between 1140 and 1141. A search that relies on
// sorted ids would miss entries, so values have to be found by comparing each one. "Mooring" is
// refined by a further option, kOption1007, with ids of its own.
constexpr OptionValue kOption1006[] = {
    {1139, "Static"}, {1140, "Dynamic"}, {1185, "Frequency Domain Dynamic"}, {1141, "Quasi-static"},
    {1142, "Mooring"}
};
constexpr OptionValue kOption1007[] = {
    {1145, "Static Fixed"}, {1146, "Static Mooring"}, {1147, "Dynamic Mooring"}
};
// 1160 is also the id of the menu "Wake - Huse's Formulation", while 1159 matches no menu in the
// table. The text "Huse's Formulation" occurs again in kOption1029 with the id 1255, so a display
// text identifies a value only within its own option.
constexpr OptionValue kOption1008[] = {{1159, "None"}, {1160, "Huse's Formulation"}};
constexpr OptionValue kOption1009[] = {{1170, "Database"}, {1171, "No Database"}};
constexpr OptionValue kOption1010[] = {{1115, "Drift"}, {1116, "Timetrace"}};
// The two values match the menus 1113 and 1114, sinusoidal and timetrace drift. The option before
// it has no such match: its "Timetrace" is 1116, whereas the menu "Vessel Motion - Timetrace -
// Define" has the id 1119.
constexpr OptionValue kOption1011[] = {{1113, "Sinusoidal Drift"}, {1114, "Timetrace Drift"}};
constexpr OptionValue kOption1012[] = {{1120, "Global Axis"}, {1121, "Local Axis"}};
constexpr OptionValue kOption1013[] = {{1117, "Large Angles"}, {1118, "Small Angles"}};
constexpr OptionValue kOption1014[] = {{1123, "Hs/Tz"}, {1124, "Hs/Tp"}};
// Four ways to specify a Jonswap wave. The texts "Hs/Tz" and "Hs/Tp" also occur in kOption1014 but
// with the ids 1123 and 1124 instead of 1126 and 1127, so an id taken from one option is not valid
// in the other.
constexpr OptionValue kOption1015[] = {
    {1125, "Normal"}, {1126, "Hs/Tz"}, {1127, "Hs/Tp"}, {1240, "Hs/Tp/Gamma"}
};
constexpr OptionValue kOption1016[] = {{1110, "Depth"}, {1111, "Node number"}};
constexpr OptionValue kOption1017[] = {
    {1075, "Equivalent Airy Wave"}, {1074, "Fifth Order"}, {1076, "Superposition of Harmonics"}
};
// Each value is the id of a Deans Stream menu: 1237 uses its own columns, and 1236 and 1238 share
// the common ones. The equivalent Airy wave comes first although its id is not the lowest, as in
// kOption1017, so the first entry is not the smallest id.
constexpr OptionValue kOption1027[] = {
    {1237, "Equivalent Airy Wave"}, {1236, "Multiple Order"}, {1238, "Superposition of Harmonics"}
};
constexpr OptionValue kOption1018[] = {{1039, "Constant"}, {1040, "Instantaneous"}};
constexpr OptionValue kOption1019[] = {{1168, "Rayleigh"}, {1169, "Weibull"}};
constexpr OptionValue kOption1020[] = {{1176, "Bandwidth optimisation"}, {1177, "No optimisation"}};
constexpr OptionValue kOption1021[] = {{1100, "Static and Dynamic"}, {1101, "Dynamic Only"}};
constexpr OptionValue kOption1022[] = {{1200, "Single Regular"}, {1199, "Multiple Regular"}};
constexpr OptionValue kOption1023[] = {{1203, "Include Friction"}, {1204, "Exclude Friction"}};
constexpr OptionValue kOption1024[] = {{1230, "Constant"}, {1231, "Frequency Dependent"}};
constexpr OptionValue kOption1025[] = {{1232, "Constant"}, {1233, "Frequency Dependent"}};
constexpr OptionValue kOption1026[] = {{1234, "Coefficients"}, {1235, "Subroutine"}};
constexpr OptionValue kOption1028[] = {{1243, "Animation"}, {1244, "No Animation"}};
// Here equal numbers do not mean a matching menu. The menus 1255 and 1256 are the drag and lift
// coefficient tables, while the menus for these three formulations are 1251, 1252 and 1253. Code
// that goes from a value id straight to a menu id must leave this option out.
constexpr OptionValue kOption1029[] = {
    {1255, "Huse's Formulation"}, {1256, "Blevins' Formulation"}, {1257, "User-Defined"}
};
constexpr OptionValue kOption1030[] = {{1258, "No"}, {1259, "Yes"}};
// The first value has the id 0 and the text "<unread>", which belongs to no menu; the others match
// the extreme value menus 1512 and 1513. The option is marked inactive in kOptions, so none of
// these values takes effect when read.
constexpr OptionValue kOption1500[] = {{0, "<unread>"}, {1512, "Ochi"}, {1513, "Weibull"}};
// Holds the same two ids and texts as kOption1014, but belongs to the inactive option "PM Type". A
// file may carry both settings; only the active option's value counts, even where the two
// disagree.
constexpr OptionValue kOption1501[] = {{1123, "Hs/Tz"}, {1124, "Hs/Tp"}};

// {id, name, active (false: a legacy option whose value is ignored), values}
constexpr Option kOptions[] = {
    {1000, "Current", true, kOption1000},
    {1001, "Current Stretching", true, kOption1001},
    {1002, "Discretisation", true, kOption1002},
    {1003, "Time", true, kOption1003},
    {1004, "Time Stepping", true, kOption1004},
    {1005, "Solution", true, kOption1005},
    {1006, "Analysis Type", true, kOption1006},
    {1007, "Mooring Analysis Type", true, kOption1007},
    {1008, "Wake Effects", true, kOption1008},
    {1009, "Database Option", true, kOption1009},
    {1010, "Vessel Motion Drift Type Options", true, kOption1010},
    {1011, "Vessel Motion Drift Options", true, kOption1011},
    {1012, "Vessel Motion Axis Type Options", true, kOption1012},
    {1013, "Vessel Motion Angle Type Options", true, kOption1013},
    {1014, "Pierson-Moskowitz Wave Type Options", true, kOption1014},
    {1015, "Jonswap Wave Type Options", true, kOption1015},
    {1016, "Soil Modelling - P-y Curves", true, kOption1016},
    {1017, "Stokes V Wave Type Options", true, kOption1017},
    {1027, "Deans Stream Wave Type Options", true, kOption1027},
    {1018, "Reynolds Number - Type", true, kOption1018},
    {1019, "Extreme Values - Type", true, kOption1019},
    {1020, "Bandwidth Optimisation Option", true, kOption1020},
    {1021, "Hysteresis Dynamic Option", true, kOption1021},
    {1022, "Regular Wave Type Options", true, kOption1022},
    {1023, "Include Friction Option", true, kOption1023},
    {1024, "Added Mass Type Options", true, kOption1024},
    {1025, "Damping Type Options", true, kOption1025},
    {1026, "Viscous Drag Options", true, kOption1026},
    {1028, "Animation Options", true, kOption1028},
    {1029, "Wake Interference Options", true, kOption1029},
    {1030, "Wake Output Options", true, kOption1030},
    {1500, "Extreme Values - Parameters", false, kOption1500},
    {1501, "PM Type", false, kOption1501},
};

}  // namespace

// Binds the module name to the two tables above, which are local to this file, so this object is
// the way in to them. A const object at namespace scope is visible to other files only if an
// earlier declaration makes it extern. The tables are constexpr and exist for the whole run, so
// references to them stay valid.
const ModuleCatalogue kAnalysis = {"Analysis", kMenus, kOptions};

}  // namespace kv3d::tables
