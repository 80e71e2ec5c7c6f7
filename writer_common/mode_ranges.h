// The mode-range printer: a list of mode numbers and generation ranges, as the
// modes postprocessing and modes files print them. Items go to the range-item
// printer of the element sets, so single modes fill lines of twenty and every
// range is a GEN line of its own.
#pragma once

#include <string_view>

#include "catalogue/model.h"

namespace kv3d {

struct Conversion;
class TextFile;

// Prints the items of `text` (cut at commas and blanks).
// A range with an empty part ("5-", "-3", "1--3") or with more parts than
// first-last-step ("1-2-3-4") prints nothing and logs a row-qualified ERROR with
// `menu` and `row`; the items after it are still printed. False when such a range
// was met.
bool printModeRanges(Conversion& conversion, TextFile& out, std::string_view text,
                     const Menu& menu, int row);

}  // namespace kv3d
