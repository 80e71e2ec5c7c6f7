// Helpers shared by the tests: a private scratch folder (with its own TMPDIR, so a
// test can tell that no temporary file was left behind), file helpers, and
// conversion through the exported entry point.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kv3d::test {

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& content);
// The fixture file tests/fixtures/<relative>.
std::filesystem::path fixture(const std::string& relative);
std::string readFixture(const std::string& relative);

// Builds a GUI input file: the six header lines, then the items added.
class GuiFile {
public:
    explicit GuiFile(std::string module = "Analysis", std::string dimension = "3D",
                     std::string program = "Kelvane-3D", std::string version = "7.3");
    // A menu item: columns given as (name, values); all columns must have as many values.
    GuiFile& menu(const std::string& name,
                  const std::vector<std::pair<std::string, std::vector<std::string>>>& columns,
                  int version = 0);
    GuiFile& option(const std::string& name, const std::string& value);
    GuiFile& raw(const std::string& lines, int items = 1);  // lines appended as they are
    std::string text() const;

private:
    std::string head_;
    std::string body_;
    int items_ = 0;
};

// A scratch folder with a private TMPDIR; on tear-down it checks that no temporary
// file was left and restores the current directory.
class ScratchTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path dir() const { return dir_; }
    std::filesystem::path path(const std::string& name) const { return dir_ / name; }
    std::filesystem::path write(const std::string& name, const std::string& content);
    std::vector<std::string> tempFilesLeft() const;

private:
    std::filesystem::path root_;
    std::filesystem::path dir_;
    std::filesystem::path tmp_;
    std::filesystem::path cwd_;
    std::string oldTmpdir_;
    bool hadTmpdir_ = false;
};

}  // namespace kv3d::test

#include "conversion/conversion.h"
#include "platform/text_file.h"

namespace kv3d::test {

// A conversion with a test module installed, its log open, and an output file
// out.txt in the scratch folder: the set-up of every writer test.
class WriterTest : public ScratchTest {
protected:
    explicit WriterTest(const ModuleCatalogue& module) : module_(module) {}
    void SetUp() override;
    void TearDown() override;

    const Menu& menu(int id);
    void fill(int id, std::size_t column, std::vector<std::string> values);
    // What the writers printed so far (closes the output).
    std::string printed();
    // The error block the log gives, as a keyword file would end.
    std::string errorBlock();

    Conversion conversion;
    TextFile out;

private:
    const ModuleCatalogue& module_;
};

// Result of one call of GenerateKeywordFiles with three 1024-byte buffers.
struct Call {
    int count = 0;
    std::string names[3];
};
Call generate(const std::filesystem::path& input);

}  // namespace kv3d::test
