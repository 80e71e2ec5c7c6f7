// An output text file, written whole or not at all (a new file beside its name,
// renamed over it when closed; see platform::beginOutput), in text mode (LF on POSIX,
// CR LF on Windows) through one large buffer of its own, so that printing a value
// costs a copy into memory, not a call into the C library. Writers print with
// printf-style formats that are always literals of the program; data texts go in
// as arguments or through put().
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "base/short_copy.h"
#include "platform/platform.h"

namespace kv3d {

class TextFile {
public:
    TextFile() = default;
    // A file still open is put in place, unless an exception is on its way: then
    // the part written is removed.
    ~TextFile() {
        if (std::uncaught_exceptions() > 0) abandon();
        else close();
    }
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Creates the new file for `path`; false when it cannot be created (the
    // reason in problem()).
    bool create(const std::string& path);
    // Wraps an already open stream (not owned); used by tests and tools.
    void attach(std::FILE* stream);
    // Writes out what is buffered, closes the file and puts it at its name (an
    // attached stream is only flushed); false when a write, the close or the
    // rename failed: then the new file is removed and the old one stays.
    bool close();
    // Closes and removes the new file without putting it in place.
    void abandon();
    // Why the file could not be created or written (the system's text).
    const std::string& problem() const { return problem_; }
    // The name the file is written under (a symbolic link at the name followed).
    const std::string& path() const { return output_.path; }

    bool isOpen() const { return stream_ != nullptr; }
    bool failed() const { return failed_; }
    // The underlying stream, with everything printed so far written to it.
    std::FILE* stream();

    [[gnu::format(printf, 2, 3)]] void print(const char* fmt, ...);
    void put(std::string_view text) {
        if (text.size() <= kBufferSize - used_ && stream_) {
            if (!text.empty()) std::memcpy(buffer_.get() + used_, text.data(), text.size());
            used_ += text.size();
        } else {
            putLong(text);
        }
    }
    // A table cell: the blank before the value, the value and, when given, the
    // character after it (the generic row printer's " %s%s").
    void putCell(std::string_view value, char after) {
        if (value.size() + 2 <= kBufferSize - used_ && stream_) {
            char* at = buffer_.get() + used_;
            *at++ = ' ';
            copyShort(at, value.data(), value.size());
            at += value.size();
            if (after) *at++ = after;
            used_ = static_cast<std::size_t>(at - buffer_.get());
        } else {
            put(' ');
            put(value);
            if (after) put(after);
        }
    }
    void put(char c) {
        if (!stream_) return;
        if (used_ == kBufferSize) flush();
        buffer_[used_++] = c;
    }

private:
    static constexpr std::size_t kBufferSize = 1 << 16;


    // Hands the buffered bytes to the stream.
    void flush();
    // put() of a text that does not fit the room left.
    void putLong(std::string_view text);
    // Notes a failed write and its reason.
    void writeFailed();

    std::FILE* stream_ = nullptr;
    platform::OutputFile output_;
    std::string problem_;
    bool owned_ = false;
    bool failed_ = false;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

}  // namespace kv3d
