// The analysis keyword file (".KEY"): the "$MODEL" section with its comment header
// and model blocks, the "$LOAD CASE" section with its load-case blocks, the
// unused-set report and the error block.
//
// The two sections are data: ordered tables of block rows, each naming the block,
// the condition under which the frame calls it and its writer. A row whose writer
// has not been built yet keeps a null writer and is skipped by the frame.
#pragma once

#include <span>
#include <string>

namespace kv3d {

struct Conversion;
class TextFile;

// When the frame calls a row's writer.
enum class BlockCondition {
    Always,
    DampingAllowed,      // the damping check held, or the analysis is frequency-domain
    NotFrequencyDomain,
    FrequencyDomain,
    DatabaseOption,      // not frequency-domain and option 1009 at 1170 "Database"
    NoOptimisation,      // option 1020 at 1177 "No optimisation"
    DriftOption,         // option 1010 at 1115 "Drift"
    NotDriftOption,      // option 1010 at any other value
};

// What a row's result means to the frame.
enum class BlockRole {
    Block,         // a keyword block: its result is ANDed into the file's result
    DampingCheck,  // its result decides the DampingAllowed rows instead
};

// Fixed inputs of writers that serve several rows (file blocks, coefficient files).
struct BlockArguments {
    const char* keyword = nullptr;
    int menuId = 0;
    const char* column = nullptr;
    int flag = 0;
};

using BlockWriter = bool (*)(Conversion&, TextFile&);
using FolderBlockWriter = bool (*)(Conversion&, TextFile&, const std::string& folder);
using ArgumentBlockWriter = bool (*)(Conversion&, TextFile&, const std::string& folder,
                                     const BlockArguments&);
using BlockCheck = bool (*)(Conversion&);  // prints nothing

// One row of a section table. At most one of the writer fields is set; a row with
// none set is a block whose writer is not built yet, and the frame skips it.
struct BlockRow {
    const char* label;
    BlockCondition when = BlockCondition::Always;
    BlockRole role = BlockRole::Block;
    BlockWriter write = nullptr;
    FolderBlockWriter writeWithFolder = nullptr;
    ArgumentBlockWriter writeWithArguments = nullptr;
    BlockArguments arguments = {};
    BlockCheck check = nullptr;

    bool filled() const {
        return write || writeWithFolder || writeWithArguments || check;
    }
};

// The model-section table (after the comment header) and the load-case table.
std::span<const BlockRow> modelBlockRows();
std::span<const BlockRow> loadCaseBlockRows();

// The analysis file writer: true when every block writer called returned true, the
// damping check held (or the analysis is frequency-domain) and no ERROR was logged.
// Writes nothing and returns false when the message log cannot be opened.
bool writeAnalysisFile(Conversion& conversion, TextFile& out, const std::string& folder);

// The same frame over the given section tables.
bool writeAnalysisFile(Conversion& conversion, TextFile& out, const std::string& folder,
                       std::span<const BlockRow> modelRows,
                       std::span<const BlockRow> loadCaseRows);

// The block the frame prints itself for option 1020 at 1177: "\n*NO OPTIMISE\n".
bool writeNoOptimise(Conversion& conversion, TextFile& out);

}  // namespace kv3d
