// Win32 side of the platform layer.
#ifdef _WIN32

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <atomic>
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
    return ::SetCurrentDirectoryA(target.c_str()) != 0;
}

std::string resolveCase(const std::string& path) { return path; }

namespace {

// A handle to an ordinary disk file: not a device such as CON or NUL, not a pipe.
bool isDiskFile(HANDLE h) { return ::GetFileType(h) == FILE_TYPE_DISK; }

bool isFolder(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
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
    HANDLE h = ::CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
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
    HANDLE h = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    const bool file = isDiskFile(h);
    ::CloseHandle(h);
    return file;
}

bool mapInput(std::FILE*, std::shared_ptr<char[]>&, std::size_t&) { return false; }

std::FILE* openFile(const std::string& path, const char* mode) {
    if (path.empty() || isFolder(path)) return nullptr;
    std::FILE* stream = std::fopen(path.c_str(), mode);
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

std::FILE* createFile(const std::string& path, const char* mode) {
    if (path.empty()) return nullptr;
    // A file marked read-only is not replaced, also where the system would let
    // this user write it (Wine run by root, for one).
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return nullptr;
    return std::fopen(path.c_str(), mode);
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

bool removeFile(const std::string& path) { return ::DeleteFileA(path.c_str()) != 0; }

CursorHandle showWaitCursor() {
    return reinterpret_cast<CursorHandle>(::SetCursor(::LoadCursor(nullptr, IDC_WAIT)));
}

void restoreCursor(CursorHandle previous) {
    // Also when there was no cursor before (null): the wait cursor goes away again.
    ::SetCursor(reinterpret_cast<HCURSOR>(previous));
}

}  // namespace kv3d::platform

#endif  // _WIN32
