// The keyword-file service every file writer runs: open the message log, register
// the module's element-set menu, run the writer's blocks, report unused sets,
// restore the cursor and append the error block. What differs between modules is
// a named setting of the module's output row, never a copy of this routine.
#pragma once

#include <functional>

#include "writer_common/block_context.h"

namespace kv3d {

class TextFile;

enum class SetRegistration {
    None,     // the file has no element-set table
    Ignored,  // registered; its result does not count (the analysis file)
    Anded,    // registered; a failure makes the file's result false
};

struct KeywordFileSettings {
    int setMenu = 0;  // the element-set menu registered for the file; 0: none
    SetRegistration registration = SetRegistration::None;
    bool reportUnusedSets = true;  // warn about named sets that no block reached
    // The file's result is its blocks' conjunction ANDed with the success flag of
    // the error block; without it, the blocks' conjunction alone (a logged ERROR
    // then fails the file only through the block that logged it).
    bool resultHasSuccessFlag = true;
};

// The body of a keyword file: its blocks in order, the conjunction of their results.
using FileBody = std::function<bool(BlockContext&)>;

// Runs `body` inside the keyword-file routine and returns its result ANDed with the
// success flag of the error block (unless the settings leave the flag out). Writes
// nothing and returns false when the log cannot be opened.
bool writeKeywordFile(Conversion& conversion, TextFile& out, const KeywordFileSettings& settings,
                      const FileBody& body);

}  // namespace kv3d
