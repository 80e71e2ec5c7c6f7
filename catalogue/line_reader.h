// Reads a GUI input file line by line through one buffer. A line is always read
// whole, however long (a split line would shift every later line), with its line
// end (LF, or CR LF as Windows text mode reads it) removed and its text cut at an
// embedded NUL, as the text a C string holds.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace kv3d {

class LineReader {
public:
    explicit LineReader(std::FILE* stream);

    // Reads the next line into `line`; false at end of file (nothing read).
    bool next(std::string& line);
    // Drops the next line without keeping it; false at end of file.
    bool skip();
    // Back to the start of the file.
    void rewind();

private:
    bool fill();
    template <class Sink> bool readLine(Sink sink);

    std::FILE* stream_;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
};

}  // namespace kv3d
