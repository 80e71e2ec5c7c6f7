// An output text file: created or truncated, written in text mode (LF on POSIX,
// CR LF on Windows) through one large buffer of its own, so that printing a value
// costs a copy into memory, not a call into the C library. Writers print with
// printf-style formats that are always literals of the program; data texts go in
// as arguments or through put().
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace kv3d {

class TextFile {
public:
    TextFile() = default;
    ~TextFile() { close(); }
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Creates or truncates `path` for writing; false when it cannot be created.
    bool create(const std::string& path);
    // Wraps an already open stream (not owned); used by tests and tools.
    void attach(std::FILE* stream);
    // Writes out what is buffered and closes the file (an attached stream is only
    // flushed); false when a write or the close failed.
    bool close();

    bool isOpen() const { return stream_ != nullptr; }
    bool failed() const { return failed_; }
    // The underlying stream, with everything printed so far written to it.
    std::FILE* stream();

    [[gnu::format(printf, 2, 3)]] void print(const char* fmt, ...);
    void put(std::string_view text);
    void put(char c) {
        if (!stream_) return;
        if (used_ == kBufferSize) flush();
        buffer_[used_++] = c;
    }

private:
    static constexpr std::size_t kBufferSize = 1 << 16;

    // Hands the buffered bytes to the stream.
    void flush();

    std::FILE* stream_ = nullptr;
    bool owned_ = false;
    bool failed_ = false;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

}  // namespace kv3d
