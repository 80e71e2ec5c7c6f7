// Win32 side of the platform layer.
#ifdef _WIN32

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace kv3d::platform {

char separator() { return '\\'; }
bool isSeparator(char c) { return c == '\\' || c == '/'; }

std::string currentDirectory() {
    const DWORD needed = ::GetCurrentDirectoryA(0, nullptr);
    if (needed == 0) return {};
    std::vector<char> buffer(needed + 1);
    const DWORD n = ::GetCurrentDirectoryA(static_cast<DWORD>(buffer.size()), buffer.data());
    if (n == 0 || n >= buffer.size()) return {};
    return std::string(buffer.data(), n);
}

namespace {

// Texts of the ANSI code page (the library's 8-bit strings) to UTF-16 and back.
std::wstring wide(const std::string& text) {
    const int n = ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                        nullptr, 0);
    if (n <= 0) return {};
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

std::string narrow(const std::wstring& text) {
    const int n = ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                        nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string out(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                          nullptr, nullptr);
    return out;
}

// The wide form of a path for the file calls. A path that is, or whose full path
// is, near MAX_PATH or longer is made absolute and given the "\\?\" form, which
// the wide calls take up to 32,767 characters (that form skips the system's own
// clean-up of "." and "..", which GetFullPathNameW does first).
std::wstring systemPath(const std::string& path) {
    std::wstring input = wide(path);
    if (input.size() < 240) return input;
    DWORD size = static_cast<DWORD>(input.size()) + MAX_PATH + 1;
    std::wstring full;
    for (int attempt = 0; attempt < 4; ++attempt) {
        std::wstring buffer(size, L'\0');
        const DWORD n = ::GetFullPathNameW(input.c_str(), size, buffer.data(), nullptr);
        if (n == 0) return input;
        if (n < size) {
            buffer.resize(n);
            full = std::move(buffer);
            break;
        }
        size = n + 1;
    }
    if (full.size() < 240 || full.rfind(L"\\\\?\\", 0) == 0) return full.empty() ? input : full;
    if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

}  // namespace

std::string fullPath(const std::string& path) {
    if (path.empty()) return {};
    // GetFullPathName resolves against the current directory (or the current
    // directory of the drive named), turns '/' into '\' and removes "." and ".."
    // without touching the disk. Its wide form, because the ANSI one fails for a
    // result longer than MAX_PATH: a file that opened always has a full path. It
    // returns the size it needs when the buffer is too small; the current directory
    // may change in between, hence the loop.
    const std::wstring input = wide(path);
    if (input.empty()) return {};
    DWORD size = MAX_PATH + 1;
    for (int attempt = 0; attempt < 4; ++attempt) {
        std::wstring buffer(size, L'\0');
        const DWORD n = ::GetFullPathNameW(input.c_str(), size, buffer.data(), nullptr);
        if (n == 0) return {};
        if (n < size) {
            buffer.resize(n);
            return narrow(buffer);
        }
        size = n + 1;
    }
    return {};
}

bool setCurrentDirectory(const std::string& folder) {
    if (folder.empty()) return false;
    // "C:" alone names the current directory of drive C, not its root: the folder
    // of C:\riser.kv3 is the root.
    std::string target = folder;
    if (target.size() == 2 && target[1] == ':') target += '\\';
    return ::SetCurrentDirectoryW(systemPath(target).c_str()) != 0;
}

std::string resolveCase(const std::string& path) { return path; }

namespace {

// A handle to an ordinary disk file: not a device such as CON or NUL, not a pipe.
bool isDiskFile(HANDLE h) { return ::GetFileType(h) == FILE_TYPE_DISK; }

bool isFolder(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesW(systemPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

bool isAbsolutePath(std::string_view path) {
    if (!path.empty() && isSeparator(path[0])) return true;
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

namespace {

bool identity(HANDLE h, BY_HANDLE_FILE_INFORMATION& info) {
    return h != INVALID_HANDLE_VALUE && ::GetFileInformationByHandle(h, &info) != 0;
}

}  // namespace

bool sameFile(std::FILE* stream, const std::string& path) {
    if (!stream) return false;
    BY_HANDLE_FILE_INFORMATION opened;
    const HANDLE own = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
    if (!identity(own, opened)) return false;
    // No access asked: the file's identity is read even while it is open for writing.
    HANDLE h = ::CreateFileW(systemPath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    BY_HANDLE_FILE_INFORMATION other;
    const bool known = identity(h, other);
    if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
    return known && opened.dwVolumeSerialNumber == other.dwVolumeSerialNumber &&
           opened.nFileIndexHigh == other.nFileIndexHigh && opened.nFileIndexLow == other.nFileIndexLow;
}

bool samePath(const std::string& a, const std::string& b) {
    return ::CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()),
                            b.data(), static_cast<int>(b.size())) == CSTR_EQUAL;
}

bool fileExists(const std::string& path) {
    if (path.empty()) return false;
    // Opened for reading with shared read and write access, as a file that another
    // program holds open for writing still counts. A folder does not open this way.
    HANDLE h = ::CreateFileW(systemPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    const bool file = isDiskFile(h);
    ::CloseHandle(h);
    return file;
}

std::FILE* openFile(const std::string& path, const char* mode) {
    if (path.empty() || isFolder(path)) return nullptr;
    std::FILE* stream = ::_wfopen(systemPath(path).c_str(), wide(mode).c_str());
    if (stream) {
        // Reading a device (CON waits for the keyboard) is no file either.
        const HANDLE h = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
        if (h == INVALID_HANDLE_VALUE || !isDiskFile(h)) {
            std::fclose(stream);
            return nullptr;
        }
    }
    return stream;
}

namespace {

FileId idOf(HANDLE h) {
    FileId id;
    BY_HANDLE_FILE_INFORMATION info;
    if (!identity(h, info)) return id;
    id.device = info.dwVolumeSerialNumber;
    id.file = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    id.known = true;
    return id;
}

}  // namespace

FileId fileId(std::FILE* stream) {
    if (!stream) return FileId{};
    return idOf(reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream))));
}

FileId fileId(const std::string& path) {
    if (path.empty()) return FileId{};
    HANDLE h = ::CreateFileW(systemPath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const FileId id = idOf(h);
    if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
    return id;
}

namespace {


// A file marked read-only is not replaced, also where the system would let this
// user write it (Wine run by root, for one).
bool mayWrite(const std::string& path, DWORD attributes) {
    if (testing::mayWriteSeam()) return testing::mayWriteSeam()(path);
    return !(attributes & FILE_ATTRIBUTE_READONLY);
}

std::string reason(DWORD error) {
    char* text = nullptr;
    const DWORD n = ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                         FORMAT_MESSAGE_IGNORE_INSERTS,
                                     nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string out = n && text ? std::string(text, n) : "error " + std::to_string(error);
    if (text) ::LocalFree(text);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == ' ' || out.back() == '.'))
        out.pop_back();
    return out;
}

std::string uniquePart();

}  // namespace

std::string temporaryMarker(long pid) { return ".~kv3d-" + std::to_string(pid) + "-"; }

bool beginOutput(const std::string& path, bool text, OutputFile& file, std::string& why) {
    file = OutputFile{};
    if (path.empty()) {
        why = reason(ERROR_PATH_NOT_FOUND);
        return false;
    }
    const DWORD attributes = ::GetFileAttributesW(systemPath(path).c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        why = reason(ERROR_DIRECTORY);
        return false;
    }
    if (exists && !mayWrite(path, attributes)) {
        why = reason(ERROR_ACCESS_DENIED);
        return false;
    }
    // A device name (CON, NUL, a pipe) is no file: its handle is not of a disk file.
    if (exists) {
        HANDLE h = ::CreateFileW(systemPath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, 0, nullptr);
        const bool disk = h != INVALID_HANDLE_VALUE && isDiskFile(h);
        if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
        if (!disk) {
            why = "not a regular file";
            return false;
        }
    }
    const std::string marker = temporaryMarker(static_cast<long>(::GetCurrentProcessId()));
    HANDLE h = INVALID_HANDLE_VALUE;
    DWORD error = 0;
    for (int attempt = 0; attempt < 100 && h == INVALID_HANDLE_VALUE; ++attempt) {
        const std::string candidate = path + marker + uniquePart();
        h = ::CreateFileW(systemPath(candidate).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            file.temporary = candidate;
            break;
        }
        error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
    }
    if (h == INVALID_HANDLE_VALUE) {
        // A folder where nothing may be created: an existing output that may be
        // written is written in place.
        if (exists && error == ERROR_ACCESS_DENIED)
            h = ::CreateFileW(systemPath(path).c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            why = reason(error ? error : ::GetLastError());
            return false;
        }
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(h), _O_WRONLY | (text ? _O_TEXT : _O_BINARY));
    if (fd < 0) {
        ::CloseHandle(h);
        if (!file.temporary.empty()) ::DeleteFileW(systemPath(file.temporary).c_str());
        why = reason(ERROR_TOO_MANY_OPEN_FILES);
        file = OutputFile{};
        return false;
    }
    file.stream = ::_fdopen(fd, text ? "wt" : "wb");
    if (!file.stream) {
        ::_close(fd);
        if (!file.temporary.empty()) ::DeleteFileW(systemPath(file.temporary).c_str());
        why = reason(ERROR_TOO_MANY_OPEN_FILES);
        file = OutputFile{};
        return false;
    }
    file.path = path;
    return true;
}

bool commitOutput(OutputFile& file, std::string& why) {
    if (!file.stream) {
        why = reason(ERROR_INVALID_HANDLE);
        return false;
    }
    bool ok = std::fflush(file.stream) == 0 && !std::ferror(file.stream);
    DWORD error = ok ? 0 : ERROR_WRITE_FAULT;
    if (std::fclose(file.stream) != 0 && ok) {
        ok = false;
        error = ERROR_WRITE_FAULT;
    }
    file.stream = nullptr;
    if (ok && !file.temporary.empty() &&
        !::MoveFileExW(systemPath(file.temporary).c_str(), systemPath(file.path).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ok = false;
        error = ::GetLastError();
    }
    if (!ok) {
        why = reason(error);
        if (!file.temporary.empty()) ::DeleteFileW(systemPath(file.temporary).c_str());
    }
    file.temporary.clear();
    return ok;
}

void abandonOutput(OutputFile& file) {
    if (file.stream) std::fclose(file.stream);
    file.stream = nullptr;
    if (!file.temporary.empty()) ::DeleteFileW(systemPath(file.temporary).c_str());
    file.temporary.clear();
}

namespace {

// The system's temporary folder, with its final separator; empty when unknown.
std::string tempFolder() {
    DWORD size = MAX_PATH + 1;
    for (int attempt = 0; attempt < 4; ++attempt) {
        std::vector<char> buffer(size);
        const DWORD n = ::GetTempPathA(static_cast<DWORD>(buffer.size()), buffer.data());
        if (n == 0) return {};
        if (n < buffer.size()) {
            std::string folder(buffer.data(), n);
            if (!isSeparator(folder.back())) folder += '\\';
            return folder;
        }
        size = n + 1;
    }
    return {};
}

// A fresh candidate for the unique part of a temporary name: the process id, a
// process-wide counter and the performance counter, mixed into 32 bits.
std::uint32_t nameCandidate() {
    static std::atomic<std::uint32_t> counter{0};
    LARGE_INTEGER ticks;
    ::QueryPerformanceCounter(&ticks);
    std::uint64_t x = static_cast<std::uint64_t>(ticks.QuadPart);
    x ^= static_cast<std::uint64_t>(::GetCurrentProcessId()) << 32;
    x ^= static_cast<std::uint64_t>(counter.fetch_add(1)) * 0x9E3779B97F4A7C15ull;
    // splitmix64 finaliser
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    return static_cast<std::uint32_t>(x);
}

// Six characters for the unique part of an output's temporary name.
std::string uniquePart() {
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::uint32_t x = nameCandidate();
    std::string part(6, '0');
    for (char& c : part) {
        c = kDigits[x % 36];
        x /= 36;
    }
    return part;
}

}  // namespace

TempFile createTempFile(const char* prefix) {
    TempFile file;
    const std::string folder = tempFolder();
    if (folder.empty()) return file;
    // The name is made here, with the whole prefix (GetTempFileNameA keeps only
    // three characters of it), and the file is created with CREATE_NEW, which fails
    // when the name exists: no other process can slip in between the choice of the
    // name and the creation. A taken name is retried with a new one; any other
    // failure (no such folder, no permission) ends the attempt.
    static constexpr char kHex[] = "0123456789ABCDEF";
    HANDLE h = INVALID_HANDLE_VALUE;
    std::string name;
    for (int attempt = 0; attempt < 100 && h == INVALID_HANDLE_VALUE; ++attempt) {
        std::uint32_t unique = nameCandidate();
        char digits[9];
        for (int i = 7; i >= 0; --i, unique >>= 4) digits[i] = kHex[unique & 0xF];
        digits[8] = '\0';
        name = folder + prefix + digits + ".tmp";
        h = ::CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                          CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            const DWORD error = ::GetLastError();
            if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return file;
        }
    }
    if (h == INVALID_HANDLE_VALUE) return file;
    // A C stream over the handle, read and written in text mode ("w+t").
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDWR | _O_TEXT);
    if (fd < 0) {
        ::CloseHandle(h);
        ::DeleteFileA(name.c_str());
        return file;
    }
    file.stream = ::_fdopen(fd, "w+t");
    if (!file.stream) {
        ::_close(fd);  // closes the handle as well
        ::DeleteFileA(name.c_str());
        return file;
    }
    file.path = name;
    return file;
}

void destroyTempFile(TempFile& file) {
    if (file.stream) std::fclose(file.stream);
    file.stream = nullptr;
    if (!file.path.empty()) ::DeleteFileA(file.path.c_str());
    file.path.clear();
}

bool removeFile(const std::string& path) { return ::DeleteFileW(systemPath(path).c_str()) != 0; }

CursorHandle showWaitCursor() {
    return reinterpret_cast<CursorHandle>(::SetCursor(::LoadCursor(nullptr, IDC_WAIT)));
}

void restoreCursor(CursorHandle previous) {
    // Also when there was no cursor before (null): the wait cursor goes away again.
    ::SetCursor(reinterpret_cast<HCURSOR>(previous));
}

}  // namespace kv3d::platform

#endif  // _WIN32
