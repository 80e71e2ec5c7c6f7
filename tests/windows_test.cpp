// What only Windows shows: drive letters and backslashes, relative inputs and the
// current directory, CR LF line ends, the temporary folder, the shared-read
// existence test, the wait cursor, and kv3d.dll and kv3d-convert.exe used as a
// caller uses them.
#ifdef _WIN32

#include <gtest/gtest.h>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "diagnostics/message_log.h"
#include "kv3d/kv3d.h"
#include "platform/platform.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace kv3d {
namespace {

std::string backslashes(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::string crlf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A function of a loaded module, as the type the caller expects (through a
// generic function pointer, the sanctioned way from FARPROC).
template <typename F>
F procedure(HMODULE module, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}

// `folder` spelled with a drive letter and backslashes only. Under Wine the
// spelling is taken on drive Z: (the host's root folder), so that the path the
// library gets is not the one the tests made; on Windows it is the folder's own.
std::string driveLetterSpelling(const fs::path& folder) {
    using UnixName = char*(CDECL*)(const wchar_t*);
    std::string spelled;
    if (HMODULE kernel = ::GetModuleHandleA("kernel32.dll")) {
        if (auto toUnix = procedure<UnixName>(kernel, "wine_get_unix_file_name")) {
            if (char* unixName = toUnix(fs::absolute(folder).wstring().c_str())) {
                spelled = std::string("Z:") + unixName;
                ::HeapFree(::GetProcessHeap(), 0, unixName);
            }
        }
    }
    if (spelled.empty()) spelled = fs::absolute(folder).string();
    return backslashes(spelled);
}

bool sameFolder(const std::string& a, const fs::path& b) {
    return fs::equivalent(fs::path(a), b);
}

class WindowsTest : public test::ScratchTest {
protected:
    static std::string header() { return "OBX GUI file\nKelvane-3D\n7.3\n3D\nAnalysis\n0\n"; }
};

// ---------------------------------------------------------------------------
// Paths.

TEST_F(WindowsTest, DriveLetterAndBackslashPaths) {
    write("riser.kv3", header());
    const std::string folder = driveLetterSpelling(dir());
    ASSERT_EQ(folder[1], ':') << folder;

    // Backslashes, forward slashes, or both: the output is named with backslashes,
    // next to the input, and the input's folder becomes the current directory.
    std::string forward = folder;
    std::replace(forward.begin(), forward.end(), '\\', '/');
    const std::string inputs[] = {folder + "\\riser.kv3", forward + "/riser.kv3",
                                  folder + "/riser.kv3", folder + "\\.\\..\\job\\riser.kv3"};
    for (const std::string& input : inputs) {
        SCOPED_TRACE(input);
        fs::remove(path("riser.KEY"));
        fs::current_path(fs::temp_directory_path());
        const test::Call call = test::generate(input);
        ASSERT_EQ(call.count, 1);
        EXPECT_EQ(call.names[0], folder + "\\riser.KEY");
        EXPECT_TRUE(fs::exists(path("riser.KEY")));
        EXPECT_EQ(platform::currentDirectory(), folder);
        EXPECT_TRUE(fs::exists("riser.KEY")) << "the current directory is the input's folder";
    }

    // A folder name holding a "." takes no part in the extension.
    write("case.b\\riser", header());
    const test::Call call = test::generate(folder + "\\case.b\\riser");
    ASSERT_EQ(call.count, 1);
    EXPECT_EQ(call.names[0], folder + "\\case.b\\riser.KEY");
}

TEST_F(WindowsTest, RelativeInputResolvesAgainstTheCurrentDirectory) {
    write("sub\\riser.kv3", header());
    const std::string folder = platform::fullPath(dir().string());
    for (const char* input : {"sub\\riser.kv3", "sub/riser.kv3", ".\\sub\\..\\sub\\riser.kv3",
                              "..\\job\\sub\\riser.kv3"}) {
        SCOPED_TRACE(input);
        fs::current_path(dir());
        const test::Call call = test::generate(input);
        ASSERT_EQ(call.count, 1);
        EXPECT_EQ(call.names[0], folder + "\\sub\\riser.KEY");
        EXPECT_EQ(platform::currentDirectory(), folder + "\\sub");
    }
    // A bare name in the current directory.
    fs::current_path(dir() / "sub");
    const test::Call call = test::generate("riser.kv3");
    ASSERT_EQ(call.count, 1);
    EXPECT_EQ(call.names[0], folder + "\\sub\\riser.KEY");
}

TEST_F(WindowsTest, FullPathsAndSeparators) {
    fs::current_path(dir());
    const std::string cwd = platform::currentDirectory();
    const std::string drive = cwd.substr(0, 2);
    struct Case {
        std::string path, full;
    } cases[] = {
        {"C:\\a\\.\\b\\..\\c.kv3", "C:\\a\\c.kv3"},
        {"C:/a/b/c.kv3", "C:\\a\\b\\c.kv3"},
        {"C:\\a\\\\b", "C:\\a\\b"},
        {"x\\y.kv3", cwd + "\\x\\y.kv3"},
        {"x/../y.kv3", cwd + "\\y.kv3"},
        {"\\top.kv3", drive + "\\top.kv3"},  // the current drive's root
        {"C:\\" + std::string(300, 'a') + "\\b.kv3", "C:\\" + std::string(300, 'a') + "\\b.kv3"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::fullPath(c.path), c.full) << c.path;

    EXPECT_EQ(platform::separator(), '\\');
    EXPECT_TRUE(platform::isSeparator('\\'));
    EXPECT_TRUE(platform::isSeparator('/'));
    EXPECT_EQ(platform::lastSeparator("C:\\a/b\\c"), 6u);
    EXPECT_EQ(platform::lastSeparator("C:\\a\\b/c"), 6u);
    EXPECT_EQ(platform::lastSeparator("C:riser"), std::string::npos);
}

TEST_F(WindowsTest, BareDriveFolderIsItsRoot) {
    // The folder of C:\riser.kv3 is "C:", which alone names the drive's current
    // directory: the input's folder is the root.
    fs::current_path(dir());
    const std::string drive = platform::currentDirectory().substr(0, 2);
    ASSERT_TRUE(platform::setCurrentDirectory(drive));
    EXPECT_EQ(platform::currentDirectory(), drive + "\\");
    EXPECT_TRUE(platform::setCurrentDirectory(dir().string()));
    EXPECT_TRUE(sameFolder(platform::currentDirectory(), dir()));
    EXPECT_FALSE(platform::setCurrentDirectory((dir() / "missing").string()));
    EXPECT_FALSE(platform::setCurrentDirectory(""));
}

// ---------------------------------------------------------------------------
// Files.

TEST_F(WindowsTest, ExistenceTestSharesReadAndWrite) {
    write("held.rao", "rao\n");
    const std::string held = backslashes(path("held.rao").string());
    // Another program holds the file open for writing (allowing others to read and
    // write): it still exists.
    HANDLE writer = ::CreateFileA(held.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(platform::fileExists(held));
    EXPECT_TRUE(platform::fileExists(path("held.rao").generic_string()));  // forward slashes
    std::FILE* f = platform::openFile(held, "r");
    EXPECT_NE(f, nullptr);
    if (f) std::fclose(f);
    ::CloseHandle(writer);

    fs::current_path(dir());
    EXPECT_TRUE(platform::fileExists("HELD.RAO")) << "names match without regard to case";
    EXPECT_FALSE(platform::fileExists("missing.rao"));
    EXPECT_FALSE(platform::fileExists(dir().string())) << "a folder is not a file";
    EXPECT_FALSE(platform::fileExists("NUL")) << "a device is not a file";
    EXPECT_FALSE(platform::fileExists(""));
    EXPECT_EQ(platform::openFile(dir().string(), "r"), nullptr);
    EXPECT_EQ(platform::openFile("NUL", "r"), nullptr);
    EXPECT_EQ(platform::openFile("missing.rao", "r"), nullptr);
}

TEST_F(WindowsTest, OutputsHaveCrLfLineEnds) {
    // The hand-written keyword files of two analysis fixtures (one ending in an
    // error block), byte for byte with CR LF; inputs read alike with LF or CR LF.
    for (const char* name : {"model_full", "missing_data"}) {
        const std::string expected = crlf(test::readFixture(std::string("analysis/") + name + ".KEY"));
        const std::string input = test::readFixture(std::string("analysis/") + name + ".kv3");
        for (const std::string& text : {input, crlf(input)}) {
            SCOPED_TRACE(name);
            fs::remove(path("riser.KEY"));
            const test::Call call = test::generate(write("riser.kv3", text));
            ASSERT_EQ(call.count, 1);
            EXPECT_EQ(readBytes(path("riser.KEY")), expected);
        }
    }
}

TEST_F(WindowsTest, TemporaryFilesInTheTemporaryFolder) {
    // The test's TMP names the temporary folder; the whole prefix starts the name.
    platform::TempFile a = platform::createTempFile("~kv3d");
    platform::TempFile b = platform::createTempFile("~kv3d");
    ASSERT_NE(a.stream, nullptr);
    ASSERT_NE(b.stream, nullptr);
    EXPECT_NE(a.path, b.path);
    for (const platform::TempFile* t : {&a, &b}) {
        const fs::path p(t->path);
        EXPECT_EQ(p.filename().string().rfind("~kv3d", 0), 0u) << t->path;
        EXPECT_TRUE(fs::equivalent(p.parent_path(), std::getenv("TMP"))) << t->path;
    }
    EXPECT_EQ(tempFilesLeft().size(), 2u);

    // Read and written in text mode: CR LF in the file, LF read back.
    std::fputs("one\ntwo\n", a.stream);
    std::fflush(a.stream);
    EXPECT_EQ(readBytes(a.path), "one\r\ntwo\r\n");
    std::rewind(a.stream);
    char line[16] = {};
    ASSERT_NE(std::fgets(line, sizeof line, a.stream), nullptr);
    EXPECT_STREQ(line, "one\n");

    platform::destroyTempFile(a);
    platform::destroyTempFile(a);
    platform::destroyTempFile(b);
    EXPECT_TRUE(tempFilesLeft().empty());

    // A missing temporary folder: no file; the log, kept in memory, opens anyway.
    const std::string saved = std::getenv("TMP");
    _putenv_s("TMP", path("no such folder").string().c_str());
    platform::TempFile none = platform::createTempFile("~kv3d");
    EXPECT_EQ(none.stream, nullptr);
    EXPECT_EQ(none.path, "");
    MessageLog log;
    EXPECT_TRUE(log.open());
    _putenv_s("TMP", saved.c_str());
}

// ---------------------------------------------------------------------------
// The wait cursor.

TEST_F(WindowsTest, WaitCursorIsShownAndRestored) {
    const HCURSOR wait = ::LoadCursor(nullptr, IDC_WAIT);
    const HCURSOR arrow = ::LoadCursor(nullptr, IDC_ARROW);
    ASSERT_NE(wait, nullptr);
    ::SetCursor(arrow);
    const platform::CursorHandle previous = platform::showWaitCursor();
    EXPECT_EQ(previous, arrow);
    EXPECT_EQ(::GetCursor(), wait);
    platform::restoreCursor(previous);
    EXPECT_EQ(::GetCursor(), arrow);

    // Without a cursor before, none after.
    ::SetCursor(nullptr);
    platform::restoreCursor(platform::showWaitCursor());
    EXPECT_EQ(::GetCursor(), nullptr);

    // A conversion, with its reader's log and its writer's log, leaves the cursor
    // as it found it.
    ::SetCursor(arrow);
    const test::Call call = test::generate(write("riser.kv3", test::readFixture("analysis/missing_data.kv3")));
    EXPECT_EQ(call.count, 1);
    EXPECT_EQ(::GetCursor(), arrow);
    ::SetCursor(nullptr);
}

// ---------------------------------------------------------------------------
// The binaries, as callers use them.

TEST_F(WindowsTest, DllLoadedAndCalledAsACallerDoes) {
    const std::string library = backslashes(KV3D_SHARED_LIBRARY);
    HMODULE dll = ::LoadLibraryA(library.c_str());
    ASSERT_NE(dll, nullptr) << library << ": error " << ::GetLastError();
    using Generate = int(__cdecl*)(const char*, char*, int, char*, int, char*, int);
    const Generate generate = procedure<Generate>(dll, "GenerateKeywordFiles");
    ASSERT_NE(generate, nullptr) << "GenerateKeywordFiles is not exported undecorated";

    const std::string input = driveLetterSpelling(dir()) + "\\riser.kv3";
    write("riser.kv3", test::readFixture("analysis/model_full.kv3"));
    char b1[MAX_PATH] = {}, b2[8], b3[8];
    std::fill(std::begin(b2), std::end(b2), 'y');
    std::fill(std::begin(b3), std::end(b3), 'z');
    EXPECT_EQ(generate(input.c_str(), b1, sizeof b1, b2, sizeof b2, b3, sizeof b3), 1);
    EXPECT_EQ(std::string(b1), driveLetterSpelling(dir()) + "\\riser.KEY");
    EXPECT_EQ(std::string(b2, 8), std::string(8, 'y'));
    EXPECT_EQ(std::string(b3, 8), std::string(8, 'z'));
    EXPECT_EQ(readBytes(path("riser.KEY")), crlf(test::readFixture("analysis/model_full.KEY")));

    // An input that cannot be opened: 0, no buffer touched.
    std::fill(std::begin(b1), std::end(b1), 'x');
    EXPECT_EQ(generate((input + ".missing").c_str(), b1, sizeof b1, b2, sizeof b2, b3, sizeof b3), 0);
    EXPECT_EQ(std::string(b1, sizeof b1), std::string(sizeof b1, 'x'));
    EXPECT_TRUE(::FreeLibrary(dll));
}

struct ProcessRun {
    DWORD status = 0xFFFFFFFF;
    std::string out;
    std::string err;
};

// Runs kv3d-convert.exe with `arguments`, its standard output into a file.
ProcessRun runConvert(const std::string& arguments, const fs::path& outFile) {
    ProcessRun run;
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE out = ::CreateFileA(outFile.string().c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                               CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    const fs::path errFile = outFile.string() + ".err";
    HANDLE err = ::CreateFileA(errFile.string().c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                               CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    HANDLE nul = ::CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                               OPEN_EXISTING, 0, nullptr);
    if (out == INVALID_HANDLE_VALUE || err == INVALID_HANDLE_VALUE || nul == INVALID_HANDLE_VALUE)
        return run;
    STARTUPINFOA start = {};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = nul;
    start.hStdOutput = out;
    start.hStdError = err;
    const std::string program = backslashes(KV3D_CONVERT);
    std::string command = "\"" + program + "\" " + arguments;
    PROCESS_INFORMATION process = {};
    if (::CreateProcessA(program.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                         nullptr, &start, &process)) {
        ::WaitForSingleObject(process.hProcess, 60000);
        ::GetExitCodeProcess(process.hProcess, &run.status);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    ::CloseHandle(out);
    ::CloseHandle(err);
    ::CloseHandle(nul);
    run.out = readBytes(outFile);
    run.err = readBytes(errFile);
    return run;
}

TEST_F(WindowsTest, ConvertToolPrintsEachOutputOnItsOwnLine) {
    write("riser.kv3", test::readFixture("analysis/model_full.kv3"));
    write("second.kv3", header());
    const std::string folder = driveLetterSpelling(dir());
    const ProcessRun run = runConvert("\"" + folder + "\\riser.kv3\" \"" + folder + "\\second.kv3\"",
                                      path("stdout.txt"));
    // The header-only job draws ERRORs: status 1.
    EXPECT_EQ(run.status, 1u);
    EXPECT_EQ(run.out, folder + "\\riser.KEY\r\n" + folder + "\\second.KEY\r\n");
    EXPECT_EQ(readBytes(path("riser.KEY")), crlf(test::readFixture("analysis/model_full.KEY")));
    EXPECT_NE(run.err.find(folder + "\\second.kv3: second.KEY ("), std::string::npos) << run.err;

    // Worker processes give the same report in the same order; a folder converts
    // every job below it.
    const ProcessRun workers = runConvert("--jobs 2 \"" + folder + "\\riser.kv3\" \"" + folder +
                                              "\\second.kv3\"",
                                          path("stdout.txt"));
    EXPECT_EQ(workers.status, run.status);
    EXPECT_EQ(workers.out, run.out);
    EXPECT_EQ(workers.err, run.err);
    const ProcessRun whole = runConvert("--quiet \"" + folder + "\"", path("stdout.txt"));
    EXPECT_EQ(whole.status, 1u);
    EXPECT_EQ(whole.out, run.out);

    const ProcessRun missing = runConvert("\"" + folder + "\\missing.kv3\"", path("stdout.txt"));
    EXPECT_EQ(missing.status, 2u);
    EXPECT_EQ(missing.out, "");
}

}  // namespace
}  // namespace kv3d

#endif  // _WIN32
