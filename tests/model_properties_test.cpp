// The property, attachment and contact blocks of the model section: small GUI
// input files read by the reader and written through the frame's own rows of
// those blocks (and nothing else), compared byte for byte with outputs written by
// hand; and the number rule of the damper coefficients.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/model/curves.h"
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

// One menu of the input file a case is built from. convert hands the three fields unchanged to
// GuiFile::menu, so a case decides exactly which menus, columns and cells the reader gets to see.
struct MenuData {
    // The menu's title. The expected messages begin with the same text, for example "Geometric
    // Properties, row 2: ERROR: ...", so a change of title touches both the input and the log of a
    // case.
    std::string name;
    // Pairs of a column title and its cells from row 1 downwards, where "" is a blank cell. A case
    // may leave columns out to see what is printed for them: flexibleSet gives no Di, and the
    // seventh value of its data line comes out as 0.0.
    Columns columns;
    // Menus whose cases rely on a later layout set this, such as 2 for the geometric properties
    // and 3 for the elastic surface.
    int version = 0;  // 0: the file gives none (version 1)
};

// One option of the input file, outside the menus. Its value can change a heading line of a block:
// "Dynamic Only" for the hysteresis option gives " OPTION=DYNAMIC", while "Static and Dynamic"
// gives no OPTION line.
struct OptionData {
    std::string name;
    std::string value;
};

// One row of the parameterised tests: what goes into the input file, which rows of the frame are
// run, and the text, messages and result expected back. The members are filled by position in the
// cases below, so a new member in the middle would shift the values of the existing cases.
struct BlockCase {
    // Also becomes the last part of the test's name through caseName, so it has to be unique
    // within its suite and made of letters and digits; GoogleTest refuses other names.
    const char* label;
    // The order of this list does not matter, since rowsLabelled walks the frame's rows. A block
    // that is not listed is not printed even when its menu has data: LinearFlexibleSet prints one
    // block, but a case may fill a curve menu just for the lookups.
    std::vector<std::string> rows;  // labels of the frame's model rows to run, in frame order
    // The order here is not the order of printing. CurvesRigidSetsAndTaper lists the flexible sets
    // before the rigid one, yet the rigid set is expected first in the output.
    std::vector<MenuData> menus;
    // An empty list leaves the options out of the file. The Reynolds number cases without an
    // option expect no OPTION line under the *HYDRODYNAMIC SETS heading, the same as with the
    // value "Constant".
    std::vector<OptionData> options;
    // Each block brings its own leading line feed, which gives the blank line before its heading.
    // The empty string means that not even a heading is printed, as when embedment curves are
    // given without an elastic seabed.
    std::string blocks;  // what the rows print between "$MODEL" and "$LOAD CASE"
    // An entry is one printed line and not one message. The message about sets missing from the
    // element set menu runs over two lines and so takes two entries, the second beginning with
    // "appear in the".
    std::vector<std::string> log;  // the error block's lines, without their "C "
    // What writeAnalysisFile is to return. A WARNING leaves it true and an ERROR makes it false,
    // so a case may have a filled log and still expect true, as StiffenersAndTheirCurves does.
    bool result;
};
// GoogleTest finds this overload through the namespace of BlockCase and prints the label when a
// case fails. Without it the parameter would be shown as a dump of its bytes.
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.label; }

// Builds the text that the message log adds at the end of a keyword file. For the single entry "X"
// it returns "C\nC Errors encountered during file generation:\nC\nC X\nC\n".
std::string errorBlock(const std::vector<std::string>& lines) {
    // Without messages there is no block at all, not an empty frame of "C" lines. A case with an
    // empty log therefore expects the file to stop right after the "$LOAD CASE" heading.
    if (lines.empty()) return "";
    std::string text = "C\nC Errors encountered during file generation:\nC\n";
    // The prefix is added here so that the cases can list the bare message lines. Each entry must
    // come without its line feed, or a doubled one would end up in the expected text.
    for (const std::string& line : lines) text += "C " + line + "\n";
    return text + "C\n";
}

// Takes a case from input file to keyword file: convert writes the input into the scratch folder,
// has the reader fill a Conversion, runs the chosen rows of the frame and returns what was
// written. The test body then needs two comparisons only, one for the text and one for the result.
class ModelBlockTest : public test::ScratchTest, public ::testing::WithParamInterface<BlockCase> {
protected:
    // The outcome of one conversion. The defaults stand for a failed run: if the input cannot be
    // opened, convert returns them and the comparison of the text fails too, since even an empty
    // model section has its headings.
    struct Written {
        bool result = false;
        std::string text;
    };

    // The frame's model rows with the given labels, in the frame's order.
    static std::vector<BlockRow> rowsLabelled(const std::vector<std::string>& labels) {
        std::vector<BlockRow> rows;
        // The frame's rows form the outer loop, so the result has the frame's order whatever the
        // order of the labels. With the loops the other way round, a case could run the blocks in
        // an order that the program itself does not use.
        for (const BlockRow& row : modelBlockRows())
            for (const std::string& label : labels)
                if (label == row.label) rows.push_back(row);
        // Guards against a label that no longer matches. The loops simply skip such a label, and a
        // case that expects little output could then pass without having run the block it is
        // about.
        EXPECT_EQ(rows.size(), labels.size()) << "a label names no row of the frame";
        return rows;
    }

    // Runs one case through the reader and the writer. The steps depend on each other: the input
    // must be on disk before it is opened, the Conversion must be filled before the rows run, and
    // the output must be closed before it is read back.
    Written convert(const BlockCase& c) {
        test::GuiFile gui;
        // Menus go into the file in the order of the case, each with its version. The version is
        // passed even when it is 0, so it is left to GuiFile to write none.
        for (const MenuData& menu : c.menus) gui.menu(menu.name, menu.columns, menu.version);
        for (const OptionData& option : c.options) gui.option(option.name, option.value);
        // The input goes through a real file, because the reader takes a C file handle. The
        // scratch folder belongs to the fixture, so the fixed name "case.kv3" can serve all cases.
        const fs::path input = write("case.kv3", gui.text());

        // A new Conversion for each case, so menu data, curve names and messages of one case
        // cannot reach the next. Reuse of one Conversion for several files is tested on its own in
        // CurveNamesPerFileTest.
        auto conversion = std::make_unique<Conversion>();
        // All cases run with module 1, whose menus are the ones named in them. The module is
        // chosen before the reader is called.
        selectModule(*conversion, *findModule(1));
        std::FILE* f = std::fopen(input.string().c_str(), "r");
        // An EXPECT and not an ASSERT: the ASSERT macros return without a value, which a function
        // returning Written does not allow. The next line does the early return by hand and keeps
        // a null handle from the reader.
        EXPECT_NE(f, nullptr);
        if (!f) return {};
        readGuiFile(*conversion, f);
        // The handle was opened here and is closed here. The reader has put what it needs into the
        // Conversion by then, so the writer works without the input file.
        std::fclose(f);

        // Only these rows are handed to the writer, which keeps blocks a case is not about out of
        // the expected text. Their order is the frame's, as the output order is part of the test.
        const std::vector<BlockRow> rows = rowsLabelled(c.rows);
        const fs::path output = path("case.KEY");
        TextFile file;
        // A failure is recorded and the run goes on, for the same reason as with the input handle:
        // an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(file.create(output.string()));
        Written w;
        // The last list is left empty, so apart from the chosen model rows just the section
        // headings are printed. The result is the overall success of the file, and the error block
        // has already been added to the text when the call returns.
        w.result = writeAnalysisFile(*conversion, file, rows, {});
        // The file has to be closed before the read below, or text still held in a buffer could be
        // missing from the comparison. The close is checked as well, since a late write error may
        // show only here.
        EXPECT_TRUE(file.close());
        w.text = test::readFile(output);
        return w;
    }
};

// Runs once for each BlockCase of the suites below. All of them share this body, so a change to
// convert or to the expected frame of headings affects every group of blocks.
TEST_P(ModelBlockTest, WritesTheBlocksAndTheirErrors) {
    const BlockCase& c = GetParam();
    const Written w = convert(c);
    // The whole file is compared, not just the blocks, so stray text before, between or after them
    // fails the case. With no blocks and no messages the expected text is "\n$MODEL\n\n$LOAD
    // CASE\n". The messages stand after the last heading and not beside the block that raised
    // them.
    EXPECT_EQ(w.text, "\n$MODEL\n" + c.blocks + "\n$LOAD CASE\n" + errorBlock(c.log));
    // Checked apart from the text, because a file is written in full even when the result is
    // false: blocks that succeeded, the headings and the error block are all there.
    EXPECT_EQ(w.result, c.result);
}

// Makes the case label the suffix of the test name, in place of GoogleTest's running index. A
// single failing case can then be picked by name, and inserting a case does not rename those after
// it.
std::string caseName(const ::testing::TestParamInfo<BlockCase>& info) { return info.param.label; }

// ---------------------------------------------------------------------------
// Geometric and material properties.

const std::vector<std::string> kGeometricRows = {"GEOMETRIC SETS, TAPER", "BENDING HYSTERESIS",
                                                 "STRESS/STRAIN", "STRESS/STRAIN DIRECT"};

// A flexible set of one row; the stiffness columns as given.
MenuData flexibleSet(const std::string& name, const std::string& bending, const std::string& eiyy,
                     const std::string& eizz, const std::string& gj, const std::string& ea) {
    // The set uses version 2 of the menu. Columns that are not given here print as blank slots,
    // except Di, which prints 0.0. The data line has eleven slots in the order EIyy, EIzz, GJ, EA,
    // m, p, Di, Dd, Db, Do, Dc, so a stiffness that names a curve leaves one of the first four
    // empty.
    return {"Geometric Properties",
            {{"Set Name", {name}},
             {"Bending Stiffness", {bending}},
             {"EIyy", {eiyy}},
             {"EIzz", {eizz}},
             {"GJ", {gj}},
             {"EA", {ea}}},
            2};
}

// Two curves in three rows: the blank name in row 2 adds a second point to CURVEA, and CurveB has
// a single point. The names mix letter cases so that a set naming "CurveA" or "curvea" shows that
// the lookup ignores case.
const MenuData kGeneralisedCurves = {
    "Generalised Stress/Strain Curves",
    {{"Curve Name", {"CURVEA", "", "CurveB"}},
     {"Generalised Stress", {"1.0", "2.0", "3.0"}},
     {"Generalised Strain", {"0.1", "0.2", "0.3"}}}};
// What kGeneralisedCurves prints: a CURVE line for each named row, followed by its points with the
// stress first. Failing cases add it after the broken geometric sets, to show that one failed
// block does not stop the next.
const char* const kGeneralisedBlock =
    "\n*STRESS/STRAIN\n CURVE=CURVEA\n 1.0, 0.1\n 2.0, 0.2\n CURVE=CurveB\n 3.0, 0.3\n";

// The data line of a set with the stiffnesses 1.0E6, 1.0E6, 5.0E5 and 2.0E9 and nothing else. The
// two blank slots after them are m and p, 0.0 is Di, and the last four slots stay blank.
const char* const kStiffnessDataLine = " 1.0E6, 1.0E6, 5.0E5, 2.0E9, , , 0.0, , , , \n";

// Follows a stiffness through its choices. A number goes into the data line; a curve name becomes
// a keyword on the SET line, spelled as the set has it, and leaves its data slot empty. PIPE with
// EIyy "CurveA" thus prints "EIYY=CurveA" and a first blank slot, while BEND names one curve twice
// and gets "EI=CURVEA" and two. Checks run in column order, so a set that fails at EIzz already
// shows its EIYY keyword. A failed set stops the sets after it, flexible ones included when a
// rigid set fails.
INSTANTIATE_TEST_SUITE_P(
    GeometricProperties, ModelBlockTest,
    ::testing::Values(
        BlockCase{"LinearFlexibleSet",
                  kGeometricRows,
                  {{"Geometric Properties",
                    {{"Set Name", {"RISER", "FLOAT"}},
                     {"Bending Stiffness", {"Linear", "Linear"}},
                     {"EIyy", {"1.0E6", "2.0E6"}},
                     {"EIzz", {"1.0E6", "2.0E6"}},
                     {"GJ", {"5.0E5", "6.0E5"}},
                     {"EA", {"2.0E9", "3.0E9"}},
                     {"m", {"100.0", ""}},
                     {"p", {"0.1", "0.2"}},
                     {"Di", {"0.2", ""}},
                     {"Dd", {"0.3", "0.4"}},
                     {"Db", {"0.3", "0.5"}},
                     {"Do", {"0.35", ""}},
                     {"Dc", {"0.0", "0.1"}},
                     {"Buoyancy", {"Default", "Distributed"}}},
                    2}},
                  {},
                  "\n*GEOMETRIC SETS\n"
                  " OPTION=FLEXIBLE\n SET=RISER, \n"
                  " 1.0E6, 1.0E6, 5.0E5, 2.0E9, 100.0, 0.1, 0.2, 0.3, 0.3, 0.35, 0.0\n"
                  " OPTION=FLEXIBLE\n SET=FLOAT, BUOYANCY=DISTRIBUTED\n"
                  // m and Di carry the values above; Do is optional
                  " 2.0E6, 2.0E6, 6.0E5, 3.0E9, 100.0, 0.2, 0.2, 0.4, 0.5, , 0.1\n",
                  {},
                  true},
        // Rigid sets come first; curve names of the curve menus in any letter case
        // become keywords and empty data values.
        BlockCase{"CurvesRigidSetsAndTaper",
                  kGeometricRows,
                  {{"Geometric Properties",
                    {{"Set Name", {"PIPE", "BEND"}},
                     {"Bending Stiffness", {"Asymmetric Non-Linear", "Symmetric Non-Linear"}},
                     {"EIyy", {"CurveA", "CURVEA"}},
                     {"EIzz", {"CurveB", "CURVEA"}},
                     {"GJ", {"curvea", "1.0E5"}},
                     {"EA", {"2.0E9", "1.0E9"}},
                     {"m", {"50", ""}},
                     {"Buoyancy", {"Distributed", ""}}},
                    2},
                   {"Rigid Riser Geometric Properties",
                    {{"Set Name", {"STEEL"}},
                     {"E", {"Steel"}},
                     {"G", {"8.0E10"}},
                     {"Do", {"0.3"}},
                     {"Di", {"0.25"}},
                     {"rho", {"7850"}}}},
                   {"Tapered Joints",
                    {{"Set Name", {"JOINT"}},
                     {"E", {"2.1E11"}},
                     {"G", {"8.0E10"}},
                     {"rho", {"7850"}},
                     {"Dis", {"0.3"}},
                     {"Dos", {"0.4"}},
                     {"Doe", {"0.35"}}}},
                   kGeneralisedCurves,
                   {"Direct Stress/Strain Curves",
                    {{"Curve Name", {"STEEL"}}, {"Stress", {"100"}}, {"Strain", {"0.001"}}}}},
                  {},
                  "\n*GEOMETRIC SETS\n"
                  " OPTION=RIGID\n SET=STEEL, , E=Steel\n"
                  " , 8.0E10, 0.3, 0.25, 7850, , , , , , \n"
                  " OPTION=FLEXIBLE\n SET=PIPE, BUOYANCY=DISTRIBUTED, EIYY=CurveA, EIZZ=CurveB, GJ=curvea\n"
                  " , , , 2.0E9, 50, , 0.0, , , , \n"
                  " OPTION=FLEXIBLE\n SET=BEND, , EI=CURVEA\n"
                  " , , 1.0E5, 1.0E9, 50, , 0.0, , , , \n"
                  "\n*TAPER\n SET=JOINT\n 2.1E11, 8.0E10, 7850, 0.3, 0.4, 0.35, , , , , \n" +
                      std::string(kGeneralisedBlock) +
                      "\n*STRESS/STRAIN DIRECT\n CURVE=STEEL\n 100, 0.001\n",
                  {},
                  true},
        BlockCase{"OnlyTaperedJoints",
                  kGeometricRows,
                  {{"Tapered Joints",
                    {{"Set Name", {"JOINT"}},
                     {"E", {"2.1E11"}},
                     {"G", {"8.0E10"}},
                     {"rho", {"7850"}},
                     {"Dis", {"0.3"}},
                     {"Dos", {"0.4"}},
                     {"Doe", {"0.35"}},
                     {"Die", {"0.3"}}}}},
                  {},
                  "\n*TAPER\n SET=JOINT\n 2.1E11, 8.0E10, 7850, 0.3, 0.4, 0.35, 0.3, , , , \n",
                  {},
                  true},
        // A hysteresis set takes its curve from EIyy, else from EIzz; a word that is
        // no curve is not checked as a number there.
        BlockCase{"HysteresisSetsDynamicOnly",
                  kGeometricRows,
                  {{"Geometric Properties",
                    {{"Set Name", {"HYST", "H2"}},
                     {"Bending Stiffness", {"Hysteresis", "Hysteresis"}},
                     {"EIyy", {"Hyst1", "Foo"}},
                     {"EIzz", {"", "HYST1"}},
                     {"GJ", {"1.0E5", "1.0E5"}},
                     {"EA", {"1.0E9", "1.0E9"}}},
                    2},
                   {"Hysteresis Moment/Curvature Curves",
                    {{"Curve Name", {"Hyst1", ""}}, {"Moment, M", {"1.0E4", "2.0E4"}},
                     {"Curvature, k", {"0.01", "0.02"}}},
                    2}},
                  {{"Hysteresis Dynamic Option", "Dynamic Only"}},
                  "\n*GEOMETRIC SETS\n"
                  " OPTION=FLEXIBLE\n SET=HYST, , HYSTERESIS=Hyst1\n"
                  " , , 1.0E5, 1.0E9, , , 0.0, , , , \n"
                  " OPTION=FLEXIBLE\n SET=H2, , HYSTERESIS=HYST1\n"
                  " Foo, , 1.0E5, 1.0E9, , , 0.0, , , , \n"
                  "\n*BENDING HYSTERESIS\n OPTION=DYNAMIC\n CURVE=Hyst1\n 1.0E4, 0.01\n 2.0E4, 0.02\n",
                  {},
                  true},
        BlockCase{"HysteresisStaticAndDynamic",
                  {"BENDING HYSTERESIS"},
                  {{"Hysteresis Moment/Curvature Curves",
                    {{"Curve Name", {"H"}}, {"Moment, M", {"1.0"}}, {"Curvature, k", {"0.5"}}},
                    2}},
                  {{"Hysteresis Dynamic Option", "Static and Dynamic"}},
                  "\n*BENDING HYSTERESIS\n CURVE=H\n 1.0, 0.5\n",
                  {},
                  true},
        // A failing row ends the set line it began; the rows before it stay, the
        // TAPER block is left out and the next block starts on a line of its own.
        BlockCase{"LinearSetNamingACurveFails",
                  kGeometricRows,
                  {{"Geometric Properties",
                    {{"Set Name", {"OK", "L"}},
                     {"Bending Stiffness", {"Linear", "Linear"}},
                     {"EIyy", {"1.0E6", "1.0E6"}},
                     {"EIzz", {"1.0E6", "CURVEA"}},
                     {"GJ", {"5.0E5", "5.0E5"}},
                     {"EA", {"2.0E9", "2.0E9"}}},
                    2},
                   {"Tapered Joints",
                    {{"Set Name", {"JOINT"}}, {"E", {"1"}}, {"G", {"1"}}, {"rho", {"1"}},
                     {"Dis", {"1"}}, {"Dos", {"1"}}, {"Doe", {"1"}}}},
                   kGeneralisedCurves},
                  {},
                  "\n*GEOMETRIC SETS\n"
                  " OPTION=FLEXIBLE\n SET=OK, \n" + std::string(kStiffnessDataLine) +
                      " OPTION=FLEXIBLE\n SET=L, \n" + kGeneralisedBlock,
                  {"Geometric Properties, row 2: ERROR: When the 'Linear' option is selected, EIzz "
                   "must be a positive number."},
                  false},
        BlockCase{"SymmetricSetWithTwoCurvesFails",
                  kGeometricRows,
                  {flexibleSet("S", "Symmetric Non-Linear", "CURVEA", "CurveB", "1.0", "1.0"),
                   kGeneralisedCurves},
                  {},
                  "\n*GEOMETRIC SETS\n OPTION=FLEXIBLE\n SET=S, \n" + std::string(kGeneralisedBlock),
                  {"Geometric Properties, row 1: ERROR: When the 'Symmetric' option is selected, both "
                   "EIyy and EIzz must be defined in terms of a common Generalised Stress/Strain curve."},
                  false},
        BlockCase{"SymmetricSetWithANumberFails",
                  {"GEOMETRIC SETS, TAPER"},
                  {flexibleSet("S", "Symmetric Non-Linear", "1.0E6", "CURVEA", "1.0", "1.0"),
                   kGeneralisedCurves},
                  {},
                  "\n*GEOMETRIC SETS\n OPTION=FLEXIBLE\n SET=S, \n",
                  {"Geometric Properties, row 1: ERROR: When the 'Symmetric' option is selected, both "
                   "EIyy and EIzz must be defined in terms of a common Generalised Stress/Strain curve."},
                  false},
        // The keywords printed before the failure stay on the line that is ended.
        BlockCase{"HysteresisSetWithoutHysteresisCurveFails",
                  {"GEOMETRIC SETS, TAPER"},
                  {flexibleSet("H", "Hysteresis", "CURVEA", "Foo", "CURVEA", "1.0"), kGeneralisedCurves},
                  {},
                  "\n*GEOMETRIC SETS\n OPTION=FLEXIBLE\n SET=H, , GJ=CURVEA\n",
                  {"Geometric Properties, row 1: ERROR: When the 'Hysteresis' option is selected, both "
                   "EIyy and EIzz must be defined in terms of a common Hysteresis curve."},
                  false},
        // Each stiffness column: a text that is neither a curve nor a positive number.
        BlockCase{"EIyyNeitherCurveNorNumber",
                  {"GEOMETRIC SETS, TAPER"},
                  {flexibleSet("X", "Asymmetric Non-Linear", "abc", "1.0", "1.0", "1.0"), kGeneralisedCurves},
                  {},
                  "\n*GEOMETRIC SETS\n OPTION=FLEXIBLE\n SET=X, \n",
                  {"Geometric Properties, row 1: ERROR: EIyy must be either a valid Generalised "
                   "Stress/Strain curve or a positive number."},
                  false},
        BlockCase{"EIzzNeitherCurveNorNumber",
                  {"GEOMETRIC SETS, TAPER"},
                  {flexibleSet("X", "Asymmetric Non-Linear", "CURVEA", "-1.0", "1.0", "1.0"),
                   kGeneralisedCurves},
                  {},
                  "\n*GEOMETRIC SETS\n OPTION=FLEXIBLE\n SET=X, , EIYY=CURVEA\n",
                  {"Geometric Properties, row 1: ERROR: EIZZ must be either a valid Generalised "
                   "Stress/Strain curve or a positive number."},
                  false},
        BlockCase{"GJNeitherCurveNorNumber",
                  {"GEOMETRIC SETS, TAPER"},
                  {flexibleSet("X", "Linear", "1.0", "1.0", "0", "1.0"), kGeneralisedCurves},
                  {},
                  "\n*GEOMETRIC SETS\n OPTION=FLEXIBLE\n SET=X, \n",
                  {"Geometric Properties, row 1: ERROR: GJ must be either a valid Generalised "
                   "Stress/Strain curve or a positive number."},
                  false},
        BlockCase{"EANeitherCurveNorNumber",
                  {"GEOMETRIC SETS, TAPER"},
                  {flexibleSet("X", "Linear", "1.0", "1.0", "CurveB", "Steel"), kGeneralisedCurves},
                  {},
                  "\n*GEOMETRIC SETS\n OPTION=FLEXIBLE\n SET=X, , GJ=CurveB\n",
                  {"Geometric Properties, row 1: ERROR: EA must be either a valid Generalised "
                   "Stress/Strain curve or a positive number."},
                  false},
        BlockCase{"RigidENeitherCurveNorNumber",
                  {"GEOMETRIC SETS, TAPER"},
                  {{"Rigid Riser Geometric Properties",
                    {{"Set Name", {"R1", "R2"}}, {"E", {"2.1E11", "CURVEA"}}, {"G", {"8.0E10", "8.0E10"}},
                     {"Do", {"0.3", "0.3"}}, {"Di", {"0.2", "0.2"}}, {"rho", {"7850", "7850"}}}},
                   flexibleSet("F", "Linear", "1.0", "1.0", "1.0", "1.0"),
                   kGeneralisedCurves},
                  {},
                  "\n*GEOMETRIC SETS\n OPTION=RIGID\n SET=R1, \n 2.1E11, 8.0E10, 0.3, 0.2, 7850, , , , , , \n"
                  " OPTION=RIGID\n SET=R2, \n",
                  {"Rigid Riser Geometric Properties, row 2: ERROR: E must be either a valid Direct "
                   "Stress/Strain curve or a positive number."},
                  false},
        // A curve menu that fails its check names no curve; its ERROR is logged once
        // by the lookups, and again by its own block.
        BlockCase{"FailedCurveMenuIsReportedOnce",
                  {"GEOMETRIC SETS, TAPER", "STRESS/STRAIN"},
                  {flexibleSet("X", "Asymmetric Non-Linear", "1.0E6", "1.0E6", "CURVEA", "1.0"),
                   {"Generalised Stress/Strain Curves",
                    {{"Curve Name", {"CURVEA"}}, {"Generalised Stress", {"1.0"}},
                     {"Generalised Strain", {""}}}}},
                  {},
                  "\n*GEOMETRIC SETS\n OPTION=FLEXIBLE\n SET=X, \n",
                  {"Generalised Stress/Strain Curves: ERROR: Row 1: You must enter a value for "
                   "Generalised Strain.",
                   "Geometric Properties, row 1: ERROR: GJ must be either a valid Generalised "
                   "Stress/Strain curve or a positive number.",
                   "Generalised Stress/Strain Curves: ERROR: Row 1: You must enter a value for "
                   "Generalised Strain."},
                  false},
        // Names are printed whole, whatever their length.
        BlockCase{"LongCurveNamesAreNotCut",
                  {"GEOMETRIC SETS, TAPER", "STRESS/STRAIN"},
                  {flexibleSet(std::string(600, 'S'), "Asymmetric Non-Linear", std::string(600, 'c'), "1.0",
                               "1.0", "1.0"),
                   {"Generalised Stress/Strain Curves",
                    {{"Curve Name", {std::string(600, 'C')}}, {"Generalised Stress", {"1.0"}},
                     {"Generalised Strain", {"0.1"}}}}},
                  {},
                  "\n*GEOMETRIC SETS\n OPTION=FLEXIBLE\n SET=" + std::string(600, 'S') + ", , EIYY=" +
                      std::string(600, 'c') + "\n , 1.0, 1.0, 1.0, , , 0.0, , , , \n\n*STRESS/STRAIN\n CURVE=" +
                      std::string(600, 'C') + "\n 1.0, 0.1\n",
                  {},
                  true},
        BlockCase{"FirstCurveRowWithoutName",
                  kGeometricRows,
                  {{"Generalised Stress/Strain Curves",
                    {{"Curve Name", {"", "C"}}, {"Generalised Stress", {"1.0", "2.0"}},
                     {"Generalised Strain", {"0.1", "0.2"}}}},
                   {"Direct Stress/Strain Curves",
                    {{"Curve Name", {"", "D"}}, {"Stress", {"1.0", "2.0"}}, {"Strain", {"0.1", "0.2"}}}}},
                  {},
                  "\n*STRESS/STRAIN\n\n*STRESS/STRAIN DIRECT\n",
                  {"Generalised Stress/Strain Curves: ERROR: The first row must have a curve name supplied",
                   "Direct Stress/Strain Curves: ERROR: The first row must have a curve name supplied"},
                  false},
        // Izz "Iyy" (its default) prints the Iyy value; a blank wall thickness ends
        // the line after it.
        BlockCase{"StressProperties",
                  {"PROPERTIES"},
                  {{"Define Element Sets", {{"Set Name", {"RISER"}}, {"Elements", {"1-10"}}}},
                   {"Properties - Stress",
                    {{"Set Name", {"RISER", "all"}},
                     {"Do", {"0.3", "0.4"}},
                     {"Di", {"", "0.1"}},
                     {"A", {"0.01", "0.02"}},
                     {"Iyy", {"1.0E-4", "2.0E-4"}},
                     {"Izz", {"", "3.0E-4"}},
                     {"Min. Wall Thickness", {"", "0.01"}}}}},
                  {},
                  "\n*PROPERTIES\n SET=RISER\n 0.3, 0.0, 0.01, 1.0E-4, 1.0E-4\n"
                  " SET=all\n 0.4, 0.1, 0.02, 2.0E-4, 3.0E-4, 0.01\n",
                  {},
                  true},
        BlockCase{"StressPropertiesWithoutElementSets",
                  {"PROPERTIES"},
                  {{"Properties - Stress", {{"Set Name", {"RISER"}}, {"Do", {"0.3"}}}}},
                  {},
                  "\n*PROPERTIES\n",
                  {"Properties - Stress: ERROR: All sets for which data are specified must also",
                   "appear in the Define Element Sets menu"},
                  false},
        BlockCase{"StressPropertiesOfAnUndefinedSet",
                  {"PROPERTIES"},
                  {{"Define Element Sets", {{"Set Name", {"OTHER"}}, {"Elements", {"1-10"}}}},
                   {"Properties - Stress",
                    {{"Set Name", {"All", "RISER"}}, {"Do", {"0.3", "0.3"}}, {"Iyy", {"1.0", "1.0"}}}}},
                  {},
                  "\n*PROPERTIES\n SET=All\n 0.3, 0.0, , 1.0, 1.0\n",
                  {"Properties - Stress, row 2: ERROR: The set 'RISER' is not defined in the menu "
                   "'Define Element Sets'.",
                   "Properties - Stress: ERROR: All sets for which data are specified must also",
                   "appear in the Define Element Sets menu"},
                  false}),
    caseName);

// ---------------------------------------------------------------------------
// Hydrodynamic properties.

const MenuData kBuoySet = {"Buoy Structure Hydrodynamic Properties",
                           {{"Set Name", {"BUOY1"}}, {"Axis", {"Local"}}, {"X: CdAd", {"1"}},
                            {"X: CmVin", {"2"}}, {"X: CaVin", {"3"}}, {"Y: CdAd", {"4"}},
                            {"Y: CmVin", {"5"}}, {"Y: CaVin", {"6"}}, {"Z: CdAd", {"7"}},
                            {"Z: CmVin", {"8"}}, {"Z: CaVin", {"9"}}}};

// Sets print in the order constant, buoy, moonpool. A blank tangential value becomes 0.0, but a
// blank Normal Added Mass stays blank, since it decides whether the inertia is accepted: FLOAT
// passes with inertia 0.5 because its added mass is 0.8, while the same 0.5 without one is an
// ERROR. That ERROR does not stop the block; the set is printed and the buoy set follows. In a
// Reynolds table an unnamed row continues the set above, so R1 gets four lines, and an unnamed
// first row is reported and skipped while R keeps its two.
INSTANTIATE_TEST_SUITE_P(
    HydrodynamicProperties, ModelBlockTest,
    ::testing::Values(
        // A drag-lift text names a curve (in any letter case) or is passed on; an
        // empty one leaves the comma after the fifth value.
        BlockCase{"ConstantSetsAndDragLift",
                  {"HYDRODYNAMIC SETS", "DRAG LIFT"},
                  {{"Hydrodynamic Properties",
                    {{"Set Name", {"RISER", "FLOAT", "BARE"}},
                     {"Normal Drag", {"1.2", "1.0", "1.0"}},
                     {"Tangential Drag", {"", "0.1", ""}},
                     {"Normal Inertia", {"2.0", "0.5", "1.0"}},
                     {"Tangential Added Mass", {"", "0.0", ""}},
                     {"Normal Added Mass", {"", "0.8", ""}},
                     {"Drag Lift", {"dl1", "Other", ""}}}},
                   {"Non-linear Drag Lift",
                    {{"Curve Name", {"DL1", ""}}, {"Ratio", {"0.0", "1.0"}},
                     {"Drag Lift Coefficient", {"1.0", "0.5"}}}}},
                  {{"Reynolds Number - Type", "Instantaneous"}},
                  "\n*HYDRODYNAMIC SETS\n OPTION=INSTANTANEOUS\n"
                  " SET=RISER, TYPE=CONSTANT\n 1.2, 0.0, 2.0, 0.0, , CURVE=dl1\n"
                  " SET=FLOAT, TYPE=CONSTANT\n 1.0, 0.1, 0.5, 0.0, 0.8, Other\n"
                  " SET=BARE, TYPE=CONSTANT\n 1.0, 0.0, 1.0, 0.0, ,\n"
                  "\n*DRAG LIFT\n CURVE=DL1\n 0.0, 1.0\n 1.0, 0.5\n",
                  {},
                  true},
        BlockCase{"InertiaBelowOneWithoutAddedMass",
                  {"HYDRODYNAMIC SETS"},
                  {{"Hydrodynamic Properties",
                    {{"Set Name", {"X"}}, {"Normal Drag", {"1.0"}}, {"Normal Inertia", {"0.5"}}}},
                   kBuoySet},
                  {{"Reynolds Number - Type", "Constant"}},
                  "\n*HYDRODYNAMIC SETS\n SET=X, TYPE=CONSTANT\n 1.0, 0.0, 0.5, 0.0, ,\n"
                  " SET=BUOY1,TYPE=BUOY,AXIS=LOCAL\n 1, 2, 3\n 4, 5, 6\n 7, 8, 9\n",
                  {"Hydrodynamic Properties, row 1: ERROR: Normal Inertia must be equal to or greater "
                   "than 1.0 when Normal Added Mass is not specified."},
                  false},
        BlockCase{"ReynoldsSetWithContinuationRows",
                  {"HYDRODYNAMIC SETS"},
                  {{"Hydrodynamic Properties as a Function of Reynolds No.",
                    {{"Set Name", {"R1", "", "", ""}},
                     {"Reynolds No.", {"1E4", "1E5", "1E6", "1E7"}},
                     {"Cd Normal", {"1.2", "1.0", "0.8", "0.6"}},
                     {"Cd Tangential", {"", "0.1", "", ""}},
                     {"Cm Normal", {"2.0", "2.0", "1.8", "1.8"}},
                     {"Ca Normal", {"", "", "", "1.0"}}}}},
                  {},
                  "\n*HYDRODYNAMIC SETS\n SET=R1, TYPE=REYNOLDS\n 1E4, 1.2, 0.0, 2.0, 0.0, \n"
                  " 1E5, 1.0, 0.1, 2.0, 0.0, \n 1E6, 0.8, 0.0, 1.8, 0.0, \n 1E7, 0.6, 0.0, 1.8, 0.0, 1.0\n",
                  {},
                  true},
        BlockCase{"ReynoldsFirstRowUnnamed",
                  {"HYDRODYNAMIC SETS"},
                  {{"Hydrodynamic Properties as a Function of Reynolds No.",
                    {{"Set Name", {"", "R", ""}},
                     {"Reynolds No.", {"1", "2", "3"}},
                     {"Cd Normal", {"1", "1", "1"}},
                     {"Cm Normal", {"2", "2", "2"}}}}},
                  {},
                  "\n*HYDRODYNAMIC SETS\n SET=R, TYPE=REYNOLDS\n 2, 1, 0.0, 2, 0.0, \n 3, 1, 0.0, 2, 0.0, \n",
                  {"Hydrodynamic Properties as a Function of Reynolds No., row 1: ERROR: There is no set "
                   "name associated with this data."},
                  false},
        BlockCase{"OnlyMoonpoolSets",
                  {"HYDRODYNAMIC SETS", "MOONPOOL"},
                  {{"Moonpool Hydrodynamic Properties",
                    {{"Set Name", {"MP"}}, {"Cd Normal", {"1.0"}}, {"Cm Normal", {"2.0"}}}},
                   {"Moonpool Properties",
                    {{"Vessel Name", {"FPSO"}}, {"X0", {"1"}}, {"Y0", {"2"}}, {"Z0", {"3"}},
                     {"Theta", {"45"}}, {"Width", {"10"}}}}},
                  {},
                  "\n*HYDRODYNAMIC SETS\n SET=MP,TYPE=MOONPOOL\n 1.0, 0.0, 2.0, 0.0, \n"
                  "\n*MOONPOOL\n VESSEL=FPSO\n 1, 2, 3, 45, 10\n",
                  {},
                  true},
        // A menu that fails its check leaves out its own sets only.
        BlockCase{"FailedBuoyMenu",
                  {"HYDRODYNAMIC SETS"},
                  {{"Hydrodynamic Properties",
                    {{"Set Name", {"X"}}, {"Normal Drag", {"1.0"}}, {"Normal Inertia", {"1.5"}}}},
                   {"Buoy Structure Hydrodynamic Properties",
                    {{"Set Name", {"B"}}, {"X: CmVin", {"2"}}}},
                   {"Moonpool Hydrodynamic Properties",
                    {{"Set Name", {"MP"}}, {"Cd Normal", {"1.0"}}, {"Cm Normal", {"2.0"}}}}},
                  {},
                  "\n*HYDRODYNAMIC SETS\n SET=X, TYPE=CONSTANT\n 1.0, 0.0, 1.5, 0.0, ,\n"
                  " SET=MP,TYPE=MOONPOOL\n 1.0, 0.0, 2.0, 0.0, \n",
                  {"Buoy Structure Hydrodynamic Properties: ERROR: Row 1: You must enter a value for X: CdAd."},
                  false},
        BlockCase{"NoHydrodynamicData",
                  {"HYDRODYNAMIC SETS", "DRAG LIFT"},
                  {{"Non-linear Drag Lift",
                    {{"Curve Name", {"D"}}, {"Ratio", {"0.0"}}, {"Drag Lift Coefficient", {"1.0"}}}}},
                  {},
                  "\n*DRAG LIFT\n CURVE=D\n 0.0, 1.0\n",
                  {"Hydrodynamic Properties: ERROR:  hydrodynamic properties must be specified."},
                  false}),
    caseName);

// ---------------------------------------------------------------------------
// Attachments and local axes.

const MenuData kStiffenerCurves = {
    "Stiffener Curves",
    {{"Curve Name", {"CURVE1", ""}}, {"Stress", {"100", "200"}}, {"Strain", {"0.01", "0.02"}}}};
// What kStiffenerCurves prints: one curve whose second row has a blank name and so adds a point.
// It is expected in full also when the *STIFFENER block before it failed, as the two blocks are
// separate rows of the frame.
const char* const kStiffenerCurveBlock = "\n*NONLINEAR STIFFENER\n CURVE=CURVE1\n 100, 0.01\n 200, 0.02\n";

// Builds a flex joint menu from its two deciding columns; cell i of both lists makes row i, so
// they should have the same length. The weight columns are left out, and the joints then print "
// 0.0, 0.0" in their place.
MenuData flexJoints(std::vector<std::string> elements, std::vector<std::string> stiffness) {
    // The vectors were taken by value, so the function owns them and may move from them here. They
    // must not be read again after this statement.
    return {"Define Flex Joints",
            {{"Element Set/Number", std::move(elements)}, {"Rotational Stiffness", std::move(stiffness)}}};
}

// Blocks differ in what a bad row does. A stiffener or flex joint that fails ends its block: LATER
// and element 13 are not printed. A point buoy without properties is reported, and the next buoy
// still follows. A flex joint given by a set prints the points of its curve in place: "MA1" finds
// "ma1" and takes rows up to the next name, so three points are printed and OTHER is left alone.
// For the P-y curves the option picks the table; if that table is empty there is no heading, even
// though the other table has data.
INSTANTIATE_TEST_SUITE_P(
    Attachments, ModelBlockTest,
    ::testing::Values(
        BlockCase{"HingesAndNodeSprings",
                  {"HINGE", "NODE SPRING"},
                  {{"Define Hinges", {{"Element Number", {"5", "10"}}}},
                   {"Node Springs",
                    {{"Node", {"1", "1"}}, {"DOF", {"1", "6"}}, {"Stiffness", {"1.0E3", "2.0E3"}}}}},
                  {},
                  "\n*HINGE\n 5\n 10\n\n*NODE SPRING\n 1, 1, 1.0E3\n 1, 6, 2.0E3\n",
                  {},
                  true},
        // A curve E leaves a blank in its slot; a mass that is not modelled is
        // warned about and still printed.
        BlockCase{"StiffenersAndTheirCurves",
                  {"STIFFENER", "NONLINEAR STIFFENER"},
                  {{"Stiffener Properties",
                    {{"Set Name", {"BSR", "BSR2"}},
                     {"Dfree", {"0.5", "0.5"}},
                     {"Dfix", {"0.8", "0.8"}},
                     {"E", {"Curve1", "2.0E11"}},
                     {"m", {"10.0", ""}},
                     {"Dint", {"", "0.3"}},
                     {"Mass/Buoyancy", {"No", "Yes"}}}},
                   kStiffenerCurves},
                  {},
                  "\n*STIFFENER\n SET=BSR, E=Curve1\n 0.5, 0.8,  , 10.0, , 0\n"
                  " SET=BSR2\n 0.5, 0.8, 2.0E11, 0.0, 0.3, 1\n" +
                      std::string(kStiffenerCurveBlock),
                  {"Stiffener Properties, row 1: WARNING: The value supplied for 'm' will be ignored since "
                   "you requested that mass and buoyancy are not to be modelled"},
                  true},
        // The failing row's set line is ended; the curve lookup reports the unknown name.
        BlockCase{"StiffenerWithAnUnknownCurve",
                  {"STIFFENER", "NONLINEAR STIFFENER"},
                  {{"Stiffener Properties",
                    {{"Set Name", {"BSR", "BAD", "LATER"}},
                     {"Dfree", {"0.5", "0.5", "0.5"}},
                     {"Dfix", {"0.8", "0.8", "0.8"}},
                     {"E", {"2.0E11", "Nope", "2.0E11"}}}},
                   kStiffenerCurves},
                  {},
                  "\n*STIFFENER\n SET=BSR\n 0.5, 0.8, 2.0E11, 0.0, , 0\n SET=BAD\n" +
                      std::string(kStiffenerCurveBlock),
                  {"Stiffener Curves: ERROR: The stress/strain curve \"Nope\", has not been defined.",
                   "Stiffener Properties, row 2: ERROR: E must be either a valid Stiffener curve name or a "
                   "positive number."},
                  false},
        // A text that begins like a number is no curve and is not reported as one.
        BlockCase{"StiffenerWithABadNumber",
                  {"STIFFENER"},
                  {{"Stiffener Properties",
                    {{"Set Name", {"BAD"}}, {"Dfree", {"0.5"}}, {"Dfix", {"0.8"}}, {"E", {".5x"}}}},
                   kStiffenerCurves},
                  {},
                  "\n*STIFFENER\n SET=BAD\n",
                  {"Stiffener Properties, row 1: ERROR: E must be either a valid Stiffener curve name or a "
                   "positive number."},
                  false},
        // Buoy IDs match in any letter case. Rotational lines only when Ixx, Iyy and
        // Izz are not all the text "0.0".
        BlockCase{"LocalAxesAndPointBuoys",
                  {"LOCAL AXIS SYSTEM", "POINT BUOY"},
                  {{"Local Axes - Define",
                    {{"Name", {"AX1"}}, {"X1", {"1"}}, {"Y1", {""}}, {"Z1", {""}}, {"X2", {""}},
                     {"Y2", {"1"}}, {"Z2", {""}}}},
                   {"Point Buoys",
                    {{"Node", {"101", "102"}},
                     {"Total Buoyancy", {"5000", "6000"}},
                     {"Total Weight", {"1000", "1200"}},
                     {"Buoy ID", {"b1", "B2"}},
                     {"Axis", {"", "AX1"}},
                     {"Ixx", {"", "0.0"}},
                     {"Iyy", {"", "0"}},
                     {"Izz", {"", "0.0"}}}},
                   {"Buoy Properties",
                    {{"Buoy ID", {"B1", "b2"}}, {"X: CdAd", {"1", "11"}}, {"X: CmVin", {"2", "12"}},
                     {"X: CaVin", {"3", "13"}}, {"Y: CdAd", {"4", "14"}}, {"Y: CmVin", {"5", "15"}},
                     {"Y: CaVin", {"6", "16"}}, {"Z: CdAd", {"7", "17"}}, {"Z: CmVin", {"8", "18"}},
                     {"Z: CaVin", {"9", "19"}}}},
                   {"Buoy Properties - Rotational",
                    {{"Buoy ID", {"b2"}}, {"X: CdDMA", {"21"}}, {"X: CmHI", {"22"}}, {"X: CaHI", {"23"}},
                     {"Y: CdDMA", {"24"}}, {"Y: CmHI", {"25"}}, {"Y: CaHI", {"26"}}, {"Z: CdDMA", {"27"}},
                     {"Z: CmHI", {"28"}}, {"Z: CaHI", {"29"}}}}},
                  {},
                  "\n*LOCAL AXIS SYSTEM\n NAME=AX1\n 1, 0, 0, 0, 1, 0\n"
                  "\n*POINT BUOY\n 101, 5000, 1000\n 1, 2, 3\n 4, 5, 6\n 7, 8, 9\n"
                  " AXIS=AX1\n 102, 6000, 1200, 0.0, 0, 0.0\n 11, 12, 13\n 14, 15, 16\n 17, 18, 19\n"
                  " 21, 22, 23\n 24, 25, 26\n 27, 28, 29\n",
                  {},
                  true},
        BlockCase{"PointBuoysWithMissingProperties",
                  {"POINT BUOY"},
                  {{"Point Buoys",
                    {{"Node", {"101", "102"}},
                     {"Total Buoyancy", {"5000", "5000"}},
                     {"Total Weight", {"1000", "1000"}},
                     {"Buoy ID", {"x1", "b1"}},
                     {"Iyy", {"", "1.0"}}}},
                   {"Buoy Properties",
                    {{"Buoy ID", {"B1"}}, {"X: CdAd", {"1"}}, {"X: CmVin", {"2"}}, {"X: CaVin", {"3"}},
                     {"Y: CdAd", {"4"}}, {"Y: CmVin", {"5"}}, {"Y: CaVin", {"6"}}, {"Z: CdAd", {"7"}},
                     {"Z: CmVin", {"8"}}, {"Z: CaVin", {"9"}}}}},
                  {},
                  "\n*POINT BUOY\n 101, 5000, 1000\n 102, 5000, 1000, 0.0, 1.0, 0.0\n 1, 2, 3\n 4, 5, 6\n 7, 8, 9\n",
                  {"Point Buoys, row 1: ERROR: no Buoy Properties are defined for the point buoy with ID 'X1'.",
                   "Buoy Properties - Rotational, row 2: ERROR: No Rotational Properties are defined for the "
                   "point buoy with ID 'B1'."},
                  false},
        BlockCase{"PointBuoyWithoutBuoyProperties",
                  {"POINT BUOY"},
                  {{"Point Buoys",
                    {{"Node", {"101"}}, {"Total Buoyancy", {"1"}}, {"Total Weight", {"1"}},
                     {"Buoy ID", {"b7"}}, {"Ixx", {"2"}}}},
                   {"Buoy Properties - Rotational", {{"Buoy ID", {"OTHER"}}, {"X: CdDMA", {"1"}}}}},
                  {},
                  "\n*POINT BUOY\n 101, 1, 1, 2, 0.0, 0.0\n",
                  {"Point Buoys, row 1: ERROR: No Buoy Properties are defined for the point buoy with ID 'B7'.",
                   "Buoy Properties - Rotational, row 1: ERROR: no Rotational Properties are defined for the "
                   "point buoy with ID 'B7'."},
                  false},
        // Spring sets are not checked against the set menu; an unnamed non-linear
        // row adds a point to the spring above it.
        BlockCase{"SpringElementsAndDragChains",
                  {"SPRING ELEMENT", "DRAG CHAIN"},
                  {{"Linear Springs", {{"Element Set", {"RISER"}}, {"Stiffness", {"1.0E4"}}}},
                   {"Non-linear Springs",
                    {{"Element Set", {"S1", "", "S2"}},
                     {"Displacement", {"0.0", "1.0", "0"}},
                     {"Force", {"0.0", "100.0", "0"}}}},
                   {"Drag Chains - Define Directly",
                    {{"Node Number", {"10"}}, {"Total Chain Length", {"5.0"}}, {"Mass/Unit Length", {"100.0"}},
                     {"Lift Coefficient", {"0.5"}}}},
                   {"Drag Chains - Generate",
                    {{"Master Node", {"10"}}, {"Number of Chains", {"3"}}, {"Node Increment", {""}}}}},
                  {},
                  "\n*SPRING ELEMENT\n SET=RISER\n TYPE=LINEAR\n 1.0E4\n"
                  " SET=S1\n TYPE=NONLINEAR\n 0.0, 0.0\n 1.0, 100.0\n SET=S2\n TYPE=NONLINEAR\n 0, 0\n"
                  "\n*DRAG CHAIN\n 10, 5.0, 100.0, 0.5\n GEN= 10, 3, 1\n",
                  {},
                  true},
        // Generated drag chains without direct ones print nothing.
        BlockCase{"NonlinearSpringWithoutFirstSet",
                  {"SPRING ELEMENT", "DRAG CHAIN"},
                  {{"Non-linear Springs",
                    {{"Element Set", {"", "S"}}, {"Displacement", {"1.0", "2.0"}}, {"Force", {"2.0", "3.0"}}}},
                   {"Drag Chains - Generate", {{"Master Node", {"10"}}, {"Number of Chains", {"3"}}}}},
                  {},
                  "\n*SPRING ELEMENT\n",
                  {"Non-linear Springs: ERROR: You must specify an element set in row 1."},
                  false},
        // C1 comes first; a coefficient is bare when it is a whole decimal number,
        // named when it is any other text.
        BlockCase{"DampersAndDamperCurves",
                  {"DAMPER", "DAMPER DATA"},
                  {{"Damper Elements",
                    {{"Element Number", {"7", "8", "9", "11"}},
                     {"C0", {"0.0", "-1.0", "5.", "+2e-3"}},
                     {"C1", {"Curve1", "1.0E3", "inf", "1 0"}},
                     {"C2", {"2.5", ".5", "0x10", "e5"}}},
                    2},
                   {"Damper Data",
                    {{"Curve Name", {"Curve1", ""}}, {"Time", {"0.0", "10.0"}}, {"Coefficient", {"1.0", "2.0"}}}}},
                  {},
                  "\n*DAMPER\n 7, C1=Curve1, 0.0, 2.5\n 8, 1.0E3, -1.0, .5\n 9, C1=inf, 5., C2=0x10\n"
                  " 11, C1=1 0, +2e-3, C2=e5\n"
                  "\n*DAMPER DATA\n NAME=Curve1\n 0.0, 1.0\n 10.0, 2.0\n",
                  {},
                  true},
        BlockCase{"FlexJoints",
                  {"FLEX JOINT"},
                  {{"Define Element Sets", {{"Set Name", {"FJSET"}}, {"Elements", {"1-2"}}}},
                   {"Define Flex Joints",
                    {{"Element Set/Number", {"12", "fjset"}},
                     {"Weight in Water", {"100", ""}},
                     {"Weight in Air", {"120", ""}},
                     {"Rotational Stiffness", {"1.0E6", "MA1"}}}},
                   {"Moment Angle Curve",
                    {{"Curve Name", {"ma1", "", "", "OTHER", ""}},
                     {"Moment", {"0", "1000", "2000", "5", "6"}},
                     {"Angle", {"0", "1", "2", "5", "6"}}}}},
                  {},
                  "\n*FLEX JOINT\n ELEMENT=12\n 100, 120\n TYPE=LINEAR\n 1.0E6\n"
                  " SET=fjset\n 0.0, 0.0\n TYPE=NONLINEAR\n 0, 0\n 1000, 1\n 2000, 2\n",
                  {},
                  true},
        BlockCase{"FlexJointOnAnUndefinedSet",
                  {"FLEX JOINT"},
                  {{"Define Element Sets", {{"Set Name", {"OTHER"}}, {"Elements", {"1"}}}},
                   flexJoints({"12", "NOSET", "13"}, {"1.0E6", "1.0E6", "1.0E6"})},
                  {},
                  "\n*FLEX JOINT\n ELEMENT=12\n 0.0, 0.0\n TYPE=LINEAR\n 1.0E6\n",
                  {"Define Flex Joints, row 2: ERROR: The set 'NOSET' is not defined in the menu 'Define "
                   "Element Sets'.",
                   "Define Flex Joints, row 2: ERROR: \"NOSET\" is neither an element number nor a valid set name"},
                  false},
        BlockCase{"FlexJointWithoutElementSets",
                  {"FLEX JOINT"},
                  {flexJoints({"NOSET"}, {"1.0E6"})},
                  {},
                  "\n*FLEX JOINT\n",
                  {"Define Flex Joints, row 1: ERROR: \"NOSET\" is neither an element number nor a valid set name"},
                  false},
        BlockCase{"FlexJointStiffnessNeitherCurveNorNumber",
                  {"FLEX JOINT"},
                  {flexJoints({"12"}, {"abc"})},
                  {},
                  "\n*FLEX JOINT\n ELEMENT=12\n 0.0, 0.0\n",
                  {"Define Flex Joints, row 1: ERROR: Rotational Stiffness must be either a valid Moment Angle "
                   "curve name or a positive number."},
                  false},
        BlockCase{"PYCurvesByDepth",
                  {"P-Y"},
                  {{"P-y Curves - Defined by Depth",
                    {{"Depth", {"10.0", ""}}, {"Soil Resistance, P", {"100", "200"}},
                     {"Deflection, y", {"0.01", "0.02"}}}},
                   {"P-y Curves - Defined by Node",
                    {{"Node Number", {"5"}}, {"Soil Resistance, P", {"1"}}, {"Deflection, y", {"2"}}}}},
                  {{"Soil Modelling - P-y Curves", "Depth"}},
                  "\n*P-Y\n DEPTH=10.0\n 100, 0.01\n 200, 0.02\n",
                  {},
                  true},
        BlockCase{"PYCurvesByNode",
                  {"P-Y"},
                  {{"P-y Curves - Defined by Node",
                    {{"Node Number", {"5"}}, {"Soil Resistance, P", {"1"}}, {"Deflection, y", {"2"}}}}},
                  {{"Soil Modelling - P-y Curves", "Node number"}},
                  "\n*P-Y\n NODE=5\n 1, 2\n",
                  {},
                  true},
        BlockCase{"PYByDepthWithOnlyNodeCurves",
                  {"P-Y"},
                  {{"P-y Curves - Defined by Node",
                    {{"Node Number", {"5"}}, {"Soil Resistance, P", {"1"}}, {"Deflection, y", {"2"}}}}},
                  {{"Soil Modelling - P-y Curves", "Depth"}},
                  "",
                  {},
                  true}),
    caseName);

// ---------------------------------------------------------------------------
// Guides, pipe-in-pipe, clashing and embedment.

// Flat guides: one row per set name, with the vessel names given and plain coordinates.
MenuData flatGuides(std::vector<std::string> sets, std::vector<std::string> vessels) {
    // Sized from the set names, so that each column added below has one cell per guide. This has
    // to come before the next statement, which moves the names away; after that their count could
    // no longer be relied on.
    const std::vector<std::string> zeros(sets.size(), "0");
    // These two columns come from the caller and should be equally long. A blank vessel name
    // stands for a guide without a vessel and prints as VESSEL=NONE.
    Columns columns = {{"Set Name", std::move(sets)}, {"Vessel Name", std::move(vessels)}};
    // All guides get the same zero geometry, so cases built with this function differ in set and
    // vessel names only. Since zeros is copied into each column, it stays usable for the next one.
    for (const char* name : {"X0", "Y0", "Z0", "X1", "Y1", "Z1", "X2", "Y2", "Z2", "Height", "Width"})
        columns.push_back({name, zeros});
    // The friction and stiffness columns are not given and fall back to what a blank cell prints:
    // 0.0 for both friction values and nothing for the stiffness.
    return {"Guide Surfaces Properties", columns};
}
// The lines of one flatGuides row after its TYPE and VESSEL lines: the first point, the other two
// points together, height and width, and last the friction values with the blank stiffness slot.
// It must be kept in step with the columns flatGuides fills.
const char* const kFlatGuide = " 0, 0, 0\n 0, 0, 0, 0, 0, 0\n 0, 0\n 0.0, 0.0, \n";

// Gives the guide cases a defined set to refer to. The name "All" needs no definition:
// GuideOnAnUndefinedSet prints a guide on All though its only defined set is OTHER.
const MenuData kRiserSet = {"Define Element Sets", {{"Set Name", {"RISER"}}, {"Elements", {"1-10"}}}};
// Defines FPSO as the only vessel. A guide naming BARGE then fails although a vessel menu is
// present, and GuideWithoutVessels leaves this menu out to get the same message for FPSO itself.
const MenuData kVessel = {"Vessel - Initial Position",
                          {{"Vessel", {"FPSO"}}, {"X", {"0"}}, {"Y", {"0"}}, {"Z", {"0"}}}};
// A blank name in this menu does not continue the row above, unlike in the curve menus: each row
// becomes a set of its own. The cases vary the elastic surface around the same two rows, so the
// difference in their output comes from the seabed.
const MenuData kEmbedmentCurves = {
    "Embedment", {{"Set Name", {"RISER", ""}}, {"Embedment Ratio", {"0.1", "0.2"}}, {"Seabed Force", {"100", "200"}}}};

// A guide is checked before any of its lines is printed, so a bad vessel or set leaves no
// half-written guide, only the heading and the guides before it. Pipe-in-pipe connections print
// CURVE= for a known curve and STIFFNESS= for a number; "0" is refused like "abc". The failure at
// row 2 drops row 3, yet the generated connections are still checked, hence two messages.
// Embedment curves need an elastic surface: without one they are dropped with a WARNING, with a
// stiffness they are printed with a WARNING, and with a blank stiffness they are printed silently.
INSTANTIATE_TEST_SUITE_P(
    GuidesPipInPipeClashingEmbedment, ModelBlockTest,
    ::testing::Values(
        // An empty set name repeats the one above; vessel names match in any
        // letter case and an empty one is NONE.
        BlockCase{"FlatAndZeroGapGuides",
                  {"GUIDE"},
                  {kRiserSet,
                   kVessel,
                   {"Guide Surfaces Properties",
                    {{"Set Name", {"RISER", ""}}, {"Vessel Name", {"", "fpso"}},
                     {"X0", {"0", "1"}}, {"Y0", {"0", "1"}}, {"Z0", {"0", "1"}},
                     {"X1", {"1", "2"}}, {"Y1", {"0", "2"}}, {"Z1", {"0", "2"}},
                     {"X2", {"0", "3"}}, {"Y2", {"1", "3"}}, {"Z2", {"0", "3"}},
                     {"Height", {"10", "4"}}, {"Width", {"5", "6"}},
                     {"muLong", {"", "0.1"}}, {"muTran", {"", "0.2"}}, {"Stiffness", {"", "1.0E6"}}}},
                   {"Zero-gap Guide Surfaces Properties",
                    {{"Set Name", {"All"}}, {"Vessel Name", {"FPSO"}},
                     {"X0", {"0"}}, {"Y0", {"0"}}, {"Z0", {"0"}}, {"X1", {"1"}}, {"Y1", {"1"}}, {"Z1", {"1"}},
                     {"Height", {"2"}}}}},
                  {},
                  "\n*GUIDE\n"
                  " TYPE=FLAT\n VESSEL=NONE, SET=RISER\n 0, 0, 0\n 1, 0, 0, 0, 1, 0\n 10, 5\n 0.0, 0.0, \n"
                  " TYPE=FLAT\n VESSEL=fpso, SET=RISER\n 1, 1, 1\n 2, 2, 2, 3, 3, 3\n 4, 6\n 0.1, 0.2, 1.0E6\n"
                  " TYPE=ZEROGAP\n VESSEL=FPSO, SET=All\n 0, 0, 0\n 1, 1, 1\n 2\n 0.0, 0.0\n",
                  {},
                  true},
        BlockCase{"GuideWithAVesselThatIsNotDefined",
                  {"GUIDE"},
                  {kRiserSet, kVessel, flatGuides({"RISER", "RISER"}, {"FPSO", "BARGE"})},
                  {},
                  "\n*GUIDE\n TYPE=FLAT\n VESSEL=FPSO, SET=RISER\n" + std::string(kFlatGuide),
                  {"Guide Surfaces Properties, row 2: ERROR: Vessel name BARGE, does not exist. Please "
                   "specify a valid vessel name"},
                  false},
        BlockCase{"GuideWithoutVessels",
                  {"GUIDE"},
                  {kRiserSet, flatGuides({"RISER"}, {"FPSO"})},
                  {},
                  "\n*GUIDE\n",
                  {"Guide Surfaces Properties, row 1: ERROR: Vessel name FPSO, does not exist. Please "
                   "specify a valid vessel name"},
                  false},
        // Without any element set the guide says which set it misses.
        BlockCase{"GuideWithoutElementSets",
                  {"GUIDE"},
                  {flatGuides({"RISER"}, {""})},
                  {},
                  "\n*GUIDE\n",
                  {"Guide Surfaces Properties, row 1: ERROR: The set 'RISER' is not defined in the menu "
                   "'Define Element Sets'."},
                  false},
        BlockCase{"GuideOnAnUndefinedSet",
                  {"GUIDE"},
                  {{"Define Element Sets", {{"Set Name", {"OTHER"}}, {"Elements", {"1"}}}},
                   flatGuides({"All", "RISER"}, {"", ""})},
                  {},
                  "\n*GUIDE\n TYPE=FLAT\n VESSEL=NONE, SET=All\n" + std::string(kFlatGuide),
                  {"Guide Surfaces Properties, row 2: ERROR: The set 'RISER' is not defined in the menu "
                   "'Define Element Sets'."},
                  false},
        // Curve names match in any letter case and are printed as typed.
        BlockCase{"PipInPipe",
                  {"PIP SECTION", "PIP CONNECTION", "PIP STIFFNESS"},
                  {{"Pipe-in-Pipe Sections", {{"Outer Element Set", {"OUTER"}}, {"Inner Element Set", {"INNER"}}}},
                   {"Define Pipe-in-Pipe Connections",
                    {{"Outer Node", {"1", "2"}}, {"Inner Node", {"101", "102"}},
                     {"Stiffness", {"pipcurve", "1.0E5"}}}},
                   {"Generate Pipe-in-Pipe Connections",
                    {{"Outer Start Node", {"3"}}, {"Outer End Node", {"10"}}, {"Inner Start Node", {"103"}},
                     {"Inner End Node", {"110"}}, {"Stiffness", {"PIPCURVE"}}}},
                   {"Pipe-in-Pipe Stiffness",
                    {{"Curve Name", {"PIPCurve", ""}}, {"Deflection", {"0.0", "0.1"}}, {"Force", {"0.0", "1000"}}}}},
                  {},
                  "\n*PIP SECTION\n OUTER=OUTER, INNER=INNER\n"
                  "\n*PIP CONNECTION\n 1, 101, CURVE=pipcurve\n 2, 102, STIFFNESS=1.0E5\n"
                  " GEN=3, 10, 1, GEN=103, 110, 1, CURVE=PIPCURVE\n"
                  "\n*PIP STIFFNESS\n CURVE=PIPCurve\n 0.0, 0.0\n 0.1, 1000\n",
                  {},
                  true},
        BlockCase{"OnlyGeneratedPipConnections",
                  {"PIP CONNECTION"},
                  {{"Generate Pipe-in-Pipe Connections",
                    {{"Outer Start Node", {"3"}}, {"Outer End Node", {"10"}}, {"Outer Increment", {"2"}},
                     {"Inner Start Node", {"103"}}, {"Inner End Node", {"110"}}, {"Inner Increment", {"2"}},
                     {"Stiffness", {"5.0E4"}}}}},
                  {},
                  "\n*PIP CONNECTION\n GEN=3, 10, 2, GEN=103, 110, 2, STIFFNESS=5.0E4\n",
                  {},
                  true},
        BlockCase{"PipConnectionStiffnessErrors",
                  {"PIP CONNECTION"},
                  {{"Define Pipe-in-Pipe Connections",
                    {{"Outer Node", {"1", "2", "3"}}, {"Inner Node", {"101", "102", "103"}},
                     {"Stiffness", {"1.0", "0", "2.0"}}}},
                   {"Generate Pipe-in-Pipe Connections",
                    {{"Outer Start Node", {"3"}}, {"Outer End Node", {"10"}}, {"Inner Start Node", {"103"}},
                     {"Inner End Node", {"110"}}, {"Stiffness", {"abc"}}}}},
                  {},
                  "\n*PIP CONNECTION\n 1, 101, STIFFNESS=1.0\n",
                  {"Define Pipe-in-Pipe Connections: ERROR: Stiffness must be either a valid force deflection "
                   "curve name or a number",
                   "Generate Pipe-in-Pipe Connections: ERROR: Stiffness must be either a valid force "
                   "deflection curve name or a number"},
                  false},
        BlockCase{"ClashingWithDefaultDamping",
                  {"CLASHING"},
                  {{"Clashing Regions",
                    {{"First Element Set", {"RISER", "A"}}, {"Second Element Set", {"MOORING", "B"}},
                     {"Contact Stiffness", {"1.0E6", "2.0E6"}}, {"Contact Damping", {"", "0.5"}}}}},
                  {},
                  "\n*CLASHING\n FIRST=RISER, SECOND=MOORING, STIFFNESS=1.0E6 , DAMPING=0.0\n"
                  " FIRST=A, SECOND=B, STIFFNESS=2.0E6 , DAMPING=0.5\n",
                  {},
                  true},
        BlockCase{"EmbedmentWithoutElasticSeabed",
                  {"EMBEDMENT"},
                  {kEmbedmentCurves},
                  {},
                  "",
                  {"Embedment: WARNING: An elastic seabed has not been specified. All embedment curves will "
                   "be ignored."},
                  true},
        // The set name's default "All" fills the second row.
        BlockCase{"EmbedmentWithASeabedStiffness",
                  {"EMBEDMENT"},
                  {kEmbedmentCurves, {"Elastic Surface", {{"Seabed Stiffness", {"1.0E5"}}}, 3}},
                  {},
                  "\n*EMBEDMENT\n SET=RISER\n 0.1, 100\n SET=All\n 0.2, 200\n",
                  {"Elastic Surface: WARNING: Both a linear stiffness and embedment curves have been "
                   "specified. Where seabed contact occurs, the embedment curves will take priority."},
                  true},
        BlockCase{"EmbedmentOnAnElasticSeabed",
                  {"EMBEDMENT"},
                  {{"Embedment", {{"Set Name", {"RISER"}}, {"Embedment Ratio", {"0.1"}}, {"Seabed Force", {"100"}}}},
                   {"Elastic Surface", {{"Seabed Stiffness", {""}}, {"Slope", {"0.0"}}}, 3}},
                  {},
                  "\n*EMBEDMENT\n SET=RISER\n 0.1, 100\n",
                  {},
                  true}),
    caseName);

// The bundled example job: its properties and attachments, and nothing to report.
class ExampleJobTest : public test::ScratchTest {};

TEST_F(ExampleJobTest, RiserShowsItsPropertiesAndAttachments) {
    // The example is copied into the scratch folder and converted there, so the keyword file is
    // written next to the copy and the examples folder is left as it was.
    const fs::path input =
        write("riser.kv3", test::readFile(test::fixture("../../examples/riser.kv3")));
    // An ASSERT, because without a generated file the searches below would only repeat the same
    // failure in a less helpful form.
    ASSERT_EQ(test::generate(input).count, 1);
    const std::string text = test::readFile(path("riser.KEY"));
    // The blocks appear in the frame's order, with nothing between them: the stress/strain curve
    // comes after the hydrodynamic sets, although it is the geometric sets that refer to it.
    // HANGOFF shows the symmetric form, EI= with two blank slots, and the point buoy has no
    // rotational lines as it gives no inertias.
    const std::string blocks =
        "\n*GEOMETRIC SETS\n"
        " OPTION=FLEXIBLE\n SET=TOUCHDOWN, \n 1.2E7, 1.2E7, 9.2E6, 3.5E9, 150.0, 0.0, 0.2, 0.3, , , \n"
        " OPTION=FLEXIBLE\n SET=SAGBEND, \n 1.2E7, 1.2E7, 9.2E6, 3.5E9, 150.0, 0.0, 0.2, 0.3, , , \n"
        " OPTION=FLEXIBLE\n SET=HANGOFF, , EI=HANGOFF-EI\n , , 1.8E7, 5.1E9, 210.0, 0.0, 0.2, 0.35, , , \n"
        "\n*HYDRODYNAMIC SETS\n SET=All, TYPE=CONSTANT\n 1.2, 0.008, 2.0, 0.0, 1.0,\n"
        "\n*STRESS/STRAIN\n CURVE=HANGOFF-EI\n 0.0, 0.0\n 2.4E5, 0.01\n 3.0E5, 0.02\n"
        "\n*HINGE\n 60\n"
        "\n*NODE SPRING\n 61, 5, 1.0E6\n"
        "\n*POINT BUOY\n 30, 50000, 10000\n 1.5, 2.0, 1.0\n 1.5, 2.0, 1.0\n 1.2, 2.0, 1.0\n";
    // The text is searched and not compared as a whole, since the file also holds sections this
    // test is not about. The GEN line in front ties the blocks to their place: they must follow
    // the generated line directly, with no other block in between.
    EXPECT_NE(text.find(" GEN= 1, 60, 1\n" + blocks), std::string::npos) << text;
    // This title heads the error block for warnings as well as errors, so its absence shows that
    // the example raises neither.
    EXPECT_EQ(text.find("Errors encountered"), std::string::npos) << text;
}

// The curve names are read afresh for every keyword file: a second file written by
// the same conversion sees its own curves, not those of the file before it.
class CurveNamesPerFileTest : public test::ScratchTest {};

// Writes two keyword files from one Conversion, each input defining and using a single curve of
// its own. A list of names kept from the first file would not know CB, and the second conversion
// would fail with a message on EIyy.
TEST_F(CurveNamesPerFileTest, EachFileReadsItsOwnCurves) {
    // Created once, outside the loop: the test is about state that could survive from one file to
    // the next, and a new Conversion for each pass would hide it.
    auto conversion = std::make_unique<Conversion>();
    selectModule(*conversion, *findModule(1));
    // Picks the single row that looks up the curve names. The curve block itself is not run, so
    // the expected text holds the geometric set and no *STRESS/STRAIN block.
    const std::vector<BlockRow> rows = [] {
        std::vector<BlockRow> found;
        for (const BlockRow& row : modelBlockRows())
            if (std::string(row.label) == "GEOMETRIC SETS, TAPER") found.push_back(row);
        return found;
    }();
    // The curve name also names the input and output files, which keeps the files of the two
    // passes apart. The order matters to the test: CB comes second, when names from CA could still
    // be around.
    for (const std::string curve : {"CA", "CB"}) {
        // Built anew in each pass, so the second input does not contain the first curve. Otherwise
        // CB would be checked in a file that defines both names, which is a different situation.
        test::GuiFile gui;
        // Only EIyy is filled. The other stiffness cells are blank, which an asymmetric set
        // accepts, so the data line has four blank slots first: one for the curve and three for
        // cells not given.
        gui.menu("Geometric Properties",
                 {{"Set Name", {"S"}}, {"Bending Stiffness", {"Asymmetric Non-Linear"}}, {"EIyy", {curve}}},
                 2)
            .menu("Generalised Stress/Strain Curves",
                  {{"Curve Name", {curve}}, {"Generalised Stress", {"1"}}, {"Generalised Strain", {"1"}}});
        const fs::path input = write(curve + ".kv3", gui.text());
        std::FILE* f = std::fopen(input.string().c_str(), "r");
        // Here an ASSERT is possible, as the test body returns nothing. It ends the test before a
        // null handle reaches the reader.
        ASSERT_NE(f, nullptr);
        // Reading into the same Conversion has to replace the rows of the file before. If they
        // were added instead, the second output would show the set S twice and the comparison
        // below would fail.
        readGuiFile(*conversion, f);
        std::fclose(f);

        const fs::path output = path(curve + ".KEY");
        TextFile file;
        ASSERT_TRUE(file.create(output.string()));
        // The first check of the rule: a stale name list makes the writer return false for CB. The
        // curve name is added to the message to tell which pass failed.
        EXPECT_TRUE(writeAnalysisFile(*conversion, file, rows, {})) << curve;
        EXPECT_TRUE(file.close());
        // Compares the complete file, so an error block after the "$LOAD CASE" heading would fail
        // too. The keyword must show the curve of this pass, EIYY=CA first and EIYY=CB second.
        EXPECT_EQ(test::readFile(output),
                  "\n$MODEL\n\n*GEOMETRIC SETS\n OPTION=FLEXIBLE\n SET=S, , EIYY=" + curve +
                      "\n , , , , , , 0.0, , , , \n\n$LOAD CASE\n");
    }
}

// The damper coefficients' number rule.
TEST(DecimalNumber, TellsNumbersFromNames) {
    // Accepted are an optional sign, digits with at most one point, which may stand first or last,
    // and an optional exponent with its own sign. Leading zeros do no harm. In the damper block
    // such a text is printed bare, for instance "5." and "+2e-3" in DampersAndDamperCurves.
    for (const char* number : {"0", "1.0", "-1.0", "+2", "5.", ".5", "1.0E3", "1e-3", "-.5E+2", "007"})
        EXPECT_TRUE(isDecimalNumber(number)) << number;
    // The whole text must be a number: a blank before or after it, a second point or an exponent
    // without digits makes it a name. "inf", "nan" and "0x10" are refused too, although strtod
    // would read them, so a damper prints C2=0x10 and not the bare text. The empty string and a
    // lone sign or point have no digit and fail as well.
    for (const char* name : {"", ".", "-", "+.", "E3", "1E", "1e+", "1.0.0", "inf", "nan", "0x10", " 1",
                             "1 ", "1,0", "Curve1", "1-2"})
        EXPECT_FALSE(isDecimalNumber(name)) << name;
}

}  // namespace
}  // namespace kv3d
