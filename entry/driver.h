// The conversion driver: one GUI input file in, the keyword files of its module out.
#pragma once

#include <string>
#include <vector>

namespace kv3d {

struct ConversionOutcome {
    bool opened = false;       // the input could be opened
    int count = 0;             // number of output names reported
    std::string names[3];      // full paths of the outputs; empty for an output not written
    std::vector<std::string> problems;  // outputs that could not be created or written
};

// Converts one input as GenerateKeywordFiles does. When `readerLog` is given, the
// reader's own diagnostics (normally discarded) are appended to it.
ConversionOutcome convertFile(const std::string& inputPath, std::string* readerLog = nullptr);

// The output path of an input: its full path with the file name's extension (from
// the file name's last ".") replaced by `extension`.
std::string outputPath(const std::string& fullPath, const std::string& extension);

}  // namespace kv3d
