#include "analysis/model/frame.h"

#include "analysis/loadcase/analysis_kind.h"
#include "analysis/loadcase/analysis_type.h"
#include "analysis/loadcase/boundary.h"
#include "analysis/loadcase/current.h"
#include "analysis/loadcase/loads.h"
#include "analysis/loadcase/name.h"
#include "analysis/loadcase/ocean.h"
#include "analysis/loadcase/slugs.h"
#include "analysis/loadcase/waves.h"
#include "analysis/model/attachments.h"
#include "analysis/model/coatings.h"
#include "analysis/model/comment_header.h"
#include "analysis/model/geometric_properties.h"
#include "analysis/model/guides.h"
#include "analysis/model/hydrodynamic_properties.h"
#include "analysis/model/mass.h"
#include "analysis/model/mesh.h"
#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "writer_common/menu_access.h"

namespace kv3d {

namespace {

using namespace ids::analysis;

// The model section, in the order the engines expect its blocks. Rows with only a
// label are blocks whose writers are not built yet.
constexpr BlockRow kModelRows[] = {
    {.label = "OCEAN", .write = writeOcean},
    {.label = "NODE", .write = writeNodes},
    {.label = "EQUIVALENT", .write = writeEquivalences},
    {.label = "CABLE, NODE,CURVILINEAR", .write = writeCables},
    {.label = "ELEMENT", .write = writeElements},
    {.label = "GEOMETRIC SETS, TAPER", .write = writeGeometricSets},
    {.label = "BENDING HYSTERESIS", .write = writeBendingHysteresis},
    {.label = "HYDRODYNAMIC SETS", .write = writeHydrodynamicSets},
    {.label = "DRAG LIFT", .write = writeDragLift},
    {.label = "STRESS/STRAIN", .write = writeStressStrain},
    {.label = "STRESS/STRAIN DIRECT", .write = writeStressStrainDirect},
    {.label = "NODE,AUXILIARY", .write = writeAuxiliaryNodes},
    {.label = "ELEMENT,AUXILIARY", .write = writeAuxiliaryElements},
    {.label = "AUXILIARY", .write = writeAuxiliaryBodies},
    {.label = "PANEL,AUXILIARY", .write = writeAuxiliaryPanels},
    {.label = "PANEL SECTIONS,AUXILIARY", .write = writePanelSections},
    {.label = "PROPERTIES", .write = writeStressRecoveryProperties},
    {.label = "HINGE", .write = writeHinges},
    {.label = "NODE SPRING", .write = writeNodeSprings},
    {.label = "STIFFENER", .write = writeStiffeners},
    {.label = "LOCAL AXIS SYSTEM", .write = writeLocalAxes},
    {.label = "POINT BUOY", .write = writePointBuoys},
    {.label = "SPRING ELEMENT", .write = writeSpringElements},
    {.label = "DRAG CHAIN", .write = writeDragChains},
    {.label = "RIGID SURFACE"},
    {.label = "ELASTIC SURFACE"},
    {.label = "MASS", .write = writeMass},
    {.label = "POISSON", .write = writePoisson},
    {.label = "COATINGS", .write = writeCoatings},
    {.label = "MOONPOOL", .write = writeMoonpools},
    {.label = "NONLINEAR STIFFENER", .write = writeNonlinearStiffeners},
    {.label = "GUIDE", .write = writeGuides},
    {.label = "ELEMENT SETS"},
    {.label = "VESSEL"},
    {.label = "CALM MODEL"},
    {.label = "MOORED VESSEL"},
    {.label = "DAMPER", .write = writeDampers},
    {.label = "DAMPER DATA", .write = writeDamperData},
    {.label = "FLEX JOINT", .write = writeFlexJoints},
    {.label = "P-Y", .write = writePYCurves},
    {.label = "PIP SECTION", .write = writePipInPipeSections},
    {.label = "PIP CONNECTION", .write = writePipInPipeConnections},
    {.label = "PIP STIFFNESS", .write = writePipInPipeStiffness},
    {.label = "CLASHING", .write = writeClashing},
    {.label = "EMBEDMENT", .write = writeEmbedment},
    {.label = "FLOATING BODY"},
    {.label = "WAMIT"},
    {.label = "ADDED MASS"},
    {.label = "RADIATION DAMPING"},
    {.label = "VISCOUS DRAG"},
    {.label = "HYDRODYNAMIC COUPLING"},
    {.label = "RAO FORMAT"},
};

// The load-case section. The damping check prints nothing: its result decides
// whether DAMPING and DAMPING RATIO are written; while its writer is not built it
// counts as holding.
constexpr BlockRow kLoadCaseRows[] = {
    {.label = "NAME", .write = writeName},
    {.label = "ANALYSIS TYPE", .write = writeAnalysisType},
    {.label = "BOUNDARY", .write = writeBoundary},
    {.label = "LOAD (constant, distributed, harmonic)", .write = writeLoads},
    {.label = "LOAD (subroutine)", .write = writeSubroutineLoads},
    {.label = "RAO,LOAD"},
    {.label = "WINCH"},
    {.label = "wave blocks", .write = writeWaves},
    {.label = "current blocks", .write = writeCurrent},
    {.label = "INTERNAL FLUID", .write = writeInternalFluid},
    {.label = "TEMPERATURE", .write = writeTemperature},
    {.label = "CLASHING SOLUTION"},
    {.label = "RAO"},
    {.label = "damping check", .role = BlockRole::DampingCheck},
    {.label = "DAMPING", .when = when(dampingAllowed), .failsWhenSkipped = true},
    {.label = "DAMPING RATIO", .when = when(dampingAllowed), .failsWhenSkipped = true},
    {.label = "TIME"},
    {.label = "TIME STEPPING", .when = unless(isFrequencyDomain)},
    {.label = "RESTART"},
    {.label = "NONLINEAR STATIC", .when = when(isFrequencyDomain)},
    {.label = "DATABASE", .when = when(databaseRequested)},
    {.label = "NO OPTIMISE",
     .write = writeNoOptimise,
     .when = optionIs(option::kBandwidthOptimisationOption,
                      value::BandwidthOptimisationOption::kNoOptimisation)},
    {.label = "NO SCAN"},
    {.label = "TIMETRACE"},
    {.label = "INTEGRATION"},
    {.label = "PRINT"},
    {.label = "TOLERANCE"},
    {.label = "CONSTRAINT"},
    {.label = "WAKE INTERFERENCE"},
    {.label = "UPSTREAM STRUCTURE"},
    {.label = "VIV EFFECTS"},
    {.label = "VIV DRAG"},
    {.label = "SLUG", .write = writeSlugs},
    {.label = "OFFSET"},
    {.label = "CALM LOAD"},
    {.label = "DRIFT",
     .when = optionIs(option::kVesselMotionDriftTypeOptions,
                      value::VesselMotionDriftTypeOptions::kDrift)},
    {.label = "VESSEL TIMETRACE",
     .when = optionIsNot(option::kVesselMotionDriftTypeOptions,
                         value::VesselMotionDriftTypeOptions::kDrift)},
    {.label = "VESSEL VELOCITY"},
    {.label = "NO FRICTION or FRICTION"},
    // Coefficient files of the moored vessels.
    {.label = "QTF",
     .arguments = {.keyword = "QTF", .menuId = menu::kMooredVesselFilesSpecify, .column = "QTF File"}},
    {.label = "WIND COEFF",
     .arguments = {.keyword = "WIND COEFF", .menuId = menu::kMooredVesselFilesSpecify,
                   .column = "Wind Coefficient File"}},
    {.label = "CURRENT COEFF",
     .arguments = {.keyword = "CURRENT COEFF", .menuId = menu::kMooredVesselFilesSpecify,
                   .column = "Current Coefficient File"}},
    {.label = "WIND"},
    {.label = "THRUSTER"},
    {.label = "MOMENTS"},
    // Floating-body coefficient files: keyword, menu and WAMIT flag.
    {.label = "FORCE RAO",
     .arguments = {.keyword = "FORCE RAO", .menuId = menu::kCharacteristicsForceRAOFile_1209, .wamit = true}},
    {.label = "WIND COEFF FB",
     .arguments = {.keyword = "WIND COEFF FB", .menuId = menu::kCharacteristicsWindForceCoefficientsFile_1210}},
    {.label = "CURRENT COEFF FB",
     .arguments = {.keyword = "CURRENT COEFF FB",
                   .menuId = menu::kCharacteristicsCurrentForceCoefficientsFile_1211}},
    {.label = "QTF FB",
     .arguments = {.keyword = "QTF FB", .menuId = menu::kCharacteristicsQTFCoefficientsFile_1212, .wamit = true}},
    {.label = "QTF CALIBRATION FB",
     .arguments = {.keyword = "QTF CALIBRATION FB",
                   .menuId = menu::kCharacteristicsQTFCalibrationCoefficientsFile, .wamit = true}},
};

// Calls the rows in order and ANDs their results into `ok`. A row whose condition
// fails is not called and contributes nothing, unless it fails when skipped.
void runRows(BlockContext& context, std::span<const BlockRow> rows, bool& ok) {
    Conversion& conversion = context.conversion;
    for (const BlockRow& row : rows) {
        if (!row.when.holds(conversion)) {
            if (row.failsWhenSkipped) ok = false;
            continue;
        }
        if (!row.write) continue;  // not built yet: nothing is written
        BlockContext rowContext = context.with(row.arguments);
        const bool result = row.write(rowContext);
        if (row.role == BlockRole::DampingCheck) conversion.writer.analysis.dampingHeld = result;
        else ok = ok && result;
    }
}

struct Sections {
    std::span<const BlockRow> model;
    std::span<const BlockRow> loadCase;
};

bool writeSections(BlockContext& context, const Sections& sections) {
    Conversion& conversion = context.conversion;
    conversion.frequencyDomain = isFrequencyDomain(conversion);
    conversion.restart = holdsData(conversion, context.menu(menu::kRestart));
    conversion.writer.analysis = {};

    bool ok = true;
    if (!conversion.restart) {
        context.out.print("\n%s\n", "$MODEL");
        ok = writeCommentHeader(conversion, context.out);
        runRows(context, sections.model, ok);
    }
    context.out.print("\n%s\n", "$LOAD CASE");
    runRows(context, sections.loadCase, ok);
    return ok;
}

}  // namespace

std::span<const BlockRow> modelBlockRows() { return kModelRows; }
std::span<const BlockRow> loadCaseBlockRows() { return kLoadCaseRows; }

bool writeNoOptimise(BlockContext& context) {
    context.out.print("\n*%s\n", "NO OPTIMISE");
    return true;
}

bool writeAnalysisBlocks(BlockContext& context) {
    return writeSections(context, Sections{kModelRows, kLoadCaseRows});
}

bool writeAnalysisFile(Conversion& conversion, TextFile& out) {
    return writeKeywordFile(conversion, out, kAnalysisFileSettings, writeAnalysisBlocks);
}

bool writeAnalysisFile(Conversion& conversion, TextFile& out, std::span<const BlockRow> modelRows,
                       std::span<const BlockRow> loadCaseRows) {
    const Sections sections{modelRows, loadCaseRows};
    return writeKeywordFile(conversion, out, kAnalysisFileSettings,
                            [&](BlockContext& context) { return writeSections(context, sections); });
}

}  // namespace kv3d
