#include "cli/options.h"

#include <cstdlib>

namespace kv3d::cli {

const char* usageText() {
    return "Usage: kv3d-convert [OPTION]... FILE|FOLDER...\n"
           "       kv3d-convert --inspect [-v] [--json] FILE|FOLDER...\n"
           "       kv3d-convert --catalogue [MODULE]\n"
           "Converts each GUI input file into the keyword files of its module, written next\n"
           "to it, and prints the path of each output written, one per line. A folder\n"
           "converts every GUI input file below it (by the module extensions, any letter\n"
           "case). After each input a summary line goes to standard error: the input, each\n"
           "output and its count of errors and warnings, then what the reader found in the\n"
           "input when it found anything (\"; input: 1 warning\").\n"
           "\n"
           "  -j, --jobs N        convert in N worker processes (default 1); results are\n"
           "                      printed in the order the inputs were given\n"
           "  --json              print one JSON document with every input, its outputs and\n"
           "                      their diagnostics on standard output instead of the paths\n"
           "  --report FILE.html  also write one self-contained HTML page on the batch\n"
           "  -q, --quiet         no summary lines\n"
           "  -v, --verbose       also print each diagnostic under its summary line, the\n"
           "                      reader's findings as FILE:LINE: warning: TEXT (HINT)\n"
           "  --strict            exit with status 1 also when the reader found anything or\n"
           "                      an output holds a WARNING\n"
           "  --inspect           print what the reader made of each input (header, menus,\n"
           "                      options, what was skipped, the outputs a conversion would\n"
           "                      write) and write nothing; -v shows every row, --json JSON\n"
           "  --catalogue         list the modules: number, name, input extension, outputs\n"
           "  --catalogue MODULE  print the catalogue of module MODULE (1 to 11): one line\n"
           "                      per menu, then one per option, in table order\n"
           "  --reader-log        also print the reader's log as it stands on standard error\n"
           "  --help              print this help\n"
           "  --version           print the version\n"
           "\n"
           "Exit status: 0 when every input converted without an ERROR; 1 when an output\n"
           "holds an ERROR or could not be written, or an input was not converted because\n"
           "an input before it writes the same output (with --strict also for any finding\n"
           "of the reader or WARNING of an output); 2 when an input could not be opened, a\n"
           "folder holds no GUI input file or the command line is wrong. In a mixed run the\n"
           "highest status wins.\n";
}

namespace {

// The value of an option given as "--name VALUE" or "--name=VALUE".
bool optionValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
                 std::string& value, std::string& error) {
    const std::string& arg = args[i];
    if (arg == name) {
        // The next argument is taken whatever it looks like: in "--jobs --json" the value is
        // "--json", which the number check of the caller then refuses.
        if (i + 1 >= args.size()) {
            error = name + " needs a value";
            return false;
        }
        // Advancing the caller's index keeps its loop from reading the value again as an input
        // file.
        value = args[++i];
        return true;
    }
    // Relies on isOption having matched, so an equals sign follows the name: for "--jobs=4" the
    // name has 6 characters and the value starts at index 7, giving "4". The value may be empty,
    // as in "--jobs=".
    value = arg.substr(name.size() + 1);
    return true;
}

// Matches the bare name or the name followed by an equals sign. A longer word such as "--jobsx"
// matches neither and ends up as an unknown option.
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
        } else if (isOption(arg, "--report")) {
            if (!optionValue(args, i, "--report", options.report, options.error)) return options;
        } else if (arg == "--strict") {
            options.strict = true;
        } else if (arg == "--inspect") {
            options.inspect = true;
        } else if (isOption(arg, "--jobs") || arg == "-j" || (arg.rfind("-j", 0) == 0 && arg.size() > 2 && arg[2] != '-')) {
            const std::string name = arg.rfind("--", 0) == 0 ? "--jobs" : "-j";
            if (name == "-j" && arg.size() > 2) value = arg.substr(2);
            else if (!optionValue(args, i, name, value, options.error)) return options;
            char* end = nullptr;
            const long jobs = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || jobs < 1 || jobs > 256) {
                options.error = name + " needs a number of workers from 1 to 256, not \"" + value + "\"";
                return options;
            }
            options.jobs = static_cast<int>(jobs);
        } else if (arg == "--model-summary") {  // a worker of a batch whose report draws the models
            options.modelSummary = true;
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
            // A number may follow; without one the modules are listed.
            if (arg == "--catalogue" && (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1][0] == '-')) {
                options.catalogueList = true;
                continue;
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
    const bool catalogue = options.catalogue || options.catalogueList;
    if (options.quiet && options.verbose)
        options.error = "-q and -v cannot be used together";
    else if (catalogue && options.inspect)
        options.error = "--catalogue and --inspect cannot be used together";
    else if (catalogue && !options.files.empty())
        options.error = "--catalogue takes no input files";
    else if (!catalogue && options.files.empty())
        options.error = "no input file given";
    return options;
}

}  // namespace kv3d::cli
