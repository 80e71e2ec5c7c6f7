// What the fatigue writers share: the element-list printer of hot-spot sets, the
// reading of texts as numbers, and the list of pre-run analyses with their
// percentages (the life-frequency and the histogram ".FIL" files).
#pragma once

#include <string_view>

#include "writer_common/block_context.h"

namespace kv3d {

class TextFile;

// Which tokens of an element list the printer takes.
enum class ElementTokens {
    All,               // every token
    PositiveIntegers,  // a plain token only when it is a positive integer; others are dropped
};

// Prints an "Element(s)" text: commas and blanks separate tokens; a plain token
// gives " %s, NODE=%s\n", a token holding "-" a generation line " GEN=a, b, c"
// (", 1" added for a single "-") ending ", NODE=%s\n". Always true.
bool printElementList(TextFile& out, std::string_view elements, std::string_view node,
                      ElementTokens tokens);

// A text read as a number the way the C library's "%f" reads it: the number at
// its start (leading blanks skipped). False when it does not start with one.
bool readsAsNumber(std::string_view text, float& value);
// The same in double precision; a text that does not start with a number reads as 0.
double numberOf(std::string_view text);

// The analysis-list files: one row per pre-run analysis with its percentage of
// occurrence, the percentages summed and their total checked.
enum class AnalysisList {
    LifeFrequency,  // menu "Pre-run Analyses": names in quotes; an empty menu is no error
    Histogram,      // menu "Data - Kelvane Files": names as they are; an empty menu is an ERROR
};
bool writeAnalysisList(BlockContext& context, int menuId, AnalysisList kind);

}  // namespace kv3d
