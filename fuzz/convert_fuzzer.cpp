// libFuzzer target: converts arbitrary bytes as a GUI input file of one of the
// module extensions, through the exported entry point, and checks what a caller
// relies on whatever the input: no crash or sanitizer report, a result of 0 to 3,
// buffers written only as documented, every reported output present, no
// temporary file and no open descriptor left behind.
//
// The first byte of an input picks the extension (byte modulo the table size) and
// the rest is the file's content. Data files the job names (RAO, surface, matrix,
// coefficient files) come after it: each part of the content that follows a line
// "***** DATA FILE *****" and a line holding a plain file name is written beside
// the input under that name, so the copy rules see real files. With KV3D_FUZZ_EXTENSION set (".lf3", say) every
// byte is content and that extension is used: this reproduces a GUI input file
// as it stands, e.g.  KV3D_FUZZ_EXTENSION=.lf3 kv3d_fuzz tests/fixtures/x.lf3
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "kv3d/kv3d.h"

namespace fs = std::filesystem;

namespace {

// Every input extension, then one that selects no module (read as analysis).
const char* const kExtensions[] = {".kv3", ".ps3", ".pr3", ".lp3", ".md3", ".pm3",
                                   ".cl3", ".lft", ".lf3", ".hs3", ".txt"};
constexpr std::size_t kExtensionCount = sizeof kExtensions / sizeof kExtensions[0];
constexpr int kBufferSize = 4096;

std::string gRoot;  // private scratch root: job/ holds the input, tmp/ is TMPDIR
std::string gJob;
std::string gTmp;
std::string gHome;  // the directory the fuzzer started in
std::string gFixedExtension;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "kv3d_fuzz: %s\n", what.c_str());
    std::fflush(stderr);
    std::error_code ec;
    fs::remove_all(gRoot, ec);
    std::abort();
}

std::set<std::string> openDescriptors() {
    std::set<std::string> fds;
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir) fail("cannot list /proc/self/fd");
    const int own = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        if (std::atoi(entry->d_name) == own) continue;
        fds.insert(entry->d_name);
    }
    ::closedir(dir);
    return fds;
}

std::string describe(const std::string& fd) {
    char target[4096];
    const ssize_t n = ::readlink(("/proc/self/fd/" + fd).c_str(), target, sizeof target - 1);
    return fd + " -> " + (n > 0 ? std::string(target, static_cast<std::size_t>(n)) : "?");
}

void emptyFolder(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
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
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) fail("cannot write " + path);
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size())
        fail("cannot write " + path);
    std::fclose(f);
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
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/kv3d-fuzz-XXXXXX";
    if (!::mkdtemp(pattern.data())) fail("cannot create the scratch folder");
    gRoot = pattern;
    gJob = gRoot + "/job";
    gTmp = gRoot + "/tmp";
    fs::create_directories(gJob);
    fs::create_directories(gTmp);
    // Every temporary file the library makes lands here, so a leftover is seen.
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

    const std::set<std::string> before = openDescriptors();
    Buffer buffers[3];
    const int count = GenerateKeywordFiles(input.c_str(), buffers[0].data(), kBufferSize,
                                           buffers[1].data(), kBufferSize, buffers[2].data(),
                                           kBufferSize);
    const std::set<std::string> after = openDescriptors();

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
        if (!name.empty() && !fs::is_regular_file(name))
            fail("output reported but not written: " + name);
    }

    for (const std::string& fd : after) {
        if (!before.count(fd)) fail("descriptor left open: " + describe(fd));
    }
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(gTmp, ec))
        fail("temporary file left: " + entry.path().string());
    for (const auto& entry : fs::directory_iterator(gRoot, ec)) {
        const std::string p = entry.path().string();
        if (p != gJob && p != gTmp) fail("file written outside the input's folder: " + p);
    }

    // Next run starts from an empty job folder in the directory the fuzzer was
    // started in (the driver moves into the input's folder).
    emptyFolder(gJob);
    if (::chdir(gHome.c_str()) != 0) fail("cannot return to " + gHome);
    return 0;
}
