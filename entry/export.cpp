// The exported entry point: a thin layer over the C++ API.
#include <cstring>
#include <exception>

#include "kv3d/kv3d.h"
#include "kv3d/kv3d.hpp"

namespace {

void report(const std::string& name, char* buffer, int size) {
    if (!buffer || size <= 0) return;
    if (name.size() + 1 > static_cast<std::size_t>(size)) {
        buffer[0] = '\0';  // a path is never cut: one that does not fit is not reported
        return;
    }
    std::memcpy(buffer, name.c_str(), name.size() + 1);
}

}  // namespace

extern "C" KV3D_API int KV3D_CALL GenerateKeywordFiles(const char* inputPath, char* buffer1,
                                                       int size1, char* buffer2, int size2,
                                                       char* buffer3, int size3) {
    if (!inputPath) return 0;
    try {
        // The input's folder stays the current directory, as callers expect.
        const kv3d::Result result = kv3d::convert(inputPath);
        char* buffers[3] = {buffer1, buffer2, buffer3};
        const int sizes[3] = {size1, size2, size3};
        int count = 0;
        for (const kv3d::Output& output : result.outputs) {
            if (output.sideEffect || count == 3) continue;
            report(output.written ? output.path : std::string(), buffers[count], sizes[count]);
            ++count;
        }
        return count;
    } catch (const std::exception&) {
        // Out of memory: no exception may cross the C boundary.
        return 0;
    }
}
