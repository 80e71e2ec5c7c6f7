// Pairs of analysis files: one saved by an older release, holding legacy menus or
// older layouts, and its twin in the current layout. Both are converted through
// the driver and must give the same keyword file; the pair also names blocks the
// file must hold, so that the comparison reaches the writers of the converted
// menus. (The values the conversion fills differently, the "0" of carried-down
// columns, are given in both files; the conversions of these pairs log nothing.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <functional>
#include <string>
#include <vector>

#include "entry/driver.h"
#include "tests/test_support.h"

namespace kv3d {
namespace {

namespace fs = std::filesystem;
using Build = std::function<void(test::GuiFile&)>;

// One case of a table. The label only reaches failure messages and the optional printout. The two
// builders work on separate files that already hold the same base model, so a builder adds just
// the menus under comparison and those they depend on.
struct Pair {
    const char* label;
    // Set through the base model, so both files of a pair run under the same analysis. It matters
    // to the outcome: the same harmonic boundary menu becomes a constant boundary under "Static"
    // and leaves no trace under "Dynamic".
    const char* analysisType;         // option "Analysis Type"
    Build legacy;
    Build current;
    // Each entry is compared with a whole line, so it must be the exact text without its line end.
    // An empty list leaves the equality of the two keyword files as the only check on their text.
    std::vector<std::string> blocks;  // lines the keyword file must hold, e.g. "*HINGE"
};

// A small model that every pair shares: title, ocean, three nodes, two elements,
// their geometric and hydrodynamic properties and the analysis type.
test::GuiFile baseModel(const char* analysisType, bool geometric = true) {
    // With geometric set to false the caller must add its own "Geometric Properties" menu, in both
    // files.
    test::GuiFile file;
    // Menus are given by columns, and cells at the same index form a row: node 2 lies at (0, 0,
    // -50) and element 2 runs from node 2 to node 3. Columns of one menu therefore need equally
    // many cells. Calls chain because menu and option both hand back the file.
    file.menu("Title - Specify", {{"Title", {"Legacy pair"}}})
        .menu("Ocean - Properties", {{"Water Depth", {"100.0"}}, {"Water Density", {"1025.0"}},
                                     {"Acceleration due to Gravity", {"9.81"}}, {"Water Kinematic Viscosity", {""}}})
        .menu("Nodes - Define Directly", {{"Node", {"1", "2", "3"}}, {"X Coordinate", {"0.0", "0.0", "0.0"}},
                                          {"Y Coordinate", {"0.0", "0.0", "0.0"}},
                                          {"Z Coordinate", {"-100.0", "-50.0", "0.0"}}})
        .menu("Elements - Define Directly", {{"Element", {"1", "2"}}, {"First Node", {"1", "2"}},
                                             {"Last Node", {"2", "3"}}})
        .menu("Hydrodynamic Properties", {{"Set Name", {"All"}}, {"Normal Drag", {"1.0"}}, {"Normal Inertia", {"2.0"}}})
        .option("Analysis Type", analysisType);
    // Left out for the pairs that test this very menu, since otherwise the file would hold it
    // twice. The trailing 2 is the layout number of the menu; a call without it writes the first
    // layout.
    if (geometric)
        file.menu("Geometric Properties", {{"Set Name", {"All"}}, {"Bending Stiffness", {"Linear"}},
                                           {"EIyy", {"1.0E6"}}, {"EIzz", {"1.0E6"}}, {"GJ", {"1.0E5"}},
                                           {"EA", {"1.0E8"}}, {"m", {"100.0"}}, {"p", {"0.0"}},
                                           {"Di", {"0.2"}}, {"Dd", {"0.3"}}, {"Db", {"0.3"}}},
                  2);
    return file;
}

// Used as the current side when the legacy menus must leave no trace: the twin is then the bare
// base model, and anything a legacy menu adds to the keyword file shows up as a difference.
const Build kNothing = [](test::GuiFile&) {};

// A floating body's inertia, stiffness and geometry, the menus of both files.
void addBody(test::GuiFile& f) {
    // Both sides call this, so these menus cannot cause a difference themselves. The name B1 is
    // the key by which the other body menus of the pair refer to this body; a renamed body must be
    // renamed there too.
    f.menu("Body - Frequency-Independent Inertia", {{"Floating Body", {"B1"}}, {"Mass", {"1.0E6"}},
                                                    {"Roll Inertia", {"1.0E8"}}, {"Pitch Inertia", {"1.0E8"}},
                                                    {"Yaw Inertia", {"1.0E8"}}})
        .menu("Body - Hydrostatic Stiffness", {{"Floating Body", {"B1"}}, {"Surge", {"0.0"}}, {"Sway", {"0.0"}},
                                               {"Heave", {"1.0E5"}}, {"Roll", {"1.0E7"}}, {"Pitch", {"1.0E7"}},
                                               {"Yaw", {"0.0"}}})
        .menu("Body - Geometry", {{"Floating Body", {"B1"}}, {"Longitudinal Body Area", {"100.0"}},
                                  {"Transverse Body Area", {"50.0"}}, {"Forward CoG Length", {"20.0"}},
                                  {"Aft CoG Length", {"20.0"}}, {"Draft", {"10.0"}}, {"Beam", {"15.0"}}});
}

// Holds the two steps that every test shares: convert turns one file into keyword text, and check
// builds both files of a pair, converts them and compares the results. The scratch folder helpers
// write and path come from the base class.
class LegacyPairTest : public test::ScratchTest {
protected:
    // Converts the file as job.kv3 of the scratch folder (both files of a pair by the
    // same name, since file names reach the error block); the keyword file's text.
    std::string convert(const test::GuiFile& file) {
        // The second file of a pair overwrites the first here, and its keyword file takes the same
        // path. That works because the text is returned as a string before the next call.
        const fs::path input = write("job.kv3", file.text());
        const ConversionOutcome outcome = convertFile(input.string());
        // One input must count as one conversion. EXPECT is needed rather than ASSERT, because the
        // fatal form returns without a value and so does not compile in a function that returns a
        // string.
        EXPECT_EQ(outcome.count, 1);
        return test::readFile(path("job.KEY"));
    }

    // The geometric flag goes to both base models alike; giving it to only one would make the
    // files differ by a menu that has nothing to do with the pair.
    void check(const Pair& pair, bool geometric = true) {
        // Two separate models are built, so nothing that the legacy builder adds can reach the
        // current file.
        test::GuiFile legacy = baseModel(pair.analysisType, geometric);
        test::GuiFile current = baseModel(pair.analysisType, geometric);
        pair.legacy(legacy);
        pair.current(current);
        // The order of the two conversions does not matter for the comparison, but each result
        // must be held in its own string, as both come from the same output path.
        const std::string legacyKey = convert(legacy);
        const std::string currentKey = convert(current);
        EXPECT_EQ(legacyKey, currentKey) << pair.label;
        // The variable only has to exist: even an empty value makes getenv return a non-null
        // pointer and turns the printout on. The text is printed whether or not the comparison
        // above succeeded, which helps when choosing block names for a new pair.
        if (std::getenv("KV3D_SHOW_PAIRS")) std::cout << "==== " << pair.label << "\n" << currentKey;
        // The line ends on both sides keep "*LOAD" from matching a longer line that merely
        // contains it. They also mean that a block is not found on the very first line of the
        // file. Only the current text is searched, since the comparison above already ties the
        // legacy text to it.
        for (const std::string& block : pair.blocks)
            EXPECT_NE(currentKey.find("\n" + block + "\n"), std::string::npos)
                << pair.label << ": no line " << block << " in\n" << currentKey;
    }
};

// Pairs on the structural model: joints, material curves, seabed embedment, floating bodies and
// internal fluid. All use the base model with its own linear geometric properties.
TEST_F(LegacyPairTest, ModelMenus) {
    // A new case is a new entry here. Its label should say which menus it covers, because the loop
    // below runs all pairs in one test and the label is what tells a failing pair from the others.
    const Pair pairs[] = {
        {"1500 articulations", "Static",
         [](test::GuiFile& f) {
             // The stiffness decides what each row becomes. Element 1 has stiffness 0 and turns
             // into a hinge; element 2 has 2.5E4 and turns into a flex joint. One menu thus feeds
             // two, and the two named blocks prove that both were written.
             f.menu("Define Articulations", {{"Element Number", {"1", "2"}}, {"Rotational Stiffness", {"0", "2.5E4"}}});
         },
         [](test::GuiFile& f) {
             // The hinge keeps only its element number, as its zero stiffness says nothing more.
             // The flex joint carries the stiffness over unchanged, and its element number goes
             // into a column that can also hold a set name.
             f.menu("Define Hinges", {{"Element Number", {"1"}}})
                 .menu("Define Flex Joints", {{"Element Set/Number", {"2"}}, {"Rotational Stiffness", {"2.5E4"}}});
         },
         {"*HINGE", "*FLEX JOINT"}},
        {"1505 stress/strain curves", "Static",
         [](test::GuiFile& f) {
             // Only the menu title differs from the twin. The blank name in the second row
             // continues curve C1, so the two rows are the points (0, 0) and (100, 0.01) of one
             // curve.
             f.menu("Non-linear Material Stress Strain Curves",
                    {{"Curve Name", {"C1", ""}}, {"Generalised Stress", {"0.0", "100.0"}},
                     {"Generalised Strain", {"0.0", "0.01"}}});
         },
         [](test::GuiFile& f) {
             // Columns and cells must stay as in the legacy menu, blank curve name included; the
             // conversion here is a pure change of title.
             f.menu("Generalised Stress/Strain Curves",
                    {{"Curve Name", {"C1", ""}}, {"Generalised Stress", {"0.0", "100.0"}},
                     {"Generalised Strain", {"0.0", "0.01"}}});
         },
         {}},
        {"1543 embedment", "Static",
         [](test::GuiFile& f) {
             // The elastic surface is already in its third layout and is the same in both files,
             // so the embedment menu is the only difference between them.
             f.menu("Elastic Surface", {{"Slope", {"0.0"}}}, 3)
                 .menu("Seabed - Embedment", {{"Set Name", {"All"}}, {"Embedment Ratio", {"0.5"}}});
         },
         [](test::GuiFile& f) {
             // The legacy menu has no seabed force, and the twin states it as an empty cell rather
             // than as a number: the conversion has no value to offer for it.
             f.menu("Elastic Surface", {{"Slope", {"0.0"}}}, 3)
                 .menu("Embedment", {{"Set Name", {"All"}}, {"Embedment Ratio", {"0.5"}}, {"Seabed Force", {""}}});
         },
         {"*EMBEDMENT"}},
        {"1545 Poisson's ratio", "Static",
         [](test::GuiFile& f) { f.menu("Poisson's Ratio", {{"Poisson's Ratio", {"0.3"}}}); },
         [](test::GuiFile& f) {
             // The legacy menu gives one ratio for the whole model. The current layout works by
             // element set, so the ratio must land on the set "All".
             f.menu("Poisson's Ratio", {{"Element Set", {"All"}}, {"Poisson's Ratio", {"0.3"}}}, 2);
         },
         {"*POISSON"}},
        {"1548, 1555, 1556, 1558, 1561 floating bodies", "Static",
         [](test::GuiFile& f) {
             // The legacy menus below refer to body B1, which has to be defined in this file as
             // well as in its twin.
             addBody(f);
             // Five body menus are put in one pair because they all hang on the same body. The
             // three file names differ from one another, so a name that ended up in the wrong menu
             // would change the text wherever that menu is written.
             f.menu("Body - Nodal Locations", {{"Floating Body", {"B1"}}, {"CoG Node", {"3"}}})
                 .menu("Damping - Radiation Damping File", {{"Floating Body", {"B1"}}, {"File Name", {"rd.txt"}}})
                 .menu("FB - Added Mass Cut Off Frequency", {{"Floating Body", {"B1"}}, {"File Name", {"amc.txt"}}})
                 .menu("FB - Damping Cut Off Frequency", {{"Floating Body", {"B1"}}, {"File Name", {"dc.txt"}}})
                 .menu("Added Mass - Reference Frequency", {{"Floating Body", {"B1"}}, {"Reference Frequency", {"0.5"}}});
         },
         [](test::GuiFile& f) {
             addBody(f);
             // Nodal locations change only their layout number. The damping file gains a type,
             // "Constant", which the legacy menu does not have; the two cut-off files only change
             // titles; and the reference frequency 0.5 moves into the second layout of "Body -
             // Frequency".
             f.menu("Body - Nodal Locations", {{"Floating Body", {"B1"}}, {"CoG Node", {"3"}}}, 2)
                 .menu("Radiation Damping - Radiation Damping File",
                       {{"Floating Body", {"B1"}}, {"Type", {"Constant"}}, {"File Name", {"rd.txt"}}})
                 .menu("Added Mass - Added Mass Cut-off File", {{"Floating Body", {"B1"}}, {"File Name", {"amc.txt"}}})
                 .menu("Radiation Damping - Radiation Damping Cut-off File",
                       {{"Floating Body", {"B1"}}, {"File Name", {"dc.txt"}}})
                 .menu("Body - Frequency", {{"Floating Body", {"B1"}}, {"Reference Frequency", {"0.5"}}}, 2);
         },
         {"*FLOATING BODY", "*RADIATION DAMPING"}},
        {"1562 and 1566 internal fluid", "Static",
         [](test::GuiFile& f) {
             // First layout: no pressure, velocity or inertia columns, but a Coriolis choice of
             // "No", which differs from the value filled in when that column is absent. The pair
             // therefore shows that a given choice survives.
             f.menu("Internal Fluid", {{"Set Name", {"All"}}, {"Level Above Mudline", {"100.0"}},
                                       {"Mass Density", {"1.025"}}, {"Coriolis Force", {"No"}}});
         },
         [](test::GuiFile& f) {
             // The columns that the first layout lacks are filled with 0.0 for pressure and
             // velocity and with "Yes" for both inertias. The given "No" for the Coriolis force
             // stays.
             f.menu("Internal Fluid", {{"Set Name", {"All"}}, {"Level Above Mudline", {"100.0"}},
                                       {"Mass Density", {"1.025"}}, {"Internal Pressure", {"0.0"}},
                                       {"Velocity", {"0.0"}}, {"Coriolis Force", {"No"}},
                                       {"Axial Inertia", {"Yes"}}, {"Lateral Inertia", {"Yes"}}},
                    3);
         },
         {"*INTERNAL FLUID"}},
        {"1566 internal fluid of the second layout", "Static",
         [](test::GuiFile& f) {
             // The counterpart of the pair above: here the Coriolis column is absent and lateral
             // inertia is given as "No", so what was filled there is kept here and the other way
             // round.
             f.menu("Internal Fluid", {{"Set Name", {"All"}}, {"Level Above Mudline", {"100.0"}},
                                       {"Mass Density", {"1.025"}}, {"Lateral Inertia", {"No"}}},
                    2);
         },
         [](test::GuiFile& f) {
             // A missing Coriolis choice becomes "Yes", as does the missing axial inertia, while
             // the given "No" for lateral inertia is kept. Together the two internal fluid pairs
             // separate filling a gap from overwriting a value.
             f.menu("Internal Fluid", {{"Set Name", {"All"}}, {"Level Above Mudline", {"100.0"}},
                                       {"Mass Density", {"1.025"}}, {"Internal Pressure", {"0.0"}},
                                       {"Velocity", {"0.0"}}, {"Coriolis Force", {"Yes"}},
                                       {"Axial Inertia", {"Yes"}}, {"Lateral Inertia", {"No"}}},
                    3);
         },
         {"*INTERNAL FLUID"}},
        {"menus that no conversion reads", "Static",
         [](test::GuiFile& f) {
             // The menus refer to nodes, elements and sets that the base model does define, apart
             // from body B1. The twin adds nothing, so the keyword file must be the one that the
             // base model alone gives.
             f.menu("Hysteresis Properties", {{"Set Name", {"All"}}})
                 .menu("Loads - Harmonic", {{"Node", {"3"}}, {"Coordinate Direction", {"1"}}, {"Amplitude", {"1.0"}}})
                 .menu("Riser Type", {{"Riser Type", {"TTR"}}})
                 .menu("Linear Damper Elements", {{"Element", {"1"}}})
                 .menu("Body - Heading", {{"Floating Body", {"B1"}}});
         },
         kNothing, {}},
    };
    // The expectations in check are not fatal, so a pair that differs does not keep the later ones
    // from running.
    for (const Pair& pair : pairs) check(pair);
}

// Covers the bending stiffness kind, which the older layout gives as a symmetry and the current
// one as a symmetry combined with linearity. Every pair here brings its own geometric menu and so
// needs the base model without one.
TEST_F(LegacyPairTest, GeometricPropertiesOfTheOlderLayout) {
    const Pair pair = {
        "1510 geometric properties", "Static",
        [](test::GuiFile& f) {
            // The stiffnesses are plain numbers, so "Symmetric" must come out as "Linear".
            // Buoyancy holds "Distributed", a value that both layouts share.
            f.menu("Geometric Properties",
                   {{"Set Name", {"All"}}, {"Bending Stiffness", {"Symmetric"}}, {"EIyy", {"1.0E6"}},
                    {"EIzz", {"1.0E6"}}, {"GJ", {"1.0E5"}}, {"EA", {"1.0E8"}}, {"m", {"100.0"}}, {"p", {"0.0"}},
                    {"Di", {"0.2"}}, {"Dd", {"0.3"}}, {"Db", {"0.3"}}, {"Buoyancy", {"Distributed"}}});
        },
        [](test::GuiFile& f) {
            // Besides the kind and the layout number, every cell equals the legacy one, so a
            // difference in the result points to one of these two.
            f.menu("Geometric Properties",
                   {{"Set Name", {"All"}}, {"Bending Stiffness", {"Linear"}}, {"EIyy", {"1.0E6"}},
                    {"EIzz", {"1.0E6"}}, {"GJ", {"1.0E5"}}, {"EA", {"1.0E8"}}, {"m", {"100.0"}}, {"p", {"0.0"}},
                    {"Di", {"0.2"}}, {"Dd", {"0.3"}}, {"Db", {"0.3"}}, {"Buoyancy", {"Distributed"}}},
                   2);
        },
        {"*GEOMETRIC SETS"}};
    // The false keeps the base model from adding its own geometric menu to either file.
    check(pair, false);

    // Non-linear sets: the kind follows the legacy symmetry.
    const auto curves = [](test::GuiFile& f) {
        // Two curves of two points each: CY reaches stress 100 at strain 0.01 and CZ reaches 200.
        // They differ on purpose of the comparison, since equal curves would hide a mix-up of
        // their data. The current title is used on both sides, so curves are not what is being
        // converted here.
        f.menu("Generalised Stress/Strain Curves",
               {{"Curve Name", {"CY", "", "CZ", ""}}, {"Generalised Stress", {"0.0", "100.0", "0.0", "200.0"}},
                {"Generalised Strain", {"0.0", "0.01", "0.0", "0.01"}}});
    };
    // Returns a builder for given values, so that the two non-linear cases share one menu. The
    // argument symmetry is the legacy word, and eizz names the curve for the second bending
    // direction.
    const auto legacy = [curves](const char* symmetry, const char* eizz) {
        // The capture must be by copy: the builder is stored in a Pair and runs after this call
        // has returned, when references to the parameters would dangle. The copied pointers stay
        // valid because the callers pass string literals.
        return [=](test::GuiFile& f) {
            // The curves go in first, and both stiffness cells below refer to them by name.
            curves(f);
            // Curve names in place of numbers are what make this set non-linear. Buoyancy is
            // "Default" here, unlike in the linear pair, which brings the other outcome of that
            // column into play.
            f.menu("Geometric Properties",
                   {{"Set Name", {"All"}}, {"Bending Stiffness", {symmetry}}, {"EIyy", {"CY"}}, {"EIzz", {eizz}},
                    {"GJ", {"1.0E5"}}, {"EA", {"1.0E8"}}, {"m", {"100.0"}}, {"p", {"0.0"}}, {"Di", {"0.2"}},
                    {"Dd", {"0.3"}}, {"Db", {"0.3"}}, {"Buoyancy", {"Default"}}});
        };
    };
    // The same construction for the current side, taking the full kind instead of the symmetry.
    // The by-copy capture is needed here for the same reason.
    const auto current = [curves](const char* kind, const char* eizz) {
        return [=](test::GuiFile& f) {
            curves(f);
            // The legacy "Default" for buoyancy corresponds to an empty cell in this layout,
            // whereas "Distributed" in the pair above is kept as it is.
            f.menu("Geometric Properties",
                   {{"Set Name", {"All"}}, {"Bending Stiffness", {kind}}, {"EIyy", {"CY"}}, {"EIzz", {eizz}},
                    {"GJ", {"1.0E5"}}, {"EA", {"1.0E8"}}, {"m", {"100.0"}}, {"p", {"0.0"}}, {"Di", {"0.2"}},
                    {"Dd", {"0.3"}}, {"Db", {"0.3"}}, {"Buoyancy", {""}}},
                   2);
        };
    };
    // "Asymmetric" with curve names becomes "Asymmetric Non-Linear", with CY and CZ for the two
    // directions. The second named block makes sure that the curves themselves reach the keyword
    // file.
    const Pair asymmetric = {"1510 asymmetric non-linear", "Static", legacy("Asymmetric", "CZ"),
                             current("Asymmetric Non-Linear", "CZ"), {"*GEOMETRIC SETS", "*STRESS/STRAIN"}};
    // As above, the menu of the pair must be the only geometric one in the file.
    check(asymmetric, false);
    // The word "Symmetric" alone does not settle the kind: with 1.0E6 it gave "Linear", with curve
    // CY it gives "Symmetric Non-Linear". Both directions name CY here, so CZ is defined but not
    // referred to.
    const Pair symmetric = {"1510 symmetric non-linear", "Static", legacy("Symmetric", "CY"),
                            current("Symmetric Non-Linear", "CY"), {"*GEOMETRIC SETS", "*STRESS/STRAIN"}};
    check(symmetric, false);
}

// Pairs on loads, boundaries, current, surfaces, damping and solver settings. The analysis type
// varies from pair to pair, because some legacy menus are converted according to it.
TEST_F(LegacyPairTest, LoadCaseMenus) {
    const Pair pairs[] = {
        {"1182 harmonic boundary in a static analysis", "Static",
         [](test::GuiFile& f) {
             // In a static analysis only the static displacement of a harmonic boundary counts. A
             // later pair gives the same menu to a dynamic analysis, where the outcome differs.
             f.menu("Boundary - Harmonic", {{"Node", {"1"}}, {"DOF", {"1"}}, {"Static Displacement", {"0.5"}}});
         },
         [](test::GuiFile& f) {
             // The static displacement 0.5 becomes the constant displacement of the same node and
             // degree of freedom.
             f.menu("Boundary - Constant", {{"Node", {"1"}}, {"DOF", {"1"}}, {"Displacement", {"0.5"}}});
         },
         {"*BOUNDARY"}},
        {"1507 sinusoidal boundary", "Dynamic",
         [](test::GuiFile& f) {
             // The legacy title lacks the hyphen that the current one has. Titles are the keys of
             // the menus, so this small difference is the whole conversion.
             f.menu("Boundary Sinusoidal", {{"Node", {"3"}}, {"DOF", {"2"}}, {"Amplitude", {"1.0"}},
                                            {"Phase", {"0.0"}}, {"Period", {"10.0"}}});
         },
         [](test::GuiFile& f) {
             f.menu("Boundary - Sinusoidal", {{"Node", {"3"}}, {"DOF", {"2"}}, {"Amplitude", {"1.0"}},
                                              {"Phase", {"0.0"}}, {"Period", {"10.0"}}});
         },
         {}},
        {"1522 point loads", "Static",
         [](test::GuiFile& f) {
             // Only the title changes; node, direction and value are carried over.
             f.menu("Loads - Point", {{"Node", {"3"}}, {"Coordinate Direction", {"2"}}, {"Load Value", {"100.0"}}});
         },
         [](test::GuiFile& f) {
             f.menu("Constant Loads - Point",
                    {{"Node", {"3"}}, {"Coordinate Direction", {"2"}}, {"Load Value", {"100.0"}}});
         },
         {"*LOAD"}},
        {"1511 piecewise-linear current", "Static",
         [](test::GuiFile& f) {
             // The current option is set on both sides, since the legacy file already holds it.
             // The direction is given in the first row only, and its blank second cell stays blank
             // in the twin.
             f.option("Current", "Piecewise linear")
                 .menu("Current - Piecewise Linear", {{"Elevation Above Mudline", {"0.0", "100.0"}},
                                                      {"Velocity", {"1.0", "0.5"}}, {"Direction", {"30.0", ""}}});
         },
         [](test::GuiFile& f) {
             // The elevation column is renamed from mudline to datum while 0.0 and 100.0 stay as
             // they are: the conversion changes the label, not the numbers.
             f.option("Current", "Piecewise linear")
                 .menu("Current - Piecewise Linear", {{"Elevation Above Datum", {"0.0", "100.0"}},
                                                      {"Velocity", {"1.0", "0.5"}}, {"Direction", {"30.0", ""}}},
                       2);
         },
         {"*CURRENT"}},
        {"1501 damping with Hilber-Hughes time stepping", "Dynamic",
         [](test::GuiFile& f) {
             // This second layout mixes two concerns, the damping coefficients and the time
             // stepping parameter -0.3, which the current layout keeps in separate menus.
             f.menu("Damping", {{"Stiffness damping coefficient", {"0.1"}}, {"Mass damping coefficient", {"0.2"}},
                                {"Hilber Hughes damping coefficient", {"-0.3"}}},
                    2);
         },
         [](test::GuiFile& f) {
             // One menu becomes three and an option. The coefficients 0.1 and 0.2 go to set "All",
             // the formulation is filled with "Updated", and -0.3 moves to its own menu. That menu
             // comes together with the "Hilber-Hughes" option, which the legacy file does not set.
             f.option("Time Stepping", "Hilber-Hughes")
                 .menu("Damping", {{"Element Set Name", {"All"}}, {"Stiffness Damping Coefficient", {"0.1"}},
                                   {"Mass Damping Coefficient", {"0.2"}}},
                       3)
                 .menu("Damping - Formulation", {{"Damping Formulation", {"Updated"}}})
                 .menu("Time Stepping - Hilber-Hughes", {{"Hilber Hughes damping coefficient", {"-0.3"}}});
         },
         {"*DAMPING"}},
        {"1502 random sea postprocessing", "Dynamic",
         [](test::GuiFile& f) {
             // Five different values, so that each can be followed to its place in the twin.
             f.menu("Random Sea Postprocessing Settings",
                    {{"No. of Ensembles", {"8"}}, {"Time Step", {"0.25"}}, {"Start Time", {"10.0"}},
                     {"Duration", {"5.0"}}, {"Probability, p", {"0.02"}}});
         },
         [](test::GuiFile& f) {
             // The one row is split by purpose: 8 and 0.25 go to the spectra, the start time 10.0
             // to the statistics, and 5.0 and 0.02 to the extreme values, where the duration is
             // called storm duration.
             f.menu("Timetrace - Spectra", {{"No. of Ensembles", {"8"}}, {"Time Step", {"0.25"}}})
                 .menu("Timetrace - Statistics", {{"Start Time", {"10.0"}}})
                 .menu("Extreme Values - Rayleigh", {{"Storm Duration", {"5.0"}}, {"Probability, p", {"0.02"}}}, 2);
         },
         {}},
        {"1512 Ochi extreme values", "Dynamic",
         [](test::GuiFile& f) {
             // The legacy option names "Weibull" although the menu is the Ochi one, so the
             // conversion has to replace an option that is already set, not just add a missing
             // one.
             f.option("Extreme Values - Type", "Weibull")
                 .menu("Extreme Values - Ochi", {{"Duration", {"4.0"}}, {"Probability, p", {"0.05"}}});
         },
         [](test::GuiFile& f) {
             // The Ochi menu turns into the second layout of the Rayleigh menu, and the option
             // must follow it. Duration 4.0 becomes the storm duration.
             f.option("Extreme Values - Type", "Rayleigh")
                 .menu("Extreme Values - Rayleigh", {{"Storm Duration", {"4.0"}}, {"Probability, p", {"0.05"}}}, 2);
         },
         {}},
        {"1504 database custom options", "Dynamic",
         [](test::GuiFile& f) {
             // First layout, with a few coarse choices. The current layout has a column for each
             // separate quantity, so most of its cells have to be filled by the conversion.
             f.menu("Database Custom Options",
                    {{"Statistics", {"Yes"}}, {"Motion", {"No"}}, {"Curvature", {"No"}}, {"Elements", {"1-2"}}});
         },
         [](test::GuiFile& f) {
             // Velocity and acceleration are "No", as motion is, and the local-y curvature is
             // "No", as the general curvature is. Reactions, forces, moments and effective tension
             // have no legacy column and are "Yes"; the statistics start time stays empty.
             f.menu("Database Custom Options",
                    {{"Statistics", {"Yes"}}, {"Statistics Start Time", {""}}, {"Motion", {"No"}},
                     {"Velocity", {"No"}}, {"Acceleration", {"No"}}, {"Reactions", {"Yes"}},
                     {"Axial Force", {"Yes"}}, {"Local-y Shear Force", {"Yes"}}, {"Local-z Shear Force", {"Yes"}},
                     {"Torque", {"Yes"}}, {"Local-y Bending Moment", {"Yes"}}, {"Local-z Bending Moment", {"Yes"}},
                     {"Effective Tension", {"Yes"}}, {"Local-y Curvature", {"No"}}, {"Elements", {"1-2"}}},
                    2);
         },
         {}},
        {"1508 subroutine files", "Dynamic",
         [](test::GuiFile& f) {
             // One row holds two unrelated files, which go to a boundary menu and a vessel drift
             // menu.
             f.menu("Subroutine Files", {{"B.C. Subroutine File", {"bc.f"}}, {"Drift Subroutine File", {"drift.f"}}});
         },
         [](test::GuiFile& f) {
             // Both menus call their column "Subroutine File", so only the title tells the two
             // files apart; a swap would have to be noticed by the file name.
             f.menu("Boundary - Subroutine File", {{"Subroutine File", {"bc.f"}}})
                 .menu("Vessel Motion - Drift - Subroutine File", {{"Subroutine File", {"drift.f"}}});
         },
         {}},
        {"1509 timetrace start", "Dynamic",
         [](test::GuiFile& f) { f.menu("Timetrace - Start", {{"Start Time", {"5.0"}}}); },
         [](test::GuiFile& f) { f.menu("Timetrace - Storage", {{"Start Time", {"5.0"}}}); },
         {}},
        {"1515 elastic surface of the first layout", "Static",
         [](test::GuiFile& f) {
             // Goes from the first layout straight to the third. There is no characteristic
             // length, so neither of the two lengths of the third layout may be made up.
             f.menu("Elastic Surface", {{"Seabed Stiffness", {"50.0"}}, {"Slope", {"1.0"}}});
         },
         [](test::GuiFile& f) {
             // Only the layout number differs from the legacy side.
             f.menu("Elastic Surface", {{"Seabed Stiffness", {"50.0"}}, {"Slope", {"1.0"}}}, 3);
         },
         {"*ELASTIC SURFACE"}},
        {"1517 elastic surface of the second layout", "Static",
         [](test::GuiFile& f) {
             // The second layout has one characteristic length for both directions.
             f.menu("Elastic Surface", {{"Seabed Stiffness", {"50.0"}}, {"Maximum Characteristic Length", {"12.5"}}}, 2);
         },
         [](test::GuiFile& f) {
             // The single length 12.5 is copied to the longitudinal and the transverse column.
             // Splitting or halving it would change the surface.
             f.menu("Elastic Surface", {{"Seabed Stiffness", {"50.0"}},
                                        {"Max Longitudinal Characteristic Length", {"12.5"}},
                                        {"Max Transverse Characteristic Length", {"12.5"}}},
                    3);
         },
         {"*ELASTIC SURFACE"}},
        {"1518 rigid surface", "Static",
         [](test::GuiFile& f) {
             // The rigid surface follows the same rule as the elastic one, but goes from its first
             // layout to its second.
             f.menu("Rigid Surface", {{"Slope", {"2.0"}}, {"Maximum Characteristic Length", {"20.0"}}});
         },
         [](test::GuiFile& f) {
             // Length 20.0 appears in both directions; the slope 2.0 is untouched.
             f.menu("Rigid Surface", {{"Slope", {"2.0"}}, {"Max Longitudinal Characteristic Length", {"20.0"}},
                                      {"Max Transverse Characteristic Length", {"20.0"}}},
                    2);
         },
         {"*RIGID SURFACE"}},
        {"1516 winches", "Dynamic",
         [](test::GuiFile& f) {
             // The winch refers to set W1, so both files must define it. The legacy winch has no
             // added length, only a velocity of 2.0 and the four times of its ramps.
             f.menu("Define Element Sets", {{"Set Name", {"W1"}}, {"Elements", {"2"}}})
                 .menu("Winch Elements", {{"Set Name", {"W1"}}, {"Velocity", {"2.0"}}, {"Ramp-up Start", {"0.0"}},
                                          {"Ramp-up End", {"10.0"}}, {"Ramp-down Start", {"20.0"}},
                                          {"Ramp-down End", {"30.0"}}});
         },
         [](test::GuiFile& f) {
             // The added length equals the area under the velocity curve: 0.5 x 2 x 10 = 10 while
             // ramping up, 2 x 10 = 20 at full speed from 10 to 20, and 10 again while ramping
             // down, 40 in all. It is given with six decimals, the form of a computed value, while
             // the copied cells keep their text.
             f.menu("Define Element Sets", {{"Set Name", {"W1"}}, {"Elements", {"2"}}})
                 .menu("Winch Elements", {{"Set Name", {"W1"}}, {"Added Length", {"40.000000"}},
                                          {"Velocity", {"2.0"}}, {"Ramp-up Start", {"0.0"}},
                                          {"Ramp-up End", {"10.0"}}, {"Ramp-down Start", {"20.0"}},
                                          {"Ramp-down End", {"30.0"}}},
                       2);
         },
         {"*WINCH"}},
        {"1520 frequency-domain damping", "Frequency Domain Dynamic",
         [](test::GuiFile& f) { f.menu("Damping", {{"Damping coefficient", {"0.05"}}}); },
         [](test::GuiFile& f) {
             // Under a frequency-domain analysis the single damping coefficient is a stiffness
             // damping coefficient and has a menu of its own, unlike the time-domain damping
             // above, which stays in "Damping".
             f.menu("Frequency Domain - Damping", {{"Stiffness Damping Coefficient", {"0.05"}}});
         },
         {}},
        {"1538 nonlinear static", "Static",
         [](test::GuiFile& f) { f.menu("Nonlinear Static", {{"Number of steps", {"5"}}}); },
         [](test::GuiFile& f) { f.menu("Nonlinear Static", {{"Number of steps", {"5"}}}, 2); },
         {}},
        {"1541 and 1565 tolerance", "Static",
         [](test::GuiFile& f) { f.menu("Tolerance", {{"Tolerance measure", {"0.01"}}}); },
         [](test::GuiFile& f) {
             // A first-layout menu with only the measure is brought to the third layout by filling
             // in 20 iterations and a small torque value of 10.
             f.menu("Tolerance", {{"Tolerance Measure", {"0.01"}}, {"Maximum Number of Iterations", {"20"}},
                                  {"Small Torque Value", {"10"}}},
                    3);
         },
         {}},
        {"1565 tolerance of the second layout", "Static",
         [](test::GuiFile& f) {
             // The second layout has two reaction limits, given here as 1.0 and 2.0 so that they
             // cannot be taken for each other.
             f.menu("Tolerance", {{"Tolerance Measure", {"0.02"}}, {"Negative Reaction Value", {"1.0"}},
                                  {"Guide Surface Negative Reaction Threshold", {"2.0"}}},
                    2);
         },
         [](test::GuiFile& f) {
             // The negative reaction value 1.0 is kept, the guide surface threshold 2.0 has no
             // column here and is dropped, and the two missing values are filled as in the pair
             // above.
             f.menu("Tolerance", {{"Tolerance Measure", {"0.02"}}, {"Maximum Number of Iterations", {"20"}},
                                  {"Small Torque Value", {"10"}}, {"Negative Reaction Value", {"1.0"}}},
                    3);
         },
         {"*TOLERANCE"}},
        {"1182 harmonic boundary in a dynamic analysis: kept, and no writer reads it", "Dynamic",
         [](test::GuiFile& f) {
             // The same cells as in the static pair at the top of this table. Here no constant
             // boundary may appear, so the twin is the base model alone.
             f.menu("Boundary - Harmonic", {{"Node", {"1"}}, {"DOF", {"1"}}, {"Static Displacement", {"0.5"}}});
         },
         kNothing, {}},
        {"1540 displaced", "Static",
         [](test::GuiFile& f) { f.menu("Displaced", {{"Name of restart file", {"run1"}}}); },
         [](test::GuiFile& f) { f.menu("Restart", {{"Restart File", {"run1"}}}); },
         {}},
    };
    // The base model's own geometric menu is used for all of these pairs.
    for (const Pair& pair : pairs) check(pair);
}

// The vessel menus share one pair because each of them refers to vessel V1, which is defined in
// both files.
TEST_F(LegacyPairTest, VesselMenus) {
    const Pair pairs[] = {
        {"1519 vessel boundary, 1521 drift and 1523 RAO files", "Dynamic",
         [](test::GuiFile& f) {
             // The static offset 9.0 has no counterpart in the twin and must disappear. The drift
             // rows test two ways of giving a cell: the second row leaves the vessel blank,
             // meaning the one above, and the degree of freedom is a word in one row and a number
             // in the other.
             f.menu("Vessels", {{"Vessel", {"V1"}}, {"Node", {"3"}}})
                 .menu("Boundary - Vessel", {{"Vessel", {"V1"}}, {"Node", {"3"}}, {"DOF", {"1"}},
                                             {"Static Offset", {"9.0"}}, {"Displacement", {"2.0"}}})
                 .menu("Vessel - Drift", {{"Vessel", {"V1", ""}}, {"dof", {"Surge", "3"}},
                                          {"Amplitude", {"1.0", "2.0"}}, {"Phase Lag", {"0.0", "10.0"}},
                                          {"Drift Motion Frequency", {"0.01", "0.125"}}})
                 .menu("Vessel - RAO file", {{"Vessel", {"V1"}}, {"Name of RAO file", {"v1.rao"}}});
         },
         [](test::GuiFile& f) {
             // The blank vessel is written out as V1, and "Surge" becomes 2 while "3" stays. Drift
             // frequencies turn into periods with three decimals: 1 / 0.01 = 100.000 and 1 / 0.125
             // = 8.000. The phase lags pass unchanged into the phase column.
             f.menu("Vessels", {{"Vessel", {"V1"}}, {"Node", {"3"}}})
                 .menu("Boundary - Vessel", {{"Vessel", {"V1"}}, {"Node", {"3"}}, {"DOF", {"1"}},
                                             {"Displacement", {"2.0"}}},
                       2)
                 .menu("Vessel Motion - Sinusoidal Drift - Define",
                       {{"Vessel", {"V1", "V1"}}, {"DOF", {"2", "3"}}, {"Amplitude", {"1.0", "2.0"}},
                        {"Phase", {"0.0", "10.0"}}, {"Period", {"100.000", "8.000"}}})
                 .menu("RAO Files", {{"Vessel", {"V1"}}, {"Name of RAO File", {"v1.rao"}}});
         },
         {}},
    };
    // The table has one entry for now; the loop keeps the form of the other tests, so a further
    // vessel pair only needs an entry.
    for (const Pair& pair : pairs) check(pair);
}

// Pairs on the wave menus. Three things recur: an option for the wave type that the legacy file
// does not hold, columns that are filled with fixed values, and duplicate columns of which one
// must win.
TEST_F(LegacyPairTest, WaveMenus) {
    const Pair pairs[] = {
        {"1503 Stokes V", "Dynamic",
         [](test::GuiFile& f) {
             // No wave type option is set, so the conversion has to derive it from the menu.
             f.menu("Wave - Stokes V", {{"Height", {"10.0"}}, {"Wave Period", {"12.0"}}, {"Direction", {"0.0"}}});
         },
         [](test::GuiFile& f) {
             // Without equivalent Airy columns the wave counts as "Fifth Order".
             f.option("Stokes V Wave Type Options", "Fifth Order")
                 .menu("Wave - Stokes V", {{"Height", {"10.0"}}, {"Wave Period", {"12.0"}}, {"Direction", {"0.0"}}}, 2);
         },
         {}},
        {"1503 Stokes V with an equivalent Airy wave", "Dynamic",
         [](test::GuiFile& f) {
             // The option says "Fifth Order", but the Airy amplitude and period are present. The
             // columns must outweigh the option.
             f.option("Stokes V Wave Type Options", "Fifth Order")
                 .menu("Wave - Stokes V", {{"Height", {"10.0"}}, {"Wave Period", {"12.0"}},
                                           {"Equivalent Airy Wave Amplitude", {"4.0"}},
                                           {"Equivalent Airy Wave Period", {"11.0"}}});
         },
         [](test::GuiFile& f) {
             // The menu gets the Airy title and the option is replaced. The legacy menu gives no
             // direction, so 0.0 is filled in.
             f.option("Stokes V Wave Type Options", "Equivalent Airy Wave")
                 .menu("Wave - Stokes V - Equivalent Airy",
                       {{"Height", {"10.0"}}, {"Wave Period", {"12.0"}}, {"Direction", {"0.0"}},
                        {"Equivalent Airy Wave Amplitude", {"4.0"}}, {"Equivalent Airy Wave Period", {"11.0"}}});
         },
         {}},
        {"1506 equivalent regular wave and 1539 one regular wave", "Dynamic",
         [](test::GuiFile& f) {
             // Two legacy menus are converted side by side, the single regular wave and the factor
             // that models a sea as a regular wave.
             f.menu("Wave - One regular", {{"Amplitude", {"1.2"}}, {"Wave Period", {"8.0"}}})
                 .menu("Wave - Equivalent Regular", {{"Model as Regular Wave", {"Yes"}},
                                                     {"Factor for Wave Period", {"0.9"}}});
         },
         [](test::GuiFile& f) {
             // The wave gains the direction 0.0. The "Yes" column of the equivalent wave
             // disappears, and the factor 0.9 remains in the second layout.
             f.menu("Wave - Regular Airy", {{"Amplitude", {"1.2"}}, {"Wave Period", {"8.0"}}, {"Direction", {"0.0"}}})
                 .menu("Wave - Equivalent Regular", {{"Factor for Wave Period", {"0.9"}}}, 2);
         },
         {}},
        {"1544 many regular waves", "Frequency Domain Dynamic",
         [](test::GuiFile& f) {
             // The lower frequency is the larger number here, so that its inverse gives the
             // smaller period.
             f.menu("Wave - Many regular", {{"Amplitude", {"1.5"}}, {"Lower frequency", {"0.2"}},
                                            {"Upper frequency", {"0.1"}}, {"No. of frequencies", {"10"}}});
         },
         [](test::GuiFile& f) {
             // Frequencies become periods with three decimals: 1 / 0.2 = 5.000 and 1 / 0.1 =
             // 10.000. The count of 10 is carried over as it is, and the missing direction becomes
             // 0.0.
             f.menu("Frequency Domain - Wave - Multiple Regular Airy",
                    {{"Amplitude", {"1.5"}}, {"Direction", {"0.0"}}, {"Lower Period", {"5.000"}},
                     {"Upper Period", {"10.000"}}, {"No. of Periods", {"10"}}});
         },
         {}},
        {"1524 Pierson-Moskowitz Hs/Tp", "Dynamic",
         [](test::GuiFile& f) {
             // Two columns compete for the harmonics, 64 and 32, and two for the directions, 3 and
             // 0.
             f.menu("Wave - Pierson Moskowitz - HS/TP",
                    {{"Wave Height", {"2.0"}}, {"Peak Period", {"10.0"}}, {"No. of Harmonics", {"64"}},
                     {"Number of Harmonics", {"32"}}, {"No. of Wave Directions", {"3"}}, {"Wave Directions", {"0"}},
                     {"Wave Spreading Exponent", {"4"}}});
         },
         [](test::GuiFile& f) {
             // "No. of Harmonics" wins with 64, and the directions become 3. The title changes
             // only in the case of Hs/Tp, and the option for it is added. No frequency increment
             // or cut-off is filled here, unlike in the plain menu below.
             f.option("Pierson-Moskowitz Wave Type Options", "Hs/Tp")
                 .menu("Wave - Pierson Moskowitz - Hs/Tp",
                       {{"Wave Height", {"2.0"}}, {"Peak Period", {"10.0"}}, {"Number of Harmonics", {"64"}},
                        {"Wave Directions", {"3"}}, {"Wave Spreading Exponent", {"4"}}},
                       2);
         },
         {}},
        {"1526 Pierson-Moskowitz", "Dynamic",
         [](test::GuiFile& f) {
             // The option names Hs/Tp while the menu is the plain one with an up-crossing period,
             // so the option contradicts the menu.
             f.option("Pierson-Moskowitz Wave Type Options", "Hs/Tp")
                 .menu("Wave - Pierson Moskowitz",
                       {{"Wave Height", {"2.0"}}, {"Up-crossing Period", {"7.0"}}, {"No. of Harmonics", {"50"}},
                        {"Number of Harmonics", {"40"}}, {"Wave Spreading Exponent", {"6"}}});
         },
         [](test::GuiFile& f) {
             // The twin has no wave type option, so the result must be as if the legacy one were
             // not set. The harmonics become 50 rather than 40, and the increment 0.05 and cut-off
             // 0.5 are filled in.
             f.menu("Wave - Pierson Moskowitz",
                    {{"Wave Height", {"2.0"}}, {"Up-crossing Period", {"7.0"}}, {"Max Frequency Increment", {"0.05"}},
                     {"Cut-off Frequency", {"0.5"}}, {"Number of Harmonics", {"50"}},
                     {"Wave Spreading Exponent", {"6"}}},
                    2);
         },
         {}},
        {"1530 Jonswap", "Dynamic",
         [](test::GuiFile& f) {
             // The competing columns stand in the opposite order to the Hs/Tp pair above, so a
             // choice by position would fail in one of the two.
             f.menu("Wave - Jonswap", {{"Peak Frequency", {"0.1"}}, {"Peakedness Parameter", {"3.3"}},
                                       {"Number of Harmonics", {"100"}}, {"No. of Harmonics", {"120"}},
                                       {"Wave Directions", {"4"}}, {"No. of Wave Directions", {"2"}},
                                       {"Wave Spreading Exponent", {"6"}}});
         },
         [](test::GuiFile& f) {
             // The "No. of" columns win again: 120 over 100 harmonics, and 2 over 4 directions.
             // The second case shows that the larger number is not what decides.
             f.menu("Wave - Jonswap", {{"Peak Frequency", {"0.1"}}, {"Peakedness Parameter", {"3.3"}},
                                       {"Max Frequency Increment", {"0.05"}}, {"Cut-off Frequency", {"0.5"}},
                                       {"Number of Harmonics", {"120"}}, {"Wave Directions", {"2"}},
                                       {"Wave Spreading Exponent", {"6"}}},
                    2);
         },
         {}},
        {"1532 Jonswap Hs/Tz", "Dynamic",
         [](test::GuiFile& f) {
             // Here "No. of Wave Directions" is 0, the exception to its precedence.
             f.menu("Wave - Jonswap - Hs/Tz",
                    {{"Wave Height", {"2.0"}}, {"Up-crossing Period", {"8.0"}}, {"Number of Harmonics", {"100"}},
                     {"No. of Harmonics", {"200"}}, {"Wave Directions", {"5"}}, {"No. of Wave Directions", {"0"}},
                     {"Dominant Direction", {"45.0"}}, {"Wave Spreading Exponent", {"4"}}});
         },
         [](test::GuiFile& f) {
             // A zero count gives way to the other column, so the directions stay 5, while the
             // harmonics still follow the rule and become 200. The dominant direction 45.0 is
             // kept.
             f.option("Jonswap Wave Type Options", "Hs/Tz")
                 .menu("Wave - Jonswap - Hs/Tz",
                       {{"Wave Height", {"2.0"}}, {"Up-crossing Period", {"8.0"}}, {"Max Frequency Increment", {"0.05"}},
                        {"Cut-off Frequency", {"0.5"}}, {"Number of Harmonics", {"200"}}, {"Wave Directions", {"5"}},
                        {"Dominant Direction", {"45.0"}}, {"Wave Spreading Exponent", {"4"}}},
                       2);
         },
         {}},
        {"1534 Jonswap Hs/Tp", "Dynamic",
         [](test::GuiFile& f) {
             // Only one harmonics column is present, so there is nothing to choose.
             f.menu("Wave - Jonswap - Hs/Tp", {{"Wave Height", {"4.0"}}, {"Peak Period", {"11.0"}},
                                              {"Number of Harmonics", {"10"}}});
         },
         [](test::GuiFile& f) {
             // The 10 harmonics stay, although the preferred column is absent. No direction
             // columns are added, in contrast to the filled increment and cut-off.
             f.option("Jonswap Wave Type Options", "Hs/Tp")
                 .menu("Wave - Jonswap - Hs/Tp", {{"Wave Height", {"4.0"}}, {"Peak Period", {"11.0"}},
                                                  {"Max Frequency Increment", {"0.05"}}, {"Cut-off Frequency", {"0.5"}},
                                                  {"Number of Harmonics", {"10"}}},
                       2);
         },
         {}},
        {"1536 user-specified wave", "Dynamic",
         [](test::GuiFile& f) {
             // This menu has a harmonics count but is not given an increment or a cut-off by the
             // conversion.
             f.menu("Wave - User Specified", {{"Number of Harmonics", {"20"}}, {"Wave Spreading Exponent", {"4"}}});
         },
         [](test::GuiFile& f) {
             // Nothing but the layout number changes.
             f.menu("Wave - User Specified", {{"Number of Harmonics", {"20"}}, {"Wave Spreading Exponent", {"4"}}}, 2);
         },
         {}},
    };
    for (const Pair& pair : pairs) check(pair);
}

// The variants with geometric progression have titles of their own and are converted separately
// from those above. Both files set the discretisation option, since it selects this family of
// menus and is not something the conversion adds.
TEST_F(LegacyPairTest, GeometricProgressionWaveMenus) {
    const Pair pairs[] = {
        {"1525 Pierson-Moskowitz Hs/Tp", "Dynamic",
         [](test::GuiFile& f) {
             // The wave type option is absent, and the title has the upper-case HS/TP of the
             // legacy form.
             f.option("Discretisation", "Geometric Progression")
                 .menu("Wave - Pierson Moskowitz - HS/TP - Geometric Progression",
                       {{"Wave Height", {"1.0"}}, {"Peak Period", {"9.0"}}, {"Wave Spreading Exponent", {"6"}}});
         },
         [](test::GuiFile& f) {
             // The title takes its current spelling and the type option is added. There is no
             // harmonics count, increment or cut-off in this family, so no such column is filled.
             f.option("Discretisation", "Geometric Progression")
                 .option("Pierson-Moskowitz Wave Type Options", "Hs/Tp")
                 .menu("Wave - Pierson Moskowitz - Hs/Tp - Geometric Progression",
                       {{"Wave Height", {"1.0"}}, {"Peak Period", {"9.0"}}, {"Wave Spreading Exponent", {"6"}}}, 2);
         },
         {}},
        {"1527 Pierson-Moskowitz", "Dynamic",
         [](test::GuiFile& f) {
             // The plain menu needs no wave type option, on either side.
             f.option("Discretisation", "Geometric Progression")
                 .menu("Wave - Pierson Moskowitz - Geometric Progression",
                       {{"Wave Height", {"1.0"}}, {"Up-crossing Period", {"6.0"}}});
         },
         [](test::GuiFile& f) {
             // Only the layout number rises.
             f.option("Discretisation", "Geometric Progression")
                 .menu("Wave - Pierson Moskowitz - Geometric Progression",
                       {{"Wave Height", {"1.0"}}, {"Up-crossing Period", {"6.0"}}}, 2);
         },
         {}},
        {"1531 Jonswap", "Dynamic",
         [](test::GuiFile& f) {
             // As with the plain Pierson-Moskowitz menu, no type option is involved.
             f.option("Discretisation", "Geometric Progression")
                 .menu("Wave - Jonswap - Geometric Progression",
                       {{"Peak Frequency", {"0.1"}}, {"Peakedness Parameter", {"2.5"}}, {"Wave Spreading Exponent", {"8"}}});
         },
         [](test::GuiFile& f) {
             f.option("Discretisation", "Geometric Progression")
                 .menu("Wave - Jonswap - Geometric Progression",
                       {{"Peak Frequency", {"0.1"}}, {"Peakedness Parameter", {"2.5"}}, {"Wave Spreading Exponent", {"8"}}},
                       2);
         },
         {}},
        {"1533 Jonswap Hs/Tz", "Dynamic",
         [](test::GuiFile& f) {
             // The title already has its current spelling, so the missing option and the layout
             // number are what is left to convert.
             f.option("Discretisation", "Geometric Progression")
                 .menu("Wave - Jonswap - Hs/Tz - Geometric Progression",
                       {{"Wave Height", {"2.0"}}, {"Up-crossing Period", {"8.0"}}, {"Wave Spreading Exponent", {"4"}}});
         },
         [](test::GuiFile& f) {
             // The option must agree with the title: "Hs/Tz" here, "Hs/Tp" in the next pair.
             f.option("Discretisation", "Geometric Progression")
                 .option("Jonswap Wave Type Options", "Hs/Tz")
                 .menu("Wave - Jonswap - Hs/Tz - Geometric Progression",
                       {{"Wave Height", {"2.0"}}, {"Up-crossing Period", {"8.0"}}, {"Wave Spreading Exponent", {"4"}}}, 2);
         },
         {}},
        {"1535 Jonswap Hs/Tp", "Dynamic",
         [](test::GuiFile& f) {
             // Has a dominant direction instead of a spreading exponent, to show that this column
             // is carried over too.
             f.option("Discretisation", "Geometric Progression")
                 .menu("Wave - Jonswap - Hs/Tp - Geometric Progression",
                       {{"Wave Height", {"5.0"}}, {"Peak Period", {"12.0"}}, {"Dominant Direction", {"30.0"}}});
         },
         [](test::GuiFile& f) {
             // The peak period goes with "Hs/Tp"; the direction 30.0 is unchanged.
             f.option("Discretisation", "Geometric Progression")
                 .option("Jonswap Wave Type Options", "Hs/Tp")
                 .menu("Wave - Jonswap - Hs/Tp - Geometric Progression",
                       {{"Wave Height", {"5.0"}}, {"Peak Period", {"12.0"}}, {"Dominant Direction", {"30.0"}}}, 2);
         },
         {}},
        {"1537 user-specified wave", "Dynamic",
         [](test::GuiFile& f) {
             // The column "No. of Wave Directions" stands alone here, without a competing "Wave
             // Directions".
             f.option("Discretisation", "Geometric Progression")
                 .menu("Wave - User Specified - Geometric Progression", {{"No. of Wave Directions", {"2"}}});
         },
         [](test::GuiFile& f) {
             // In this menu the column keeps its name, whereas the menus with a fixed harmonics
             // count move its value to "Wave Directions".
             f.option("Discretisation", "Geometric Progression")
                 .menu("Wave - User Specified - Geometric Progression", {{"No. of Wave Directions", {"2"}}}, 2);
         },
         {}},
    };
    // Each conversion starts from a fresh base model, so the options set by one pair do not carry
    // over to the next.
    for (const Pair& pair : pairs) check(pair);
}

}  // namespace
}  // namespace kv3d
