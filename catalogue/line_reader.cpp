#include "catalogue/line_reader.h"

#include <cstring>

namespace kv3d {

namespace {
constexpr std::size_t kBufferSize = 1 << 16;
}

LineReader::LineReader(std::FILE* stream)
    : stream_(stream), buffer_(std::make_unique<char[]>(kBufferSize)) {}

bool LineReader::fill() {
    if (eof_ || !stream_) return false;
    begin_ = 0;
    end_ = std::fread(buffer_.get(), 1, kBufferSize, stream_);
    if (end_ == 0) {
        eof_ = true;
        return false;
    }
    return true;
}

template <class Sink>
bool LineReader::readLine(Sink sink) {
    bool any = false;
    for (;;) {
        if (begin_ == end_ && !fill()) return any;
        any = true;
        const char* start = buffer_.get() + begin_;
        const std::size_t available = end_ - begin_;
        const void* lf = std::memchr(start, '\n', available);
        if (lf) {
            const std::size_t n = static_cast<std::size_t>(static_cast<const char*>(lf) - start);
            sink(start, n);
            begin_ += n + 1;
            return true;
        }
        sink(start, available);
        begin_ = end_;
    }
}

bool LineReader::next(std::string& line) {
    line.clear();
    if (!readLine([&line](const char* p, std::size_t n) { line.append(p, n); })) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t nul = line.find('\0');
    if (nul != std::string::npos) line.resize(nul);
    return true;
}

bool LineReader::skip() {
    return readLine([](const char*, std::size_t) {});
}

void LineReader::rewind() {
    if (stream_) {
        std::rewind(stream_);
        std::clearerr(stream_);
    }
    begin_ = end_ = 0;
    eof_ = false;
}

}  // namespace kv3d
