// Converts each argument through the C++ API and prints its outputs and counts.
#include <cstdio>

#include "kv3d/kv3d.hpp"

int main(int argc, char** argv) {
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const kv3d::Result result = kv3d::convert(argv[i], {.restoreCurrentDirectory = true});
        if (!result.opened) {
            std::printf("cannot open %s\n", argv[i]);
            status = 2;
            continue;
        }
        for (const kv3d::Output& output : result.outputs)
            std::printf("%s %d errors %d warnings\n", output.path.c_str(), output.errors(), output.warnings());
    }
    std::printf("kv3d %s\n", kv3d::version());
    return status;
}
