// The analysis import conversions: analysis files holding legacy menus are read
// with the analysis module's conversion routine, and the cells of every menu that
// then holds data (with the options named and the messages carried to the next
// keyword file) are compared with what the conversion rules give, worked out by
// hand. Menus whose items a file cannot carry are converted by direct calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/import/conversions.h"
#include "analysis/import/legacy_source.h"
#include "catalogue/reader/import_access.h"
#include "catalogue/reader/reader.h"
#include "catalogue/tables/ids.h"
#include "conversion/conversion.h"
#include "entry/driver.h"
#include "entry/modules.h"
#include "tests/test_support.h"

namespace kv3d {
namespace {

namespace menu = ids::analysis::menu;
namespace option = ids::analysis::option;
using Columns = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Every menu holding data, by ascending id: "<id> <name>", then one line per column
// with each cell in brackets; then "option <id> = <value id>" for the options asked
// for; then the carried messages.
std::string dump(const Conversion& conversion, const std::vector<int>& options) {
    // Pointers to the catalogue's own menus, so the list is good only while the catalogue is left
    // alone, which holds for the length of this call.
    std::vector<const Menu*> menus;
    for (const Menu& m : conversion.catalogue.menus())
        if (conversion.catalogue.holdsData(m)) menus.push_back(&m);
    // Sorting by id keeps the expected texts independent of the order in which the catalogue lists
    // its menus and of the order in which the conversions filled them.
    std::sort(menus.begin(), menus.end(), [](const Menu* a, const Menu* b) { return a->id < b->id; });
    std::string text;
    for (const Menu* m : menus) {
        text += std::to_string(m->id) + " " + m->name + "\n";
        // Every column of a menu with data is printed, also those no conversion touched, so an
        // expected text shows the defaults and blanks that a conversion leaves behind as well as
        // the values it moved.
        for (std::size_t c = 0; c < m->columns.size(); ++c) {
            text += std::string("  ") + m->columns[c].name + ":";
            // An empty cell prints as " []" while a column without cells prints nothing after its
            // colon. The two states therefore stay apart in the text, and a column shorter than
            // its neighbours shows as a mismatch.
            for (const std::string& cell : conversion.catalogue.cells(*m, c).texts()) text += " [" + cell + "]";
            text += "\n";
        }
    }
    // The value is printed as the id of the chosen entry. Where a conversion selects a menu
    // through an option this is the menu's id, as in "option 1004 = 1180" for the Hilber-Hughes
    // menu.
    for (int id : options)
        text += "option " + std::to_string(id) + " = " +
                std::to_string(conversion.catalogue.optionValue(id)) + "\n";
    // The heading appears only when there is a message, so an expected text that ends without it
    // also states that the conversion was silent.
    if (!conversion.carriedMessages.empty()) text += "messages:\n";
    // Messages keep the order in which they were logged, which some cases depend on.
    for (const LoggedMessage& message : conversion.carriedMessages) {
        // A message without a menu gets no prefix, and a row is added only from 1 up. The failed
        // Winch Elements check prints as "Winch Elements: ERROR: Row 1: ..." because its row
        // number is part of the text and not of the record.
        if (!message.menu.empty())
            text += message.menu + (message.row >= 1 ? ", row " + std::to_string(message.row) : "") + ": ";
        text += (message.error ? "ERROR: " : "WARNING: ") + message.text + "\n";
    }
    return text;
}

// One input file and the complete dump expected after it is read. Since the dump lists every menu
// holding data, a legacy menu that should have been emptied, or a target filled by mistake, fails
// the case without a check of its own.
struct ConversionCase {
    const char* label;
    test::GuiFile file;
    // Ids of the options to print. An option that a conversion changes but that is not listed here
    // goes unchecked, so a case about an option has to name it.
    std::vector<int> options;
    std::string expected;
};

// Gives each case a new builder to chain options and menus on, so nothing added for one case
// reaches the next.
test::GuiFile file() { return test::GuiFile(); }

// Runs a case the way a real import goes: the built text is written to a scratch file, the reader
// fills the catalogue from it, the module's routine converts what it finds, and dump turns the
// outcome into text.
class LegacyConversionTest : public test::ScratchTest {
protected:
    // Reads the file into a fresh analysis conversion (its routine runs at the end).
    void read(Conversion& conversion, const test::GuiFile& input) {
        // The module has to be selected before anything is read, since the reader looks menus up
        // in the module's catalogue and ends by running the module's routine. Module 1 is the
        // analysis module.
        selectModule(conversion, *findModule(1));
        const auto path = write("job.kv3", input.text());
        std::FILE* stream = std::fopen(path.string().c_str(), "r");
        // A fatal assertion needs a function returning void and leaves only that function, which
        // is why the conversion comes in as a parameter and is not returned. After a failure here
        // the caller still goes on to its own comparison.
        ASSERT_NE(stream, nullptr);
        readGuiFile(conversion, stream);
        // The stream is opened and closed in this function; the reader only borrows it. Nothing is
        // read from it later, so the callers can work on the catalogue alone.
        std::fclose(stream);
    }
    void check(const ConversionCase& c) {
        // A new conversion for each case, so cells, options and carried messages left by one case
        // cannot turn up in the dump of the next.
        Conversion conversion;
        read(conversion, c.file);
        // EXPECT and not ASSERT, so one wrong case leaves the rest of its table to run; the label
        // tells which one failed.
        EXPECT_EQ(dump(conversion, c.options), c.expected) << c.label;
        // Comes after the dump, which still reads cells and options from the catalogue. The tests
        // below that select a module themselves end with the same call.
        conversion.catalogue.uninstall();
    }
};

TEST_F(LegacyConversionTest, ModuleOneRunsTheAnalysisRoutine) {
    // Compares the function pointers. The tables below depend on this link: they never call the
    // routine, they only read a file and expect the conversions to have happened by then.
    EXPECT_EQ(findModule(1)->routine, &convertAnalysisImport);
}

// ---- Direct conversions --------------------------------------------------------

TEST_F(LegacyConversionTest, DirectConversionsMoveColumnsConstantsAndOptions) {
    // Some legacy and current menus share a name, and the number after the columns tells them
    // apart: "Damping" with 2 ends in 1154 and 1158, without it in 1187. The conversions run in an
    // order of their own, not the file's. The random sea settings stand first in their file, yet
    // their 5.0 and 0.02 replace the 4.0 and 0.05 of the Ochi menu in 1168, with one duplicate
    // warning for each of the two values.
    const ConversionCase cases[] = {
        {"1501 with its Hilber-Hughes coefficient while 1180 is empty",
         file().option("Time Stepping", "Generalised Alpha")
             .menu("Damping", {{"Stiffness damping coefficient", {"0.1"}}, {"Mass damping coefficient", {"0.2"}},
                               {"Hilber Hughes damping coefficient", {"-0.3"}}, {"Element Set Name", {"Riser"}}}, 2),
         {option::kTimeStepping},
         "1154 Damping\n"
         "  Element Set Name: [All]\n"
         "  Stiffness Damping Coefficient: [0.1]\n"
         "  Mass Damping Coefficient: [0.2]\n"
         "1158 Damping - Formulation\n"
         "  Damping Formulation: [Updated]\n"
         "1180 Time Stepping - Hilber-Hughes\n"
         "  Hilber Hughes damping coefficient: [-0.3]\n"
         "option 1004 = 1180\n"},
        {"1501 while 1180 holds data: only the damping",
         file().option("Time Stepping", "Generalised Alpha")
             .menu("Time Stepping - Hilber-Hughes", {{"Hilber Hughes damping coefficient", {"-0.1"}}})
             .menu("Damping", {{"Stiffness damping coefficient", {"0.1"}}, {"Mass damping coefficient", {"0.2"}},
                               {"Hilber Hughes damping coefficient", {"-0.3"}}}, 2),
         {option::kTimeStepping},
         "1154 Damping\n"
         "  Element Set Name: [All]\n"
         "  Stiffness Damping Coefficient: [0.1]\n"
         "  Mass Damping Coefficient: [0.2]\n"
         "1180 Time Stepping - Hilber-Hughes\n"
         "  Hilber Hughes damping coefficient: [-0.1]\n"
         "option 1004 = 1179\n"},
        {"1512 and then 1502 fill the single-row 1168: the later wins",
         file()
             .menu("Random Sea Postprocessing Settings",
                   {{"No. of Ensembles", {"8"}}, {"Time Step", {"0.25"}}, {"Start Time", {"10.0"}},
                    {"Duration", {"5.0"}}, {"Probability, p", {"0.02"}}})
             .menu("Extreme Values - Ochi", {{"Duration", {"4.0"}}, {"Probability, p", {"0.05"}}}),
         {option::kExtremeValuesType},
         "1166 Timetrace - Statistics\n"
         "  Start Time: [10.0]\n"
         "1167 Timetrace - Spectra\n"
         "  No. of Ensembles: [8]\n"
         "  Time Step: [0.25]\n"
         "1168 Extreme Values - Rayleigh\n"
         "  Storm Duration: [5.0]\n"
         "  Probability, p: [0.02]\n"
         "option 1019 = 1168\n"
         "messages:\n"
         "WARNING: Duplicate data in import: The value for \"Storm Duration\" in the menu \"Extreme "
         "Values - Rayleigh\" has been set twice.\n"
         "WARNING: Duplicate data in import: The value for \"Probability, p\" in the menu \"Extreme "
         "Values - Rayleigh\" has been set twice.\n"},
        {"1504: choices become keywords and display texts again, curvature goes to local-y",
         file().menu("Database Custom Options",
                     {{"Statistics", {"Yes"}}, {"Motion", {"No"}}, {"Curvature", {"No"}}, {"Elements", {"1-10"}}}),
         {},
         "1152 Database Custom Options\n"
         "  Statistics: [Yes]\n"
         "  Statistics Start Time: []\n"
         "  Motion: [No]\n"
         "  Velocity: [No]\n"
         "  Acceleration: [No]\n"
         "  Reactions: [Yes]\n"
         "  Axial Force: [Yes]\n"
         "  Local-y Shear Force: [Yes]\n"
         "  Local-z Shear Force: [Yes]\n"
         "  Torque: [Yes]\n"
         "  Local-y Bending Moment: [Yes]\n"
         "  Local-z Bending Moment: [Yes]\n"
         "  Effective Tension: [Yes]\n"
         "  Local-y Curvature: [No]\n"
         "  Local-z Curvature: []\n"
         "  Axial Strain: []\n"
         "  Elements: [1-10]\n"},
        {"1506 modelled as a regular wave",
         file().menu("Wave - Equivalent Regular", {{"Model as Regular Wave", {"Yes"}}, {"Factor for Wave Period", {"0.9"}}}),
         {},
         "1073 Wave - Equivalent Regular\n"
         "  Factor for Wave Period: [0.9]\n"
         "  Factor for Wave Height: []\n"},
        {"1506 not modelled as a regular wave: nothing, and the legacy menu is emptied",
         file().menu("Wave - Equivalent Regular", {{"Model as Regular Wave", {"No"}}, {"Factor for Wave Period", {"0.9"}}}),
         {}, ""},
        {"1517: one characteristic length feeds both targets",
         file().menu("Elastic Surface", {{"Seabed Stiffness", {"100"}}, {"Arbitrary Surface File", {"bed.dat"}},
                                         {"Maximum Characteristic Length", {"12.5"}}}, 2),
         {},
         "1095 Elastic Surface\n"
         "  Seabed Stiffness: [100]\n"
         "  Longitudinal Coefficient of Friction: [0.0]\n"
         "  Transverse Coefficient of Friction: [0.0]\n"
         "  Slope: [0.0]\n"
         "  Arbitrary Surface File: [bed.dat]\n"
         "  Lateral Seabed Stiffness: [0.0]\n"
         "  Suction Stiffness: [0.0]\n"
         "  Suction Zone Extent: [0.0]\n"
         "  Max Longitudinal Characteristic Length: [12.5]\n"
         "  Max Transverse Characteristic Length: [12.5]\n"
         "  Constant Friction Force Coefficient: []\n"},
        {"1540 overwrites the restart file without a warning",
         file().menu("Restart", {{"Type", {"New Loads or BCs"}}, {"Restart File", {"old.rst"}}})
             .menu("Displaced", {{"Name of restart file", {"new.rst"}}}),
         {},
         "1153 Restart\n"
         "  Type: [New Loads or BCs]\n"
         "  Restart File: [new.rst]\n"
         "  Frequency: []\n"},
        {"1545 for all elements",
         file().menu("Poisson's Ratio", {{"Poisson's Ratio", {"0.3"}}}),
         {},
         "1098 Poisson's Ratio\n"
         "  Element Set: [All]\n"
         "  Poisson's Ratio: [0.3]\n"},
        {"1562 into 1566 into 1093, the lateral inertia taking its default",
         file().menu("Internal Fluid", {{"Set Name", {"Riser"}}, {"Level Above Mudline", {"10.0"}},
                                        {"Mass Density", {"1.025"}}, {"Coriolis Force", {"No"}}}),
         {},
         "1093 Internal Fluid\n"
         "  Set Name: [Riser]\n"
         "  Level Above Mudline: [10.0]\n"
         "  Mass Density: [1.025]\n"
         "  Internal Pressure: [0.0]\n"
         "  Velocity: [0.0]\n"
         "  Coriolis Force: [No]\n"
         "  Axial Inertia: [Yes]\n"
         "  Lateral Inertia: [Yes]\n"},
        {"1541 into 1565 into 1155",
         file().menu("Tolerance", {{"Tolerance measure", {"0.01"}}, {"Relaxation Parameter", {"0.5"}}}),
         {},
         "1155 Tolerance\n"
         "  Tolerance Measure: [0.01]\n"
         "  Maximum Number of Iterations: [20]\n"
         "  Small Torque Value: [10]\n"
         "  Rigid Surface Threshold Penetration: []\n"
         "  Negative Reaction Value: []\n"},
        {"1182 in a static analysis",
         file().option("Analysis Type", "Static")
             .menu("Boundary - Harmonic", {{"Node", {"3", ""}}, {"DOF", {"1", "2"}}, {"Static Displacement", {"0.5", ""}}}),
         {option::kAnalysisType},
         "1085 Boundary - Constant\n"
         "  Node: [3] [3]\n"
         "  DOF: [1] [2]\n"
         "  Displacement: [0.5] [0.0]\n"
         "  Fixation: [] []\n"
         "option 1006 = 1139\n"},
        {"1182 in a dynamic analysis keeps its data",
         file().option("Analysis Type", "Dynamic")
             .menu("Boundary - Harmonic", {{"Node", {"3", ""}}, {"DOF", {"1", "2"}}, {"Static Displacement", {"0.5", ""}}}),
         {option::kAnalysisType},
         "1182 Boundary - Harmonic\n"
         "  Node: [3] []\n"
         "  DOF: [1] [2]\n"
         "  Static Displacement: [0.5] []\n"
         "  Harmonic Displacement: [] []\n"
         "  Phase Lag: [] []\n"
         "option 1006 = 1140\n"},
        {"the other direct conversions",
         file()
             .menu("Non-linear Material Stress Strain Curves",
                   {{"Curve Name", {"C1", ""}}, {"Generalised Stress", {"0", "100"}}, {"Generalised Strain", {"0", "0.01"}}})
             .menu("Boundary Sinusoidal", {{"Node", {"5"}}, {"DOF", {"2"}}, {"Amplitude", {"1.0"}}, {"Period", {"10"}}})
             .menu("Subroutine Files", {{"B.C. Subroutine File", {"bc.f"}}, {"Drift Subroutine File", {""}}})
             .menu("Timetrace - Start", {{"Start Time", {""}}})
             .menu("Current - Piecewise Linear",
                   {{"Elevation Above Mudline", {"0", "100"}}, {"Velocity", {"1.0", "0.5"}}, {"Direction", {"30", ""}}})
             .menu("Elastic Surface", {{"Seabed Stiffness", {"50"}}, {"Maximum Characteristic Length", {"9"}}})
             .menu("Rigid Surface", {{"Slope", {"5"}}, {"Maximum Characteristic Length", {"20"}}})
             .menu("Boundary - Vessel", {{"Vessel", {"V1"}}, {"Node", {"3"}}, {"DOF", {"1"}},
                                         {"Static Offset", {"9"}}, {"Displacement", {"2.0"}}})
             .menu("Damping", {{"Damping coefficient", {"0.05"}}})
             .menu("Loads - Point", {{"Node", {"4"}}, {"Coordinate Direction", {"2"}}, {"Load Value", {"100"}}})
             .menu("Vessel - RAO file", {{"Vessel", {"V1"}}, {"Name of RAO file", {"v1.rao"}}})
             .menu("Nonlinear Static", {{"Number of steps", {"5"}}})
             .menu("Wave - One regular", {{"Amplitude", {"1.2"}}, {"Wave Period", {"8"}}})
             .menu("Seabed - Embedment", {{"Set Name", {"S1", "S2"}}, {"Embedment Ratio", {"0.5", "0.25"}}}),
         {},
         "1030 Generalised Stress/Strain Curves\n"
         "  Curve Name: [C1] []\n"
         "  Generalised Stress: [0] [100]\n"
         "  Generalised Strain: [0] [0.01]\n"
         "1048 Constant Loads - Point\n"
         "  Node: [4]\n"
         "  Coordinate Direction: [2]\n"
         "  Load Value: [100]\n"
         "1055 Current - Piecewise Linear\n"
         "  Elevation Above Datum: [0] [100]\n"
         "  Velocity: [1.0] [0.5]\n"
         "  Direction: [30] [30]\n"
         "1062 Wave - Regular Airy\n"
         "  Amplitude: [1.2]\n"
         "  Wave Period: [8]\n"
         "  Direction: [0.0]\n"
         "  Phase: []\n"
         "1086 Boundary - Vessel\n"
         "  Vessel: [V1]\n"
         "  Node: [3]\n"
         "  DOF: [1]\n"
         "  Displacement: [2.0]\n"
         "1088 RAO Files\n"
         "  Vessel: [V1]\n"
         "  Name of RAO File: [v1.rao]\n"
         "1089 Boundary - Subroutine File\n"
         "  Subroutine File: [bc.f]\n"
         "1092 Boundary - Sinusoidal\n"
         "  Node: [5]\n"
         "  DOF: [2]\n"
         "  Amplitude: [1.0]\n"
         "  Phase: []\n"
         "  Period: [10]\n"
         "1094 Rigid Surface\n"
         "  Longitudinal Coefficient of Friction: [0.0]\n"
         "  Transverse Coefficient of Friction: [0.0]\n"
         "  Slope: [5]\n"
         "  Arbitrary Surface File: []\n"
         "  Max Longitudinal Characteristic Length: [20]\n"
         "  Max Transverse Characteristic Length: [20]\n"
         "  Constant Friction Force Coefficient: []\n"
         "1095 Elastic Surface\n"
         "  Seabed Stiffness: [50]\n"
         "  Longitudinal Coefficient of Friction: [0.0]\n"
         "  Transverse Coefficient of Friction: [0.0]\n"
         "  Slope: [0.0]\n"
         "  Arbitrary Surface File: []\n"
         "  Lateral Seabed Stiffness: [0.0]\n"
         "  Suction Stiffness: [0.0]\n"
         "  Suction Zone Extent: [0.0]\n"
         "  Max Longitudinal Characteristic Length: []\n"
         "  Max Transverse Characteristic Length: []\n"
         "  Constant Friction Force Coefficient: []\n"
         "1122 Vessel Motion - Drift - Subroutine File\n"
         "  Subroutine File: []\n"
         "1161 Timetrace - Storage\n"
         "  Start Time: [0.0]\n"
         "  End Time: []\n"
         "  Recording Interval: []\n"
         "  Storage Format: []\n"
         "1175 Embedment\n"
         "  Set Name: [S1] [S2]\n"
         "  Embedment Ratio: [0.5] [0.25]\n"
         "  Seabed Force: [] []\n"
         "1187 Frequency Domain - Damping\n"
         "  Stiffness Damping Coefficient: [0.05]\n"
         "  Mass Damping Coefficient: []\n"
         "1201 Nonlinear Static\n"
         "  Number of steps: [5]\n"
         "  Required tolerance measure: [0.001]\n"
         "  Maximum number of iterations: [20]\n"},
        {"the floating-body menus a file can carry",
         file()
             .menu("Body - Nodal Locations", {{"Floating Body", {"B1"}}, {"CoG Node", {"10"}}, {"CoB Node", {"11"}}})
             .menu("Damping - Radiation Damping File", {{"Floating Body", {"B1"}}, {"File Name", {"rd.txt"}}})
             .menu("FB - Added Mass Cut Off Frequency", {{"Floating Body", {"B1"}}, {"File Name", {"amc.txt"}}})
             .menu("FB - Damping Cut Off Frequency", {{"Floating Body", {"B1"}}, {"File Name", {"dc.txt"}}})
             .menu("Added Mass - Reference Frequency", {{"Floating Body", {"B1"}}, {"Reference Frequency", {"0.5"}}}),
         {},
         "1207 Body - Nodal Locations\n"
         "  Floating Body: [B1]\n"
         "  CoG Node: [10]\n"
         "  Orientation: []\n"
         "  CoB Node: [11]\n"
         "  RAO Reference Node: []\n"
         "  CoD Node: []\n"
         "1215 Radiation Damping - Radiation Damping File\n"
         "  Floating Body: [B1]\n"
         "  Type: [Constant]\n"
         "  File Name: [rd.txt]\n"
         "1216 Added Mass - Added Mass Cut-off File\n"
         "  Floating Body: [B1]\n"
         "  File Name: [amc.txt]\n"
         "1219 Radiation Damping - Radiation Damping Cut-off File\n"
         "  Floating Body: [B1]\n"
         "  File Name: [dc.txt]\n"
         "1224 Body - Frequency\n"
         "  Floating Body: [B1]\n"
         "  Reference Frequency: [0.5]\n"
         "  Cut-off Frequency: []\n"},
    };
    // A blank is settled by the target column's rule. In the static case the nodes "3" and ""
    // become [3] [3], carried down, while the displacements "0.5" and "" become [0.5] [0.0], by
    // default. The dynamic case shows the same input left as it was, blanks included, since
    // nothing is converted. In the two chained cases the menu in between must be emptied too, or
    // it would appear in the dump beside 1093 or 1155.
    for (const ConversionCase& c : cases) check(c);
}

// ---- Conversions that route rows or compute values ----------------------------

TEST_F(LegacyConversionTest, ComputedConversions) {
    // Worked numbers: the winch pays out at half its velocity on average during a ramp, so
    // velocity 2 with ramps 0 to 10 and 20 to 30 gives 2 * (5 + 10 + 5) = 40.000000. A period is 1
    // / frequency to three decimals: 0.3 gives 3.333 and 0.125 gives 8.000. A frequency of 0 is
    // not divided by but stored as 0.000, which the target column then reports as not positive
    // while keeping the text.
    const ConversionCase cases[] = {
        {"1500: a stiffness of magnitude below 1e-9 is a hinge, any other a flex joint",
         file().menu("Define Articulations", {{"Element Number", {"5", "6", "7"}},
                                              {"Rotational Stiffness", {"0", "2.5e4", "1e-10"}}}),
         {},
         "1019 Define Hinges\n"
         "  Element Number: [5] [7]\n"
         "1037 Define Flex Joints\n"
         "  Element Set/Number: [6]\n"
         "  Weight in Water: []\n"
         "  Weight in Air: []\n"
         "  Rotational Stiffness: [2.5e4]\n"},
        {"1503 without equivalent Airy values: fifth order",
         file().menu("Wave - Stokes V", {{"Height", {"10"}}, {"Wave Period", {"12"}},
                                         {"Equivalent Airy Wave Amplitude", {"0.0"}}}),
         {option::kStokesVWaveTypeOptions},
         "1074 Wave - Stokes V\n"
         "  Height: [10]\n"
         "  Wave Period: [12]\n"
         "  Direction: [0.0]\n"
         "option 1017 = 1074\n"},
        {"1503 with an equivalent Airy amplitude",
         file().menu("Wave - Stokes V", {{"Height", {"10"}}, {"Wave Period", {"12"}},
                                         {"Equivalent Airy Wave Amplitude", {"2.5"}}}),
         {option::kStokesVWaveTypeOptions},
         "1075 Wave - Stokes V - Equivalent Airy\n"
         "  Height: [10]\n"
         "  Wave Period: [12]\n"
         "  Direction: [0.0]\n"
         "  Equivalent Airy Wave Amplitude: [2.5]\n"
         "  Equivalent Airy Wave Period: []\n"
         "option 1017 = 1075\n"},
        {"1510: linear, or non-linear of the legacy symmetry",
         file().menu("Geometric Properties",
                     {{"Set Name", {"A", "B", "C"}},
                      {"Bending Stiffness", {"Symmetric", "Asymmetric", "Symmetric"}},
                      {"EIyy", {"1e6", "CurveY", "CurveY"}},
                      {"EIzz", {"1e6", "CurveZ", ""}},
                      {"GJ", {"1e5", "1e5", "1e5"}},
                      {"EA", {"1e8", "1e8", "1e8"}},
                      {"m", {"100", "100", "100"}},
                      {"Di", {"0.2", "0.2", "0.2"}},
                      {"Dd", {"0.5", "0.5", "0.5"}},
                      {"Db", {"0.5", "0.5", "0.5"}}}),
         {},
         "1008 Geometric Properties\n"
         "  Set Name: [A] [B] [C]\n"
         "  Bending Stiffness: [Linear] [Asymmetric Non-Linear] [Symmetric Non-Linear]\n"
         "  EIyy: [1e6] [CurveY] [CurveY]\n"
         "  EIzz: [1e6] [CurveZ] [CurveZ]\n"
         "  GJ: [1e5] [1e5] [1e5]\n"
         "  EA: [1e8] [1e8] [1e8]\n"
         "  m: [100] [100] [100]\n"
         "  p: [0] [0] [0]\n"
         "  Di: [0.2] [0.2] [0.2]\n"
         "  Dd: [0.5] [0.5] [0.5]\n"
         "  Db: [0.5] [0.5] [0.5]\n"
         "  Do: [] [] []\n"
         "  Dc: [] [] []\n"
         "  Buoyancy: [] [] []\n"},
        {"1516: the added length of the ramps",
         file().menu("Winch Elements", {{"Set Name", {"W1"}}, {"Velocity", {"2"}}, {"Ramp-up Start", {"0"}},
                                        {"Ramp-up End", {"10"}}, {"Ramp-down Start", {"20"}},
                                        {"Ramp-down End", {"30"}}}),
         {},
         "1036 Winch Elements\n"
         "  Set Name: [W1]\n"
         "  Added Length: [40.000000]\n"
         "  Velocity: [2]\n"
         "  Ramp-up Start: [0]\n"
         "  Ramp-up End: [10]\n"
         "  Ramp-down Start: [20]\n"
         "  Ramp-down End: [30]\n"},
        {"1521: motions, DOF numbers, the previous row's DOF, periods",
         file().menu("Vessel - Drift", {{"Vessel", {"V1", "", "", ""}},
                                        {"dof", {"Surge", " 4 ", "3.0", "Heave"}},
                                        {"Amplitude", {"1.0", "2.0", "3.0", "4.0"}},
                                        {"Phase Lag", {"", "10", "", ""}},
                                        {"Drift Motion Frequency", {"0.01", "0", "0.3", "0.125"}}}),
         {},
         "1113 Vessel Motion - Sinusoidal Drift - Define\n"
         "  Vessel: [V1] [V1] [V1] [V1]\n"
         "  DOF: [2] [4] [4] [1]\n"
         "  Amplitude: [1.0] [2.0] [3.0] [4.0]\n"
         "  Phase: [0.0] [10] [0.0] [0.0]\n"
         "  Period: [100.000] [0.000] [3.333] [8.000]\n"
         "messages:\n"
         "ERROR: During import of menu 'Vessel Motion - Sinusoidal Drift - Define': Period must be a "
         "positive number.\n"
         "\"0.000\" is an invalid value.\n"},
        {"1521: a DOF naming no motion stays empty in the first row and after an empty one",
         file().menu("Vessel - Drift", {{"Vessel", {"V2", "", "", ""}},
                                        {"dof", {"7", "x", "Pitch", "y"}},
                                        {"Amplitude", {"1", "1", "1", "1"}},
                                        {"Drift Motion Frequency", {"0.5", "0.5", "0.5", "0.5"}}}),
         {},
         "1113 Vessel Motion - Sinusoidal Drift - Define\n"
         "  Vessel: [V2] [V2] [V2] [V2]\n"
         "  DOF: [] [] [6] [6]\n"
         "  Amplitude: [1] [1] [1] [1]\n"
         "  Phase: [0.0] [0.0] [0.0] [0.0]\n"
         "  Period: [2.000] [2.000] [2.000] [2.000]\n"},
        {"1544: the frequencies become periods, the smaller one the lower",
         file().menu("Wave - Many regular", {{"Amplitude", {"1.5"}}, {"Lower frequency", {"0.2"}},
                                             {"Upper frequency", {"0.1"}}, {"No. of frequencies", {"10"}}}),
         {},
         "1197 Frequency Domain - Wave - Multiple Regular Airy\n"
         "  Amplitude: [1.5]\n"
         "  Direction: [0.0]\n"
         "  Lower Period: [5.000]\n"
         "  Upper Period: [10.000]\n"
         "  No. of Periods: [10]\n"},
        {"1544: a frequency reading as 0 (a text without a leading number) stays 0",
         file().menu("Wave - Many regular", {{"Amplitude", {"1.5"}}, {"Lower frequency", {"n/a"}},
                                             {"Upper frequency", {"0.5"}}, {"No. of frequencies", {"4"}}}),
         {},
         "1197 Frequency Domain - Wave - Multiple Regular Airy\n"
         "  Amplitude: [1.5]\n"
         "  Direction: [0.0]\n"
         "  Lower Period: [0.000]\n"
         "  Upper Period: [2.000]\n"
         "  No. of Periods: [4]\n"
         "messages:\n"
         "ERROR: During import of menu 'Frequency Domain - Wave - Multiple Regular Airy': Lower Period "
         "must be a positive number.\n"
         "\"0.000\" is an invalid value.\n"},
        {"1513: dropped with a warning, the option set to Weibull",
         file().menu("Extreme Values - Weibull", {{"Extreme Fractile", {"0.9"}}, {"Percentage Exceedance", {"5"}}}),
         {option::kExtremeValuesType},
         "option 1019 = 1169\n"
         "messages:\n"
         "WARNING: Weibull data was created with an earlier version of Kelvane. \n"
         "These values will not be used in this version.\n"},
    };
    // In the first drift case "3.0" does not count as a DOF number, so its row takes the 4 of the
    // row above. In the second, "7" and "x" find no DOF to take over and stay empty, while "y"
    // takes the 6 that Pitch gave. Rows sent to different menus are packed: elements 5 and 7
    // become rows 1 and 2 of the hinges, with no gap for element 6, which went to the flex joints.
    for (const ConversionCase& c : cases) check(c);
}

// ---- The random-wave family ------------------------------------------------------

// Whole legacy columns are copied at once when nothing would tell it apart from
// copying them row by row: a value failing its check, or holding a BEL, keeps
// every row where it is and every ERROR after the rows before it.
TEST_F(LegacyConversionTest, ColumnsCopiedWholeKeepEveryRowAndMessage) {
    // The first case has its bad values in different rows on purpose. "fast" is in row 2 of the
    // second column and "deep" in row 3 of the first, and the message for "fast" is expected
    // first: messages go by row. Copying column after column without regard to the checks would
    // report "deep" first. Both texts are stored all the same, because a failed check reports a
    // value and does not drop it.
    const ConversionCase cases[] = {
        {"1511 with bad values in two columns and a direction carried down",
         file().menu("Current - Piecewise Linear", {{"Elevation Above Mudline", {"0.0", "-10.0", "deep"}},
                                                    {"Velocity", {"1.0", "fast", "0.5"}},
                                                    {"Direction", {"30.0", "", "45.0"}}}),
         {},
         "1055 Current - Piecewise Linear\n"
         "  Elevation Above Datum: [0.0] [-10.0] [deep]\n"
         "  Velocity: [1.0] [fast] [0.5]\n"
         "  Direction: [30.0] [30.0] [45.0]\n"
         "messages:\n"
         "ERROR: During import of menu 'Current - Piecewise Linear': Velocity must be a real number.\n"
         "\"fast\" is an invalid value.\n"
         "ERROR: During import of menu 'Current - Piecewise Linear': Elevation Above Datum must be a real "
         "number.\n\"deep\" is an invalid value.\n"},
        {"1516 into a 1036 that holds a row, a set name with a BEL",
         file()
             .menu("Winch Elements", {{"Set Name", {"W0"}}, {"Added Length", {"5.0"}}, {"Velocity", {"1"}},
                                      {"Ramp-up Start", {"0"}}, {"Ramp-up End", {"1"}}, {"Ramp-down Start", {"2"}},
                                      {"Ramp-down End", {"3"}}}, 2)
             .menu("Winch Elements", {{"Set Name", {"W1", "W\a2"}}, {"Velocity", {"2", "1.5"}},
                                      {"Ramp-up Start", {"0", "0"}}, {"Ramp-up End", {"10", "4"}},
                                      {"Ramp-down Start", {"20", "6"}}, {"Ramp-down End", {"30", "10"}}}),
         {},
         "1036 Winch Elements\n"
         "  Set Name: [W0] [W1] [W 2]\n"
         "  Added Length: [5.0] [40.000000] [9.000000]\n"
         "  Velocity: [1] [2] [1.5]\n"
         "  Ramp-up Start: [0] [0] [0]\n"
         "  Ramp-up End: [1] [10] [4]\n"
         "  Ramp-down Start: [2] [20] [6]\n"
         "  Ramp-down End: [3] [30] [10]\n"},
        {"1521 with a bad amplitude: the vessels carried down, the phases' default",
         file().menu("Vessel - Drift", {{"Vessel", {"V1", "", "V2"}},
                                        {"dof", {"Surge", "Sway", "Heave"}},
                                        {"Amplitude", {"1.0", "-2.0", "3.0"}},
                                        {"Phase Lag", {"", "10", ""}},
                                        {"Drift Motion Frequency", {"0.5", "0.25", "0.1"}}}),
         {},
         "1113 Vessel Motion - Sinusoidal Drift - Define\n"
         "  Vessel: [V1] [V1] [V2]\n"
         "  DOF: [2] [3] [1]\n"
         "  Amplitude: [1.0] [-2.0] [3.0]\n"
         "  Phase: [0.0] [10] [0.0]\n"
         "  Period: [2.000] [4.000] [10.000]\n"},
    };
    // In the winch case the row already in 1036 keeps its place and its added length of 5.0, and
    // the converted rows follow it. The second of them gives 1.5 * (2 + 2 + 2) = 9.000000 from
    // ramps 0 to 4 and 6 to 10. The BEL in its set name is stored as a blank, so a copy that
    // skipped the setter's clean-up would show here.
    for (const ConversionCase& c : cases) check(c);
}

// The number is read from the start of the text: leading white space is skipped, one sign is
// taken, then decimal digits up to the first other character. Without a digit right after the sign
// the result is 0, so "- 5" and "+-5" both give 0, and text after the digits is ignored, as in
// "+12 3", which gives 12.
TEST(LeadingInteger, ReadsAsTheCLibraryDoesHeldAtTheBoundsOfAnInt) {
    // The values on both sides of each bound show where holding begins: 2147483647 is read as it
    // is and 2147483648 gives the same result, and likewise at the lower end. The expected values
    // are long long so that -2147483648 can be written as a plain literal. In the last case the
    // literal is split because "\034" would be read as a single octal escape; the length 5 keeps
    // the NUL and the digits after it, which must not be read.
    const std::pair<std::string, long long> cases[] = {
        {"42", 42},          {"  -7x", -7},     {"\t\n+12 3", 12},  {"", 0},
        {"abc", 0},          {"+", 0},          {"- 5", 0},         {"+-5", 0},
        {"007", 7},          {"2147483647", 2147483647},            {"2147483648", 2147483647},
        {"-2147483648", -2147483648LL},         {"-2147483649", -2147483648LL},
        {"99999999999999999999999999", 2147483647},                 {"-99999999999999999999999999", -2147483648LL},
        {std::string("12\0" "34", 5), 12},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(leadingInteger(text), value) << text;
}

// Each of these legacy menus may hold two columns for the harmonics and two for the wave
// directions where the target has one, so the conversion has to choose between them row by row.
// The exponent has its own test for being carried, and the option is set to match the menu that
// was filled.
TEST_F(LegacyConversionTest, WaveSpectrumPairsExponentsAndOptions) {
    // Leading zeros show which column won a tie: "150" and "0150" are equal as numbers, and since
    // the chosen text is stored unchanged, [0150] can only come from the second column. In the
    // next case [64] and not [064] shows the first column winning. For the directions of the first
    // case, row 1 has 0 in the second column and so takes 5 from the first, while row 2 takes the
    // 3.
    const ConversionCase cases[] = {
        {"1532: the larger harmonics, a tie takes the second; directions B unless it is 0",
         file().menu("Wave - Jonswap - Hs/Tz",
                     {{"Wave Height", {"2.0", "3.0"}}, {"Up-crossing Period", {"8.0", "9.0"}},
                      {"Number of Harmonics", {"100", "150"}}, {"No. of Harmonics", {"200", "0150"}},
                      {"Wave Directions", {"5", "5"}}, {"No. of Wave Directions", {"0", "3"}},
                      {"Dominant Direction", {"45", ""}}, {"Wave Spreading Exponent", {"4", "0"}}}),
         {option::kJonswapWaveTypeOptions},
         "1066 Wave - Jonswap - Hs/Tz\n"
         "  Wave Height: [2.0] [3.0]\n"
         "  Up-crossing Period: [8.0] [9.0]\n"
         "  Max Frequency Increment: [0.05] [0.05]\n"
         "  Cut-off Frequency: [0.5] [0.5]\n"
         "  Number of Harmonics: [200] [0150]\n"
         "  Wave Directions: [5] [3]\n"
         "  Dominant Direction: [45] [0.0]\n"
         "  Wave Spreading Exponent: [4] []\n"
         "option 1015 = 1126\n"},
        {"1524: a tie takes the first harmonics; an exponent of 0 passes its test",
         file().menu("Wave - Pierson Moskowitz - HS/TP",
                     {{"Wave Height", {"2.0"}}, {"Peak Period", {"10.0"}}, {"No. of Harmonics", {"64"}},
                      {"Number of Harmonics", {"064"}}, {"No. of Wave Directions", {"3"}},
                      {"Wave Directions", {"0"}}, {"Wave Spreading Exponent", {"0"}}}),
         {option::kPiersonMoskowitzWaveTypeOptions},
         "1064 Wave - Pierson Moskowitz - Hs/Tp\n"
         "  Wave Height: [2.0]\n"
         "  Peak Period: [10.0]\n"
         "  Max Frequency Increment: [0.05]\n"
         "  Cut-off Frequency: [0.5]\n"
         "  Number of Harmonics: [64]\n"
         "  Wave Directions: [3]\n"
         "  Dominant Direction: [0.0]\n"
         "  Wave Spreading Exponent: [0]\n"
         "option 1014 = 1124\n"
         "messages:\n"
         "ERROR: During import of menu 'Wave - Pierson Moskowitz - Hs/Tp': Wave Spreading Exponent must "
         "be a positive even integer.\n"
         "\"0\" is an invalid value.\n"},
        {"1526: an exponent of 0 is not carried; the option goes back to Hs/Tz",
         file().option("Pierson-Moskowitz Wave Type Options", "Hs/Tp")
             .menu("Wave - Pierson Moskowitz",
                   {{"Wave Height", {"2.0"}}, {"Up-crossing Period", {"7.0"}}, {"No. of Harmonics", {"50"}},
                    {"Number of Harmonics", {"40"}}, {"Wave Spreading Exponent", {"0"}}}),
         {option::kPiersonMoskowitzWaveTypeOptions},
         "1063 Wave - Pierson Moskowitz\n"
         "  Wave Height: [2.0]\n"
         "  Up-crossing Period: [7.0]\n"
         "  Max Frequency Increment: [0.05]\n"
         "  Cut-off Frequency: [0.5]\n"
         "  Number of Harmonics: [50]\n"
         "  Wave Directions: [1]\n"
         "  Dominant Direction: [0.0]\n"
         "  Wave Spreading Exponent: []\n"
         "option 1014 = 1123\n"},
        {"1533: a skipped exponent stays on its own row",
         file().menu("Wave - Jonswap - Hs/Tz - Geometric Progression",
                     {{"Wave Height", {"2", "3"}}, {"Up-crossing Period", {"8", "9"}},
                      {"Wave Spreading Exponent", {"0", "4"}}}),
         {option::kJonswapWaveTypeOptions},
         "1080 Wave - Jonswap - Hs/Tz - Geometric Progression\n"
         "  Wave Height: [2] [3]\n"
         "  Up-crossing Period: [8] [9]\n"
         "  Cut-off Frequency: [0.5] [0.5]\n"
         "  Geometric Progression Factor : [0.02] [0.02]\n"
         "  No. of Wave Directions: [1] [1]\n"
         "  Dominant Direction: [0.0] [0.0]\n"
         "  Wave Spreading Exponent: [] [4]\n"
         "option 1015 = 1126\n"},
        {"1536: an exponent of 1 is not carried, 2 is",
         file().menu("Wave - User Specified", {{"Number of Harmonics", {"20", "30"}},
                                               {"Wave Spreading Exponent", {"1", "2"}}}),
         {},
         "1068 Wave - User Specified\n"
         "  Max Frequency Increment: [0.05] [0.05]\n"
         "  Number of Harmonics: [20] [30]\n"
         "  Wave Directions: [1] [1]\n"
         "  Dominant Direction: [0.0] [0.0]\n"
         "  Wave Spreading Exponent: [] [2]\n"},
        {"1530 and 1534",
         file()
             .menu("Wave - Jonswap", {{"Peak Frequency", {"0.1"}}, {"Peakedness Parameter", {"3.3"}},
                                      {"Number of Harmonics", {"100"}}, {"No. of Harmonics", {"0100"}},
                                      {"Wave Directions", {"4"}}, {"No. of Wave Directions", {"2"}},
                                      {"Wave Spreading Exponent", {"6"}}})
             .menu("Wave - Jonswap - Hs/Tp", {{"Wave Height", {"4"}}, {"Peak Period", {"11"}},
                                              {"Number of Harmonics", {"10"}}}),
         {option::kJonswapWaveTypeOptions},
         "1065 Wave - Jonswap\n"
         "  Peak Frequency: [0.1]\n"
         "  Phillips Constant: [0.0081]\n"
         "  Peakedness Parameter: [3.3]\n"
         "  Max Frequency Increment: [0.05]\n"
         "  Cut-off Frequency: [0.5]\n"
         "  Number of Harmonics: [0100]\n"
         "  Wave Directions: [2]\n"
         "  Dominant Direction: [0.0]\n"
         "  Wave Spreading Exponent: [6]\n"
         "1067 Wave - Jonswap - Hs/Tp\n"
         "  Wave Height: [4]\n"
         "  Peak Period: [11]\n"
         "  Max Frequency Increment: [0.05]\n"
         "  Cut-off Frequency: [0.5]\n"
         "  Number of Harmonics: [10]\n"
         "  Wave Directions: [1]\n"
         "  Dominant Direction: [0.0]\n"
         "  Wave Spreading Exponent: [2]\n"
         "option 1015 = 1127\n"},
        {"the geometric-progression menus",
         file()
             .menu("Wave - Pierson Moskowitz - HS/TP - Geometric Progression",
                   {{"Wave Height", {"1"}}, {"Peak Period", {"9"}}, {"Wave Spreading Exponent", {"6"}}})
             .menu("Wave - Pierson Moskowitz - Geometric Progression", {{"Wave Height", {"1"}}, {"Up-crossing Period", {"6"}}})
             .menu("Wave - Jonswap - Geometric Progression",
                   {{"Peak Frequency", {"0.1"}}, {"Peakedness Parameter", {"2.5"}}, {"Wave Spreading Exponent", {"0"}}})
             .menu("Wave - Jonswap - Hs/Tp - Geometric Progression",
                   {{"Wave Height", {"5"}}, {"Peak Period", {"12"}}, {"Dominant Direction", {"30"}},
                    {"Wave Spreading Exponent", {"8"}}})
             .menu("Wave - User Specified - Geometric Progression",
                   {{"No. of Wave Directions", {"2"}}, {"Wave Spreading Exponent", {"1"}}}),
         {option::kPiersonMoskowitzWaveTypeOptions, option::kJonswapWaveTypeOptions},
         "1077 Wave - Pierson Moskowitz - Geometric Progression\n"
         "  Wave Height: [1]\n"
         "  Up-crossing Period: [6]\n"
         "  Cut-off Frequency: [0.5]\n"
         "  Geometric Progression Factor : [0.02]\n"
         "  No. of Wave Directions: [1]\n"
         "  Dominant Direction: [0.0]\n"
         "  Wave Spreading Exponent: [2]\n"
         "1078 Wave - Pierson Moskowitz - Hs/Tp - Geometric Progression\n"
         "  Wave Height: [1]\n"
         "  Peak Period: [9]\n"
         "  Cut-off Frequency: [0.5]\n"
         "  Geometric Progression Factor : [0.02]\n"
         "  No. of Wave Directions: [1]\n"
         "  Dominant Direction: [0.0]\n"
         "  Wave Spreading Exponent: [6]\n"
         "1079 Wave - Jonswap - Geometric Progression\n"
         "  Peak Frequency: [0.1]\n"
         "  Phillips Constant: [0.0081]\n"
         "  Peakedness Parameter: [2.5]\n"
         "  Cut-off Frequency: [0.5]\n"
         "  Geometric Progression Factor : [0.02]\n"
         "  No. of Wave Directions: [1]\n"
         "  Dominant Direction: [0.0]\n"
         "  Wave Spreading Exponent: []\n"
         "1081 Wave - Jonswap - Hs/Tp - Geometric Progression\n"
         "  Wave Height: [5]\n"
         "  Peak Period: [12]\n"
         "  Cut-off Frequency: [0.5]\n"
         "  Geometric Progression Factor : [0.02]\n"
         "  No. of Wave Directions: [1]\n"
         "  Dominant Direction: [30]\n"
         "  Wave Spreading Exponent: [8]\n"
         "1082 Wave - User Specified - Geometric Progression\n"
         "  Geometric Progression Factor : [0.02]\n"
         "  No. of Wave Directions: [2]\n"
         "  Dominant Direction: [0.0]\n"
         "  Wave Spreading Exponent: []\n"
         "option 1014 = 1123\n"
         "option 1015 = 1127\n"},
    };
    // An exponent the file leaves out and one it gives as 0 end differently. Left out, the
    // target's default 2 is stored, as in 1067 and 1077. Given as 0 and not carried, the cell
    // stays empty, as in 1063 and 1079. Where the 0 is carried, in 1064, the target column reports
    // it. The empty cell also holds its row: in 1080 the exponent 4 has to stay on row 2 beside
    // wave height 3.
    for (const ConversionCase& c : cases) check(c);
}

// ---- Menus a file cannot carry, and failures -----------------------------------

TEST_F(LegacyConversionTest, FloatingBodyMenusNoFileCanCarryConvertByDirectCalls) {
    // These legacy menus share name and version with current ones, which the reader
    // takes: their cells are filled here and each conversion is called by itself.
    Conversion conversion;
    // Selecting the module only makes its menus available. No file is read in this test, so the
    // routine does not run by itself and each conversion happens just when it is called below.
    selectModule(conversion, *findModule(1));
    // Puts values straight into a menu's cells, column by column from the first, so the lists have
    // to follow the catalogue's column order. Columns after the last list are left as they are.
    auto fill = [&](int id, std::vector<std::vector<std::string>> columns) {
        const Menu* m = conversion.catalogue.findMenu(id);
        // Inside a lambda the assertion leaves only the lambda. An id the catalogue lacks is
        // reported here and its menu stays unfilled, while the test itself goes on.
        ASSERT_NE(m, nullptr);
        for (std::size_t c = 0; c < columns.size(); ++c) conversion.catalogue.cells(*m, c).assign(columns[c]);
    };
    // Two rows here, where the other menus have one, so the dump also shows that rows after the
    // first are moved and keep their order.
    fill(menu::kCharacteristicsForceRAOFile_1550, {{"B1", "B2"}, {"rao1.txt", "rao2.txt"}});
    fill(menu::kCharacteristicsWindForceCoefficientsFile_1551, {{"B1"}, {"wind.txt"}});
    fill(menu::kCharacteristicsCurrentForceCoefficientsFile_1552, {{"B1"}, {"current.txt"}});
    fill(menu::kCharacteristicsQTFCoefficientsFile_1553, {{"B1"}, {"qtf.txt"}});
    // The type goes in as a display text and must come out of 1214 as the same display text, so
    // this case also covers a choice column on its way through a direct call.
    fill(menu::kAddedMassAddedMassFile_1554, {{"B1"}, {"Frequency Dependent"}, {"am.txt"}});
    fill(menu::kViscousDragViscousDragCoefficientsFile_1557, {{"B1"}, {"drag.txt"}});
    fill(menu::kCouplingRadiationDampingCouplingFile_1559, {{"B1"}, {"B2"}, {"coupling.txt"}});
    // Each call converts a single legacy menu and reports success by its result. The id is printed
    // on failure because the calls share one expectation.
    for (int id : {menu::kCharacteristicsForceRAOFile_1550, menu::kCharacteristicsWindForceCoefficientsFile_1551,
                   menu::kCharacteristicsCurrentForceCoefficientsFile_1552,
                   menu::kCharacteristicsQTFCoefficientsFile_1553, menu::kAddedMassAddedMassFile_1554,
                   menu::kViscousDragViscousDragCoefficientsFile_1557,
                   menu::kCouplingRadiationDampingCouplingFile_1559})
        EXPECT_TRUE(convertLegacyMenu(conversion, id)) << id;
    // The direct calls are not followed by the rest of the routine, so the columns are brought to
    // equal length by hand. The dump below counts on it: Position in 1209 has no source column,
    // yet is expected as [] [], one blank for each of the two rows.
    equaliseRowCounts(conversion);
    // Only the current menus are listed, so this also checks that each legacy menu was emptied
    // once its data had been moved.
    EXPECT_EQ(dump(conversion, {}),
              "1209 Characteristics - Force RAO File\n"
              "  Floating Body: [B1] [B2]\n"
              "  Position: [] []\n"
              "  No. of Timesteps: [] []\n"
              "  File Name: [rao1.txt] [rao2.txt]\n"
              "1210 Characteristics - Wind Force Coefficients File\n"
              "  Floating Body: [B1]\n"
              "  File Name: [wind.txt]\n"
              "1211 Characteristics - Current Force Coefficients File\n"
              "  Floating Body: [B1]\n"
              "  File Name: [current.txt]\n"
              "1212 Characteristics - QTF Coefficients File\n"
              "  Floating Body: [B1]\n"
              "  File Name: [qtf.txt]\n"
              "1214 Added Mass - Added Mass File\n"
              "  Floating Body: [B1]\n"
              "  Type: [Frequency Dependent]\n"
              "  File Name: [am.txt]\n"
              "1217 Viscous Drag - Viscous Drag Coefficients File\n"
              "  Floating Body: [B1]\n"
              "  Velocity Type: []\n"
              "  File Name: [drag.txt]\n"
              "1220 Coupling - Radiation Damping Coupling File\n"
              "  Floating Body 1: [B1]\n"
              "  Floating Body 2: [B2]\n"
              "  Type: []\n"
              "  File Name: [coupling.txt]\n");
    conversion.catalogue.uninstall();
}

// A legacy menu is checked before it is converted. When the check fails it is left whole under its
// legacy id with a message, and the conversions of the other menus go on.
TEST_F(LegacyConversionTest, LegacyMenuFailingItsCheckKeepsItsDataAndTheOthersStillConvert) {
    Conversion conversion;
    // The blank Velocity is the only thing wrong with the winch row; its other columns would
    // convert. Poisson's Ratio is there to show that the failure stops neither the routine nor the
    // rest of the import.
    read(conversion, file()
                         .menu("Winch Elements", {{"Set Name", {"W1"}}, {"Velocity", {""}}, {"Ramp-up Start", {"0"}},
                                                  {"Ramp-up End", {"10"}}, {"Ramp-down Start", {"20"}},
                                                  {"Ramp-down End", {"30"}}})
                         .menu("Poisson's Ratio", {{"Poisson's Ratio", {"0.3"}}}));
    // There is no 1036 in the expected text: a menu that fails its check adds nothing to its
    // target, not even the columns that were good. The message names the legacy menu, which is the
    // one the user filled in.
    EXPECT_EQ(dump(conversion, {}),
              "1098 Poisson's Ratio\n"
              "  Element Set: [All]\n"
              "  Poisson's Ratio: [0.3]\n"
              "1516 Winch Elements\n"
              "  Set Name: [W1]\n"
              "  Velocity: []\n"
              "  Ramp-up Start: [0]\n"
              "  Ramp-up End: [10]\n"
              "  Ramp-down Start: [20]\n"
              "  Ramp-down End: [30]\n"
              "messages:\n"
              "Winch Elements: ERROR: Row 1: You must enter a value for Velocity.\n");
    conversion.catalogue.uninstall();
}

// Through the driver: the conversion's messages open the error block of the .KEY,
// before the file's own, and change neither the count nor the names reported.
TEST_F(LegacyConversionTest, ConversionMessagesReachTheKeywordFilesErrorBlock) {
    // The input is copied to the scratch folder because the keyword file is written beside it,
    // under the same name with the ending .KEY; the fixture folder stays as it was.
    const auto input = write("failed_check.kv3", test::readFixture("legacy/failed_check.kv3"));
    const ConversionOutcome outcome = convertFile(input.string());
    // Must hold before the lines below, which take the first name and the first list of messages
    // by index.
    ASSERT_EQ(outcome.count, 1);
    EXPECT_EQ(outcome.names[0], path("failed_check.KEY").string());
    // The whole file is compared, which pins the place of the conversion's messages in the error
    // block and their order as well as their wording.
    EXPECT_EQ(test::readFile(path("failed_check.KEY")), test::readFixture("legacy/failed_check.KEY"));
    // The output's diagnostics hold them as records too.
    ASSERT_EQ(outcome.messages[0].size(), 2u);
    // The records come in logging order, so the warning is first and the failed check second. The
    // size was asserted before, which makes both indexes valid.
    EXPECT_FALSE(outcome.messages[0][0].error);
    EXPECT_TRUE(outcome.messages[0][1].error);
    // The menu is a field of its own while the row is part of the text, the same split that dump
    // shows for this message.
    EXPECT_EQ(outcome.messages[0][1].menu, "Winch Elements");
    EXPECT_EQ(outcome.messages[0][1].text, "Row 1: You must enter a value for Velocity.");
}

// The result is about menus that cannot be read as a table at all. It is tried first on an empty
// catalogue and then on a menu in which one column has a cell and the others have none.
TEST_F(LegacyConversionTest, RoutineResultIsFalseOnlyWhenALegacyMenuCannotBeResolved) {
    Conversion conversion;
    selectModule(conversion, *findModule(1));
    // The routine is called directly here and not through a file, so the test opens the log itself
    // before the first call, and stops if that fails.
    ASSERT_TRUE(conversion.log.open());
    // An import without legacy data is a success, so a file that holds current menus only is not
    // reported as failed.
    EXPECT_TRUE(convertAnalysisImport(conversion));  // nothing to convert
    const Menu* winch = conversion.catalogue.findMenu(menu::kWinchElements_1516);
    ASSERT_NE(winch, nullptr);
    // The state differs from a blank value: a blank is a cell with an empty text, which the check
    // can name by row and column, while here the row has no cell at all in the other columns.
    conversion.catalogue.cells(*winch, 0).assign({"W1"});  // the other columns have no cells
    EXPECT_FALSE(convertAnalysisImport(conversion));
    // The cell must still be there after the failed call, so a false result does not cost the user
    // the data that could not be converted.
    EXPECT_TRUE(conversion.catalogue.holdsData(*winch));
    // The log was opened by this test, so it is also ended here, by discarding it, before the
    // catalogue is uninstalled.
    conversion.log.discard();
    conversion.catalogue.uninstall();
}

}  // namespace
}  // namespace kv3d
