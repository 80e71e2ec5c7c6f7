// The force-location check of the force figures: for the stress, strain and
// pressure quantities a force row names where on the section it is taken. The
// check bounds that location, logs a row-qualified ERROR for a bad one, and prints
// the row's LOCATION part when it holds. The database extraction figures and the
// analysis file's timetrace share it.
#pragma once

#include <string_view>

#include "catalogue/model.h"

namespace kv3d {

struct Conversion;
class TextFile;

// Force quantity codes (the keywords of the "dof" choice lists) that take a location.
namespace force_dof {
inline constexpr long kBendingStress = 12;
inline constexpr long kVonMisesStress = 13;
inline constexpr long kBendingStrain = 19;
inline constexpr long kPressure = 22;
}  // namespace force_dof

// `dof` is the row's resolved force code (empty: no code, nothing to check),
// `location` the row's resolved "Location" text and `row` the 1-based row number
// that qualifies the message (below 1: the menu alone).
//
// Bending stress and bending strain take a location up to 8, pressure up to 2; a
// larger value, or a non-empty text that is not an integer, logs the code's ERROR
// and returns false without printing. Otherwise, for these codes and for Von Mises
// stress (whose text is not checked), ", LOCATION=" and the text are printed, also
// when the text is empty. Every other code prints nothing and returns true.
bool checkForceLocation(Conversion& conversion, TextFile& out, const Menu& menu,
                        std::string_view dof, std::string_view location, int row);

}  // namespace kv3d
