// kv3d-convert: converts GUI input files into keyword files from the command line.
#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/notation.h"
#include "cli/options.h"
#include "entry/driver.h"
#include "entry/modules.h"

#ifndef KV3D_VERSION
#define KV3D_VERSION "0.1.0"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const kv3d::cli::Options options = kv3d::cli::parseOptions(args);
    if (!options.error.empty()) {
        std::fprintf(stderr, "kv3d-convert: %s\n%s", options.error.c_str(), kv3d::cli::usageText());
        return 2;
    }
    if (options.help) {
        std::fputs(kv3d::cli::usageText(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("kv3d-convert %s\n", KV3D_VERSION);
        return 0;
    }
    if (options.catalogue) {
        const kv3d::Module* module = kv3d::findModule(options.catalogue);
        const std::string text = kv3d::catalogueText(*module->catalogue);
        std::fwrite(text.data(), 1, text.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    int status = 0;
    for (const std::string& file : options.files) {
        std::string readerLog;
        const kv3d::ConversionOutcome outcome =
            kv3d::convertFile(file, options.readerLog ? &readerLog : nullptr);
        if (!readerLog.empty()) std::fputs(readerLog.c_str(), stderr);
        if (!outcome.opened) {
            std::fprintf(stderr, "kv3d-convert: cannot open \"%s\"\n", file.c_str());
            status = 1;
            continue;
        }
        for (int n = 0; n < outcome.count; ++n)
            if (!outcome.names[n].empty()) std::printf("%s\n", outcome.names[n].c_str());
        for (const std::string& problem : outcome.problems) {
            std::fprintf(stderr, "kv3d-convert: %s\n", problem.c_str());
            status = 1;
        }
    }
    if (std::fflush(stdout) != 0) status = 1;
    return status;
}
