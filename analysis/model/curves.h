// Named x-y curves of the model section, written once for every writer that lists
// or refers to them:
//
// - the curve-name lookups, with which a writer tells whether a cell names a curve
//   (or a vessel) or holds a number. A lookup compares the text with the first
//   column of its menu without regard to letter case. An empty text and a menu
//   without data answer "no curve". The menu's names are resolved once per keyword
//   file, the first time a lookup reads it; a menu that fails its check answers
//   "no curve" everywhere and its check's ERROR is logged once, then.
// - the curve-table pattern: a header, then per row a name line when the row
//   names a curve (an unnamed row continues the curve above it) and the row's two
//   values.
// - the number tests that stiffness and coefficient cells are read with.
#pragma once

#include <string_view>

namespace kv3d {

struct BlockContext;
struct Conversion;

// Curves of "Generalised Stress/Strain Curves" (flexible sets).
bool isGeneralisedCurve(Conversion& conversion, std::string_view text);
// Curves of "Direct Stress/Strain Curves" (rigid sets).
bool isDirectCurve(Conversion& conversion, std::string_view text);
// Curves of "Hysteresis Moment/Curvature Curves" (flexible sets).
bool isHysteresisCurve(Conversion& conversion, std::string_view text);
// Curves of "Moment Angle Curve" (flex joints).
bool isMomentAngleCurve(Conversion& conversion, std::string_view text);
// Curves of "Stiffener Curves" (stiffeners). The one lookup that reports: when the
// menu holds data and a text that does not begin like a number (a digit or ".")
// is not found, it logs "The stress/strain curve \"%s\", has not been defined."
// qualified with the menu.
bool isStiffenerCurve(Conversion& conversion, std::string_view text);
// Curves of "Pipe-in-Pipe Stiffness" (pipe-in-pipe connections).
bool isPipStiffnessCurve(Conversion& conversion, std::string_view text);
// Curves of "Non-linear Drag Lift" (constant hydrodynamic sets).
bool isDragLiftCurve(Conversion& conversion, std::string_view text);
// Vessels of "Vessel - Initial Position" (guides).
bool isVesselName(Conversion& conversion, std::string_view text);

// One block of the curve-table pattern.
struct CurveTable {
    int menuId = 0;
    const char* keyword = nullptr;
    // The name line is " %s=%s\n" with this and the row's name.
    const char* nameKeyword = "CURVE";
    // The first row must name a curve ("The first row must have a curve name
    // supplied"); the header stays printed when it does not.
    bool firstRowRule = false;
    // A line printed once under the header, after the first-row rule passed.
    const char* optionLine = nullptr;
};

// Nothing and true when the menu holds no data; false when its check fails
// (nothing printed) or the first-row rule fails.
bool writeCurveTable(BlockContext& context, const CurveTable& table);

// The check of a positive number (value type 12): false for an empty text.
bool isPositiveNumber(std::string_view text);
// The check of a positive integer (value type 11): false for an empty text.
bool isPositiveInteger(std::string_view text);
// A whole decimal number: an optional sign, digits with an optional point or a
// point followed by digits, then an optional exponent ("E" or "e", an optional
// sign and digits); no blanks, no "inf", "nan" or hexadecimal forms.
bool isDecimalNumber(std::string_view text);

}  // namespace kv3d
