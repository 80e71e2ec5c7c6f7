// The exported entry point.
#include <cstring>
#include <exception>

#include "entry/driver.h"
#include "entry/kv3d.h"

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
        const kv3d::ConversionOutcome outcome = kv3d::convertFile(inputPath);
        if (outcome.count >= 1) report(outcome.names[0], buffer1, size1);
        if (outcome.count >= 2) report(outcome.names[1], buffer2, size2);
        if (outcome.count >= 3) report(outcome.names[2], buffer3, size3);
        return outcome.count;
    } catch (const std::exception&) {
        // Out of memory: no exception may cross the C boundary.
        return 0;
    }
}
