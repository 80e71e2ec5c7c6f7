// Hostile and broken input, end to end through GenerateKeywordFiles, for every
// module: whatever the file holds (or whatever the input path names), the call
// returns the documented count and names, writes nothing outside the caller's
// buffers, leaves no file open and no temporary file behind, and writes no file
// but its outputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "entry/driver.h"
#include "kv3d/kv3d.h"
#include "entry/modules.h"
#include "platform/platform.h"
#include "tests/test_support.h"

#ifndef _WIN32
#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace kv3d {
namespace {

// The input extension of each module (and one that selects none), with the
// outputs it reports when no option says otherwise.
struct Job {
    const char* extension;
    int module;
    std::vector<std::string> outputs;
};
const std::vector<Job>& jobs() {
    static const std::vector<Job> all = {
        {".kv3", 1, {".KEY"}},          {".ps3", 2, {".PST"}},
        {".pr3", 4, {".PST"}},          {".lp3", 5, {".LPT"}},
        {".md3", 6, {".KYM"}},          {".pm3", 7, {".PMO"}},
        {".cl3", 8, {".CLR"}},          {".lft", 9, {".SEA", ".LFK"}},
        {".lf3", 10, {".FAT", ".KEY", ".SEA"}}, {".hs3", 11, {".HIS", ".FIL"}},
        {".txt", 1, {".KEY"}},
    };
    return all;
}

// Outputs that may be reported as the empty string although the file could be
// created: the histogram's analysis list when its writer fails, and the
// life-frequency model keyword file when no model file is named.
bool mayBeEmpty(const Job& job, int slot) {
    return (job.module == 11 || job.module == 10) && slot == 1;
}

std::set<std::string> openDescriptors() {
    std::set<std::string> fds;
#ifndef _WIN32
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir) return fds;
    const std::string own = std::to_string(::dirfd(dir));
    while (const dirent* entry = ::readdir(dir))
        if (entry->d_name[0] != '.' && own != entry->d_name) fds.insert(entry->d_name);
    ::closedir(dir);
#endif
    return fds;
}

std::set<std::string> filesIn(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
        names.insert(entry.path().lexically_relative(folder).string());
    return names;
}

[[maybe_unused]] bool runningAsRoot() {
#ifndef _WIN32
    return ::geteuid() == 0;
#else
    return false;
#endif
}

// A caller's buffer with guard bytes on both sides.
class GuardedBuffer {
public:
    static constexpr int kSize = 1024;
    GuardedBuffer() : bytes_(kSize + 2 * kGuard, 'G') {
        std::fill_n(bytes_.begin() + kGuard, kSize, '#');
    }
    char* data() { return bytes_.data() + kGuard; }
    bool guardsIntact() const {
        return std::all_of(bytes_.begin(), bytes_.begin() + kGuard, [](char c) { return c == 'G'; }) &&
               std::all_of(bytes_.end() - kGuard, bytes_.end(), [](char c) { return c == 'G'; });
    }
    bool untouched() const {
        return std::all_of(bytes_.begin() + kGuard, bytes_.end() - kGuard, [](char c) { return c == '#'; });
    }
    bool terminated() const { return std::memchr(bytes_.data() + kGuard, '\0', kSize) != nullptr; }

private:
    static constexpr int kGuard = 64;
    std::vector<char> bytes_;
};

struct Reported {
    int count = -1;
    std::string names[3];
};

class BadInputTest : public test::ScratchTest {
protected:
    // Converts `input` with three guarded buffers; checks the buffer bounds, that
    // no descriptor or temporary file is left, and returns what was reported.
    Reported convert(const std::string& input, const std::string& what) {
        const std::set<std::string> before = openDescriptors();
        GuardedBuffer b[3];
        Reported r;
        r.count = GenerateKeywordFiles(input.c_str(), b[0].data(), GuardedBuffer::kSize, b[1].data(),
                                       GuardedBuffer::kSize, b[2].data(), GuardedBuffer::kSize);
        EXPECT_EQ(openDescriptors(), before) << what << ": a file was left open";
        EXPECT_EQ(tempFilesLeft(), std::vector<std::string>{}) << what;
        for (int n = 0; n < 3; ++n) {
            EXPECT_TRUE(b[n].guardsIntact()) << what << ": buffer " << n + 1 << " overrun";
            if (n >= r.count) {
                EXPECT_TRUE(b[n].untouched()) << what << ": buffer " << n + 1 << " touched";
            } else if (b[n].terminated()) {
                r.names[n] = b[n].data();
            } else {
                ADD_FAILURE() << what << ": buffer " << n + 1 << " not terminated";
            }
        }
        return r;
    }

    // Writes `content` as the input of `job` into a fresh folder, converts it and
    // checks the documented result: the module's count, each output reported
    // with its full path and present (or, where the driver allows it, reported as
    // the empty string), and no other file written.
    void convertAs(const Job& job, const std::string& content, const std::string& what) {
        const fs::path folder = path("case");
        std::error_code ec;
        fs::remove_all(folder, ec);
        fs::create_directories(folder);
        const fs::path input = folder / (std::string("input") + job.extension);
        test::writeFile(input, content);
        const std::string label = what + " as " + job.extension;
        const Reported r = convert(input.string(), label);
        ASSERT_EQ(r.count, static_cast<int>(job.outputs.size())) << label;
        std::set<std::string> expected = {input.filename().string()};
        for (int n = 0; n < r.count; ++n) {
            const fs::path output = folder / ("input" + job.outputs[n]);
            if (r.names[n].empty() && mayBeEmpty(job, n)) continue;
            EXPECT_EQ(r.names[n], output.string()) << label << ": output " << n + 1;
            EXPECT_TRUE(fs::is_regular_file(output)) << label << ": " << output;
            expected.insert(output.filename().string());
        }
        std::set<std::string> written = filesIn(folder);
        for (int n = 0; n < r.count; ++n)
            if (r.names[n].empty() && mayBeEmpty(job, n)) written.erase("input" + job.outputs[n]);
        EXPECT_EQ(written, expected) << label;
    }
};

// A small good GUI input file of a module: its first menu with two rows in every
// column, and one option set to its first value.
struct Template {
    std::string head;   // the five header lines before the item count
    std::string count;  // the item count line
    std::string menu;   // the menu item's header and name lines
    std::string dims;   // its dims line
    std::string body;   // its column blocks, then the option item
    std::string text() const { return head + count + "\n" + menu + dims + "\n" + body; }
};

Template goodFile(const Module& module) {
    const ModuleCatalogue& catalogue = *module.catalogue;
    Template t;
    t.head = std::string("OBX GUI file\nKelvane-3D\n7.3\n3D\n") + catalogue.name + "\n";
    t.count = "2";
    const Menu& menu = catalogue.menus.front();
    t.menu = std::string("***** MENU *****\n") + menu.name + "\n";
    t.dims = "3 " + std::to_string(menu.columns.size()) + " " + std::to_string(menu.version);
    for (const Column& column : menu.columns) t.body += std::string(column.name) + "\n1\n2\n";
    const Option* option = nullptr;
    for (const Option& o : catalogue.options)
        if (o.id != 9029 && !o.values.empty()) {  // 9029 would choose the life-frequency outputs
            option = &o;
            break;
        }
    if (option) t.body += std::string("***** OPTION *****\n") + option->name + "\n2 1\n" + option->values.front().text + "\n";
    else t.body += "***** OPTION *****\nWave\n2 1\nAiry\n";
    return t;
}

std::string binary(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 16);
    }
    return bytes;
}

std::string withLineEnds(const std::string& text, const std::string& end) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += end;
        else out += c;
    }
    return out;
}

// The text with the first `from` replaced by `to`.
std::string replaceFirst(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

struct Content {
    std::string what;
    std::string text;
};

// Every broken form of the module's good file that the table covers.
std::vector<Content> brokenForms(const Module& module) {
    const Template good = goodFile(module);
    const std::string text = good.text();
    const std::string mega(1 << 20, 'x');
    std::vector<Content> c = {
        {"an empty file", ""},
        {"a binary file", binary(8192, 1)},
        {"binary data after the header", good.head + "1\n" + binary(8192, 2)},
        {"only NUL bytes", std::string(4096, '\0')},
        {"a NUL inside the magic", "OBX GUI\0 file\n" + text.substr(text.find('\n') + 1)},
        {"a NUL inside a value", replaceFirst(text, "\n1\n", std::string("\n1\0junk\n", 8))},
        {"CR LF line ends", withLineEnds(text, "\r\n")},
        {"CR line ends", withLineEnds(text, "\r")},
        {"no line end at the end", text.substr(0, text.size() - 1)},
        {"a megabyte magic line", mega + "\n" + text},
        {"a megabyte module name", "OBX GUI file\nKelvane-3D\n7.3\n3D\n" + mega + "\n0\n"},
        {"a megabyte item header", good.head + "1\n*****" + mega + "\nname\n2 1\nvalue\n"},
        {"a megabyte menu name", good.head + "1\n***** MENU *****\n" + mega + "\n3 1\nA\n1\n2\n"},
        {"a megabyte dims line", good.head + "1\n" + good.menu + mega + "\n"},
        {"a megabyte column name", good.head + "1\n" + good.menu + "3 1\n" + mega + "\n1\n2\n"},
        {"a megabyte value", replaceFirst(text, "\n1\n", "\n" + mega + "\n")},
        {"a legacy modes-postprocessing file with a megabyte line", "OBX Kelvane PM3 file\n" + mega + "\n1\n"},
        {"a legacy modes-postprocessing file cut after its first line", "OBX Kelvane PM3 file\n"},
        {"a legacy modes-postprocessing file with NUL bytes", std::string("OBX Kelvane PM3 file\n\0\0\n\0", 25)},
    };
    for (const char* count : {"-1", "-2147483648", "0", "2147483647", "many", "99999999999", ""})
        c.push_back({std::string("item count \"") + count + "\"", good.head + count + "\n" + good.menu + good.dims + "\n" + good.body});
    // Dims lines: negative, zero, huge, overflowing L x B, unparsable; for the
    // module's first menu and for a menu no catalogue has.
    for (const char* dims : {"-5 2", "3 -2", "-5 -5", "0 0", "1 1", "2147483647 2147483647", "2147483647 1",
                             "2 2147483647", "65536 65537", "-2147483648 -2147483648", "99999999999 2", "x y",
                             "", "3", "3 2 1 9", "3 2 -7"}) {
        c.push_back({std::string("dims line \"") + dims + "\"", good.head + good.count + "\n" + good.menu + dims + "\n" + good.body});
        c.push_back({std::string("dims line \"") + dims + "\" of an unknown menu",
                     good.head + good.count + "\n***** MENU *****\nNo Such Menu\n" + dims + "\n" + good.body});
    }
    // The file cut off at every line start, in the middle of every line and just
    // before every line end: each part of the header and of both items.
    std::set<std::size_t> cuts;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        cuts.insert(start);
        cuts.insert(start + (end - start) / 2);
        cuts.insert(end);
        start = end + 1;
    }
    for (std::size_t cut : cuts)
        c.push_back({"cut after " + std::to_string(cut) + " bytes", text.substr(0, cut)});
    return c;
}

TEST_F(BadInputTest, BrokenFilesOfEveryModule) {
    for (const Job& job : jobs()) {
        const Module& module = *findModule(job.module);
        for (const Content& content : brokenForms(module)) {
            convertAs(job, content.text, content.what);
            if (HasFatalFailure()) return;
        }
    }
}

TEST_F(BadInputTest, LineEndsAndNulBytesChangeNothingElse) {
    // A file with CR LF line ends converts exactly as the same file with LF, and a
    // value cut at a NUL byte as the value without what follows it.
    const Template good = goodFile(*findModule(1));
    const std::string text = good.text();
    auto keyOf = [&](const std::string& content) {
        const fs::path input = write("same.kv3", content);
        const test::Call call = test::generate(input);
        EXPECT_EQ(call.count, 1);
        return test::readFile(path("same.KEY"));
    };
    const std::string plain = keyOf(text);
    EXPECT_EQ(keyOf(withLineEnds(text, "\r\n")), plain);
    EXPECT_EQ(keyOf(replaceFirst(text, "\n1\n", std::string("\n1\0junk\n", 8))), plain);
}

TEST_F(BadInputTest, InputsThatCannotBeOpened) {
    // Result 0, no buffer touched, nothing written anywhere.
    struct Case {
        std::string what;
        std::string input;
    };
    std::vector<Case> cases = {
        {"a missing file", path("missing.kv3").string()},
        {"the empty path", ""},
        {"a folder", path("folder.kv3").string()},
        {"a folder given with a final separator", path("folder.kv3").string() + "/"},
        {"a path through a file", path("file.kv3").string() + "/inner.kv3"},
        {"a path longer than any the system takes", path(std::string(70000, 'a') + ".kv3").string()},
    };
    fs::create_directories(path("folder.kv3"));
    write("file.kv3", test::GuiFile().text());
#ifndef _WIN32
    // A pipe would make opening wait for a writer for ever.
    ASSERT_EQ(::mkfifo(path("pipe.kv3").c_str(), 0600), 0);
    cases.push_back({"a named pipe", path("pipe.kv3").string()});
    // Nor is a pipe named in the data a file that exists.
    EXPECT_FALSE(platform::fileExists(path("pipe.kv3").string()));
    fs::create_symlink(path("nowhere.kv3"), path("dangling.kv3"));
    cases.push_back({"a dangling symbolic link", path("dangling.kv3").string()});
    if (!runningAsRoot()) {
        write("locked.kv3", test::GuiFile().text());
        fs::permissions(path("locked.kv3"), fs::perms::none);
        cases.push_back({"a file without read permission", path("locked.kv3").string()});
    }
#endif
    const std::set<std::string> before = filesIn(dir());
    for (const Case& c : cases) {
        const Reported r = convert(c.input, c.what);
        EXPECT_EQ(r.count, 0) << c.what;
        EXPECT_EQ(filesIn(dir()), before) << c.what;
    }
    EXPECT_FALSE(fs::exists(".KEY"));
}

TEST_F(BadInputTest, OutputsThatCannotBeCreatedAreReportedEmpty) {
    // An output whose path is a folder cannot be created, whoever runs the test:
    // that output is reported as the empty string, the others as written.
    for (const Job& job : jobs()) {
        const Template good = goodFile(*findModule(job.module));
        for (std::size_t blocked = 0; blocked < job.outputs.size(); ++blocked) {
            const std::string label = std::string(job.extension) + " with output " + job.outputs[blocked] + " a folder";
            const fs::path folder = path("blocked");
            std::error_code ec;
            fs::remove_all(folder, ec);
            fs::create_directories(folder / ("input" + job.outputs[blocked]));
            const fs::path input = folder / (std::string("input") + job.extension);
            test::writeFile(input, good.text());
            const Reported r = convert(input.string(), label);
            ASSERT_EQ(r.count, static_cast<int>(job.outputs.size())) << label;
            for (std::size_t n = 0; n < job.outputs.size(); ++n) {
                if (n == blocked) {
                    EXPECT_EQ(r.names[n], "") << label;
                } else if (!(r.names[n].empty() && mayBeEmpty(job, static_cast<int>(n)))) {
                    EXPECT_EQ(r.names[n], (folder / ("input" + job.outputs[n])).string()) << label;
                }
            }
        }
    }
    // An output name longer than a file name may be (the input's is not).
    const std::string base(252, 'n');
    const Reported r = convert(write(base + ".k", test::GuiFile().text()).string(), "a long name");
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.names[0], "");
#ifndef _WIN32
    // An output that is a dangling link into a missing folder.
    fs::create_symlink(path("missing/folder/x.KEY"), path("linked.KEY"));
    const Reported l = convert(write("linked.kv3", test::GuiFile().text()).string(), "a dangling link");
    EXPECT_EQ(l.count, 1);
    EXPECT_EQ(l.names[0], "");
#endif
}

// Root may write any file: the test then asks the permission bits as another user
// would be answered.
[[maybe_unused]] bool ownerMayWrite(const std::string& path) {
    return (fs::status(path).permissions() & fs::perms::owner_write) != fs::perms::none;
}

TEST_F(BadInputTest, ReadOnlyOutputFolderAndFile) {
    const Template good = goodFile(*findModule(9));
    const fs::path input = write("ro/life.lft", good.text());
    Reported r;
#ifndef _WIN32  // a folder marked read-only on Windows still takes new files
    if (!runningAsRoot()) {  // root creates files in any folder
        fs::permissions(path("ro"), fs::perms::owner_read | fs::perms::owner_exec);
        r = convert(input.string(), "a read-only folder");
        fs::permissions(path("ro"), fs::perms::owner_all);
        EXPECT_EQ(r.count, 2);
        EXPECT_EQ(r.names[0], "");
        EXPECT_EQ(r.names[1], "");
        EXPECT_EQ(filesIn(path("ro")), std::set<std::string>{"life.lft"});
    }
    if (runningAsRoot()) platform::testing::setMayWrite(ownerMayWrite);
#endif

    // An output that exists read-only is neither replaced nor reported.
    write("ro/life.SEA", "kept\n");
    fs::permissions(path("ro/life.SEA"), fs::perms::owner_read);
    r = convert(input.string(), "a read-only output file");
    EXPECT_EQ(r.count, 2);
    EXPECT_EQ(r.names[0], "");
    EXPECT_EQ(r.names[1], (path("ro") / "life.LFK").string());
    EXPECT_EQ(test::readFile(path("ro/life.SEA")), "kept\n");
    platform::testing::setMayWrite(nullptr);
}

#ifndef _WIN32
// Runs one conversion in a child process and returns how much its peak memory
// grew (kilobytes), or -1 when it failed, crashed or ran out of time.
long peakGrowthOfConversion(const std::string& input, int expectedCount) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(60);  // a conversion of a ten-line file that takes a minute is a hang
        rusage before{};
        ::getrusage(RUSAGE_SELF, &before);
        char b1[1024], b2[1024], b3[1024];
        const int count = GenerateKeywordFiles(input.c_str(), b1, 1024, b2, 1024, b3, 1024);
        rusage after{};
        ::getrusage(RUSAGE_SELF, &after);
        const long growth = after.ru_maxrss - before.ru_maxrss;
        // The growth in megabytes (capped) as the exit status; 255 for a wrong count.
        ::_exit(count != expectedCount ? 255 : static_cast<int>(std::min(growth / 1024, 254L)));
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 255) return -1;
    return static_cast<long>(WEXITSTATUS(status)) * 1024;
}

TEST_F(BadInputTest, SizesFromTheFileAllocateOnlyWhatTheFileHolds) {
    // Dims lines claiming a billion or 2^31 - 1 rows or blocks in a ten-line file:
    // reading may not allocate (or loop over) what the dims claim, only what the
    // file holds. Each conversion runs in its own process, whose peak memory must
    // stay within a few megabytes of where it started.
    for (const Job& job : jobs()) {
        const Module& module = *findModule(job.module);
        const Menu& menu = module.catalogue->menus.front();
        const std::string head = std::string("OBX GUI file\nKelvane-3D\n7.3\n3D\n") + module.catalogue->name + "\n1\n";
        const std::string column = menu.columns.empty() ? "X" : menu.columns.front().name;
        for (const char* dims : {"1000000000 3", "2147483647 2147483647", "2 2147483647", "2147483647 1"}) {
            for (const std::string& name : {std::string(menu.name), std::string("No Such Menu")}) {
                const std::string label = std::string(job.extension) + " " + name + " " + dims;
                const std::string text = head + "***** MENU *****\n" + name + "\n" + dims + " " +
                                         std::to_string(menu.version) + "\n" + column + "\n1\n2\n3\n";
                const fs::path input = write(std::string("big") + job.extension, text);
                const long growth = peakGrowthOfConversion(input.string(), static_cast<int>(job.outputs.size()));
                EXPECT_GE(growth, 0) << label << ": the conversion failed, crashed or hung";
                EXPECT_LT(growth, 64 * 1024) << label << ": peak memory grew by " << growth << " kB";
            }
        }
    }
}
#endif

TEST_F(BadInputTest, KeptFuzzFindingsConvertCleanly) {
    // Every input that once crashed the conversion or upset a sanitizer, kept
    // under its own module's extension (any other extension reads as analysis).
    const fs::path folder = test::fixture("regressions");
    ASSERT_TRUE(fs::is_directory(folder)) << folder << " is missing";
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        if (!entry.is_regular_file() || file[0] == '.' || file == "README") continue;
        std::string extension = entry.path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        Job job = jobs().back();
        for (const Job& j : jobs())
            if (extension == j.extension) job = j;
        // The options a finding sets may choose the life-frequency outputs.
        if (job.module == 10) {
            const std::string content = test::readFile(entry.path());
            const fs::path probe = write("probe.lf3", content);
            const Reported r = convert(probe.string(), file);
            if (r.count == 2) job.outputs = {".FAT", r.names[1].empty() ? ".FIL" : r.names[1].substr(r.names[1].size() - 4)};
            fs::remove(probe);
        }
        convertAs(job, test::readFile(entry.path()), file);
    }
}

// Data files named in a job that are no data files: each is refused with the
// message for a file that cannot be opened, at once (a pipe opened for reading
// would wait for a writer, a device never ends, and the keyword file being
// written would be copied into itself until the disk is full).
TEST_F(BadInputTest, DataFilesThatAreNoFilesAreRefused) {
    const auto matrixJob = [](const std::string& name) {
        return test::GuiFile()
            .menu("Calm Buoy Properties - Define",
                  {{"Node at Buoy COG", {"10"}}, {"Matrix Data File Name", {name}}})
            .text();
    };
    struct Named {
        const char* what;
        std::string name;
    };
    std::vector<Named> cases = {{"a folder", "folder"}, {"the output itself", "job.KEY"}};
    fs::create_directory(path("folder"));
#ifndef _WIN32
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", path("zero"));
    cases.push_back({"a pipe", "fifo"});
    cases.push_back({"a device", "zero"});
    if (!runningAsRoot()) {  // root reads it anyway
        write("locked.dat", "1\n");
        fs::permissions(path("locked.dat"), fs::perms::none);
        cases.push_back({"an unreadable file", "locked.dat"});
    }
#endif
    for (const Named& c : cases) {
        const fs::path input = write("job.kv3", matrixJob(c.name));
        const Reported r = convert(input.string(), c.what);
        ASSERT_EQ(r.count, 1) << c.what;
        const std::string text = test::readFile(path("job.KEY"));
        EXPECT_NE(text.find("\n*CALM MODEL\n 10\n\n"), std::string::npos) << c.what << "\n" << text;
        EXPECT_NE(text.find("C Calm Buoy Properties - Define: ERROR: Cannot open the matrix data file \"" +
                            c.name + "\".\n"),
                  std::string::npos)
            << c.what;
    }

    // An RAO file and the vessel-load RAO file named after the output.
    const fs::path input = write("job.kv3", test::GuiFile()
                                                .menu("RAO Files", {{"Vessel", {"ship"}},
                                                                    {"Name of RAO File", {"job.KEY"}}})
                                                .menu("Loads - RAO File", {{"Name of RAO File:", {"job.key"}}})
                                                .text());
    ASSERT_EQ(convert(input.string(), "RAO files named after the output").count, 1);
    const std::string text = test::readFile(path("job.KEY"));
    const std::string key = path("job.KEY").string();
    std::string upper = key;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_NE(text.find("C Loads - RAO File: ERROR: Can't open the RAO file " + upper + "\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("C RAO Files, row 1: ERROR: cannot open the RAO file '" + key + "'.\n"),
              std::string::npos)
        << text;
    EXPECT_LT(text.size(), 4096u);
}

#ifndef _WIN32
// A surface file of 100 MB without a line end, and a binary file, are copied by
// the rules in memory that does not grow with their size.
TEST_F(BadInputTest, LargeDataFilesCopyInBoundedMemory) {
    constexpr std::size_t kSize = std::size_t{100} << 20;
    {
        std::FILE* f = std::fopen(path("surface.dat").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const std::string block(1 << 20, '7');
        for (std::size_t n = 0; n < kSize; n += block.size()) std::fwrite(block.data(), 1, block.size(), f);
        std::fclose(f);
        std::string binary;
        for (unsigned i = 0; i < (4u << 20); ++i) binary += static_cast<char>((i * 7919u) >> 3);
        write("binary.dat", binary);
    }
    const auto surfaceJob = [](const std::string& name) {
        return test::GuiFile()
            .menu("Rigid Surface",
                  {{"Longitudinal Coefficient of Friction", {"0.5"}},
                   {"Transverse Coefficient of Friction", {"0.3"}},
                   {"Slope", {""}},
                   {"Arbitrary Surface File", {name}}},
                  2)
            .text();
    };
    for (const char* name : {"surface.dat", "binary.dat"}) {
        const fs::path input = write("seabed.kv3", surfaceJob(name));
        const long growth = peakGrowthOfConversion(input.string(), 1);
        EXPECT_GE(growth, 0) << name << ": the conversion failed, crashed or hung";
        EXPECT_LT(growth, 48 * 1024) << name << ": peak memory grew by " << growth << " kB";
    }
    // The last conversion was the binary file's; the first copied the whole line.
    const fs::path input = write("seabed.kv3", surfaceJob("surface.dat"));
    ASSERT_EQ(convert(input.string(), "a 100 MB surface file").count, 1);
    const std::string head = "\n$MODEL\n\n*RIGID SURFACE\n 0.5, 0.3, , , \n ";
    EXPECT_GE(fs::file_size(path("seabed.KEY")), head.size() + kSize + 2);
    std::FILE* f = std::fopen(path("seabed.KEY").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::string start(head.size() + 1, '\0');
    ASSERT_EQ(std::fread(start.data(), 1, start.size(), f), start.size());
    ASSERT_EQ(std::fseek(f, static_cast<long>(head.size() + kSize), SEEK_SET), 0);
    char end[2] = {};
    ASSERT_EQ(std::fread(end, 1, 2, f), 2u);
    std::fclose(f);
    EXPECT_EQ(start, head + "7");
    EXPECT_EQ(std::string(end, 2), "\n\n");  // the line's end given by the rule, then the trailer's
    fs::remove(path("seabed.KEY"));
    fs::remove(path("surface.dat"));
}
#endif

}  // namespace
}  // namespace kv3d
