// The analysis keyword file: whole ".KEY" files converted from small GUI input
// files and compared byte for byte with expected files written by hand, the
// ANALYSIS TYPE variants, and the frame's conditions over tables of stub writers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analysis/loadcase/analysis_kind.h"
#include "analysis/model/frame.h"
#include "catalogue/reader/reader.h"
#include "conversion/conversion.h"
#include "entry/driver.h"
#include "entry/modules.h"
#include "platform/text_file.h"
#include "tests/test_support.h"
#include "writer_common/element_sets.h"

namespace fs = std::filesystem;

namespace kv3d {
namespace {

struct Written {
    bool result = false;
    std::string text;
};

class AnalysisFileTest : public test::ScratchTest {
protected:
    using test::ScratchTest::write;

    // Reads the GUI input file into the conversion (emptying what it held before).
    void read(Conversion& conversion, const fs::path& input) {
        selectModule(conversion, *findModule(1));
        std::FILE* f = std::fopen(input.string().c_str(), "r");
        ASSERT_NE(f, nullptr);
        readGuiFile(conversion, f);
        std::fclose(f);
    }

    // Writes the keyword file of the conversion with the given tables.
    Written write(Conversion& conversion, std::span<const BlockRow> model,
                  std::span<const BlockRow> loadCase) {
        const fs::path output = path("out.KEY");
        TextFile file;
        EXPECT_TRUE(file.create(output.string()));
        Written w;
        w.result = writeAnalysisFile(conversion, file, model, loadCase);
        EXPECT_TRUE(file.close());
        w.text = test::readFile(output);
        return w;
    }

    // Reads a GUI input file and writes its keyword file with the frame's own tables.
    Written convert(const fs::path& input) {
        auto conversion = std::make_unique<Conversion>();
        read(*conversion, input);
        return write(*conversion, modelBlockRows(), loadCaseBlockRows());
    }
};

// ---------------------------------------------------------------------------
// Whole files from fixtures.

struct FixtureCase {
    const char* name;
    bool result;  // the analysis file writer's result
};
void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.name; }

class AnalysisFixtureTest : public AnalysisFileTest,
                            public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(AnalysisFixtureTest, WritesTheExpectedKeywordFile) {
    const FixtureCase& c = GetParam();
    const std::string name = c.name;
    const std::string expected = test::readFixture("analysis/" + name + ".KEY");
    const fs::path input = write(name + ".kv3", test::readFixture("analysis/" + name + ".kv3"));

    // Through the driver, as the entry point runs it.
    const ConversionOutcome outcome = convertFile(input.string());
    ASSERT_EQ(outcome.count, 1);
    EXPECT_EQ(outcome.names[0], path(name + ".KEY").string());
    EXPECT_EQ(test::readFile(path(name + ".KEY")), expected);

    // The writer itself, for its result.
    const Written w = convert(input);
    EXPECT_EQ(w.text, expected);
    EXPECT_EQ(w.result, c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, AnalysisFixtureTest,
    ::testing::Values(
        // QA and comment rules, ocean defaults, nodes, equivalences and elements
        // with their generation rows.
        FixtureCase{"model_full", true},
        // QA only; frequency-domain analysis; NO OPTIMISE.
        FixtureCase{"qa_only", true},
        // Comments only.
        FixtureCase{"comments_only", true},
        // No title, no ocean, generation rows without direct nodes and elements,
        // quasi-static without damping: errors, a warning, every later block kept.
        FixtureCase{"missing_data", false},
        // A restart analysis: no model section, the RESTART line naming the earlier
        // run, and the restart forms of the title and time errors.
        FixtureCase{"restart", false},
        // The required water depth left empty: the header only, and the row error.
        FixtureCase{"ocean_depth_empty", false},
        // Cables without curvilinear nodes: an empty NODE,CURVILINEAR block.
        FixtureCase{"cables_plain", true},
        // Cables with defined and generated curvilinear nodes.
        FixtureCase{"cables_nodes", true},
        // Curvilinear nodes without cables: one error per menu, no block.
        FixtureCase{"cable_errors", false},
        // Auxiliary nodes, elements, bodies, panels and panel bodies: list forms,
        // line breaks, unnamed continuation rows and colours.
        FixtureCase{"auxiliary", true},
        // A block of every property, attachment and contact family, in the frame's
        // order; embedment curves without an elastic seabed are only warned about.
        FixtureCase{"properties", true},
        // A whole dynamic riser job hung from a vessel: mesh, properties,
        // attachments, vessel, boundary conditions, loads, wave, current, winch,
        // damping, time axis, database and timetrace requests; no message at all.
        FixtureCase{"dynamic_riser", true}),
    [](const ::testing::TestParamInfo<FixtureCase>& info) { return std::string(info.param.name); });

// Two files converted one after the other in one process: the restart file leaves
// nothing behind that changes the next file.
TEST_F(AnalysisFileTest, NothingCarriesOverToTheNextFile) {
    const fs::path restart = write("restart.kv3", test::readFixture("analysis/restart.kv3"));
    const fs::path model = write("model_full.kv3", test::readFixture("analysis/model_full.kv3"));
    EXPECT_EQ(test::generate(restart).count, 1);
    EXPECT_EQ(test::generate(model).count, 1);
    EXPECT_EQ(test::readFile(path("restart.KEY")), test::readFixture("analysis/restart.KEY"));
    EXPECT_EQ(test::readFile(path("model_full.KEY")), test::readFixture("analysis/model_full.KEY"));
}

// ---------------------------------------------------------------------------
// ANALYSIS TYPE.

struct AnalysisTypeCase {
    const char* label;
    std::vector<std::pair<std::string, std::string>> options;
    bool damping;          // menu 1154 "Damping" holds data
    const char* block;     // the lines under "*ANALYSIS TYPE"
    const char* tail;      // the solution-control blocks after it
    const char* errorBlock;
};
void PrintTo(const AnalysisTypeCase& c, std::ostream* os) { *os << c.label; }

class AnalysisTypeTest : public AnalysisFileTest,
                         public ::testing::WithParamInterface<AnalysisTypeCase> {};

TEST_P(AnalysisTypeTest, PrintsTypeSolutionAndMooring) {
    const AnalysisTypeCase& c = GetParam();
    test::GuiFile gui;
    gui.menu("Title - Specify", {{"Title", {"Case"}}})
        .menu("Ocean - Properties", {{"Water Depth", {"10.0"}}})
        .menu("Nodes - Define Directly",
              {{"Node", {"1"}}, {"X Coordinate", {"0.0"}}, {"Y Coordinate", {"0.0"}}})
        .menu("Elements - Define Directly",
              {{"Element", {"1"}}, {"First Node", {"1"}}, {"Last Node", {"2"}}})
        .menu("Hydrodynamic Properties", {{"Normal Drag", {"1.0"}}, {"Normal Inertia", {"2.0"}}})
        .menu("Time - Fixed", {{"Finish Time", {"10.0"}}})
        .option("Database Option", "No Database");
    if (c.damping) gui.menu("Damping", {{"Stiffness Damping Coefficient", {"0.01"}}}, 3);
    for (const auto& [name, value] : c.options) gui.option(name, value);

    const Written w = convert(write("type.kv3", gui.text()));
    const std::string expected = std::string(
                                     "\n$MODEL\n"
                                     "\n*OCEAN\n 10.0, 1025.0, 9.81, 1.3E-6\n"
                                     "\n*NODE\n 1, 0.0, 0.0, 0\n"
                                     "\n*ELEMENT\n 1, 1, 2, , , , , , \n"
                                     "\n*HYDRODYNAMIC SETS\n SET=All, TYPE=CONSTANT\n 1.0, 0.0, 2.0, 0.0, ,\n"
                                     "\n$LOAD CASE\n"
                                     "\n*NAME\n Case\n"
                                     "\n*ANALYSIS TYPE\n") +
                                 c.block + c.tail + c.errorBlock;
    EXPECT_EQ(w.text, expected);
    EXPECT_TRUE(w.result);  // the damping remark is a warning only
}

// The time axis of the cases: no time stepping for a static analysis, and no
// time block at all for a frequency-domain one.
const char* const kStaticTime =
    "\n*TIME\n STEP=FIXED\n 0.0, 10.0, , \n\n*RAMP\n TYPE=NONLINEAR\n";
const char* const kDynamicTime =
    "\n*TIME\n STEP=FIXED\n 0.0, 10.0, , \n\n*RAMP\n TYPE=NONLINEAR\n"
    "\n*TIME STEPPING\n TYPE=HILBER-HUGHES\n";

const char* const kNoDampingWarning =
    "C\n"
    "C Errors encountered during file generation:\n"
    "C\n"
    "C Damping: WARNING: Quasi-Static analyses usually include damping.\n"
    "C No damping has been specified in this model\n"
    "C\n";

INSTANTIATE_TEST_SUITE_P(
    Variants, AnalysisTypeTest,
    ::testing::Values(
        AnalysisTypeCase{"StaticByDefault", {}, false, " TYPE=STATIC  SOLUTION=NONLINEAR\n",
                         kStaticTime, ""},
        AnalysisTypeCase{"DynamicLinear",
                         {{"Analysis Type", "Dynamic"}, {"Solution", "Linear"}},
                         false, " TYPE=DYNAMIC  SOLUTION=LINEAR\n", kDynamicTime, ""},
        AnalysisTypeCase{"FrequencyDomainHasNoSolution",
                         {{"Analysis Type", "Frequency Domain Dynamic"}, {"Solution", "Linear"}},
                         false, " TYPE=FREQUENCY DYNAMIC\n", "", ""},
        AnalysisTypeCase{"QuasiStaticWithDamping", {{"Analysis Type", "Quasi-static"}}, true,
                         " TYPE=QUASI-STATIC  SOLUTION=NONLINEAR\n",
                         "\n*DAMPING\n OPTION=UPDATED\n TYPE=STANDARD\n SET=All\n 0.01, 0.0\n"
                         "\n*TIME\n STEP=FIXED\n 0.0, 10.0, , \n\n*RAMP\n TYPE=NONLINEAR\n"
                         "\n*TIME STEPPING\n TYPE=HILBER-HUGHES\n",
                         ""},
        AnalysisTypeCase{"QuasiStaticWithoutDamping", {{"Analysis Type", "Quasi-static"}}, false,
                         " TYPE=QUASI-STATIC  SOLUTION=NONLINEAR\n", kDynamicTime,
                         kNoDampingWarning},
        AnalysisTypeCase{"MooringStaticFixed",
                         {{"Analysis Type", "Mooring"}, {"Mooring Analysis Type", "Static Fixed"}},
                         false, " TYPE=MOORING  SOLUTION=NONLINEAR  MOORING=FIXED\n", kStaticTime,
                         ""},
        AnalysisTypeCase{"MooringStatic",
                         {{"Analysis Type", "Mooring"},
                          {"Mooring Analysis Type", "Static Mooring"},
                          {"Solution", "Linear"}},
                         false, " TYPE=MOORING  SOLUTION=LINEAR  MOORING=STATIC\n", kStaticTime,
                         ""},
        AnalysisTypeCase{"MooringDynamicLinear",
                         {{"Analysis Type", "Mooring"},
                          {"Mooring Analysis Type", "Dynamic Mooring"},
                          {"Solution", "Linear"}},
                         false, " TYPE=MOORING  SOLUTION=LINEAR  MOORING=DYNAMIC\n", kDynamicTime,
                         ""}),
    [](const ::testing::TestParamInfo<AnalysisTypeCase>& info) {
        return std::string(info.param.label);
    });

// ---------------------------------------------------------------------------
// The frame over tables of stub writers.

// Print their row's keyword as a block line; the second fails.
bool stubBlock(BlockContext& context) {
    context.out.print("\n*%s\n", context.arguments.keyword);
    return true;
}
bool failingStubBlock(BlockContext& context) {
    stubBlock(context);
    return false;
}
bool checkHolds(BlockContext&) { return true; }
bool checkFails(BlockContext&) { return false; }

enum class Stub { Holds, Fails };

BlockRow stub(const char* keyword, Condition when = kAlways, Stub kind = Stub::Holds,
              bool failsWhenSkipped = false) {
    return BlockRow{.label = keyword,
                    .write = kind == Stub::Fails ? failingStubBlock : stubBlock,
                    .when = when,
                    .arguments = {.keyword = keyword},
                    .failsWhenSkipped = failsWhenSkipped};
}

enum class Check { Holds, Fails, NoWriter };

struct ConditionCase {
    const char* label;
    std::vector<std::pair<std::string, std::string>> options;
    Check check;
    std::vector<std::string> called;  // load-case blocks written, in order
    bool result;
};
void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.label; }

class FrameConditionTest : public AnalysisFileTest,
                           public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(FrameConditionTest, CallsTheRowsWhoseConditionsHold) {
    const ConditionCase& c = GetParam();
    test::GuiFile gui;
    for (const auto& [name, value] : c.options) gui.option(name, value);
    auto conversion = std::make_unique<Conversion>();
    read(*conversion, write("frame.kv3", gui.text()));

    BlockRow check{.label = "damping check", .role = BlockRole::DampingCheck};
    if (c.check == Check::Holds) check.write = checkHolds;
    if (c.check == Check::Fails) check.write = checkFails;
    using namespace ids::analysis;
    const Condition drift = optionIs(option::kVesselMotionDriftTypeOptions,
                                     value::VesselMotionDriftTypeOptions::kDrift);
    const Condition noDrift = optionIsNot(option::kVesselMotionDriftTypeOptions,
                                          value::VesselMotionDriftTypeOptions::kDrift);
    const std::vector<BlockRow> loadCase = {
        stub("FIRST"),
        BlockRow{.label = "without a writer"},
        check,
        stub("DAMPING", when(dampingAllowed), Stub::Holds, true),
        stub("DAMPING RATIO", when(dampingAllowed), Stub::Holds, true),
        stub("TIME STEPPING", unless(isFrequencyDomain)),
        stub("NONLINEAR STATIC", when(isFrequencyDomain)),
        stub("DATABASE", when(databaseRequested)),
        BlockRow{.label = "NO OPTIMISE",
                 .write = writeNoOptimise,
                 .when = optionIs(option::kBandwidthOptimisationOption,
                                  value::BandwidthOptimisationOption::kNoOptimisation)},
        stub("DRIFT", drift),
        stub("VESSEL TIMETRACE", noDrift),
    };

    const Written w = write(*conversion, {}, loadCase);
    std::string expected = "\n$MODEL\n\n$LOAD CASE\n";
    for (const std::string& block : c.called) expected += "\n*" + block + "\n";
    EXPECT_EQ(w.text, expected);
    EXPECT_EQ(w.result, c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, FrameConditionTest,
    ::testing::Values(
        // Defaults: static, "Database", bandwidth optimisation, "Drift".
        ConditionCase{"Defaults", {}, Check::Holds,
                      {"FIRST", "DAMPING", "DAMPING RATIO", "TIME STEPPING", "DATABASE", "DRIFT"},
                      true},
        // A damping check row without a writer holds.
        ConditionCase{"DampingCheckWithoutWriterHolds", {}, Check::NoWriter,
                      {"FIRST", "DAMPING", "DAMPING RATIO", "TIME STEPPING", "DATABASE", "DRIFT"},
                      true},
        ConditionCase{"FailedDampingCheckDropsDamping", {}, Check::Fails,
                      {"FIRST", "TIME STEPPING", "DATABASE", "DRIFT"}, false},
        ConditionCase{"FrequencyDomain",
                      {{"Analysis Type", "Frequency Domain Dynamic"}}, Check::Fails,
                      {"FIRST", "DAMPING", "DAMPING RATIO", "NONLINEAR STATIC", "DRIFT"}, true},
        ConditionCase{"NoDatabaseNoOptimisationTimetrace",
                      {{"Database Option", "No Database"},
                       {"Bandwidth Optimisation Option", "No optimisation"},
                       {"Vessel Motion Drift Type Options", "Timetrace"}},
                      Check::Holds,
                      {"FIRST", "DAMPING", "DAMPING RATIO", "TIME STEPPING", "NO OPTIMISE",
                       "VESSEL TIMETRACE"},
                      true}),
    [](const ::testing::TestParamInfo<ConditionCase>& info) {
        return std::string(info.param.label);
    });

TEST_F(AnalysisFileTest, AFailingWriterDoesNotStopTheFrame) {
    auto conversion = std::make_unique<Conversion>();
    read(*conversion, write("frame.kv3", test::GuiFile().text()));
    const std::vector<BlockRow> model = {stub("FAILS", kAlways, Stub::Fails),
                                         BlockRow{.label = "without a writer"}, stub("AFTER")};
    const std::vector<BlockRow> loadCase = {stub("LOADS")};
    const Written w = write(*conversion, model, loadCase);
    EXPECT_EQ(w.text, "\n$MODEL\n\n*FAILS\n\n*AFTER\n\n$LOAD CASE\n\n*LOADS\n");
    EXPECT_FALSE(w.result);
}

// The element-set state belongs to one keyword file: the sets used in the first
// file do not count as used in the second, written from the same conversion.
bool expandStub(BlockContext& context) {
    context.out.print("\n*%s\n", "EXPAND");
    const bool ok = expandSet(context.conversion, context.out, nullptr, context.arguments.keyword);
    endItemLine(context.conversion, context.out);
    return ok;
}

TEST_F(AnalysisFileTest, ElementSetStateIsPerFile) {
    auto conversion = std::make_unique<Conversion>();
    const auto sets = [](std::vector<std::string> names, std::vector<std::string> members) {
        return test::GuiFile()
            .menu("Define Element Sets", {{"Set Name", names}, {"Elements", members}})
            .text();
    };
    const auto expanding = [](const char* name) {
        return std::vector<BlockRow>{
            BlockRow{.label = "expand", .write = expandStub, .arguments = {.keyword = name}}};
    };

    read(*conversion, write("first.kv3", sets({"A", "B"}, {"1 2", "3"})));
    Written w = write(*conversion, expanding("A"), {});
    EXPECT_EQ(w.text,
              "\n$MODEL\n\n*EXPAND\n 1 2\n\n$LOAD CASE\n"
              "C\nC Errors encountered during file generation:\nC\n"
              "C Define Element Sets: WARNING: Element set B is not used.\nC\n");
    EXPECT_TRUE(w.result);

    read(*conversion, write("second.kv3", sets({"A", "B"}, {"7", "8"})));
    w = write(*conversion, expanding("B"), {});
    EXPECT_EQ(w.text,
              "\n$MODEL\n\n*EXPAND\n 8\n\n$LOAD CASE\n"
              "C\nC Errors encountered during file generation:\nC\n"
              "C Define Element Sets: WARNING: Element set A is not used.\nC\n");
    EXPECT_TRUE(w.result);
}

}  // namespace
}  // namespace kv3d
