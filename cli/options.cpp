#include "cli/options.h"

#include <cstdlib>

namespace kv3d::cli {

const char* usageText() {
    return "Usage: kv3d-convert [--reader-log] FILE...\n"
           "       kv3d-convert --catalogue MODULE\n"
           "Converts each GUI input file into the keyword files of its module, written next\n"
           "to it, and prints the path of each output written, one per line.\n"
           "\n"
           "  --catalogue MODULE  print the catalogue of module MODULE (1 to 11): one line\n"
           "                      per menu, then one per option, in table order\n"
           "  --reader-log        also print the reader's own diagnostics on standard error\n"
           "  --help              print this help\n"
           "  --version           print the version\n";
}

Options parseOptions(const std::vector<std::string>& args) {
    Options options;
    bool onlyFiles = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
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
        } else if (arg == "--catalogue" || arg.rfind("--catalogue=", 0) == 0) {
            std::string value;
            if (arg == "--catalogue") {
                if (i + 1 >= args.size()) {
                    options.error = "--catalogue needs a module number (1 to 11)";
                    return options;
                }
                value = args[++i];
            } else {
                value = arg.substr(std::string("--catalogue=").size());
            }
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
