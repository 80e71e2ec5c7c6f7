// The POSIX side of the platform layer: full paths, names matched without regard
// to case, temporary files.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/platform.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace kv3d {
namespace {

// Exercises the path, file lookup and temporary file calls of the platform layer inside a scratch
// folder. The tests on this fixture are built only where _WIN32 is not defined; the separator test
// is built everywhere. Two of them make the scratch folder the current one, because they resolve
// relative names.
class PlatformTest : public test::ScratchTest {};

#ifndef _WIN32
TEST_F(PlatformTest, FullPathResolvesDotsWithoutTouchingTheDisk) {
    fs::current_path(dir());
    // Asked for instead of taken from dir(), which may reach the same folder through a symbolic
    // link and so be spelled differently.
    const std::string cwd = platform::currentDirectory();
    EXPECT_EQ(platform::fullPath("a/./b/../c.kv3"), cwd + "/a/c.kv3");
    EXPECT_EQ(platform::fullPath("/x//y/../z"), "/x/z");
    // Going up from the root stays at the root.
    EXPECT_EQ(platform::fullPath("/.."), "/");
    EXPECT_EQ(platform::fullPath(""), "");
}

TEST_F(PlatformTest, NamesFromWindowsAreMatchedWithoutRegardToCase) {
    write("Data/RAOs/Vessel.rao", "rao\n");
    const std::string base = dir().string();
    EXPECT_EQ(platform::resolveCase(base + "/DATA/raos/VESSEL.RAO"), base + "/Data/RAOs/Vessel.rao");
    EXPECT_EQ(platform::resolveCase(base + "/Data/RAOs/Vessel.rao"), base + "/Data/RAOs/Vessel.rao");
    // No match: the path comes back unchanged.
    EXPECT_EQ(platform::resolveCase(base + "/DATA/none.rao"), base + "/DATA/none.rao");
    fs::current_path(dir());
    // A relative name stays relative; only the case of its parts is corrected.
    EXPECT_EQ(platform::resolveCase("data/raos/vessel.RAO"), "Data/RAOs/Vessel.rao");
    EXPECT_TRUE(platform::fileExists("DATA/RAOS/VESSEL.RAO"));
    // The folder is there under another case, but only a file counts.
    EXPECT_FALSE(platform::fileExists("DATA/RAOS"));
    EXPECT_FALSE(platform::fileExists("missing"));
    std::FILE* f = platform::openFile("data/raos/vessel.rao", "r");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(platform::openFile("Data", "r"), nullptr) << "a folder is not a file";
}

TEST_F(PlatformTest, TemporaryFilesAreUniqueAndDeleted) {
    platform::TempFile a = platform::createTempFile("~kv3d");
    platform::TempFile b = platform::createTempFile("~kv3d");
    ASSERT_NE(a.stream, nullptr);
    ASSERT_NE(b.stream, nullptr);
    EXPECT_NE(a.path, b.path);
    EXPECT_EQ(fs::path(a.path).filename().string().rfind("~kv3d", 0), 0u);
    EXPECT_EQ(tempFilesLeft().size(), 2u);
    platform::destroyTempFile(a);
    // Destroying the same file a second time must do no harm.
    platform::destroyTempFile(a);
    platform::destroyTempFile(b);
    EXPECT_TRUE(tempFilesLeft().empty());
}
#endif

TEST(PlatformSeparators, LastSeparator) {
    EXPECT_EQ(platform::lastSeparator("a/b/c"), 3u);
    EXPECT_EQ(platform::lastSeparator("abc"), std::string::npos);
}

}  // namespace
}  // namespace kv3d
