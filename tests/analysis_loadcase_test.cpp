// The load-case blocks of the analysis keyword file (and the masses, Poisson's
// ratios and coatings that the model section carries): boundary conditions,
// loads, waves, current, internal fluid, temperature and slugs. GUI input files
// are read and written through the frame with only these blocks' rows, so each
// expected file, derived by hand, holds these blocks alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "analysis/loadcase/slugs.h"
#include "analysis/model/frame.h"
#include "base/text.h"
#include "catalogue/reader/reader.h"
#include "conversion/conversion.h"
#include "entry/driver.h"
#include "entry/modules.h"
#include "platform/text_file.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace kv3d {
namespace {

// The frame's own rows of the blocks under test, in the frame's order.
std::vector<BlockRow> rowsLabelled(std::span<const BlockRow> rows, const std::set<std::string>& labels) {
    // The kept rows are copied in the order of the source table, so the label set decides
    // membership and not sequence. A label that matches no row is dropped without a message: if
    // the frame renames a row, its block disappears from the written text and the cases that
    // expect it fail on the comparison.
    std::vector<BlockRow> kept;
    for (const BlockRow& row : rows)
        if (labels.count(row.label)) kept.push_back(row);
    return kept;
}

// The filtered table is built on the first call and then lives for the rest of the process, so the
// reference, and a span taken over it, stays valid across test cases. Nothing may change the rows
// afterwards, since the cases share them.
const std::vector<BlockRow>& modelRows() {
    static const std::vector<BlockRow> rows = rowsLabelled(modelBlockRows(), {"MASS", "POISSON", "COATINGS"});
    return rows;
}

// Both LOAD rows have to stay. The first writes the header for constant, distributed and harmonic
// loads, and the subroutine row then adds its group below that header or opens a block of its own.
// The "wave blocks" row covers more than one keyword: the expected texts hold both WAVE and
// REGULAR WAVE EQUIVALENT although no further label is listed for the latter.
const std::vector<BlockRow>& loadCaseRows() {
    static const std::vector<BlockRow> rows =
        rowsLabelled(loadCaseBlockRows(), {"BOUNDARY", "LOAD (constant, distributed, harmonic)", "LOAD (subroutine)",
                                           "wave blocks", "current blocks", "INTERNAL FLUID", "TEMPERATURE", "SLUG"});
    return rows;
}

// The two parts are checked separately, because neither follows from the other: a file with a
// WARNING can still succeed, and a failed one still holds the blocks that were written.
struct Written {
    // Starts as false, so the empty value that convert returns when the input cannot be opened
    // reads as a failed conversion.
    bool result = false;
    std::string text;
};

// The error block of a keyword file whose log holds these lines.
std::string errorBlock(const std::vector<std::string>& lines) {
    // A log without lines gives no block at all, not an empty frame, so a case with an empty log
    // also checks that the keyword file ends right after its last block.
    if (lines.empty()) return "";
    std::string block = "C\nC Errors encountered during file generation:\nC\n";
    // Callers give the messages without the "C " prefix. An empty string is meaningful here: it
    // becomes a line of "C" and one blank, which several cases expect after a message. The list
    // {"X", ""} therefore yields "C X", then "C " with its blank, and then the closing "C".
    for (const std::string& line : lines) block += "C " + line + "\n";
    return block + "C\n";
}

// A file of the blocks under test: the model blocks, then the load-case blocks.
std::string keyFile(const std::string& model, const std::string& loadCase,
                     const std::vector<std::string>& log = {}) {
    // Both block strings are expected to begin with a newline, as in "\n*LOAD\n", which supplies
    // the blank line between blocks. With the strings and the log empty, the result is the two
    // section headings alone: "\n$MODEL\n\n$LOAD CASE\n".
    return "\n$MODEL\n" + model + "\n$LOAD CASE\n" + loadCase + errorBlock(log);
}

// Takes a GUI text through reader and frame inside the scratch folder. Because the row tables are
// passed in, the section headings and the error block still come from the frame while the other
// blocks of a real job stay out of the comparison.
class LoadCaseTest : public test::ScratchTest {
protected:
    // Reads the GUI input text and writes the blocks under test.
    Written convert(const std::string& gui, const std::string& name = "job.kv3") {
        const fs::path input = write(name, gui);
        // A new conversion for each call, so options, menus and messages of one case cannot reach
        // the next through this object.
        auto conversion = std::make_unique<Conversion>();
        selectModule(*conversion, *findModule(1));
        std::FILE* f = std::fopen(input.string().c_str(), "r");
        // EXPECT is used with an explicit return because the ASSERT macros of GoogleTest return
        // without a value and so cannot stand in a function that returns Written. The return is
        // needed as well: without it a null handle would go on to the reader and to fclose.
        EXPECT_NE(f, nullptr);
        if (!f) return {};
        readGuiFile(*conversion, f);
        std::fclose(f);

        const fs::path output = path("out.KEY");
        TextFile file;
        EXPECT_TRUE(file.create(output.string()));
        Written w;
        // The result is stored and not tested here, since many cases expect it to be false. The
        // comparison with the expected value is left to the calling test.
        w.result = writeAnalysisFile(*conversion, file, modelRows(), loadCaseRows());
        // Closing comes before the read-back, because readFile opens the same path and has to see
        // the finished text. A failed close is recorded as a test failure, but the text is still
        // read, so the later comparison shows how much was written.
        EXPECT_TRUE(file.close());
        w.text = test::readFile(output);
        return w;
    }
};

// ---------------------------------------------------------------------------
// Whole files from fixtures.

struct FixtureCase {
    // One name serves three purposes: the ".kv3" input, the expected ".KEY" file and the last part
    // of the test's name. GoogleTest accepts letters, digits and underscores there, so a fixture
    // file has to be named within that set.
    const char* name;
    bool result;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. It makes failure messages show the fixture name in place of the raw bytes of the
// structure.
void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.name; }

class LoadCaseFixtureTest : public LoadCaseTest, public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(LoadCaseFixtureTest, WritesTheExpectedBlocks) {
    const std::string name = GetParam().name;
    // The fixture is written again into the scratch folder under its own name, so the run leaves
    // the fixture folder untouched. The output goes to "out.KEY" whatever the input is called,
    // which is why the expected text is fetched by fixture name.
    const Written w = convert(test::readFixture("loadcase/" + name + ".kv3"), name + ".kv3");
    EXPECT_EQ(w.text, test::readFixture("loadcase/" + name + ".KEY"));
    EXPECT_EQ(w.result, GetParam().result);
}

// The flag beside each name is the writer's result and not a statement about messages:
// "boundary_fd" logs a WARNING and still succeeds, while "boundary" and "slugs" hold refused rows
// and fail. Both values are checked, so a change that turns a warning into an error shows up even
// when the text stays the same.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, LoadCaseFixtureTest,
    ::testing::Values(
        // Every boundary kind of a time-domain job: node lists, ranges with GEN
        // lines and refused range items, vessel rows grouped by vessel, subroutine
        // rows without their file, timetrace rows grouped by file; harmonic rows
        // dropped.
        FixtureCase{"boundary", false},
        // A frequency-domain job: harmonic rows written, sinusoidal rows dropped,
        // a subroutine file without subroutine rows ignored with a WARNING.
        FixtureCase{"boundary_fd", true},
        // Point masses; constant, distributed, harmonic, vessel and subroutine
        // loads under one LOAD header, the file named on the point group only.
        FixtureCase{"loads", true},
        // Vessel loads alone: the subroutine loads open a second LOAD block.
        FixtureCase{"loads_vessel_only", true},
        // Piecewise current at the mean water line, internal fluid, temperature,
        // and slugs numbered across rows: a count that is not positive refused,
        // the overlap of slugs on "riser" and "RISER" and the zero-velocity set
        // reported in the error block.
        FixtureCase{"slugs", false}),
    [](const ::testing::TestParamInfo<FixtureCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Blocks from small GUI input files built in the test.

using Columns = std::vector<std::pair<std::string, std::vector<std::string>>>;

// One menu of the GUI input file, stored by column. Row n is made of the n-th cell of each column,
// so the columns of one item have to be equally long: the two vessel rows, for example, are two
// cells in each of four columns.
struct MenuItem {
    std::string name;
    // Handed on to GuiFile::menu as its last argument. The items here use 1, 2 or 3, and the
    // number belongs to the menu's column layout, so the two are to be changed together.
    int version;
    // An empty string is an empty cell, which is how the cases ask for a default. An empty
    // "Direction" of the regular wave, for instance, is expected as 0.0 in the keyword file.
    Columns columns;
};

// A whole job in one value: what the user chose and entered, and what has to come out. The strings
// for model and load case are kept apart so that a block landing in the wrong section fails the
// comparison.
struct BlockCase {
    const char* label;
    // Options that are left out keep their defaults, and some cases depend on that: no "Analysis
    // Type" means a static analysis, and no "Current" means that current data is ignored.
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<MenuItem> menus;
    std::string model;     // the model blocks expected
    std::string loadCase;  // the load-case blocks expected
    // Message lines in the order in which they are expected in the error block, without the "C "
    // prefix that errorBlock adds.
    std::vector<std::string> log;
    // Cannot be worked out from the log. A request for an equivalent regular wave without a wave
    // logs a WARNING and fails, while a wave in a static analysis logs a WARNING and succeeds.
    bool result;
};
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.label; }

class LoadCaseBlockTest : public LoadCaseTest, public ::testing::WithParamInterface<BlockCase> {};

// The body shared by the Boundary, Loads, Waves, Current and Slugs suites below. Text and result
// are both checked with EXPECT, so one run reports a wrong text and a wrong result together.
TEST_P(LoadCaseBlockTest, WritesTheExpectedBlocks) {
    const BlockCase& c = GetParam();
    test::GuiFile gui;
    for (const auto& [name, value] : c.options) gui.option(name, value);
    // Menus enter the GUI file in the order of the case, which need not be the order of the
    // output. "GeometricProgressionSequence" lists Torsethaugen first and Jonswap later, yet
    // expects JONSWAP at the top, so it would notice a writer that followed the input order.
    for (const MenuItem& menu : c.menus) gui.menu(menu.name, menu.columns, menu.version);
    const Written w = convert(gui.text());
    EXPECT_EQ(w.text, keyFile(c.model, c.loadCase, c.log));
    EXPECT_EQ(w.result, c.result);
}

// The label becomes part of the test's name, so it has to be unique within its suite and free of
// blanks and punctuation.
std::string testName(const ::testing::TestParamInfo<BlockCase>& info) { return info.param.label; }

// Needed by most wave cases: the default analysis is static, and a wave in it adds a WARNING to
// the error block that these cases do not expect.
const std::pair<std::string, std::string> kDynamic{"Analysis Type", "Dynamic"};
const std::pair<std::string, std::string> kFrequencyDomain{"Analysis Type", "Frequency Domain Dynamic"};

// --- Boundary conditions.

const MenuItem kHarmonicBoundary{"Boundary - Harmonic", 1,
                                 {{"Node", {"8"}}, {"DOF", {"1"}}, {"Static Displacement", {""}},
                                  {"Harmonic Displacement", {"0.2"}}, {"Phase Lag", {""}}}};
// Serves two opposite purposes. In a frequency-domain job it is the row that has to be dropped,
// and in "ConstantGroupFailsAlone" it is the valid group that still has to be written after the
// constant group has failed.
const MenuItem kSinusoidalBoundary{"Boundary - Sinusoidal", 1,
                                   {{"Node", {"6"}}, {"DOF", {"2"}}, {"Amplitude", {"1.0"}}, {"Phase", {"0.0"}},
                                    {"Period", {"10.0"}}}};

// The two cases of dropped rows are not mirror images: harmonic rows alone in a time-domain job
// leave no block, while sinusoidal rows alone in a frequency-domain job leave a bare BOUNDARY
// header, and both succeed. The vessel case shows the grouping, where two rows of vessel A share
// one TYPE line and the empty displacement becomes 0.0. A failing group has already printed its
// own TYPE line, so "TYPE=CONSTANT" stays in the text without rows.
INSTANTIATE_TEST_SUITE_P(
    Boundary, LoadCaseBlockTest,
    ::testing::Values(
        BlockCase{"HarmonicRowsAloneOutsideFrequencyDomain", {kDynamic}, {kHarmonicBoundary}, "", "", {}, true},
        BlockCase{"SinusoidalRowsAloneInFrequencyDomain", {kFrequencyDomain}, {kSinusoidalBoundary}, "",
                  "\n*BOUNDARY\n", {}, true},
        BlockCase{"VesselRowsWithoutDriftFile",
                  {kDynamic},
                  {{"Boundary - Vessel", 2,
                    {{"Vessel", {"A", "A"}}, {"Node", {"1", "2"}}, {"DOF", {"1", "2"}},
                     {"Displacement", {"", "1.5"}}}}},
                  "",
                  "\n*BOUNDARY\n TYPE=VESSEL, VESSEL=A\n 1, 1, 0.0\n 2, 2, 1.5\n",
                  {},
                  true},
        BlockCase{"SubroutineRowsWithTheirFile",
                  {kDynamic},
                  {{"Boundary - Subroutine", 1, {{"Node", {"5", "6"}}, {"DOF", {"1", "3"}}}},
                   {"Boundary - Subroutine File", 1, {{"Subroutine File", {"bc.f"}}}}},
                  "",
                  "\n*BOUNDARY\n TYPE=SUBROUTINE,USER=bc.f\n 5, 1\n 6, 3\n",
                  {},
                  true},
        // A required cell left empty fails its group; the other groups are written.
        BlockCase{"ConstantGroupFailsAlone",
                  {kDynamic},
                  {{"Boundary - Constant", 1,
                    {{"Node", {""}}, {"DOF", {"1"}}, {"Displacement", {""}}, {"Fixation", {""}}}},
                   kSinusoidalBoundary},
                  "",
                  "\n*BOUNDARY\n TYPE=CONSTANT\n TYPE=SINUSOIDAL\n 6, 2, 1.0, 0.0, 10.0\n",
                  {"Boundary - Constant: ERROR: Row 1: You must enter a value for Node."},
                  false}),
    testName);

// --- Loads.

const MenuItem kPointLoads{"Constant Loads - Point", 1,
                           {{"Node", {"1"}}, {"Coordinate Direction", {"2"}}, {"Load Value", {"-100.0"}}}};
// Kept apart from the file name below, so that one case can leave the file out. The expected
// outcome is then an ERROR and no LOAD header, although the row itself is complete.
const MenuItem kSubroutinePointLoads{"Subroutine Loads - Point", 1, {{"Node", {"8"}}, {"Coordinate Direction", {"1"}}}};
const MenuItem kLoadSubroutineFile{"Subroutine File", 1, {{"Name of Subroutine File", {"loads.f"}}}};

// These cases fix who prints the LOAD header. With constant loads present, the subroutine group
// continues under their header; on its own it brings one. In "DistributedStartAfterEnd" the range
// 10 to 5 is refused after its TYPE line has been printed, so the text ends in "TYPE=DISTRIBUTED"
// and the point load before it is kept.
INSTANTIATE_TEST_SUITE_P(
    Loads, LoadCaseBlockTest,
    ::testing::Values(
        // A distributed row that starts after its end stops the load writer: the
        // harmonic group is not written.
        BlockCase{"DistributedStartAfterEnd",
                  {},
                  {kPointLoads,
                   {"Constant Loads - Distributed", 1,
                    {{"Start Element", {"10"}}, {"End Element", {"5"}}, {"Coordinate Direction", {"3"}},
                     {"Load Value", {"1.0"}}}},
                   {"Harmonic Loads", 1,
                    {{"Node", {"4"}}, {"Coordinate Direction", {"1"}}, {"Amplitude", {"2.0"}}, {"Phase", {""}}}}},
                  "",
                  "\n*LOAD\n TYPE=CONSTANT\n 1, 2, -100.0\n TYPE=DISTRIBUTED\n",
                  {"Constant Loads - Distributed: ERROR: Row 1: Start (10) must be less than or equal to End (5)"},
                  false},
        BlockCase{"ConstantLoadsAlone", {}, {kPointLoads}, "", "\n*LOAD\n TYPE=CONSTANT\n 1, 2, -100.0\n", {}, true},
        BlockCase{"SubroutineLoadsWithoutFile",
                  {},
                  {kSubroutinePointLoads},
                  "",
                  "",
                  {"Subroutine File: ERROR: A subroutine file must be specified because subroutine loads have "
                   "been specified."},
                  false},
        BlockCase{"SubroutineLoadsAlone",
                  {},
                  {kSubroutinePointLoads, kLoadSubroutineFile},
                  "",
                  "\n*LOAD\n TYPE=SUBROUTINE, LOAD=POINT, USER=loads.f\n 8, 1\n",
                  {},
                  true},
        BlockCase{"ConstantAndSubroutineShareTheBlock",
                  {},
                  {kPointLoads, kSubroutinePointLoads, kLoadSubroutineFile},
                  "",
                  "\n*LOAD\n TYPE=CONSTANT\n 1, 2, -100.0\n TYPE=SUBROUTINE, LOAD=POINT, USER=loads.f\n 8, 1\n",
                  {},
                  true}),
    testName);

// --- Waves.

const MenuItem kDefaultSeed{"Wave - Random Number Seed", 1, {{"Random Number Seed", {""}}}};
// Takes the seed as text, so that values which are not numbers can be tried. An empty cell gives
// the default 428956419 silently; "abc" and "3000000000", which is above 2147483647, give the same
// default with a warning; "-2147483648x" is read up to the letter and used.
MenuItem seed(const std::string& value) { return {"Wave - Random Number Seed", 1, {{"Random Number Seed", {value}}}}; }
// The text selects the suffix of the wave's type line: "MWL Values Above MWL" gives OPTION=MWL and
// "Extend MWL to Wave Surface" gives OPTION=EXTEND. "Superposition Stretching" adds blanks alone,
// which the expected strings have to reproduce.
MenuItem kinematics(const std::string& type) { return {"Wave Kinematics", 1, {{"Type", {type}}}}; }
// The number of directions is the parameter because it changes the length of the data line. Empty
// gives one direction and a line ending in "1,  0.0"; "3" gives "3,  0.0,  2", where the last
// value is the default spreading exponent, printed in a time-domain job when there is more than
// one direction.
MenuItem piersonMoskowitz(const std::string& directions) {
    return {"Wave - Pierson Moskowitz",
            2,
            {{"Wave Height", {"5.0"}},
             {"Up-crossing Period", {"8.0"}},
             {"Max Frequency Increment", {""}},
             {"Cut-off Frequency", {""}},
             {"Number of Harmonics", {"100"}},
             {"Wave Directions", {directions}},
             {"Dominant Direction", {""}},
             {"Wave Spreading Exponent", {""}}}};
}
const MenuItem kRegularAiry{"Wave - Regular Airy", 1,
                            {{"Amplitude", {"1.0"}}, {"Wave Period", {"10.0"}}, {"Direction", {""}}, {"Phase", {""}}}};
// The spectrum that has to stay out. It is given beside geometric progression menus, where this
// equal-area menu does not apply, and beside a Stokes V wave, which excludes the spectra. Neither
// expected text contains its 50 harmonics.
const MenuItem kJonswap{"Wave - Jonswap",
                        2,
                        {{"Peak Frequency", {"0.1"}},
                         {"Phillips Constant", {""}},
                         {"Peakedness Parameter", {"3.3"}},
                         {"Max Frequency Increment", {""}},
                         {"Cut-off Frequency", {""}},
                         {"Number of Harmonics", {"50"}},
                         {"Wave Directions", {""}},
                         {"Dominant Direction", {""}},
                         {"Wave Spreading Exponent", {""}}}};
const MenuItem kUniformCurrent{"Current - Uniform", 1, {{"Velocity", {"1.0"}}, {"Direction", {""}}}};
// Follows the wave block in the cases where a wave's type line is cut short by an error. Since it
// begins with a newline and then the keyword, the comparison fails if the wave writer leaves its
// line open or ends it twice.
const std::string kCurrentBlock = "\n*CURRENT\n TYPE=UNIFORM\n 1.0, 0.0\n";
// Given together with the menu below, with the same height and period, so that the rest of the
// line shows which of the two was written: 0.05, 0.5 and 80 harmonics come from this one, 0.5 and
// the factor 0.02 from the other.
const MenuItem kPMHsTp{"Wave - Pierson Moskowitz - Hs/Tp",
                       2,
                       {{"Wave Height", {"4.0"}},
                        {"Peak Period", {"10.0"}},
                        {"Max Frequency Increment", {""}},
                        {"Cut-off Frequency", {""}},
                        {"Number of Harmonics", {"80"}},
                        {"Wave Directions", {""}},
                        {"Dominant Direction", {""}},
                        {"Wave Spreading Exponent", {""}}}};
// The blank at the end of "Geometric Progression Factor " is part of the column name, and the
// other geometric progression menus in these cases spell it the same way. Trimming it would
// produce a different column name in the GUI file.
const MenuItem kPMHsTpGP{"Wave - Pierson Moskowitz - Hs/Tp - Geometric Progression",
                         2,
                         {{"Wave Height", {"4.0"}},
                          {"Peak Period", {"10.0"}},
                          {"Cut-off Frequency", {""}},
                          {"Geometric Progression Factor ", {""}},
                          {"No. of Wave Directions", {""}},
                          {"Dominant Direction", {""}},
                          {"Wave Spreading Exponent", {""}}}};
// Two rows, because each row takes its own spectrum table: the first the points of "Define - User
// Spectrum", the second those of "Define - User Spectrum - 2". The first row is left to the
// defaults and prints no exponent, while the second has two directions and prints 2, 90.0 and 4.
const MenuItem kUserSpectrum{"Wave - User Specified",
                             2,
                             {{"Max Frequency Increment", {"", ""}},
                              {"Number of Harmonics", {"100", "80"}},
                              {"Wave Directions", {"", "2"}},
                              {"Dominant Direction", {"", "90.0"}},
                              {"Wave Spreading Exponent", {"", "4"}}}};
const MenuItem kUserTable{"Define - User Spectrum", 1,
                          {{"Frequency", {"0.05", "0.10"}}, {"Spectral Value", {"1.2", "3.4"}}}};
// A single point that differs from those of the first table, so a row paired with the wrong table
// is noticed. Leaving this item out produces the error for a user-defined wave without a spectrum,
// after the first row has been written in full.
const MenuItem kUserTable2{"Define - User Spectrum - 2", 1, {{"Frequency", {"0.08"}}, {"Spectral Value", {"2.0"}}}};
// Both factors are left empty and are expected as 0.95 and 1.86. The block also needs a wave in
// the same job: without one it is not written and the file fails.
const MenuItem kEquivalentRegular{"Wave - Equivalent Regular", 2,
                                  {{"Factor for Wave Period", {""}}, {"Factor for Wave Height", {""}}}};
// Shared by the cases that end up with the default seed, whether the seed cell was empty or its
// value was refused, so these differ in the log alone.
const std::string kPMBlock =
    "\n*WAVE\n TYPE=PIERSON-MOSKOWITZ  FREQUENCY=AREA  SPEC=HSTZ\n SEED=428956419\n"
    " 5.0,  8.0,  0.05,  0.5,  100,  1,  0.0\n";
const char* const kSeedWarning =
    "Wave - Random Number Seed: WARNING: The value in Random Seed is not an integer. The default value has "
    "been used.";

// The blanks in these strings count, since the text is compared exactly: two follow the comma in a
// spectrum's data line, one in the data line of a regular wave. A seed menu does not give every
// spectrum a SEED line: the Torsethaugen spectrum and the second user row have none even when it
// is present, and neither has a frequency-domain spectrum. The exponent needs both a time-domain
// job and more than one direction.
INSTANTIATE_TEST_SUITE_P(
    Waves, LoadCaseBlockTest,
    ::testing::Values(
        // One wave direction: the spreading exponent is left out.
        BlockCase{"PiersonMoskowitzDefaultSeed", {kDynamic}, {piersonMoskowitz(""), kDefaultSeed}, "", kPMBlock, {},
                  true},
        BlockCase{"PiersonMoskowitzThreeDirectionsWithKinematics",
                  {kDynamic},
                  {piersonMoskowitz("3"), kDefaultSeed, kinematics("MWL Values Above MWL")},
                  "",
                  "\n*WAVE\n TYPE=PIERSON-MOSKOWITZ  FREQUENCY=AREA  OPTION=MWL  SPEC=HSTZ\n SEED=428956419\n"
                  " 5.0,  8.0,  0.05,  0.5,  100,  3,  0.0,  2\n",
                  {},
                  true},
        // The discretisation chooses the members: only its own menu is written.
        BlockCase{"EqualAreaMember",
                  {kDynamic, {"Pierson-Moskowitz Wave Type Options", "Hs/Tp"}},
                  {kPMHsTp, kPMHsTpGP},
                  "",
                  "\n*WAVE\n TYPE=PIERSON-MOSKOWITZ  FREQUENCY=AREA  SPEC=HSTP\n 4.0,  10.0,  0.05,  0.5,  80,  1,  0.0\n",
                  {},
                  true},
        BlockCase{"GeometricProgressionMember",
                  {kDynamic, {"Discretisation", "Geometric Progression"}, {"Pierson-Moskowitz Wave Type Options", "Hs/Tp"}},
                  {kPMHsTp, kPMHsTpGP},
                  "",
                  "\n*WAVE\n TYPE=PIERSON-MOSKOWITZ  FREQUENCY=GP  SPEC=HSTP\n 4.0,  10.0,  0.5,  0.02,  1,  0.0\n",
                  {},
                  true},
        BlockCase{"GeometricProgressionSequence",
                  {kDynamic, {"Discretisation", "Geometric Progression"}},
                  {{"Wave - Torsethaugen - Geometric Progression",
                    1,
                    {{"Wave Height", {"4.0"}},
                     {"Peak Period", {"9.0"}},
                     {"Cut-off Frequency", {""}},
                     {"Geometric Progression Factor ", {""}},
                     {"No. of Wave Directions", {"3"}},
                     {"Dominant Direction", {""}},
                     {"Wave Spreading Exponent", {""}}}},
                   {"Wave - Ochi-Hubble - Geometric Progression",
                    1,
                    {{"Hs1", {"3.0"}},
                     {"Tp1", {"12.0"}},
                     {"L1", {"2.0"}},
                     {"Hs2", {"1.5"}},
                     {"Tp2", {"6.0"}},
                     {"L2", {"1.0"}},
                     {"Cut-off Frequency", {""}},
                     {"Geometric Progression Factor ", {""}},
                     {"Wave Directions", {""}},
                     {"Dominant Direction", {""}},
                     {"Wave Spreading Exponent", {""}}}},
                   {"Wave - User Specified - Geometric Progression",
                    2,
                    {{"Geometric Progression Factor ", {""}},
                     {"No. of Wave Directions", {""}},
                     {"Dominant Direction", {""}},
                     {"Wave Spreading Exponent", {""}}}},
                   {"Define - User Spectrum", 1, {{"Frequency", {"0.05"}}, {"Spectral Value", {"1.2"}}}},
                   {"Wave - Jonswap - Geometric Progression",
                    2,
                    {{"Peak Frequency", {"0.1"}},
                     {"Phillips Constant", {""}},
                     {"Peakedness Parameter", {"3.3"}},
                     {"Cut-off Frequency", {""}},
                     {"Geometric Progression Factor ", {""}},
                     {"No. of Wave Directions", {""}},
                     {"Dominant Direction", {""}},
                     {"Wave Spreading Exponent", {""}}}},
                   kJonswap},
                  "",
                  "\n*WAVE\n TYPE=JONSWAP  FREQUENCY=GP  SPEC=FP\n 0.1,  0.0081,  3.3,  0.5,  0.02,  1,  0.0\n"
                  " TYPE=USER  FREQUENCY=GP\n 0.02,  1,  0.0\n 0.05, 1.2\n"
                  " TYPE=OCHI-HUBBLE  FREQUENCY=GP\n 3.0,  12.0,  2.0,  1.5,  6.0,  1.0,  0.5,  0.02,  1,  0.0\n"
                  " TYPE=TORSETHAUGEN FREQUENCY=GP\n 4.0,  9.0,  0.5,  0.02,  3,  0.0,  2\n",
                  {},
                  true},
        // In a time-domain job a Stokes V wave excludes the regular wave and the spectra.
        BlockCase{"StokesExcludesTheSpectra",
                  {kDynamic, {"Stokes V Wave Type Options", "Fifth Order"}},
                  {{"Wave - Stokes V", 2, {{"Height", {"10.0"}}, {"Wave Period", {"12.0"}}, {"Direction", {""}}}},
                   kJonswap, kRegularAiry, kDefaultSeed},
                  "",
                  "\n*WAVE\n TYPE=STOKES\n 10.0, 12.0, 0.0\n",
                  {"Wave - Stokes V: WARNING: A 5th order vessel response to a Stokes V wave will be generated.", ""},
                  true},
        // Wave kinematics with a Stokes V wave: the ERROR, and the type line is
        // ended so that the next block stands on its own line.
        BlockCase{"StokesWithKinematicsEndsItsLine",
                  {kDynamic, {"Stokes V Wave Type Options", "Superposition of Harmonics"}, {"Current", "Uniform"}},
                  {{"Wave - Stokes V - Superposition of Harmonics", 1,
                    {{"Height", {"10.0"}}, {"Wave Period", {"12.0"}}, {"Direction", {"30.0"}}}},
                   kinematics("Extend MWL to Wave Surface"), kUniformCurrent},
                  "",
                  "\n*WAVE\n TYPE=STOKES, OPTION=SUPERPOSE  OPTION=EXTEND\n" + kCurrentBlock,
                  {"Wave - Stokes V - Superposition of Harmonics: ERROR: Wave Kinematics cannot be used with a "
                   "Stokes V wave."},
                  false},
        BlockCase{"DeansStreamExcludesTheRegularWave",
                  {kDynamic},
                  {{"Wave - Deans Stream - Equivalent Airy", 1,
                    {{"Wave Height", {"8.0"}}, {"Wave Period", {"10.0"}}, {"Direction", {""}},
                     {"Eulerian Current Velocity", {""}}, {"Order of Expansion", {""}}, {"Max Iterations", {""}},
                     {"Number of Ramp Steps", {""}}, {"Equivalent Airy Wave Amplitude", {"4.0"}},
                     {"Equivalent Airy Wave Period", {"10.0"}}}},
                   kRegularAiry},
                  "",
                  "\n*WAVE\n TYPE=DEAN\n 8.0, 10.0, 0.0, 0.0, 15, 100, 5, 4.0, 10.0\n",
                  {},
                  true},
        BlockCase{"DeansStreamWithKinematicsEndsItsLine",
                  {kDynamic, {"Deans Stream Wave Type Options", "Superposition of Harmonics"}, {"Current", "Uniform"}},
                  {{"Wave - Deans Stream - Superposition of Harmonics", 1,
                    {{"Wave Height", {"8.0"}}, {"Wave Period", {"10.0"}}, {"Direction", {""}},
                     {"Eulerian Current Velocity", {""}}, {"Order of Expansion", {""}}, {"Max Iterations", {""}},
                     {"Number of Ramp Steps", {""}}}},
                   kinematics("MWL Values Above MWL"), kUniformCurrent},
                  "",
                  "\n*WAVE\n TYPE=DEAN, OPTION=SUPERPOSE  OPTION=MWL\n" + kCurrentBlock,
                  {"Wave - Deans Stream - Superposition of Harmonics: ERROR: Wave Kinematics cannot be used with a "
                   "Dean's Stream wave."},
                  false},
        // A frequency-domain job: two wave kinds draw the ERROR and both are
        // written; the regular wave is its first row alone; the spectrum has no
        // kinematics suffix, no seed line and no spreading exponent; Stokes V,
        // Dean's stream, the time history and the equivalent regular wave are not
        // written.
        BlockCase{"FrequencyDomainTwoWaveKinds",
                  {kFrequencyDomain, {"Jonswap Wave Type Options", "Hs/Tz"},
                   {"Deans Stream Wave Type Options", "Superposition of Harmonics"}},
                  {{"Wave - Regular Airy", 1,
                    {{"Amplitude", {"1.0", "2.0"}}, {"Wave Period", {"10.0", "12.0"}}, {"Direction", {"", ""}},
                     {"Phase", {"", ""}}}},
                   {"Wave - Jonswap - Hs/Tz",
                    2,
                    {{"Wave Height", {"6.0"}},
                     {"Up-crossing Period", {"9.0"}},
                     {"Max Frequency Increment", {""}},
                     {"Cut-off Frequency", {""}},
                     {"Number of Harmonics", {"50"}},
                     {"Wave Directions", {"3"}},
                     {"Dominant Direction", {""}},
                     {"Wave Spreading Exponent", {""}}}},
                   kDefaultSeed, kinematics("MWL Values Above MWL"),
                   {"Wave - Stokes V - Equivalent Airy", 1,
                    {{"Height", {"10.0"}}, {"Wave Period", {"12.0"}}, {"Direction", {""}},
                     {"Equivalent Airy Wave Amplitude", {""}}, {"Equivalent Airy Wave Period", {""}}}},
                   {"Wave - Deans Stream - Superposition of Harmonics", 1,
                    {{"Wave Height", {"8.0"}}, {"Wave Period", {"10.0"}}, {"Direction", {""}},
                     {"Eulerian Current Velocity", {""}}, {"Order of Expansion", {""}}, {"Max Iterations", {""}},
                     {"Number of Ramp Steps", {""}}}},
                   {"Wave - Time History", 1, {{"File Name", {"waves.txt"}}}}, kEquivalentRegular},
                  "",
                  "\n*WAVE\n TYPE=REGULAR, OPTION=ONE\n 1.0, 10.0, 0.0, 0.0\n"
                  " TYPE=JONSWAP  FREQUENCY=AREA  SPEC=HSTZ\n 6.0,  9.0,  0.05,  0.5,  50,  3,  0.0\n",
                  {"ERROR: More than one type of wave has been specified", ""},
                  false},
        BlockCase{"FrequencyDomainSetOfRegularWaves",
                  {kFrequencyDomain},
                  {{"Frequency Domain - Wave - Multiple Regular Airy", 1,
                    {{"Amplitude", {"1.0"}}, {"Direction", {""}}, {"Lower Period", {"5.0"}}, {"Upper Period", {"15.0"}},
                     {"No. of Periods", {"11"}}}},
                   kinematics("MWL Values Above MWL")},
                  "",
                  "\n*WAVE\n TYPE=REGULAR, OPTION=MANY\n 1.0, 0.0, 5.0, 15.0, 11\n",
                  {},
                  true},
        // Several kinds in a time-domain job are all written, in the dispatcher's
        // order, with the kinematics suffix of one blank.
        BlockCase{"TimeDomainSpectraInOrder",
                  {kDynamic, {"Jonswap Wave Type Options", "Hs/Tp/Gamma"}},
                  {{"Wave - Torsethaugen - Equal Area",
                    1,
                    {{"Wave Height", {"4.0"}},
                     {"Peak Period", {"9.0"}},
                     {"Max Frequency Increment", {""}},
                     {"Cut-off Frequency", {""}},
                     {"Number of Harmonics", {"30"}},
                     {"Wave Directions", {""}},
                     {"Dominant Direction", {""}},
                     {"Wave Spreading Exponent", {""}}}},
                   {"Wave - Ochi-Hubble - Equal Area",
                    1,
                    {{"Hs1", {"3.0"}},
                     {"Tp1", {"12.0"}},
                     {"L1", {"2.0"}},
                     {"Hs2", {"1.5"}},
                     {"Tp2", {"6.0"}},
                     {"L2", {"1.0"}},
                     {"Max Freq Increment", {""}},
                     {"Cut-off Frequency", {""}},
                     {"No. of Harmonics", {"40"}},
                     {"Wave Directions", {"2"}},
                     {"Dominant Direction", {"45.0"}},
                     {"Wave Spreading Exponent", {""}}}},
                   {"Wave - Jonswap - Hs/Tp/Gamma",
                    1,
                    {{"Wave Height", {"5.0"}},
                     {"Peak Period", {"11.0"}},
                     {"Peakedness Parameter", {"2.5"}},
                     {"Max Frequency Increment", {""}},
                     {"Cut-off Frequency", {""}},
                     {"Number of Harmonics", {"60"}},
                     {"Wave Directions", {""}},
                     {"Dominant Direction", {""}},
                     {"Wave Spreading Exponent", {""}}}},
                   kRegularAiry, seed("179424673"), kinematics("Superposition Stretching")},
                  "",
                  "\n*WAVE\n TYPE=REGULAR  \n 1.0, 10.0, 0.0, 0.0\n"
                  " TYPE=JONSWAP  FREQUENCY=AREA    SPEC=HSTPGAMMA\n SEED=179424673\n"
                  " 5.0,  11.0,  2.5,  0.05,  0.5,  60,  1,  0.0\n"
                  " TYPE=OCHI-HUBBLE  FREQUENCY=AREA  \n SEED=179424673\n"
                  " 3.0,  12.0,  2.0,  1.5,  6.0,  1.0,  0.05,  0.5,  40,  2,  45.0,  2\n"
                  " TYPE=TORSETHAUGEN FREQUENCY=AREA  \n 4.0,  9.0,  0.05,  0.5,  30,  1,  0.0\n",
                  {},
                  true},
        BlockCase{"UserSpectrumRowsWithTheirTables",
                  {kDynamic},
                  {kUserSpectrum, kUserTable, kUserTable2, kDefaultSeed,
                   {"Wave - Selected Frequencies", 1, {{"Frequency", {"0.1", "0.2"}}}}},
                  "",
                  "\n*WAVE\n TYPE=USER  FREQUENCY=AREA\n SEED=428956419\n 0.05,  100,  1,  0.0\n 0.05, 1.2\n 0.10, 3.4\n"
                  " TYPE=USER  FREQUENCY=AREA\n 0.05,  80,  2,  90.0,  4\n 0.08, 2.0\n"
                  " FREQUENCIES=SELECTED\n 0.1\n 0.2\n",
                  {},
                  true},
        BlockCase{"UserSpectrumWithoutItsSecondTable",
                  {kDynamic},
                  {kUserSpectrum, kUserTable, kDefaultSeed},
                  "",
                  "\n*WAVE\n TYPE=USER  FREQUENCY=AREA\n SEED=428956419\n 0.05,  100,  1,  0.0\n 0.05, 1.2\n 0.10, 3.4\n",
                  {"Wave - User Specified: ERROR: You must define a spectrum for a user defined wave."},
                  false},
        BlockCase{"UserSpectrumFrequencyDomainFirstRowOnly",
                  {kFrequencyDomain},
                  {kUserSpectrum, kUserTable, kDefaultSeed},
                  "",
                  "\n*WAVE\n TYPE=USER  FREQUENCY=AREA\n 0.05,  100,  1,  0.0\n 0.05, 1.2\n 0.10, 3.4\n",
                  {},
                  true},
        // The time history is written after the REGULAR WAVE EQUIVALENT block, as
        // the engines read it.
        BlockCase{"TimeHistoryAfterTheEquivalentRegularWave",
                  {kDynamic},
                  {kRegularAiry, kEquivalentRegular,
                   {"Wave - Time History", 1,
                    {{"File Name", {"waves.txt", "w2.txt"}}, {"Wave Direction", {"", "30.0"}}, {"Y-Offset", {"", "1.0"}},
                     {"Z-Offset", {"", "2.0"}}, {"Time Step", {"", "0.1"}}, {"Start Time", {"", ""}},
                     {"Lower Cut-off Frequency", {"", ""}}, {"Upper Cut-off Frequency", {"", "0.5"}}}},
                   kinematics("MWL Values Above MWL")},
                  "",
                  "\n*WAVE\n TYPE=REGULAR  OPTION=MWL\n 1.0, 10.0, 0.0, 0.0\n"
                  "\n*REGULAR WAVE EQUIVALENT\n 0.95, 1.86\n"
                  " TYPE=HISTORY, FILE=waves.txt,   OPTION=MWL\n 0.0, 0.0, 0.0\n"
                  " TYPE=HISTORY, FILE=w2.txt,   OPTION=MWL\n 30.0, 1.0, 2.0\n 0.1, , , 0.5\n",
                  {},
                  true},
        BlockCase{"EquivalentRegularWaveWithoutWave",
                  {kDynamic},
                  {kEquivalentRegular},
                  "",
                  "",
                  {"WARNING: You must specify a valid wave before requesting an equivalent regular wave", ""},
                  false},
        BlockCase{"StaticAnalysisWithWave",
                  {},
                  {kRegularAiry},
                  "",
                  "\n*WAVE\n TYPE=REGULAR\n 1.0, 10.0, 0.0, 0.0\n",
                  {"WARNING: This is a static analysis and a wave has been specified", ""},
                  true},
        // The remark tests the analysis type alone: a static mooring analysis is
        // not "Static".
        BlockCase{"StaticMooringWithWave",
                  {{"Analysis Type", "Mooring"}, {"Mooring Analysis Type", "Static Fixed"}},
                  {kRegularAiry},
                  "",
                  "\n*WAVE\n TYPE=REGULAR\n 1.0, 10.0, 0.0, 0.0\n",
                  {},
                  true},
        BlockCase{"SeedOfLetters", {kDynamic}, {piersonMoskowitz(""), seed("abc")}, "", kPMBlock, {kSeedWarning}, true},
        // Beyond a 32-bit signed integer: the default, on every platform.
        BlockCase{"SeedBeyondThirtyTwoBits", {kDynamic}, {piersonMoskowitz(""), seed("3000000000")}, "", kPMBlock,
                  {kSeedWarning}, true},
        BlockCase{"SeedLeadingInteger",
                  {kDynamic},
                  {piersonMoskowitz(""), seed("-2147483648x")},
                  "",
                  "\n*WAVE\n TYPE=PIERSON-MOSKOWITZ  FREQUENCY=AREA  SPEC=HSTZ\n SEED=-2147483648\n"
                  " 5.0,  8.0,  0.05,  0.5,  100,  1,  0.0\n",
                  {},
                  true}),
    testName);

// --- Current, Poisson's ratio and coatings.

const MenuItem kRiserSet{"Define Element Sets", 1, {{"Set Name", {"RISER"}}, {"Elements", {"1-10"}}}};

// The option decides and the menu supplies: data without the option is ignored silently, and the
// option without data is an error with no header. In the piecewise case an empty direction takes
// the value of the row above, so the second point prints 30.0, while an empty first row gives 0.0.
// Coatings carry the type in the same way, even through a row without a name: "Internal" on row 2
// becomes TYPE=INTERNAL on row 3.
INSTANTIATE_TEST_SUITE_P(
    Current, LoadCaseBlockTest,
    ::testing::Values(
        BlockCase{"Uniform", {{"Current", "Uniform"}}, {kUniformCurrent}, "", kCurrentBlock, {}, true},
        BlockCase{"UniformWithoutData",
                  {{"Current", "Uniform"}},
                  {},
                  "",
                  "",
                  {"Current - Uniform: ERROR: You must enter data about uniform current."},
                  false},
        BlockCase{"PiecewiseAmbient",
                  {{"Current", "Piecewise linear"}},
                  {{"Current - Piecewise Linear", 2,
                    {{"Elevation Above Datum", {"0.0"}}, {"Velocity", {"0.2"}}, {"Direction", {""}}}}},
                  "",
                  "\n*CURRENT\n TYPE=PIECEWISE LINEAR, OPTION=ASCENDING\n 0.0, 0.2, 0.0\n",
                  {},
                  true},
        BlockCase{"PiecewiseDownFromTheMeanWaterLine",
                  {{"Current", "Piecewise linear-MWL Down"}, {"Current Stretching", "MWL"}},
                  {{"Current - Piecewise Linear - MWL Down", 1,
                    {{"Distance Below Mean Water Line", {"0.0", "100.0"}}, {"Velocity", {"1.0", "0.1"}},
                     {"Direction", {"30.0", ""}}}}},
                  "",
                  "\n*CURRENT\n TYPE=PIECEWISE LINEAR, OPTION=DESCENDING, LEVEL=MWL\n 0.0, 1.0, 30.0\n 100.0, 0.1, 30.0\n",
                  {},
                  true},
        BlockCase{"PiecewiseWithoutData",
                  {{"Current", "Piecewise linear-MWL Down"}},
                  {},
                  "",
                  "",
                  {"Current - Piecewise Linear - MWL Down: ERROR: You must enter data about piecewise current."},
                  false},
        BlockCase{"Subroutine",
                  {{"Current", "User"}},
                  {{"Current - User Subroutine", 1, {{"Current Subroutine File", {"current.f"}}}}},
                  "",
                  "\n*CURRENT\n TYPE=SUBROUTINE,USER=current.f\n",
                  {},
                  true},
        BlockCase{"SubroutineWithoutData",
                  {{"Current", "User"}},
                  {},
                  "",
                  "",
                  {"Current - User Subroutine: ERROR: You must enter a current subroutine filename."},
                  false},
        BlockCase{"NoneIgnoresData", {}, {kUniformCurrent}, "", "", {}, true},
        BlockCase{"PoissonRatios",
                  {},
                  {{"Poisson's Ratio", 2, {{"Element Set", {"", "RISER"}}, {"Poisson's Ratio", {"0.3", ""}}}}},
                  "\n*POISSON\n SET=All\n 0.3\n SET=RISER\n 0.0\n",
                  "",
                  {},
                  true},
        // A row without a name prints its SET line alone; the type is carried.
        BlockCase{"Coatings",
                  {},
                  {kRiserSet,
                   {"Coatings", 1,
                    {{"Set Name", {"All", "RISER", "RISER"}}, {"Type", {"", "Internal", ""}},
                     {"Name", {"Paint", "", "Liner"}}, {"Thickness", {"0.002", "", "0.01"}},
                     {"Mass Density", {"1500", "", ""}}}}},
                  "\n*COATINGS\n SET=All\n TYPE=EXTERNAL\n NAME=Paint, THICKNESS=0.002, DENSITY=1500\n"
                  " SET=RISER\n SET=RISER\n TYPE=INTERNAL\n NAME=Liner, THICKNESS=0.01, DENSITY=\n",
                  "",
                  {},
                  true},
        // An undefined set ends the block, and the file fails.
        BlockCase{"CoatingsOnAnUndefinedSet",
                  {},
                  {kRiserSet,
                   {"Coatings", 1,
                    {{"Set Name", {"RISER", "JUMPER", "All"}}, {"Type", {"", "", ""}}, {"Name", {"", "", "Paint"}},
                     {"Thickness", {"", "", "0.1"}}, {"Mass Density", {"", "", "900"}}}}},
                  "\n*COATINGS\n SET=RISER\n",
                  "",
                  {"Coatings, row 2: ERROR: The set 'JUMPER' is not defined in the menu 'Define Element Sets'."},
                  false}),
    testName);

// --- Slugs.

const MenuItem kRiserFluid{"Internal Fluid", 3,
                           {{"Set Name", {"RISER"}}, {"Level Above Mudline", {"100.0"}}, {"Mass Density", {"800.0"}},
                            {"Internal Pressure", {""}}, {"Velocity", {"2.0"}}, {"Coriolis Force", {""}},
                            {"Axial Inertia", {""}}, {"Lateral Inertia", {""}}}};
// Stands before the SLUG block in the expected texts. The fourth value, 2.0, is the fluid's
// velocity, and it returns as the fourth value of each slug line, because the Slugs menu has no
// velocity column of its own.
const std::string kRiserFluidBlock =
    "\n*INTERNAL FLUID\n SET=RISER\n 100.0, 800.0, 0.0, 2.0, 1, 1, LATERAL_INERTIA=INCLUDE\n";
// The four lists have to be equally long, one cell for each row. Length and density are fixed so
// that the times are easy to follow: at the fluid's velocity of 2.0, a slug of length 10.0 clears
// 10 / 2 = 5 after its start.
MenuItem slugs(std::vector<std::string> sets, std::vector<std::string> starts, std::vector<std::string> counts,
               std::vector<std::string> lags) {
    // The parentheses matter: they select the constructor that repeats a value, so three sets give
    // three cells of "10.0".
    const std::vector<std::string> lengths(sets.size(), "10.0");
    const std::vector<std::string> densities(sets.size(), "800.0");
    return {"Slugs",
            1,
            {{"Set Name", sets},
             {"Slug Length", lengths},
             {"Slug Density", densities},
             {"Start Time", starts},
             {"No. of Slugs", counts},
             {"Time Lag", lags}}};
}

// Slug numbers run on across rows. In "SlugsThatDoNotOverlap" the first row makes slugs 1 and 2,
// over 0 to 5 and 10 to 15, and the second row starts at number 3, over 20 to 25. An empty count
// means one slug and leaves count and lag off the line. Refused rows use up no numbers: in
// "CountsRefused" the fourth row still starts at 1. The set name is matched without regard to case
// but printed as it was entered.
INSTANTIATE_TEST_SUITE_P(
    Slugs, LoadCaseBlockTest,
    ::testing::Values(
        BlockCase{"WithoutInternalFluid",
                  {},
                  {slugs({"RISER"}, {"0.0"}, {""}, {""})},
                  "",
                  "",
                  {"Slugs: ERROR: Internal Fluid data must be specified in the same analysis as Slugs."},
                  false},
        // The block stops at the set without internal fluid; the check does not run.
        BlockCase{"SetWithoutInternalFluid",
                  {},
                  {kRiserFluid, slugs({"riser", "jumper", "riser"}, {"0.0", "0.0", "50.0"}, {"", "", ""}, {"", "", ""})},
                  "",
                  kRiserFluidBlock + "\n*SLUG\n SET=riser\n 1, 10.0, 800.0, 2.0, 0.0\n",
                  {"Slugs: ERROR: Element set \"jumper\" does not contain internal fluid."},
                  false},
        // Slugs that clear before the next starts pass the check: no report.
        BlockCase{"SlugsThatDoNotOverlap",
                  {},
                  {kRiserFluid, slugs({"RISER", "riser"}, {"0.0", "20.0"}, {"2", "1"}, {"10.0", ""})},
                  "",
                  kRiserFluidBlock + "\n*SLUG\n SET=RISER\n 1, 10.0, 800.0, 2.0, 0.0, 2, 10.0\n"
                                     " SET=riser\n 3, 10.0, 800.0, 2.0, 20.0\n",
                  {},
                  true},
        // Counts that are not positive, or that take the total beyond the limit,
        // are refused row by row; the rows after them are written and checked.
        BlockCase{"CountsRefused",
                  {},
                  {kRiserFluid, slugs({"RISER", "RISER", "RISER", "RISER"}, {"0.0", "0.0", "0.0", "40.0"},
                                      {"-3", "100000000", "abc", "2"}, {"", "", "", "10.0"})},
                  "",
                  kRiserFluidBlock + "\n*SLUG\n SET=RISER\n 1, 10.0, 800.0, 2.0, 40.0, 2, 10.0\n",
                  {"Slugs, row 1: ERROR: The number of slugs \"-3\" is not a positive integer.",
                   "Slugs, row 2: ERROR: The number of slugs \"100000000\" takes the total beyond 1000000 slugs.",
                   "Slugs, row 3: ERROR: The number of slugs \"abc\" is not a positive integer."},
                  false}),
    testName);

// ---------------------------------------------------------------------------
// The slug check on its own.

// Each slug's overlaps found by comparing it with every earlier slug of its set.
std::vector<std::vector<int>> overlapsByPairs(const std::vector<SlugRow>& rows) {
    // A deliberately plain reference for checkSlugs. Its cost grows with the square of the number
    // of slugs, which suits the few hundred of the random test but not the long trains further
    // down.
    struct Slug {
        std::string set;
        float start, clear;
    };
    // Holds the slugs of all sets in one list, because the report numbers them across sets:
    // position j is slug number j + 1, even if the slugs in between belong to other sets.
    std::vector<Slug> slugs;
    std::vector<std::vector<int>> result;
    for (const SlugRow& row : rows) {
        const float length = std::strtof(row.length.c_str(), nullptr);
        const float speed = std::strtof(row.velocity.c_str(), nullptr);
        // An empty lag is read by strtof as 0, so the slugs of such a row start together and
        // overlap one another when their span is not reversed. The texts "nan" and "inf" are
        // accepted by strtof as well, and reach the comparisons below as such.
        const float lag = std::strtof(row.lag.c_str(), nullptr);
        float start = std::strtof(row.start.c_str(), nullptr);
        // The start time moves on by adding the lag once per slug, so a row with start 20, lag 10
        // and count 3 gives 20, 30 and 40. A count of zero or less would give no slug.
        for (long long i = 0; i < row.count; ++i, start += lag) {
            // The clearing time is start + length / speed: 20 + 10 / 2 = 25. A negative speed or
            // length puts it before the start, as in 20 + 10 / -1 = 10, and is kept in that order.
            // At speed zero the division is avoided and the slug counts as present until 1.0e10.
            // The set name is converted to upper case, so "riser" and "RISER" are one set.
            const Slug k{toUpper(row.set), start, speed != 0.0f ? start + length / speed : 1.0e10f};
            std::vector<int> found;
            for (std::size_t j = 0; j < slugs.size(); ++j) {
                const Slug& o = slugs[j];
                if (o.set != k.set) continue;
                // True if the new slug starts within the older span, clears within it, or covers
                // it. The ends count, so 0 to 5 and 5 to 10 overlap. The comparisons must not be
                // tidied into sorted ends: against a reversed span of 20 to 10, a slug from 15 to
                // 17 matches through the third condition alone. A start that is not a number makes
                // all three false, so that slug overlaps nothing.
                if ((k.start >= o.start && k.start <= o.clear) || (k.clear >= o.start && k.clear <= o.clear) ||
                    (k.start <= o.start && k.clear >= o.clear))
                    found.push_back(static_cast<int>(j) + 1);
            }
            // A list is stored even when it is empty, which keeps the result aligned with the slug
            // numbers. The slug joins the list after its own search, so it is not compared with
            // itself, but the next slug of the same row is compared with it.
            result.push_back(found);
            slugs.push_back(k);
        }
    }
    return result;
}

// The overlaps listed in the report's slug lines.
std::vector<std::vector<int>> overlapsInReport(const std::string& report) {
    // Turns the report back into the form that overlapsByPairs returns, one list for each slug
    // line in the order of the report, so that the two can be compared directly.
    std::vector<std::vector<int>> result;
    std::size_t begin = 0;
    while (begin < report.size()) {
        std::size_t end = report.find('\n', begin);
        // A last line without a newline is still read: its end becomes the length of the text, and
        // the next start then lies beyond it, which ends the loop.
        if (end == std::string::npos) end = report.size();
        const std::string line = report.substr(begin, end - begin);
        begin = end + 1;
        // A slug line: number, start, length, speed and clear, each ended by a tab.
        if (line.size() < 4 || line[3] < '0' || line[3] > '9' || std::count(line.begin(), line.end(), '\t') != 5)
            continue;
        std::vector<int> found;
        // What follows the fifth tab is the list of overlapping slug numbers. It is empty for a
        // slug without overlaps, and the loop below then adds nothing.
        const std::string tail = line.substr(line.rfind('\t') + 1);
        std::size_t pos = 0;
        while (pos < tail.size()) {
            std::size_t used = 0;
            // stoi skips leading blanks and reports how many characters it used, blanks included.
            // For the tail "  3  7" it takes three characters for the 3 and three more for the 7.
            // The list has to end in a digit, because stoi throws when blanks alone remain.
            found.push_back(std::stoi(tail.substr(pos), &used));
            pos += used;
        }
        result.push_back(found);
    }
    return result;
}

// Rows of every shape (reversed spans from negative speeds and lengths, still
// fluid, times that are not numbers or infinite, sets in mixed case, slugs of one
// row overlapping each other): the report
// lists for each slug exactly the earlier slugs of its set that overlap it.
TEST(SlugCheck, ReportsEveryOverlapOfEachSlug) {
    // A fixed start value makes the rows the same in each run, so a failure can be repeated. The
    // order of the draws matters too: adding or moving a call of next changes the rows that
    // follow.
    unsigned seed = 12345;
    const auto next = [&](int n) {
        seed = seed * 1103515245u + 12345u;
        // The upper bits are used because the low bits of such a generator repeat after short
        // periods. The result lies between 0 and n - 1.
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
    };
    // Three of the four spellings name the same set once case is ignored, so most rows compete in
    // one set while "jumper" checks that sets stay apart.
    const char* const sets[] = {"riser", "RISER", "jumper", "Riser"};
    const char* const speeds[] = {"2.0", "1.0", "-1.0", "0.5", "4.0"};
    std::vector<SlugRow> rows;
    for (int r = 0; r < 60; ++r) {
        SlugRow row;
        row.set = sets[next(4)];
        // One to four slugs for each row, so the 60 rows make between 60 and 240 slugs, few enough
        // for the comparison by pairs.
        row.count = 1 + next(4);
        row.start = next(20) == 0 ? "nan" : std::to_string(next(200));
        row.lag = next(3) == 0 ? "" : std::to_string(next(30));
        // Mostly lengths from -5 to 34, and about one in twenty infinite. A negative length with a
        // positive speed reverses the span, and with the speed -1.0 it gives a forward one again.
        row.length = next(20) == 0 ? "inf" : std::to_string(next(40) - 5);
        row.velocity = speeds[next(5)];
        rows.push_back(row);
    }
    std::string report;
    // The return value is not examined here, since the report is what is under test. It has to
    // list each slug, also those without overlaps, or the two results would differ in length.
    checkSlugs(rows, report);
    const std::vector<std::vector<int>> expected = overlapsByPairs(rows);
    EXPECT_EQ(overlapsInReport(report), expected);
    // Guards the comparison above: if the random rows hardly overlapped, lists that are nearly all
    // empty would agree and prove little.
    std::size_t overlapping = 0;
    for (const auto& found : expected) overlapping += !found.empty();
    EXPECT_GT(overlapping, 10u);  // the rows do overlap
}

// Long trains of slugs that never meet are checked without comparing every pair.
TEST(SlugCheck, LongTrainsPass) {
    // Each train starts a slug every 10 and each slug clears after 10 / 2 = 5, so the gaps stay
    // open. Comparing each pair within the two sets would take about 22 billion steps, so a check
    // that did so would show as a test that hardly ends.
    std::vector<SlugRow> rows;
    for (const char* set : {"riser", "jumper"})
        rows.push_back(SlugRow{set, 150000, "0.0", "10.0", "10.0", "2.0"});
    std::string report;
    EXPECT_TRUE(checkSlugs(rows, report));
    // One slug more, overlapping the last of the first train: the report lists all.
    rows.push_back(SlugRow{"RISER", 1, "1499990.0", "", "10.0", "2.0"});
    // The last slug of the first train starts at 149999 * 10 = 1499990, which is where the added
    // slug starts. The start times are whole numbers below 2^24, so float holds them exactly and
    // the expected overlap does not depend on rounding.
    EXPECT_FALSE(checkSlugs(rows, report));
    EXPECT_NE(report.find("Total number of slugs: 300001\n"), std::string::npos);
    // The added slug is number 300001, after 150000 slugs of each train, and its one partner is
    // number 150000, the end of the "riser" train. This also shows that "RISER" joins "riser", and
    // that the "jumper" slug with the same times is not listed.
    EXPECT_NE(report.find("\n300001\t1499990.000\t 10.000\t  2.000\t1499995.000\t 150000\n"), std::string::npos);
}

// ---------------------------------------------------------------------------
// The bundled dynamic example converts through the driver with an empty error
// block, and carries the blocks of its load case.
TEST_F(LoadCaseTest, DynamicExampleConvertsCleanly) {
    // The example is copied into the scratch folder first, because the driver's keyword file is
    // then read from there under the same base name.
    const fs::path input =
        write("dynamic.kv3", test::readFile(fs::path(KV3D_FIXTURES) / ".." / ".." / "examples" / "dynamic.kv3"));
    // Runs through the driver and not through convert, so the frame's complete tables are in use
    // and blocks outside this file's selection, such as WINCH and DAMPING, can be checked too.
    const ConversionOutcome outcome = convertFile(input.string());
    // ASSERT stops the test here, because without a converted file the searches below would report
    // a series of failures with the same cause.
    ASSERT_EQ(outcome.count, 1);
    const std::string key = test::readFile(path("dynamic.KEY"));
    // Searches for the heading of the error block, which warnings open as well as errors, so the
    // example has to convert without either. On failure the whole keyword file is printed,
    // messages included.
    EXPECT_EQ(key.find("\nC Errors encountered"), std::string::npos) << key;
    EXPECT_NE(key.find("\n*ANALYSIS TYPE\n TYPE=DYNAMIC"), std::string::npos);
    // Each text begins with a newline and the asterisk, so it matches a keyword at the start of a
    // line and not the same word inside a comment or title. Most also end in a newline, which
    // rules out a longer keyword with the same beginning; the WAVE text stays open because options
    // follow the type.
    for (const char* block : {"\n*BOUNDARY\n", "\n*WAVE\n TYPE=JONSWAP", "\n*CURRENT\n", "\n*INTERNAL FLUID\n",
                              "\n*SLUG\n", "\n*WINCH\n SET=HANGOFF\n", "\n*DAMPING\n",
                              "\n*TIMETRACE\n"})
        EXPECT_NE(key.find(block), std::string::npos) << block;
}

}  // namespace
}  // namespace kv3d
