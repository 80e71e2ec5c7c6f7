// Command line of kv3d-convert.
#pragma once

#include <string>
#include <vector>

namespace kv3d::cli {

struct Options {
    bool help = false;
    bool version = false;
    bool readerLog = false;
    int catalogue = 0;                // module id of --catalogue, 0 when absent
    std::vector<std::string> files;
    std::string error;                // set when the command line is wrong
};

Options parseOptions(const std::vector<std::string>& args);
const char* usageText();

}  // namespace kv3d::cli
