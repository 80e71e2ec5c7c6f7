// The fatigue files: whole ".FAT", ".SEA", ".FIL", model ".KEY", ".HIS" and ".LFK"
// files converted from small GUI input files through the driver and compared byte
// for byte with expected files written by hand; the returned count and slots; the
// legacy layouts each module's conversion moves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/reader/reader.h"
#include "entry/driver.h"
#include "entry/modules.h"
#include "fatigue/life_frequency_model.h"
#include "fatigue/seastates.h"
#include "platform/text_file.h"
#include "tests/test_support.h"
#include "writer_common/keyword_file.h"

namespace fs = std::filesystem;

namespace kv3d {
namespace {

struct FatigueCase {
    const char* name;                   // fixture fatigue/<name>.<input extension>
    const char* input;                  // input extension
    // Per slot: the output's extension; "" for an empty slot and no file; "!" before
    // the extension for a file written but not reported (an empty slot).
    std::vector<const char*> outputs;
    std::vector<const char*> extra = {};  // further fixtures copied beside the input
    // Per slot: the fixture holding the expected text, when it is not <name><extension>.
    std::vector<const char*> expected = {};
};
void PrintTo(const FatigueCase& c, std::ostream* os) { *os << c.name; }

class FatigueFixtureTest : public test::ScratchTest, public ::testing::WithParamInterface<FatigueCase> {};

TEST_P(FatigueFixtureTest, WritesTheExpectedFiles) {
    const FatigueCase& c = GetParam();
    const std::string name = c.name;
    const fs::path input = write(name + c.input, test::readFixture("fatigue/" + name + c.input));
    for (const char* extra : c.extra) write(extra, test::readFixture(std::string("fatigue/") + extra));

    const ConversionOutcome outcome = convertFile(input.string());
    ASSERT_EQ(outcome.count, static_cast<int>(c.outputs.size()));
    for (std::size_t slot = 0; slot < c.outputs.size(); ++slot) {
        std::string extension = c.outputs[slot];
        if (extension.empty()) {
            EXPECT_EQ(outcome.names[slot], "") << "slot " << slot + 1;
            continue;
        }
        if (extension[0] == '!') {
            extension.erase(0, 1);
            EXPECT_EQ(outcome.names[slot], "") << "slot " << slot + 1;
        } else {
            EXPECT_EQ(outcome.names[slot], path(name + extension).string()) << "slot " << slot + 1;
        }
        const std::string expected = slot < c.expected.size() && c.expected[slot][0]
                                         ? test::readFixture(std::string("fatigue/") + c.expected[slot])
                                         : test::readFixture("fatigue/" + name + extension);
        EXPECT_EQ(test::readFile(path(name + extension)), expected) << name << extension;
    }
    for (std::size_t slot = c.outputs.size(); slot < 3; ++slot) EXPECT_EQ(outcome.names[slot], "");
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, FatigueFixtureTest,
    ::testing::Values(
        // Stand-alone, one seastate: hot spots with and without OUTPUT, every S-N curve
        // menu, properties matched without regard to case, UNITS; the model named
        // without folder or extension is read and written as an analysis file.
        FatigueCase{"standalone", ".lf3", {".FAT", ".KEY", ".SEA"}, {"riser.kv3"},
                    {"", "../analysis/qa_only.KEY", ""}},
        // Stress-spectra mode: the hot-spot set without properties ends its line, an
        // empty curve name matches no curve, "All" properties then another set; the
        // analysis list with a total of 101 and its row errors.
        FatigueCase{"fat_faults", ".lf3", {".FAT", ".FIL"}},
        // Selected seastates: two reference blocks, a marker that ends a block; no
        // model named (empty slot 2); a direction without RAO file and a total of 101.
        FatigueCase{"selected", ".lf3", {".FAT", "", ".SEA"}, {}, {"empty.FAT"}},
        // RAO mode, all seastates: reference lines per direction with their pre-run
        // analyses, one missing; a ninth direction row ignored with a warning; TZ axis.
        FatigueCase{"rao", ".lf3", {".FAT", ".SEA"}, {}, {"empty.FAT"}},
        // RAO mode without pre-run analyses: one ERROR for the file, not one per line.
        FatigueCase{"rao_no_prerun", ".lf3", {".FAT", ".SEA"}, {}, {"empty.FAT"}},
        // Legacy model name: the model is read and written.
        FatigueCase{"legacy_model", ".lf3", {".FAT", ".KEY", ".SEA"}, {"riser.kv3"},
                    {"empty.FAT", "../analysis/qa_only.KEY", "empty.SEA"}},
        // Legacy pre-run analyses.
        FatigueCase{"legacy_list", ".lf3", {".FAT", ".FIL"}, {}, {"empty.FAT"}},
        // Legacy pre-run analyses with RAOs, their direction turned back into its
        // text; one seastate in RAO mode.
        FatigueCase{"legacy_rao", ".lf3", {".FAT", ".SEA"}, {}, {"empty.FAT"}},
        // Lifetime mode 1: every block, curves of all three kinds, threshold
        // thickness, element tokens dropped, histogram data, row-qualified errors.
        FatigueCase{"mode1", ".lft", {".SEA", ".LFK"}},
        // Hot spots asking for a set the histogram data name twice (in another
        // letter case, the later row out of order): the first row answers.
        FatigueCase{"mode1_repeated_set", ".lft", {".SEA", ".LFK"}},
        // Mode 1 with nothing given: the stress-spectra ERROR three times.
        FatigueCase{"mode1_empty", ".lft", {".SEA", ".LFK"}},
        // Mode 2: file type, channels and bin sets grouped in the order of their first rows.
        FatigueCase{"mode2", ".lft", {".SEA", ".LFK"}},
        // Legacy curves, stress data for every converted hot spot the fatigue data
        // lack, hot spots with and without properties.
        FatigueCase{"legacy_mode1", ".lft", {".SEA", ".LFK"}},
        // Legacy channels: they and the mode-1 bins move to bin set "Default".
        FatigueCase{"legacy_mode2", ".lft", {".SEA", ".LFK"}},
        // Legacy stress data without hot spots: not used, with a warning in the first file.
        FatigueCase{"legacy_stress_only", ".lft", {".SEA", ".LFK"}},
        // Histogram: every parameter kind (stress with and without section data),
        // direct bins, automatic PDF; the analysis list totalling 99.
        FatigueCase{"full", ".hs3", {".HIS", ".FIL"}},
        // No parameters, empty max/min bins; an analysis list that fails is written
        // but not reported.
        FatigueCase{"errors", ".hs3", {".HIS", "!.FIL"}},
        // The legacy analysis list.
        FatigueCase{"legacy", ".hs3", {".HIS", ".FIL"}}),
    [](const ::testing::TestParamInfo<FatigueCase>& info) { return std::string(info.param.name); });

const char* const kNoSeastateErrors =
    "C Seastate Scatter Diagram: ERROR: You must specify seastate information.\n"
    "C Seastate Directions: ERROR: No directional data defined.\n"
    "C\n";

// A stand-alone job naming a model that gives no keyword file: no ".KEY", an empty
// slot 2, and the ERROR naming the file as built at the head of the ".SEA" file's
// errors.
class MissingModelTest : public test::ScratchTest {};

TEST_F(MissingModelTest, IsReportedInTheSeastateFile) {
    struct Case {
        const char* name;   // the name in "Name of Kelvane File"
        std::string built;  // the file as the message names it
    };
    fs::create_directories(path("sub.kv3"));
    fs::create_directories(path("models"));
    const Case cases[] = {
        {"absent", path("absent.kv3").string()},          // missing: folder and ".kv3" added
        {"model.pl3", path("model.pl3").string()},        // a sibling product's file: refused
        {"sub.kv3", path("sub.kv3").string()},            // a folder is no file
        {"models/none", "models/none.kv3"},               // a name with a folder is used as it stands
    };
    for (const Case& c : cases) {
        test::GuiFile gui("LifeFrequency");
        gui.menu("Name of Kelvane File", {{"Kelvane File", {c.name}}});
        if (std::string(c.name) == "model.pl3") write("model.pl3", gui.text());
        const fs::path input = write("job.lf3", gui.text());
        const ConversionOutcome outcome = convertFile(input.string());
        ASSERT_EQ(outcome.count, 3) << c.name;
        EXPECT_EQ(outcome.names[1], "") << c.name;
        EXPECT_FALSE(fs::exists(path("job.KEY"))) << c.name;
        EXPECT_EQ(outcome.names[2], path("job.SEA").string());
        EXPECT_EQ(test::readFile(path("job.SEA")),
                  "C\nC SPECTRUM CARD\nC\n\n*SPECTRUM\n TYPE=PIERSON-MOSKOWITZ\n"
                  "C\nC Errors encountered during file generation:\nC\n"
                  "C Name of Kelvane File: ERROR: Error : Unable to open Kelvane Model file '" +
                      c.built + "'.\n" + kNoSeastateErrors)
            << c.name;
    }
}

// Without a model name there is no model file and nothing to report.
TEST_F(MissingModelTest, NoNameNoMessage) {
    const fs::path input = write("job.lf3", test::GuiFile("LifeFrequency").text());
    const ConversionOutcome outcome = convertFile(input.string());
    ASSERT_EQ(outcome.count, 3);
    EXPECT_EQ(outcome.names[1], "");
    EXPECT_EQ(test::readFile(path("job.SEA")), test::readFixture("fatigue/empty.SEA"));
}

// A model named with a folder, in another letter case than the file on disk.
TEST_F(MissingModelTest, ModelInAFolderFoundWithoutRegardToCase) {
    write("models/riser.kv3", test::readFixture("fatigue/riser.kv3"));
    test::GuiFile gui("LifeFrequency");
    gui.menu("Name of Kelvane File", {{"Kelvane File", {"models/RISER"}}});
    const fs::path input = write("job.lf3", gui.text());
    const ConversionOutcome outcome = convertFile(input.string());
    ASSERT_EQ(outcome.count, 3);
    EXPECT_EQ(outcome.names[1], path("job.KEY").string());
    EXPECT_EQ(test::readFile(path("job.KEY")), test::readFixture("analysis/qa_only.KEY"));
    EXPECT_EQ(test::readFile(path("job.SEA")), test::readFixture("fatigue/empty.SEA"));
}

// A model saved by an older release: what its conversion logs reaches its own
// keyword file, not the job's files.
TEST_F(MissingModelTest, LegacyModelMessagesReachItsKeywordFile) {
    write("old.kv3", test::readFixture("legacy/failed_check.kv3"));
    test::GuiFile gui("LifeFrequency");
    gui.menu("Name of Kelvane File", {{"Kelvane File", {"old"}}});
    const fs::path input = write("job.lf3", gui.text());
    const ConversionOutcome outcome = convertFile(input.string());
    ASSERT_EQ(outcome.count, 3);
    EXPECT_EQ(outcome.names[1], path("job.KEY").string());
    EXPECT_EQ(test::readFile(path("job.KEY")), test::readFixture("legacy/failed_check.KEY"));
    EXPECT_FALSE(outcome.messages[1].empty());
    EXPECT_EQ(test::readFile(path("job.FAT")), test::readFixture("fatigue/empty.FAT"));
    EXPECT_EQ(test::readFile(path("job.SEA")), test::readFixture("fatigue/empty.SEA"));
}

// A short name in a folder whose name holds a dot still gets its ".kv3".
TEST_F(MissingModelTest, ShortNameInAFolderWithADot) {
    write("jobs.b/m.kv3", test::readFixture("fatigue/riser.kv3"));
    test::GuiFile gui("LifeFrequency");
    gui.menu("Name of Kelvane File", {{"Kelvane File", {"m"}}});
    const fs::path input = write("jobs.b/job.lf3", gui.text());
    const ConversionOutcome outcome = convertFile(input.string());
    ASSERT_EQ(outcome.count, 3);
    EXPECT_EQ(outcome.names[1], (path("jobs.b") / "job.KEY").string());
    EXPECT_EQ(test::readFile(path("jobs.b/job.KEY")), test::readFixture("analysis/qa_only.KEY"));
}

// The model is read into a conversion of its own: the job's tables stay as they
// are for the ".SEA" file, which releases the model when it ends.
TEST_F(MissingModelTest, ModelHeldBesideTheJobUntilTheSeastateFile) {
    write("riser.kv3", test::readFixture("fatigue/riser.kv3"));
    const fs::path input = write("standalone.lf3", test::readFixture("fatigue/standalone.lf3"));
    Conversion conversion;
    selectModule(conversion, *findModule(10));
    conversion.folder = dir().string();
    std::FILE* f = std::fopen(input.string().c_str(), "r");
    ASSERT_NE(f, nullptr);
    readGuiFile(conversion, f);
    std::fclose(f);

    ASSERT_TRUE(produceLifeFrequencyModel(conversion, path("standalone.KEY").string(),
                                          [](Conversion& model) { selectModule(model, *findModule(1)); }));
    ASSERT_NE(conversion.model, nullptr);
    EXPECT_EQ(conversion.model->catalogue.name(), "Analysis");
    EXPECT_EQ(conversion.catalogue.name(), "LifeFrequency");
    EXPECT_EQ(test::readFile(path("standalone.KEY")), test::readFixture("analysis/qa_only.KEY"));

    TextFile out;
    ASSERT_TRUE(out.create(path("standalone.SEA").string()));
    EXPECT_TRUE(writeKeywordFile(conversion, out, {}, writeLifeFrequencySeastates));
    out.close();
    EXPECT_EQ(conversion.model, nullptr);
    EXPECT_EQ(test::readFile(path("standalone.SEA")), test::readFixture("fatigue/standalone.SEA"));
}

// Fuzz seeds whose model is the job file itself (the fuzzer names its input
// input.lf3): the job is read a second time, as an analysis file, and written.
TEST_F(MissingModelTest, JobNamingItselfAsItsModel) {
    for (const char* seed : {"model_self", "model_self_legacy"}) {
        const fs::path input = write("input.lf3", test::readFixture(std::string("fatigue/") + seed + ".lf3"));
        const ConversionOutcome outcome = convertFile(input.string());
        ASSERT_EQ(outcome.count, 3) << seed;
        EXPECT_EQ(outcome.names[1], path("input.KEY").string()) << seed;
        EXPECT_EQ(test::readFile(path("input.KEY")).rfind("\n$MODEL\n", 0), 0u) << seed;
        EXPECT_EQ(test::readFile(path("input.SEA")).find("Name of Kelvane File"), std::string::npos) << seed;
    }
}

// What a module's conversion logs reaches the error block of its first file only.
class ConversionMessageTest : public test::ScratchTest {};

TEST_F(ConversionMessageTest, ReachTheFirstFile) {
    const char* const importError =
        "C ERROR: During import of menu 'Pre-run Analyses': % Annual Occurence must be a percentage.\n"
        "C \"150\" is an invalid value.\n";
    test::GuiFile lf("LifeFrequency");
    lf.option("Mode of Operation", "Postprocessor with Stress Spectra Mode")
        .menu("Pre-run Analyses", {{"Pellion-3D Analysis", {"a1"}}, {"% Annual Occurence", {"150"}}}, 1);
    ConversionOutcome outcome = convertFile(write("job.lf3", lf.text()).string());
    ASSERT_EQ(outcome.count, 2);
    std::string fat = test::readFixture("fatigue/empty.FAT");
    fat.insert(fat.find("C Analysis Title"), importError);
    EXPECT_EQ(test::readFile(path("job.FAT")), fat);
    // The second file has its own errors only.
    EXPECT_EQ(test::readFile(path("job.FIL")),
              "\"a1\"\n150\nC\nC Errors encountered during file generation:\nC\n"
              "C Pre-run Analyses: ERROR: The total of all % Annual Occurences must be 100%.\nC\n");

    test::GuiFile hs("Histogram");
    hs.option("Bins", "Direct")
        .menu("Parameters - Rotation", {{"Element", {"7"}}, {"DOF", {"5"}}})
        .menu("Bins - Direct", {{"Divisions for Histogram Output", {"1.0"}}})
        .menu("Data - Pellion-3D Files", {{"Pellion-3D Analysis", {"run1"}}, {"% Occurrence", {"-5"}}});
    outcome = convertFile(write("job.hs3", hs.text()).string());
    ASSERT_EQ(outcome.count, 2);
    std::string his = test::readFixture("fatigue/legacy.HIS");
    his += "C\nC Errors encountered during file generation:\nC\n"
           "C ERROR: During import of menu 'Data - Kelvane Files': % Occurrence must be a number >= 0.0.\n"
           "C \"-5\" is an invalid value.\n"
           "C\n";
    EXPECT_EQ(test::readFile(path("job.HIS")), his);
}

// The bundled fatigue examples write every file with an empty error block.
class FatigueExampleTest : public test::ScratchTest {};

TEST_F(FatigueExampleTest, ConvertWithoutMessages) {
    const fs::path examples = fs::path(KV3D_FIXTURES) / ".." / ".." / "examples";
    write("riser.kv3", test::readFile(examples / "riser.kv3"));
    const struct {
        const char* input;
        std::vector<const char*> outputs;
    } cases[] = {
        {"life_frequency.lf3", {".FAT", ".KEY", ".SEA"}},
        {"lifetime.lft", {".SEA", ".LFK"}},
        {"histogram.hs3", {".HIS", ".FIL"}},
    };
    for (const auto& c : cases) {
        const fs::path input = write(c.input, test::readFile(examples / c.input));
        const ConversionOutcome outcome = convertFile(input.string());
        ASSERT_EQ(outcome.count, static_cast<int>(c.outputs.size())) << c.input;
        for (std::size_t slot = 0; slot < c.outputs.size(); ++slot) {
            const fs::path output = fs::path(input).replace_extension(c.outputs[slot]);
            EXPECT_EQ(outcome.names[slot], output.string());
            const std::string text = test::readFile(output);
            EXPECT_FALSE(text.empty()) << output;
            EXPECT_EQ(text.find("C Errors encountered"), std::string::npos) << output;
            EXPECT_TRUE(outcome.messages[slot].empty()) << output;
        }
    }
}

// Histogram bins by maximum and minimum (the first row only) and the Dirlik PDF.
class HistogramBinsTest : public test::ScratchTest {};

TEST_F(HistogramBinsTest, MaxMinAndDirlik) {
    test::GuiFile gui("Histogram");
    gui.option("Bins", "Max/Min")
        .option("PDF", "Dirlik")
        .menu("Parameters - Reaction", {{"Node", {"3"}}, {"DOF", {"2"}}, {"Scale Factor", {"0.001"}}})
        .menu("Bins - Max/Min", {{"Minimum", {""}}, {"Maximum", {"500"}}, {"No. of Bins", {"25"}}})
        .menu("Data - Kelvane Files", {{"Kelvane Analysis", {"a", "b"}}, {"% Occurrence", {"49.5", "51.5"}}});
    const ConversionOutcome outcome = convertFile(write("job.hs3", gui.text()).string());
    ASSERT_EQ(outcome.count, 2);
    EXPECT_EQ(test::readFile(path("job.HIS")),
              "C ** OBX Histogram Keyword File\n"
              "\n*PARA\n TYPE=2\n 3, 2\n 0.001\n"
              "\n*BINS\n TYPE=MAX/MIN\n 0.0, 500, 25\n"
              "\n*PDF\n TYPE=DIRLIK\n");
    // A total of 101 is accepted.
    EXPECT_EQ(outcome.names[1], path("job.FIL").string());
    EXPECT_EQ(test::readFile(path("job.FIL")), "a\n49.5\nb\n51.5\n");
}

// Lifetime mode 2: a channel beyond the number of channels fails the block before
// any group is printed.
class LifetimeChannelTest : public test::ScratchTest {};

TEST_F(LifetimeChannelTest, ChannelOutOfRange) {
    test::GuiFile gui("LifeTime");
    gui.option("LifeTime Mode", "Mode 2")
        .menu("Seastate File - Define", {{"File Name", {"RUN.DB"}}, {"Percentage Occurance", {"100"}}})
        .menu("Histogram Output - Specify", {{"Number of Channels", {"3"}}, {"Start Time", {"0.0"}}, {"Scale Factor", {"2"}}})
        .menu("Channels - Define - Mode 2", {{"Bin Set", {"Default", "B"}}, {"Channel Number", {"1", "4"}}});
    const ConversionOutcome outcome = convertFile(write("job.lft", gui.text()).string());
    ASSERT_EQ(outcome.count, 2);
    EXPECT_EQ(test::readFile(path("job.LFK")),
              "\n*FILE TYPE\n TYPE=ASCII\n"
              "\n*HISTOGRAM OUTPUT\n 3, 0.0, 2\n"
              "\n*CHANNELS\n"
              "C\nC Errors encountered during file generation:\nC\n"
              "C Channels - Define - Mode 2: ERROR: Channels must be greater than 0 and less than or equal to "
              "the total number of channels defined in the menu \"Histogram Output - Specify\"\n"
              "C\n");
}

}  // namespace
}  // namespace kv3d
