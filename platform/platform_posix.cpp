// POSIX side of the platform layer.
#ifndef _WIN32

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "base/text.h"
#include "platform/platform.h"

namespace kv3d::platform {

// Answers path, file identity, output and temporary file requests with POSIX calls, mostly
// reporting failure through empty strings, null streams or false. Opening files, testing for them
// and changing directory first pass the name through resolveCase; outputs, identity tests and
// deletion use the spelling given. An output goes through beginOutput, which fills an OutputFile
// with a stream and usually a temporary name, then through commitOutput or abandonOutput, which
// close the stream and clear those fields. The temporary name decides how an output ends: when it
// is empty, nothing is renamed or unlinked.
char separator() { return '/'; }
// A backslash is an ordinary file name character on POSIX, so it does not count here.
bool isSeparator(char c) { return c == '/'; }

std::string currentDirectory() {
    std::vector<char> buffer(PATH_MAX + 1);
    for (;;) {
        if (::getcwd(buffer.data(), buffer.size())) return buffer.data();
        // Only ERANGE means that the buffer was too small; any other error ends the search.
        // Doubling stops once a buffer of more than 1048576 bytes has also failed.
        if (errno != ERANGE || buffer.size() > (1u << 20)) return {};
        buffer.resize(buffer.size() * 2);
    }
}

// Works on the text alone and never asks the file system, so ".." after a symbolic link drops the
// link's name, not the last folder of its target. For example "/a/./b/../c/" collects a and b,
// drops b, adds c and gives "/a/c/".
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
    // The parts collected below are views into joined, so joined must not change until out has
    // been built.
    std::string_view rest(joined);
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // At the root there is nothing left to drop, so "/../a" becomes "/a".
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
    // An empty name fails here without reaching chdir.
    return !folder.empty() && ::chdir(resolveCase(folder).c_str()) == 0;
}

namespace {
bool exists(const std::string& path) {
    struct stat st;
    // lstat does not follow a final link, so a link whose target is missing still counts as
    // existing and keeps its spelling.
    return ::lstat(path.c_str(), &st) == 0;
}
}  // namespace

// Builds the result from left to right, listing a folder only when the next component is missing
// as spelled. With "/data/Run.key" on disk, "/Data/run.KEY" grows from "/" to "/data/" and then
// "/data/Run.key".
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
                // A relative path starts with nothing resolved, so its first component is looked
                // up in ".", but no "./" is put into the result.
                const std::string folder = resolved.empty() ? std::string(".") : resolved;
                // Of several entries matching without regard to case, the first in
                // byte order of the names: readdir's order is the folder's own.
                bool found = false;
                std::string best;
                if (DIR* dir = ::opendir(folder.c_str())) {
                    while (const dirent* entry = ::readdir(dir)) {
                        if (!equalsNoCase(entry->d_name, part)) continue;
                        // Capitals sort before small letters in byte order, so "Run.key" is taken
                        // before "run.key".
                        if (!found || std::string_view(entry->d_name) < best) best = entry->d_name;
                        found = true;
                    }
                    ::closedir(dir);
                }
                // One component without a match discards the corrections made so far, so a name
                // that is yet to be created keeps the caller's spelling throughout.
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
    // File numbers are unique only within one device, so both must agree.
    return opened.st_dev == other.st_dev && opened.st_ino == other.st_ino;
}

bool samePath(const std::string& a, const std::string& b) { return a == b; }

// The file must be readable by this process as well as present; folders, pipes and devices give
// false.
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

std::FILE* openFile(const std::string& path, const char* mode) {
    if (path.empty()) return nullptr;
    const std::string resolved = resolveCase(path);
    // Only a regular file is a file: a folder opens for reading on POSIX, opening a
    // pipe waits for a writer, and a device such as /dev/zero never ends.
    struct stat st;
    // A name that does not exist passes this test, so a write mode can still create the file.
    if (::stat(resolved.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return nullptr;
    std::FILE* stream = std::fopen(resolved.c_str(), mode);
    if (stream) {
        // Checks the opened stream itself, since the name may have come to stand for something
        // else after the stat above.
        if (::fstat(::fileno(stream), &st) == 0 && !S_ISREG(st.st_mode)) {
            std::fclose(stream);
            return nullptr;
        }
    }
    return stream;
}

FileId fileId(std::FILE* stream) {
    FileId id;
    struct stat st;
    if (!stream || ::fstat(::fileno(stream), &st) != 0) return id;
    id.device = static_cast<std::uint64_t>(st.st_dev);
    id.file = static_cast<std::uint64_t>(st.st_ino);
    id.known = true;
    return id;
}

FileId fileId(const std::string& path) {
    FileId id;
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return id;
    id.device = static_cast<std::uint64_t>(st.st_dev);
    id.file = static_cast<std::uint64_t>(st.st_ino);
    id.known = true;
    return id;
}

namespace {


// An installed test replaces the system's answer entirely; access is then not asked.
bool mayWrite(const std::string& path) {
    return testing::mayWriteSeam() ? testing::mayWriteSeam()(path) : ::access(path.c_str(), W_OK) == 0;
}

std::string reason(int error) { return std::strerror(error); }

// The name that a name stands for once its symbolic links are followed (a link's
// relative target is read from the link's folder); at most 40 links deep.
std::string followLinks(const std::string& path) {
    std::string current = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st;
        // A name that does not exist is returned too, so a link to a missing file yields the
        // target's name and the output is created there.
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        // The extra byte lets a complete target be told from a cut one: readlink adds no
        // terminator, and a result that fills the buffer counts as cut. Where the link's size is
        // reported as zero, PATH_MAX is used instead.
        std::vector<char> buffer(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
        const ssize_t n = ::readlink(current.c_str(), buffer.data(), buffer.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) return current;
        std::string target(buffer.data(), static_cast<std::size_t>(n));
        if (target[0] != '/') {
            const std::size_t slash = current.rfind('/');
            // For "out/a.LPT" linking to "../b.LPT" this gives "out/../b.LPT"; the system resolves
            // the ".." when the name is used.
            target = (slash == std::string::npos ? std::string() : current.substr(0, slash + 1)) + target;
        }
        current = std::move(target);
    }
    return current;
}

// Six characters for the unique part of a temporary name: the clock, the process
// id and a counter, mixed.
std::string uniquePart() {
    // Changes on each call, so two names made within one clock tick still start from different
    // values.
    static unsigned counter = 0;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::uint64_t x = static_cast<std::uint64_t>(now.tv_nsec) ^
                      (static_cast<std::uint64_t>(now.tv_sec) << 30) ^
                      (static_cast<std::uint64_t>(::getpid()) << 40) ^
                      (static_cast<std::uint64_t>(++counter) * 0x9E3779B97F4A7C15ull);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string part(6, '0');
    // Takes the remainder by 62 six times, which allows about 56.8 billion parts. A repeat remains
    // possible, so the caller must create the file exclusively and try again.
    for (char& c : part) {
        c = kDigits[x % 62];
        x /= 62;
    }
    return part;
}

}  // namespace

std::string temporaryMarker(long pid) { return ".~kv3d-" + std::to_string(pid) + "-"; }

// The text flag has no name because POSIX streams do not translate line ends. When this returns
// true the caller owns the stream and must pass the file to commitOutput or abandonOutput; when it
// returns false the file is left empty.
bool beginOutput(const std::string& path, bool, OutputFile& file, std::string& why) {
    file = OutputFile{};
    if (path.empty()) {
        why = reason(ENOENT);
        return false;
    }
    const std::string target = followLinks(path);
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // A pipe would block the open, a device never ends, a folder is no file: none
    // of them is opened.
    if (exists && !S_ISREG(old.st_mode)) {
        why = S_ISDIR(old.st_mode) ? reason(EISDIR) : "not a regular file";
        return false;
    }
    // rename() would replace a file that its owner made read-only.
    if (exists && !mayWrite(target)) {
        why = reason(EACCES);
        return false;
    }
    const std::size_t slash = target.rfind('/');
    // The folder keeps its final slash and is empty for a bare name, so the temporary lands beside
    // the target, where rename can replace it in one step.
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    const std::string marker = temporaryMarker(static_cast<long>(::getpid()));
    int fd = -1;
    int error = 0;
    bool shortName = false;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // A final name near the system's limit leaves no room for the marker: the
        // temporary then carries the marker alone.
        const std::string candidate = folder + (shortName ? std::string() : name) + marker + uniquePart();
        // O_EXCL makes the open fail if the name is already taken, so another file is never
        // overwritten. The mode 0666 is reduced by the process's umask, as for a plain create.
        fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            file.temporary = candidate;
            break;
        }
        error = errno;
        if (error == ENAMETOOLONG && !shortName) {
            shortName = true;
            continue;
        }
        // Only a name already taken is worth another try with a new unique part; other errors
        // would come back the same.
        if (error != EEXIST) break;
    }
    if (fd < 0) {
        // A folder where nothing may be created: an existing output that may be
        // written is written in place.
        if (exists && (error == EACCES || error == EPERM || error == EROFS)) {
            // There is no O_CREAT, since the file must already exist, and O_TRUNC drops the old
            // content at once. The temporary name stays empty, which tells commitOutput that there
            // is nothing to rename.
            fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NONBLOCK);
            struct stat st;
            if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
                ::close(fd);
                fd = -1;
                // Set after the close, which could change errno, because the next step reads it as
                // the reason.
                errno = EACCES;
            }
            if (fd < 0) error = errno;
            else ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        }
        if (fd < 0) {
            why = reason(error);
            return false;
        }
    } else if (exists) {
        ::fchmod(fd, old.st_mode & 07777);
    }
    file.stream = ::fdopen(fd, "w");
    if (!file.stream) {
        // The reason is read before close and unlink can overwrite errno.
        why = reason(errno);
        ::close(fd);
        if (!file.temporary.empty()) ::unlink(file.temporary.c_str());
        file = OutputFile{};
        return false;
    }
    // The resolved target is stored, not the name given, so the rename replaces the file behind a
    // symbolic link and leaves the link in place.
    file.path = target;
    return true;
}

bool commitOutput(OutputFile& file, std::string& why) {
    if (!file.stream) {
        why = reason(EBADF);
        return false;
    }
    // Cleared so that an old error is not reported. An earlier failed write may show only in
    // ferror, with errno still zero, and is then reported as EIO.
    errno = 0;
    bool ok = std::fflush(file.stream) == 0 && !std::ferror(file.stream);
    int error = errno ? errno : EIO;
    // The stream is closed even after a failed flush, but a close error is recorded only when no
    // earlier one exists. It must come before the rename, as closing can still report a failed
    // write.
    if (std::fclose(file.stream) != 0 && ok) {
        ok = false;
        error = errno ? errno : EIO;
    }
    file.stream = nullptr;
    if (ok && !file.temporary.empty() && ::rename(file.temporary.c_str(), file.path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        why = reason(error);
        if (!file.temporary.empty()) ::unlink(file.temporary.c_str());
    }
    // With the stream and temporary name both cleared, a later abandonOutput does nothing.
    file.temporary.clear();
    return ok;
}

void abandonOutput(OutputFile& file) {
    if (file.stream) std::fclose(file.stream);
    file.stream = nullptr;
    if (!file.temporary.empty()) ::unlink(file.temporary.c_str());
    file.temporary.clear();
}

TempFile createTempFile(const char* prefix) {
    TempFile file;
    const char* dir = std::getenv("TMPDIR");
    std::string folder = (dir && *dir) ? dir : P_tmpdir;
    if (folder.empty()) folder = "/tmp";
    if (folder.back() != '/') folder += '/';
    std::string name = folder + prefix + "XXXXXX";
    // mkostemp writes the unique characters over the six X's, so it needs a writable, terminated
    // copy of the name.
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd < 0) return file;
    file.path = buffer.data();
    file.stream = ::fdopen(fd, "w+");
    if (!file.stream) {
        ::close(fd);
        ::unlink(file.path.c_str());
        // On failure both path and stream are empty, so callers can test the stream and
        // destroyTempFile has nothing to do.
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

// unlink removes a symbolic link itself, not its target, and letter case is not resolved, so the
// name must be exact.
bool removeFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

CursorHandle showWaitCursor() { return nullptr; }
void restoreCursor(CursorHandle) {}

}  // namespace kv3d::platform

#endif  // !_WIN32
