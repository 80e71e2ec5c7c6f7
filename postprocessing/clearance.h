// The clearance file (".CLR"): not keyword blocks but a fixed sequence of lines for
// the clearance postprocessor (title, databases, the kind of clearance, the two
// element ranges, the figure labels), then the error block.
#pragma once

#include "writer_common/block_context.h"
#include "writer_common/keyword_file.h"

namespace kv3d {

// The file has no element-set table, and its result is the conjunction of its parts
// alone: every part that logs an ERROR fails by itself.
inline constexpr KeywordFileSettings kClearanceFileSettings = {
    .setMenu = 0,
    .registration = SetRegistration::None,
    .reportUnusedSets = false,
    .resultHasSuccessFlag = false,
};

// The file's parts, all run in this order: title, database, type, elements, labels.
bool writeClearanceLines(BlockContext& context);

bool writeClearanceTitle(BlockContext& context);
bool writeClearanceDatabases(BlockContext& context);
bool writeClearanceType(BlockContext& context);
bool writeClearanceElements(BlockContext& context);
bool writeClearanceLabels(BlockContext& context);

}  // namespace kv3d
