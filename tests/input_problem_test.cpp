// The C++ API tells why an input could not be opened, and refuses a path that
// holds a NUL rather than converting the file its first part names.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "kv3d/kv3d.hpp"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace kv3d {
namespace {

class InputProblemTest : public test::ScratchTest {};

TEST_F(InputProblemTest, AnInputThatCannotBeOpenedGivesItsPathAndTheSystemsReason) {
    const std::string missing = path("none.kv3").string();
    const Result result = convert(missing, ConvertOptions{.restoreCurrentDirectory = true});
    EXPECT_FALSE(result.opened);
    EXPECT_TRUE(result.outputs.empty());
    EXPECT_EQ(result.problem, "cannot open \"" + missing + "\": " + std::strerror(ENOENT));

    // An input that converts has no problem to tell.
    const fs::path job = write("riser.kv3", test::readFile(fs::path(KV3D_FIXTURES) / ".." / ".." / "examples" / "riser.kv3"));
    const Result converted = convert(job.string(), ConvertOptions{.restoreCurrentDirectory = true});
    EXPECT_TRUE(converted.opened);
    EXPECT_EQ(converted.problem, "");
}

TEST_F(InputProblemTest, APathHoldingANulIsNotOpened) {
    const fs::path job = write("vessel.kv3", test::readFile(fs::path(KV3D_FIXTURES) / ".." / ".." / "examples" / "riser.kv3"));
    const std::string withNul = job.string() + std::string("\0x", 2);
    const Result result = convert(withNul, ConvertOptions{.restoreCurrentDirectory = true});
    EXPECT_FALSE(result.opened);
    EXPECT_TRUE(result.outputs.empty());
    EXPECT_EQ(result.problem, "cannot open \"" + job.string() + "...\": the path holds a NUL character");
    EXPECT_FALSE(fs::exists(path("vessel.KEY")));  // the file before the NUL was not converted
}

}  // namespace
}  // namespace kv3d
