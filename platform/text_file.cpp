#include "platform/text_file.h"

#include <cstdarg>
#include <cstring>

#include "platform/platform.h"

namespace kv3d {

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
    used_ = 0;
    stream_ = stream;
    owned_ = true;
    failed_ = false;
    return true;
}

void TextFile::attach(std::FILE* stream) {
    close();
    buffer_ = std::make_unique<char[]>(kBufferSize);
    used_ = 0;
    stream_ = stream;
    owned_ = false;
    failed_ = false;
}

void TextFile::flush() {
    if (used_ == 0) return;
    if (stream_ && std::fwrite(buffer_.get(), 1, used_, stream_) != used_) failed_ = true;
    used_ = 0;
}

std::FILE* TextFile::stream() {
    flush();
    return stream_;
}

bool TextFile::close() {
    if (!stream_) return !failed_;
    flush();
    bool ok = !failed_ && std::ferror(stream_) == 0;
    if (owned_) {
        if (std::fclose(stream_) != 0) ok = false;
    } else if (std::fflush(stream_) != 0) {
        ok = false;
    }
    stream_ = nullptr;
    owned_ = false;
    buffer_.reset();
    used_ = 0;
    failed_ = !ok;
    return ok;
}

void TextFile::print(const char* fmt, ...) {
    if (!stream_) return;
    va_list args;
    va_start(args, fmt);
    va_list again;
    va_copy(again, args);
    const std::size_t room = kBufferSize - used_;
    const int n = std::vsnprintf(buffer_.get() + used_, room, fmt, args);
    va_end(args);
    if (n < 0) {
        failed_ = true;
    } else if (static_cast<std::size_t>(n) < room) {
        used_ += static_cast<std::size_t>(n);
    } else {
        // It did not fit: the bytes written past used_ are dropped and the text is
        // formatted again, into the emptied buffer or, when longer, on its own.
        flush();
        if (static_cast<std::size_t>(n) < kBufferSize) {
            std::vsnprintf(buffer_.get(), kBufferSize, fmt, again);
            used_ = static_cast<std::size_t>(n);
        } else {
            std::string text(static_cast<std::size_t>(n) + 1, '\0');
            std::vsnprintf(text.data(), text.size(), fmt, again);
            text.pop_back();
            put(text);
        }
    }
    va_end(again);
}

void TextFile::putLong(std::string_view text) {
    if (!stream_ || text.empty()) return;
    if (text.size() > kBufferSize - used_) {
        flush();
        if (text.size() >= kBufferSize) {
            if (std::fwrite(text.data(), 1, text.size(), stream_) != text.size()) failed_ = true;
            return;
        }
    }
    std::memcpy(buffer_.get() + used_, text.data(), text.size());
    used_ += text.size();
}

}  // namespace kv3d
