#include "cli/options.h"

#include <cstdlib>

namespace kv3d::cli {

const char* usageText() {
    return "Usage: kv3d-convert [OPTION]... FILE|FOLDER...\n"
           "       kv3d-convert --catalogue MODULE\n"
           "Converts each GUI input file into the keyword files of its module, written next\n"
           "to it, and prints the path of each output written, one per line. A folder\n"
           "converts every GUI input file below it (by the module extensions, any letter\n"
           "case). After each input a summary line goes to standard error: the input, each\n"
           "output and its count of errors and warnings.\n"
           "\n"
           "  --jobs N            convert in N worker processes (default 1); results are\n"
           "                      printed in the order the inputs were given\n"
           "  --json              print one JSON document with every input, its outputs and\n"
           "                      their diagnostics on standard output instead of the paths\n"
           "  -q, --quiet         no summary lines\n"
           "  -v, --verbose       also print each diagnostic under its summary line\n"
           "  --catalogue MODULE  print the catalogue of module MODULE (1 to 11): one line\n"
           "                      per menu, then one per option, in table order\n"
           "  --reader-log        also print the reader's own diagnostics on standard error\n"
           "  --help              print this help\n"
           "  --version           print the version\n"
           "\n"
           "Exit status: 0 when every input converted without an ERROR; 1 when an output\n"
           "holds an ERROR or could not be written; 2 when an input could not be opened or\n"
           "the command line is wrong. In a mixed run the highest status wins.\n";
}

namespace {

// The value of an option given as "--name VALUE" or "--name=VALUE".
bool optionValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
                 std::string& value, std::string& error) {
    const std::string& arg = args[i];
    if (arg == name) {
        if (i + 1 >= args.size()) {
            error = name + " needs a value";
            return false;
        }
        value = args[++i];
        return true;
    }
    value = arg.substr(name.size() + 1);
    return true;
}

bool isOption(const std::string& arg, const std::string& name) {
    return arg == name || arg.rfind(name + "=", 0) == 0;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
    Options options;
    bool onlyFiles = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string value;
        if (onlyFiles || arg.empty() || arg[0] != '-' || arg == "-") {
            options.files.push_back(arg);
        } else if (arg == "--") {
            onlyFiles = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--reader-log") {
            options.readerLog = true;
        } else if (arg == "--quiet" || arg == "-q") {
            options.quiet = true;
        } else if (arg == "--verbose" || arg == "-v") {
            options.verbose = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (isOption(arg, "--jobs")) {
            if (!optionValue(args, i, "--jobs", value, options.error)) return options;
            char* end = nullptr;
            const long jobs = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || jobs < 1 || jobs > 256) {
                options.error = "--jobs needs a number of workers from 1 to 256, not \"" + value + "\"";
                return options;
            }
            options.jobs = static_cast<int>(jobs);
        } else if (isOption(arg, "--worker-results")) {
            if (!optionValue(args, i, "--worker-results", options.workerResults, options.error))
                return options;
        } else if (isOption(arg, "--batch-lock")) {
            if (!optionValue(args, i, "--batch-lock", options.batchLock, options.error)) return options;
        } else if (isOption(arg, "--parent-pid")) {
            if (!optionValue(args, i, "--parent-pid", value, options.error)) return options;
            char* end = nullptr;
            const long pid = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || pid < 1) {
                options.error = "--parent-pid needs a process id, not \"" + value + "\"";
                return options;
            }
            options.parentPid = pid;
        } else if (isOption(arg, "--catalogue")) {
            if (arg == "--catalogue" && i + 1 >= args.size()) {
                options.error = "--catalogue needs a module number (1 to 11)";
                return options;
            }
            optionValue(args, i, "--catalogue", value, options.error);
            char* end = nullptr;
            const long id = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || id < 1 || id > 11) {
                options.error = "--catalogue needs a module number from 1 to 11, not \"" + value + "\"";
                return options;
            }
            options.catalogue = static_cast<int>(id);
        } else {
            options.error = "unknown option \"" + arg + "\"";
            return options;
        }
    }
    if (options.help || options.version) return options;
    if (options.catalogue && !options.files.empty())
        options.error = "--catalogue takes no input files";
    else if (!options.catalogue && options.files.empty())
        options.error = "no input file given";
    return options;
}

}  // namespace kv3d::cli
