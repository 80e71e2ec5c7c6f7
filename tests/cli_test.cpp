// kv3d-convert, run as a user would.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace kv3d {
namespace {

#ifndef _WIN32
struct CliRun {
    int status = -1;
    std::string out;
};

CliRun runCli(const std::string& args, const fs::path& errFile) {
    const std::string command = std::string("'") + KV3D_CONVERT + "' " + args + " 2>'" + errFile.string() + "'";
    CliRun r;
    std::FILE* p = ::popen(command.c_str(), "r");
    if (!p) return r;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) r.out.append(buffer, n);
    const int status = ::pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class CliTest : public test::ScratchTest {
protected:
    CliRun convert(const std::string& args) { return runCli(args, path("stderr.txt")); }
    std::string err() { return test::readFile(path("stderr.txt")); }
};

TEST_F(CliTest, ConvertsEachFileAndPrintsEveryOutput) {
    const std::string header = "OBX GUI file\nKelvane-3D\n7.3\n3D\nLifeTime\n0\n";
    write("a.lft", header);
    write("b.kv3", "OBX GUI file\nKelvane-3D\n7.3\n3D\nAnalysis\n0\n");
    const CliRun r = convert("'" + path("a.lft").string() + "' '" + path("b.kv3").string() + "'");
    EXPECT_EQ(r.status, 0) << err();
    EXPECT_EQ(r.out, path("a.SEA").string() + "\n" + path("a.LFK").string() + "\n" + path("b.KEY").string() + "\n");
}

TEST_F(CliTest, UnopenableFileAndWrongUsage) {
    CliRun r = convert("'" + path("missing.kv3").string() + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(err(), "kv3d-convert: cannot open \"" + path("missing.kv3").string() + "\"\n");
    for (const char* args : {"", "--bogus", "--catalogue", "--catalogue 12", "--catalogue x", "--catalogue 1 file"}) {
        r = convert(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.out, "") << args;
        EXPECT_NE(err().find("Usage: kv3d-convert"), std::string::npos) << args;
    }
}

TEST_F(CliTest, HelpVersionAndCatalogue) {
    CliRun r = convert("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("Usage: kv3d-convert", 0), 0u);
    r = convert("--version");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("kv3d-convert ", 0), 0u);
    for (int module = 1; module <= 11; ++module) {
        r = convert("--catalogue " + std::to_string(module));
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, test::readFixture("catalogue/module_" + std::to_string(module) + ".txt")) << module;
    }
}

TEST_F(CliTest, OutputThatCannotBeCreatedIsReportedOnStandardError) {
    write("job.kv3", "OBX GUI file\nKelvane-3D\n7.3\n3D\nAnalysis\n0\n");
    fs::create_directories(path("job.KEY"));  // a folder where the output belongs: fails even as root
    const CliRun r = convert("'" + path("job.kv3").string() + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(err(), "kv3d-convert: Kelvane cannot create the file \"" + path("job.KEY").string() +
                         "\".\nThe file may exist and be read-only or you may not have write permissions on the drive.\n");
}

TEST_F(CliTest, ReaderLogOnRequest) {
    write("odd.kv3", "OBX GUI file\nOther\n7.3\n3D\nAnalysis\n0\n");
    const CliRun r = convert("--reader-log '" + path("odd.kv3").string() + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(err(), "WARNING: This file was written by Other version 7.3\n\n");
}
#endif

}  // namespace
}  // namespace kv3d
