// Catalogue of the "Frequency Domain Extraction" module: its menus and options in table order.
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
    {"Axial force", "AX"}, {"Local-y shear force", "SY"}, {"Local-z shear force", "SZ"}, {"Torque", "TO"},
    {"Local-y bending moment", "MY"}, {"Local-z bending moment", "MZ"}, {"Resultant bending moment", "MT"},
    {"Effective tension", "EF"}, {"Hoop stress", "HO"}, {"Max. bending stress", "BS"},
    {"Max. von Mises stress", "VO"}, {"Resultant curvature", "RC"}, {"Bending radius", "BR"}
};
// Only the 12004 and 12005 menus offer this list; 12039 and 12040 take their Parameter as plain
// text with no keyword behind it.
constexpr Choice kStatisticsParameter[] = {{"Mean", "M"}, {"Deviation", "S"}, {"RMS", "R"}, {"Extreme", "E"}};
// Matches kForceDof, keywords included, except that hoop stress, bending stress and von Mises
// stress are left out: 10 entries against 13. A keyword changed in one list must be changed in the
// other to keep them in step.
constexpr Choice kRaoForceDof[] = {
    {"Axial force", "AX"}, {"Local-y shear force", "SY"}, {"Local-z shear force", "SZ"}, {"Torque", "TO"},
    {"Local-y bending moment", "MY"}, {"Local-z bending moment", "MZ"}, {"Resultant bending moment", "MT"},
    {"Effective tension", "EF"}, {"Resultant curvature", "RC"}, {"Bending radius", "BR"}
};

// Columns of each menu, named after the menu id.
constexpr Column kMenu12001[] = {
    {"Set Name", 10, 10, 2, "All"}, {"DOF", 5, 19, 0}, {"Scale", 5, 14, 2, "1.0"}, {"Units", 12, 10, 3},
    {"Fig. Title", 17, 10, 3}
};
// The default is the display text, not the keyword: "Axial force" has to match an entry of
// kForceDof to lead to "AX".
constexpr Column kMenu12002[] = {
    {"Set Name", 10, 10, 2, "All"}, {"dof", 20, 9, 2, "Axial force", kForceDof}, {"Scale", 5, 14, 2, "1.0"},
    {"Units", 12, 10, 3}, {"Fig. Title", 17, 10, 3}
};
// Left at their defaults, X, Y and Z give (0, 0, 1), the Z direction.
constexpr Column kMenu12003[] = {
    {"Set Name", 12, 10, 2, "All"}, {"X", 5, 14, 2, "0.0"}, {"Y", 5, 14, 2, "0.0"}, {"Z", 5, 14, 2, "1.0"},
    {"Units", 12, 10, 3}, {"Fig. Title", 17, 10, 3}
};
// DOF has value type 20 here but 19 in the envelope and RAO motion menus, so the two columns are
// not interchangeable.
constexpr Column kMenu12004[] = {
    {"Set Name", 10, 10, 2, "All"}, {"DOF", 5, 20, 0}, {"Scale", 5, 14, 2, "1.0"},
    {"Parameter", 10, 9, 2, "Mean", kStatisticsParameter}, {"Units", 12, 10, 3}, {"Fig. Title", 17, 10, 3}
};
constexpr Column kMenu12005[] = {
    {"Set Name", 10, 10, 2, "All"}, {"dof", 20, 9, 2, "Axial force", kForceDof}, {"Scale", 5, 14, 2, "1.0"},
    {"Parameter", 10, 9, 2, "Mean", kStatisticsParameter}, {"Units", 12, 10, 3}, {"Fig. Title", 17, 10, 3}
};
constexpr Column kMenu12006[] = {{"Scale Factor", 20, 14, 1, "1.0"}};
// The probability is a percentage, so the default "1.0" means 1 in 100, taken with a duration of 3
// hours.
constexpr Column kMenu12007[] = {
    {"Probability (%)", 20, 14, 1, "1.0"}, {"Duration (hours)", 20, 14, 1, "3.0"}
};
constexpr Column kMenu12008[] = {
    {"Node", 5, 11, 0}, {"DOF", 5, 19, 0}, {"Scale", 5, 14, 2, "1.0"}, {"Phase", 5, 9, 2, "No", common::kPhase},
    {"Units", 10, 10, 3}, {"Fig. Title", 17, 10, 3}
};
// Floating Body has requirement kind 2 but no default, unlike the other kind 2 columns in these
// tables, so its default is nullptr here and in 12035.
constexpr Column kMenu12009[] = {
    {"Floating Body", 10, 10, 2}, {"DOF", 5, 9, 2, "Heave", common::kVesselDof}, {"Scale", 5, 14, 2, "1.0"},
    {"Phase", 5, 9, 2, "No", common::kPhase}, {"Units", 10, 10, 3}, {"Fig. Title", 17, 10, 3}
};
// Takes the shorter kRaoForceDof list, so the stress entries of the envelope menus cannot be
// chosen here.
constexpr Column kMenu12010[] = {
    {"Element", 10, 11, 0}, {"Local node", 10, 9, 2, "First node", common::kLocalNode},
    {"dof", 20, 9, 2, "Axial force", kRaoForceDof}, {"Scale", 5, 14, 2, "1.0"},
    {"Phase", 5, 9, 2, "No", common::kPhase}, {"Units", 6, 10, 3}, {"Fig. Title", 17, 10, 3}
};
// Column for column the same as 12008, but a separate array: a change to one does not reach the
// other.
constexpr Column kMenu12011[] = {
    {"Node", 5, 11, 0}, {"DOF", 5, 19, 0}, {"Scale", 5, 14, 2, "1.0"}, {"Phase", 5, 9, 2, "No", common::kPhase},
    {"Units", 10, 10, 3}, {"Fig. Title", 17, 10, 3}
};
// Set Name has no "All" default here, unlike in the menus that refer to a set, and it has its own
// value type, 27.
constexpr Column kMenu12017[] = {{"Set Name", 10, 27, 3}, {"Elements", 35, 10, 0}};
// The default of Izz is the name of the neighbouring column, not a number: a row left at its
// default holds the text "Iyy". Its value type is therefore 29 rather than the 15 of the other
// section columns.
constexpr Column kMenu12018[] = {
    {"Set Name", 10, 10, 1, "All"}, {"Do", 8, 15, 0}, {"Di", 8, 15, 3}, {"A", 8, 15, 3}, {"Iyy", 8, 15, 3},
    {"Izz", 6, 29, 1, "Iyy"}
};
constexpr Column kMenu12019[] = {{"IV Axis", 10, 9, 1, "Vertical", common::kIVAxis}, {"Units", 15, 10, 3}};
constexpr Column kMenu12035[] = {
    {"Floating Body", 10, 10, 2}, {"DOF", 5, 9, 2, "Heave", common::kVesselDof}, {"Scale", 5, 14, 2, "1.0"},
    {"Phase", 5, 9, 2, "No", common::kPhase}, {"Units", 10, 10, 3}, {"Fig. Title", 17, 10, 3}
};
// Shares its menu name with 12001, so only the id tells them apart. "Fig. No." comes before the
// title, which moves "Fig. Title" from fifth column to sixth; code that reads by position must
// know which menu it has.
constexpr Column kMenu12036[] = {
    {"Set Name", 10, 10, 2, "All"}, {"DOF", 5, 19, 0}, {"Scale", 5, 14, 2, "1.0"}, {"Units", 12, 10, 3},
    {"Fig. No.", 12, 10, 3}, {"Fig. Title", 17, 10, 3}
};
// kForceDof is shared by 12002, 12005, 12037 and 12040, so an edit to that list changes all four
// menus.
constexpr Column kMenu12037[] = {
    {"Set Name", 10, 10, 2, "All"}, {"dof", 20, 9, 2, "Axial force", kForceDof}, {"Scale", 5, 14, 2, "1.0"},
    {"Units", 12, 10, 3}, {"Fig. No.", 12, 10, 3}, {"Fig. Title", 17, 10, 3}
};
constexpr Column kMenu12038[] = {
    {"Set Name", 12, 10, 2, "All"}, {"X", 5, 14, 2, "0.0"}, {"Y", 5, 14, 2, "0.0"}, {"Z", 5, 14, 2, "1.0"},
    {"Units", 12, 10, 3}, {"Fig. No.", 12, 10, 3}, {"Fig. Title", 17, 10, 3}
};
// Parameter is value type 10 with the default "Mean value" and no choices, whereas 12004 uses type
// 9 with "Mean"; the two texts do not match each other.
constexpr Column kMenu12039[] = {
    {"Set Name", 10, 10, 2, "All"}, {"DOF", 5, 19, 0}, {"Scale", 5, 14, 2, "1.0"},
    {"Parameter", 10, 10, 2, "Mean value"}, {"Units", 12, 10, 3}, {"Fig No.", 12, 10, 3},
    {"Fig. Title", 17, 10, 3}
};
// Mixes both styles: dof still goes through kForceDof, while Parameter is plain text as in 12039.
constexpr Column kMenu12040[] = {
    {"Set Name", 10, 10, 2, "All"}, {"dof", 20, 9, 2, "Axial force", kForceDof}, {"Scale", 5, 14, 2, "1.0"},
    {"Parameter", 10, 10, 2, "Mean value"}, {"Units", 12, 10, 3}, {"Fig. No.", 12, 10, 3},
    {"Fig. Title", 17, 10, 3}
};

// {id, name, version, kind, columns}
constexpr Menu kMenus[] = {
    {12001, "Envelopes - Motion", 2, 2, kMenu12001},
    {12002, "Envelopes - Force", 2, 2, kMenu12002},
    {12003, "Envelopes - Structure", 2, 2, kMenu12003},
    {12004, "Statistics - Motion", 2, 2, kMenu12004},
    {12005, "Statistics - Force", 2, 2, kMenu12005},
    {12006, "Statistics - Reaction", 1, 1, kMenu12006},
    {12007, "Extrema - Define", 1, 1, kMenu12007},
    {12008, "RAOs - Motion", 1, 2, kMenu12008},
    {12009, "RAOs - Floating Body - Motion", 2, 2, kMenu12009},
    {12010, "RAOs - Force", 1, 2, kMenu12010},
    {12011, "RAOs - Reaction", 1, 2, kMenu12011},
    {12017, "Define Element Sets", 1, 2, kMenu12017},
    {12018, "Section Properties", 1, 2, kMenu12018},
    {12019, "Plot Data", 1, 1, kMenu12019},
    {12035, "Floating Body - RAOs - Motion", 1, 2, kMenu12035},
    {12036, "Envelopes - Motion", 1, 2, kMenu12036},
    {12037, "Envelopes - Force", 1, 2, kMenu12037},
    {12038, "Envelopes - Structure", 1, 2, kMenu12038},
    {12039, "Statistics - Motion", 1, 2, kMenu12039},
    {12040, "Statistics - Force", 1, 2, kMenu12040},
};

// Values of each option, named after the option id: {value id, display text}.
constexpr OptionValue kOption12020[] = {
    {12050, "Wave Period (seconds)"}, {12051, "Hertz"}, {12052, "Circular Frequency (radians/s)"}
};
constexpr OptionValue kOption12021[] = {{12053, "Yes"}, {12054, "No"}};
// Same texts as kOption12021 under other ids: "Yes" is 12024 here and 12053 there, so values must
// be told apart by id.
constexpr OptionValue kOption12023[] = {{12024, "Yes"}, {12025, "No"}};
// "Hertz" is 12027 here but 12051 in kOption12020, the active option.
constexpr OptionValue kOption12022[] = {{12026, "Period"}, {12027, "Hertz"}, {12028, "Radians"}};

// {id, name, active (false: a legacy option whose value is ignored), values}
constexpr Option kOptions[] = {
    {12020, "RAO/Phases - Type", true, kOption12020},
    {12021, "RAO Plot - Yes/No", true, kOption12021},
    {12023, "RAO Plot", false, kOption12023},
    {12022, "Raos", false, kOption12022},
};

}  // namespace

// A column array takes effect only through its row in kMenus, and a value array only through
// kOptions. The named ids in ids.h are generated from these tables, so adding or renaming an entry
// means running the generator again.
const ModuleCatalogue kFrequencyDomainExtraction = {"Frequency Domain Extraction", kMenus, kOptions};

}  // namespace kv3d::tables
