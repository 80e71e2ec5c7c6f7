// The postprocessing keyword files of the frequency domain extraction (".PST" of
// module 4), modes postprocessing (".PMO") and clearance (".CLR") modules: GUI input
// files converted through the entry point and compared byte for byte with expected
// files written by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
    ModesPostprocessing, PostprocessingFileTest,
    ::testing::Values(FileCase{"pmo_full.pm3", "pmo_full.PMO", ".PMO"},
                      FileCase{"pmo_bad_modes.pm3", "pmo_bad_modes.PMO", ".PMO"},
                      FileCase{"pmo_legacy.pm3", "pmo_legacy.PMO", ".PMO"}),
    caseName);

}  // namespace
}  // namespace kv3d
