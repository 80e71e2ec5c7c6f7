// Choice lists that several modules share, declared once: {display text in the
// GUI input file, keyword the writers print}.
#pragma once

#include "catalogue/model.h"

namespace kv3d::tables::common {

// "Default" maps to the empty keyword, while the other choice carries the whole text
// BUOYANCY=DISTRIBUTED, parameter name included.
inline constexpr Choice kBuoyancy[] = {{"Default", ""}, {"Distributed", "BUOYANCY=DISTRIBUTED"}};
inline constexpr Choice kMassType[] = {{"Mass", "MASS"}, {"Rotary Inertia", "ROTARY INERTIA"}};
// Prints digits where kYesNo prints words, so swapping the two lists keeps the same display texts
// but changes the output.
inline constexpr Choice kYesNoDigit[] = {{"Yes", "1"}, {"No", "0"}};
inline constexpr Choice kYesNo[] = {{"Yes", "YES"}, {"No", "NO"}};
inline constexpr Choice kLocalNode[] = {{"First node", "1"}, {"Midpoint", "2"}, {"Last node", "3"}};
// List order is not keyword order: "Effective tension" stands second but prints 7. The database
// extraction catalogue takes the first 20 entries by position, up to "Bending strain", so an entry
// inserted or moved above that point changes its RAO list.
inline constexpr Choice kForceDof[] = {
    {"Axial force", "1"}, {"Effective tension", "7"}, {"Local-y shear force", "2"},
    {"Local-z shear force", "3"}, {"Resultant shear force", "10"}, {"Torque", "4"},
    {"Local-y bending moment", "5"}, {"Local-z bending moment", "6"}, {"Resultant bending moment", "8"},
    {"Axial stress", "11"}, {"Bending stress", "12"}, {"Von Mises stress", "13"},
    {"Von Mises stress (API-2RD)", "18"}, {"Hoop stress", "14"}, {"Local-y curvature", "16"},
    {"Local-z curvature", "17"}, {"Resultant curvature", "9"}, {"Bending radius", "15"},
    {"Axial strain", "20"}, {"Bending strain", "19"}, {"Temperature", "21"}, {"Pressure", "22"}
};
inline constexpr Choice kIVAxis[] = {{"Horizontal", "HORIZONTAL"}, {"Vertical", "VERTICAL"}};
inline constexpr Choice kPhase[] = {{"No", "PHASE=NO"}, {"Yes", "PHASE=YES"}};
// Heave comes first and prints 1, so do not assume a surge, sway, heave numbering here.
inline constexpr Choice kVesselDof[] = {
    {"Heave", "1"}, {"Surge", "2"}, {"Sway", "3"}, {"Yaw", "4"}, {"Roll", "5"}, {"Pitch", "6"}
};
// Repeats the three entries of kLocalNode and adds "All"; a change to those entries has to be made
// in both lists.
inline constexpr Choice kLocalNodeOrAll[] = {
    {"First node", "1"}, {"Midpoint", "2"}, {"Last node", "3"}, {"All", "ALL"}
};
inline constexpr Choice kStressType[] = {{"Bending", "BENDING"}, {"Axial", "AXIAL"}, {"Combined", "COMBINED"}};

}  // namespace kv3d::tables::common
