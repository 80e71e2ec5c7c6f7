// Reads a GUI input file line by line. The whole text is held once, in one buffer
// read from the stream as the stream gives it (on Windows a text-mode stream: CR LF
// read as LF, a Ctrl-Z ending the text). A line is always read whole, however long,
// with its line end (LF, or CR LF) removed and its text cut at an embedded NUL, as
// the text a C string holds.
//
// The reader keeps the cells of a column where they stand: nextCell() cuts the
// next line into a C text inside the buffer, right after the previous cell's, so
// the cells of a column are consecutive C texts of the buffer that cell lists view
// (CellList::assignLines) without a copy. The buffer is shared with those lists
// and lives as long as the last of them.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace kv3d {

class LineReader {
public:
    // Reads the rest of `stream` (none: an empty text).
    explicit LineReader(std::FILE* stream);

    // Reads a copy of the next line into `line`; false at end of file (nothing read).
    bool next(std::string& line);
    // Drops the next line; false at end of file.
    bool skip();
    // Back to the start of the text. After cells were cut in place the stream is
    // read again (the buffer stays with the cell lists viewing it).
    void rewind();

    // Cuts the next line into a C text at its place among the cells: `text` points
    // to it (writable, followed by a NUL) and `length` is its length. False at end
    // of file. The cell stays valid as long as the buffer (share()).
    bool nextCell(char*& text, std::size_t& length) {
        std::size_t begin = 0, after = 0;
        if (!line(begin, length, after)) return false;
        cut_ = true;
        // The cell goes right after the previous one: where it stands while no line
        // before it was shortened, else moved down over the dropped bytes.
        if (write_ != begin) std::memmove(text_ + write_, text_ + begin, length);
        text = text_ + write_;
        text[length] = '\0';
        write_ += length + 1;
        read_ = after;
        return true;
    }
    // Makes the last cell cut `length` characters long (at most its length).
    void shortenCell(char* text, std::size_t length);
    // The buffer, for the cell lists that view its cells.
    std::shared_ptr<const char[]> share() const { return data_; }

private:
    void load();
    // The next line's place: its start and its length once cut; false at the end.
    bool line(std::size_t& begin, std::size_t& length, std::size_t& after) {
        if (read_ >= size_) return false;
        begin = read_;
        const void* lf = std::memchr(text_ + read_, '\n', size_ - read_);
        const std::size_t end = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - text_) : size_;
        after = lf ? end + 1 : size_;
        length = end - begin;
        if (length != 0 && text_[end - 1] == '\r') --length;
        if (nextNul_ < begin) findNul(begin);
        if (nextNul_ < begin + length) length = nextNul_ - begin;
        return true;
    }
    void findNul(std::size_t from);

    std::FILE* stream_ = nullptr;
    std::shared_ptr<char[]> data_;  // the text, followed by a NUL
    char* text_ = nullptr;          // data_.get()
    std::size_t size_ = 0;
    std::size_t read_ = 0;     // start of the next line
    std::size_t write_ = 0;    // where the next cell goes (never past read_)
    std::size_t nextNul_ = 0;  // first NUL at or after read_ (size_ when none)
    bool cut_ = false;         // cells were cut in place: rewinding reads again
};

}  // namespace kv3d
