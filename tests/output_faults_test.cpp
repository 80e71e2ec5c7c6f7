// Faults around the outputs: an output that names the input is refused and the
// input stays whole; an output is written whole or not at all (the old one stays
// when writing fails); names that are no regular file are refused without being
// opened; no temporary folder is needed; links and permission bits.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <set>
#include <string>

#include "kv3d/kv3d.h"
#include "kv3d/kv3d.hpp"
#include "platform/platform.h"
#include "tests/test_support.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace kv3d {
namespace {

class OutputFaultTest : public test::ScratchTest {
protected:
    void SetUp() override {
        ScratchTest::SetUp();
        job_ = test::readFixture("analysis/model_full.kv3");
        expected_ = test::readFixture("analysis/model_full.KEY");
    }
    void TearDown() override {
        platform::testing::failOutputWritesAfter(-1);
        platform::testing::setMayWrite(nullptr);
        ScratchTest::TearDown();
    }

    std::set<std::string> filesIn(const fs::path& folder) const {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    std::string job_;       // a whole analysis job
    std::string expected_;  // its keyword file (read as text: LF line ends)
};

// The input named as its own output, directly or through another name of the
// same file: nothing is written, the input keeps every byte, and the output says why.
TEST_F(OutputFaultTest, AnInputIsNeverItsOwnOutput) {
    struct Case {
        const char* what;
        const char* input;  // the name converted
        const char* made;   // how the output name reaches the input's file
    };
    const Case cases[] = {
        {"the output name itself", "x.KEY", ""},
#ifndef _WIN32
        {"a hard link", "riser.kv3", "hard"},
        {"a symbolic link", "riser.kv3", "symbolic"},
#else
        {"a letter-case variant", "riser.key", ""},
#endif
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = path("in" + std::to_string(++n));
        const fs::path input = write(folder.filename().string() + "/" + c.input, job_);
        const fs::path output = folder / (input.stem().string() + ".KEY");
        if (std::string(c.made) == "hard") fs::create_hard_link(input, output);
        if (std::string(c.made) == "symbolic") fs::create_symlink(input.filename(), output);

        const test::Call call = test::generate(input);
        EXPECT_EQ(call.count, 1);
        EXPECT_EQ(call.names[0], "") << "an output not written is not reported";
        EXPECT_EQ(test::readFile(input), job_);

        const Result result = convert(input.string(), {.restoreCurrentDirectory = true});
        ASSERT_EQ(result.outputs.size(), 1u);
        const Output& out = result.outputs[0];
        EXPECT_FALSE(out.written);
        const std::string text = "The output file " + out.path + " is the input file; it was not written.";
        EXPECT_EQ(out.problem, text);
        ASSERT_EQ(out.diagnostics.size(), 1u);
        EXPECT_EQ(out.diagnostics[0].severity, Severity::Error);
        EXPECT_EQ(out.diagnostics[0].text, text);
        EXPECT_EQ(test::readFile(input), job_);
        EXPECT_EQ(filesIn(folder).size(), std::string(c.made).empty() ? 1u : 2u) << "no file is left";
    }
}

// A write that fails (a full disk) leaves the previous output as it was and the
// output is reported as not written, with the reason.
TEST_F(OutputFaultTest, AFailedWriteLeavesTheOldOutput) {
    const fs::path input = write("job.kv3", job_);
    write("job.KEY", "the previous output\n");
    for (const long long after : {0LL, 100LL, 700LL}) {
        SCOPED_TRACE(after);
        platform::testing::failOutputWritesAfter(after);
        const test::Call call = test::generate(input);
        EXPECT_EQ(call.count, 1);
        EXPECT_EQ(call.names[0], "");
        EXPECT_EQ(test::readFile(path("job.KEY")), "the previous output\n");
        EXPECT_EQ(filesIn(dir()), (std::set<std::string>{"job.kv3", "job.KEY"})) << "the new file is removed";

        platform::testing::failOutputWritesAfter(after);
        const Result result = convert(input.string(), {.restoreCurrentDirectory = true});
        ASSERT_EQ(result.outputs.size(), 1u);
        EXPECT_FALSE(result.outputs[0].written);
        EXPECT_NE(result.outputs[0].problem.find("could not write"), std::string::npos) << result.outputs[0].problem;
        EXPECT_NE(result.outputs[0].problem.find(std::strerror(ENOSPC)), std::string::npos)
            << result.outputs[0].problem;
        EXPECT_EQ(test::readFile(path("job.KEY")), "the previous output\n");
    }
    // Once the disk has room again the output is replaced whole.
    platform::testing::failOutputWritesAfter(-1);
    EXPECT_EQ(test::generate(input).names[0], path("job.KEY").string());
    EXPECT_EQ(test::readFile(path("job.KEY")), expected_);
    EXPECT_EQ(filesIn(dir()), (std::set<std::string>{"job.kv3", "job.KEY"}));
}

// Without a temporary folder (missing, or a file) the outputs are the same.
TEST_F(OutputFaultTest, NoTemporaryFolderIsNeeded) {
    const fs::path input = write("job.kv3", job_);
    write("not-a-folder", "x");
#ifdef _WIN32
    const char* variable = "TMP";
#else
    const char* variable = "TMPDIR";
#endif
    const char* old = std::getenv(variable);
    const std::string saved = old ? old : "";
    for (const fs::path& tmp : {path("missing"), path("not-a-folder")}) {
        SCOPED_TRACE(tmp.string());
#ifdef _WIN32
        ::_putenv_s("TMP", tmp.string().c_str());
        ::_putenv_s("TEMP", tmp.string().c_str());
#else
        ::setenv("TMPDIR", tmp.c_str(), 1);
#endif
        fs::remove(path("job.KEY"));
        const Result result = convert(input.string(), {.restoreCurrentDirectory = true});
        ASSERT_EQ(result.outputs.size(), 1u);
        EXPECT_TRUE(result.outputs[0].written);
        EXPECT_EQ(test::readFile(path("job.KEY")), expected_);
    }
#ifdef _WIN32
    ::_putenv_s("TMP", saved.c_str());
    ::_putenv_s("TEMP", saved.c_str());
#else
    ::setenv("TMPDIR", saved.c_str(), 1);
#endif
}

// An existing output the user may not write is refused, never replaced.
TEST_F(OutputFaultTest, AReadOnlyOutputIsRefused) {
    const fs::path input = write("job.kv3", job_);
    write("job.KEY", "kept\n");
    platform::testing::setMayWrite([](const std::string&) { return false; });
    const Result result = convert(input.string(), {.restoreCurrentDirectory = true});
    ASSERT_EQ(result.outputs.size(), 1u);
    EXPECT_FALSE(result.outputs[0].written);
    EXPECT_EQ(result.outputs[0].problem,
              "Kelvane cannot create the file \"" + path("job.KEY").string() +
                  "\".\nThe file may exist and be read-only or you may not have write permissions on the drive.");
    EXPECT_EQ(test::readFile(path("job.KEY")), "kept\n");
    EXPECT_EQ(filesIn(dir()), (std::set<std::string>{"job.kv3", "job.KEY"}));
}

#ifndef _WIN32
// A pipe, a device or a folder at the output name is refused at once: opening a
// pipe for writing would wait for a reader for ever.
TEST_F(OutputFaultTest, AnOutputNameThatIsNoRegularFileIsRefusedAtOnce) {
    const fs::path input = write("job.kv3", job_);
    struct Case {
        const char* what;
        void (*make)(const fs::path&);
    };
    const Case cases[] = {
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a device through a link", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(path("job.KEY"));
        c.make(path("job.KEY"));
        auto done = std::async(std::launch::async, [&] {
            return convert(input.string(), {.restoreCurrentDirectory = false});
        });
        ASSERT_EQ(done.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "the conversion hangs";
        const Result result = done.get();
        ASSERT_EQ(result.outputs.size(), 1u);
        EXPECT_FALSE(result.outputs[0].written);
        EXPECT_EQ(result.outputs[0].problem.rfind("Kelvane cannot create the file \"", 0), 0u);
        EXPECT_EQ(filesIn(dir()), (std::set<std::string>{"job.kv3", "job.KEY"}));
    }
}

// A symbolic link at the output name: the file it names is replaced and the link
// stays. A hard-linked output is split from its other names.
TEST_F(OutputFaultTest, LinksAtTheOutputName) {
    const fs::path input = write("job.kv3", job_);
    write("elsewhere/real.KEY", "old\n");
    fs::create_symlink("elsewhere/real.KEY", path("job.KEY"));
    EXPECT_EQ(test::generate(input).names[0], path("job.KEY").string());
    EXPECT_TRUE(fs::is_symlink(path("job.KEY")));
    EXPECT_EQ(test::readFile(path("elsewhere/real.KEY")), expected_);
    EXPECT_EQ(filesIn(path("elsewhere")), std::set<std::string>{"real.KEY"});

    fs::remove(path("job.KEY"));
    write("other.KEY", "old\n");
    fs::create_hard_link(path("other.KEY"), path("job.KEY"));
    EXPECT_EQ(test::generate(input).names[0], path("job.KEY").string());
    EXPECT_EQ(test::readFile(path("job.KEY")), expected_);
    EXPECT_EQ(test::readFile(path("other.KEY")), "old\n");
}

// A replaced output keeps its permission bits; a first one gets those of a plain
// create (not the owner-only bits of a temporary file).
TEST_F(OutputFaultTest, PermissionBits) {
    const fs::path input = write("job.kv3", job_);
    const mode_t mask = ::umask(022);
    ASSERT_EQ(test::generate(input).names[0], path("job.KEY").string());
    struct stat st;
    ASSERT_EQ(::stat(path("job.KEY").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    ASSERT_EQ(::chmod(path("job.KEY").c_str(), 0640), 0);
    ASSERT_EQ(test::generate(input).names[0], path("job.KEY").string());
    ASSERT_EQ(::stat(path("job.KEY").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    ::umask(mask);
}

// While an output is being written its final name holds the old file; only a new
// file with a recognisable name stands beside it.
TEST_F(OutputFaultTest, TheFinalNameHoldsTheOldFileUntilTheEnd) {
    const fs::path input = write("job.kv3", job_);
    write("job.KEY", "old\n");
    platform::OutputFile file;
    std::string why;
    ASSERT_TRUE(platform::beginOutput(path("job.KEY").string(), true, file, why)) << why;
    std::fputs("new\n", file.stream);
    std::fflush(file.stream);
    EXPECT_EQ(test::readFile(path("job.KEY")), "old\n");
    const std::string marker = platform::temporaryMarker(static_cast<long>(::getpid()));
    EXPECT_EQ(file.temporary.rfind(path("job.KEY").string() + marker, 0), 0u) << file.temporary;
    EXPECT_EQ(test::readFile(file.temporary), "new\n");
    ASSERT_TRUE(platform::commitOutput(file, why)) << why;
    EXPECT_EQ(test::readFile(path("job.KEY")), "new\n");
    EXPECT_EQ(filesIn(dir()), (std::set<std::string>{"job.kv3", "job.KEY"}));
}
#endif

}  // namespace
}  // namespace kv3d
