// The conversion driver: one GUI input file in, the keyword files of its module out.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "conversion/conversion.h"
#include "kv3d/kv3d.hpp"

namespace kv3d {

struct ConversionOutcome {
    bool opened = false;       // the input could be opened
    int count = 0;             // number of output names reported
    std::string names[3];      // full paths of the outputs; empty for an output not written
    std::string paths[3];      // full paths of the outputs, written or not
    std::string problems[3];    // why each output could not be created or written; empty when it was
    std::vector<LoggedMessage> messages[3];  // the diagnostics of each output's error block
    std::vector<SideOutput> sideOutputs;     // files written beside the outputs
    std::vector<LoggedMessage> inputMessages;  // what the reader found in the input (and its model)
    std::optional<ModelSummary> model;         // an analysis job's model, for a picture
};

// Converts one input as GenerateKeywordFiles does. When `readerLog` is given, the
// reader's own diagnostics (normally discarded) are appended to it. With
// `withModel`, an analysis job's outcome carries its model summary.
ConversionOutcome convertFile(const std::string& inputPath, std::string* readerLog = nullptr,
                              bool withModel = false);

// Opens and reads an input into a new conversion as convertFile does before it
// writes anything (the module's conversion routine included); null when it cannot
// be opened. The current directory becomes the input's folder. Call
// catalogue.uninstall() on the conversion when done with it.
std::unique_ptr<Conversion> readInput(const std::string& inputPath);

// Why an input could not be opened: "cannot open "PATH": " and the system's reason
// for a failed open of the name the driver looks for.
std::string openProblem(const std::string& inputPath);

// The full paths of the outputs the conversion's module would write, in order.
std::vector<std::string> plannedOutputs(const Conversion& conversion);

// The output path of an input: its full path with the file name's extension (from
// the file name's last ".") replaced by `extension`.
std::string outputPath(const std::string& fullPath, const std::string& extension);

}  // namespace kv3d
