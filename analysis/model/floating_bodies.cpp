/*
 * Writes the floating body blocks: the bodies themselves, their WAMIT files, their added mass and
 * radiation damping files, and the hydrodynamic coupling between pairs of bodies. In most blocks
 * one menu drives the loop and the related menus are resolved into a BodyMenu and searched through
 * a BodyRows index, by body name or by ordered pair of names. Files of body data are copied into
 * the output, followed by a matching cut-off file if there is one. Lines already printed stay in
 * the output when a block ends with false.
 */
#include "analysis/model/floating_bodies.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "conversion/conversion.h"
#include "platform/text_file.h"
#include "writer_common/file_blocks.h"
#include "writer_common/menu_access.h"

namespace kv3d {

using namespace ids::analysis;

namespace {

// A menu's rows by body, or by body couple: the first row of each name (each pair
// of names, in order), compared without regard to case.
class BodyRows {
public:
    // Reads the names by position, so the menu must keep its body in column 0 and, for couples,
    // the second body in column 1. Since emplace does not overwrite, the first of several rows
    // with the same name wins. Without couples the second name is empty, which matches the default
    // argument of find.
    BodyRows(const MenuValues& values, bool couples) {
        for (std::size_t r = 0; r < values.rows(); ++r)
            rows_.emplace(key(values.at(0, r), couples ? values.at(1, r) : std::string()), r);
    }
    // The first row for the body (or the couple); -1 when there is none.
    int find(std::string_view body1, std::string_view body2 = {}) const {
        const auto found = rows_.find(key(body1, body2));
        return found == rows_.end() ? -1 : static_cast<int>(found->second);
    }

private:
    static std::string key(std::string_view body1, std::string_view body2) {
        std::string k = toUpper(body1);
        // The NUL keeps the two names apart: ("AB", "C") and ("A", "BC") would otherwise both
        // become "ABC". The order counts, so (A, B) and (B, A) are different couples.
        k += '\0';
        k += toUpper(body2);
        return k;
    }
    std::unordered_map<std::string, std::size_t> rows_;
};

// A menu resolved once for the block: its values and its rows by body.
struct BodyMenu {
    // Set by load before the data is tested, so that later messages can be qualified with the
    // menu.
    const Menu* menu = nullptr;
    MenuValues values;
    bool filled = false;  // the menu holds data and was resolved
    bool failed = false;  // the menu holds data and could not be resolved (ERROR logged)

    // Resolves the menu when it holds data; false after a logged ERROR.
    bool load(Conversion& conversion, int id) {
        // A true result does not mean there are rows: a menu without data also returns true, with
        // filled left false. Callers for whom the menu is optional therefore test filled as well.
        menu = findMenu(conversion, id);
        if (!holdsData(conversion, menu)) return true;
        if (!menuData(conversion, *menu, values)) {
            failed = true;
            return false;
        }
        filled = true;
        return true;
    }
    // The row is an int so that the result of BodyRows::find fits. The caller must rule out -1
    // first, as the cast would turn it into a huge index.
    const std::string& at(std::size_t column, int row) const {
        return values.at(column, static_cast<std::size_t>(row));
    }
};

// Counts the cells of the first column straight from the catalogue, without resolving the menu, so
// the row counts can be compared before any menu is checked.
std::size_t rowCount(const Conversion& conversion, const Menu* menu) {
    if (!holdsData(conversion, menu)) return 0;
    return conversion.catalogue.cells(*menu, 0).size();
}

// Every body named in the menu is a body of menu 1205; false after the ERROR for
// the first one that is not.
bool referencedBodies(Conversion& conversion, const BodyMenu& menu,
                      const std::unordered_set<std::string>& bodies) {
    // An optional menu without data refers to no body and passes. The set must hold upper-cased
    // names, since the lookup below converts the menu's name to upper case.
    if (!menu.filled) return true;
    for (std::size_t r = 0; r < menu.values.rows(); ++r) {
        const std::string& body = menu.values.at(0, r);
        if (bodies.count(toUpper(body))) continue;
        conversion.log.error(menu.menu,
                             format("Data speficied for undefined floating body \"%s\".", body.c_str()));
        return false;
    }
    return true;
}

// The type-conflict check: the first row of `first` whose type differs from the
// type of the same body (couple) in `second` gets one WARNING. Runs only when
// both menus hold data and resolve; their own writers report a failure.
void checkTypes(Conversion& conversion, int firstId, int secondId, bool couples) {
    const Menu* first = findMenu(conversion, firstId);
    const Menu* second = findMenu(conversion, secondId);
    if (!holdsData(conversion, first) || !holdsData(conversion, second)) return;
    MenuValues a;
    MenuValues b;
    std::string failure;
    // The quiet form is used because the writers resolve the same menus again with menuData;
    // logging here would report one failure twice.
    if (!menuDataQuiet(conversion, *first, a, failure) || !menuDataQuiet(conversion, *second, b, failure))
        return;
    // The body file menus (checked below to agree with the radiation damping ones)
    // or the coupling file menus.
    namespace single = column::AddedMassAddedMassFile_1214;
    namespace couple = column::CouplingAddedMassCouplingFile_1221;
    // The loop below reads the first body through the single-body constant in both modes, which
    // holds only while the two columns coincide.
    static_assert(couple::kFloatingBody1 == single::kFloatingBody);
    // The couple menus have a second body column, so the type column has to be picked by mode.
    const std::size_t type = couples ? couple::kType : single::kType;
    const BodyRows rows(b, couples);
    for (std::size_t r = 0; r < a.rows(); ++r) {
        const std::string& body1 = a.at(single::kFloatingBody, r);
        const std::string& body2 = couples ? a.at(couple::kFloatingBody2, r) : std::string();
        const int match = rows.find(body1, body2);
        // A body or couple that the second menu does not list is no conflict. The types are
        // compared without regard to case.
        if (match < 0 || equalsNoCase(a.at(type, r), b.at(type, static_cast<std::size_t>(match))))
            continue;
        if (couples)
            conversion.log.warning(*first, format("Conflicting type specified for the floating body "
                                                  "couple \"%s, %s\" in the  \"%s\" menu.",
                                                  body1.c_str(), body2.c_str(), second->name));
        else
            conversion.log.warning(*first, format("Conflicting type specified for floating body \"%s\" "
                                                  "in the  \"%s\" menu.",
                                                  body1.c_str(), second->name));
        return;
    }
}

// The cut-off printer: the cut-off file of the body (couple), when the cut-off
// menu has a row for it, under " TYPE=CUTOFF".
bool printCutOff(BlockContext& context, const BodyMenu& cutOff, const BodyRows* rows,
                 std::string_view body1, std::string_view body2 = {}) {
    // Fails before printing anything when the cut-off menu could not be read. A menu without data,
    // or without a row for this body or couple, is a success with no output.
    if (cutOff.failed) return false;
    if (!cutOff.filled || !rows) return true;
    const int row = rows->find(body1, body2);
    if (row < 0) return true;
    context.out.print(" TYPE=CUTOFF\n");
    // The file name is taken from the last column rather than a named one, so the same code serves
    // the single-body and the couple cut-off menus.
    const std::size_t fileColumn = cutOff.values.columns.size() - 1;
    return copyBodyFile(context, cutOff.at(fileColumn, row), cutOff.menu);
}

// The body file menus ("Added Mass - Added Mass File", "Radiation Damping -
// Radiation Damping File"): body, type, file.
namespace body_file {
using namespace column::AddedMassAddedMassFile_1214;
namespace damping = column::RadiationDampingRadiationDampingFile;
// writeBodyFiles reads both menus through the added mass constants, so the damping menu must have
// the same layout.
static_assert(damping::kFloatingBody == kFloatingBody && damping::kType == kType && damping::kFileName == kFileName);
}  // namespace body_file

// What distinguishes the ADDED MASS block from the RADIATION DAMPING block. The callers fill it by
// position, and the first three members are all menu ids, so swapping two of them would still
// compile.
struct FileMenus {
    int file;
    int cutOff;
    int other;  // the menu the type-conflict check compares with
    const char* keyword;
    const char* cutOffIgnored;
};

// ADDED MASS and RADIATION DAMPING: one body file per row, with its cut-off file.
bool writeBodyFiles(BlockContext& context, const FileMenus& menus) {
    // Walks the file menu row by row, skips bodies that have WAMIT files, and copies the body file
    // and then its cut-off file. A body file that cannot be copied ends the block with false.
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* file = context.menu(menus.file);
    if (!holdsData(conversion, file)) {
        // Cut-off data is printed only beneath a body file, so on its own it has nowhere to go.
        // That earns a warning and is not a failure.
        if (holdsData(conversion, context.menu(menus.cutOff)))
            conversion.log.warning(file, menus.cutOffIgnored);
        return true;
    }
    checkTypes(conversion, menus.file, menus.other, false);
    MenuValues values;
    if (!menuData(conversion, *file, values)) return false;

    // A cut-off menu that cannot be read fails only the cut-off printer.
    BodyMenu cutOff;
    cutOff.load(conversion, menus.cutOff);
    const BodyRows cutOffRows(cutOff.values, false);
    FloatingBodies bodies(conversion);
    // The header waits for the first body that is actually written. If WAMIT files cover all the
    // listed bodies, the block leaves no header behind.
    bool headerPrinted = false;
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& body = values.at(body_file::kFloatingBody, r);
        if (bodies.hasWamitFiles(body)) {
            conversion.log.warning(*file, format("Data for the floating body \"%s\" and any extra "
                                                 "Cut-off data is being ignored because WAMIT files "
                                                 "have been specified for it.",
                                                 body.c_str()));
            continue;
        }
        if (!headerPrinted) out.print("\n*%s\n", menus.keyword);
        headerPrinted = true;
        out.print(" FLOATING BODY=%s\n", body.c_str());
        out.print(" %s\n", values.at(body_file::kType, r).c_str());
        if (!copyBodyFile(context, values.at(body_file::kFileName, r), file)) return false;
        // The result is not used: a cut-off file that cannot be read or copied does not stop the
        // loop or change the block's result. The coupling block differs here, as it passes such a
        // failure on.
        printCutOff(context, cutOff, &cutOffRows, body);
    }
    return true;
}

// The coupling file menus ("Coupling - Added Mass Coupling File", "Coupling -
// Radiation Damping Coupling File"): two bodies, type, file.
namespace coupling_file {
using namespace column::CouplingAddedMassCouplingFile_1221;
namespace damping = column::CouplingRadiationDampingCouplingFile_1220;
// printCoupling reads both coupling menus through the added mass constants, so their columns must
// agree.
static_assert(damping::kFloatingBody1 == kFloatingBody1 && damping::kFloatingBody2 == kFloatingBody2 &&
              damping::kType == kType && damping::kFileName == kFileName);
}  // namespace coupling_file

// The coupling printer: the coupling's file under its keyword and type, then its
// cut-off file.
bool printCoupling(BlockContext& context, const BodyMenu& coupling, int row, const char* keyword,
                   const BodyMenu& cutOff, const BodyRows& cutOffRows) {
    const std::string& body1 = coupling.at(coupling_file::kFloatingBody1, row);
    const std::string& body2 = coupling.at(coupling_file::kFloatingBody2, row);
    const std::string& type = coupling.at(coupling_file::kType, row);
    const std::string& name = coupling.at(coupling_file::kFileName, row);
    // An incomplete row makes the printer return false without logging or printing anything
    // itself. The caller has already printed the couple's line by then.
    if (body1.empty() || body2.empty() || type.empty() || name.empty()) return false;
    context.out.print(" COUPLING=%s\n", keyword);
    context.out.print(" %s\n", type.c_str());
    // The cut-off file belongs to the coupling file just copied, so it is not attempted when that
    // copy fails.
    if (!copyBodyFile(context, name, coupling.menu)) return false;
    return printCutOff(context, cutOff, &cutOffRows, body1, body2);
}

}  // namespace

bool writeFloatingBodies(BlockContext& context) {
    namespace mass = column::BodyFrequencyIndependentInertia_1205;
    namespace stiffness_column = column::BodyHydrostaticStiffness_1206;
    namespace geometry_column = column::BodyGeometry_1208;
    namespace node_column = column::BodyNodalLocations_1207;
    namespace frequency_column = column::BodyFrequency;
    namespace retardation_column = column::BodyRetardation;
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* inertia = context.menu(menu::kBodyFrequencyIndependentInertia_1205);
    const Menu* stiffness = context.menu(menu::kBodyHydrostaticStiffness_1206);
    const Menu* nodes = context.menu(menu::kBodyNodalLocations_1207);
    const Menu* geometry = context.menu(menu::kBodyGeometry_1208);
    // Data in one of these four menus is enough to ask for the block; the count test below then
    // demands the other three as well.
    if (!holdsData(conversion, inertia) && !holdsData(conversion, stiffness) &&
        !holdsData(conversion, nodes) && !holdsData(conversion, geometry))
        return true;
    // Equal counts do not prove equal names. With bodies A and B in the inertia menu and A and C
    // in the stiffness menu, both counts are 2 and this test passes; B is caught later, when rowOf
    // finds no stiffness row for it.
    const std::size_t count = rowCount(conversion, inertia);
    if (rowCount(conversion, stiffness) != count || rowCount(conversion, geometry) != count ||
        rowCount(conversion, nodes) != count) {
        conversion.log.error(
            "If specifying Floating Bodies, data must be specified for each one in all the Body "
            "section menus, excluding the \"Body - Retardation\" menu.");
        return false;
    }
    BodyMenu bodies;
    BodyMenu stiff;
    BodyMenu geom;
    BodyMenu node;
    // All four menus are resolved before the header is printed, so a failed check leaves no trace
    // in the output. The first failure stops the rest from being loaded.
    if (!bodies.load(conversion, menu::kBodyFrequencyIndependentInertia_1205) ||
        !stiff.load(conversion, menu::kBodyHydrostaticStiffness_1206) ||
        !geom.load(conversion, menu::kBodyGeometry_1208) ||
        !node.load(conversion, menu::kBodyNodalLocations_1207))
        return false;
    out.print("\n*%s\n", "FLOATING BODY");

    // The inertia menu decides which bodies exist. Its names are upper-cased here as
    // referencedBodies expects.
    std::unordered_set<std::string> names;
    for (std::size_t r = 0; r < bodies.values.rows(); ++r)
        names.insert(toUpper(bodies.values.at(mass::kFloatingBody, r)));
    // These two menus are optional, but a body they name must exist. They are loaded after the
    // header, so a failure here leaves the header in the output.
    BodyMenu frequency;
    BodyMenu retardation;
    if (!frequency.load(conversion, menu::kBodyFrequency) ||
        !referencedBodies(conversion, frequency, names))
        return false;
    if (!retardation.load(conversion, menu::kBodyRetardation) ||
        !referencedBodies(conversion, retardation, names))
        return false;

    const BodyRows stiffRows(stiff.values, false);
    const BodyRows geomRows(geom.values, false);
    const BodyRows nodeRows(node.values, false);
    const BodyRows frequencyRows(frequency.values, false);
    const BodyRows retardationRows(retardation.values, false);
    // Looks up a required row: a missing one is logged against its menu, and the -1 tells the loop
    // to give up. The optional menus use find directly, because a missing row is no error there.
    const auto rowOf = [&](const BodyMenu& menu, const BodyRows& rows, const std::string& body) {
        const int row = rows.find(body);
        if (row < 0)
            conversion.log.error(menu.menu, format("Data has not been specified for the floating body "
                                                   "\"%s\"",
                                                   body.c_str()));
        return row;
    };
    // Bodies appear in the order of the inertia menu, whatever the order of the others. A name
    // listed twice there is printed twice, with its own mass values but with the same first
    // matching rows from the other menus.
    for (std::size_t r = 0; r < bodies.values.rows(); ++r) {
        const std::string& body = bodies.values.at(mass::kFloatingBody, r);
        out.print(" FLOATING BODY=%s\n", body.c_str());
        out.print(" TYPE=MASS\n");
        out.print(" %s,%s,%s,%s\n", bodies.values.at(mass::kMass, r).c_str(),
                  bodies.values.at(mass::kRollInertia, r).c_str(), bodies.values.at(mass::kPitchInertia, r).c_str(),
                  bodies.values.at(mass::kYawInertia, r).c_str());

        const int s = rowOf(stiff, stiffRows, body);
        // The body's name and MASS lines are already out at this point, and they stay when the
        // block fails.
        if (s < 0) return false;
        out.print(" TYPE=STIFF\n");
        out.print(" %s,%s,%s,%s,%s,%s\n", stiff.at(stiffness_column::kSurge, s).c_str(),
                  stiff.at(stiffness_column::kSway, s).c_str(), stiff.at(stiffness_column::kHeave, s).c_str(),
                  stiff.at(stiffness_column::kRoll, s).c_str(), stiff.at(stiffness_column::kPitch, s).c_str(),
                  stiff.at(stiffness_column::kYaw, s).c_str());

        const int g = rowOf(geom, geomRows, body);
        if (g < 0) return false;
        out.print(" TYPE=GEOM\n");
        out.print(" %s,%s,%s,%s,%s,%s\n", geom.at(geometry_column::kLongitudinalBodyArea, g).c_str(),
                  geom.at(geometry_column::kTransverseBodyArea, g).c_str(),
                  geom.at(geometry_column::kForwardCoGLength, g).c_str(),
                  geom.at(geometry_column::kAftCoGLength, g).c_str(), geom.at(geometry_column::kDraft, g).c_str(),
                  geom.at(geometry_column::kBeam, g).c_str());

        const int n = rowOf(node, nodeRows, body);
        if (n < 0) return false;
        out.print(" TYPE=NODE\n");
        // No line end yet: the next print completes the five values of the node line.
        out.print(" %s,%s", node.at(node_column::kCoGNode, n).c_str(), node.at(node_column::kOrientation, n).c_str());
        out.print(",%s,%s,%s\n", node.at(node_column::kCoBNode, n).c_str(),
                  node.at(node_column::kRAOReferenceNode, n).c_str(), node.at(node_column::kCoDNode, n).c_str());

        // With no data in the menu, or no row for this body, f is -1 and the section is left out.
        if (const int f = frequency.filled ? frequencyRows.find(body) : -1; f >= 0) {
            out.print(" TYPE=FREQUENCY\n");
            out.print(" %s, %s\n", frequency.at(frequency_column::kReferenceFrequency, f).c_str(),
                      frequency.at(frequency_column::kCutOffFrequency, f).c_str());
        }
        if (const int t = retardation.filled ? retardationRows.find(body) : -1; t >= 0) {
            out.print(" TYPE=RETARDATION\n");
            out.print(" %s,%s,%s,%s,%s\n", retardation.at(retardation_column::kTimeLength, t).c_str(),
                      retardation.at(retardation_column::kTimeIncrement, t).c_str(),
                      retardation.at(retardation_column::kFrequencyIncrement, t).c_str(),
                      retardation.at(retardation_column::kDisplacementScaleFactor, t).c_str(),
                      retardation.at(retardation_column::kRotationScaleFactor, t).c_str());
        }
    }
    return true;
}

// Unlike most writers here it needs no row index: one menu holds everything, and its rows are
// printed in order. The menu is resolved before the header, and a first body that is not defined
// ends the block with false after the rows before it have been written.
bool writeWamit(BlockContext& context) {
    namespace wamit_column = column::WAMITWAMITOutputFiles;
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* wamit = context.menu(menu::kWAMITWAMITOutputFiles);
    if (!holdsData(conversion, wamit)) return true;
    MenuValues values;
    if (!menuData(conversion, *wamit, values)) return false;
    out.print("\n*%s\n", "WAMIT");
    FloatingBodies bodies(conversion);
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& body1 = values.at(wamit_column::kFloatingBody1, r);
        const std::string& body2 = values.at(wamit_column::kFloatingBody2, r);
        if (!bodies.defined(body1)) {
            conversion.log.error(*wamit, format("The specified vessel \"%s\" not been defined in the "
                                                "Body Section menus",
                                                body1.c_str()));
            return false;
        }
        // An empty second body is what marks the row as a single body; otherwise the row describes
        // a couple and both names are printed.
        if (body2.empty()) {
            out.print(" TYPE=SINGLE\n");
            out.print(" FLOATING BODY=%s\n", body1.c_str());
        } else {
            out.print(" TYPE=COUPLED\n");
            out.print(" FLOATING BODY 1=%s\n", body1.c_str());
            out.print(" FLOATING BODY 2=%s\n", body2.c_str());
        }
        // The file is the outside program's: named, never opened.
        out.print(" RAO=%s\n", values.at(wamit_column::kRAOComputation, r).c_str());
        out.print(" FILE=%s\n", values.at(wamit_column::kFileName, r).c_str());
    }
    return true;
}

// This writer and writeRadiationDamping mirror each other: each names the other's file menu as the
// one to compare types with. A conflict is therefore warned about from both sides, qualified with
// the menu being written.
bool writeAddedMass(BlockContext& context) {
    return writeBodyFiles(
        context, {menu::kAddedMassAddedMassFile_1214, menu::kAddedMassAddedMassCutOffFile,
                  menu::kRadiationDampingRadiationDampingFile, "ADDED MASS",
                  "No added mass file data has been specified, ignoring added mass cut-off data."});
}

bool writeRadiationDamping(BlockContext& context) {
    return writeBodyFiles(context,
                          {menu::kRadiationDampingRadiationDampingFile,
                           menu::kRadiationDampingRadiationDampingCutOffFile,
                           menu::kAddedMassAddedMassFile_1214, "RADIATION DAMPING",
                           "No radiation damping file data has been specified, ignoring radiation "
                           "damping cut-off data."});
}

// Writes each couple once, with its added mass coupling, its radiation damping coupling, or both
// under the same couple line. A printer that fails makes the result false but does not stop the
// remaining couples.
bool writeHydrodynamicCoupling(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* addedMass = context.menu(menu::kCouplingAddedMassCouplingFile_1221);
    const Menu* damping = context.menu(menu::kCouplingRadiationDampingCouplingFile_1220);
    const bool hasAddedMass = holdsData(conversion, addedMass);
    const bool hasDamping = holdsData(conversion, damping);
    // Both cut-off warnings come before the early return, so cut-off data without a coupling file
    // is reported even when no block is written.
    if (!hasAddedMass && holdsData(conversion, context.menu(menu::kCouplingAddedMassCouplingCutOffFile)))
        conversion.log.warning(addedMass, "No added mass coupling file data has been specified, "
                                          "ignoring added mass coupling cut-off data.");
    if (!hasDamping &&
        holdsData(conversion, context.menu(menu::kCouplingRadiationDampingCouplingCutOffFile)))
        conversion.log.warning(damping, "No radiation damping coupling file data has been specified, "
                                        "ignoring radiation damping coupling cut-off data.");
    if (!hasAddedMass && !hasDamping) return true;

    checkTypes(conversion, menu::kCouplingAddedMassCouplingFile_1221,
               menu::kCouplingRadiationDampingCouplingFile_1220, true);
    out.print("\n*%s\n", "HYDRODYNAMIC COUPLING");
    BodyMenu mass;
    BodyMenu radiation;
    // load also succeeds for a menu without data, which lets a block with only one kind of
    // coupling through. The header is already printed, so it stays if either check fails.
    if (!mass.load(conversion, menu::kCouplingAddedMassCouplingFile_1221) ||
        !radiation.load(conversion, menu::kCouplingRadiationDampingCouplingFile_1220))
        return false;
    // A cut-off menu that cannot be read fails only the coupling printers.
    BodyMenu massCutOff;
    BodyMenu radiationCutOff;
    // The results are not tested here because load records the failure. printCutOff then returns
    // false for the couples concerned, and their coupling files are still copied.
    massCutOff.load(conversion, menu::kCouplingAddedMassCouplingCutOffFile);
    radiationCutOff.load(conversion, menu::kCouplingRadiationDampingCouplingCutOffFile);
    // All four indexes use couple mode, so a damping row for (B, A) is not the partner of an added
    // mass row for (A, B); it gets a couple line of its own.
    const BodyRows radiationRows(radiation.values, true);
    const BodyRows massRows(mass.values, true);
    const BodyRows massCutOffRows(massCutOff.values, true);
    const BodyRows radiationCutOffRows(radiationCutOff.values, true);

    bool ok = true;
    const auto couple = [&](const BodyMenu& menu, int row) {
        out.print(" FLOATING BODY 1=%s, FLOATING BODY 2=%s\n", menu.at(coupling_file::kFloatingBody1, row).c_str(),
                  menu.at(coupling_file::kFloatingBody2, row).c_str());
    };
    // The first pass takes the couples with added mass and adds their damping; the second takes
    // those with damping alone. With added mass for (A, B) and (A, C) and damping for (A, B) and
    // (B, C), the first pass prints (A, B) with both kinds and (A, C) with added mass, and the
    // second prints (B, C).
    for (std::size_t r = 0; r < mass.values.rows(); ++r) {
        const int row = static_cast<int>(r);
        couple(mass, row);
        // The call stands to the left of && so that it runs even when ok is already false. The
        // other way round, the first failure would suppress the output of all later couples.
        ok = printCoupling(context, mass, row, "ADDED MASS", massCutOff, massCutOffRows) && ok;
        // find yields the first damping row of the couple. A second row for the same couple is not
        // printed in either pass, since the loop below skips couples that have added mass.
        const int partner = radiationRows.find(mass.at(coupling_file::kFloatingBody1, row),
                                               mass.at(coupling_file::kFloatingBody2, row));
        if (partner >= 0)
            ok = printCoupling(context, radiation, partner, "RADIATION DAMPING", radiationCutOff,
                               radiationCutOffRows) &&
                 ok;
    }
    for (std::size_t r = 0; r < radiation.values.rows(); ++r) {
        const int row = static_cast<int>(r);
        // This couple was already written, damping included, by the first pass.
        if (massRows.find(radiation.at(coupling_file::kFloatingBody1, row),
                          radiation.at(coupling_file::kFloatingBody2, row)) >= 0)
            continue;
        couple(radiation, row);
        ok = printCoupling(context, radiation, row, "RADIATION DAMPING", radiationCutOff,
                           radiationCutOffRows) &&
             ok;
    }
    return ok;
}

}  // namespace kv3d
