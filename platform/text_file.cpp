#include "platform/text_file.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>

#include "base/quick_format.h"
#include "platform/platform.h"

namespace kv3d {

bool TextFile::create(const std::string& path) {
    close();
    problem_.clear();
    // Text mode: the C runtime of Windows turns "\n" into CR LF. The output is
    // written to a new file beside its name and put in place by close(), so the
    // name never holds a part of it.
    if (!platform::beginOutput(path, true, output_, problem_)) {
        failed_ = true;
        return false;
    }
    buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);  // written before it is read
    used_ = 0;
    stream_ = output_.stream;
    owned_ = true;
    failed_ = false;
    return true;
}

void TextFile::attach(std::FILE* stream) {
    close();
    problem_.clear();
    buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);  // written before it is read
    used_ = 0;
    stream_ = stream;
    owned_ = false;
    failed_ = false;
}

void TextFile::writeFailed() {
    if (!failed_) problem_ = std::strerror(errno ? errno : EIO);
    failed_ = true;
}

void TextFile::flush() {
    if (used_ == 0) return;
    if (stream_ && !failed_) {
        errno = 0;
        if (!platform::writeOutput(stream_, buffer_.get(), used_)) writeFailed();
    }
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
        if (!ok) {
            if (problem_.empty()) problem_ = std::strerror(EIO);
            platform::abandonOutput(output_);
        } else if (!platform::commitOutput(output_, problem_)) {
            ok = false;
        }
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

void TextFile::abandon() {
    if (stream_ && owned_) platform::abandonOutput(output_);
    stream_ = nullptr;
    owned_ = false;
    buffer_.reset();
    used_ = 0;
    failed_ = true;
}

void TextFile::print(const char* fmt, ...) {
    if (!stream_) return;
    va_list args;
    va_start(args, fmt);
    va_list again;
    va_copy(again, args);
    const std::size_t room = kBufferSize - used_;
    long n = quickFormat(buffer_.get() + used_, room, fmt, args);
    va_end(args);
    va_list once;
    va_copy(once, again);
    const bool quick = n >= 0;
    if (!quick) n = std::vsnprintf(buffer_.get() + used_, room, fmt, once);
    va_end(once);
    if (n < 0) {
        failed_ = true;
    } else if (static_cast<std::size_t>(n) < room) {
        used_ += static_cast<std::size_t>(n);
    } else {
        // It did not fit: the bytes written past used_ are dropped and the text is
        // formatted again, into the emptied buffer or, when longer, on its own.
        flush();
        if (static_cast<std::size_t>(n) < kBufferSize) {
            if (quick) quickFormat(buffer_.get(), kBufferSize, fmt, again);
            else std::vsnprintf(buffer_.get(), kBufferSize, fmt, again);
            used_ = static_cast<std::size_t>(n);
        } else {
            std::string text(static_cast<std::size_t>(n) + 1, '\0');
            if (quick) quickFormat(text.data(), text.size(), fmt, again);
            else std::vsnprintf(text.data(), text.size(), fmt, again);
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
            errno = 0;
            if (!failed_ && !platform::writeOutput(stream_, text.data(), text.size())) writeFailed();
            return;
        }
    }
    std::memcpy(buffer_.get() + used_, text.data(), text.size());
    used_ += text.size();
}

}  // namespace kv3d
