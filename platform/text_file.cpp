#include "platform/text_file.h"

#include <cstdarg>

#include "platform/platform.h"

namespace kv3d {

namespace {
constexpr std::size_t kBufferSize = 1 << 16;
}

bool TextFile::create(const std::string& path) {
    close();
    // Text mode: "w" on POSIX, "wt" on Windows (the C runtime turns "\n" into CR LF).
    // The name is created exactly as spelled: it is the name reported to the caller.
#ifdef _WIN32
    std::FILE* stream = platform::createFile(path, "wt");
#else
    std::FILE* stream = platform::createFile(path, "w");
#endif
    if (!stream) return false;
    buffer_ = std::make_unique<char[]>(kBufferSize);
    std::setvbuf(stream, buffer_.get(), _IOFBF, kBufferSize);
    stream_ = stream;
    owned_ = true;
    failed_ = false;
    return true;
}

void TextFile::attach(std::FILE* stream) {
    close();
    stream_ = stream;
    owned_ = false;
    failed_ = false;
}

bool TextFile::close() {
    if (!stream_) return !failed_;
    bool ok = !failed_ && std::ferror(stream_) == 0;
    if (owned_) {
        if (std::fclose(stream_) != 0) ok = false;
    } else if (std::fflush(stream_) != 0) {
        ok = false;
    }
    stream_ = nullptr;
    owned_ = false;
    buffer_.reset();
    failed_ = !ok;
    return ok;
}

void TextFile::print(const char* fmt, ...) {
    if (!stream_) return;
    va_list args;
    va_start(args, fmt);
    if (std::vfprintf(stream_, fmt, args) < 0) failed_ = true;
    va_end(args);
}

void TextFile::put(std::string_view text) {
    if (!stream_ || text.empty()) return;
    if (std::fwrite(text.data(), 1, text.size(), stream_) != text.size()) failed_ = true;
}

}  // namespace kv3d
