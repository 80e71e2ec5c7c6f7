// The conversion in progress: everything one call of GenerateKeywordFiles reads
// and changes. The catalogue tables are shared immutable data; the cells, selected
// options, message log, flags and element-set state live here and die with the call.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "diagnostics/message_log.h"
#include "platform/platform.h"
#include "conversion/writer_state.h"

namespace kv3d {

struct Conversion;
using ConversionRoutine = bool (*)(Conversion&);

// A file a writer writes beside its own output (a parameter study's model file):
// reported to C++ callers as a side effect of the conversion.
struct SideOutput {
    std::string path;
    bool written = false;
    std::vector<LoggedMessage> messages;  // the diagnostics of its error block
    std::string problem;                  // why it was not written, when it was not
};

// Why a file that a producer writes itself was not written: the reason, and the
// diagnostics that stand for it (a refusal's ERROR).
struct OutputFailure {
    std::string problem;
    std::vector<LoggedMessage> messages;
};

struct Conversion {
    Catalogue catalogue;
    ConversionRoutine conversionRoutine = nullptr;  // of the installed module
    int moduleId = 1;

    MessageLog log;
    bool twoD = false;  // set by each header read: the file being read is a 2D file
    // When set, the reader appends its own diagnostics here before discarding its log.
    std::string* readerLog = nullptr;

    // Import-time cell access (catalogue/reader/import_access.h): the menu table the
    // module's conversion routine works on.
    std::span<const Menu> conversionMenus;
    // What the reader found in the input (and in a model it read for this
    // conversion): each with its file and line. They go to the caller, never into
    // a keyword file.
    std::vector<LoggedMessage> readerFindings;
    // Messages that conversion routines logged, waiting for the error block of the
    // next keyword file written (the reader's own log is discarded). Text only: they
    // change no file's result.
    std::vector<LoggedMessage> carriedMessages;

    // Analysis-wide flags of the analysis keyword file.
    bool restart = false;
    bool frequencyDomain = false;

    WriterState writer;
    std::vector<SideOutput> sideOutputs;  // appended by writers that write them
    // Full paths of the files this conversion has created so far (its keyword
    // files and side outputs): a data file that is one of them is refused, since
    // copying a file into itself never ends. Whoever creates an output adds it.
    std::vector<std::string> outputPaths;
    // The files this conversion has read (its input, a model it names): no output
    // may replace one of them, whatever name it is reached by.
    std::vector<platform::FileId> inputsRead;
    // Set by a producer whose own file was not written (the life-frequency model).
    OutputFailure producerFailure;

    // The analysis model that a module's writer reads beside the module's own data
    // (the life-frequency model): a conversion of its own, so that the module's
    // catalogue stays as it is while the model is read and written. None when no
    // model is held.
    std::unique_ptr<Conversion> model;
    // Why a model file named in the data gave no keyword file; the error block of
    // the next file written reports it. Empty when there was no such problem.
    std::string modelFailure;

    std::string fullPath;  // input path made absolute
    std::string fileName;  // part of the full path after its last separator
    std::string folder;    // full path up to its last separator

    // True when `path` names one of the files this conversion has read.
    bool readsFile(const std::string& path) const {
        if (inputsRead.empty()) return false;
        const platform::FileId id = platform::fileId(path);
        for (const platform::FileId& input : inputsRead)
            if (input == id) return true;
        return false;
    }
};

}  // namespace kv3d
