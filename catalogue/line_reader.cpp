#include "catalogue/line_reader.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace kv3d {

namespace {
constexpr std::size_t kFirstRoom = 1 << 16;  // when the stream cannot tell its size
// Bytes after the room for the text and its NUL: the NUL and these are the read
// ahead that the search for a line's stop may look at (zeros).
constexpr std::size_t kTail = CellList::kReadAhead - 1;

// Room of `bytes` for the text. A large text is read into pages of its own made
// ready at once, as huge pages where the system gives them: the pages are filled
// whole by the read anyway, and taking them one fault at a time costs more than
// reading them. Elsewhere, and when that fails, the room comes from new[].
std::shared_ptr<char[]> freshRoom(std::size_t bytes) {
#if defined(__linux__)
    constexpr std::size_t kHuge = std::size_t{1} << 21;
    const long page = ::sysconf(_SC_PAGESIZE);
    if (bytes >= 2 * kHuge && page > 0 && kHuge % static_cast<std::size_t>(page) == 0) {
        const std::size_t length = (bytes + static_cast<std::size_t>(page) - 1) /
                                   static_cast<std::size_t>(page) * static_cast<std::size_t>(page);
        // A place aligned to a huge page: reserved a huge page longer, then cut.
        void* const reserved = ::mmap(nullptr, length + kHuge, PROT_READ | PROT_WRITE,
                                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (reserved != MAP_FAILED) {
            char* const start = static_cast<char*>(reserved);
            const std::size_t skip = (kHuge - reinterpret_cast<std::uintptr_t>(start) % kHuge) % kHuge;
            char* const at = start + skip;
            if (skip != 0) ::munmap(start, skip);
            if (kHuge - skip != 0) ::munmap(at + length, kHuge - skip);
#ifdef MADV_HUGEPAGE
            // Only whole huge pages inside the room: the end takes small pages.
            if (length >= kHuge) ::madvise(at, length / kHuge * kHuge, MADV_HUGEPAGE);
#endif
#ifdef MADV_POPULATE_WRITE
            ::madvise(at, length, MADV_POPULATE_WRITE);  // a system without it faults them in as read
#endif
            return std::shared_ptr<char[]>(at, [length](char* p) { ::munmap(p, length); });
        }
    }
#endif
    return std::shared_ptr<char[]>(new char[bytes], std::default_delete<char[]>());
}

// White space as the C library's isspace() knows it in the "C" locale.
bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
}  // namespace

LineReader::LineReader(std::FILE* stream) : stream_(stream) { load(); }

void LineReader::load() {
    read_ = size_ = 0;
    number_ = 0;
    cutLines_.clear();
    changed_ = false;
    // Room for the rest of the stream as far as it can tell, and one NUL more
    // (and the read ahead after it); the buffer grows when the stream holds more.
    std::size_t room = kFirstRoom;
    if (stream_) {
        const long here = std::ftell(stream_);
        if (here >= 0 && std::fseek(stream_, 0, SEEK_END) == 0) {
            const long end = std::ftell(stream_);
            if (end >= here) room = static_cast<std::size_t>(end - here) + 1;
            std::fseek(stream_, here, SEEK_SET);
        }
    }
    std::shared_ptr<char[]> buffer = freshRoom(room + kTail);
    while (stream_) {
        if (size_ + 1 == room) {
            // Full: more than the stream told (or it told nothing) when a byte
            // is still to come; then twice the room.
            const int c = std::fgetc(stream_);
            if (c == EOF) break;
            std::shared_ptr<char[]> larger = freshRoom(room * 2 + kTail);
            std::memcpy(larger.get(), buffer.get(), size_);
            buffer = std::move(larger);
            room *= 2;
            buffer[size_++] = static_cast<char>(c);
        }
        const std::size_t got = std::fread(buffer.get() + size_, 1, room - 1 - size_, stream_);
        if (got == 0) break;
        size_ += got;
    }
    std::memset(buffer.get() + size_, 0, 1 + kTail);
    data_ = std::move(buffer);
    text_ = data_.get();
}

bool LineReader::next(std::string& out) {
    std::size_t begin = 0, length = 0, after = 0;
    if (!line(begin, length, after)) {
        out.clear();
        return false;
    }
    out.assign(text_ + begin, length);
    read_ = after;
    return true;
}

bool LineReader::skip() {
    std::size_t begin = 0, length = 0, after = 0;
    if (!line(begin, length, after)) return false;
    read_ = after;
    return true;
}

bool LineReader::nextInteger(int& value) {
    auto pass = [this] {
        while (read_ < size_ && isWhiteSpace(text_[read_]))
            if (text_[read_++] == '\n') ++number_;
    };
    pass();
    const char* const start = text_ + read_;  // the text ends with a NUL
    const char* p = start;
    if (*p == '+' || *p == '-') ++p;
    if (*p < '0' || *p > '9') return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(start, &end, 10);
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<int>(v);
    read_ = static_cast<std::size_t>(end - text_);
    pass();
    return true;
}

void LineReader::rewind() {
    number_ = 0;
    cutLines_.clear();
    if (!changed_) {
        read_ = 0;
        return;
    }
    if (stream_) {
        std::rewind(stream_);
        std::clearerr(stream_);
    }
    load();
}

}  // namespace kv3d
