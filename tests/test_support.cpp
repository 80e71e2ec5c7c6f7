/*
 * Gives the tests their surroundings: a scratch folder, GUI input texts, a conversion ready for
 * the writers, and a call of the exported entry point. SetUp makes a private folder and points the
 * temporary-folder variable into it; TearDown looks for files left there, then restores the
 * variable and the current directory before deleting the folder. WriterTest puts its own steps
 * inside these two, so its log and output open after the switch and are let go before the check.
 * The variable and the current directory belong to the whole process, so two such tests must not
 * run at once in one process.
 */
#include "tests/test_support.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "kv3d/kv3d.h"

#ifndef _WIN32
#include <unistd.h>
#else
#include <process.h>
#endif

namespace fs = std::filesystem;

namespace kv3d::test {

namespace {
// The variable that names the temporary folder (on Windows GetTempPath reads TMP
// before TEMP).
#ifdef _WIN32
constexpr const char* kTmpVariable = "TMP";
#else
constexpr const char* kTmpVariable = "TMPDIR";
#endif
}  // namespace

std::string readFile(const fs::path& path) {
#ifdef _WIN32
    // Outputs are text files, CR LF on Windows: read in text mode, they compare
    // with the LF texts of the tests.
    std::ifstream in(path);
#else
    std::ifstream in(path, std::ios::binary);
#endif
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

fs::path fixture(const std::string& relative) { return fs::path(KV3D_FIXTURES) / relative; }
std::string readFixture(const std::string& relative) { return readFile(fixture(relative)); }

GuiFile::GuiFile(std::string module, std::string dimension, std::string program,
                 std::string version) {
    head_ = "OBX GUI file\n" + program + "\n" + version + "\n" + dimension + "\n" + module + "\n";
}

GuiFile& GuiFile::menu(const std::string& name,
                       const std::vector<std::pair<std::string, std::vector<std::string>>>& columns,
                       int version) {
    const std::size_t rows = columns.empty() ? 0 : columns.front().second.size();
    // Each column takes one line for its name and one for each value, hence rows + 1: two columns
    // of three values give "4 2". The row count comes from the first column alone. A version of 0
    // is not written.
    body_ += "***** MENU *****\n" + name + "\n" + std::to_string(rows + 1) + " " +
             std::to_string(columns.size());
    if (version) body_ += " " + std::to_string(version);
    body_ += "\n";
    for (const auto& [column, values] : columns) {
        body_ += column + "\n";
        for (const std::string& value : values) body_ += value + "\n";
    }
    ++items_;
    return *this;
}

GuiFile& GuiFile::option(const std::string& name, const std::string& value) {
    body_ += "***** OPTION *****\n" + name + "\n2 1\n" + value + "\n";
    ++items_;
    return *this;
}

GuiFile& GuiFile::raw(const std::string& lines, int items) {
    body_ += lines;
    items_ += items;
    return *this;
}

// The item count is the sixth header line and is final only after the last item, so it is put
// between head and body here.
std::string GuiFile::text() const { return head_ + std::to_string(items_) + "\n" + body_; }

void ScratchTest::SetUp() {
    cwd_ = fs::current_path();
    // The temporary folder is asked for before the variable changes, so the scratch folder lies in
    // the real one.
    std::string pattern = (fs::temp_directory_path() / "kv3d-test-XXXXXX").string();
#ifdef _WIN32
    // A process id and a counter make the folder unique; create_directory says
    // whether it was new.
    static int counter = 0;
    do {
        root_ = fs::temp_directory_path() /
                ("kv3d-test-" + std::to_string(::_getpid()) + "-" + std::to_string(++counter));
    } while (!fs::create_directory(root_));
#else
    // mkdtemp replaces the X characters inside the string itself, so pattern holds the real folder
    // name afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
#endif
    dir_ = root_ / "job";
    tmp_ = root_ / "tmp";
    fs::create_directories(dir_);
    fs::create_directories(tmp_);
    const char* old = std::getenv(kTmpVariable);
    // Unset is remembered apart from empty, because TearDown must then remove the variable.
    hadTmpdir_ = old != nullptr;
    if (old) oldTmpdir_ = old;
#ifdef _WIN32
    _putenv_s(kTmpVariable, tmp_.string().c_str());
#else
    ::setenv(kTmpVariable, tmp_.c_str(), 1);
#endif
}

void ScratchTest::TearDown() {
    // A failed EXPECT does not return, so everything below is still restored.
    EXPECT_EQ(tempFilesLeft(), std::vector<std::string>{}) << "temporary files left behind";
    // Done before the deletion, since Windows does not delete a folder that is a process's current
    // directory.
    fs::current_path(cwd_);
#ifdef _WIN32
    _putenv_s(kTmpVariable, hadTmpdir_ ? oldTmpdir_.c_str() : "");  // "" removes it
#else
    if (hadTmpdir_) ::setenv(kTmpVariable, oldTmpdir_.c_str(), 1);
    else ::unsetenv(kTmpVariable);
#endif
    std::error_code ec;
    // A test may have taken permissions away. The root comes first because the walk below has to
    // read it.
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ec);
    for (const auto& entry : fs::recursive_directory_iterator(root_, ec))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root_, ec);
}

fs::path ScratchTest::write(const std::string& name, const std::string& content) {
    const fs::path p = dir_ / name;
    fs::create_directories(p.parent_path());
    writeFile(p, content);
    return p;
}

std::vector<std::string> ScratchTest::tempFilesLeft() const {
    std::vector<std::string> left;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(tmp_, ec)) left.push_back(entry.path().string());
    return left;
}

void WriterTest::SetUp() {
    ScratchTest::SetUp();
    conversion.catalogue.install(module_);
    ASSERT_TRUE(conversion.log.open());
    ASSERT_TRUE(out.create(path("out.txt").string()));
}

void WriterTest::TearDown() {
    conversion.log.discard();
    out.close();
    ScratchTest::TearDown();
}

const Menu& WriterTest::menu(int id) {
    const Menu* found = conversion.catalogue.findMenu(id);
    EXPECT_NE(found, nullptr) << "menu " << id;
    return *found;
}

void WriterTest::fill(int id, std::size_t column, std::vector<std::string> values) {
    conversion.catalogue.cells(menu(id), column).assign(std::move(values));
}

std::string WriterTest::printed() {
    // Closed first, so that the file is complete when it is read back.
    out.close();
    return readFile(path("out.txt"));
}

std::string WriterTest::errorBlock() {
    TextFile block;
    EXPECT_TRUE(block.create(path("errors.txt").string()));
    conversion.log.errorBlock(&block);
    block.close();
    return readFile(path("errors.txt"));
}

Call generate(const fs::path& input) {
    Call call;
    // Zeroed, so that a name the call leaves unwritten reads as an empty string.
    char b[3][1024] = {{0}, {0}, {0}};
    call.count = GenerateKeywordFiles(input.string().c_str(), b[0], 1024, b[1], 1024, b[2], 1024);
    for (int i = 0; i < 3; ++i) call.names[i] = b[i];
    return call;
}

}  // namespace kv3d::test
