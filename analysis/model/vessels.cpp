/*
 * Writes the element sets, the vessels and their motion data as keyword blocks. The writers work
 * independently on the shared context: each looks up its menus, returns true without output when
 * there is nothing to write, and otherwise prints a header and the rows. Some also check one menu
 * against others, such as properties given twice to a set, a half-filled moored vessel, or
 * conventions entered without an RAO. The RAO writer is the most involved, since it resolves four
 * convention menus first and then looks up each row's conventions in them by name.
 */
#include "analysis/model/vessels.h"

#include <array>
#include <string>
#include <string_view>

#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "conversion/conversion.h"
#include "platform/text_file.h"
#include "writer_common/data_files.h"
#include "writer_common/element_sets.h"
#include "writer_common/menu_access.h"

namespace kv3d {

using namespace ids::analysis;

namespace {

// The matrix file of a CALM buoy: lines starting with "C", "c" or a blank as they
// stand, every other line behind one blank; every line ends with a line end.
constexpr CopyRule kMatrixRule{.keep = "Cc ", .endOpenLine = true};

// Logged once for each of the four moored-vessel menus that is empty when at least one other is
// filled.
constexpr const char* kMooredVesselIncomplete =
    "You must enter values in this menu if you wish to define a moored vessel";
constexpr const char* kRaoFirst = "You must define an RAO before you can use this option.";

// Plain substring test in which letter case counts; the RAO writer uses it for its keywords and
// for convention names alike.
bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A convention menu of the RAO conversion, resolved once for the block.
struct Convention {
    // Every convention menu names its rows in the same column.
    static constexpr std::size_t kNameColumn = column::RAOConversionZeroDegreeHeading::kName;
    // find() reads the names of all four menus through one constant, so their tables must agree on
    // the name column.
    static_assert(column::RAOConversionUnitConvention::kName == kNameColumn &&
                  column::RAOConversionSignConvention::kName == kNameColumn &&
                  column::RAOConversionDirectionConvention::kName == kNameColumn);

    // Set by load() even when the menu holds no data, so that a failed lookup can still be logged
    // against it.
    const Menu* menu = nullptr;
    MenuValues values;  // empty when the menu holds no data

    // Resolves the menu when it holds data; false after a logged ERROR.
    bool load(Conversion& conversion, int id) {
        menu = findMenu(conversion, id);
        // An empty menu is a success: values stays empty, find() then gives -1, and an error
        // arises only if a row really asks for a convention from this menu.
        if (!holdsData(conversion, menu)) return true;
        return menuData(conversion, *menu, values);
    }
    // The first row whose name occurs in `text` (letter case significant); -1 when none.
    int find(std::string_view text) const {
        // The name is searched for in the text and not the other way round, so the text may hold
        // more than the bare name. Rows are tried from the top and the first hit wins.
        for (std::size_t r = 0; r < values.rows(); ++r)
            if (contains(text, values.at(kNameColumn, r))) return static_cast<int>(r);
        return -1;
    }
    // The row must come from a find() that succeeded; -1 would turn into a huge index in the cast.
    const char* at(std::size_t column, int row) const {
        return values.at(column, static_cast<std::size_t>(row)).c_str();
    }
};

// Logs and nothing more: the caller leaves out the text of this convention and goes on with the
// next one.
void conventionMissing(Conversion& conversion, const Menu* menu, const char* which) {
    conversion.log.error(menu, format("The name specified in RAO Conversion - Define menu could not "
                                      "be found in the %s menu",
                                      which));
}

}  // namespace

bool writeElementSets(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* sets = context.menu(menu::kDefineElementSets);
    if (!holdsData(conversion, sets)) return true;
    context.out.print("\n*%s\n", "ELEMENT SETS");
    // A failure here does not end the function; the uniqueness checks below still run, so their
    // errors reach the log in the same pass.
    bool ok = printElementSetBlock(conversion, context.out, *sets);

    // A set gets one entry of each group of property menus.
    const std::array<const Menu*, 3> geometric = {
        context.menu(menu::kRigidRiserGeometricProperties),
        context.menu(menu::kGeometricProperties_1008), context.menu(menu::kTaperedJoints)};
    // The four menus are alternatives for describing one set, which is why they are checked
    // together and not one by one.
    const std::array<const Menu*, 4> hydrodynamic = {
        context.menu(menu::kHydrodynamicProperties),
        context.menu(menu::kBuoyStructureHydrodynamicProperties),
        context.menu(menu::kMoonpoolHydrodynamicProperties),
        context.menu(menu::kHydrodynamicPropertiesAsAFunctionOfReynoldsNo)};
    // Groups of a single menu, wrapped in arrays so that they go through the same check as the
    // larger groups.
    const std::array<const Menu*, 1> fluid = {context.menu(menu::kInternalFluid_1093)};
    const std::array<const Menu*, 1> temperature = {context.menu(menu::kTemperature)};
    const std::array<const Menu*, 1> stiffeners = {context.menu(menu::kStiffenerProperties)};
    ok = setPropertiesUnique(conversion, geometric) && ok;
    ok = setPropertiesUnique(conversion, hydrodynamic) && ok;
    ok = setPropertiesUnique(conversion, fluid) && ok;
    ok = setPropertiesUnique(conversion, temperature) && ok;
    ok = setPropertiesUnique(conversion, stiffeners) && ok;
    return ok;
}

bool writeVessels(BlockContext& context) {
    namespace position = column::VesselInitialPosition;
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* vessels = context.menu(menu::kVesselInitialPosition);
    if (!holdsData(conversion, vessels)) return true;
    MenuValues values;
    if (!menuData(conversion, *vessels, values)) return false;
    out.print("\n*%s\n", "VESSEL");
    // Changes the cells of the first column in place, so it has to come before the rows are
    // printed.
    upperCells(values.columns[0]);

    const bool large = context.option(option::kVesselMotionAngleTypeOptions) ==
                       value::VesselMotionAngleTypeOptions::kLargeAngles;
    // Data in either menu is enough to require large angles, whatever the option says.
    const bool needsLarge = holdsData(conversion, context.menu(menu::kMoonpoolProperties)) ||
                            holdsData(conversion, context.menu(menu::kGuideSurfacesProperties));
    // Only a warning, as the block is still written: with small angles chosen and a moonpool
    // defined, the log gets this text and the line below reads " ANGLES=LARGE". Nothing is logged
    // when the option already asks for large angles.
    if (needsLarge && !large)
        conversion.log.warning(*vessels,
                               "The Large Angles option has been enforced.\nAn analysis containing "
                               "Moonpool or Guide Surface data must use the Large Angles option");
    out.print(" ANGLES=%s\n", large || needsLarge ? "LARGE" : "SMALL");
    for (std::size_t r = 0; r < values.rows(); ++r) {
        out.print(" VESSEL=%s\n", values.at(position::kVessel, r).c_str());
        out.print(" INITIAL POSITION=%s, %s, %s, %s\n", values.at(position::kX, r).c_str(),
                  values.at(position::kY, r).c_str(), values.at(position::kZ, r).c_str(),
                  values.at(position::kTheta, r).c_str());
    }
    return true;
}

bool writeCalmModel(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* calm = context.menu(menu::kCalmBuoyPropertiesDefine);
    if (!holdsData(conversion, calm)) return true;
    MenuValues values;
    if (!menuData(conversion, *calm, values)) return false;
    out.print("\n*%s\n", "CALM MODEL");
    // The node and the file name are both taken from row 0; further rows are not read.
    out.print(" %s\n", values.at(column::CalmBuoyPropertiesDefine::kNodeAtBuoyCOG, 0).c_str());

    const std::string& name = values.at(column::CalmBuoyPropertiesDefine::kMatrixDataFileName, 0);
    DataFile file;
    // The matrix is not in the menu but in a separate file, whose path is built from the context's
    // folder and the name in the cell. The block header and the node line are already printed when
    // opening fails.
    if (!file.open(conversion, dataFilePath(context.folder, name))) {
        conversion.log.error(*calm, format("Cannot open the matrix data file \"%s\".\nPlease specify "
                                           "a valid file name.\n",
                                           name.c_str()));
        return false;
    }
    // A count of zero means that the file gave nothing to copy, which is reported as an error and
    // not passed over as an empty matrix.
    if (copyDataLines(file, out, kMatrixRule) == 0) {
        conversion.log.error(*calm, format("No data specified in \"%s\"\n", name.c_str()));
        return false;
    }
    return true;
}

bool writeMooredVessel(BlockContext& context) {
    Conversion& conversion = context.conversion;
    // Pairs a menu with the text that printRows gets as its prefix; the order of the array is the
    // order in the output.
    struct Part {
        const Menu* menu;
        const char* prefix;
    };
    const std::array<Part, 4> parts = {{
        {context.menu(menu::kMooredVesselMassDefine), "TYPE=MASS\n"},
        {context.menu(menu::kMooredVesselLocationDefine), "TYPE=COG\n"},
        {context.menu(menu::kMooredVesselGeometryDefine), "TYPE=GEOM\n"},
        {context.menu(menu::kMooredVesselDampingDefine), "TYPE=DAMP\n"},
    }};
    // The resolved values are not used. The step makes a mass menu that cannot be resolved end the
    // function before the completeness check and before the header is printed.
    if (holdsData(conversion, parts[0].menu)) {
        MenuValues mass;
        if (!menuData(conversion, *parts[0].menu, mass)) return false;
    }
    // The four menus belong together: none filled means no moored vessel, all four means a
    // complete one. With only mass and location filled the count is 2, so geometry and damping
    // each get an error and no header is printed.
    int filled = 0;
    for (const Part& part : parts) filled += holdsData(conversion, part.menu) ? 1 : 0;
    if (filled == 0) return true;
    if (filled < 4) {
        for (const Part& part : parts)
            if (!holdsData(conversion, part.menu)) conversion.log.error(part.menu, kMooredVesselIncomplete);
        return false;
    }
    context.out.print("\n*%s\n", "MOORED VESSEL");
    bool ok = true;
    // printRows stands left of && so that the remaining parts are printed after one has failed.
    for (const Part& part : parts)
        ok = printRows(conversion, context.out, part.prefix, *part.menu) && ok;
    return ok;
}

bool writeRaoFormat(BlockContext& context) {
    namespace defineColumn = column::RAOConversionDefine;
    namespace zeroColumn = column::RAOConversionZeroDegreeHeading;
    namespace unitColumn = column::RAOConversionUnitConvention;
    namespace signColumn = column::RAOConversionSignConvention;
    namespace directionColumn = column::RAOConversionDirectionConvention;
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* define = context.menu(menu::kRAOConversionDefine);
    // Conventions have a meaning only through an RAO row that names them, so without such rows
    // every filled convention menu is reported, not just the first.
    if (!holdsData(conversion, define)) {
        bool ok = true;
        for (const int id : {menu::kRAOConversionZeroDegreeHeading, menu::kRAOConversionSignConvention,
                             menu::kRAOConversionUnitConvention,
                             menu::kRAOConversionDirectionConvention}) {
            const Menu* convention = context.menu(id);
            if (!holdsData(conversion, convention)) continue;
            conversion.log.error(convention, kRaoFirst);
            ok = false;
        }
        return ok;
    }
    out.print("\n*%s\n", "RAO FORMAT");
    MenuValues values;
    if (!menuData(conversion, *define, values)) return false;
    Convention zero;
    Convention units;
    Convention signs;
    Convention directions;
    // Loaded once ahead of the loop, since every row searches the same four menus. The || chain
    // stops at the first menu that cannot be resolved, after the header has been printed.
    if (!zero.load(conversion, menu::kRAOConversionZeroDegreeHeading) ||
        !units.load(conversion, menu::kRAOConversionUnitConvention) ||
        !signs.load(conversion, menu::kRAOConversionSignConvention) ||
        !directions.load(conversion, menu::kRAOConversionDirectionConvention))
        return false;

    // A cell containing this word selects fixed built-in text. It is tested before the convention
    // menus, so a match here means that no lookup takes place.
    constexpr std::string_view kStandard = "Standard";
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& vessel = values.at(defineColumn::kVesselName, r);
        const char* mirror = values.at(defineColumn::kMirroredRAOs, r).c_str();
        // A row without a vessel name prints no FORMAT line, but its convention lines follow all
        // the same.
        if (!vessel.empty()) out.print(" FORMAT=%s\n", vessel.c_str());

        const std::string& zeroText = values.at(defineColumn::kZeroDegreeHeading, r);
        if (contains(zeroText, kStandard)) {
            out.print(" ZERO=0, MIRROR=%s\n", mirror);
        } else if (const int row = zero.find(zeroText); row >= 0) {
            // The incident cell normally holds the value to print. If it contains "CUSTOM", the
            // value comes from the column beside it in the record: "CUSTOM" with a custom value of
            // 45 gives "ZERO=45".
            const bool custom = contains(zero.at(zeroColumn::kIncidentOn, row), "CUSTOM");
            out.print(
                " ZERO=%s, MIRROR=%s\n",
                custom ? zero.at(zeroColumn::kCustomZeroValue, row) : zero.at(zeroColumn::kIncidentOn, row),
                mirror);
        } else {
            // The mirror setting shares the line with the zero heading, so it is not printed
            // either when the lookup fails.
            conventionMissing(conversion, zero.menu, "Zero Degree");
        }

        // Same three-way choice as above: built-in text, the matching row of the menu, or a logged
        // error with no units line.
        const std::string& unitText = values.at(defineColumn::kUnitConvention, r);
        if (contains(unitText, kStandard)) {
            out.print(" HEADING=DEGREES, WAVE=HZ, PHASE=DEGREES, ROT=DEGREES\n");
        } else if (const int row = units.find(unitText); row >= 0) {
            out.print(" HEADING=%s, WAVE=%s, PHASE=%s, ROT=%s\n", units.at(unitColumn::kHeadingUnits, row),
                      units.at(unitColumn::kWaveUnits, row), units.at(unitColumn::kPhaseAngleUnits, row),
                      units.at(unitColumn::kRAOAngularUnits, row));
        } else {
            conventionMissing(conversion, units.menu, "Units");
        }

        // The signs and the directions share one line.
        bool lineOpen = true;
        const std::string& signText = values.at(defineColumn::kSignConvention, r);
        if (contains(signText, kStandard)) {
            // Ends in a comma without a line end because the direction text completes this line.
            out.print(" HEADING=ACW, ELEV=UP, PHASE=LAGGING,");
        } else if (const int row = signs.find(signText); row >= 0) {
            out.print(" HEADING=%s, ELEV=%s, PHASE=%s,", signs.at(signColumn::kWaveHeadingSign, row),
                      signs.at(signColumn::kWaveElevationSign, row),
                      signs.at(signColumn::kResponseSign, row));
        } else {
            conventionMissing(conversion, signs.menu, "Sign");
            // Nothing was printed for the signs, so there is no open line for the direction branch
            // to close.
            lineOpen = false;
        }

        // Both successful branches end the line themselves. They need not look at lineOpen:
        // without sign text the directions simply stand on a line of their own.
        const std::string& directionText = values.at(defineColumn::kDirectionConvention, r);
        if (contains(directionText, kStandard)) {
            out.print(" HEAVE=UP, SURGE=FORWARD, SWAY=PORT, YAW=RH, ROLL=RH, PITCH=RH\n");
        } else if (const int row = directions.find(directionText); row >= 0) {
            out.print(" HEAVE=%s, SURGE=%s, SWAY=%s, YAW=%s, ROLL=%s, PITCH=%s\n",
                      directions.at(directionColumn::kPositiveHeave, row),
                      directions.at(directionColumn::kPositiveSurge, row),
                      directions.at(directionColumn::kPositiveSway, row),
                      directions.at(directionColumn::kPositiveYaw, row),
                      directions.at(directionColumn::kPositiveRoll, row),
                      directions.at(directionColumn::kPositivePitch, row));
        } else {
            conventionMissing(conversion, directions.menu, "Direction");
            // The sign text is left without its line end otherwise, and the next
            // line would be glued onto it.
            if (lineOpen) out.print("\n");
        }
    }
    return true;
}

}  // namespace kv3d
