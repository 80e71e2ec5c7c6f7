// The data-file service: the copy rules over whole lines (comments, blanks, empty
// lines, "P" lines, CR LF, NUL bytes, a missing last line end, a line longer than
// the line limit), the paths it builds and the files it refuses to open. Expected
// texts are worked out by hand from the rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "conversion/conversion.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "tests/test_support.h"
#include "writer_common/data_files.h"

namespace fs = std::filesystem;

namespace kv3d {
namespace {

// The rules of the copiers, as their writers use them.
constexpr CopyRule kBodyRule{.keep = " C", .trailer = "\n"};
constexpr CopyRule kFileBlockRule{.keep = " C", .indentTwice = 'P', .trailer = "\n"};
constexpr CopyRule kMatrixRule{.keep = "Cc ", .endOpenLine = true};
constexpr CopyRule kSurfaceRule{.keep = "Cc", .trailer = "\n"};
constexpr CopyRule kVerbatimRule{.trailer = "\n"};
constexpr CopyRule kVesselLoadRule{.keep = " C"};

struct CopyCase {
    const char* label;
    std::string content;
    const CopyRule* rule;
    std::string expected;
    std::size_t lines;
};
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.label; }

class DataFileTest : public test::ScratchTest {
protected:
    std::string copy(const std::string& content, const CopyRule& rule, std::size_t* lines = nullptr) {
        write("data.txt", content);
        DataFile file;
        EXPECT_TRUE(file.open(conversion, path("data.txt").string()));
        TextFile out;
        EXPECT_TRUE(out.create(path("out.txt").string()));
        const std::size_t n = copyDataLines(file, out, rule);
        if (lines) *lines = n;
        EXPECT_TRUE(out.close());
        return test::readFile(path("out.txt"));
    }

    Conversion conversion;
};

class CopyRuleTest : public DataFileTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopyRuleTest, CopiesWholeLinesByTheRule) {
    const CopyCase& c = GetParam();
    std::size_t lines = 0;
    EXPECT_EQ(copy(c.content, *c.rule, &lines), c.expected);
    EXPECT_EQ(lines, c.lines);
}

const std::string kMixed = " blank\nComment\ncomment\n12 3\nPanel\n\n";

INSTANTIATE_TEST_SUITE_P(
    Rules, CopyRuleTest,
    ::testing::Values(
        // Blank and "C" keep their lines; "c", digits, "P" and an empty line get a blank.
        CopyCase{"BodyFile", kMixed, &kBodyRule,
                 " blank\nComment\n comment\n 12 3\n Panel\n \n\n", 6},
        // The file blocks indent "P" lines twice.
        CopyCase{"FileBlock", kMixed, &kFileBlockRule,
                 " blank\nComment\n comment\n 12 3\n  Panel\n \n\n", 6},
        // The matrix file: "c" is a comment too; no trailer.
        CopyCase{"Matrix", kMixed, &kMatrixRule, " blank\nComment\ncomment\n 12 3\n Panel\n \n", 6},
        // The surface file: a line starting with a blank gets another.
        CopyCase{"Surface", kMixed, &kSurfaceRule,
                 "  blank\nComment\ncomment\n 12 3\n Panel\n \n\n", 6},
        CopyCase{"Verbatim", kMixed, &kVerbatimRule, kMixed + "\n", 6},
        // A last line without its line end: ended by the trailer, by the rule, or left open.
        CopyCase{"OpenLastLineTrailer", "1\n2", &kBodyRule, " 1\n 2\n", 2},
        CopyCase{"OpenLastLineEnded", "1\n2", &kMatrixRule, " 1\n 2\n", 2},
        CopyCase{"OpenLastLineLeftOpen", "1\n2", &kVesselLoadRule, " 1\n 2", 2},
        // CR LF files copy as LF files; a CR inside a line stays.
        CopyCase{"CrLf", "C head\r\n1 2\r\nx\ry\r\n", &kBodyRule, "C head\n 1 2\n x\ry\n\n", 3},
        CopyCase{"CrAtEndOfFile", "1\r", &kMatrixRule, " 1\n", 1},
        // A NUL ends its line's text; the next line is copied; a CR before the NUL stays.
        CopyCase{"Nul", std::string("ab\0cd\nC e\n", 10), &kBodyRule, " ab\nC e\n\n", 2},
        CopyCase{"NulAfterCr", std::string("ab\r\0cd\r\n", 8), &kMatrixRule, " ab\r\n", 1},
        CopyCase{"NulFirst", std::string("\0C\n", 3), &kBodyRule, " \n\n", 1},
        // Percent signs are text.
        CopyCase{"Percent", "%s %d %%\n", &kBodyRule, " %s %d %%\n\n", 1},
        // An empty file: no line, the trailer alone.
        CopyCase{"Empty", "", &kBodyRule, "\n", 0},
        CopyCase{"EmptyMatrix", "", &kMatrixRule, "", 0}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.label); });

// A line longer than the limit is decided on its first part and copied whole.
TEST_F(DataFileTest, CopiesALineLongerThanTheLimitWhole) {
    const std::string comment = "C" + std::string(kDataLineLimit + 70000, 'x');
    const std::string data = std::string(kDataLineLimit * 2 + 5, '7');
    const std::string content = comment + "\r\n" + data + "\r\n" + "P\n";
    EXPECT_EQ(copy(content, kFileBlockRule), comment + "\n " + data + "\n  P\n\n");
    // Without line ends at all, with a CR at the end of the file.
    EXPECT_EQ(copy(data + "\r", kMatrixRule), " " + data + "\n");
    // A NUL past the limit cuts the streamed line there.
    std::string cut = data;
    cut[kDataLineLimit + 10] = '\0';
    EXPECT_EQ(copy(cut + "\n1\n", kBodyRule), " " + data.substr(0, kDataLineLimit + 10) + "\n 1\n\n");
}

// A line left out by the filter is left out whole, however long.
TEST_F(DataFileTest, FilterLeavesOutWholeLines) {
    CopyRule rule = kBodyRule;
    int calls = 0;
    rule.filterData = &calls;
    rule.filter = [](std::string_view head, void* data) {
        ++*static_cast<int*>(data);
        return head.find("DROP") == std::string_view::npos;
    };
    const std::string longDrop = "DROP" + std::string(kDataLineLimit * 2, 'y');
    EXPECT_EQ(copy("1\n" + longDrop + "\nDROP\n2", rule), " 1\n 2\n");
    EXPECT_EQ(calls, 4);
}

TEST_F(DataFileTest, PathsAreJoinedToTheFolderUnlessAbsolute) {
    const std::string sep(1, platform::separator());
    EXPECT_EQ(dataFilePath("jobs", "ship.rao"), "jobs" + sep + "ship.rao");
    EXPECT_EQ(dataFilePath("jobs", "../shared/ship.rao"), "jobs" + sep + "../shared/ship.rao");
    EXPECT_EQ(dataFilePath("", "ship.rao"), "ship.rao");
    const std::string absolute = path("ship.rao").string();
    EXPECT_EQ(dataFilePath("jobs", absolute), absolute);
    // Built whole, whatever its length.
    const std::string longName(3000, 'n');
    EXPECT_EQ(dataFilePath("jobs", longName).size(), 4u + 1u + 3000u);
}

TEST_F(DataFileTest, OpensOnlyRegularFilesThatAreNoOutput) {
    write("data.txt", "1\n");
    fs::create_directory(path("folder"));
    DataFile file;
    EXPECT_TRUE(file.open(conversion, path("data.txt").string()));
    EXPECT_TRUE(file.open(conversion, "\"" + path("data.txt").string() + "\""));
    EXPECT_TRUE(dataFileExists("\"" + path("data.txt").string() + "\""));
    EXPECT_FALSE(file.open(conversion, path("missing.txt").string()));
    EXPECT_FALSE(file.open(conversion, path("folder").string()));
    EXPECT_FALSE(dataFileExists(path("folder").string()));

    // An output of the conversion, by its full path or as the same file by another name.
    conversion.outputPaths.push_back(path("data.txt").string());
    EXPECT_FALSE(file.open(conversion, path("data.txt").string()));
    EXPECT_FALSE(file.open(conversion, (path("folder") / ".." / "data.txt").string()));
#ifndef _WIN32
    fs::create_hard_link(path("data.txt"), path("other.txt"));
    EXPECT_FALSE(file.open(conversion, path("other.txt").string()));
    // A pipe and a device do not open (and opening them does not wait).
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    EXPECT_FALSE(file.open(conversion, path("fifo").string()));
    EXPECT_FALSE(dataFileExists(path("fifo").string()));
    fs::create_symlink("/dev/zero", path("zero"));
    EXPECT_FALSE(file.open(conversion, path("zero").string()));
    // Case-blind lookup: the exact spelling wins, else the first name in byte order.
    write("rao.dat", "exact\n");
    write("Rao.dat", "upper-r\n");
    write("rAO.dat", "lower-r\n");
    EXPECT_EQ(platform::resolveCase(path("rao.dat").string()), path("rao.dat").string());
    EXPECT_EQ(platform::resolveCase(path("RAO.DAT").string()), path("Rao.dat").string());
#endif
}

}  // namespace
}  // namespace kv3d
