// The bundled example jobs: each converts with an empty error block. The examples
// folder is copied into a scratch folder first (with any data files its jobs
// name), so the conversion writes nothing into the source tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/text.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace kv3d {
namespace {

class ExamplesTest : public test::ScratchTest {};

bool isJob(const fs::path& file) {
    static const char* const kInputs[] = {".KV3", ".PS3", ".PR3", ".LP3", ".MD3",
                                          ".PM3", ".CL3", ".LFT", ".LF3", ".HS3"};
    for (const char* extension : kInputs)
        if (equalsNoCase(file.extension().string(), extension)) return true;
    return false;
}

TEST_F(ExamplesTest, EveryExampleConvertsWithoutDiagnostics) {
    const fs::path examples = test::fixture("../../examples");
    ASSERT_TRUE(fs::is_directory(examples));
    fs::copy(examples, dir() / "examples", fs::copy_options::recursive);
    int jobs = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir() / "examples")) {
        if (!entry.is_regular_file() || !isJob(entry.path())) continue;
        ++jobs;
        const test::Call call = test::generate(entry.path());
        EXPECT_GE(call.count, 1) << entry.path().filename();
        for (int i = 0; i < call.count; ++i) {
            if (call.names[i].empty()) continue;
            const std::string written = test::readFile(call.names[i]);
            EXPECT_FALSE(written.empty()) << call.names[i];
            EXPECT_EQ(written.find("C Errors encountered during file generation:"), std::string::npos)
                << call.names[i] << ":\n" << written;
        }
    }
    EXPECT_GE(jobs, 4);
}

}  // namespace
}  // namespace kv3d
