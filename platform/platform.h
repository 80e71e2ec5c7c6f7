// The small operating-system layer the conversion needs: path resolution, the
// current directory, file tests and opening, temporary files and the wait cursor.
// platform_posix.cpp and platform_win32.cpp implement it; each compiles only on
// its own system.
#pragma once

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

// The whole text of a regular file open for reading at its start, mapped into
// memory as a private copy (pages the reader changes are its own): `data` holds
// `size` characters followed by at least one NUL. False where the system or the
// file does not allow it (then the stream is read as usual); on Windows always
// false, since input files are read in text mode there (CR LF read as LF, a
// Ctrl-Z ending the text), which a mapping would not do.
bool mapInput(std::FILE* stream, std::shared_ptr<char[]>& data, std::size_t& size);

// Opens a file named in the data (resolving letter case as above); null on failure.
std::FILE* openFile(const std::string& path, const char* mode);

// Creates (or truncates) a file for writing exactly as spelled; null on failure
// (also when the path names a folder).
std::FILE* createFile(const std::string& path, const char* mode);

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
