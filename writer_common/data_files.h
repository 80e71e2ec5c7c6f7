// Data files that a job names (RAO files, coefficient files, surface files, matrix
// files) and that a keyword file embeds: the one service that finds them, opens
// them and copies them into the output line by line.
//
// - Names are found relative to the input's folder; an absolute name stands as it
//   is. On POSIX a name that does not exist as spelled is looked up without
//   regard to case, component by component (the platform layer's lookup).
// - Only regular files open (no folder, pipe or device), and never a file that the
//   conversion itself writes: copying the keyword file into itself never ends.
// - Lines are read whole: a CR before the line end is dropped and a NUL ends the
//   line's text, as the GUI input reader does. A line is held whole up to
//   kDataLineLimit bytes; a longer one is copied as it streams, by the decision
//   taken on its first kDataLineLimit bytes, so memory never grows with a file.
//
// The service logs nothing: each writer reports a file that cannot be had in its
// own words.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace kv3d {

struct Conversion;
class TextFile;

// The longest line held whole before the copy rule decides on it.
inline constexpr std::size_t kDataLineLimit = std::size_t{1} << 20;

// The path of a data file named in the job: an absolute name as it is, any other
// joined to the input's folder with the system's separator (the name alone when
// the folder is empty).
std::string dataFilePath(const std::string& folder, std::string_view name);

// The file-existence test: the path, with one pair of surrounding double quotes
// removed, names a regular file that can be opened for reading.
bool dataFileExists(const std::string& path);

// A data file open for reading; closed when it goes.
class DataFile {
public:
    DataFile() = default;
    ~DataFile() { close(); }
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // Opens the path (one pair of surrounding double quotes removed) for reading
    // as text: false for anything but a regular file, and for a file that is one of
    // the conversion's outputs (the same file, or the same full path).
    bool open(const Conversion& conversion, const std::string& path);
    void close();
    std::FILE* stream() const { return stream_; }

private:
    std::FILE* stream_ = nullptr;
};

// What a copy does with one line. `head` is the line's text without its line end
// (its first kDataLineLimit bytes for a longer line).
struct LineDecision {
    bool copy = true;          // false: the line is left out
    std::string_view prefix;   // printed before the line's text
};

// The copy rule of a data file.
struct CopyRule {
    // First characters that keep a line as it is; every other line, an empty one
    // included, gets one blank before it. Null: every line is copied unchanged.
    const char* keep = nullptr;
    // Lines starting with this character get two blanks ('\0': none).
    char indentTwice = '\0';
    // A last line without a line end gets one.
    bool endOpenLine = false;
    // Printed after the last line (also for an empty file).
    const char* trailer = "";
    // Asked about every line before the rule above: returns whether the line is
    // copied (the hook may log about it). Null: every line is copied.
    bool (*filter)(std::string_view head, void* data) = nullptr;
    void* filterData = nullptr;

    LineDecision decide(std::string_view head) const;
};

// Copies the open file into `out` line by line by the rule; returns the number of
// lines read (0 for an empty file).
std::size_t copyDataLines(DataFile& file, TextFile& out, const CopyRule& rule);

}  // namespace kv3d
