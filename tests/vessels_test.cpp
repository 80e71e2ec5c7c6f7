// Vessels, floating bodies, seabed surfaces and vessel motions: GUI input files
// with the data files they name beside them, converted with the frame's own rows
// of these families, and compared byte for byte with keyword files written by
// hand. "@DIR@/" in an expected file stands for the input's folder and the
// separator, "@UDIR@/" for the same upper-cased. Error cases are small jobs
// built in the test.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "analysis/model/frame.h"
#include "analysis/model_file.h"
#include "catalogue/reader/reader.h"
#include "conversion/conversion.h"
#include "entry/driver.h"
#include "entry/modules.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace kv3d {
namespace {

// The rows of the families under test, as the frame holds them.
const std::set<std::string_view> kModelLabels = {
    "RIGID SURFACE", "ELASTIC SURFACE",   "ELEMENT SETS", "VESSEL",       "CALM MODEL",
    "MOORED VESSEL", "FLOATING BODY",     "WAMIT",        "ADDED MASS",   "RADIATION DAMPING",
    "VISCOUS DRAG",  "HYDRODYNAMIC COUPLING", "RAO FORMAT"};
// These labels go with the load-case rows, the ones above with the model rows, and convert()
// filters each list with its own set. A label has to equal the row's label exactly: a misspelt one
// raises no error, its row is just left out and its block goes missing from the output. "NO
// FRICTION or FRICTION" is the label of one row, not two entries run together.
const std::set<std::string_view> kLoadCaseLabels = {
    "RAO,LOAD",      "RAO",           "OFFSET",       "CALM LOAD",   "DRIFT",
    "VESSEL TIMETRACE", "VESSEL VELOCITY", "NO FRICTION or FRICTION", "QTF", "WIND COEFF",
    "CURRENT COEFF", "WIND",          "THRUSTER",     "MOMENTS",     "FORCE RAO",
    "WIND COEFF FB", "CURRENT COEFF FB", "QTF FB",    "QTF CALIBRATION FB"};

// Picks rows by label and keeps them in the order of the frame's list, not in the sorted order of
// the set. The order of the blocks in the tests' keyword files therefore stays that of the frame.
// A label that matches no row is ignored.
std::vector<BlockRow> rowsOf(std::span<const BlockRow> rows, const std::set<std::string_view>& labels) {
    std::vector<BlockRow> chosen;
    for (const BlockRow& row : rows)
        if (labels.count(row.label)) chosen.push_back(row);
    return chosen;
}

// Replaces each occurrence from left to right, so "a%sb%s" with "XY" for "%s" becomes "aXYb%s" and
// then "aXYbXY". The pattern must not be empty: an empty one is found again at every position and
// the loop would not end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that itself contains the
    // pattern is not expanded a second time. In the example above the first match is at 1 and the
    // next search starts at 3.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// What one conversion gave: the writer's return value and the bytes of the keyword file. The
// defaults, false and empty, are what a test gets when the input could not be opened, and the
// empty text then fails the comparison as well.
struct Written {
    bool result = false;
    std::string text;
};

// Base of all the tests here. A test first puts its input and data files into the scratch folder,
// then calls convert(), then compares the result with expected(). The files must be there before
// convert() runs, because the data files are opened while the keyword file is being written.
class VesselFileTest : public test::ScratchTest {
protected:
    // Converts the job `name`.kv3 of the scratch folder with the rows under test,
    // as the driver would: from the input's folder, with out.KEY as the output.
    Written convert(const std::string& name) {
        // The unique_ptr frees the conversion on both ways out, the early return below and the
        // normal end.
        auto conversion = std::make_unique<Conversion>();
        // The module is selected before the GUI file is read. The result of findModule(1) is
        // dereferenced unchecked, so module 1 has to exist; the last test of the file selects the
        // same one.
        selectModule(*conversion, *findModule(1));
        const fs::path input = path(name + ".kv3");
        std::FILE* f = std::fopen(input.string().c_str(), "r");
        EXPECT_NE(f, nullptr);
        // EXPECT_NE records the failure but does not stop the function, and the ASSERT macros
        // cannot be used in a function that returns a value. This return keeps a null stream from
        // reaching readGuiFile and fclose.
        if (!f) return {};
        readGuiFile(*conversion, f);
        std::fclose(f);
        // The paths are filled in after reading and before writing. Messages about RAO and QTF
        // files that cannot be found quote the full path in this folder, for example
        // "@DIR@/ghost.rao" for a file named "ghost", so the expected texts depend on it.
        conversion->fullPath = input.string();
        conversion->folder = dir().string();
        // The current directory belongs to the whole process, so every conversion sets it again to
        // its own scratch folder. The jobs name their data files without a folder.
        platform::setCurrentDirectory(conversion->folder);

        const fs::path output = path("out.KEY");
        // The output is registered before anything is written. The job CalmIsTheOutput names this
        // same out.KEY as its matrix file and expects it to be refused, although the file already
        // exists by then.
        conversion->outputPaths.push_back(output.string());
        TextFile file;
        EXPECT_TRUE(file.create(output.string()));
        Written w;
        // Passing the filtered rows limits the file to the families under test. The job
        // SetTwiceInOneMenu, for instance, has a Geometric Properties menu, yet its expected text
        // holds no block for it, just the message about the repeated set.
        w.result = writeAnalysisFile(*conversion, file, rowsOf(modelBlockRows(), kModelLabels),
                                     rowsOf(loadCaseBlockRows(), kLoadCaseLabels));
        // The file is closed before it is read back, so that the comparison sees the complete
        // text. A failure on closing counts as a test failure too.
        EXPECT_TRUE(file.close());
        w.text = test::readFile(output);
        return w;
    }

    // Copies the fixture folder vessels/<name>/ into the scratch folder.
    void place(const std::string& name) {
        // File names keep their letter case, which matters to the cases where a file is looked up
        // under another spelling. The expected <name>.KEY is copied along with the input; it does
        // not collide with the output, which is called out.KEY.
        for (const auto& entry : fs::directory_iterator(test::fixture("vessels/" + name)))
            write(entry.path().filename().string(), test::readFile(entry.path()));
    }

    // An expected text with its folder placeholder filled in.
    std::string expected(std::string text) const {
        // The separator is part of the replacement and the slash part of the placeholder, so the
        // expected texts hold on platforms with either separator. With the folder /tmp/x,
        // "@DIR@/q.dat" becomes "/tmp/x/q.dat" and "@UDIR@/NONE.DAT" becomes "/TMP/X/NONE.DAT".
        const std::string folder = dir().string() + platform::separator();
        std::string upper = folder;
        // The cast to unsigned char is needed because std::toupper is undefined for negative
        // values, which a plain char can have for bytes above 127 in a folder name.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The order of the two replacements does not matter: "@UDIR@/" does not contain "@DIR@/",
        // since its first "@" is followed by a "U".
        return replaceAll(replaceAll(std::move(text), "@DIR@/", folder), "@UDIR@/", upper);
    }
};

// ---------------------------------------------------------------------------
// Whole files from fixtures.

struct FixtureCase {
    // Used four times: as the fixture folder, as the stem of the .kv3 input, as the stem of the
    // expected .KEY file, and as the test's name suffix. It must therefore be unique and made of
    // letters, digits and underscores.
    const char* name;
    bool result;
};
// GoogleTest finds this overload through the parameter's type and prints the name in its reports
// instead of the raw bytes of the struct.
void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.name; }

// VesselFileTest already brings in the GoogleTest base class, so the parameter is added with
// WithParamInterface. TestWithParam would bring in a second Test base.
class VesselFixtureTest : public VesselFileTest, public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(VesselFixtureTest, WritesTheExpectedBlocks) {
    const FixtureCase& c = GetParam();
    place(c.name);
    const Written w = convert(c.name);
    // Both checks are EXPECT, so a wrong text does not hide a wrong return value. The folder
    // placeholders can be filled in no earlier than here, once the scratch folder exists.
    EXPECT_EQ(w.text, expected(test::readFixture("vessels/" + std::string(c.name) + "/" + c.name + ".KEY")));
    EXPECT_EQ(w.result, c.result);
}

// All three cases expect false and still compare the whole text: an error makes the result false
// but does not stop the remaining blocks from being written. A new fixture needs its folder with
// both files and a line here.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, VesselFixtureTest,
    ::testing::Values(
        // Element sets and a set in two geometric menus, vessels forced to large
        // angles by moonpool data, a CALM matrix file, an incomplete moored vessel,
        // RAO conventions found, defaulted and missing.
        FixtureCase{"vessel_model", false},
        // Bodies in other orders and letter cases, WAMIT files overriding added mass
        // and force RAO rows, cut-off files, type conflicts, couplings with and
        // without their radiation-damping partner, file blocks and a missing file.
        FixtureCase{"floating_bodies", false},
        // A rigid surface from a CR LF surface file; RAO files found by their
        // extensions, a REFERENCE line dropped; the vessel-load RAO file found
        // upper-cased; drift by the option, vessel motions, friction, moored-vessel
        // coefficient files (one missing), wind, thrusters (a bad time) and moments.
        FixtureCase{"seabed_motions", false}),
    [](const ::testing::TestParamInfo<FixtureCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Small jobs: the errors, warnings and choices of each family.

using Columns = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Column names with one value each.
Columns row(const std::vector<std::pair<std::string, std::string>>& cells) {
    // Each value becomes a column of length one, so the menu has a single row. An empty string is
    // a cell left blank, and the columns stay in the order given.
    Columns columns;
    for (const auto& [name, value] : cells) columns.push_back({name, {value}});
    return columns;
}

// The four body menus, each naming its bodies with every value 1.
void bodyMenus(test::GuiFile& gui, const std::vector<std::string>& inertia,
               const std::vector<std::string>& stiffness, const std::vector<std::string>& nodes,
               const std::vector<std::string>& geometry) {
    // Builds one menu in which every column is as long as the list of names, so that each body
    // gets a full row. For FB1 and FB2 the column "Mass" is {"1", "1"}.
    const auto ones = [](const std::vector<std::string>& names, const std::vector<std::string>& columns) {
        Columns menu = {{"Floating Body", names}};
        for (const std::string& column : columns)
            menu.push_back({column, std::vector<std::string>(names.size(), "1")});
        return menu;
    };
    // The four name lists are separate parameters so that a test can leave a body out of one menu
    // or misname it there. The menus are added to the caller's object, and more can be chained on
    // it afterwards.
    gui.menu("Body - Frequency-Independent Inertia",
             ones(inertia, {"Mass", "Roll Inertia", "Pitch Inertia", "Yaw Inertia"}))
        .menu("Body - Hydrostatic Stiffness",
              ones(stiffness, {"Surge", "Sway", "Heave", "Roll", "Pitch", "Yaw"}))
        .menu("Body - Nodal Locations",
              ones(nodes, {"CoG Node", "Orientation", "CoB Node", "RAO Reference Node", "CoD Node"}), 2)
        .menu("Body - Geometry", ones(geometry, {"Longitudinal Body Area", "Transverse Body Area",
                                                "Forward CoG Length", "Aft CoG Length", "Draft", "Beam"}));
}

// The FLOATING BODY entry of a body whose values are all 1.
std::string bodyEntry(const std::string& name) {
    // Has to stay in step with bodyMenus(): 4 inertia, 6 stiffness, 6 geometry and 5 node values,
    // one for each column there. Note the order: the entry writes GEOM before NODE, while the
    // menus have the nodal locations before the geometry. The text starts without a newline, since
    // it follows the block's heading line directly.
    return " FLOATING BODY=" + name +
           "\n TYPE=MASS\n 1,1,1,1\n TYPE=STIFF\n 1,1,1,1,1,1\n TYPE=GEOM\n 1,1,1,1,1,1\n"
           " TYPE=NODE\n 1,1,1,1,1\n";
}

// Puts the expected keyword file together. Each block passed in brings its own leading newline, so
// a job that writes nothing gives "\n$MODEL\n\n$LOAD CASE\n", with both section headings still
// present.
std::string file(const std::string& model, const std::string& loadCase, const std::string& errors) {
    std::string text = "\n$MODEL\n" + model + "\n$LOAD CASE\n" + loadCase;
    // The error section exists only if there is a message, warnings included. Each message has to
    // end with its own newline, because the closing "C" line is appended right behind it.
    if (!errors.empty()) text += "C\nC Errors encountered during file generation:\nC\n" + errors + "C\n";
    return text;
}

// One small job: its input, the data files beside it, and what must come out. The texts are
// complete when the case is built, apart from the folder placeholders.
struct JobCase {
    const char* label;
    std::string gui;
    // Data files beside the job; a name ending in "/" is a folder.
    std::vector<std::pair<std::string, std::string>> files;
    // May contain "@DIR@/" and "@UDIR@/". They stay in the text until the test body runs, as the
    // scratch folder is not known when the cases are listed.
    std::string expected;
    // False as soon as one message is an ERROR. A job with nothing but WARNING lines, such as
    // RigidSurfaceFileMissing, still expects true.
    bool result;
};
void PrintTo(const JobCase& c, std::ostream* os) { *os << c.label; }

// Runs the same base as the fixture tests, but with inputs built in code, so that each case can
// differ from its neighbour in a single menu or option.
class VesselJobTest : public VesselFileTest, public ::testing::WithParamInterface<JobCase> {};

TEST_P(VesselJobTest, WritesTheBlocksAndMessages) {
    const JobCase& c = GetParam();
    write("job.kv3", c.gui);
    // The data files are created before the conversion. The entry "sub/" makes a folder called
    // "sub" and its content is ignored; that is how CalmFolder gets a matrix file name which
    // exists but is no file. The check for an empty name comes first because back() on an empty
    // string is undefined.
    for (const auto& [name, content] : c.files) {
        if (!name.empty() && name.back() == '/') fs::create_directory(path(name.substr(0, name.size() - 1)));
        else write(name, content);
    }
    const Written w = convert("job");
    EXPECT_EQ(w.text, expected(c.expected));
    EXPECT_EQ(w.result, c.result);
}

// Gives every case a new builder, so no menu or option carries over from one case to the next.
test::GuiFile job() { return test::GuiFile(); }

// Its presence is enough to require large angles. Together with the option "Large Angles" it
// causes no warning, because nothing has to be overridden then.
const Columns kMoonpool = row({{"Vessel Name", "ship"}, {"X0", "0"}, {"Y0", "0"}, {"Z0", "0"},
                               {"Theta", "0"}, {"Width", "5"}});
// The name is in mixed case and the block writes it upper-cased, "Ship" as "SHIP". The four
// numbers differ from each other, so a swapped coordinate would show up in the text.
const Columns kVessel = row({{"Vessel", "Ship"}, {"X", "1"}, {"Y", "2"}, {"Z", "3"}, {"Theta", "4"}});
// The "%s" is filled in by replaceAll() in vesselBlock(), not by printf, so a percent sign
// elsewhere in the text would need no escaping.
const char* const kVesselBlock = "\n*VESSEL\n ANGLES=%s\n VESSEL=SHIP\n INITIAL POSITION=1, 2, 3, 4\n";
// One message over two lines, expected when "Small Angles" was chosen but guide surface data is
// present. The block then says LARGE and the result stays true.
const std::string kLargeWarning =
    "C Vessel - Initial Position: WARNING: The Large Angles option has been enforced.\n"
    "C An analysis containing Moonpool or Guide Surface data must use the Large Angles option\n";

// Takes the word that follows "ANGLES=", SMALL or LARGE. The template is copied into a string
// first, since replaceAll() works on a copy of its own and leaves the constant as it is.
std::string vesselBlock(const char* angles) {
    std::string text = kVesselBlock;
    return replaceAll(text, "%s", angles);
}

// Slope and surface file are the two cells that exclude each other, so they are the parameters.
// The three blank cells at the end still count in the output: the line " 0.5, 0.3, , , " has five
// fields, the last three empty. A slope of 2.0 follows on a line of its own.
Columns rigid(const std::string& slope, const std::string& fileName) {
    return row({{"Longitudinal Coefficient of Friction", "0.5"},
                {"Transverse Coefficient of Friction", "0.3"},
                {"Slope", slope},
                {"Arbitrary Surface File", fileName},
                {"Max Longitudinal Characteristic Length", ""},
                {"Max Transverse Characteristic Length", ""},
                {"Constant Friction Force Coefficient", ""}});
}

// Everything but the stiffness is blank, which shows how blanks are written: in
// ElasticWithEmbedment five fields come out as 0.0, while the first and the last three stay empty.
// A blank stiffness is accepted there because the job has an Embedment menu; without one it is an
// ERROR and no block is written.
Columns elastic(const std::string& stiffness) {
    return row({{"Seabed Stiffness", stiffness},
                {"Longitudinal Coefficient of Friction", ""},
                {"Transverse Coefficient of Friction", ""},
                {"Slope", ""},
                {"Arbitrary Surface File", ""},
                {"Lateral Seabed Stiffness", ""},
                {"Suction Stiffness", ""},
                {"Suction Zone Extent", ""},
                {"Max Longitudinal Characteristic Length", ""},
                {"Max Transverse Characteristic Length", ""},
                {"Constant Friction Force Coefficient", ""}});
}

// The node is always 10, so the file name alone decides how the case ends.
Columns calm(const std::string& fileName) {
    return row({{"Node at Buoy COG", "10"}, {"Matrix Data File Name", fileName}});
}
// Expected in every failing CALM case too: the heading and the node are written even when the
// matrix file then turns out to be empty or cannot be opened.
const std::string kCalmHead = "\n*CALM MODEL\n 10\n";
// A missing file, a folder and the keyword file being written all give this same message. The last
// line is "C" followed by a space, and that space counts because the texts are compared byte for
// byte.
std::string calmCannotOpen(const std::string& name) {
    return "C Calm Buoy Properties - Define: ERROR: Cannot open the matrix data file \"" + name +
           "\".\nC Please specify a valid file name.\nC \n";
}

// Every body stands in all four menus, so the check for completeness passes and the case can go on
// to test something else. The builder is returned by value and the cases chain further menus on
// it.
test::GuiFile withBodies(const std::vector<std::string>& names) {
    test::GuiFile gui;
    bodyMenus(gui, names, names, names, names);
    return gui;
}

// Cases next to each other often differ in one input, and that is the point they test. SmallAngles
// and LargeAnglesForcedByGuides share the vessel and the option; the added guide surface menu
// turns SMALL into LARGE and adds the warning. VesselTimetrace writes a block that disappears
// without any message in VesselTimetraceFrequencyDomain, where the analysis type is set. Labels
// must be unique, as they become test names.
INSTANTIATE_TEST_SUITE_P(
    Jobs, VesselJobTest,
    ::testing::Values(
        // Vessels: the angle option and the data that forces large angles.
        JobCase{"SmallAngles",
                job().menu("Vessel - Initial Position", kVessel)
                    .option("Vessel Motion Angle Type Options", "Small Angles").text(),
                {}, file(vesselBlock("SMALL"), "", ""), true},
        JobCase{"LargeAnglesForcedByGuides",
                job().menu("Vessel - Initial Position", kVessel)
                    .menu("Guide Surfaces Properties", {{"Set Name", {"G"}}})
                    .option("Vessel Motion Angle Type Options", "Small Angles").text(),
                {}, file(vesselBlock("LARGE"), "", kLargeWarning), true},
        JobCase{"LargeAnglesChosenWithMoonpool",
                job().menu("Vessel - Initial Position", kVessel).menu("Moonpool Properties", kMoonpool)
                    .option("Vessel Motion Angle Type Options", "Large Angles").text(),
                {}, file(vesselBlock("LARGE"), "", ""), true},
        // Without element sets no set check runs; with them, a set named twice in
        // one property menu is an ERROR on its second row.
        JobCase{"NoElementSetsNoSetChecks",
                job().menu("Geometric Properties", {{"Set Name", {"A", "A"}}}, 2).text(), {},
                file("", "", ""), true},
        JobCase{"SetTwiceInOneMenu",
                job().menu("Define Element Sets", {{"Set Name", {"A"}}, {"Elements", {"1"}}})
                    .menu("Geometric Properties", {{"Set Name", {"A", "a"}}}, 2)
                    .text(),
                {},
                file("\n*ELEMENT SETS\n SET=A\n 1\n", "",
                     "C Geometric Properties, row 2: ERROR: The set name a has already got properties "
                     "assigned to it.\n"),
                false},
        // CALM matrix files that cannot be had.
        JobCase{"CalmEmptyFile", job().menu("Calm Buoy Properties - Define", calm("calm.dat")).text(),
                {{"calm.dat", ""}}, file(kCalmHead, "",
                     "C Calm Buoy Properties - Define: ERROR: No data specified in \"calm.dat\"\nC \n"),
                false},
        JobCase{"CalmMissingFile", job().menu("Calm Buoy Properties - Define", calm("none.dat")).text(),
                {}, file(kCalmHead, "", calmCannotOpen("none.dat")), false},
        JobCase{"CalmFolder", job().menu("Calm Buoy Properties - Define", calm("sub")).text(),
                {{"sub/", ""}}, file(kCalmHead, "", calmCannotOpen("sub")), false},
        // The keyword file being written, named as the matrix file: refused, not
        // copied into itself.
        JobCase{"CalmIsTheOutput", job().menu("Calm Buoy Properties - Define", calm("out.KEY")).text(),
                {}, file(kCalmHead, "", calmCannotOpen("out.KEY")), false},
        // A moored vessel with all four menus.
        JobCase{"MooredVessel",
                job().menu("Moored Vessel - Mass - Define",
                           row({{"Mass of Vessel", "1"}, {"Yaw Moment of Inertia", "2"},
                                {"Surge Added Mass", "3"}, {"Sway Added Mass", "4"},
                                {"Yaw Added Mass", "5"}, {"Sway-Yaw Coupling Added Mass", "6"}}))
                    .menu("Moored Vessel - Location - Define",
                          row({{"Node Number", "7"}, {"Undisplaced Vessel Heading", "45"}}))
                    .menu("Moored Vessel - Geometry - Define",
                          row({{"Longitudinal Area of Vessel Exposed to Wind Action", "10"},
                               {"Transverse Area of Vessel Exposed to Wind Action", "20"},
                               {"Length from Vessel COG to Forward Perpendicular", "30"},
                               {"Length from Vessel COG to Aft Perpendicular", "40"},
                               {"Vessel Draft", "8"}, {"Vessel Beam", "9"}}))
                    .menu("Moored Vessel - Damping - Define",
                          row({{"Surge Linear Damping Coefficient", "0.1"},
                               {"Sway Linear Damping Coefficient", "0.2"},
                               {"Yaw Linear Damping Coefficient", "0.3"}}))
                    .text(),
                {},
                file("\n*MOORED VESSEL\n TYPE=MASS\n 1, 2, 3, 4, 5, 6\n TYPE=COG\n 7, 45\n"
                     " TYPE=GEOM\n 10, 20, 30, 40, 8, 9\n TYPE=DAMP\n 0.1, 0.2, 0.3\n",
                     "", ""),
                true},
        // Conventions without an RAO conversion row.
        JobCase{"RaoConventionsWithoutRao",
                job().menu("RAO Conversion - Direction Convention", {{"Name", {"D1"}}})
                    .menu("RAO Conversion - Zero Degree Heading",
                          {{"Name", {"Z1"}}, {"Custom Zero Value", {"0"}}})
                    .text(),
                {},
                file("", "",
                     "C RAO Conversion - Zero Degree Heading: ERROR: You must define an RAO before you "
                     "can use this option.\n"
                     "C RAO Conversion - Direction Convention: ERROR: You must define an RAO before you "
                     "can use this option.\n"),
                false},
        // Floating bodies: structural errors.
        JobCase{"BodyMissingInOneMenu",
                [] {
                    // bodyMenus() fills an object and returns nothing, so it cannot stand inside
                    // the initializer. A lambda that is called on the spot builds the text
                    // instead.
                    test::GuiFile gui;
                    // FB2 is in three menus but not among the nodal locations. This is found
                    // before any body is written, so the expected text has not even the *FLOATING
                    // BODY heading.
                    bodyMenus(gui, {"FB1", "FB2"}, {"FB1", "FB2"}, {"FB1"}, {"FB1", "FB2"});
                    return gui.text();
                }(),
                {},
                file("", "",
                     "C ERROR: If specifying Floating Bodies, data must be specified for each one in all "
                     "the Body section menus, excluding the \"Body - Retardation\" menu.\n"),
                false},
        JobCase{"BodyUndefinedInFrequency",
                withBodies({"FB1"})
                    .menu("Body - Frequency", {{"Floating Body", {"FB9"}}, {"Reference Frequency", {"1"}},
                                               {"Cut-off Frequency", {""}}}, 2)
                    .text(),
                {},
                file("\n*FLOATING BODY\n", "",
                     "C Body - Frequency: ERROR: Data speficied for undefined floating body \"FB9\".\n"),
                false},
        JobCase{"BodyWithoutStiffness",
                [] {
                    test::GuiFile gui;
                    // Each menu has one row, so the message of BodyMissingInOneMenu does not
                    // appear. The wrong name shows when the stiffness of FB1 is looked up, by
                    // which time its MASS lines are already in the file, and the entry ends there.
                    bodyMenus(gui, {"FB1"}, {"FB2"}, {"FB1"}, {"FB1"});
                    return gui.text();
                }(),
                {},
                file("\n*FLOATING BODY\n FLOATING BODY=FB1\n TYPE=MASS\n 1,1,1,1\n", "",
                     "C Body - Hydrostatic Stiffness: ERROR: Data has not been specified for the "
                     "floating body \"FB1\"\n"),
                false},
        JobCase{"WamitBodyUndefined",
                job().menu("WAMIT - WAMIT Output Files",
                           {{"Floating Body 1", {"FB9"}}, {"Floating Body 2", {""}},
                            {"RAO Computation", {""}}, {"File Name", {"w.out"}}})
                    .text(),
                {},
                file("\n*WAMIT\n", "",
                     "C WAMIT - WAMIT Output Files: ERROR: The specified vessel \"FB9\" not been defined "
                     "in the Body Section menus\n"),
                false},
        // A body with WAMIT files and an added-mass file: no ADDED MASS block at all;
        // cut-off files without their main files are ignored.
        JobCase{"WamitOverridesAddedMass",
                withBodies({"FB1"})
                    .menu("WAMIT - WAMIT Output Files",
                          {{"Floating Body 1", {"FB1"}}, {"Floating Body 2", {"FB2"}},
                           {"RAO Computation", {""}}, {"File Name", {"w.out"}}})
                    .menu("Added Mass - Added Mass File",
                          {{"Floating Body", {"fb1"}}, {"Type", {""}}, {"File Name", {"am.dat"}}})
                    .menu("Radiation Damping - Radiation Damping Cut-off File",
                          {{"Floating Body", {"FB1"}}, {"File Name", {"rc.dat"}}})
                    .menu("Coupling - Radiation Damping Coupling Cut-off File",
                          {{"Floating Body 1", {"FB1"}}, {"Floating Body 2", {"FB2"}},
                           {"File Name", {"rcc.dat"}}})
                    .text(),
                {},
                file("\n*FLOATING BODY\n" + bodyEntry("FB1") +
                         "\n*WAMIT\n TYPE=COUPLED\n FLOATING BODY 1=FB1\n FLOATING BODY 2=FB2\n"
                         " RAO=RADIATION\n FILE=w.out\n",
                     "",
                     "C Added Mass - Added Mass File: WARNING: Data for the floating body \"fb1\" and any "
                     "extra Cut-off data is being ignored because WAMIT files have been specified for "
                     "it.\n"
                     "C Radiation Damping - Radiation Damping File: WARNING: No radiation damping file "
                     "data has been specified, ignoring radiation damping cut-off data.\n"
                     "C Coupling - Radiation Damping Coupling File: WARNING: No radiation damping "
                     "coupling file data has been specified, ignoring radiation damping coupling "
                     "cut-off data.\n"),
                true},
        JobCase{"AddedMassFileMissing",
                withBodies({"FB1"})
                    .menu("Added Mass - Added Mass File",
                          {{"Floating Body", {"FB1"}}, {"Type", {""}}, {"File Name", {"none.dat"}}})
                    .text(),
                {},
                file("\n*FLOATING BODY\n" + bodyEntry("FB1") +
                         "\n*ADDED MASS\n FLOATING BODY=FB1\n TYPE=CONSTANT\n",
                     "", "C Added Mass - Added Mass File: ERROR: Can't open the file \"none.dat\".\n"),
                false},
        // A cut-off menu that cannot be read leaves the added-mass entries written.
        JobCase{"AddedMassCutOffUnreadable",
                withBodies({"FB1"})
                    .menu("Added Mass - Added Mass File",
                          {{"Floating Body", {"FB1"}}, {"Type", {""}}, {"File Name", {"am.dat"}}})
                    .menu("Added Mass - Added Mass Cut-off File", {{"Floating Body", {"FB1"}}})
                    .text(),
                {{"am.dat", "1\n"}},
                file("\n*FLOATING BODY\n" + bodyEntry("FB1") +
                         "\n*ADDED MASS\n FLOATING BODY=FB1\n TYPE=CONSTANT\n 1\n\n",
                     "",
                     "C Added Mass - Added Mass Cut-off File: ERROR: Row 1: You must enter a value "
                     "for File Name.\n"),
                false},
        // A file block naming an undefined body.
        JobCase{"FileBlockUndefinedBody",
                job().menu("Characteristics - Current Force Coefficients File",
                           {{"Floating Body", {"FB9"}}, {"File Name", {"c.dat"}}})
                    .text(),
                {{"c.dat", "1\n"}},
                file("", "",
                     "C Characteristics - Current Force Coefficients File: ERROR: The floating body "
                     "\"FB9\" has not been correctly defined in the Body section menus.\n"),
                false},
        // Seabed surfaces.
        JobCase{"RigidSlope", job().menu("Rigid Surface", rigid("2.0", ""), 2).text(), {},
                file("\n*RIGID SURFACE\n 0.5, 0.3, , , \n 2.0\n", "", ""), true},
        JobCase{"RigidSlopeAndFile",
                job().menu("Rigid Surface", rigid("2.0", "s.dat"), 2).text(), {{"s.dat", "1\n"}},
                file("\n*RIGID SURFACE\n 0.5, 0.3, , , \n", "",
                     "C Rigid Surface: ERROR: Cannot specify both an Arbitrary Surface File and a "
                     "Slope.\nC \n"),
                false},
        JobCase{"RigidSurfaceFileMissing",
                job().menu("Rigid Surface", rigid("", "none.dat"), 2)
                    .menu("Hysteresis Moment/Curvature Curves", {{"Curve Name", {"H"}}}, 2)
                    .text(),
                {},
                file("\n*RIGID SURFACE\n 0.5, 0.3, , , \n", "",
                     "C WARNING: Using a Rigid Surface when Hysteresis Properties have been specified "
                     "is not recommended, consider using an Elastic Surface instead\n"
                     "C Rigid Surface: WARNING: Cannot open Arbitrary Surface File\n"
                     "C  Using default planar surface.\n"),
                true},
        JobCase{"RigidSurfaceLinear",
                job().menu("Rigid Surface", rigid("", ""), 2).option("Solution", "Linear").text(), {},
                file("", "",
                     "C Rigid Surface: ERROR: If Rigid Surface is selected then the analysis must be "
                     "Non-Linear\n"),
                false},
        JobCase{"ElasticWithoutStiffness", job().menu("Elastic Surface", elastic(""), 3).text(), {},
                file("", "",
                     "C Elastic Surface: ERROR: Seabed Stiffness must be specified when the Embedment "
                     "Menu is not being used.\n"),
                false},
        JobCase{"ElasticWithEmbedment",
                job().menu("Elastic Surface", elastic(""), 3)
                    .menu("Embedment", {{"Set Name", {""}}, {"Embedment Ratio", {"0.5"}},
                                        {"Seabed Force", {""}}})
                    .text(),
                {}, file("\n*ELASTIC SURFACE\n , 0.0, 0.0, 0.0, 0.0, 0.0, , , \n", "", ""), true},
        // RAO files that cannot be found.
        JobCase{"RaoWithExtensionMissing",
                job().menu("RAO Files", {{"Vessel", {"ship"}}, {"Name of RAO File", {"ship1.dat"}}})
                    .text(),
                {{"ship1.dat.rao", "1\n"}},
                file("", "\n*RAO\n VESSEL=SHIP\n",
                     "C RAO Files, row 1: ERROR: the RAO file '@DIR@/ship1.dat' can not be found.\n"),
                false},
        JobCase{"RaoWithoutExtensionMissing",
                job().menu("RAO Files", {{"Vessel", {"ship"}}, {"Name of RAO File", {"ghost"}}}).text(),
                {},
                file("", "\n*RAO\n VESSEL=SHIP\n",
                     "C RAO Files, row 1: ERROR: the RAO file '@DIR@/ghost.rao' can not be found.\n"),
                false},
        // The vessel-load RAO file: ".ves" tried for a name without extension.
        JobCase{"VesselLoadRaoVes",
                job().menu("Loads - RAO File", {{"Name of RAO File:", {"vload"}}}).text(),
                {{"vload.VES", "C loads\n1\n"}}, file("", "\n*RAO,LOAD\nC loads\n 1\n", ""), true},
        JobCase{"VesselLoadRaoMissing",
                job().menu("Loads - RAO File", {{"Name of RAO File:", {"none.dat"}}}).text(), {},
                file("", "\n*RAO,LOAD\n",
                     "C Loads - RAO File: ERROR: the RAO file '@UDIR@/NONE.DAT' can not be found.\n"),
                false},
        // Drift against vessel timetrace, by the option and the analysis type.
        JobCase{"SinusoidalDrift",
                job().option("Vessel Motion Drift Options", "Sinusoidal Drift")
                    .menu("Vessel Motion - Sinusoidal Drift - Define",
                          {{"Vessel", {"ship"}}, {"DOF", {"1"}}, {"Amplitude", {"2"}}, {"Phase", {""}},
                           {"Period", {"10"}}})
                    .menu("Vessel Motion - Timetrace - Define",
                          {{"Vessel", {"ship"}}, {"Timetrace File Name", {"m.tt"}}})
                    .text(),
                {}, file("", "\n*DRIFT\n VESSEL=ship, TYPE=SINUSOIDAL, OPTION=GLOBAL\n 1, 2, 0.0, 10\n", ""),
                true},
        JobCase{"VesselTimetrace",
                job().option("Vessel Motion Drift Type Options", "Timetrace")
                    .option("Vessel Motion Axis Type Options", "Local Axis")
                    .menu("Vessel Motion - Sinusoidal Drift - Define",
                          {{"Vessel", {"ship"}}, {"DOF", {"1"}}, {"Amplitude", {"2"}}, {"Phase", {""}},
                           {"Period", {"10"}}})
                    .menu("Vessel Motion - Timetrace - Define",
                          {{"Vessel", {"ship"}}, {"Timetrace File Name", {"m.tt"}}})
                    .text(),
                {}, file("", "\n*VESSEL TIMETRACE\n VESSEL=ship, OPTION=LOCAL\n FILE=m.tt\n", ""), true},
        JobCase{"VesselTimetraceFrequencyDomain",
                job().option("Vessel Motion Drift Type Options", "Timetrace")
                    .option("Analysis Type", "Frequency Domain Dynamic")
                    .menu("Vessel Motion - Timetrace - Define",
                          {{"Vessel", {"ship"}}, {"Timetrace File Name", {"m.tt"}}})
                    .text(),
                {}, file("", "", ""), true},
        // A missing QTF file: its message carries the menu's name only.
        JobCase{"QtfFileMissing",
                job().menu("Moored Vessel - Files - Specify",
                           {{"QTF File", {"q.dat"}}, {"Current Coefficient File", {""}},
                            {"Wind Coefficient File", {""}}})
                    .text(),
                {},
                file("", "",
                     "C Moored Vessel - Files - Specify: ERROR: The file '@DIR@/q.dat' cannot be found.\n"),
                false}),
    [](const ::testing::TestParamInfo<JobCase>& info) { return std::string(info.param.label); });

// The example job with a vessel, an RAO file and a surface file beside it
// converts through the driver with an empty error block, the files embedded.
TEST_F(VesselFileTest, ExampleJobEmbedsItsDataFiles) {
    // The example is reached from the fixture folder by a relative path, so moving either folder
    // breaks this test.
    const fs::path example = test::fixture("../../examples/vessel");
    for (const char* name : {"vessel.kv3", "fpso.rao", "seabed.dat"})
        write(name, test::readFile(example / name));
    // This goes through convertFile() and not through convert() above, so the rows are not
    // filtered and the output takes its name from the input: vessel.KEY beside vessel.kv3.
    const ConversionOutcome outcome = convertFile(path("vessel.kv3").string());
    // ASSERT, because everything below reads the file this conversion should have written.
    ASSERT_EQ(outcome.count, 1);
    const std::string text = test::readFile(path("vessel.KEY"));
    // The heading of the error section is written for warnings as well, so its absence shows that
    // there was no message of either kind. The text is printed on a failure to show which one
    // appeared.
    EXPECT_EQ(text.find("C Errors encountered"), std::string::npos) << text;
    // The embedded data starts with a comment line that gives the full path of its source, and the
    // first line of the RAO file has to follow directly. Searching for both in one string checks
    // that nothing comes between them.
    EXPECT_NE(text.find("\nC RAO data from '" + path("fpso.rao").string() +
                        "'.\nC FPSO motion RAOs, head seas, amplitudes per metre of wave amplitude\n"),
              std::string::npos)
        << text;
    // A row of numbers from the data, so that finding the comment lines alone is not enough to
    // pass. The seabed file is checked in the same way below, by its first line and by one of its
    // points.
    EXPECT_NE(text.find("\n 20.0  180.0  0.71 99.0"), std::string::npos) << text;
    EXPECT_NE(text.find("\n*RIGID SURFACE\n 0.5, 0.8, , , \nC Seabed surface"), std::string::npos) << text;
    EXPECT_NE(text.find("\n     0.0    -50.0    -350.0\n"), std::string::npos) << text;
}

// A model that another job names is written to a keyword file of its own; a data
// file of the model that is that keyword file is refused too.
TEST_F(VesselFileTest, ModelOfAnotherJobDoesNotCopyItsOwnKeywordFile) {
    // The matrix file has the same name as the keyword file the model is written to further down,
    // in the same spelling.
    write("model.kv3", test::GuiFile()
                           .menu("Calm Buoy Properties - Define",
                                 {{"Node at Buoy COG", {"10"}}, {"Matrix Data File Name", {"model.key"}}})
                           .text());
    Conversion job;
    // The callback selects the module for the model's own Conversion, not for the job. Without a
    // model that was read there is nothing to write, hence ASSERT.
    ASSERT_TRUE(readAnalysisModel(job, path("model.kv3").string(), dir().string(),
                                  [](Conversion& model) { selectModule(model, *findModule(1)); }));
    bool created = false;
    std::vector<LoggedMessage> messages;
    std::string problem;
    writeAnalysisModelFile(job, path("model.key").string(), created, messages, problem);
    // The model is released before the checks, so no failing check can skip it. What the checks
    // need is already in the file and in the local variables.
    releaseAnalysisModel(job);
    EXPECT_TRUE(created);
    const std::string text = test::readFile(path("model.key"));
    // The second newline after the node belongs to whatever comes next in the file, so this finds
    // the block only if no matrix data follows the node.
    EXPECT_NE(text.find("\n*CALM MODEL\n 10\n\n"), std::string::npos) << text;
    EXPECT_NE(text.find("ERROR: Cannot open the matrix data file \"model.key\"."), std::string::npos) << text;
    // The expected file is a few short lines, far below this limit. A file copied into itself
    // would keep growing as it is read, and would go past it.
    EXPECT_LT(text.size(), 4096u);
}

}  // namespace
}  // namespace kv3d
