#include "analysis/model/frame.h"

#include "analysis/loadcase/analysis_type.h"
#include "analysis/loadcase/name.h"
#include "analysis/loadcase/ocean.h"
#include "analysis/model/comment_header.h"
#include "analysis/model/mesh.h"
#include "entry/conversion.h"
#include "platform/text_file.h"
#include "writer_common/element_sets.h"
#include "writer_common/menu_access.h"

namespace kv3d {

namespace {

using enum BlockCondition;

// The model section, in the order the engines expect its blocks. Rows with only a
// label are blocks whose writers are not built yet; "(folder)" marks the writers
// that will also receive the input's folder.
constexpr BlockRow kModelRows[] = {
    {.label = "OCEAN", .write = writeOcean},
    {.label = "NODE", .write = writeNodes},
    {.label = "EQUIVALENT", .write = writeEquivalences},
    {.label = "CABLE, NODE,CURVILINEAR", .write = writeCables},
    {.label = "ELEMENT", .write = writeElements},
    {.label = "GEOMETRIC SETS, TAPER"},                // not built yet
    {.label = "BENDING HYSTERESIS"},                   // not built yet
    {.label = "HYDRODYNAMIC SETS"},                    // not built yet
    {.label = "DRAG LIFT"},                            // not built yet
    {.label = "STRESS/STRAIN"},                        // not built yet
    {.label = "STRESS/STRAIN DIRECT"},                 // not built yet
    {.label = "NODE,AUXILIARY", .write = writeAuxiliaryNodes},
    {.label = "ELEMENT,AUXILIARY", .write = writeAuxiliaryElements},
    {.label = "AUXILIARY", .write = writeAuxiliaryBodies},
    {.label = "PANEL,AUXILIARY", .write = writeAuxiliaryPanels},
    {.label = "PANEL SECTIONS,AUXILIARY", .write = writePanelSections},
    {.label = "PROPERTIES"},                           // not built yet
    {.label = "HINGE"},                                // not built yet
    {.label = "NODE SPRING"},                          // not built yet
    {.label = "STIFFENER"},                            // not built yet
    {.label = "LOCAL AXIS SYSTEM"},                    // not built yet
    {.label = "POINT BUOY"},                           // not built yet
    {.label = "SPRING ELEMENT"},                       // not built yet
    {.label = "DRAG CHAIN"},                           // not built yet
    {.label = "RIGID SURFACE (folder)"},               // not built yet
    {.label = "ELASTIC SURFACE (folder)"},             // not built yet
    {.label = "MASS"},                                 // not built yet
    {.label = "POISSON"},                              // not built yet
    {.label = "COATINGS"},                             // not built yet
    {.label = "MOONPOOL"},                             // not built yet
    {.label = "NONLINEAR STIFFENER"},                  // not built yet
    {.label = "GUIDE"},                                // not built yet
    {.label = "ELEMENT SETS"},                         // not built yet
    {.label = "VESSEL"},                               // not built yet
    {.label = "CALM MODEL (folder)"},                  // not built yet
    {.label = "MOORED VESSEL"},                        // not built yet
    {.label = "DAMPER"},                               // not built yet
    {.label = "DAMPER DATA"},                          // not built yet
    {.label = "FLEX JOINT"},                           // not built yet
    {.label = "P-Y"},                                  // not built yet
    {.label = "PIP SECTION"},                          // not built yet
    {.label = "PIP CONNECTION"},                       // not built yet
    {.label = "PIP STIFFNESS"},                        // not built yet
    {.label = "CLASHING"},                             // not built yet
    {.label = "EMBEDMENT"},                            // not built yet
    {.label = "FLOATING BODY"},                        // not built yet
    {.label = "WAMIT"},                                // not built yet
    {.label = "ADDED MASS"},                           // not built yet
    {.label = "RADIATION DAMPING"},                    // not built yet
    {.label = "VISCOUS DRAG (folder)"},                // not built yet
    {.label = "HYDRODYNAMIC COUPLING"},                // not built yet
    {.label = "RAO FORMAT"},                           // not built yet
};

// The load-case section. The damping check (a check, no stream) decides whether
// DAMPING and DAMPING RATIO are written; while its writer is not built it counts
// as holding.
constexpr BlockRow kLoadCaseRows[] = {
    {.label = "NAME", .write = writeName},
    {.label = "ANALYSIS TYPE", .write = writeAnalysisType},
    {.label = "BOUNDARY"},                              // not built yet
    {.label = "LOAD (constant, distributed, harmonic)"},  // not built yet
    {.label = "LOAD (subroutine)"},                     // not built yet
    {.label = "RAO,LOAD (folder)"},                     // not built yet
    {.label = "WINCH"},                                 // not built yet
    {.label = "wave blocks"},                           // not built yet
    {.label = "current blocks"},                        // not built yet
    {.label = "INTERNAL FLUID"},                        // not built yet
    {.label = "TEMPERATURE"},                           // not built yet
    {.label = "CLASHING SOLUTION"},                     // not built yet
    {.label = "RAO (folder)"},                          // not built yet
    {.label = "damping check", .role = BlockRole::DampingCheck},  // not built yet: holds
    {.label = "DAMPING", .when = DampingAllowed},       // not built yet
    {.label = "DAMPING RATIO", .when = DampingAllowed},  // not built yet
    {.label = "TIME"},                                  // not built yet
    {.label = "TIME STEPPING", .when = NotFrequencyDomain},  // not built yet
    {.label = "RESTART"},                               // not built yet
    {.label = "NONLINEAR STATIC", .when = FrequencyDomain},  // not built yet
    {.label = "DATABASE", .when = DatabaseOption},      // not built yet
    {.label = "NO OPTIMISE", .when = NoOptimisation, .write = writeNoOptimise},
    {.label = "NO SCAN"},                               // not built yet
    {.label = "TIMETRACE"},                             // not built yet
    {.label = "INTEGRATION"},                           // not built yet
    {.label = "PRINT"},                                 // not built yet
    {.label = "TOLERANCE"},                             // not built yet
    {.label = "CONSTRAINT"},                            // not built yet
    {.label = "WAKE INTERFERENCE"},                     // not built yet
    {.label = "UPSTREAM STRUCTURE"},                    // not built yet
    {.label = "VIV EFFECTS"},                           // not built yet
    {.label = "VIV DRAG"},                              // not built yet
    {.label = "SLUG"},                                  // not built yet
    {.label = "OFFSET"},                                // not built yet
    {.label = "CALM LOAD"},                             // not built yet
    {.label = "DRIFT", .when = DriftOption},            // not built yet
    {.label = "VESSEL TIMETRACE", .when = NotDriftOption},  // not built yet
    {.label = "VESSEL VELOCITY"},                       // not built yet
    {.label = "NO FRICTION or FRICTION"},               // not built yet
    // Coefficient files of menu 1135 "Moored Vessel - Files - Specify" (folder).
    {.label = "QTF", .arguments = {.keyword = "QTF", .menuId = 1135, .column = "QTF File"}},
    {.label = "WIND COEFF",
     .arguments = {.keyword = "WIND COEFF", .menuId = 1135, .column = "Wind Coefficient File"}},
    {.label = "CURRENT COEFF",
     .arguments = {.keyword = "CURRENT COEFF", .menuId = 1135,
                   .column = "Current Coefficient File"}},
    {.label = "WIND"},                                  // not built yet
    {.label = "THRUSTER"},                              // not built yet
    {.label = "MOMENTS"},                               // not built yet
    // Floating-body file blocks (folder): keyword, menu and flag.
    {.label = "FORCE RAO", .arguments = {.keyword = "FORCE RAO", .menuId = 1209, .flag = 1}},
    {.label = "WIND COEFF FB",
     .arguments = {.keyword = "WIND COEFF FB", .menuId = 1210, .flag = 0}},
    {.label = "CURRENT COEFF FB",
     .arguments = {.keyword = "CURRENT COEFF FB", .menuId = 1211, .flag = 0}},
    {.label = "QTF FB", .arguments = {.keyword = "QTF FB", .menuId = 1212, .flag = 1}},
    {.label = "QTF CALIBRATION FB",
     .arguments = {.keyword = "QTF CALIBRATION FB", .menuId = 1213, .flag = 1}},
};

struct FrameState {
    bool frequencyDomain = false;
    bool dampingHeld = true;  // the damping check's result; true until it has run
    int databaseOption = 0;
    int optimisationOption = 0;
    int driftOption = 0;
};

bool conditionHolds(BlockCondition when, const FrameState& state) {
    switch (when) {
    case Always: return true;
    case DampingAllowed: return state.dampingHeld || state.frequencyDomain;
    case NotFrequencyDomain: return !state.frequencyDomain;
    case FrequencyDomain: return state.frequencyDomain;
    case DatabaseOption: return !state.frequencyDomain && state.databaseOption == 1170;
    case NoOptimisation: return state.optimisationOption == 1177;
    case DriftOption: return state.driftOption == 1115;
    case NotDriftOption: return state.driftOption != 1115;
    }
    return false;
}

// Calls the rows in order and ANDs their results into `ok`. A row whose condition
// fails is not called and contributes nothing, except that the damping blocks left
// out by a failed damping check make the file's result false.
void runRows(Conversion& conversion, TextFile& out, const std::string& folder,
             std::span<const BlockRow> rows, FrameState& state, bool& ok) {
    for (const BlockRow& row : rows) {
        if (!conditionHolds(row.when, state)) {
            if (row.when == DampingAllowed) ok = false;
            continue;
        }
        if (row.role == BlockRole::DampingCheck) {
            // An unbuilt damping check holds.
            state.dampingHeld = row.check ? row.check(conversion) : true;
            continue;
        }
        bool result = true;
        if (row.write) result = row.write(conversion, out);
        else if (row.writeWithFolder) result = row.writeWithFolder(conversion, out, folder);
        else if (row.writeWithArguments)
            result = row.writeWithArguments(conversion, out, folder, row.arguments);
        else if (row.check) result = row.check(conversion);
        // else: the block's writer is not built yet; nothing is written.
        ok = ok && result;
    }
}

}  // namespace

std::span<const BlockRow> modelBlockRows() { return kModelRows; }
std::span<const BlockRow> loadCaseBlockRows() { return kLoadCaseRows; }

bool writeNoOptimise(Conversion&, TextFile& out) {
    out.print("\n*%s\n", "NO OPTIMISE");
    return true;
}

bool writeAnalysisFile(Conversion& conversion, TextFile& out, const std::string& folder) {
    return writeAnalysisFile(conversion, out, folder, kModelRows, kLoadCaseRows);
}

bool writeAnalysisFile(Conversion& conversion, TextFile& out, const std::string& folder,
                       std::span<const BlockRow> modelRows,
                       std::span<const BlockRow> loadCaseRows) {
    if (!conversion.log.open()) return false;

    const Catalogue& catalogue = conversion.catalogue;
    FrameState state;
    state.frequencyDomain = catalogue.optionValue(1006) == 1185;
    state.databaseOption = catalogue.optionValue(1009);
    state.optimisationOption = catalogue.optionValue(1020);
    state.driftOption = catalogue.optionValue(1010);
    conversion.frequencyDomain = state.frequencyDomain;
    conversion.restart = holdsData(conversion, findMenu(conversion, 1153));

    registerElementSets(conversion, findMenu(conversion, 1007));  // its result is not used

    bool ok = true;
    if (!conversion.restart) {
        out.print("\n%s\n", "$MODEL");
        ok = writeCommentHeader(conversion, out);
        runRows(conversion, out, folder, modelRows, state, ok);
    }

    out.print("\n%s\n", "$LOAD CASE");
    runRows(conversion, out, folder, loadCaseRows, state, ok);

    reportUnusedSets(conversion, ok);
    conversion.log.restoreCursor();
    const bool logged = conversion.log.errorBlock(&out);
    return ok && logged;
}

}  // namespace kv3d
