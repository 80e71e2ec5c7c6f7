// The analysis keyword file (".KEY"): the "$MODEL" section with its comment header
// and model blocks, the "$LOAD CASE" section with its load-case blocks, the
// unused-set report and the error block.
//
// The two sections are data: ordered tables of block rows, each naming the block,
// its writer, the condition under which the frame calls it and the fixed inputs
// the writer reads. Adding a block is one writer in its family's source and one
// row here.
#pragma once

#include <span>

#include "catalogue/tables/ids.h"
#include "writer_common/block_context.h"
#include "writer_common/keyword_file.h"

namespace kv3d {

class TextFile;

// What a row's result means to the frame.
enum class BlockRole {
    Block,         // a keyword block: its result is ANDed into the file's result
    DampingCheck,  // prints nothing; its result is kept for the dampingAllowed rows
};

struct BlockRow {
    const char* label;
    BlockWriter write = nullptr;  // none: the row prints nothing and counts as holding
    Condition when = kAlways;
    BlockArguments arguments = {};
    BlockRole role = BlockRole::Block;
    // When the condition fails the row contributes false instead of nothing (the
    // damping blocks that a failed damping check leaves out).
    bool failsWhenSkipped = false;
};

// The model-section table (after the comment header) and the load-case table.
std::span<const BlockRow> modelBlockRows();
std::span<const BlockRow> loadCaseBlockRows();

// The settings of the analysis file in the keyword-file service: element sets of
// menu "Define Element Sets", registered without counting its result.
inline constexpr KeywordFileSettings kAnalysisFileSettings = {
    .setMenu = ids::analysis::menu::kDefineElementSets,
    .registration = SetRegistration::Ignored,
};

// The analysis file's body (the blocks between the log's opening and the error
// block), over the frame's own tables.
bool writeAnalysisBlocks(BlockContext& context);

// The analysis file writer: true when every block writer called returned true, the
// damping check held (or the analysis is frequency-domain) and no ERROR was logged.
// Writes nothing and returns false when the message log cannot be opened.
bool writeAnalysisFile(Conversion& conversion, TextFile& out);

// The same frame over the given section tables.
bool writeAnalysisFile(Conversion& conversion, TextFile& out, std::span<const BlockRow> modelRows,
                       std::span<const BlockRow> loadCaseRows);

// The block the frame prints itself when bandwidth optimisation is off.
bool writeNoOptimise(BlockContext& context);

}  // namespace kv3d
