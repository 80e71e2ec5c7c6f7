// The GUI input file reader: fills the installed catalogue of a conversion from a
// file of named tables (menus) and single-choice settings (options), checking every
// value as it is read, then runs the module's conversion routine.
#pragma once

#include <cstdio>
#include <string>

#include "catalogue/line_reader.h"

namespace kv3d {

struct Conversion;

struct GuiHeader {
    std::string program;    // e.g. "Kelvane-3D"
    std::string version;    // e.g. "7.3"
    std::string dimension;  // "3D" or "2D"
    std::string module;     // e.g. "Analysis"
    int itemCount = 0;
    long badLine = 0;       // when the header could not be read: the line that failed
};

// Reads the six header lines. True when all six were read, line 1 is the magic
// "OBX GUI file" and an integer follows line 5 (read as "%d\n": blank lines and
// the white space after it are passed over).
bool readHeader(LineReader& lines, GuiHeader& header);

// The lines of a GUI input file open at its start, read whole into one buffer:
// what was read is what is converted, whatever another process does to the file
// afterwards (cutting it short included).
LineReader inputLines(std::FILE* stream);

// A test seam: when set, inputLines() calls it with the stream once the input is
// read and before any of its lines is looked at, so a test can change the file
// there as another process might during a conversion. Not set in normal use.
using InputReadHook = void (*)(std::FILE* stream);
void setInputReadHook(InputReadHook hook);

// Reads a whole GUI input file from the start of `stream` into the installed
// catalogue. The reader's diagnostics go to a log of its own which is discarded at
// the end (copied into `conversion.readerLog` when a caller asked for them).
bool readGuiFile(Conversion& conversion, std::FILE* stream);
bool readGuiFile(Conversion& conversion, LineReader& lines);

// The legacy modes-postprocessing file: after its first line, four lines that fill
// the viewpoint and plot-units menus. Always true.
bool readLegacyModesPostprocessing(Conversion& conversion, LineReader& lines);

// Integers read from the start of `text` the way "%d %d %d" reads them: the number
// read, or -1 when the text holds nothing but blanks.
int scanIntegers(const std::string& text, int* values, int count);

}  // namespace kv3d
