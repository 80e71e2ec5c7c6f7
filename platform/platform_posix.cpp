// POSIX side of the platform layer.
#ifndef _WIN32

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "base/text.h"
#include "platform/platform.h"

namespace kv3d::platform {

char separator() { return '/'; }
bool isSeparator(char c) { return c == '/'; }

std::string currentDirectory() {
    std::vector<char> buffer(PATH_MAX + 1);
    for (;;) {
        if (::getcwd(buffer.data(), buffer.size())) return buffer.data();
        if (errno != ERANGE || buffer.size() > (1u << 20)) return {};
        buffer.resize(buffer.size() * 2);
    }
}

std::string fullPath(const std::string& path) {
    if (path.empty()) return {};
    std::string joined;
    if (path[0] == '/') {
        joined = path;
    } else {
        const std::string cwd = currentDirectory();
        if (cwd.empty()) return {};
        joined = cwd + "/" + path;
    }
    // Lexical normalisation: drop empty and "." components, resolve "..".
    std::vector<std::string_view> parts;
    std::string_view rest(joined);
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string out;
    for (const std::string_view part : parts) {
        out += '/';
        out += part;
    }
    if (out.empty()) out = "/";
    // A trailing separator of the input is kept (a folder path stays a folder path).
    if (joined.back() == '/' && out.back() != '/') out += '/';
    return out;
}

bool setCurrentDirectory(const std::string& folder) {
    return !folder.empty() && ::chdir(resolveCase(folder).c_str()) == 0;
}

namespace {
bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}
}  // namespace

std::string resolveCase(const std::string& path) {
    if (path.empty() || exists(path)) return path;
    std::string resolved;
    std::size_t pos = 0;
    if (path[0] == '/') {
        resolved = "/";
        pos = 1;
    }
    while (pos <= path.size()) {
        std::size_t slash = path.find('/', pos);
        if (slash == std::string::npos) slash = path.size();
        const std::string part = path.substr(pos, slash - pos);
        const bool last = slash >= path.size();
        if (!part.empty()) {
            std::string candidate = resolved + part;
            if (!exists(candidate)) {
                const std::string folder = resolved.empty() ? std::string(".") : resolved;
                // Of several entries matching without regard to case, the first in
                // byte order of the names: readdir's order is the folder's own.
                bool found = false;
                std::string best;
                if (DIR* dir = ::opendir(folder.c_str())) {
                    while (const dirent* entry = ::readdir(dir)) {
                        if (!equalsNoCase(entry->d_name, part)) continue;
                        if (!found || std::string_view(entry->d_name) < best) best = entry->d_name;
                        found = true;
                    }
                    ::closedir(dir);
                }
                if (!found) return path;
                candidate = resolved + best;
            }
            resolved = candidate;
            if (!last) resolved += '/';
        } else if (!last && !resolved.empty() && resolved.back() != '/') {
            resolved += '/';
        }
        if (last) break;
        pos = slash + 1;
    }
    return resolved;
}

bool isAbsolutePath(std::string_view path) { return !path.empty() && path[0] == '/'; }

bool sameFile(std::FILE* stream, const std::string& path) {
    struct stat opened;
    struct stat other;
    if (!stream || ::fstat(::fileno(stream), &opened) != 0) return false;
    if (::stat(path.c_str(), &other) != 0) return false;
    return opened.st_dev == other.st_dev && opened.st_ino == other.st_ino;
}

bool samePath(const std::string& a, const std::string& b) { return a == b; }

bool fileExists(const std::string& path) {
    if (path.empty()) return false;
    // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer.
    const int fd = ::open(resolveCase(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st;
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular;
}

bool mapInput(std::FILE* stream, std::shared_ptr<char[]>& data, std::size_t& size) {
    if (!stream || std::ftell(stream) != 0) return false;
    const int fd = fileno(stream);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) return false;
    const long page = sysconf(_SC_PAGESIZE);
    const std::size_t length = static_cast<std::size_t>(st.st_size);
    // The NUL after the text is the rest of the last page, which the system fills
    // with zeros: a text that fills its last page has none, and is read instead.
    if (page <= 0 || length % static_cast<std::size_t>(page) == 0) return false;
    // Writable, but private: a page is copied only when the reader changes a cell
    // on it; the others stay the system's cached pages of the file.
    void* mapped = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    if (mapped == MAP_FAILED) return false;
    madvise(mapped, length, MADV_WILLNEED);
    data = std::shared_ptr<char[]>(static_cast<char*>(mapped),
                                   [length](char* p) { munmap(p, length); });
    size = length;
    return true;
}

std::FILE* openFile(const std::string& path, const char* mode) {
    if (path.empty()) return nullptr;
    const std::string resolved = resolveCase(path);
    // Only a regular file is a file: a folder opens for reading on POSIX, opening a
    // pipe waits for a writer, and a device such as /dev/zero never ends.
    struct stat st;
    if (::stat(resolved.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return nullptr;
    std::FILE* stream = std::fopen(resolved.c_str(), mode);
    if (stream) {
        if (::fstat(::fileno(stream), &st) == 0 && !S_ISREG(st.st_mode)) {
            std::fclose(stream);
            return nullptr;
        }
    }
    return stream;
}

std::FILE* createFile(const std::string& path, const char* mode) {
    if (path.empty()) return nullptr;
    return std::fopen(path.c_str(), mode);
}

TempFile createTempFile(const char* prefix) {
    TempFile file;
    const char* dir = std::getenv("TMPDIR");
    std::string folder = (dir && *dir) ? dir : P_tmpdir;
    if (folder.empty()) folder = "/tmp";
    if (folder.back() != '/') folder += '/';
    std::string name = folder + prefix + "XXXXXX";
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd < 0) return file;
    file.path = buffer.data();
    file.stream = ::fdopen(fd, "w+");
    if (!file.stream) {
        ::close(fd);
        ::unlink(file.path.c_str());
        file.path.clear();
    }
    return file;
}

void destroyTempFile(TempFile& file) {
    if (file.stream) std::fclose(file.stream);
    file.stream = nullptr;
    if (!file.path.empty()) ::unlink(file.path.c_str());
    file.path.clear();
}

bool removeFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

CursorHandle showWaitCursor() { return nullptr; }
void restoreCursor(CursorHandle) {}

}  // namespace kv3d::platform

#endif  // !_WIN32
