// The postprocessing keyword files of the frequency domain extraction (".PST" of
// module 4), modes postprocessing (".PMO") and clearance (".CLR") modules: GUI input
// files converted through the entry point and compared byte for byte with expected
// files written by hand.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "catalogue/tables/tables.h"
#include "conversion/conversion.h"
#include "platform/text_file.h"
#include "postprocessing/clearance.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace kv3d {
namespace {

struct FileCase {
    const char* input;     // fixture postprocessing/<input>, converted under its own name
    const char* expected;  // fixture postprocessing/<expected>
    const char* output;    // the output's extension
};
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.input; }

class PostprocessingFileTest : public test::ScratchTest,
                               public ::testing::WithParamInterface<FileCase> {};

TEST_P(PostprocessingFileTest, WritesTheExpectedFile) {
    const FileCase& c = GetParam();
    const fs::path input = write(c.input, test::readFixture(std::string("postprocessing/") + c.input));
    const test::Call call = test::generate(input);
    ASSERT_EQ(call.count, 1);
    const fs::path output = fs::path(input).replace_extension(c.output);
    EXPECT_EQ(fs::path(call.names[0]).filename(), output.filename());
    EXPECT_EQ(test::readFile(output), test::readFixture(std::string("postprocessing/") + c.expected));
}

std::string caseName(const ::testing::TestParamInfo<FileCase>& info) {
    std::string name;
    for (const char* p = info.param.input; *p; ++p)
        name += (std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    FrequencyDomain, PostprocessingFileTest,
    ::testing::Values(FileCase{"pr3_empty.pr3", "pr3_empty.PST", ".PST"},
                      FileCase{"pr3_envelopes.pr3", "pr3_envelopes.PST", ".PST"},
                      FileCase{"pr3_statistics.pr3", "pr3_statistics.PST", ".PST"},
                      FileCase{"pr3_errors.pr3", "pr3_errors.PST", ".PST"},
                      FileCase{"pr3_duplicate_set.pr3", "pr3_duplicate_set.PST", ".PST"},
                      FileCase{"pr3_legacy_envelopes.pr3", "pr3_legacy_envelopes.PST", ".PST"},
                      FileCase{"pr3_legacy_statistics.pr3", "pr3_legacy_statistics.PST", ".PST"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    ModesPostprocessing, PostprocessingFileTest,
    ::testing::Values(FileCase{"pmo_full.pm3", "pmo_full.PMO", ".PMO"},
                      FileCase{"pmo_bad_modes.pm3", "pmo_bad_modes.PMO", ".PMO"},
                      FileCase{"pmo_legacy.pm3", "pmo_legacy.PMO", ".PMO"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Clearance, PostprocessingFileTest,
    ::testing::Values(FileCase{"clr_timetrace.cl3", "clr_timetrace.CLR", ".CLR"},
                      FileCase{"JOB.cl3", "JOB.CLR", ".CLR"},
                      FileCase{"clr_one_set.cl3", "clr_one_set.CLR", ".CLR"},
                      FileCase{"clr_snapshot_missing.cl3", "clr_snapshot_missing.CLR", ".CLR"},
                      FileCase{"clr_second_db.cl3", "clr_second_db.CLR", ".CLR"},
                      FileCase{"clr_two_db.cl3", "clr_two_db.CLR", ".CLR"},
                      FileCase{"clr_empty.cl3", "clr_empty.CLR", ".CLR"}),
    caseName);

// The fallback database is the input's file name without its extension: a folder
// whose name holds a dot changes nothing.
class ClearanceNameTest : public test::ScratchTest {};

TEST_F(ClearanceNameTest, FallbackIgnoresDottedFolders) {
    const fs::path input = write("run.2/JOB.cl3", test::readFixture("postprocessing/JOB.cl3"));
    ASSERT_EQ(test::generate(input).count, 1);
    EXPECT_EQ(test::readFile(input.parent_path() / "JOB.CLR"), test::readFixture("postprocessing/JOB.CLR"));
}

// The clearance file's result is its parts' conjunction: an ERROR logged by a part
// that still reports success does not fail it, where a keyword file would fail.
class ClearanceResultTest : public test::ScratchTest {};

TEST_F(ClearanceResultTest, LeavesTheSuccessFlagOut) {
    for (const bool withFlag : {true, false}) {
        Conversion conversion;
        conversion.catalogue.install(tables::kClearance);
        TextFile out;
        ASSERT_TRUE(out.create(path("out.CLR").string()));
        KeywordFileSettings settings = kClearanceFileSettings;
        settings.resultHasSuccessFlag = withFlag;
        const bool result = writeKeywordFile(conversion, out, settings, [](BlockContext& context) {
            context.log().error("logged, yet the part succeeded");
            return true;
        });
        EXPECT_EQ(result, !withFlag);
        out.close();
        EXPECT_EQ(test::readFile(path("out.CLR")),
                  "C\nC Errors encountered during file generation:\nC\n"
                  "C ERROR: logged, yet the part succeeded\nC\n");
    }
}

}  // namespace
}  // namespace kv3d
