// Win32 side of the platform layer.
#ifdef _WIN32

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <fcntl.h>
#include <io.h>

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

std::string fullPath(const std::string& path) {
    if (path.empty()) return {};
    DWORD size = MAX_PATH;
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::vector<char> buffer(size + 1);
        const DWORD n = ::GetFullPathNameA(path.c_str(), static_cast<DWORD>(buffer.size()),
                                           buffer.data(), nullptr);
        if (n == 0) return {};
        if (n < buffer.size()) return std::string(buffer.data(), n);
        size = n;
    }
    return {};
}

bool setCurrentDirectory(const std::string& folder) {
    return !folder.empty() && ::SetCurrentDirectoryA(folder.c_str()) != 0;
}

std::string resolveCase(const std::string& path) { return path; }

bool fileExists(const std::string& path) {
    if (path.empty()) return false;
    HANDLE h = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(h);
    return true;
}

std::FILE* openFile(const std::string& path, const char* mode) {
    if (path.empty()) return nullptr;
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return nullptr;
    return std::fopen(path.c_str(), mode);
}

std::FILE* createFile(const std::string& path, const char* mode) {
    if (path.empty()) return nullptr;
    return std::fopen(path.c_str(), mode);
}

TempFile createTempFile(const char* prefix) {
    TempFile file;
    char folder[MAX_PATH + 1];
    const DWORD n = ::GetTempPathA(sizeof folder, folder);
    if (n == 0 || n > MAX_PATH) return file;
    // GetTempFileNameA picks the unique name and creates the file in one step;
    // CREATE_ALWAYS below then opens that very file, not a name another process chose.
    char name[MAX_PATH + 1];
    if (::GetTempFileNameA(folder, prefix, 0, name) == 0) return file;
    HANDLE h = ::CreateFileA(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                             FILE_ATTRIBUTE_TEMPORARY, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        ::DeleteFileA(name);
        return file;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDWR | _O_TEXT);
    if (fd < 0) {
        ::CloseHandle(h);
        ::DeleteFileA(name);
        return file;
    }
    file.stream = ::_fdopen(fd, "w+t");
    if (!file.stream) {
        ::_close(fd);
        ::DeleteFileA(name);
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
    if (previous) ::SetCursor(reinterpret_cast<HCURSOR>(previous));
}

}  // namespace kv3d::platform

#endif  // _WIN32
