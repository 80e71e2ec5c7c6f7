// Command line of kv3d-convert.
#pragma once

#include <string>
#include <vector>

namespace kv3d::cli {

struct Options {
    bool help = false;
    bool version = false;
    bool readerLog = false;
    bool modelSummary = false;  // --model-summary (workers of a batch with --report)
    bool quiet = false;               // no summary lines
    bool verbose = false;             // also every diagnostic line
    bool json = false;                // standard output holds one JSON document
    std::string report;               // --report: the HTML page to write, empty when none
    bool strict = false;              // a reader's finding or an output's WARNING exits 1
    bool inspect = false;             // what the reader made of each input; nothing written
    int jobs = 1;                     // worker processes
    int catalogue = 0;                // module id of --catalogue N, 0 when absent
    bool catalogueList = false;       // --catalogue without a number: the modules
    std::vector<std::string> files;   // inputs and folders, as given
    std::string error;                // set when the command line is wrong

    // A worker of a batch (internal): where it writes its results, the batch's lock,
    // and the process id of the parent it stops without.
    std::string workerResults;
    std::string batchLock;
    long parentPid = 0;
};

Options parseOptions(const std::vector<std::string>& args);
const char* usageText();
// What a usage error prints after its own line.
inline const char* kTryHelp = "Try 'kv3d-convert --help'.\n";

}  // namespace kv3d::cli
