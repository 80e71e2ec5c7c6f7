// The database extraction keyword file: whole ".PST" files converted from small
// ".ps3" files (current and legacy layouts) and compared byte for byte with
// expected files written by hand, and smaller cases built in the test for the
// ways a block fails.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "catalogue/reader/reader.h"
#include "conversion/conversion.h"
#include "entry/driver.h"
#include "entry/modules.h"
#include "platform/text_file.h"
#include "postprocessing/database_extraction.h"
#include "tests/test_support.h"
#include "writer_common/keyword_file.h"

namespace fs = std::filesystem;

namespace kv3d {
namespace {

constexpr int kModule = 2;
constexpr const char* kHeader = "\n*ANALYSIS TYPE\n TYPE=TIME DOMAIN\n";
constexpr const char* kBlockHead = "C\nC Errors encountered during file generation:\nC\n";

struct Written {
    bool result = false;
    std::string text;
};

class DatabaseExtractionTest : public test::ScratchTest {
protected:
    // Reads the input with module 2's reader and conversion routine, then writes
    // its keyword file with the file writer, as the driver does.
    Written convert(const fs::path& input) {
        auto conversion = std::make_unique<Conversion>();
        selectModule(*conversion, *findModule(kModule));
        std::FILE* f = std::fopen(input.string().c_str(), "r");
        EXPECT_NE(f, nullptr);
        if (!f) return {};
        readGuiFile(*conversion, f);
        std::fclose(f);

        const fs::path output = path("out.PST");
        TextFile file;
        EXPECT_TRUE(file.create(output.string()));
        Written w;
        w.result = writeKeywordFile(*conversion, file, kDatabaseExtractionFileSettings,
                                    writeDatabaseExtractionBlocks);
        EXPECT_TRUE(file.close());
        w.text = test::readFile(output);
        return w;
    }
    Written convertText(const std::string& gui) { return convert(write("job.ps3", gui)); }
};

// ---------------------------------------------------------------------------
// Whole files from fixtures.

struct FixtureCase {
    const char* name;
    bool result;  // the file writer's result
};
void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.name; }

class DatabaseExtractionFixtureTest : public DatabaseExtractionTest,
                                      public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(DatabaseExtractionFixtureTest, WritesTheExpectedKeywordFile) {
    const FixtureCase& c = GetParam();
    const std::string name = c.name;
    const std::string expected = test::readFixture("database_extraction/" + name + ".PST");
    const fs::path input =
        write(name + ".ps3", test::readFixture("database_extraction/" + name + ".ps3"));

    // Through the driver, as the entry point runs it.
    const ConversionOutcome outcome = convertFile(input.string());
    ASSERT_EQ(outcome.count, 1);
    EXPECT_EQ(outcome.names[0], path(name + ".PST").string());
    EXPECT_EQ(test::readFile(path(name + ".PST")), expected);

    // The writer itself, for its result.
    const Written w = convert(input);
    EXPECT_EQ(w.text, expected);
    EXPECT_EQ(w.result, c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, DatabaseExtractionFixtureTest,
    ::testing::Values(
        // No data: the two header lines alone.
        FixtureCase{"empty", true},
        // Every block on its main path: figure numbers across blocks, the time
        // window remembered (a bound left empty is kept), axis changes announced,
        // viewpoints, the location forms, an empty RAO title, Rayleigh extrema.
        FixtureCase{"figures", true},
        // Axes errors (the angle between the vectors, not their dot product, decides
        // squareness), undefined and misnamed angle references, a failed Start/End
        // check, a zero viewpoint, spectra without parameters, the location limits,
        // a Weibull dialog missing its start time.
        FixtureCase{"errors", false},
        // A duplicate set name: its ERROR, and the unused sets still reported.
        FixtureCase{"sets", false},
        // Legacy spectrum, Ochi, elevation, misspelt kinetic-energy and statistics
        // menus: moved into the current menus, Rayleigh selected over the file's
        // Weibull, the duplicate warnings of the single-row target in the file.
        FixtureCase{"legacy_ochi", true},
        // Legacy Weibull data: its WARNING, Weibull selected with no data; a legacy
        // menu failing its check keeps its data and its ERROR reaches the file.
        FixtureCase{"legacy_weibull", false}),
    [](const ::testing::TestParamInfo<FixtureCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Blocks that fail, from inputs built here.

struct FailureCase {
    const char* label;
    test::GuiFile gui;
    bool result;
    std::string body;    // what follows the header, up to the error block
    std::string errors;  // the error block's lines after its head, empty for none
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.label; }

class DatabaseExtractionBlockTest : public DatabaseExtractionTest,
                                    public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DatabaseExtractionBlockTest, WritesTheBlocks) {
    const FailureCase& c = GetParam();
    const Written w = convertText(c.gui.text());
    const std::string block = c.errors.empty() ? "" : kBlockHead + c.errors + "C\n";
    EXPECT_EQ(w.text, kHeader + c.body + block);
    EXPECT_EQ(w.result, c.result);
}

test::GuiFile gui() { return test::GuiFile("Database Extraction"); }

INSTANTIATE_TEST_SUITE_P(
    Cases, DatabaseExtractionBlockTest,
    ::testing::Values(
        FailureCase{"weibull_extrema",
                    gui().option("Extreme Value Opts", "Weibull")
                        .menu("Statistics - Motion", {{"Parameter", {"Extreme"}}, {"DOF", {"1"}}}, 2)
                        .menu("Extreme Values - Weibull",
                              {{"Storm Duration", {""}}, {"Probability, p", {""}},
                               {"Threshold", {"2"}}, {"Start Time", {"100"}}},
                              2),
                    true,
                    "\n*STATISTICS\n TYPE=MOTION\n EXTREME, 1, 0.0, 1.0\n FIG=1 TITLE=\n"
                    "\n*EXTREMA\n TYPE=WEIBULL\n DATA= 3.0, 0.01, 2, 100\n",
                    ""},
        FailureCase{"rayleigh_requested_without_data",
                    gui().menu("Statistics - Force", {{"Parameter", {"Extreme"}}, {"dof", {""}}}, 2),
                    false, "\n*STATISTICS\n TYPE=FORCE\n EXTREME, 1, 0.0, 1.0\n FIG=1 TITLE=\n",
                    "C Extreme Values - Rayleigh: ERROR: For extreme value postprocessing, data "
                    "must be entered in this menu.\n"},
        // A failing spectrum part ends the block: the reactions are left out.
        FailureCase{"spectrum_part_ends_block",
                    gui().menu("Spectrum - Define",
                               {{"Start Time", {"10"}}, {"Ensembles", {"8"}}, {"Time Step", {""}},
                                {"Cut-off Frequency", {""}}},
                               2)
                        .menu("Spectrum - Force",
                              {{"Element ", {"1"}}, {"Local Node", {""}}, {"dof", {"Pressure"}},
                               {"Title", {"F"}}, {"Scale", {""}}, {"Location", {"5"}}},
                              1)
                        .menu("Spectrum - Reaction",
                              {{"Node", {"1"}}, {"DOF", {"1"}}, {"Title", {"R"}}, {"Scale", {""}}}, 1),
                    false,
                    "\n*SPECTRUM\n ENSEMBLES=8 START=10 \n TYPE=FORCE\n 1, 1, 22, 1.0\n FIG=1 TITLE=F\n",
                    "C Spectrum - Force, row 1: ERROR: You must specify a location value of 1 "
                    "(Internal) or 2 (External) for Pressure Location. '5' is an invalid value.\nC \n"},
        // A snapshot menu that cannot be resolved ends the group before its header.
        FailureCase{"snapshot_group_stops",
                    gui().menu("Snapshot - Motion", {{"DOF", {""}}, {"Time", {"1"}}}, 2)
                        .menu("Snapshot - Seabed Clearance", {{"Time", {"2"}}}, 2),
                    false, "", "C Snapshot - Motion: ERROR: Row 1: You must enter a value for DOF.\n"},
        // A timetrace writer that cannot resolve its menu leaves its TYPE line; the
        // later writers still run.
        FailureCase{"timetrace_type_line_stays",
                    gui().menu("Timetrace - Reaction", {{"Node", {""}}, {"DOF", {"1"}}}, 1)
                        .menu("Timetrace - Kinematic", {{"Node", {"1"}}, {"DOF", {"1"}}}, 1),
                    false,
                    "\n*TIMETRACE\n TYPE=REACTION\n TYPE=KINEMATIC\n 1, 1, 1.0, PARA=M\n FIG=1 TITLE=\n",
                    "C Timetrace - Reaction: ERROR: Row 1: You must enter a value for Node.\n"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.label); });

// Nothing of one file's state (figure numbers, window, axis, viewpoint) carries
// over to the next conversion.
TEST_F(DatabaseExtractionTest, EachFileStartsAfresh) {
    const fs::path input =
        write("figures.ps3", test::readFixture("database_extraction/figures.ps3"));
    const std::string expected = test::readFixture("database_extraction/figures.PST");
    EXPECT_EQ(test::generate(input).count, 1);
    EXPECT_EQ(test::generate(input).count, 1);
    EXPECT_EQ(test::readFile(path("figures.PST")), expected);
}

// The bundled example converts with no error block.
TEST_F(DatabaseExtractionTest, ExampleConvertsCleanly) {
    const fs::path input = write("riser.ps3", test::readFixture("../../examples/riser.ps3"));
    const Written w = convert(input);
    EXPECT_TRUE(w.result);
    EXPECT_EQ(w.text.find("C Errors encountered"), std::string::npos) << w.text;
    EXPECT_NE(w.text.find("*EXTREMA\n TYPE=RAYLEIGH\n DATA= 3.0, 0.01, 600\n"), std::string::npos);
}

}  // namespace
}  // namespace kv3d
