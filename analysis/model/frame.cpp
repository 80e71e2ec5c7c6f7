/*
 * Writes the body of the analysis keyword file by walking two ordered tables of block rows, so the
 * order of the rows is the order of the blocks in the output. Both writeAnalysisFile overloads
 * hand writeKeywordFile a body that ends in writeSections, which sets the run's state in the
 * Conversion, prints the section titles and passes the tables to runRows. Conditions and writers
 * share that Conversion, so a row can depend on what an earlier one left there. The damping check
 * must therefore stay ahead of the rows conditioned on dampingAllowed. A restart run leaves out
 * the model section.
 */
#include "analysis/model/frame.h"

#include "analysis/loadcase/analysis_kind.h"
#include "analysis/loadcase/analysis_type.h"
#include "analysis/loadcase/boundary.h"
#include "analysis/loadcase/current.h"
#include "analysis/loadcase/damping.h"
#include "analysis/loadcase/loads.h"
#include "analysis/loadcase/name.h"
#include "analysis/loadcase/ocean.h"
#include "analysis/loadcase/output_requests.h"
#include "analysis/loadcase/seabed.h"
#include "analysis/loadcase/slugs.h"
#include "analysis/loadcase/solution_control.h"
#include "analysis/loadcase/vessel_motions.h"
#include "analysis/loadcase/waves.h"
#include "analysis/loadcase/winches_viv.h"
#include "analysis/model/attachments.h"
#include "analysis/model/coatings.h"
#include "analysis/model/comment_header.h"
#include "analysis/model/floating_bodies.h"
#include "analysis/model/geometric_properties.h"
#include "analysis/model/guides.h"
#include "analysis/model/hydrodynamic_properties.h"
#include "analysis/model/mass.h"
#include "analysis/model/mesh.h"
#include "analysis/model/vessels.h"
#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "writer_common/file_blocks.h"
#include "writer_common/menu_access.h"

namespace kv3d {

namespace {

using namespace ids::analysis;

// The model section, in the order the engines expect its blocks.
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
    {.label = "RIGID SURFACE", .write = writeRigidSurface},
    {.label = "ELASTIC SURFACE", .write = writeElasticSurface},
    {.label = "MASS", .write = writeMass},
    {.label = "POISSON", .write = writePoisson},
    {.label = "COATINGS", .write = writeCoatings},
    {.label = "MOONPOOL", .write = writeMoonpools},
    {.label = "NONLINEAR STIFFENER", .write = writeNonlinearStiffeners},
    {.label = "GUIDE", .write = writeGuides},
    {.label = "ELEMENT SETS", .write = writeElementSets},
    {.label = "VESSEL", .write = writeVessels},
    {.label = "CALM MODEL", .write = writeCalmModel},
    {.label = "MOORED VESSEL", .write = writeMooredVessel},
    {.label = "DAMPER", .write = writeDampers},
    {.label = "DAMPER DATA", .write = writeDamperData},
    {.label = "FLEX JOINT", .write = writeFlexJoints},
    {.label = "P-Y", .write = writePYCurves},
    {.label = "PIP SECTION", .write = writePipInPipeSections},
    {.label = "PIP CONNECTION", .write = writePipInPipeConnections},
    {.label = "PIP STIFFNESS", .write = writePipInPipeStiffness},
    {.label = "CLASHING", .write = writeClashing},
    {.label = "EMBEDMENT", .write = writeEmbedment},
    {.label = "FLOATING BODY", .write = writeFloatingBodies},
    {.label = "WAMIT", .write = writeWamit},
    {.label = "ADDED MASS", .write = writeAddedMass},
    {.label = "RADIATION DAMPING", .write = writeRadiationDamping},
    {.label = "VISCOUS DRAG",
     .write = writeFileBlock,
     .arguments = {.keyword = "VISCOUS DRAG",
                   .menuId = menu::kViscousDragViscousDragCoefficientsFile_1217}},
    {.label = "HYDRODYNAMIC COUPLING", .write = writeHydrodynamicCoupling},
    {.label = "RAO FORMAT", .write = writeRaoFormat},
};

// The load-case section. The damping check prints nothing: its result decides
// whether DAMPING and DAMPING RATIO are written.
constexpr BlockRow kLoadCaseRows[] = {
    {.label = "NAME", .write = writeName},
    {.label = "ANALYSIS TYPE", .write = writeAnalysisType},
    {.label = "BOUNDARY", .write = writeBoundary},
    {.label = "LOAD (constant, distributed, harmonic)", .write = writeLoads},
    {.label = "LOAD (subroutine)", .write = writeSubroutineLoads},
    {.label = "RAO,LOAD", .write = writeVesselLoadRao},
    {.label = "WINCH", .write = writeWinch},
    {.label = "wave blocks", .write = writeWaves},
    {.label = "current blocks", .write = writeCurrent},
    {.label = "INTERNAL FLUID", .write = writeInternalFluid},
    {.label = "TEMPERATURE", .write = writeTemperature},
    {.label = "CLASHING SOLUTION", .write = writeClashingSolution},
    {.label = "RAO", .write = writeRaos},
    {.label = "damping check", .write = writeDampingCheck, .role = BlockRole::DampingCheck},
    {.label = "DAMPING", .write = writeDamping, .when = when(dampingAllowed), .failsWhenSkipped = true},
    {.label = "DAMPING RATIO",
     .write = writeDampingRatio,
     .when = when(dampingAllowed),
     .failsWhenSkipped = true},
    {.label = "TIME", .write = writeTime},
    {.label = "TIME STEPPING", .write = writeTimeStepping, .when = unless(isFrequencyDomain)},
    {.label = "RESTART", .write = writeRestart},
    {.label = "NONLINEAR STATIC", .write = writeNonlinearStatic, .when = when(isFrequencyDomain)},
    {.label = "DATABASE", .write = writeDatabase, .when = when(databaseRequested)},
    {.label = "NO OPTIMISE",
     .write = writeNoOptimise,
     .when = optionIs(option::kBandwidthOptimisationOption,
                      value::BandwidthOptimisationOption::kNoOptimisation)},
    {.label = "NO SCAN", .write = writeNoScan},
    {.label = "TIMETRACE", .write = writeTimetrace},
    {.label = "INTEGRATION", .write = writeIntegration},
    {.label = "PRINT", .write = writePrint},
    {.label = "TOLERANCE", .write = writeTolerance},
    {.label = "CONSTRAINT", .write = writeConstraint},
    {.label = "WAKE INTERFERENCE", .write = writeWakeInterference},
    {.label = "UPSTREAM STRUCTURE", .write = writeUpstreamStructure},
    {.label = "VIV EFFECTS", .write = writeVivEffects},
    {.label = "VIV DRAG", .write = writeVivDrag},
    {.label = "SLUG", .write = writeSlugs},
    {.label = "OFFSET", .write = writeOffsets},
    {.label = "CALM LOAD", .write = writeCalmLoad},
    {.label = "DRIFT",
     .write = writeDrift,
     .when = optionIs(option::kVesselMotionDriftTypeOptions,
                      value::VesselMotionDriftTypeOptions::kDrift)},
    {.label = "VESSEL TIMETRACE",
     .write = writeVesselTimetrace,
     .when = optionIsNot(option::kVesselMotionDriftTypeOptions,
                         value::VesselMotionDriftTypeOptions::kDrift)},
    {.label = "VESSEL VELOCITY", .write = writeVesselVelocity},
    {.label = "NO FRICTION or FRICTION", .write = writeSeabedFriction},
    // Coefficient files of the moored vessels.
    {.label = "QTF",
     .write = writeCoefficientFile,
     .arguments = {.keyword = "QTF", .menuId = menu::kMooredVesselFilesSpecify, .column = "QTF File"}},
    {.label = "WIND COEFF",
     .write = writeCoefficientFile,
     .arguments = {.keyword = "WIND COEFF", .menuId = menu::kMooredVesselFilesSpecify,
                   .column = "Wind Coefficient File"}},
    {.label = "CURRENT COEFF",
     .write = writeCoefficientFile,
     .arguments = {.keyword = "CURRENT COEFF", .menuId = menu::kMooredVesselFilesSpecify,
                   .column = "Current Coefficient File"}},
    {.label = "WIND", .write = writeWind},
    {.label = "THRUSTER", .write = writeThrusters},
    {.label = "MOMENTS", .write = writeMoments},
    // Floating-body coefficient files: keyword, menu and WAMIT flag.
    {.label = "FORCE RAO",
     .write = writeFileBlock,
     .arguments = {.keyword = "FORCE RAO", .menuId = menu::kCharacteristicsForceRAOFile_1209, .wamit = true}},
    {.label = "WIND COEFF FB",
     .write = writeFileBlock,
     .arguments = {.keyword = "WIND COEFF FB", .menuId = menu::kCharacteristicsWindForceCoefficientsFile_1210}},
    {.label = "CURRENT COEFF FB",
     .write = writeFileBlock,
     .arguments = {.keyword = "CURRENT COEFF FB",
                   .menuId = menu::kCharacteristicsCurrentForceCoefficientsFile_1211}},
    {.label = "QTF FB",
     .write = writeFileBlock,
     .arguments = {.keyword = "QTF FB", .menuId = menu::kCharacteristicsQTFCoefficientsFile_1212, .wamit = true}},
    {.label = "QTF CALIBRATION FB",
     .write = writeFileBlock,
     .arguments = {.keyword = "QTF CALIBRATION FB",
                   .menuId = menu::kCharacteristicsQTFCalibrationCoefficientsFile, .wamit = true}},
};

// Calls the rows in order and ANDs their results into `ok`. A row whose condition
// fails is not called and contributes nothing, unless it fails when skipped.
void runRows(BlockContext& context, std::span<const BlockRow> rows, bool& ok) {
    // The conversion is one object shared by the rows, while the arguments differ from row to row.
    // State that a writer leaves in it is visible to the conditions and writers after it.
    Conversion& conversion = context.conversion;
    for (const BlockRow& row : rows) {
        // The condition is evaluated when the loop reaches the row, not for the table in advance.
        // That is what lets the stored damping result steer the rows further down.
        if (!row.when.holds(conversion)) {
            // When the damping check has failed, DAMPING and DAMPING RATIO are skipped and turn
            // the result false here. TIME STEPPING, skipped in a frequency-domain run, lacks the
            // flag and leaves the result as it was.
            if (row.failsWhenSkipped) ok = false;
            continue;
        }
        // This test comes after the condition, so a row without a writer can still fail the file
        // if its condition does not hold and failsWhenSkipped is set.
        if (!row.write) continue;  // a row without a writer prints nothing
        // The row gets a context of its own, built from the frame's context and the row's
        // arguments. The next row starts again from the frame's context, so the keyword, menu and
        // column of one coefficient file do not carry over to the next.
        BlockContext rowContext = context.with(row.arguments);
        // The writer is called before its result is combined. Writing ok && row.write(rowContext)
        // instead would short-circuit and drop the blocks after the first failure. With results
        // true, false, true, the three writers run and the final result is false.
        const bool result = row.write(rowContext);
        // The check's result is stored, not ANDed, so a false here does not fail the file by
        // itself. It reaches the result through the skipped damping rows. A table that has the
        // check but none of those rows would not report it.
        if (row.role == BlockRole::DampingCheck) conversion.writer.analysis.dampingHeld = result;
        else ok = ok && result;
    }
}

// Views of the two tables, without ownership. The arrays behind them must stay alive until
// writeSections has returned, which matters for tables supplied by a caller.
struct Sections {
    // Used in a run that is not a restart; otherwise its writers are not called and cannot affect
    // the result.
    std::span<const BlockRow> model;
    // Used in both kinds of run, after the model rows when there are any.
    std::span<const BlockRow> loadCase;
};

// Returns the AND of the comment header's result and those of the rows that count. A failure does
// not end the output early: the remaining rows and the load-case section are still written, so one
// run can report the problems of several blocks.
bool writeSections(BlockContext& context, const Sections& sections) {
    Conversion& conversion = context.conversion;
    // This and the next two assignments come before the comment header and the first row, so that
    // code reading the state during the run finds values for this run, not those of an earlier
    // one.
    conversion.frequencyDomain = isFrequencyDomain(conversion);
    // A run counts as a restart when the Restart menu holds data; there is no separate switch. The
    // RESTART row has no condition of its own, so its writer is called in either case.
    conversion.restart = holdsData(conversion, context.menu(menu::kRestart));
    // Clears what an earlier file written with the same Conversion left behind. Without it an old
    // dampingHeld would remain until the check row runs, or throughout if the given table has no
    // such row.
    conversion.writer.analysis = {};

    // Starting from true makes an omitted model section neutral: on a restart the result depends
    // on the load-case rows alone.
    bool ok = true;
    if (!conversion.restart) {
        context.out.print("\n%s\n", "$MODEL");
        // Plain assignment is enough because nothing has been combined yet. runRows then ANDs into
        // this value, so a failed header cannot be turned back to true by the rows that follow.
        ok = writeCommentHeader(conversion, context.out);
        runRows(context, sections.model, ok);
    }
    // Printed outside the restart branch, so a restart file has this as the first section title
    // from the frame.
    context.out.print("\n%s\n", "$LOAD CASE");
    runRows(context, sections.loadCase, ok);
    return ok;
}

}  // namespace

// The span refers to a table with static storage, so a caller may keep it for the life of the
// program. It can also be cut into subspans and given to the writeAnalysisFile overload that takes
// tables.
std::span<const BlockRow> modelBlockRows() { return kModelRows; }
std::span<const BlockRow> loadCaseBlockRows() { return kLoadCaseRows; }

// Prints unconditionally and cannot fail. The test of the bandwidth option sits in the table row,
// so a caller that bypasses the table has to make that test itself.
bool writeNoOptimise(BlockContext& context) {
    context.out.print("\n*%s\n", "NO OPTIMISE");
    return true;
}

// Has the plain signature of a file body, so it can be passed to writeKeywordFile directly. The
// overload with caller-supplied tables needs a lambda instead, because its body has to carry the
// tables along.
bool writeAnalysisBlocks(BlockContext& context) {
    return writeSections(context, Sections{kModelRows, kLoadCaseRows});
}

bool writeAnalysisFile(Conversion& conversion, TextFile& out) {
    return writeKeywordFile(conversion, out, kAnalysisFileSettings, writeAnalysisBlocks);
}

bool writeAnalysisFile(Conversion& conversion, TextFile& out, std::span<const BlockRow> modelRows,
                       std::span<const BlockRow> loadCaseRows) {
    // The lambda below captures this local by reference, so it must be run before this function
    // returns. A service that stored the body for later would be left with a dangling reference.
    const Sections sections{modelRows, loadCaseRows};
    return writeKeywordFile(conversion, out, kAnalysisFileSettings,
                            [&](BlockContext& context) { return writeSections(context, sections); });
}

}  // namespace kv3d
