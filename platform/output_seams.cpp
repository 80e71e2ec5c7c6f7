// The test seams of output writing, the same on every system: writes that fail
// once a number of bytes went out (a full disk), and the answer to whether this
// user may write an existing output.
#include <cerrno>
#include <cstdio>

#include "platform/platform.h"

namespace kv3d::platform {

namespace {
long long gFailAfter = -1;  // bytes of output still written before a write fails; negative: never
bool (*gMayWrite)(const std::string&) = nullptr;
}  // namespace

namespace testing {
void failOutputWritesAfter(long long bytes) { gFailAfter = bytes; }
void setMayWrite(bool (*mayWriteTest)(const std::string&)) { gMayWrite = mayWriteTest; }
bool (*mayWriteSeam())(const std::string&) { return gMayWrite; }
}  // namespace testing

bool writeOutput(std::FILE* stream, const char* data, std::size_t size) {
    if (gFailAfter >= 0) {
        if (static_cast<unsigned long long>(gFailAfter) < size) {
            std::fwrite(data, 1, static_cast<std::size_t>(gFailAfter), stream);
            gFailAfter = 0;
            errno = ENOSPC;
            return false;
        }
        gFailAfter -= static_cast<long long>(size);
    }
    return std::fwrite(data, 1, size, stream) == size;
}

}  // namespace kv3d::platform
