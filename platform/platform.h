// The small operating-system layer the conversion needs: path resolution, the
// current directory, file tests and opening, temporary files and the wait cursor.
// platform_posix.cpp and platform_win32.cpp implement it; each compiles only on
// its own system.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace kv3d::platform {

// The preferred path separator ('\\' on Windows, '/' elsewhere).
char separator();
// True for a character that separates path components ('/' everywhere, '\\' also on Windows).
bool isSeparator(char c);
// Position of the last separator in `path`, npos when it has none.
std::size_t lastSeparator(std::string_view path);

// The path made absolute against the current directory, with "." and ".."
// components resolved; the file need not exist. Empty when it cannot be resolved.
std::string fullPath(const std::string& path);

// Makes `folder` the process's current directory; false when that fails.
bool setCurrentDirectory(const std::string& folder);
// The process's current directory (empty when unknown).
std::string currentDirectory();

// On systems whose file names are case-sensitive, a path that does not exist as
// spelled is resolved component by component: each missing component takes the
// entry of its parent folder that matches it without regard to case (of several
// such entries the first in byte order of the names, so the choice never depends
// on the order a folder lists). Returns the path unchanged when it exists or no
// match is found. Identity on Windows.
std::string resolveCase(const std::string& path);

// True when the file can be opened for reading with shared read and write access.
bool fileExists(const std::string& path);

// True for a path that does not depend on the current directory: one that starts
// with a separator (and, on Windows, one that starts with a drive letter and ":").
bool isAbsolutePath(std::string_view path);

// True when the open stream and the file at `path` are one file (same device and
// file number, or volume and file index); false when `path` cannot be examined.
bool sameFile(std::FILE* stream, const std::string& path);

// True when two full paths name one file as the system compares names (exactly on
// POSIX, without regard to case on Windows).
bool samePath(const std::string& a, const std::string& b);

// Opens a file named in the data (resolving letter case as above); null on failure.
std::FILE* openFile(const std::string& path, const char* mode);

// The identity of a file: its device and file number (on Windows its volume serial
// number and file index), so that two names of one file (hard or symbolic links,
// letter-case variants) compare equal. `known` is false when the file could not be
// examined (a file that does not exist has no identity).
struct FileId {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    bool known = false;
    bool operator==(const FileId& other) const {
        return known && other.known && device == other.device && file == other.file;
    }
};
FileId fileId(std::FILE* stream);
FileId fileId(const std::string& path);  // links followed

// An output written whole or not at all. beginOutput creates a new file beside the
// final name (in the folder of the file a symbolic link at that name points to),
// exclusively, under the name "<final name>.~kv3d-<pid>-<unique>"; commitOutput
// closes it and renames it over the final name, so a reader of the final name sees
// the old file or the whole new one, never a part. No data is forced to the disk
// (outputs can be made again). The new file takes the old one's permission bits;
// a first output gets those of a plain create. An existing output that this user
// may not write (a read-only file) or that is not a regular file (a folder, a pipe,
// a device) is refused without being opened. In a folder where no new file can be
// made, an existing output that may be written is written in place, as the one
// case where a failure can leave it cut short.
struct OutputFile {
    std::FILE* stream = nullptr;
    std::string path;       // the name written at the end (links resolved)
    std::string temporary;  // the new file's name; empty when written in place
};
// The marker that the temporary outputs of process `pid` hold in their names.
std::string temporaryMarker(long pid);
// False, with the system's reason in `why`, when the output cannot be created.
// `text` asks for text mode (CR LF line ends on Windows).
bool beginOutput(const std::string& path, bool text, OutputFile& file, std::string& why);
// Closes the stream and puts the new file at its final name; false, with the
// reason, when closing or renaming failed (the new file is then removed and the
// old output stays as it was).
bool commitOutput(OutputFile& file, std::string& why);
// Closes the stream and removes the new file; the old output stays as it was.
void abandonOutput(OutputFile& file);

// Test seams: the writes of outputs fail with the system's "no space" error once
// `bytes` more bytes have been written (negative: never); and the test whether
// this user may write an existing output (null: the system's own).
namespace testing {
void failOutputWritesAfter(long long bytes);
void setMayWrite(bool (*mayWrite)(const std::string& path));
// The test installed by setMayWrite, null when none (the system layers ask it).
bool (*mayWriteSeam())(const std::string& path);
}  // namespace testing
// Writes `size` bytes to an output stream (honouring the write seam).
bool writeOutput(std::FILE* stream, const char* data, std::size_t size);

// A temporary file created atomically with a unique name in the system's
// temporary folder (TMPDIR on POSIX), open for reading and writing.
struct TempFile {
    std::FILE* stream = nullptr;
    std::string path;
};
TempFile createTempFile(const char* prefix);
// Closes (when open) and deletes a temporary file; safe to call twice.
void destroyTempFile(TempFile& file);

// Deletes a file; false when it could not be deleted.
bool removeFile(const std::string& path);

// Shows the system's wait cursor and returns the cursor it replaced (a no-op
// without a cursor); restoreCursor puts it back.
using CursorHandle = void*;
CursorHandle showWaitCursor();
void restoreCursor(CursorHandle previous);

}  // namespace kv3d::platform
