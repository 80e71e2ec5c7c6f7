// The C++ API: the outputs written and the diagnostics of each, as records that
// match the error block of the keyword file line for line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kv3d/kv3d.hpp"
#include "platform/platform.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace kv3d {
namespace {

class ApiTest : public test::ScratchTest {};

std::string lineOf(const Diagnostic& d) {
    std::string line;
    if (!d.menu.empty()) {
        line += d.menu;
        if (d.row > 0) line += ", row " + std::to_string(d.row);
        line += ": ";
    }
    line += d.severity == Severity::Error ? "ERROR: " : "WARNING: ";
    return line + d.text;
}

TEST_F(ApiTest, DiagnosticsAreTheErrorBlockAsRecords) {
    const fs::path input = write("missing_data.kv3", test::readFixture("analysis/missing_data.kv3"));
    const std::string caller = platform::currentDirectory();
    const Result result = convert(input.string(), ConvertOptions{.restoreCurrentDirectory = true});
    EXPECT_EQ(platform::currentDirectory(), caller);
    ASSERT_TRUE(result.opened);
    ASSERT_EQ(result.outputs.size(), 1u);
    const Output& key = result.outputs[0];
    EXPECT_TRUE(key.written);
    EXPECT_FALSE(key.sideEffect);
    EXPECT_EQ(fs::path(key.path).filename(), "missing_data.KEY");

    // The expected file's error block, written by hand, without its frame lines.
    const std::string expected = test::readFixture("analysis/missing_data.KEY");
    const std::string marker = "C\nC Errors encountered during file generation:\nC\n";
    const std::size_t start = expected.find(marker);
    ASSERT_NE(start, std::string::npos);
    std::string block;
    for (const Diagnostic& d : key.diagnostics) {
        // A message of two lines stands as two comment lines.
        std::string line = lineOf(d);
        for (std::size_t at = line.find('\n'); at != std::string::npos; at = line.find('\n', at + 3))
            line.replace(at, 1, "\nC ");
        block += "C " + line + "\n";
    }
    EXPECT_EQ(marker + block + "C\n", expected.substr(start));
    EXPECT_EQ(result.errors(), key.errors());
    EXPECT_GT(key.errors(), 0);
}

TEST_F(ApiTest, AnInputThatCannotBeOpenedWritesNothing) {
    const Result result = convert(path("none.kv3").string());
    EXPECT_FALSE(result.opened);
    EXPECT_TRUE(result.outputs.empty());
    EXPECT_STREQ(version(), "1.0.0");
}

}  // namespace
}  // namespace kv3d
