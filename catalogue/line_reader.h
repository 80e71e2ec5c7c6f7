// Reads a GUI input file line by line. The whole text is held once, in one buffer
// read from the stream as the stream gives it (on Windows a text-mode stream: CR LF
// read as LF, a Ctrl-Z ending the text). A line is always read whole, however long,
// with its line end (LF, or CR LF) removed and its text cut at an embedded NUL, as
// the text a C string holds.
//
// The reader keeps the cells of a column where they stand: nextCell() gives the
// next line in place (nextCells() the lines of a whole column block in one walk),
// so the cells of a column are consecutive lines of the
// buffer that cell lists view (CellList::assignLines) without a copy or a change
// to the text. The buffer is shared with those lists and lives as long as the last
// of them.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"

namespace kv3d {

class LineReader {
public:
    // Reads the rest of `stream` (none: an empty text) into the buffer. What the
    // stream gave is the text from then on: a file changed, cut short or grown by
    // someone else afterwards changes nothing here.
    explicit LineReader(std::FILE* stream);

    // Reads a copy of the next line into `line`; false at end of file (nothing read).
    bool next(std::string& line);
    // Drops the next line; false at end of file.
    bool skip();
    // Reads an integer as "%d\n" does: white space (blanks, tabs, line ends) before
    // it is skipped, then an optional sign and the digits are read, then the white
    // space after it, so the next line starts at the first character that is not
    // white space, on the same line or a later one. False when no integer stands
    // there or it does not fit an int.
    bool nextInteger(int& value);
    // Back to the start of the text. After cells were cut in place the stream is
    // read again (the buffer stays with the cell lists viewing it).
    void rewind();

    // The next line as a cell, in place: `text` points to it (writable; the reader
    // may change a cell's characters, or empty it with emptyCell()) and `length`
    // is its length as read. False at end of file. The cell stays valid as long as
    // the buffer (share()); cell lists read it as CellList::Cursor does.
    bool nextCell(char*& text, std::size_t& length) {
        std::size_t begin = 0, after = 0;
        if (!line(begin, length, after)) return false;
        changed_ = true;
        text = text_ + begin;
        read_ = after;
        return true;
    }
    // Reads up to `count` lines as cells, as nextCell() reads each, handing every
    // one to `visit(text, length, index, lineNumber)` in order (`index` 0 for the
    // first); the number of lines read (fewer than `count` at the end of the
    // text). The walk holds the reader's place locally: lineNumber() tells the
    // last line's number once it returns, and `visit` is told each line's own.
    template <class Visit>
    std::size_t nextCells(std::size_t count, Visit&& visit) {
        char* p = text_ + read_;
        char* const end = text_ + size_;
        const long before = number_;
        std::size_t done = 0;
        if (count != 0 && p < end) changed_ = true;
        for (; done < count && p < end; ++done) {
            char* const stop = const_cast<char*>(CellList::findLineStop(p));
            char* const text = p;
            std::size_t length = static_cast<std::size_t>(stop - p);
            if (*stop == '\n') {
                p = stop + 1;
                if (length != 0 && text[length - 1] == '\r') --length;
            } else if (stop == end) {
                p = end;
                if (length != 0 && text[length - 1] == '\r') --length;
            } else {  // cut at a NUL: the line goes on to its line end
                void* lf = std::memchr(stop, '\n', static_cast<std::size_t>(end - stop));
                p = lf ? static_cast<char*>(lf) + 1 : end;
                cutLines_.push_back(before + static_cast<long>(done) + 1);
            }
            visit(text, length, done, before + static_cast<long>(done) + 1);
        }
        number_ = before + static_cast<long>(done);
        read_ = static_cast<std::size_t>(p - text_);
        return done;
    }
    // Where the next line starts.
    char* place() const { return text_ + read_; }
    // The number of the last line read (1 for the first line; 0 before any).
    long lineNumber() const { return number_; }
    // The numbers of the lines read so far that a NUL cut short, in order.
    const std::vector<long>& cutLines() const { return cutLines_; }
    // Makes the cell read as the empty text: a NUL ends it where it starts.
    static void emptyCell(char* text) { text[0] = '\0'; }
    // The buffer, for the cell lists that view its cells, and where its text ends.
    std::shared_ptr<const char[]> share() const { return data_; }
    const char* end() const { return text_ + size_; }

private:
    void load();
    // The next line's place: its start and its length once cut; false at the end.
    bool line(std::size_t& begin, std::size_t& length, std::size_t& after) {
        if (read_ >= size_) return false;
        begin = read_;
        // One scan finds the line end, or a NUL first (the text ends with one).
        const char* const start = text_ + begin;
        const char* const stop = CellList::findLineStop(start);
        length = static_cast<std::size_t>(stop - start);
        ++number_;
        if (*stop == '\n' || stop == text_ + size_) {
            after = begin + length + (*stop == '\n' ? 1 : 0);
            if (length != 0 && start[length - 1] == '\r') --length;
        } else {  // cut at a NUL: the line goes on to its line end
            const void* lf = std::memchr(stop, '\n', size_ - (begin + length));
            after = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - text_) + 1 : size_;
            cutLines_.push_back(number_);
        }
        return true;
    }

    std::FILE* stream_ = nullptr;
    std::shared_ptr<char[]> data_;  // the text, followed by a NUL and the read ahead (zeros)
    char* text_ = nullptr;          // data_.get()
    std::size_t size_ = 0;
    std::size_t read_ = 0;     // start of the next line
    bool changed_ = false;     // cells were handed out (and may be changed): rewinding reads again
    long number_ = 0;          // lines read
    std::vector<long> cutLines_;
};

}  // namespace kv3d
