// Solution control and output requests of the analysis load case: damping, the
// time axis, time stepping and the small solution blocks; restart, database and
// timetrace requests; winches, wake interference and VIV. Each case converts a
// small GUI input file through the frame's own rows of these blocks (their
// conditions included) and compares the file byte for byte with text derived by
// hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/loadcase/analysis_kind.h"
#include "analysis/model/frame.h"
#include "catalogue/reader/reader.h"
#include "conversion/conversion.h"
#include "entry/modules.h"
#include "platform/text_file.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace kv3d {
namespace {

using Columns = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The error block of a keyword file holding these log lines.
std::string errorBlock(const std::vector<std::string>& lines) {
    // No log lines means no error block at all, heading included, so a case with an empty log also
    // asserts that the writers reported nothing.
    if (lines.empty()) return "";
    // The heading is framed by bare "C" lines, and the same bare line closes the block in the
    // return below. A log of one line "x" gives five lines: "C", the heading, "C", "C x", "C".
    std::string text = "C\nC Errors encountered during file generation:\nC\n";
    // An empty entry becomes "C " with its trailing blank, which is not the same as the bare "C"
    // of the frame. Cases use "" entries for messages that are followed by an empty line, and a
    // message that breaks into two lines needs two entries here, as the winch warnings do with
    // "This data will be ignored."
    for (const std::string& line : lines) text += "C " + line + "\n";
    return text + "C\n";
}

// One row of the parameter tables. It is an aggregate filled by position, so a new field belongs
// at the end with a default, or the existing braces shift their meaning. The test turns gui into a
// file, runs the named rows over it and rebuilds the expected output from blocks, log and restart.
struct BlocksCase {
    const char* label;
    std::string gui;                  // the GUI input file
    // The order in this list does not matter, because rowsNamed returns the rows in the frame's
    // order. What matters is the spelling and the number: every label has to find its row, or the
    // test stops before any conversion. A listed row may still print nothing when its own
    // condition fails, and several cases rely on that.
    std::vector<std::string> rows;    // labels of the load-case rows written
    // Holds the text between the load case heading and the error block. Each keyword block begins
    // with a blank line, hence the leading newline in the cases. Trailing blanks count as well: a
    // step and ramp time that were not given leave " 0.0, 100, , " with the blank after the last
    // comma.
    std::string blocks;               // what the rows print
    // The lines are given in the order they were logged and without their "C " prefix, which
    // errorBlock adds. Where a message carries a row number, that number counts the rows of the
    // menu from 1.
    std::vector<std::string> log;     // the error block's lines
    // The value writeAnalysisFile has to return. In these tables a case that logs an ERROR expects
    // false and a case with nothing worse than a WARNING expects true, even where the ERROR leaves
    // the printed block complete. It has no default of its own, so a case that leaves it out would
    // silently expect false.
    bool result;
    // Changes the expected text and nothing in the conversion; the job becomes a restart through
    // the "Restart" menu in its gui text. A case that gives that menu must therefore set this flag
    // too, or the comparison fails on the missing model heading.
    bool restart = false;             // no "$MODEL" section
};
// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of BlocksCase. Without it a failing case would be shown as a dump of the object's bytes instead
// of its label.
void PrintTo(const BlocksCase& c, std::ostream* os) { *os << c.label; }

// The frame's load-case rows with these labels, in the frame's order.
std::vector<BlockRow> rowsNamed(const std::vector<std::string>& labels) {
    std::vector<BlockRow> rows;
    // The frame's rows form the outer loop, which is what gives the result the frame's order
    // whatever the order of the labels. A row is copied whole, so its condition comes along with
    // its writer. A label that matches no row adds nothing and raises no error here, which is why
    // both callers compare the sizes afterwards.
    for (const BlockRow& row : loadCaseBlockRows())
        for (const std::string& label : labels)
            if (label == row.label) rows.push_back(row);
    return rows;
}

// Joins the scratch directory helpers write() and path() with a test parameter. All the tables
// below feed this one fixture, and a table's prefix keeps its cases apart: the label
// FrequencyDomain occurs under both Solution and Winch. Within one table the labels must be unique
// and made of letters, digits or underscores, since GoogleTest builds the test names from them.
class LoadCaseBlocksTest : public test::ScratchTest,
                           public ::testing::WithParamInterface<BlocksCase> {};

// Runs one case from GUI text to keyword file: write the input, read it into a new Conversion, run
// the chosen rows into an output file, then compare the bytes and the return value. The steps up
// to the comparison use ASSERT, because each needs the one before; the two final checks use
// EXPECT, so a wrong text does not hide a wrong result.
TEST_P(LoadCaseBlocksTest, WritesTheBlocks) {
    const BlocksCase& c = GetParam();
    const std::vector<BlockRow> rows = rowsNamed(c.rows);
    // Catches a label that is misspelt here or renamed in the frame. Without this check such a row
    // would simply be absent, and a case that expects no output would pass without having run
    // anything.
    ASSERT_EQ(rows.size(), c.rows.size());

    // A new Conversion for each case keeps menus, options and logged messages of one case out of
    // the next.
    auto conversion = std::make_unique<Conversion>();
    // The module is selected before the GUI file is read, the same order as in the other two
    // places that read a job. The result of findModule is dereferenced at once, so module 1 has to
    // exist for these tests to run.
    selectModule(*conversion, *findModule(1));
    const fs::path input = write("job.kv3", c.gui);
    std::FILE* f = std::fopen(input.string().c_str(), "r");
    // ASSERT_NE leaves the test function on a null stream, so neither readGuiFile nor fclose is
    // reached with one.
    ASSERT_NE(f, nullptr);
    readGuiFile(*conversion, f);
    // The stream belongs to the test: readGuiFile reads from it and the test closes it. The
    // writers below work from the Conversion and no longer need the input.
    std::fclose(f);

    const fs::path output = path("job.KEY");
    TextFile file;
    ASSERT_TRUE(file.create(output.string()));
    // The last argument limits the load case to the chosen rows, and the empty one before it goes
    // with a model section that has a heading but no content in the expected text. The result is
    // kept rather than checked here, so that the file is closed and compared even when the
    // conversion reports failure, which many cases expect.
    const bool result = writeAnalysisFile(*conversion, file, {}, rows);
    // Closing has to come before the comparison, since text still held in a buffer would be
    // missing when the file is read back. A close that reports failure ends the test at this
    // point, so a short file is not mistaken for a wrong block.
    ASSERT_TRUE(file.close());

    // Rebuilds the whole file, not just the blocks, so stray output before, between or after them
    // fails too. With no blocks and no log, as in FrequencyDomainHasNoTime, the result is the two
    // headings and nothing else: "\n$MODEL\n\n$LOAD CASE\n". A restart case starts directly with
    // "\n$LOAD CASE\n".
    const std::string expected = std::string(c.restart ? "" : "\n$MODEL\n") + "\n$LOAD CASE\n" +
                                 c.blocks + errorBlock(c.log);
    EXPECT_EQ(test::readFile(output), expected);
    EXPECT_EQ(result, c.result);
}

// Builds the text of a GUI file from options, which are name and value pairs, and menus, which are
// a name, columns and a version number. A column holds one cell per row, so the columns of a menu
// are given the same length. Leaving a column out is how the cases reach a default: without "Mass
// Damping Coefficient" the damping line ends in 0.0.
std::string gui(const std::vector<std::pair<std::string, std::string>>& options,
                const std::vector<std::tuple<std::string, Columns, int>>& menus) {
    test::GuiFile file;
    // Menus go in before options, each group in the order given. The version is handed on
    // unchanged and belongs to the menu, so a new case should repeat the number used elsewhere for
    // the same menu, for example 3 for "Damping" and 2 for "Damping - Deformation".
    for (const auto& [name, columns, version] : menus) file.menu(name, columns, version);
    for (const auto& [name, value] : options) file.option(name, value);
    return file.text();
}

// Cases that leave this option out are treated as static: StaticAnalysisWarns passes no options
// and gets the warning about static analyses. A case that is meant to be free of such warnings
// therefore has to name its analysis type.
const std::pair<std::string, std::string> kDynamic{"Analysis Type", "Dynamic"};
// This type counts as dynamic for isDynamicAnalysis, yet it has menus of its own for damping and
// tolerance, and rows such as TIME and DATABASE print nothing for it. Cases with this option often
// supply time-domain data as well, to show that the writers pass over it.
const std::pair<std::string, std::string> kFrequencyDomain{"Analysis Type",
                                                           "Frequency Domain Dynamic"};

// The three rows belong together. The check prints no block itself but compares the sets of the
// damping menus, and outside the frequency domain its failure keeps the two writers after it from
// printing. The writers still make checks of their own: a ratio row without a period stops after
// its SET line, so in RatioNeedsPeriodForRandomSea RISER is complete, BUOY has its name alone and
// ANCHOR never appears.
const std::vector<std::string> kDampingRows = {"damping check", "DAMPING", "DAMPING RATIO"};

// ---------------------------------------------------------------------------
// Damping.

INSTANTIATE_TEST_SUITE_P(
    Damping, LoadCaseBlocksTest,
    ::testing::Values(
        BlocksCase{"StandardConstant",
                   gui({kDynamic},
                       {{"Damping",
                         {{"Element Set Name", {"All"}},
                          {"Stiffness Damping Coefficient", {"0.01"}},
                          {"Mass Damping Coefficient", {"0.02"}}},
                         3},
                        {"Damping - Formulation", {{"Damping Formulation", {"Constant"}}}, 1}}),
                   kDampingRows,
                   "\n*DAMPING\n OPTION=CONSTANT\n TYPE=STANDARD\n SET=All\n 0.01, 0.02\n",
                   {},
                   true},
        // Both rows are printed, then the ERROR.
        BlocksCase{"AllAfterAnotherSet",
                   gui({kDynamic},
                       {{"Damping",
                         {{"Element Set Name", {"RISER", "All"}},
                          {"Stiffness Damping Coefficient", {"0.01", "0.03"}},
                          {"Mass Damping Coefficient", {"0.02", "0.04"}}},
                         3}}),
                   kDampingRows,
                   "\n*DAMPING\n OPTION=UPDATED\n TYPE=STANDARD\n SET=RISER\n 0.01, 0.02\n"
                   " SET=All\n 0.03, 0.04\n",
                   {"Damping: ERROR: If properties are defined for element set \"All\" then they "
                    "may not also be specified for other element sets."},
                   false},
        // The All flag of the standard group carries into the deformation group:
        // its first row passes, its second is the ERROR that ends it.
        BlocksCase{"AllCarriesIntoDeformation",
                   gui({kDynamic},
                       {{"Damping", {{"Stiffness Damping Coefficient", {"0.01"}}}, 3},
                        {"Damping - Deformation",
                         {{"Element Set Name", {"RISER", "BUOY", "ANCHOR"}},
                          {"Axial Coefficient", {"1", "5", "9"}},
                          {"Bending Coefficient", {"2", "6", "9"}},
                          {"Torsion Coefficient", {"3", "7", "9"}},
                          {"Mass Coefficient", {"4", "8", "9"}}},
                         2}}),
                   kDampingRows,
                   "\n*DAMPING\n OPTION=UPDATED\n TYPE=STANDARD\n SET=All\n 0.01, 0.0\n"
                   " TYPE=DEFORMATION\n SET=RISER\n 1, 2, 3, 4\n SET=BUOY\n 5, 6, 7, 8\n",
                   {"Damping - Deformation: ERROR: If properties are defined for element set "
                    "\"All\" then they may not also be specified for other element sets."},
                   false},
        // Set names compared without blanks and case: each pair is an ERROR with
        // the row of its first menu; neither damping block is written, TIME is.
        BlocksCase{"ConflictsDropBothBlocks",
                   gui({kDynamic},
                       {{"Damping", {{"Element Set Name", {"BUOY", " riser "}}}, 3},
                        {"Damping - Deformation", {{"Element Set Name", {"RISER"}}}, 2},
                        {"Damping Ratio",
                         {{"Element Set", {"Riser"}},
                          {"Damping Ratio", {"0.05"}},
                          {"Damping Period", {"10"}}},
                         1},
                        {"Time - Fixed", {{"Finish Time", {"100"}}}, 1}}),
                   {"damping check", "DAMPING", "DAMPING RATIO", "TIME"},
                   "\n*TIME\n STEP=FIXED\n 0.0, 100, , \n\n*RAMP\n TYPE=NONLINEAR\n",
                   {"Damping, row 2: ERROR: You may not specify both Damping Coefficients and "
                    "Damping Deformation for the same set;  riser ",
                    "Damping, row 2: ERROR: You may not specify both Damping Coefficients and "
                    "Damping Ratio for the same set;  riser ",
                    "Damping - Deformation, row 1: ERROR: You may not specify both Damping "
                    "Deformation Coefficients and Damping Ratio for the same set; RISER"},
                   false},
        // Several rows of the second menu naming the row's set give one ERROR for
        // that row, not one line repeated per match.
        BlocksCase{"OneErrorPerConflictingRow",
                   gui({kDynamic},
                       {{"Damping", {{"Element Set Name", {"All"}}}, 3},
                        {"Damping Ratio",
                         {{"Element Set", {"All", "all", " ALL"}},
                          {"Damping Ratio", {"0.05", "0.05", "0.05"}},
                          {"Damping Period", {"10", "10", "10"}}},
                         1}}),
                   kDampingRows, "",
                   {"Damping, row 1: ERROR: You may not specify both Damping Coefficients and "
                    "Damping Ratio for the same set; All"},
                   false},
        // The static warning names menu "Damping" even when only the deformation
        // coefficients are given; the block is still written.
        BlocksCase{"StaticAnalysisWarns",
                   gui({},
                       {{"Damping - Deformation",
                         {{"Element Set Name", {""}},
                          {"Axial Coefficient", {"1"}},
                          {"Bending Coefficient", {"2"}},
                          {"Torsion Coefficient", {"3"}},
                          {"Mass Coefficient", {"4"}}},
                         2}}),
                   kDampingRows,
                   "\n*DAMPING\n OPTION=UPDATED\n TYPE=DEFORMATION\n SET=All\n 1, 2, 3, 4\n",
                   {"Damping: WARNING: Damping is ignored in static analyses"},
                   true},
        BlocksCase{"RatioNeedsPeriodForRandomSea",
                   gui({kDynamic},
                       {{"Damping Ratio",
                         {{"Element Set", {"RISER", "BUOY", "ANCHOR"}},
                          {"Damping Ratio", {"0.05", "0.02", "0.01"}},
                          {"Damping Period", {"12", "", "8"}}},
                         1}}),
                   kDampingRows,
                   "\n*DAMPING RATIO\n OPTION=UPDATED\n SET=RISER\n 0.05, 12\n SET=BUOY\n",
                   {"Damping Ratio, row 2: ERROR: You must specify a value for Damping Period if "
                    "you have requested anything other than a single regular wave"},
                   false},
        BlocksCase{"RatioWithoutPeriodForOneRegularWave",
                   gui({kDynamic},
                       {{"Wave - Regular Airy", {{"Amplitude", {"2.0"}}, {"Wave Period", {"10"}}}, 1},
                        {"Damping Ratio", {{"Damping Ratio", {"0.05"}}}, 1}}),
                   kDampingRows, "\n*DAMPING RATIO\n OPTION=UPDATED\n SET=All\n 0.05, \n", {}, true},
        // Frequency domain: both menus given is an ERROR from each writer, and
        // neither block is written.
        BlocksCase{"FrequencyDomainConflict",
                   gui({kFrequencyDomain},
                       {{"Frequency Domain - Damping",
                         {{"Stiffness Damping Coefficient", {"0.01"}},
                          {"Mass Damping Coefficient", {"0.02"}}},
                         1},
                        {"Frequency Domain - Damping Ratio", {{"Damping Ratio", {"0.05"}}}, 1}}),
                   kDampingRows, "",
                   {"Frequency Domain - Damping: ERROR: Cannot specify both Damping Ratio and "
                    "Damping Coefficients for a Frequency Domain Dynamic analysis.",
                    "",
                    "Frequency Domain - Damping Ratio: ERROR: Cannot specify both Damping Ratio "
                    "and Damping Coefficients for a Frequency Domain Dynamic analysis.",
                    ""},
                   false},
        // Frequency domain: the damping writers run although the check failed.
        BlocksCase{"FrequencyDomainWritesDespiteCheck",
                   gui({kFrequencyDomain},
                       {{"Damping", {{"Element Set Name", {"All"}}}, 3},
                        {"Damping Ratio", {{"Damping Ratio", {"0.05"}}}, 1},
                        {"Frequency Domain - Damping",
                         {{"Stiffness Damping Coefficient", {"0.01"}},
                          {"Mass Damping Coefficient", {""}}},
                         1}}),
                   kDampingRows, "\n*DAMPING\n 0.01, 0.0\n",
                   {"Damping, row 1: ERROR: You may not specify both Damping Coefficients and "
                    "Damping Ratio for the same set; All"},
                   false}),
    [](const ::testing::TestParamInfo<BlocksCase>& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------------------
// Time axis, time stepping and the small solution blocks.

const std::vector<std::string> kTimeRows = {"TIME", "TIME STEPPING"};

// The cases fix where each error cuts the output. A start of 10 with a finish of 10 is refused
// before the heading, because the start must be strictly lower. A step of 200 in a run of 100 - 0
// = 100 is refused after " STEP=FIXED", and "1x" ends the same way since it is not accepted as a
// number. A Re window from 40 to 30 costs its own line alone. In the variable case the fourth step
// value has no input column: 0.055 is the mean of 0.1 and 0.01.
INSTANTIATE_TEST_SUITE_P(
    Time, LoadCaseBlocksTest,
    ::testing::Values(
        // The Timestep ERROR stops the block before its values and before RAMP.
        BlocksCase{"FixedStepLongerThanRun",
                   gui({},
                       {{"Time - Fixed",
                         {{"Start Time", {"0"}}, {"Finish Time", {"100"}}, {"Time Step", {"200"}}},
                         1}}),
                   kTimeRows, "\n*TIME\n STEP=FIXED\n",
                   {"Time - Fixed: ERROR: Timestep must be less than or equal Finish Time - Start "
                    "Time"},
                   false},
        BlocksCase{"FixedStepWithTextAfterTheNumber",
                   gui({},
                       {{"Time - Fixed",
                         {{"Start Time", {"0"}}, {"Finish Time", {"100"}}, {"Time Step", {"1x"}}},
                         1}}),
                   kTimeRows, "\n*TIME\n STEP=FIXED\n",
                   {"Time - Fixed: ERROR: Timestep must be less than or equal Finish Time - Start "
                    "Time"},
                   false},
        BlocksCase{"StartNotBeforeFinish",
                   gui({}, {{"Time - Fixed", {{"Start Time", {"10"}}, {"Finish Time", {"10"}}}, 1}}),
                   kTimeRows, "",
                   {"Time - Fixed: ERROR: Row 1: Start (10) must be less than End (10)"}, false},
        // Static: the Re output and ramp WARNINGs; no time stepping.
        BlocksCase{"FixedLinearRampStatic",
                   gui({},
                       {{"Time - Fixed",
                         {{"Start Time", {"0"}},
                          {"Finish Time", {"100"}},
                          {"Time Step", {"0.1"}},
                          {"Ramp Type", {"Linear"}},
                          {"Ramp Time", {"10"}}},
                         1},
                        {"Re Output",
                         {{"Coefficient Output Start Time", {"5"}},
                          {"Coefficient Output Finish Time", {"50"}}},
                         1}}),
                   kTimeRows,
                   "\n*TIME\n STEP=FIXED\n 0, 100, 0.1, 10\n 5, 50\n\n*RAMP\n TYPE=LINEAR\n",
                   {"Re Output: WARNING: Re Output data is only relevant for dynamic analysis.", "",
                    "Time - Fixed: WARNING: Specifying a ramp in a static anlysis has no effect. "
                    "Loads will be ramped on over the whole analysis"},
                   true},
        // Quasi-static counts as dynamic: no warnings; generalised alpha.
        BlocksCase{"VariableQuasiStaticGeneralisedAlpha",
                   gui({{"Analysis Type", "Quasi-static"},
                        {"Time", "Variable"},
                        {"Time Stepping", "Generalised Alpha"}},
                       {{"Time - Variable",
                         {{"Start Time", {"0"}},
                          {"Finish Time", {"200"}},
                          {"Ramp Time", {"20"}},
                          {"Suggested Time Step", {"0.1"}},
                          {"Minimum Time Step", {"0.01"}},
                          {"Maximum Time Step", {"0.5"}}},
                         1},
                        {"Re Output", {{"Coefficient Output Finish Time", {"100"}}}, 1},
                        {"Time Stepping - Generalised Alpha", {{"Alpha-f", {"0.3"}}}, 1}}),
                   kTimeRows,
                   "\n*TIME\n STEP=VARIABLE\n 0, 200, 20\n 0.1, 0.01, 0.5, 0.055\n 0.0, 100\n"
                   "\n*RAMP\n TYPE=NONLINEAR\n"
                   "\n*TIME STEPPING\n TYPE=GENERALISED ALPHA\n 0.3, 0.0\n",
                   {},
                   true},
        // A failing Re output window is an ERROR; TIME and RAMP are complete.
        BlocksCase{"DynamicHilberHughesAndBadReWindow",
                   gui({kDynamic},
                       {{"Time - Fixed", {{"Finish Time", {"50"}}, {"Time Step", {"0.1"}}}, 1},
                        {"Re Output",
                         {{"Coefficient Output Start Time", {"40"}},
                          {"Coefficient Output Finish Time", {"30"}}},
                         1},
                        {"Time Stepping - Hilber-Hughes",
                         {{"Hilber Hughes damping coefficient", {"-0.1"}}},
                         1}}),
                   kTimeRows,
                   "\n*TIME\n STEP=FIXED\n 0.0, 50, 0.1, \n\n*RAMP\n TYPE=NONLINEAR\n"
                   "\n*TIME STEPPING\n TYPE=HILBER-HUGHES\n -0.1\n",
                   {"Re Output: ERROR: Row 1: Start (40) must be less than End (30)"},
                   false},
        BlocksCase{"StaticMooringHasNoTimeStepping",
                   gui({{"Analysis Type", "Mooring"}, {"Mooring Analysis Type", "Static Mooring"}},
                       {{"Time - Fixed", {{"Finish Time", {"50"}}}, 1}}),
                   kTimeRows, "\n*TIME\n STEP=FIXED\n 0.0, 50, , \n\n*RAMP\n TYPE=NONLINEAR\n", {},
                   true},
        BlocksCase{"FrequencyDomainHasNoTime",
                   gui({kFrequencyDomain}, {}), kTimeRows, "", {}, true}),
    [](const ::testing::TestParamInfo<BlocksCase>& info) { return std::string(info.param.label); });

// Both cases of the table ask for all nine rows and leave the choice to the rows' conditions. The
// static time-domain job drops TIME STEPPING, NONLINEAR STATIC and, through its "No Database"
// option, DATABASE. A row wrongly printed in the other domain would therefore show up as extra
// text.
const std::vector<std::string> kSolutionRows = {
    "CLASHING SOLUTION", "TIME", "TIME STEPPING", "NONLINEAR STATIC", "DATABASE",
    "INTEGRATION",       "PRINT", "TOLERANCE",    "CONSTRAINT"};

// Supplies the menus of both domains at once, so that each case also proves that the other
// domain's data is ignored. The tolerance shows it best: the time domain prints 0.01 from
// "Tolerance", while the frequency domain prints 30 iterations from its own menu and no trace of
// 0.01. The two arguments vary the clashing block.
std::vector<std::tuple<std::string, Columns, int>> solutionMenus(const char* axis,
                                                                 const char* output) {
    // Each menu has a single row and few columns, so most printed lines mix given and default
    // values. For the nonlinear static block the 2 comes from here, while 0.001 and 20 are
    // defaults. The clashing line ", 10.0, 0.0, 0" is made of defaults throughout, with its first
    // value left blank.
    return {{"Clashing Solution Parameters",
             {{"Axis System", {axis}}, {"Output File", {output}}},
             1},
            {"Integration", {{"Number of Integration Points", {"5"}}}, 1},
            {"Print", {{"Time of First Recording", {"0"}}, {"Recording Interval", {"1.5"}}}, 1},
            {"Tolerance", {{"Tolerance Measure", {"0.01"}}}, 3},
            {"Frequency Domain - Tolerance", {{"Maximum Number of Iterations", {"30"}}}, 1},
            {"Nonlinear Static", {{"Number of steps", {"2"}}}, 2},
            {"Constraints", {{"Master node", {"1"}}, {"Slave node", {"2"}}, {"DOF", {"3"}}}, 1}};
}

// The arguments "Instantaneous" and "Yes" give "AXIS=INSTANTANEOUS, OUTPUT=YES". With "Initial"
// and "No" the OUTPUT part is left off entirely instead of being printed as NO, unlike the wake
// block further down, which does print OUTPUT=NO.
INSTANTIATE_TEST_SUITE_P(
    Solution, LoadCaseBlocksTest,
    ::testing::Values(
        BlocksCase{"TimeDomain",
                   gui({{"Database Option", "No Database"}},
                       [] {
                           // The lambda is called on the spot because gui needs the finished list
                           // as one argument, and the shared list has to be extended first. It
                           // works on its own copy, so the frequency-domain case still gets the
                           // list without a time menu.
                           auto menus = solutionMenus("Instantaneous", "Yes");
                           // The finish time is the one value given, so the line reads " 0.0, 10,
                           // , ": the start falls back to 0.0, while step and ramp time stay
                           // blank. No time option is set either, which makes the axis a
                           // fixed-step one.
                           menus.push_back({"Time - Fixed", {{"Finish Time", {"10"}}}, 1});
                           return menus;
                       }()),
                   kSolutionRows,
                   "\n*CLASHING SOLUTION\n AXIS=INSTANTANEOUS, OUTPUT=YES\n , 10.0, 0.0, 0\n"
                   "\n*TIME\n STEP=FIXED\n 0.0, 10, , \n\n*RAMP\n TYPE=NONLINEAR\n"
                   "\n*INTEGRATION\n 5\n\n*PRINT\n 0, 1.5\n\n*TOLERANCE\n 0.01, 20, 10, , \n"
                   "\n*CONSTRAINT\n 1, 2, 3\n",
                   {},
                   true},
        // No TIME, TIME STEPPING, DATABASE or PRINT; NONLINEAR STATIC in the place
        // of DATABASE; the frequency-domain tolerance.
        BlocksCase{"FrequencyDomain",
                   gui({kFrequencyDomain}, solutionMenus("Initial", "No")), kSolutionRows,
                   "\n*CLASHING SOLUTION\n AXIS=INITIAL\n , 10.0, 0.0, 0\n"
                   "\n*NONLINEAR STATIC\n 2, 0.001, 20\n\n*INTEGRATION\n 5\n"
                   "\n*TOLERANCE\n 0.025, 30, 0.8\n\n*CONSTRAINT\n 1, 2, 3\n",
                   {},
                   true}),
    [](const ::testing::TestParamInfo<BlocksCase>& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------------------
// Restart, database, no scan.

// Every name is printed whole, whatever its length.
const std::string kLongName = "runs/" + std::string(600, 'r') + ".rst";

// A job without any "Database" menu still gets a *DATABASE block with TIME=ALL, as DatabaseEmpty
// shows. The two dynamic restart cases name RESTART alone, so their text holds that block and no
// other. The frequency-domain restart can run all three rows, since the other two print nothing
// there.
const std::vector<std::string> kOutputRows = {"RESTART", "DATABASE", "NO SCAN"};

// In the custom database case the output numbers are 1 for motion, 4 for reactions and 5 to 14 for
// the ten columns from axial force to axial strain. Setting nine of those to No leaves 1,4,14,
// while CustomBadElements names none of them and gets the full list, so a column left out counts
// as wanted. Statistics is the reverse and must be asked for. The element text "1-10, 15" splits
// at the comma into the range "GEN=1 10" and the single 15, while "1 to 10" is refused because it
// contains letters.
INSTANTIATE_TEST_SUITE_P(
    Outputs, LoadCaseBlocksTest,
    ::testing::Values(
        BlocksCase{"RestartAppend",
                   gui({kDynamic},
                       {{"Restart", {{"Type", {"Continuation - Append"}}, {"Restart File", {"run1"}}}, 1}}),
                   {"RESTART"}, "\n*RESTART\n TYPE=CONTINUATION,OPTION=APPEND,LAST=\"run1\"\n", {},
                   true, true},
        BlocksCase{"RestartLongNameAndFrequency",
                   gui({kDynamic},
                       {{"Restart", {{"Restart File", {kLongName}}, {"Frequency", {"10"}}}, 1}}),
                   {"RESTART"},
                   "\n*RESTART\n TYPE=DYNAMIC/STATIC,LAST=\"" + kLongName + "\",FREQUENCY=10\n", {},
                   true, true},
        BlocksCase{"RestartFrequencyDomain",
                   gui({kFrequencyDomain},
                       {{"Restart",
                         {{"Type", {"Continuation - Append"}},
                          {"Restart File", {"run1"}},
                          {"Frequency", {"5"}}},
                         1}}),
                   kOutputRows, "\n*RESTART\n LAST=\"run1\"\n", {}, true, true},
        BlocksCase{"DatabaseEmpty", gui({}, {}), kOutputRows, "\n*DATABASE\n TIME=ALL\n", {}, true},
        BlocksCase{"NoDatabaseNoAnimation",
                   gui({{"Database Option", "No Database"}, {"Animation Options", "No Animation"}},
                       {{"Database", {{"Record at", {"All time steps"}}}, 1}}),
                   kOutputRows, "\n*NO SCAN\n", {}, true},
        BlocksCase{"FrequencyDomainNoScanLeftOut",
                   gui({kFrequencyDomain, {"Animation Options", "No Animation"}}, {}), kOutputRows,
                   "", {}, true},
        BlocksCase{"SelectedExtended",
                   gui({},
                       {{"Database",
                         {{"Record at", {"Selected time steps"}},
                          {"Database Contents", {"Extended"}},
                          {"Start Time", {"10"}},
                          {"Recording Interval", {"0.5"}}},
                         1}}),
                   kOutputRows, "\n*DATABASE\n TIME=SELECTED,OUTPUT=EXTENDED\n 10 0.5\n", {}, true},
        // The ERROR leaves the block complete; the custom-options WARNING follows.
        BlocksCase{"SelectedWithoutInterval",
                   gui({},
                       {{"Database", {{"Record at", {"Selected time steps"}}, {"Start Time", {"10"}}}, 1},
                        {"Database Custom Options", {{"Statistics", {"Yes"}}}, 2}}),
                   kOutputRows, "\n*DATABASE\n TIME=SELECTED\n",
                   {"Database: ERROR: You must specify data for both start time and recording "
                    "interval, when you specify only selected time steps.",
                    "Database Custom Options: WARNING: A custom database options have been "
                    "specified but a custom database has not been requested"},
                   false},
        BlocksCase{"CustomOptions",
                   gui({},
                       {{"Database",
                         {{"Database Contents", {"Custom"}}, {"Start Time", {"5"}}},
                         1},
                        {"Database Custom Options",
                         {{"Statistics", {"Yes"}},
                          {"Statistics Start Time", {"100"}},
                          {"Motion", {"Yes"}},
                          {"Reactions", {"Yes"}},
                          {"Axial Force", {"No"}},
                          {"Local-y Shear Force", {"No"}},
                          {"Local-z Shear Force", {"No"}},
                          {"Torque", {"No"}},
                          {"Local-y Bending Moment", {"No"}},
                          {"Local-z Bending Moment", {"No"}},
                          {"Effective Tension", {"No"}},
                          {"Local-y Curvature", {"No"}},
                          {"Local-z Curvature", {"No"}},
                          {"Axial Strain", {"Yes"}},
                          {"Elements", {"1-10, 15"}}},
                         2}}),
                   kOutputRows,
                   "\n*DATABASE\n TIME=ALL\n INCLUDE=STATISTICS,START=100\n INCLUDE=1,4,14\n"
                   " ELEMENTS\n GEN=1 10\n 15\n",
                   {"Database: WARNING: Start Time and/or Recording Interval are specified but will "
                    "not be used because Time = ALL"},
                   true},
        BlocksCase{"CustomBadElements",
                   gui({},
                       {{"Database", {{"Database Contents", {"Custom"}}}, 1},
                        {"Database Custom Options", {{"Elements", {"1 to 10"}}}, 2}}),
                   kOutputRows, "\n*DATABASE\n TIME=ALL\n INCLUDE=1,4,5,6,7,8,9,10,11,12,13,14\n",
                   {"Database Custom Options: ERROR: The Element specification can only contain "
                    "integers and '-' and ',' characters."},
                   false},
        BlocksCase{"CustomWithoutOptions",
                   gui({}, {{"Database", {{"Database Contents", {"Custom"}}}, 1}}), kOutputRows,
                   "\n*DATABASE\n TIME=ALL\n",
                   {"Database: WARNING: A custom database has been requested but custom database "
                    "options have not been specified"},
                   true}),
    [](const ::testing::TestParamInfo<BlocksCase>& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------------------
// Timetrace.

INSTANTIATE_TEST_SUITE_P(
    Timetrace, LoadCaseBlocksTest,
    ::testing::Values(
        BlocksCase{"EveryChannel",
                   gui({kDynamic, {"Extreme Values - Type", "Weibull"}},
                       {{"Timetrace - Storage", {{"Storage Format", {"Binary"}}}, 1},
                        {"Timetrace - Spectra", {{"No. of Ensembles", {"8"}}}, 1},
                        {"Wave - Jonswap",
                         {{"Peak Frequency", {"0.1"}},
                          {"Peakedness Parameter", {"3.3"}},
                          {"Number of Harmonics", {"100"}}},
                         2},
                        {"Extreme Values - Weibull", {{"Probability, p", {"0.001"}}}, 2},
                        {"Timetrace - Motion",
                         {{"Node", {"10", ""}}, {"DOF", {"1", "2"}}, {"Scale", {"", "2.0"}}},
                         1},
                        {"Timetrace - Force",
                         {{"Element", {"5", "6", "7"}},
                          {"Local Node", {"First node", "Last node", ""}},
                          {"dof", {"Axial force", "Bending stress", "Von Mises stress"}},
                          {"Scale", {"1.0", "2", ""}},
                          {"Location", {"", "3", ""}}},
                         1},
                        {"Timetrace - Reaction", {{"Node", {"1"}}, {"DOF", {"3"}}}, 1}}),
                   {"TIMETRACE"},
                   "\n*TIMETRACE\n START=0.0, , , STORAGE=BINARY\n STATISTICS=8, 0.0, 0.5\n"
                   " EXTREME=WEIBULL\n DATA=3.0,0.001,1.0\n"
                   " TYPE=MOTION\n 10, 1, 1.0\n 10, 2, 2.0\n"
                   " TYPE=FORCE\n 5, 1, 1, 1.0\n 6, 3, 12, 2, LOCATION=3\n 7, 1, 13, 2, LOCATION=\n"
                   " TYPE=REACTION\n 1, 3, 1.0\n",
                   {},
                   true},
        // Rows whose location fails keep their line without LOCATION; the other
        // channels are still written.
        BlocksCase{"ForceLocationErrors",
                   gui({kDynamic},
                       {{"Timetrace - Storage",
                         {{"Start Time", {"0"}},
                          {"End Time", {"100"}},
                          {"Recording Interval", {"0.5"}}},
                         1},
                        {"Extreme Values - Rayleigh", {{"Storm Duration", {"3.0"}}}, 2},
                        {"Timetrace - Force",
                         {{"Element", {"1", "2", "3"}},
                          {"dof", {"Bending strain", "Pressure", "Pressure"}},
                          {"Scale", {"1", "", ""}},
                          {"Location", {"9", "abc", "2"}}},
                         1},
                        {"Timetrace - Reaction", {{"Node", {"1"}}, {"DOF", {"3"}}}, 1}}),
                   {"TIMETRACE"},
                   "\n*TIMETRACE\n START=0, END=100, INTERVAL=0.5, STORAGE=ASCII\n"
                   " EXTREME=RAYLEIGH\n DATA=3.0,0.01\n"
                   " TYPE=FORCE\n 1, 1, 19, 1\n 2, 1, 22, 1\n 3, 1, 22, 1, LOCATION=2\n"
                   " TYPE=REACTION\n 1, 3, 1.0\n",
                   {"Timetrace - Force, row 1: ERROR: You must specify a location value between 1 "
                    "and 8 for bending stress and bending strain. '9' is an invalid value.",
                    "",
                    "Timetrace - Force, row 2: ERROR: You must specify a location value of 1 "
                    "(Internal) or 2 (External) for Pressure Location. 'abc' is an invalid value.",
                    ""},
                   false},
        BlocksCase{"StorageEndNotAfterStart",
                   gui({kDynamic},
                       {{"Timetrace - Storage", {{"Start Time", {"50"}}, {"End Time", {"20"}}}, 1},
                        {"Timetrace - Reaction", {{"Node", {"1"}}, {"DOF", {"3"}}}, 1}}),
                   {"TIMETRACE"}, "\n*TIMETRACE\n",
                   {"Timetrace - Storage: ERROR: End Time must be > Start Time"}, false},
        // A random sea alone asks for no timetrace.
        BlocksCase{"OnlyARandomSea",
                   gui({kDynamic},
                       {{"Wave - Jonswap",
                         {{"Peak Frequency", {"0.1"}},
                          {"Peakedness Parameter", {"3.3"}},
                          {"Number of Harmonics", {"100"}}},
                         2}}),
                   {"TIMETRACE"}, "", {}, true}),
    [](const ::testing::TestParamInfo<BlocksCase>& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------------------
// Winches.

const Columns winchRow(const char* set, const char* length, const char* velocity,
                       const char* upStart, const char* upEnd) {
    // Builds a menu of exactly one winch, with both ramp-down cells blank. An argument of "" gives
    // a column that exists with an empty cell, which is not the same as a column left out. The
    // Dynamic case spells out its columns instead, because it needs two winches and a ramp-down.
    return {{"Set Name", {set}},           {"Added Length", {length}}, {"Velocity", {velocity}},
            {"Ramp-up Start", {upStart}},  {"Ramp-up End", {upEnd}},   {"Ramp-down Start", {""}},
            {"Ramp-down End", {""}}};
}

// A winch prints its added length in a static analysis and its velocity with the four ramp times
// in a dynamic one; the values that do not apply are dropped with a warning. Blank ramp times keep
// their commas, so a velocity of 0.5 alone gives "0.5, , , , ". A ramp-up from 0 to 0 passes
// because equal times are allowed here, whereas 10 to 5 is an error that leaves the SET line
// without values. Quasi-static and dynamic mooring jobs take the dynamic form.
INSTANTIATE_TEST_SUITE_P(
    Winch, LoadCaseBlocksTest,
    ::testing::Values(
        BlocksCase{"Static",
                   gui({}, {{"Winch Elements", winchRow("RISER", "5.0", "0.5", "", ""), 2}}),
                   {"WINCH"}, "\n*WINCH\n SET=RISER\n LENGTH=5.0\n",
                   {"Winch Elements: WARNING: Velocity, Ramp Up and Ramp Down entries only "
                    "applicable to dynamic analyses.",
                    "This data will be ignored."},
                   true},
        BlocksCase{"Dynamic",
                   gui({kDynamic},
                       {{"Winch Elements",
                         {{"Set Name", {"RISER", "BUOY"}},
                          {"Added Length", {"", "3"}},
                          {"Velocity", {"0.5", "-0.2"}},
                          {"Ramp-up Start", {"0", ""}},
                          {"Ramp-up End", {"0", ""}},
                          {"Ramp-down Start", {"10", ""}},
                          {"Ramp-down End", {"20", ""}}},
                         2}}),
                   {"WINCH"}, "\n*WINCH\n SET=RISER\n 0.5, 0, 0, 10, 20\n SET=BUOY\n -0.2, , , , \n",
                   {}, true},
        BlocksCase{"RampUpReversed",
                   gui({{"Analysis Type", "Quasi-static"}},
                       {{"Winch Elements", winchRow("RISER", "", "0.5", "10", "5"), 2}}),
                   {"WINCH"}, "\n*WINCH\n SET=RISER\n",
                   {"Winch Elements, row 1: ERROR: End Time of Ramp-up must be greater than or "
                    "equal to Start Time of Ramp-Up"},
                   false},
        BlocksCase{"DynamicMooringAddedLength",
                   gui({{"Analysis Type", "Mooring"}, {"Mooring Analysis Type", "Dynamic Mooring"}},
                       {{"Winch Elements", winchRow("RISER", "5.0", "0.5", "", ""), 2}}),
                   {"WINCH"}, "\n*WINCH\n SET=RISER\n 0.5, , , , \n",
                   {"Winch Elements: WARNING: Added Length entry only applicable to static analyses.",
                    "This data will be ignored."},
                   true},
        BlocksCase{"FrequencyDomain",
                   gui({kFrequencyDomain},
                       {{"Winch Elements", winchRow("RISER", "5.0", "", "", ""), 2}}),
                   {"WINCH"}, "", {}, true}),
    [](const ::testing::TestParamInfo<BlocksCase>& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------------------
// Wake interference, upstream structure and VIV.

const std::vector<std::string> kWakeRows = {"WAKE INTERFERENCE", "UPSTREAM STRUCTURE", "VIV EFFECTS",
                                            "VIV DRAG"};

// Makes the columns of a coefficient table from four lists that run in parallel, so they must have
// the same length. The first three rows describe the grid: lowest values, highest values and steps
// of L and T, with the mark "ArrayInfo" on the first of them and blank values. Every later row is
// a point with its L, T and value.
Columns coefficients(std::vector<std::string> blocks, std::vector<std::string> l,
                     std::vector<std::string> t, std::vector<std::string> v) {
    // Example from UserTables: L 0 to 2 by 1 and T 0 to 10 by 5 give a grid of three by three. The
    // point at L 1, T 5 prints as " 1, 0, 0.8, 0", the L value first and then one cell for each T.
    // Errors count the grid rows too, so the third point is row 6.
    return {{"New Block", blocks}, {"LValue", l}, {"TValue", t}, {"Value", v}};
}

// The upstream menu is what brings in the wake block; the VIV cases give none and get none.
// Without an upstream file the two sets must both be named and must differ, compared without case,
// so "riser" clashes with "RISER". These errors drop the wake block but leave the upstream one. In
// UserTableTooLarge the steps give 100001 by 1001 values, about 100 million cells and well over
// the limit of 10000000. For the VIV drag file, the dots in "../runs/drag" do not count as an
// extension, while "drag.plt" is refused.
INSTANTIATE_TEST_SUITE_P(
    Wake, LoadCaseBlocksTest,
    ::testing::Values(
        BlocksCase{"HuseDefaults",
                   gui({}, {{"Upstream Structure Data - Specify", {{"Kelvane File", {"upstream.key"}}}, 1}}),
                   kWakeRows,
                   "\n*WAKE INTERFERENCE\n MODEL=HUSE, OUTPUT=NO\n SET=All\n 0.25, 1, 0.693\n"
                   "\n*UPSTREAM STRUCTURE\n FILE=\"upstream.key\"\n SET=All\n",
                   {},
                   true},
        BlocksCase{"BlevinsDefaultsWithOutput",
                   gui({{"Wake Interference Options", "Blevins' Formulation"},
                        {"Wake Output Options", "Yes"}},
                       {{"Upstream Structure Data - Specify", {{"Kelvane File", {"up.key"}}}, 1}}),
                   kWakeRows,
                   "\n*WAKE INTERFERENCE\n MODEL=BLEVINS, OUTPUT=YES\n SET=All\n 1, 4.5, -10.6\n"
                   "\n*UPSTREAM STRUCTURE\n FILE=\"up.key\"\n SET=All\n",
                   {},
                   true},
        BlocksCase{"BlevinsOwnSet",
                   gui({{"Wake Interference Options", "Blevins' Formulation"}},
                       {{"Upstream Structure Data - Specify", {{"Set Name", {"UPPER"}}}, 1},
                        {"Blevins' Formulation Data - Specify",
                         {{"Set Name", {"LOWER"}}, {"a1", {"2"}}},
                         1}}),
                   kWakeRows,
                   "\n*WAKE INTERFERENCE\n MODEL=BLEVINS, OUTPUT=NO\n SET=LOWER\n 2, 4.5, -10.6\n"
                   "\n*UPSTREAM STRUCTURE\n SET=UPPER\n",
                   {},
                   true},
        BlocksCase{"UpstreamAllWithoutFile",
                   gui({}, {{"Upstream Structure Data - Specify", {{"Set Name", {"all"}}}, 1}}),
                   kWakeRows, "\n*UPSTREAM STRUCTURE\n SET=all\n",
                   {"Upstream Structure Data - Specify: ERROR: The set name 'All' is not valid for "
                    "Upstream Structure unless you specify a Kelvane file."},
                   false},
        BlocksCase{"WakeSetMissingWithoutFile",
                   gui({}, {{"Upstream Structure Data - Specify", {{"Set Name", {"UPPER"}}}, 1}}),
                   kWakeRows, "\n*UPSTREAM STRUCTURE\n SET=UPPER\n",
                   {"Huse's Formulation Data - Specify: ERROR: The set name 'All' is not valid for "
                    "Wake Interference unless you specify a Kelvane file in the Upstream Structure "
                    "dialog."},
                   false},
        BlocksCase{"SameSetsWithoutFile",
                   gui({},
                       {{"Upstream Structure Data - Specify", {{"Set Name", {"RISER"}}}, 1},
                        {"Huse's Formulation Data - Specify", {{"Set Name", {"riser"}}}, 1}}),
                   kWakeRows, "\n*UPSTREAM STRUCTURE\n SET=RISER\n",
                   {"Upstream Structure Data - Specify: ERROR: The set name specified for Upstream "
                    "Structure is not valid as it matches the Wake Interference set name"},
                   false},
        // The drag grid: printed up to its highest filled row and column, zeros
        // where no point was given; a point past the grid is a row ERROR. The lift
        // grid: a point at the highest L in single precision (0.65 / 0.05 is just
        // below 13) lands in the grid's last row.
        BlocksCase{"UserTables",
                   gui({{"Wake Interference Options", "User-Defined"}},
                       {{"Upstream Structure Data - Specify", {{"Kelvane File", {"up.key"}}}, 1},
                        {"User-Defined Data - Specify", {{"Set Name", {"RISER"}}}, 1},
                        {"Drag Coefficients - Specify",
                         coefficients({"ArrayInfo", "", "", "", "", ""}, {"0", "2", "1", "1", "2", "3"},
                                      {"0", "10", "5", "5", "10", "5"}, {"", "", "", "0.8", "1.2", "0.9"}),
                         1},
                        {"Lift Coefficients - Specify",
                         coefficients({"ArrayInfo", "", "", ""}, {"0", "0.65", "0.05", "0.65"},
                                      {"0", "10", "5", "5"}, {"", "", "", "0.3"}),
                         1}}),
                   {"WAKE INTERFERENCE"},
                   "\n*WAKE INTERFERENCE\n MODEL=USER, OUTPUT=NO\n SET=RISER\n"
                   " TYPE=DRAG\n 0, 5, 10\n 0, 0, 0, 0\n 1, 0, 0.8, 0\n 2, 0, 0, 1.2\n"
                   " TYPE=LIFT\n 0, 5\n 0, 0, 0\n 0.05, 0, 0\n 0.1, 0, 0\n 0.15, 0, 0\n 0.2, 0, 0\n"
                   " 0.25, 0, 0\n 0.3, 0, 0\n 0.35, 0, 0\n 0.4, 0, 0\n 0.45, 0, 0\n 0.5, 0, 0\n"
                   " 0.55, 0, 0\n 0.6, 0, 0\n 0.65, 0, 0.3\n",
                   {"Drag Coefficients - Specify, row 6: ERROR: The point at L 3, T 5 lies outside "
                    "the grid of the ArrayInfo rows."},
                   false},
        // A descending grid (negative step from a higher L0) is a grid like any
        // other; a negative step towards a higher Lmax leaves no row for a point.
        BlocksCase{"UserTablesNegativeSteps",
                   gui({{"Wake Interference Options", "User-Defined"}},
                       {{"Upstream Structure Data - Specify", {{"Kelvane File", {"up.key"}}}, 1},
                        {"Drag Coefficients - Specify",
                         coefficients({"ArrayInfo", "", "", ""}, {"2", "0", "-1", "1"},
                                      {"0", "10", "5", "5"}, {"", "", "", "0.8"}),
                         1},
                        {"Lift Coefficients - Specify",
                         coefficients({"ArrayInfo", "", "", ""}, {"0", "2", "-1", "1"},
                                      {"0", "10", "5", "5"}, {"", "", "", "0.8"}),
                         1}}),
                   {"WAKE INTERFERENCE"},
                   "\n*WAKE INTERFERENCE\n MODEL=USER, OUTPUT=NO\n SET=All\n"
                   " TYPE=DRAG\n 0, 5\n 2, 0, 0\n 1, 0, 0.8\n",
                   {"Lift Coefficients - Specify, row 4: ERROR: The point at L 1, T 5 lies outside "
                    "the grid of the ArrayInfo rows."},
                   false},
        // No header, a zero step, a grid too large: one ERROR each, nothing printed.
        BlocksCase{"UserTablesWithoutGrid",
                   gui({{"Wake Interference Options", "User-Defined"}},
                       {{"Upstream Structure Data - Specify", {{"Kelvane File", {"up.key"}}}, 1},
                        {"Drag Coefficients - Specify",
                         coefficients({"", "", "", ""}, {"0", "2", "1", "1"}, {"0", "10", "5", "5"},
                                      {"", "", "", "0.8"}),
                         1},
                        {"Lift Coefficients - Specify",
                         coefficients({"ArrayInfo", "", "", ""}, {"0", "2", "0", "1"},
                                      {"0", "10", "5", "5"}, {"", "", "", "0.8"}),
                         1}}),
                   {"WAKE INTERFERENCE"}, "\n*WAKE INTERFERENCE\n MODEL=USER, OUTPUT=NO\n SET=All\n",
                   {"Drag Coefficients - Specify: ERROR: The coefficient table needs its three "
                    "ArrayInfo rows: lowest values, highest values and steps.",
                    "Lift Coefficients - Specify: ERROR: The steps of the coefficient table must "
                    "not be zero."},
                   false},
        BlocksCase{"UserTableTooLarge",
                   gui({{"Wake Interference Options", "User-Defined"}},
                       {{"Upstream Structure Data - Specify", {{"Kelvane File", {"up.key"}}}, 1},
                        {"Drag Coefficients - Specify",
                         coefficients({"ArrayInfo", "", "", ""}, {"0", "100000", "1", "1"},
                                      {"0", "1000", "1", "1"}, {"", "", "", "0.8"}),
                         1}}),
                   {"WAKE INTERFERENCE"}, "\n*WAKE INTERFERENCE\n MODEL=USER, OUTPUT=NO\n SET=All\n",
                   {"Drag Coefficients - Specify: ERROR: The ArrayInfo rows of the coefficient table "
                    "do not give a grid of at most 10000000 cells."},
                   false},
        BlocksCase{"VivEffectsAndDrag",
                   gui({},
                       {{"VIV Effects Data - Specify", {{"Modes File", {"modes.dat"}}}, 1},
                        {"VIV Drag Data - Specify", {{"Shear7 File", {"../runs/drag"}}}, 1}}),
                   kWakeRows,
                   "\n*VIV EFFECTS\n MODES FILE=\"modes.dat\"\n"
                   " SHEAR7 PATH=\"C:\\Shear7\\Bin\\Shear7.exe\"\n"
                   "\n*VIV DRAG\n FILE=\"../runs/drag\"\n SET=All\n",
                   {},
                   true},
        BlocksCase{"VivDragWithExtension",
                   gui({},
                       {{"VIV Drag Data - Specify",
                         {{"Shear7 File", {"runs\\drag.plt"}}, {"Set Name", {"RISER"}}},
                         1}}),
                   kWakeRows, "\n*VIV DRAG\n",
                   {"VIV Drag Data - Specify: ERROR: The Shear7 File must be specified without an "
                    "extension (.plt)"},
                   false}),
    [](const ::testing::TestParamInfo<BlocksCase>& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------------------
// Whole jobs from fixtures: every block of these families, through their rows.

const std::vector<std::string> kAllRows = {
    "WINCH",         "CLASHING SOLUTION", "damping check",      "DAMPING",
    "DAMPING RATIO", "TIME",              "TIME STEPPING",      "RESTART",
    "NONLINEAR STATIC", "DATABASE",       "NO SCAN",            "TIMETRACE",
    "INTEGRATION",   "PRINT",             "TOLERANCE",          "CONSTRAINT",
    "WAKE INTERFERENCE", "UPSTREAM STRUCTURE", "VIV EFFECTS",   "VIV DRAG"};

// A whole job, given by the base name of its two fixtures: the input "solution/<name>.kv3" and the
// expected output "solution/<name>.KEY". To add a job, add both files and one entry to the table
// in the test.
struct JobCase {
    const char* name;
    // Expected return value of the conversion. It is false for the frequency-domain job because
    // its lift point outside the grid is an ERROR, although the rest of that file is still written
    // and compared.
    bool result;
};

// A separate fixture without a parameter, because the jobs are run in a loop inside a single test
// and need nothing beyond the scratch directory.
class SolutionJobTest : public test::ScratchTest {};

// Follows the same path as the table test, but takes input and expected output from fixtures. The
// expected file is therefore complete in itself, headings and error block included, and is not put
// together by errorBlock. A change to any of these blocks may mean updating the .KEY fixtures
// along with the small cases.
TEST_F(SolutionJobTest, WritesTheExpectedBlocks) {
    const JobCase jobs[] = {
        // Dynamic: both damping groups and a ratio, variable steps with the Re
        // window, generalised alpha, a custom database with element ranges, every
        // timetrace channel, Huse's formulation with its own set, VIV.
        {"time_domain", true},
        // Frequency domain restart: the frequency-domain damping, NONLINEAR STATIC
        // and tolerance; no winch, time, print, database or no-scan; a user drag
        // grid and a lift point outside its grid.
        {"frequency_domain", false},
    };
    const std::vector<BlockRow> rows = rowsNamed(kAllRows);
    // Guards the long list as in the table test. It stands before the loop, since both jobs share
    // the same rows and a missing one would make either comparison pointless.
    ASSERT_EQ(rows.size(), kAllRows.size());
    // A failed ASSERT in the loop leaves the whole test, so the jobs after it do not run; a failed
    // EXPECT lets the loop go on. That is why the comparisons at the end use EXPECT.
    for (const JobCase& job : jobs) {
        const std::string name = job.name;
        // Created inside the loop, so the second job starts without the menus and messages of the
        // first. Declared outside, the first job's data could leak into the second job's file.
        auto conversion = std::make_unique<Conversion>();
        selectModule(*conversion, *findModule(1));
        // The fixture is copied into the scratch directory and converted from there, and the
        // output goes there as well, so the fixture directory is never written to. File names
        // carry the job's name, which keeps the two jobs apart.
        const fs::path input = write(name + ".kv3", test::readFixture("solution/" + name + ".kv3"));
        std::FILE* f = std::fopen(input.string().c_str(), "r");
        ASSERT_NE(f, nullptr);
        readGuiFile(*conversion, f);
        std::fclose(f);

        const fs::path output = path(name + ".KEY");
        TextFile file;
        ASSERT_TRUE(file.create(output.string()));
        const bool result = writeAnalysisFile(*conversion, file, {}, rows);
        ASSERT_TRUE(file.close());
        // The job's name is added to the message because both jobs share one test name, and a
        // failure would not otherwise say which of them it came from.
        EXPECT_EQ(test::readFile(output), test::readFixture("solution/" + name + ".KEY")) << name;
        EXPECT_EQ(result, job.result) << name;
    }
}

// ---------------------------------------------------------------------------
// Analysis-kind predicates.

class AnalysisKindTest : public test::ScratchTest {
protected:
    // Reads GUI text into a new Conversion and hands ownership to the caller. No analysis file is
    // written: the predicates below are asked about the Conversion directly after reading.
    std::unique_ptr<Conversion> read(const std::string& text) {
        auto conversion = std::make_unique<Conversion>();
        selectModule(*conversion, *findModule(1));
        // Repeated calls within one test reuse this file name. That works because each call closes
        // its stream before it returns, and the text has been taken into the Conversion by then.
        const fs::path input = write("kind.kv3", text);
        std::FILE* f = std::fopen(input.string().c_str(), "r");
        // EXPECT is used because GoogleTest's ASSERT macros return without a value and so do not
        // compile in a function that returns one. Execution goes on after a failure, hence the
        // null check below.
        EXPECT_NE(f, nullptr);
        if (f) {
            readGuiFile(*conversion, f);
            std::fclose(f);
        }
        // If the file could not be opened, the caller still gets a valid object with its module
        // selected but no data read. The failure has already been recorded, so the test fails
        // whatever the predicates answer.
        return conversion;
    }
};

// Pins down which analysis types count as dynamic and which as static. The block cases lean on
// this split, for example when they choose between a winch's length and its velocity. Both
// predicates are checked for every type, and in this table exactly one of the two holds each time.
TEST_F(AnalysisKindTest, DynamicAndStaticAnalyses) {
    struct Kind {
        const char* type;
        // Null means that the option is not written to the file at all. It is given for the
        // "Mooring" type, where it decides the answer: of its three values, "Dynamic Mooring"
        // alone is dynamic.
        const char* mooring;
        bool dynamic;
        bool isStatic;
    };
    // Two entries go against their names or are easy to miss. "Quasi-static" is dynamic and not
    // static, and the frequency-domain type is dynamic as well, even though it prints no time
    // axis.
    const Kind kinds[] = {
        {"Static", nullptr, false, true},
        {"Dynamic", nullptr, true, false},
        {"Quasi-static", nullptr, true, false},
        {"Frequency Domain Dynamic", nullptr, true, false},
        {"Mooring", "Static Fixed", false, true},
        {"Mooring", "Static Mooring", false, true},
        {"Mooring", "Dynamic Mooring", true, false},
    };
    for (const Kind& kind : kinds) {
        test::GuiFile file;
        file.option("Analysis Type", kind.type);
        // The option has to be left out for a null value, because there is no text to pass on. The
        // type itself is written first in each case.
        if (kind.mooring) file.option("Mooring Analysis Type", kind.mooring);
        const auto conversion = read(file.text());
        EXPECT_EQ(isDynamicAnalysis(*conversion), kind.dynamic) << kind.type;
        EXPECT_EQ(isStaticAnalysis(*conversion), kind.isStatic) << kind.type;
    }
}

// Checks when the sea counts as one regular wave. The damping ratio writer shows why this matters:
// it demands a damping period for anything else, and a job with no wave at all is part of that, as
// the "none" entry confirms.
TEST_F(AnalysisKindTest, SingleRegularWave) {
    const Columns oneAiry = {{"Amplitude", {"2"}}, {"Wave Period", {"10"}}};
    // One menu with two rows means two waves. The predicate must therefore look at the number of
    // rows and not just at whether the menu was given.
    const Columns twoAiry = {{"Amplitude", {"2", "3"}}, {"Wave Period", {"10", "12"}}};
    const Columns jonswap = {
        {"Peak Frequency", {"0.1"}}, {"Peakedness Parameter", {"3.3"}}, {"Number of Harmonics", {"100"}}};
    // On its own this menu describes no wave, so it yields false. Together with the Jonswap menu
    // it yields true, since the random sea is then replaced by one equivalent regular wave.
    const Columns equivalent = {{"Factor for Wave Period", {"0.95"}}};
    // The label is used in failure messages alone. The menus have the type that gui takes, so an
    // entry can be passed on unchanged, and an empty list stands for a job without waves.
    struct Waves {
        const char* label;
        std::vector<std::tuple<std::string, Columns, int>> menus;
        bool single;
    };
    // The mixed entry matters as much as the simple ones: one Airy wave gives true, but the same
    // wave with a Jonswap sea beside it gives false. A check that stopped at the first regular
    // wave it found would get this wrong.
    const Waves cases[] = {
        {"none", {}, false},
        {"one Airy wave", {{"Wave - Regular Airy", oneAiry, 1}}, true},
        {"two Airy waves", {{"Wave - Regular Airy", twoAiry, 1}}, false},
        {"Airy and Jonswap",
         {{"Wave - Regular Airy", oneAiry, 1}, {"Wave - Jonswap", jonswap, 2}},
         false},
        {"Jonswap alone", {{"Wave - Jonswap", jonswap, 2}}, false},
        {"Jonswap as an equivalent regular wave",
         {{"Wave - Jonswap", jonswap, 2}, {"Wave - Equivalent Regular", equivalent, 2}},
         true},
        {"equivalent regular wave alone", {{"Wave - Equivalent Regular", equivalent, 2}}, false},
    };
    for (const Waves& c : cases) {
        // No analysis type is given, so the expected answers have to follow from the wave menus
        // alone.
        const auto conversion = read(gui({}, c.menus));
        EXPECT_EQ(singleRegularWave(*conversion), c.single) << c.label;
    }
}

}  // namespace
}  // namespace kv3d
