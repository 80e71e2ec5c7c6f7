// libFuzzer target: converts arbitrary bytes as a GUI input file of one of the
// module extensions, through the exported entry point, and checks what a caller
// relies on whatever the input: no crash or sanitizer report, a result of 0 to 3,
// buffers written only as documented, every reported output present, no open
// descriptor and no temporary file left behind (neither in TMPDIR nor an
// output's "<name>.~kv3d-..." file beside it), nothing written outside the
// input's folder.
//
// The first byte of an input picks the extension (byte modulo the table size) and
// the rest is the file's content. Data files the job names (RAO, surface, matrix,
// coefficient files) come after it: each part of the content that follows a line
// "***** DATA FILE *****" and a line holding a plain file name is written beside
// the input under that name, so the copy rules see real files. With KV3D_FUZZ_EXTENSION set (".lf3", say) every
// byte is content and that extension is used: this reproduces a GUI input file
// as it stands, e.g.  KV3D_FUZZ_EXTENSION=.lf3 kv3d_fuzz tests/fixtures/x.lf3
//
// Every input is written to a file and converted, so the scratch folder lives in
// memory: in /dev/shm where it is a writable folder, else in TMPDIR (or /tmp).
// Its name, kv3d-fuzz-<pid>-XXXXXX, tells which process made it.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "kv3d/kv3d.h"

namespace fs = std::filesystem;

namespace {

// Every input extension, then one that selects no module (read as analysis).
const char* const kExtensions[] = {".kv3", ".ps3", ".pr3", ".lp3", ".md3", ".pm3",
                                   ".cl3", ".lft", ".lf3", ".hs3", ".txt"};
constexpr std::size_t kExtensionCount = sizeof kExtensions / sizeof kExtensions[0];
constexpr int kBufferSize = 4096;
// What names an output's temporary beside it: "<name>.~kv3d-<pid>-<unique>".
constexpr std::string_view kOutputTemporary = ".~kv3d-";

std::string gRoot;  // private scratch root: job/ holds the input, tmp/ is TMPDIR
std::string gJob;
std::string gTmp;
std::string gHome;  // the directory the fuzzer started in
std::string gFixedExtension;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "kv3d_fuzz: %s\n", what.c_str());
    std::fflush(stderr);
    std::error_code ec;
    if (!gRoot.empty()) fs::remove_all(gRoot, ec);
    std::abort();
}

// The open descriptors in ascending order, the listing's own left out.
std::vector<int> openDescriptors() {
    std::vector<int> fds;
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir) fail("cannot list /proc/self/fd");
    const int own = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        const int fd = std::atoi(entry->d_name);
        if (fd != own) fds.push_back(fd);
    }
    ::closedir(dir);
    std::sort(fds.begin(), fds.end());
    return fds;
}

std::string describe(int fd) {
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    char target[4096];
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
    return std::to_string(fd) + " -> " + (n > 0 ? std::string(target, static_cast<std::size_t>(n)) : "?");
}

// The names in a folder, without "." and "..".
std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) fail("cannot list " + folder);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(dir);
    return names;
}

bool isFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Makes the private scratch root in the first usable place: /dev/shm, TMPDIR, /tmp.
std::string makeScratchRoot() {
    std::vector<std::string> bases;
    if (isFolder("/dev/shm") && ::access("/dev/shm", W_OK | X_OK) == 0) bases.emplace_back("/dev/shm");
    const char* tmpdir = std::getenv("TMPDIR");
    if (tmpdir && *tmpdir) bases.emplace_back(tmpdir);
    bases.emplace_back("/tmp");
    for (const std::string& base : bases) {
        std::string pattern = base + "/kv3d-fuzz-" + std::to_string(::getpid()) + "-XXXXXX";
        if (::mkdtemp(pattern.data())) return pattern;
    }
    fail("cannot create the scratch folder");
}

constexpr std::string_view kDataSeparator = "\n***** DATA FILE *****\n";

// A name a data file may take beside the input: letters, digits, ".", "_" and
// "-", not starting with ".", and not the input's own name.
bool plainName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name[0] == '.') return false;
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') return false;
    return name.substr(0, 6) != "input.";
}

void writeBytes(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail("cannot write " + path);
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("cannot write " + path);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::close(fd) != 0) fail("cannot write " + path);
}

// Writes the input and the data files that follow it in the fuzz input.
void writeJob(const std::string& input, std::string_view content) {
    std::string_view rest = content;
    std::size_t cut = rest.find(kDataSeparator);
    writeBytes(input, rest.substr(0, cut));
    while (cut != std::string_view::npos) {
        rest = rest.substr(cut + kDataSeparator.size());
        const std::size_t lineEnd = rest.find('\n');
        const std::string_view name = rest.substr(0, lineEnd);
        rest = lineEnd == std::string_view::npos ? std::string_view() : rest.substr(lineEnd + 1);
        cut = rest.find(kDataSeparator);
        if (plainName(name)) writeBytes(gJob + "/" + std::string(name), rest.substr(0, cut));
    }
}

struct Buffer {
    // The buffer a caller passes, with guard bytes on both sides; ASan also sees
    // the heap block's own bounds.
    static constexpr int kGuard = 64;
    char* block = new char[kBufferSize + 2 * kGuard];
    char* data() { return block + kGuard; }
    Buffer() { std::memset(block, 'G', kBufferSize + 2 * kGuard); }
    ~Buffer() { delete[] block; }
    bool guardsIntact() const {
        for (int i = 0; i < kGuard; ++i)
            if (block[i] != 'G' || block[kGuard + kBufferSize + i] != 'G') return false;
        return true;
    }
    bool untouched() const {
        for (int i = 0; i < kBufferSize + 2 * kGuard; ++i)
            if (block[i] != 'G') return false;
        return true;
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gHome = fs::current_path().string();
    gRoot = makeScratchRoot();
    gJob = gRoot + "/job";
    gTmp = gRoot + "/tmp";
    if (::mkdir(gJob.c_str(), 0755) != 0 || ::mkdir(gTmp.c_str(), 0755) != 0)
        fail("cannot create the scratch folder's job/ and tmp/");
    // Every temporary file the library made in TMPDIR would land here, so a
    // leftover is seen.
    ::setenv("TMPDIR", gTmp.c_str(), 1);
    if (const char* fixed = std::getenv("KV3D_FUZZ_EXTENSION")) gFixedExtension = fixed;
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(gRoot, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string extension = gFixedExtension;
    if (extension.empty()) {
        if (size == 0) return -1;  // not kept in the corpus
        extension = kExtensions[data[0] % kExtensionCount];
        ++data;
        --size;
    }
    const std::string input = gJob + "/input" + extension;
    writeJob(input, std::string_view(reinterpret_cast<const char*>(data), size));

    const std::vector<int> before = openDescriptors();
    Buffer buffers[3];
    const int count = GenerateKeywordFiles(input.c_str(), buffers[0].data(), kBufferSize,
                                           buffers[1].data(), kBufferSize, buffers[2].data(),
                                           kBufferSize);
    const std::vector<int> after = openDescriptors();

    // The input exists and is a file, so it is always converted.
    if (count < 1 || count > 3) fail("result " + std::to_string(count) + " for " + extension);
    for (int n = 0; n < 3; ++n) {
        Buffer& b = buffers[n];
        if (!b.guardsIntact()) fail("buffer " + std::to_string(n + 1) + " written out of bounds");
        if (n >= count) {
            if (!b.untouched()) fail("buffer " + std::to_string(n + 1) + " written beyond the count");
            continue;
        }
        if (!std::memchr(b.data(), '\0', kBufferSize))
            fail("buffer " + std::to_string(n + 1) + " not NUL-terminated");
        const std::string name = b.data();
        if (!name.empty() && !isRegularFile(name)) fail("output reported but not written: " + name);
    }

    for (const int fd : after) {
        if (!std::binary_search(before.begin(), before.end(), fd))
            fail("descriptor left open: " + describe(fd));
    }
    for (const std::string& name : entries(gTmp)) fail("temporary file left: " + gTmp + "/" + name);
    for (const std::string& name : entries(gRoot)) {
        if (name != "job" && name != "tmp") fail("file written outside the input's folder: " + gRoot + "/" + name);
    }

    // The input's folder holds the input, its data files and the outputs, and
    // no output's temporary; it is emptied for the next run, which starts in the
    // directory the fuzzer was started in (the driver moves into the input's
    // folder).
    for (const std::string& name : entries(gJob)) {
        const std::string path = gJob + "/" + name;
        if (name.find(kOutputTemporary) != std::string::npos) fail("temporary file left: " + path);
        if (::unlink(path.c_str()) != 0) {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    }
    if (::chdir(gHome.c_str()) != 0) fail("cannot return to " + gHome);
    return 0;
}
