// The conversion driver: one GUI input file in, the keyword files of its module out.
#pragma once

#include <string>
#include <vector>

#include "conversion/conversion.h"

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
};

// Converts one input as GenerateKeywordFiles does. When `readerLog` is given, the
// reader's own diagnostics (normally discarded) are appended to it.
ConversionOutcome convertFile(const std::string& inputPath, std::string* readerLog = nullptr);

// The output path of an input: its full path with the file name's extension (from
// the file name's last ".") replaced by `extension`.
std::string outputPath(const std::string& fullPath, const std::string& extension);

}  // namespace kv3d
