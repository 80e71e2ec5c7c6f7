// The exported entry point and the driver: module selection, output naming, the
// count and buffer rules.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "entry/driver.h"
#include "kv3d/kv3d.h"
#include "entry/modules.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace kv3d {
namespace {

// Adds nothing to the scratch fixture. The tests create inputs with its write() and build the
// expected full names with its path().
class DriverTest : public test::ScratchTest {};

// Builds a six-line input with no menus. The second and third lines name the writing program and
// its version, which the reader's warning quotes in the modes tests below; the fifth is the module
// name.
std::string header(const std::string& module) {
    return "OBX GUI file\nKelvane-3D\n7.3\n3D\n" + module + "\n0\n";
}

TEST_F(DriverTest, ModuleSelectionAndOutputNames) {
    struct Case {
        std::string input;
        std::vector<std::string> outputs;  // expected output names, in buffer order
    } cases[] = {
        {"riser.kv3", {"riser.KEY"}},
        {"RISER.KV3", {"RISER.KEY"}},
        {"riser.txt", {"riser.KEY"}},
        {"extract.ps3", {"extract.PST"}},
        {"freq.pr3", {"freq.PST"}},
        {"study.lp3", {"study.LPT"}},
        {"modes.md3", {"modes.KYM"}},
        {"plot.pm3", {"plot.PMO"}},
        {"gap.cl3", {"gap.CLR"}},
        {"life.lft", {"life.SEA", "life.LFK"}},
        // No model named: no model keyword file, its slot stays empty.
        {"fatigue.lf3", {"fatigue.FAT", "", "fatigue.SEA"}},
        {"many.dots.Kv3", {"many.dots.KEY"}},
    };
    for (const Case& c : cases) {
        // Each input carries the module name "Analysis", even the ".ps3" and ".hs3"-style ones, so
        // the differing outputs can come only from the file extension.
        const fs::path input = write(c.input, header("Analysis"));
        const test::Call call = test::generate(input);
        // The count includes empty slots: "fatigue.lf3" must report 3 although its second name is
        // empty.
        ASSERT_EQ(call.count, static_cast<int>(c.outputs.size())) << c.input;
        for (std::size_t i = 0; i < c.outputs.size(); ++i) {
            // An empty expected name has no file to look for, so only the reported slot is
            // compared.
            if (c.outputs[i].empty()) {
                EXPECT_EQ(call.names[i], "") << c.input;
                continue;
            }
            EXPECT_EQ(call.names[i], path(c.outputs[i]).string()) << c.input;
            EXPECT_TRUE(fs::exists(path(c.outputs[i]))) << c.outputs[i];
        }
        // Slots past the count must read as empty; for "riser.kv3", with one output, these are
        // slots 1 and 2.
        for (std::size_t i = c.outputs.size(); i < 3; ++i) EXPECT_EQ(call.names[i], "") << c.input;
    }
}

TEST_F(DriverTest, HistogramReportsTwoNames) {
    const test::Call call = test::generate(write("h.hs3", header("Histogram")));
    // The count stays 2 even when the second name is empty, so it is not a number of files
    // written.
    EXPECT_EQ(call.count, 2);
    EXPECT_EQ(call.names[0], path("h.HIS").string());
    // The analysis-list name is reported only when its writer succeeded.
    EXPECT_TRUE(call.names[1].empty() || call.names[1] == path("h.FIL").string());
    EXPECT_EQ(call.names[2], "");
}

TEST_F(DriverTest, TimetraceModuleHasNoExtension) {
    // No extension selects module 3: ".tt3" is converted as an analysis input.
    const test::Call call = test::generate(write("trace.tt3", header("Timetrace Postprocessor")));
    EXPECT_EQ(call.count, 1);
    EXPECT_EQ(call.names[0], path("trace.KEY").string());
}

// The only dot is in the folder name. Taking the extension from the whole path would cut
// "case.b/riser" to "case" and write "case.KEY", which the last check rules out.
TEST_F(DriverTest, ExtensionComesFromTheFileNameOnly) {
    const fs::path input = write("case.b/riser", header("Analysis"));
    const test::Call call = test::generate(input);
    EXPECT_EQ(call.count, 1);
    EXPECT_EQ(call.names[0], (path("case.b") / "riser.KEY").string());
    EXPECT_FALSE(fs::exists(path("case.KEY")));
}

TEST_F(DriverTest, RelativeInputResolvesAgainstTheCurrentDirectory) {
    write("sub/riser.kv3", header("Analysis"));
    fs::current_path(dir());
    const test::Call call = test::generate("sub/./riser.kv3");
    EXPECT_EQ(call.count, 1);
    // The reported name is absolute and has lost the "./" of the input. The folder is made
    // canonical because the current directory may be reported with symbolic links resolved.
    EXPECT_EQ(call.names[0], (fs::canonical(dir()) / "sub" / "riser.KEY").string());
    // The input's folder became the current directory.
    EXPECT_EQ(fs::canonical(fs::current_path()), fs::canonical(dir() / "sub"));
}

// A missing file, a folder and a null pointer must each give 0. The buffers are filled beforehand
// and compared over all 64 bytes, so even a lone terminator written to one of them would show.
TEST_F(DriverTest, UnopenableInputWritesNothingAndTouchesNoBuffer) {
    char b1[64], b2[64], b3[64];
    std::memset(b1, 'x', sizeof b1);
    std::memset(b2, 'y', sizeof b2);
    std::memset(b3, 'z', sizeof b3);
    EXPECT_EQ(GenerateKeywordFiles(path("missing.kv3").string().c_str(), b1, 64, b2, 64, b3, 64), 0);
    // The folder has a known input extension and, on some platforms, can be opened for reading
    // like a file, so a successful open alone would not refuse it.
    fs::create_directories(path("folder.kv3"));
    EXPECT_EQ(GenerateKeywordFiles(path("folder.kv3").string().c_str(), b1, 64, b2, 64, b3, 64), 0);
    EXPECT_EQ(GenerateKeywordFiles(nullptr, b1, 64, b2, 64, b3, 64), 0);
    EXPECT_EQ(std::string(b1, 64), std::string(64, 'x'));
    EXPECT_EQ(std::string(b2, 64), std::string(64, 'y'));
    EXPECT_EQ(std::string(b3, 64), std::string(64, 'z'));
    EXPECT_FALSE(fs::exists(path("missing.KEY")));
    EXPECT_FALSE(fs::exists(path("folder.KEY")));
    // A relative name: this is where an output would land if an empty input path had the extension
    // appended.
    EXPECT_FALSE(fs::exists(".KEY"));
}

TEST_F(DriverTest, BufferRules) {
    const std::string input = write("life.lft", header("LifeTime")).string();
    const std::string sea = path("life.SEA").string();
    const std::string lfk = path("life.LFK").string();
    char b1[512], b2[512], b3[512];
    auto reset = [&] {
        std::memset(b1, '#', sizeof b1);
        std::memset(b2, '#', sizeof b2);
        std::memset(b3, '#', sizeof b3);
    };
    const std::string untouched(512, '#');

    reset();  // the third buffer is untouched when fewer than three names are reported
    EXPECT_EQ(GenerateKeywordFiles(input.c_str(), b1, 512, b2, 512, b3, 512), 2);
    EXPECT_STREQ(b1, sea.c_str());
    EXPECT_STREQ(b2, lfk.c_str());
    // Nothing after the terminator may change, so the rest of the buffer is not padded with zeros
    // as strncpy would do.
    EXPECT_EQ(std::string(b1 + sea.size() + 1, 512 - sea.size() - 1), untouched.substr(sea.size() + 1));
    EXPECT_EQ(std::string(b3, 512), untouched);

    reset();  // size 0 and null pointers are skipped
    // The first buffer has size 0 and the second is null with size 512: either condition alone
    // skips the copy, and the count is still 2.
    EXPECT_EQ(GenerateKeywordFiles(input.c_str(), b1, 0, nullptr, 512, b3, 512), 2);
    EXPECT_EQ(std::string(b1, 512), untouched);
    EXPECT_EQ(GenerateKeywordFiles(input.c_str(), nullptr, 0, nullptr, 0, nullptr, 0), 2);

    reset();  // a path that does not fit is never cut: the buffer receives the empty string
    // The first size equals the path's length and leaves no room for the terminator, one byte
    // short; the second is the length plus one, the smallest that fits.
    EXPECT_EQ(GenerateKeywordFiles(input.c_str(), b1, static_cast<int>(sea.size()), b2,
                                   static_cast<int>(lfk.size()) + 1, b3, 512), 2);
    EXPECT_EQ(b1[0], '\0');
    EXPECT_EQ(std::string(b1 + 1, 511), untouched.substr(1));
    EXPECT_STREQ(b2, lfk.c_str());
}

TEST_F(DriverTest, OldModesFilesAreNotRead) {
    // A modes file older than 7.3 is not read at all; its output is still written.
    std::string readerLog;
    // These inputs name "Other" as their writer, which makes the reader log a warning. An empty
    // log therefore shows that the reader did not run.
    ConversionOutcome outcome = convertFile(
        write("old.md3", "OBX GUI file\nOther\n7.2\n3D\nModes\n0\n").string(), &readerLog);
    EXPECT_EQ(outcome.count, 1);
    EXPECT_EQ(outcome.names[0], path("old.KYM").string());
    EXPECT_EQ(readerLog, "");
    // A version that is not a number is handled like an old one: no reading, but still one output.
    outcome = convertFile(write("bad.md3", "OBX GUI file\nOther\nseven\n3D\nModes\n0\n").string(), &readerLog);
    EXPECT_EQ(outcome.count, 1);
    EXPECT_EQ(readerLog, "");
    // 7.3 itself is already read, so the limit is inclusive.
    outcome = convertFile(write("new.md3", "OBX GUI file\nOther\n7.3\n3D\nModes\n0\n").string(), &readerLog);
    EXPECT_EQ(readerLog, "WARNING: This file was written by Other version 7.3\n\n");
    readerLog.clear();
    // Versions must compare as numbers: as text, "10.0" sorts before "7.3" and the file would be
    // skipped.
    outcome = convertFile(write("newer.md3", "OBX GUI file\nOther\n10.0\n3D\nModes\n0\n").string(), &readerLog);
    EXPECT_EQ(readerLog, "WARNING: This file was written by Other version 10.0\n\n");
}

// Two formats share the ".pm3" extension, so the content has to tell them apart. The old one
// leaves the log empty yet still reports its output; the GUI format reaches the reader and logs
// the warning.
TEST_F(DriverTest, LegacyModesPostprocessingFileSkipsTheReader) {
    std::string readerLog;
    ConversionOutcome outcome =
        convertFile(write("old.pm3", "OBX Kelvane PM3 file\n1\n2\n3\nm\n").string(), &readerLog);
    EXPECT_EQ(outcome.count, 1);
    EXPECT_EQ(outcome.names[0], path("old.PMO").string());
    EXPECT_EQ(readerLog, "");
    outcome = convertFile(write("new.pm3", "OBX GUI file\nOther\n7.3\n3D\nModes postprocessing\n0\n").string(),
                          &readerLog);
    EXPECT_EQ(readerLog, "WARNING: This file was written by Other version 7.3\n\n");
}

TEST_F(DriverTest, ModuleRegistry) {
    ASSERT_EQ(modules().size(), 11u);
    // Ids run from 1 to 11 without gaps, and each module's name must match the text of its
    // catalogue's name.
    for (int id = 1; id <= 11; ++id) {
        const Module* module = findModule(id);
        ASSERT_NE(module, nullptr);
        EXPECT_STREQ(module->name, module->catalogue->name) << id;
    }
    EXPECT_EQ(moduleForExtension(".hs3")->id, 11);
    // ".KEY" is an output extension and must not select a module as an input one.
    EXPECT_EQ(moduleForExtension(".KEY"), nullptr);
    EXPECT_EQ(findModule(3)->inputExtension, nullptr);
}

// Works on strings alone, so it needs no scratch folder. Only the last dot of the file name
// counts: "a.b.c" becomes "a.b.PST", while "riser", having none, gets the extension appended.
TEST(OutputPath, ReplacesTheFileNamesExtension) {
    EXPECT_EQ(outputPath("/jobs/riser.kv3", ".KEY"), "/jobs/riser.KEY");
    EXPECT_EQ(outputPath("/jobs/case.b/riser", ".KEY"), "/jobs/case.b/riser.KEY");
    EXPECT_EQ(outputPath("/jobs/a.b.c", ".PST"), "/jobs/a.b.PST");
}

}  // namespace
}  // namespace kv3d
