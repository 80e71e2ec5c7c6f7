// The analysis conversion routine and its conversions. Most conversions copy
// columns of a legacy menu into a current menu and are rows of `kDirect`; those
// that route rows or compute values are small named functions beside it; the
// random-wave family is in wave_spectrum.cpp. One loop runs them all in the order
// of `kOrder`, which matters beyond the chains (1562 before 1566, 1541 before
// 1565): 1512 and then 1502 both fill the single-row 1168, and the later wins.
#include "analysis/import/conversions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/import/legacy_source.h"
#include "analysis/import/wave_spectrum.h"
#include "base/text.h"
#include "catalogue/reader/import_access.h"
#include "catalogue/tables/ids.h"
#include "conversion/conversion.h"
#include "validation/value_check.h"

namespace kv3d {

namespace {

namespace menu = ids::analysis::menu;
namespace option = ids::analysis::option;
namespace value = ids::analysis::value;
namespace column = ids::analysis::column;

// ---- The table of direct conversions ---------------------------------------

enum class Rows { First, All };

// A test or a hook on the source's current row.
using RowTest = bool (*)(const Conversion&, const MenuRows& row);
using RowHook = void (*)(Conversion&, const MenuRows& row);
using ConversionTest = bool (*)(const Conversion&);

// One target cell of a row: from a source column, or a constant text.
struct Move {
    // One table may name several target menus: k1502 spreads a single source row over three.
    int menu;
    // The target column is found by this text, and runDirect also compares it to see whether two
    // moves set the same column.
    const char* column;
    int source = -1;                 // 0-based source column; -1: `constant`
    // Read only when `source` is negative, and then it must not be null, because runDirect makes a
    // string_view of it. An empty text is allowed and is written as an empty cell.
    const char* constant = nullptr;
    // Asked on each row. A move that has a test is left out of the whole-column copy, since some
    // of its rows may be skipped.
    RowTest only = nullptr;          // the cell is set only when this holds
};

// `constant` stays null here, which is fine because a source column of 0 or more is what runDirect
// looks at first.
constexpr Move from(int target, const char* column, int source, RowTest only = nullptr) {
    return {target, column, source, nullptr, only};
}
// The source of -1 selects the text. It is written once for each converted row, so a source
// without rows gets no constant either.
constexpr Move fixed(int target, const char* column, const char* text) {
    return {target, column, -1, text, nullptr};
}

// Option 0 stands for no change. Only the option number is tested, so 0 remains usable as a value.
struct OptionChange {
    int option = 0;
    int value = 0;
};

// Rows of `kDirect` name just the members they need and the rest keep these defaults. The span
// refers to the constant tables above, which last as long as the program, so no copy of the moves
// is kept.
struct DirectConversion {
    int source;
    // With `First` at most one row is converted and the rows after it are not read.
    Rows rows;
    std::span<const Move> moves;
    // Only `Add` allows the quick ways, setColumn and setPassed. With `Overwrite` each cell goes
    // through ImportTarget::set, which is the one that is given the flag.
    ImportFlag flag = ImportFlag::Add;
    OptionChange option = {};          // applied after the source is emptied
    ConversionTest when = nullptr;     // otherwise nothing happens and the source keeps its data
    // A row that fails this test also gets no `after` call, yet it still counts as a row taken:
    // with `First`, no later row is tried in its place.
    RowTest rowWhen = nullptr;         // a row's cells are set only when it holds
    // The source row is still the current one when this runs, so the hook can read columns that no
    // move carries.
    RowHook after = nullptr;           // runs after each converted row's moves
};

// The column is a template parameter so that each use is a plain function that fits RowTest; a
// lambda that captured the column could not be stored in that pointer.
template <int Column>
bool notEmpty(const Conversion&, const MenuRows& row) {
    return !row.at(Column).empty();
}

// The comparison is exact, so "yes" or an empty cell counts as no. The source is still finished in
// that case, only its factor is not carried over.
bool modelledAsRegular(const Conversion&, const MenuRows& row) {
    return row.at(column::WaveEquivalentRegular_1506::kModelAsRegularWave) == "YES";
}

// The option is looked up when the conversion is about to run, not when the table is built, so it
// reflects what the catalogue holds at that moment.
bool staticAnalysis(const Conversion& conversion) {
    return conversion.catalogue.optionValue(option::kAnalysisType) == value::AnalysisType::kStatic;
}

// 1501's Hilber-Hughes coefficient, when given and menu 1180 holds none yet: the
// updated damping formulation and Hilber-Hughes time stepping with it.
void hilberHughesFromDamping(Conversion& conversion, const MenuRows& row) {
    // This is a view and not a copy, so it has to be used while the source row is still current.
    // That holds here because runDirect finishes the source after its hooks.
    const std::string_view coefficient = row.at(column::Damping_1501::kHilberHughesDampingCoefficient);
    const Menu* hilberHughes = conversion.catalogue.findMenu(menu::kTimeSteppingHilberHughes);
    // A menu that is not found counts as holding no data, and the pointer is tested before it is
    // followed. Data already in the target menu wins over the legacy coefficient.
    if (coefficient.empty() || (hilberHughes && conversion.catalogue.holdsData(*hilberHughes))) return;
    // The formulation, the time stepping option and the coefficient change together or not at all,
    // because the return above comes before the first of them.
    setImportCell(conversion, menu::kDampingFormulation, "Damping Formulation", "UPDATED");
    setImportOption(conversion, option::kTimeStepping, value::TimeStepping::kHilberHughes);
    setImportCell(conversion, menu::kTimeSteppingHilberHughes, "Hilber Hughes damping coefficient",
                  coefficient);
}

// The two coefficients are moved from the legacy row, while the element set is written as the
// constant "All".
constexpr Move k1501[] = {
    fixed(menu::kDamping_1154, "Element Set Name", "All"),
    from(menu::kDamping_1154, "Stiffness Damping Coefficient",
         column::Damping_1501::kStiffnessDampingCoefficient),
    from(menu::kDamping_1154, "Mass Damping Coefficient", column::Damping_1501::kMassDampingCoefficient),
};
// The duration and the probability go to the same cells that k1512 fills, and 1502 runs later. The
// test on the probability keeps an empty one from being passed on after 1512 has supplied a value;
// the duration has no such test and is passed on as it stands.
constexpr Move k1502[] = {
    from(menu::kTimetraceSpectra, "No. of Ensembles",
         column::RandomSeaPostprocessingSettings::kNoOfEnsembles),
    from(menu::kTimetraceSpectra, "Time Step", column::RandomSeaPostprocessingSettings::kTimeStep),
    from(menu::kTimetraceStatistics, "Start Time", column::RandomSeaPostprocessingSettings::kStartTime),
    from(menu::kExtremeValuesRayleigh, "Storm Duration", column::RandomSeaPostprocessingSettings::kDuration),
    from(menu::kExtremeValuesRayleigh, "Probability, p",
         column::RandomSeaPostprocessingSettings::kProbabilityP,
         notEmpty<column::RandomSeaPostprocessingSettings::kProbabilityP>),
};
// The single legacy curvature column goes to "Local-y Curvature"; the other columns keep their
// names.
constexpr Move k1504[] = {
    from(menu::kDatabaseCustomOptions_1152, "Statistics", column::DatabaseCustomOptions_1504::kStatistics),
    from(menu::kDatabaseCustomOptions_1152, "Statistics Start Time",
         column::DatabaseCustomOptions_1504::kStatisticsStartTime),
    from(menu::kDatabaseCustomOptions_1152, "Motion", column::DatabaseCustomOptions_1504::kMotion),
    from(menu::kDatabaseCustomOptions_1152, "Velocity", column::DatabaseCustomOptions_1504::kVelocity),
    from(menu::kDatabaseCustomOptions_1152, "Acceleration",
         column::DatabaseCustomOptions_1504::kAcceleration),
    from(menu::kDatabaseCustomOptions_1152, "Reactions", column::DatabaseCustomOptions_1504::kReactions),
    from(menu::kDatabaseCustomOptions_1152, "Axial Force", column::DatabaseCustomOptions_1504::kAxialForce),
    from(menu::kDatabaseCustomOptions_1152, "Local-y Shear Force",
         column::DatabaseCustomOptions_1504::kLocalYShearForce),
    from(menu::kDatabaseCustomOptions_1152, "Local-z Shear Force",
         column::DatabaseCustomOptions_1504::kLocalZShearForce),
    from(menu::kDatabaseCustomOptions_1152, "Torque", column::DatabaseCustomOptions_1504::kTorque),
    from(menu::kDatabaseCustomOptions_1152, "Local-y Bending Moment",
         column::DatabaseCustomOptions_1504::kLocalYBendingMoment),
    from(menu::kDatabaseCustomOptions_1152, "Local-z Bending Moment",
         column::DatabaseCustomOptions_1504::kLocalZBendingMoment),
    from(menu::kDatabaseCustomOptions_1152, "Effective Tension",
         column::DatabaseCustomOptions_1504::kEffectiveTension),
    from(menu::kDatabaseCustomOptions_1152, "Local-y Curvature",
         column::DatabaseCustomOptions_1504::kCurvature),
    from(menu::kDatabaseCustomOptions_1152, "Elements", column::DatabaseCustomOptions_1504::kElements),
};
// All three moves read a source column, have no test and go to different target columns, so
// runDirect can offer each of them to setColumn.
constexpr Move k1505[] = {
    from(menu::kGeneralisedStressStrainCurves, "Curve Name",
         column::NonLinearMaterialStressStrainCurves::kCurveName),
    from(menu::kGeneralisedStressStrainCurves, "Generalised Stress",
         column::NonLinearMaterialStressStrainCurves::kGeneralisedStress),
    from(menu::kGeneralisedStressStrainCurves, "Generalised Strain",
         column::NonLinearMaterialStressStrainCurves::kGeneralisedStrain),
};
// The only cell taken from 1506, and only when modelledAsRegular holds for its first row.
constexpr Move k1506[] = {from(menu::kWaveEquivalentRegular_1073, "Factor for Wave Period",
                               column::WaveEquivalentRegular_1506::kFactorForWavePeriod)};
constexpr Move k1507[] = {
    from(menu::kBoundarySinusoidal_1092, "Node", column::BoundarySinusoidal_1507::kNode),
    from(menu::kBoundarySinusoidal_1092, "DOF", column::BoundarySinusoidal_1507::kDOF),
    from(menu::kBoundarySinusoidal_1092, "Amplitude", column::BoundarySinusoidal_1507::kAmplitude),
    from(menu::kBoundarySinusoidal_1092, "Phase", column::BoundarySinusoidal_1507::kPhase),
    from(menu::kBoundarySinusoidal_1092, "Period", column::BoundarySinusoidal_1507::kPeriod),
};
// One row feeds two menus. Neither move has a test, so a missing file name is passed on as an
// empty text.
constexpr Move k1508[] = {
    from(menu::kBoundarySubroutineFile, "Subroutine File", column::SubroutineFiles::kBCSubroutineFile),
    from(menu::kVesselMotionDriftSubroutineFile, "Subroutine File",
         column::SubroutineFiles::kDriftSubroutineFile),
};
constexpr Move k1509[] = {from(menu::kTimetraceStorage, "Start Time", column::TimetraceStart::kStartTime)};
// The legacy elevation above the mudline is written to the column above datum with its number
// unchanged; no offset is applied here.
constexpr Move k1511[] = {
    from(menu::kCurrentPiecewiseLinear_1055, "Elevation Above Datum",
         column::CurrentPiecewiseLinear_1511::kElevationAboveMudline),
    from(menu::kCurrentPiecewiseLinear_1055, "Velocity", column::CurrentPiecewiseLinear_1511::kVelocity),
    from(menu::kCurrentPiecewiseLinear_1055, "Direction", column::CurrentPiecewiseLinear_1511::kDirection),
};
// These are the same two cells that k1502 writes. The entry in `kDirect` also switches the extreme
// values type to Rayleigh, the kind of menu the values have moved to.
constexpr Move k1512[] = {
    from(menu::kExtremeValuesRayleigh, "Storm Duration", column::ExtremeValuesOchi::kDuration),
    from(menu::kExtremeValuesRayleigh, "Probability, p", column::ExtremeValuesOchi::kProbabilityP),
};
// 1515 and 1517 both fill menu 1095, and 1515 comes first in `kOrder`. This one has neither a
// surface file nor characteristic lengths to give.
constexpr Move k1515[] = {
    from(menu::kElasticSurface_1095, "Seabed Stiffness", column::ElasticSurface_1515::kSeabedStiffness),
    from(menu::kElasticSurface_1095, "Longitudinal Coefficient of Friction",
         column::ElasticSurface_1515::kLongitudinalCoefficientOfFriction),
    from(menu::kElasticSurface_1095, "Transverse Coefficient of Friction",
         column::ElasticSurface_1515::kTransverseCoefficientOfFriction),
    from(menu::kElasticSurface_1095, "Slope", column::ElasticSurface_1515::kSlope),
    from(menu::kElasticSurface_1095, "Lateral Seabed Stiffness",
         column::ElasticSurface_1515::kLateralSeabedStiffness),
    from(menu::kElasticSurface_1095, "Suction Stiffness", column::ElasticSurface_1515::kSuctionStiffness),
    from(menu::kElasticSurface_1095, "Suction Zone Extent", column::ElasticSurface_1515::kSuctionZoneExtent),
};
// The legacy menu has one maximum characteristic length where the current one has two, so the same
// source column is read twice, for the longitudinal and for the transverse column.
constexpr Move k1517[] = {
    from(menu::kElasticSurface_1095, "Seabed Stiffness", column::ElasticSurface_1517::kSeabedStiffness),
    from(menu::kElasticSurface_1095, "Longitudinal Coefficient of Friction",
         column::ElasticSurface_1517::kLongitudinalCoefficientOfFriction),
    from(menu::kElasticSurface_1095, "Transverse Coefficient of Friction",
         column::ElasticSurface_1517::kTransverseCoefficientOfFriction),
    from(menu::kElasticSurface_1095, "Slope", column::ElasticSurface_1517::kSlope),
    from(menu::kElasticSurface_1095, "Arbitrary Surface File",
         column::ElasticSurface_1517::kArbitrarySurfaceFile),
    from(menu::kElasticSurface_1095, "Lateral Seabed Stiffness",
         column::ElasticSurface_1517::kLateralSeabedStiffness),
    from(menu::kElasticSurface_1095, "Suction Stiffness", column::ElasticSurface_1517::kSuctionStiffness),
    from(menu::kElasticSurface_1095, "Suction Zone Extent", column::ElasticSurface_1517::kSuctionZoneExtent),
    from(menu::kElasticSurface_1095, "Max Longitudinal Characteristic Length",
         column::ElasticSurface_1517::kMaximumCharacteristicLength),
    from(menu::kElasticSurface_1095, "Max Transverse Characteristic Length",
         column::ElasticSurface_1517::kMaximumCharacteristicLength),
};
// As in k1517, the single characteristic length is written to both directions.
constexpr Move k1518[] = {
    from(menu::kRigidSurface_1094, "Longitudinal Coefficient of Friction",
         column::RigidSurface_1518::kLongitudinalCoefficientOfFriction),
    from(menu::kRigidSurface_1094, "Transverse Coefficient of Friction",
         column::RigidSurface_1518::kTransverseCoefficientOfFriction),
    from(menu::kRigidSurface_1094, "Slope", column::RigidSurface_1518::kSlope),
    from(menu::kRigidSurface_1094, "Arbitrary Surface File",
         column::RigidSurface_1518::kArbitrarySurfaceFile),
    from(menu::kRigidSurface_1094, "Max Longitudinal Characteristic Length",
         column::RigidSurface_1518::kMaximumCharacteristicLength),
    from(menu::kRigidSurface_1094, "Max Transverse Characteristic Length",
         column::RigidSurface_1518::kMaximumCharacteristicLength),
};
constexpr Move k1519[] = {
    from(menu::kBoundaryVessel_1086, "Vessel", column::BoundaryVessel_1519::kVessel),
    from(menu::kBoundaryVessel_1086, "Node", column::BoundaryVessel_1519::kNode),
    from(menu::kBoundaryVessel_1086, "DOF", column::BoundaryVessel_1519::kDOF),
    from(menu::kBoundaryVessel_1086, "Displacement", column::BoundaryVessel_1519::kDisplacement),
};
// The one legacy coefficient is taken as the stiffness damping coefficient, with its value
// unchanged.
constexpr Move k1520[] = {from(menu::kFrequencyDomainDamping, "Stiffness Damping Coefficient",
                               column::Damping_1520::kDampingCoefficient)};
constexpr Move k1522[] = {
    from(menu::kConstantLoadsPoint, "Node", column::LoadsPoint::kNode),
    from(menu::kConstantLoadsPoint, "Coordinate Direction", column::LoadsPoint::kCoordinateDirection),
    from(menu::kConstantLoadsPoint, "Load Value", column::LoadsPoint::kLoadValue),
};
constexpr Move k1523[] = {
    from(menu::kRAOFiles, "Vessel", column::VesselRAOFile::kVessel),
    from(menu::kRAOFiles, "Name of RAO File", column::VesselRAOFile::kNameOfRAOFile),
};
constexpr Move k1538[] = {
    from(menu::kNonlinearStatic_1201, "Number of steps", column::NonlinearStatic_1538::kNumberOfSteps),
    from(menu::kNonlinearStatic_1201, "Required tolerance measure",
         column::NonlinearStatic_1538::kRequiredToleranceMeasure),
    from(menu::kNonlinearStatic_1201, "Maximum number of iterations",
         column::NonlinearStatic_1538::kMaximumNumberOfIterations),
};
constexpr Move k1539[] = {
    from(menu::kWaveRegularAiry, "Amplitude", column::WaveOneRegular::kAmplitude),
    from(menu::kWaveRegularAiry, "Wave Period", column::WaveOneRegular::kWavePeriod),
    from(menu::kWaveRegularAiry, "Direction", column::WaveOneRegular::kDirection),
};
// The only table run with ImportFlag::Overwrite, so neither setColumn nor setPassed is used for
// it.
constexpr Move k1540[] = {from(menu::kRestart, "Restart File", column::Displaced::kNameOfRestartFile)};
// This fills 1565, which is itself a source. The values get to menu 1155 only when the conversion
// of 1565 runs afterwards.
constexpr Move k1541[] = {
    from(menu::kTolerance_1565, "Tolerance Measure", column::Tolerance_1541::kToleranceMeasure),
    from(menu::kTolerance_1565, "Maximum Number of Iterations",
         column::Tolerance_1541::kMaximumNumberOfIterations),
    from(menu::kTolerance_1565, "Small Torque Value", column::Tolerance_1541::kSmallTorqueValue),
    from(menu::kTolerance_1565, "Rigid Surface Threshold Penetration",
         column::Tolerance_1541::kRigidSurfaceThresholdPenetration),
    from(menu::kTolerance_1565, "Negative Reaction Value", column::Tolerance_1541::kNegativeReactionValue),
    from(menu::kTolerance_1565, "Guide Surface Negative Reaction Threshold",
         column::Tolerance_1541::kGuideSurfaceNegativeReactionThreshold),
};
// The rows read here may have been in the imported data or may have been put there just before by
// k1541; the moves are the same for both.
constexpr Move k1565[] = {
    from(menu::kTolerance_1155, "Tolerance Measure", column::Tolerance_1565::kToleranceMeasure),
    from(menu::kTolerance_1155, "Maximum Number of Iterations",
         column::Tolerance_1565::kMaximumNumberOfIterations),
    from(menu::kTolerance_1155, "Small Torque Value", column::Tolerance_1565::kSmallTorqueValue),
    from(menu::kTolerance_1155, "Rigid Surface Threshold Penetration",
         column::Tolerance_1565::kRigidSurfaceThresholdPenetration),
    from(menu::kTolerance_1155, "Negative Reaction Value", column::Tolerance_1565::kNegativeReactionValue),
};
constexpr Move k1543[] = {
    from(menu::kEmbedment, "Set Name", column::SeabedEmbedment::kSetName),
    from(menu::kEmbedment, "Embedment Ratio", column::SeabedEmbedment::kEmbedmentRatio),
    from(menu::kEmbedment, "Seabed Force", column::SeabedEmbedment::kSeabedForce),
};
// As with k1501, the set is the constant "All" beside the single value of the legacy row.
constexpr Move k1545[] = {
    fixed(menu::kPoissonSRatio_1098, "Element Set", "All"),
    from(menu::kPoissonSRatio_1098, "Poisson's Ratio", column::PoissonSRatio_1545::kPoissonSRatio),
};
// The legacy inertial contribution becomes the axial inertia. The lateral inertia has no legacy
// counterpart and gets an empty text on each row, so that this column has as many cells as its
// neighbours. Being a constant, it is written row by row even where the other columns are set
// whole.
constexpr Move k1562[] = {
    from(menu::kInternalFluid_1566, "Set Name", column::InternalFluid_1562::kSetName),
    from(menu::kInternalFluid_1566, "Level Above Mudline", column::InternalFluid_1562::kLevelAboveMudline),
    from(menu::kInternalFluid_1566, "Mass Density", column::InternalFluid_1562::kMassDensity),
    from(menu::kInternalFluid_1566, "Internal Pressure", column::InternalFluid_1562::kInternalPressure),
    from(menu::kInternalFluid_1566, "Velocity", column::InternalFluid_1562::kVelocity),
    from(menu::kInternalFluid_1566, "Coriolis Force", column::InternalFluid_1562::kCoriolisForce),
    from(menu::kInternalFluid_1566, "Axial Inertia", column::InternalFluid_1562::kInertialContribution),
    fixed(menu::kInternalFluid_1566, "Lateral Inertia", ""),
};
// The second step of the chain. Rows that came from 1562 bring their empty lateral inertia along
// into 1093.
constexpr Move k1566[] = {
    from(menu::kInternalFluid_1093, "Set Name", column::InternalFluid_1566::kSetName),
    from(menu::kInternalFluid_1093, "Level Above Mudline", column::InternalFluid_1566::kLevelAboveMudline),
    from(menu::kInternalFluid_1093, "Mass Density", column::InternalFluid_1566::kMassDensity),
    from(menu::kInternalFluid_1093, "Internal Pressure", column::InternalFluid_1566::kInternalPressure),
    from(menu::kInternalFluid_1093, "Velocity", column::InternalFluid_1566::kVelocity),
    from(menu::kInternalFluid_1093, "Coriolis Force", column::InternalFluid_1566::kCoriolisForce),
    from(menu::kInternalFluid_1093, "Axial Inertia", column::InternalFluid_1566::kAxialInertia),
    from(menu::kInternalFluid_1093, "Lateral Inertia", column::InternalFluid_1566::kLateralInertia),
};
// Used only when staticAnalysis holds. Of the harmonic data just the static displacement is
// carried over, with its node and DOF.
constexpr Move k1182[] = {
    from(menu::kBoundaryConstant, "Node", column::BoundaryHarmonic::kNode),
    from(menu::kBoundaryConstant, "DOF", column::BoundaryHarmonic::kDOF),
    from(menu::kBoundaryConstant, "Displacement", column::BoundaryHarmonic::kStaticDisplacement),
};
constexpr Move k1548[] = {
    from(menu::kBodyNodalLocations_1207, "Floating Body", column::BodyNodalLocations_1548::kFloatingBody),
    from(menu::kBodyNodalLocations_1207, "CoG Node", column::BodyNodalLocations_1548::kCoGNode),
    from(menu::kBodyNodalLocations_1207, "CoB Node", column::BodyNodalLocations_1548::kCoBNode),
    from(menu::kBodyNodalLocations_1207, "RAO Reference Node",
         column::BodyNodalLocations_1548::kRAOReferenceNode),
    from(menu::kBodyNodalLocations_1207, "CoD Node", column::BodyNodalLocations_1548::kCoDNode),
};
// The floating-body files: "Floating Body" and "File Name", some with a "Type".
constexpr Move k1550[] = {
    from(menu::kCharacteristicsForceRAOFile_1209, "Floating Body",
         column::CharacteristicsForceRAOFile_1550::kFloatingBody),
    from(menu::kCharacteristicsForceRAOFile_1209, "File Name",
         column::CharacteristicsForceRAOFile_1550::kFileName),
};
constexpr Move k1551[] = {
    from(menu::kCharacteristicsWindForceCoefficientsFile_1210, "Floating Body",
         column::CharacteristicsWindForceCoefficientsFile_1551::kFloatingBody),
    from(menu::kCharacteristicsWindForceCoefficientsFile_1210, "File Name",
         column::CharacteristicsWindForceCoefficientsFile_1551::kFileName),
};
constexpr Move k1552[] = {
    from(menu::kCharacteristicsCurrentForceCoefficientsFile_1211, "Floating Body",
         column::CharacteristicsCurrentForceCoefficientsFile_1552::kFloatingBody),
    from(menu::kCharacteristicsCurrentForceCoefficientsFile_1211, "File Name",
         column::CharacteristicsCurrentForceCoefficientsFile_1552::kFileName),
};
constexpr Move k1553[] = {
    from(menu::kCharacteristicsQTFCoefficientsFile_1212, "Floating Body",
         column::CharacteristicsQTFCoefficientsFile_1553::kFloatingBody),
    from(menu::kCharacteristicsQTFCoefficientsFile_1212, "File Name",
         column::CharacteristicsQTFCoefficientsFile_1553::kFileName),
};
constexpr Move k1554[] = {
    from(menu::kAddedMassAddedMassFile_1214, "Floating Body",
         column::AddedMassAddedMassFile_1554::kFloatingBody),
    from(menu::kAddedMassAddedMassFile_1214, "Type", column::AddedMassAddedMassFile_1554::kType),
    from(menu::kAddedMassAddedMassFile_1214, "File Name", column::AddedMassAddedMassFile_1554::kFileName),
};
constexpr Move k1555[] = {
    from(menu::kRadiationDampingRadiationDampingFile, "Floating Body",
         column::DampingRadiationDampingFile::kFloatingBody),
    from(menu::kRadiationDampingRadiationDampingFile, "Type", column::DampingRadiationDampingFile::kType),
    from(menu::kRadiationDampingRadiationDampingFile, "File Name",
         column::DampingRadiationDampingFile::kFileName),
};
constexpr Move k1556[] = {
    from(menu::kAddedMassAddedMassCutOffFile, "Floating Body",
         column::FBAddedMassCutOffFrequency::kFloatingBody),
    from(menu::kAddedMassAddedMassCutOffFile, "File Name", column::FBAddedMassCutOffFrequency::kFileName),
};
constexpr Move k1557[] = {
    from(menu::kViscousDragViscousDragCoefficientsFile_1217, "Floating Body",
         column::ViscousDragViscousDragCoefficientsFile_1557::kFloatingBody),
    from(menu::kViscousDragViscousDragCoefficientsFile_1217, "File Name",
         column::ViscousDragViscousDragCoefficientsFile_1557::kFileName),
};
constexpr Move k1558[] = {
    from(menu::kRadiationDampingRadiationDampingCutOffFile, "Floating Body",
         column::FBDampingCutOffFrequency::kFloatingBody),
    from(menu::kRadiationDampingRadiationDampingCutOffFile, "File Name",
         column::FBDampingCutOffFrequency::kFileName),
};
constexpr Move k1559[] = {
    from(menu::kCouplingRadiationDampingCouplingFile_1220, "Floating Body 1",
         column::CouplingRadiationDampingCouplingFile_1559::kFloatingBody1),
    from(menu::kCouplingRadiationDampingCouplingFile_1220, "Floating Body 2",
         column::CouplingRadiationDampingCouplingFile_1559::kFloatingBody2),
    from(menu::kCouplingRadiationDampingCouplingFile_1220, "File Name",
         column::CouplingRadiationDampingCouplingFile_1559::kFileName),
};
constexpr Move k1561[] = {
    from(menu::kBodyFrequency, "Floating Body", column::AddedMassReferenceFrequency::kFloatingBody),
    from(menu::kBodyFrequency, "Reference Frequency",
         column::AddedMassReferenceFrequency::kReferenceFrequency),
};

// The position of a row in this table has no effect: runConversion looks a source up by its number
// and takes the first match, so a source belongs here once. For convertAnalysisImport to run a new
// entry, its source must also stand in `kOrder`.
constexpr DirectConversion kDirect[] = {
    {.source = menu::kDamping_1501, .rows = Rows::First, .moves = k1501, .after = hilberHughesFromDamping},
    {.source = menu::kRandomSeaPostprocessingSettings, .rows = Rows::First, .moves = k1502},
    {.source = menu::kDatabaseCustomOptions_1504, .rows = Rows::First, .moves = k1504},
    {.source = menu::kNonLinearMaterialStressStrainCurves, .rows = Rows::All, .moves = k1505},
    {.source = menu::kWaveEquivalentRegular_1506, .rows = Rows::First, .moves = k1506,
     .rowWhen = modelledAsRegular},
    {.source = menu::kBoundarySinusoidal_1507, .rows = Rows::All, .moves = k1507},
    {.source = menu::kSubroutineFiles, .rows = Rows::First, .moves = k1508},
    {.source = menu::kTimetraceStart, .rows = Rows::First, .moves = k1509},
    {.source = menu::kCurrentPiecewiseLinear_1511, .rows = Rows::All, .moves = k1511},
    {.source = menu::kExtremeValuesOchi, .rows = Rows::First, .moves = k1512,
     .option = {option::kExtremeValuesType, value::ExtremeValuesType::kRayleigh}},
    {.source = menu::kElasticSurface_1515, .rows = Rows::First, .moves = k1515},
    {.source = menu::kElasticSurface_1517, .rows = Rows::First, .moves = k1517},
    {.source = menu::kRigidSurface_1518, .rows = Rows::First, .moves = k1518},
    {.source = menu::kBoundaryVessel_1519, .rows = Rows::All, .moves = k1519},
    {.source = menu::kDamping_1520, .rows = Rows::First, .moves = k1520},
    {.source = menu::kLoadsPoint, .rows = Rows::All, .moves = k1522},
    {.source = menu::kVesselRAOFile, .rows = Rows::All, .moves = k1523},
    {.source = menu::kNonlinearStatic_1538, .rows = Rows::First, .moves = k1538},
    {.source = menu::kWaveOneRegular, .rows = Rows::First, .moves = k1539},
    {.source = menu::kDisplaced, .rows = Rows::First, .moves = k1540, .flag = ImportFlag::Overwrite},
    {.source = menu::kTolerance_1541, .rows = Rows::First, .moves = k1541},
    {.source = menu::kTolerance_1565, .rows = Rows::First, .moves = k1565},
    {.source = menu::kSeabedEmbedment, .rows = Rows::All, .moves = k1543},
    {.source = menu::kPoissonSRatio_1545, .rows = Rows::First, .moves = k1545},
    {.source = menu::kInternalFluid_1562, .rows = Rows::All, .moves = k1562},
    {.source = menu::kInternalFluid_1566, .rows = Rows::All, .moves = k1566},
    {.source = menu::kBoundaryHarmonic, .rows = Rows::All, .moves = k1182, .when = staticAnalysis},
    {.source = menu::kBodyNodalLocations_1548, .rows = Rows::All, .moves = k1548},
    {.source = menu::kCharacteristicsForceRAOFile_1550, .rows = Rows::All, .moves = k1550},
    {.source = menu::kCharacteristicsWindForceCoefficientsFile_1551, .rows = Rows::All, .moves = k1551},
    {.source = menu::kCharacteristicsCurrentForceCoefficientsFile_1552, .rows = Rows::All, .moves = k1552},
    {.source = menu::kCharacteristicsQTFCoefficientsFile_1553, .rows = Rows::All, .moves = k1553},
    {.source = menu::kAddedMassAddedMassFile_1554, .rows = Rows::All, .moves = k1554},
    {.source = menu::kDampingRadiationDampingFile, .rows = Rows::All, .moves = k1555},
    {.source = menu::kFBAddedMassCutOffFrequency, .rows = Rows::All, .moves = k1556},
    {.source = menu::kViscousDragViscousDragCoefficientsFile_1557, .rows = Rows::All, .moves = k1557},
    {.source = menu::kFBDampingCutOffFrequency, .rows = Rows::All, .moves = k1558},
    {.source = menu::kCouplingRadiationDampingCouplingFile_1559, .rows = Rows::All, .moves = k1559},
    {.source = menu::kAddedMassReferenceFrequency, .rows = Rows::All, .moves = k1561},
};

// Copies what it can as whole columns and the rest row by row, then finishes the source and
// applies the option. False means only that the source could not be read; an unmet condition or a
// source without data is a success with nothing to do.
bool runDirect(Conversion& conversion, const DirectConversion& entry) {
    // Tested before the source is read, so that a menu whose condition fails is neither read nor
    // finished.
    if (entry.when && !entry.when(conversion)) return true;
    LegacySource source;
    switch (readLegacySource(conversion, entry.source, source)) {
    case SourceState::NoData: return true;
    case SourceState::Failed: return false;
    case SourceState::Resolved: break;
    }
    // The rows act as a cursor: next() steps to a row and at() reads a column of the row it stands
    // on.
    MenuRows& row = *source.rows;
    // For `First` this gives 0 for an empty source and 1 for a source of one row or of fifty.
    const std::size_t rows = entry.rows == Rows::First ? std::min<std::size_t>(1, row.rows()) : row.rows();
    // Target columns are found once for the whole menu. A column that takes a
    // whole source column, row for row, with nothing else setting it on the way
    // is set at once when it can be.
    std::vector<ImportTarget> targets;
    // Marks the moves already done as whole columns. The row loop must pass over them, or their
    // values would be added a second time.
    std::vector<bool> set(entry.moves.size(), false);
    // There is one target for each move in the same order, so the index `m` serves `targets`,
    // `set` and `checked` alike.
    targets.reserve(entry.moves.size());
    // A whole-column copy gives the same result as the row loop only if each row is taken, values
    // are added and nothing runs in between. With `First`, for instance, it would bring in more
    // than the one row wanted.
    const bool wholeRows = entry.rows == Rows::All && entry.flag == ImportFlag::Add && !entry.rowWhen && !entry.after;
    for (std::size_t m = 0; m < entry.moves.size(); ++m) {
        const Move& move = entry.moves[m];
        targets.emplace_back(conversion, move.menu, move.column);
        // A constant has no source column to copy, and a move with a test may leave out rows, so
        // both are left to the row loop.
        bool alone = wholeRows && move.source >= 0 && !move.only;
        // Two moves to the same column of the same menu have to take turns row by row; copying one
        // of them whole would put all its values ahead of the other's. The names are compared as
        // text because equal literals need not share an address. The search ends at the first
        // clash.
        for (std::size_t other = 0; alone && other < entry.moves.size(); ++other)
            alone = other == m || entry.moves[other].menu != move.menu ||
                    std::string_view(entry.moves[other].column) != move.column;
        // setColumn may decline. It then returns false and the column is filled by the row loop
        // like the others.
        if (alone) set[m] = targets.back().setColumn(conversion, source, static_cast<std::size_t>(move.source));
        if (!set[m]) targets.back().reserve(rows);
    }

    // A value the reader found good needs no second check when it would pass it anyway.
    std::vector<int> checked(entry.moves.size(), 0);
    // A kind of 0 leaves the value to the full check in set(). Overwriting moves keep 0, since
    // setPassed takes no flag and could not be told to overwrite.
    for (std::size_t m = 0; m < entry.moves.size(); ++m)
        if (!set[m] && entry.moves[m].source >= 0 && entry.flag == ImportFlag::Add)
            checked[m] = checkedKind(conversion, source, static_cast<std::size_t>(entry.moves[m].source));

    // The count is tested before the cursor moves, so with `First` the loop ends without stepping
    // to a second row.
    for (std::size_t r = 0; r < rows && row.next(); ++r) {
        // The skipped row has used up its turn in `r`, which is why `First` never looks for
        // another row that would pass.
        if (entry.rowWhen && !entry.rowWhen(conversion, row)) continue;
        for (std::size_t m = 0; m < entry.moves.size(); ++m) {
            const Move& move = entry.moves[m];
            // The test decides on this one cell; the other moves of the same row go ahead.
            if (set[m] || (move.only && !move.only(conversion, row))) continue;
            const std::string_view text = move.source >= 0 ? row.at(static_cast<std::size_t>(move.source))
                                                           : std::string_view(move.constant);
            // setPassed is told which kind of check the text has been through, while set() checks
            // the text itself and is given the flag.
            if (checked[m] != 0) targets[m].setPassed(conversion, text, checked[m]);
            else targets[m].set(conversion, text, entry.flag);
        }
        // The row's own cells are written by now, so what the hook sets comes after them.
        if (entry.after) entry.after(conversion, row);
    }
    // This has to follow the loop, since the texts handed to the targets and to the hook are views
    // of the source's rows. It is reached as well when `rowWhen` turned down each row.
    finishLegacySource(conversion, source);
    // The test is on the option number alone, 0 being the default for entries that change no
    // option.
    if (entry.option.option != 0) setImportOption(conversion, entry.option.option, entry.option.value);
    return true;
}

// ---- Conversions that route rows or compute values -------------------------

// Articulations: a row without rotational stiffness is a hinge, any other a flex joint.
bool convertArticulations(Conversion& conversion) {
    namespace articulation = column::DefineArticulations;
    LegacySource source;
    const SourceState state = readLegacySource(conversion, menu::kDefineArticulations, source);
    // Having no data is a success, so the run goes on without complaint; only a failed read gives
    // false. The other computed conversions begin in the same way.
    if (state != SourceState::Resolved) return state == SourceState::NoData;
    // The rows are split over two menus. Within the flex joint menu the element and the stiffness
    // must be set in pairs, or the two columns would no longer line up.
    ImportTarget hinge(conversion, menu::kDefineHinges, "Element Number");
    ImportTarget joint(conversion, menu::kDefineFlexJoints, "Element Set/Number");
    ImportTarget stiffness(conversion, menu::kDefineFlexJoints, "Rotational Stiffness");
    MenuRows& row = *source.rows;
    // An element number the reader found good needs no second check.
    const int numbersChecked = checkedKind(conversion, source, articulation::kElementNumber);
    bool whole = false;  // not needed: the stiffness is only read
    // Each of these readers keeps its own place in its column, apart from `row`. Both must take
    // exactly one step for each row, so they are read before the branch and not inside it.
    SourceColumn numbers(conversion, source, articulation::kElementNumber);
    SourceColumn stiffnesses(conversion, source, articulation::kRotationalStiffness);
    while (row.next()) {
        const std::string_view number = numbers.next();
        const std::string_view rotational = stiffnesses.next();
        // The comparison uses a tolerance rather than the text, so "0", "0.0" and "1e-12" all make
        // a hinge. The size alone counts: "-3" has an absolute value of 3 and makes a flex joint.
        if (std::fabs(leadingReal(rotational, whole)) < 1e-9) {
            // Only the element number is kept for a hinge; its negligible stiffness is dropped.
            hinge.setPassed(conversion, number, numbersChecked);
        } else {
            // The check done on the element number is not relied on here: the flex joint column
            // has its own check, which set() applies.
            joint.set(conversion, number);
            stiffness.set(conversion, rotational);
        }
    }
    finishLegacySource(conversion, source);
    return true;
}

// Stokes V: with an equivalent Airy amplitude or period (other than "0.0") the
// equivalent-Airy menu, otherwise the fifth-order one; the wave-type option follows.
bool convertStokesV(Conversion& conversion) {
    namespace stokes = column::WaveStokesV_1503;
    LegacySource source;
    const SourceState state = readLegacySource(conversion, menu::kWaveStokesV_1503, source);
    if (state != SourceState::Resolved) return state == SourceState::NoData;
    MenuRows& row = *source.rows;
    // Steps onto the first row, the only one this conversion reads. It must come before the calls
    // of at().
    row.next();
    std::string_view amplitude = row.at(stokes::kEquivalentAiryWaveAmplitude);
    std::string_view period = row.at(stokes::kEquivalentAiryWavePeriod);
    // The text itself is compared, so just "0.0" is treated as not given; "0" or "0.00" would
    // count as an amplitude.
    if (amplitude == "0.0") amplitude = std::string_view();
    if (period == "0.0") period = std::string_view();
    // One of the two is enough. If the amplitude is "0.0" and the period "12.5", the equivalent
    // menu is chosen and receives an empty amplitude beside the period.
    const bool equivalent = !amplitude.empty() || !period.empty();
    // Both menus use the same names for height, wave period and direction, so the three cells
    // below can be set through this one variable.
    const int target = equivalent ? menu::kWaveStokesVEquivalentAiry : menu::kWaveStokesV_1074;
    if (equivalent) {
        setImportCell(conversion, target, "Equivalent Airy Wave Amplitude", amplitude);
        setImportCell(conversion, target, "Equivalent Airy Wave Period", period);
    }
    setImportCell(conversion, target, "Height", row.at(stokes::kHeight));
    setImportCell(conversion, target, "Wave Period", row.at(stokes::kWavePeriod));
    setImportCell(conversion, target, "Direction", row.at(stokes::kDirection));
    // The views taken from the row have all been used by this point; what follows needs only the
    // flag `equivalent`.
    finishLegacySource(conversion, source);
    // The option has to agree with the menu that was filled, so both are decided by the same flag.
    setImportOption(conversion, option::kStokesVWaveTypeOptions,
                    equivalent ? value::StokesVWaveTypeOptions::kEquivalentAiryWave
                               : value::StokesVWaveTypeOptions::kFifthOrder);
    return true;
}

// The value check a stiffness is read by: a real number.
constexpr int kStiffnessKind = 14;

// The kind of bending stiffness of a legacy geometric property: linear when both
// stiffnesses are numbers (or empty), otherwise non-linear of the symmetry that the
// legacy "Bending Stiffness" column gives. `passed` tells which stiffnesses were
// found to be numbers (the second is not looked at when the first is not).
const char* bendingStiffnessKind(const MenuRows& row, bool (&passed)[2]) {
    namespace legacy = column::GeometricProperties_1510;
    // valueCheck reports a problem, so a result that tests false means the text passed.
    passed[0] = !valueCheck("EIyy", row.at(legacy::kEIyy), kStiffnessKind);
    // If the first stiffness fails, the second is reported as not passed without being checked. So
    // passed[1] being true implies that passed[0] is true, and the next line needs to test only
    // the second.
    passed[1] = passed[0] && !valueCheck("EIzz", row.at(legacy::kEIzz), kStiffnessKind);
    if (passed[1]) return "LINEAR";
    // Any text other than exactly "ASYMMETRIC", an empty one included, gives the symmetric kind.
    return row.at(legacy::kBendingStiffness) == "ASYMMETRIC" ? "ASYMMETRIC NON-LINEAR"
                                                            : "SYMMETRIC NON-LINEAR";
}

// Each legacy row becomes one row of menu 1008: the set name and twelve properties are copied, and
// the bending stiffness column is worked out from the two stiffnesses instead of being copied.
bool convertGeometricProperties(Conversion& conversion) {
    namespace legacy = column::GeometricProperties_1510;
    LegacySource source;
    const SourceState state = readLegacySource(conversion, menu::kGeometricProperties_1510, source);
    if (state != SourceState::Resolved) return state == SourceState::NoData;
    // The position in this list is also the offset from the legacy EIyy column, so the order must
    // match the legacy columns. "EA", for example, is at index 3 and is read from kEIyy + 3.
    static constexpr const char* kCopied[] = {"EIyy", "EIzz", "GJ", "EA", "m",  "p",
                                              "Di",   "Dd",   "Db", "Do", "Dc", "Buoyancy"};  // from EIyy on
    MenuRows& row = *source.rows;
    ImportTarget setName(conversion, menu::kGeometricProperties_1008, "Set Name");
    ImportTarget kind(conversion, menu::kGeometricProperties_1008, "Bending Stiffness");
    setName.reserve(row.rows());
    std::vector<ImportTarget> copied;
    copied.reserve(std::size(kCopied));
    for (const char* name : kCopied) {
        copied.emplace_back(conversion, menu::kGeometricProperties_1008, name);
        copied.back().reserve(row.rows());
    }
    bool passed[2] = {};  // EIyy and EIzz, the first two copied, as the kind found them
    while (row.next()) {
        setName.set(conversion, row.at(legacy::kSetName));
        // This call also refills `passed` for the current row, so it must come before the loop
        // that relies on it.
        kind.set(conversion, bendingStiffnessKind(row, passed));
        for (std::size_t c = 0; c < copied.size(); ++c) {
            const std::string_view text = row.at(legacy::kEIyy + c);
            // Only the first two columns have an entry in `passed`, so `c < 2` must be tested
            // first to stay inside the array. A stiffness that did not pass, or was not looked at,
            // gets the full check.
            if (c < 2 && passed[c]) copied[c].setPassed(conversion, text, kStiffnessKind);
            else copied[c].set(conversion, text);
        }
    }
    finishLegacySource(conversion, source);
    return true;
}

// The velocity and the four ramp times of a winch, from Velocity on.
constexpr std::size_t kRampCount = 5;

// Winches: the length the winch adds over its ramps as "%lf" prints it, when all
// of them are given; empty otherwise. The ramps read as numbers are kept in
// `ramps` with whether each text is that number alone (`whole`); none is read
// when one is missing.
std::string_view addedLength(const std::string_view (&texts)[kRampCount], double (&ramps)[kRampCount],
                             bool (&whole)[kRampCount], char (&length)[kFixedTextRoom]) {
    // Cleared before anything can return, so a row with a missing ramp does not keep the flags of
    // the row before. The numbers in `ramps` may then be old ones, and callers must use a number
    // only where its flag is set.
    for (bool& w : whole) w = false;
    for (std::size_t c = 0; c < kRampCount; ++c)
        if (texts[c].empty()) return std::string_view();
    // Reached only when all five texts are given. The order is the velocity and then the four
    // times, as they are named on the next line.
    for (std::size_t c = 0; c < kRampCount; ++c) ramps[c] = leadingReal(texts[c], whole[c]);
    const double v = ramps[0], t1 = ramps[1], t2 = ramps[2], t3 = ramps[3], t4 = ramps[4];
    // The winch runs at half its velocity on average during each ramp and at full velocity between
    // them. With a velocity of 2 and times 0, 10, 30 and 40 this is 2 * (5 + 20 + 5) = 60, printed
    // as "60.000000".
    const double added = v * (0.5 * (t2 - t1) + (t3 - t2) + 0.5 * (t4 - t3));
    // The result is a view of the caller's buffer, so it holds only until the next call with the
    // same buffer.
    return fixedText(added, 6, length);
}

// Set names and ramps are plain copies and may be done before the loop; the added length is always
// computed row by row. The ramp numbers parsed for it are used again to judge the ramp texts.
bool convertWinches(Conversion& conversion) {
    namespace legacy = column::WinchElements_1516;
    LegacySource source;
    const SourceState state = readLegacySource(conversion, menu::kWinchElements_1516, source);
    if (state != SourceState::Resolved) return state == SourceState::NoData;
    // The order must match both the legacy columns from kVelocity on and the order in which
    // addedLength reads its five texts.
    static constexpr const char* kRamps[] = {"Velocity", "Ramp-up Start", "Ramp-up End", "Ramp-down Start",
                                             "Ramp-down End"};  // from Velocity on
    MenuRows& row = *source.rows;
    ImportTarget setName(conversion, menu::kWinchElements_1036, "Set Name");
    ImportTarget added(conversion, menu::kWinchElements_1036, "Added Length");
    // The set names and the ramps are copied as they are: set at once when they can be.
    const bool namesSet = setName.setColumn(conversion, source, legacy::kSetName);
    if (!namesSet) setName.reserve(row.rows());
    added.reserve(row.rows());
    std::vector<ImportTarget> ramps;
    std::vector<SourceColumn> rampTexts;
    bool rampsSet[kRampCount] = {};
    ramps.reserve(std::size(kRamps));
    rampTexts.reserve(std::size(kRamps));
    for (std::size_t c = 0; c < kRampCount; ++c) {
        ramps.emplace_back(conversion, menu::kWinchElements_1036, kRamps[c]);
        // Decided for each ramp column by itself, so some may be done here while others are left
        // for the row loop.
        rampsSet[c] = ramps.back().setColumn(conversion, source, legacy::kVelocity + c);
        if (!rampsSet[c]) ramps.back().reserve(row.rows());
        // The texts are needed for the added length even when the column itself has been set
        // whole, so each ramp gets a reader.
        rampTexts.emplace_back(conversion, source, legacy::kVelocity + c);
    }
    // A length printed from a finite value is a real number: it passes that check.
    constexpr int kRealKind = 14;
    // Filled by addedLength and read again in the ramp loop below, which saves parsing each number
    // twice.
    double values[kRampCount] = {};
    bool whole[kRampCount] = {};
    char length[kFixedTextRoom];
    std::string_view texts[kRampCount];
    while (row.next()) {
        if (!namesSet) setName.set(conversion, row.at(legacy::kSetName));
        // All five readers step once on each row, whether or not their column is already done;
        // otherwise they would fall behind the row.
        for (std::size_t c = 0; c < kRampCount; ++c) texts[c] = rampTexts[c].next();
        const std::string_view text = addedLength(texts, values, whole, length);
        // A finite result skips the check, while an empty text or one that is not a finite number
        // goes through it. A velocity of 1e308 over an effective time of 100, for instance,
        // overflows and prints as "inf". Testing the end of the text also covers a leading minus
        // sign.
        if (!text.empty() && !text.ends_with("nan") && !text.ends_with("inf"))
            added.setPassed(conversion, text, kRealKind);
        else
            added.set(conversion, text);
        for (std::size_t c = 0; c < ramps.size(); ++c) {
            // The column was filled before the loop, so adding the text here would repeat it.
            if (rampsSet[c]) continue;
            // A ramp read whole already has its check's verdict: a passing one is
            // not read again.
            const std::string_view ramp = texts[c];
            // The kind belongs to the target column, and the five columns need not share one.
            const int kind = ramps[c].valueType();
            // realCheckPasses may give no verdict for a kind, which is treated like a failure and
            // leads to the full check. The same happens to each ramp of a row with a missing text,
            // because addedLength has left the flags false.
            if (whole[c] && realCheckPasses(kind, values[c]).value_or(false))
                ramps[c].setPassed(conversion, ramp, kind);
            else
                ramps[c].set(conversion, ramp);
        }
    }
    finishLegacySource(conversion, source);
    return true;
}

// The DOF number a legacy drift "dof" text stands for: the motion it names, or the
// integer 1 to 6 it is written as (blanks aside); 0 for neither.
int driftDof(std::string_view text) {
    // The position gives the DOF number, from Heave as 1 and Surge as 2 to Pitch as 6, so the
    // order must not change. A name has to match exactly; " Heave" with a blank in front is not
    // recognised and ends as 0.
    static constexpr const char* kMotions[] = {"Heave", "Surge", "Sway", "Yaw", "Roll", "Pitch"};
    for (int i = 0; i < 6; ++i)
        if (text == kMotions[i]) return i + 1;
    std::size_t begin = text.find_first_not_of(' ');
    // An empty text or one of blanks only has no DOF; the caller then repeats the one of the row
    // before.
    if (begin == std::string_view::npos) return 0;
    const std::size_t end = text.find_last_not_of(' ') + 1;
    int number = 0;
    for (std::size_t i = begin; i < end; ++i) {
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // may hold. A sign or a decimal point also ends here, so "3.0" gives 0.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
        number = number * 10 + (text[i] - '0');
        // Stopping as soon as 6 is exceeded keeps a long run of digits from overflowing the
        // integer. "12" is rejected at its second digit, while "006" still gives 6.
        if (number > 6) return 0;
    }
    // The loop has dealt with numbers above 6, so this only turns away a written 0.
    return number >= 1 ? number : 0;
}

// A current column a conversion fills with a source column as it is: set whole
// when it can be (ImportTarget::setColumn), otherwise row by row, a value the
// reader found good not checked again where that check implies the column's.
class CopiedColumn {
public:
    // Creating the object may already fill the target column, because setColumn is called here.
    // The members are initialised in the order they are declared, so the whole-column attempt
    // comes before the question about the kind of check.
    CopiedColumn(Conversion& conversion, ImportTarget& target, const LegacySource& source, std::size_t column)
        : target_(target),
          column_(column),
          whole_(target.setColumn(conversion, source, column)),
          checked_(checkedKind(conversion, source, column)) {
        if (!whole_) target.reserve(source.rows->rows());
    }
    // Sets the value of the source's current row, unless the column was set whole.
    void set(Conversion& conversion, const MenuRows& row) {
        // Must be called once for each row, with `row` standing on it. The call does nothing after
        // a whole copy, so the caller need not know which way was taken.
        if (!whole_) target_.setPassed(conversion, row.at(column_), checked_);
    }

private:
    // Only referred to, so the ImportTarget must outlive this object.
    ImportTarget& target_;
    std::size_t column_;
    // Settled once in the constructor; it decides for the whole conversion whether set() writes
    // anything.
    bool whole_;
    // What checkedKind found for the source column, passed along with each value that is set
    // singly.
    int checked_;
};

// Each legacy row gives one row of the target menu. Vessel, amplitude and phase are copied, the
// DOF is brought to a single digit, and the frequency is turned into a period.
bool convertDrift(Conversion& conversion) {
    namespace drift = column::VesselDrift;
    LegacySource source;
    const SourceState state = readLegacySource(conversion, menu::kVesselDrift, source);
    if (state != SourceState::Resolved) return state == SourceState::NoData;
    const int target = menu::kVesselMotionSinusoidalDriftDefine;
    MenuRows& row = *source.rows;
    ImportTarget vessel(conversion, target, "Vessel");
    ImportTarget dof(conversion, target, "DOF");
    ImportTarget amplitude(conversion, target, "Amplitude");
    ImportTarget phase(conversion, target, "Phase");
    ImportTarget period(conversion, target, "Period");
    // Vessels, amplitudes and phases are copied as they are.
    CopiedColumn vessels(conversion, vessel, source, drift::kVessel);
    CopiedColumn amplitudes(conversion, amplitude, source, drift::kAmplitude);
    CopiedColumn phases(conversion, phase, source, drift::kPhaseLag);
    // Only these two are listed because CopiedColumn has already reserved room for the other three
    // where they need it.
    for (ImportTarget* column : {&dof, &period}) column->reserve(row.rows());
    // A DOF is written as its one digit (it is 1 to 6); a row without one takes the
    // DOF of the row before, none before the first row.
    static constexpr std::string_view kDigits = "0123456789";
    constexpr int kDofKind = 19;  // a number between 1 and 6: every digit written passes
    // A view into `kDigits`, which is static, so it stays valid from row to row. With the dofs
    // "Surge", "", "7" and "4" the rows get 2, 2, 2 and 4.
    std::string_view previous;
    bool whole = false;  // not needed: the frequency is only read
    char periodText[kFixedTextRoom];
    SourceColumn dofs(conversion, source, drift::kDof);
    SourceColumn frequencies(conversion, source, drift::kDriftMotionFrequency);
    while (row.next()) {
        // The reader has to step on each row, also where the text turns out to hold no DOF, to
        // stay level with `row`.
        const int number = driftDof(dofs.next());
        // The digit's position in `kDigits` equals its value, so a DOF of 3 takes the one
        // character at index 3 without any number formatting.
        const std::string_view text =
            number != 0 ? kDigits.substr(static_cast<std::size_t>(number), 1) : previous;
        const double f = leadingReal(frequencies.next(), whole);
        vessels.set(conversion, row);
        dof.setPassed(conversion, text, kDofKind);
        amplitudes.set(conversion, row);
        phases.set(conversion, row);
        // The period is the reciprocal with three decimals: a frequency of 0.08 becomes "12.500".
        // A frequency of zero gives "0.000" instead of a division by zero. The text is newly
        // computed, so it takes the full check.
        period.set(conversion, fixedText(f == 0.0 ? 0.0 : 1.0 / f, 3, periodText));
        // Kept also when the DOF was itself taken over, so that one value carries across several
        // rows without a DOF.
        previous = text;
    }
    finishLegacySource(conversion, source);
    return true;
}

// Many regular waves: the frequency range becomes a period range.
bool convertManyRegular(Conversion& conversion) {
    namespace waves = column::WaveManyRegular;
    LegacySource source;
    const SourceState state = readLegacySource(conversion, menu::kWaveManyRegular, source);
    if (state != SourceState::Resolved) return state == SourceState::NoData;
    MenuRows& row = *source.rows;
    // Steps onto the first row, the only one whose range is converted.
    row.next();
    // Reads a frequency of the current row and returns its reciprocal, with 0 standing in for the
    // period of a zero frequency so that nothing is divided by zero.
    auto period = [&row](std::size_t column) {
        const double f = leadingReal(std::string(row.at(column)));
        return f == 0.0 ? 0.0 : 1.0 / f;
    };
    const double p1 = period(waves::kLowerFrequency);
    const double p2 = period(waves::kUpperFrequency);
    const int target = menu::kFrequencyDomainWaveMultipleRegularAiry;
    setImportCell(conversion, target, "Amplitude", row.at(waves::kAmplitude));
    setImportCell(conversion, target, "Direction", row.at(waves::kDirection));
    // The lower frequency belongs to the longer period, so the two ends have to change places.
    // Frequencies of 0.05 and 0.2 give periods of 20 and 5, written as "5.000" here and "20.000"
    // below. Taking the minimum and maximum also copes with a range that was entered the wrong way
    // round.
    setImportCell(conversion, target, "Lower Period", format("%.3f", std::min(p1, p2)));
    setImportCell(conversion, target, "Upper Period", format("%.3f", std::max(p1, p2)));
    // The range is only expressed differently, so the number of points in it is taken over
    // unchanged.
    setImportCell(conversion, target, "No. of Periods", row.at(waves::kNoOfFrequencies));
    finishLegacySource(conversion, source);
    return true;
}

// Weibull extreme values are no longer computed: the data is dropped with a warning.
bool convertWeibull(Conversion& conversion) {
    LegacySource source;
    const SourceState state = readLegacySource(conversion, menu::kExtremeValuesWeibull_1513, source);
    if (state != SourceState::Resolved) return state == SourceState::NoData;
    // Reached only when the legacy menu holds data, so an import without Weibull values gives no
    // warning.
    conversion.log.warning(
        "Weibull data was created with an earlier version of Kelvane. \nThese values will not be used in "
        "this version.");
    // The type is set although no values are carried over. 1513 runs directly after 1512 in
    // `kOrder`, so when both hold data this replaces the Rayleigh type set there.
    setImportOption(conversion, option::kExtremeValuesType, value::ExtremeValuesType::kWeibull);
    finishLegacySource(conversion, source);
    return true;
}

// Pairs a source menu with the function that converts it. The function keeps to the contract of
// runDirect: true when done or when there is nothing to do, false when the source could not be
// read.
struct ComputedConversion {
    int source;
    bool (*run)(Conversion&);
};

// Searched by source menu after `kDirect`, so a source that also had a row there would never get
// here. The order of these rows has no effect.
constexpr ComputedConversion kComputed[] = {
    {menu::kDefineArticulations, convertArticulations},
    {menu::kWaveStokesV_1503, convertStokesV},
    {menu::kGeometricProperties_1510, convertGeometricProperties},
    {menu::kWinchElements_1516, convertWinches},
    {menu::kVesselDrift, convertDrift},
    {menu::kWaveManyRegular, convertManyRegular},
    {menu::kExtremeValuesWeibull_1513, convertWeibull},
};

// The order the conversions run in, by source menu.
constexpr int kOrder[] = {
    menu::kExtremeValuesOchi, menu::kExtremeValuesWeibull_1513, menu::kCurrentPiecewiseLinear_1511,
    menu::kDefineArticulations, menu::kDamping_1501, menu::kRandomSeaPostprocessingSettings,
    menu::kWaveStokesV_1503, menu::kDatabaseCustomOptions_1504, menu::kNonLinearMaterialStressStrainCurves,
    menu::kWaveEquivalentRegular_1506, menu::kBoundarySinusoidal_1507, menu::kSubroutineFiles,
    menu::kTimetraceStart, menu::kGeometricProperties_1510, menu::kElasticSurface_1515,
    menu::kElasticSurface_1517, menu::kWinchElements_1516, menu::kRigidSurface_1518,
    menu::kBoundaryVessel_1519, menu::kDamping_1520, menu::kVesselDrift, menu::kVesselRAOFile,
    // The random-wave family.
    menu::kWavePiersonMoskowitzHSTP, menu::kWavePiersonMoskowitzHSTPGeometricProgression,
    menu::kWavePiersonMoskowitz_1526, menu::kWavePiersonMoskowitzGeometricProgression_1527,
    menu::kWaveJonswap_1530, menu::kWaveJonswapGeometricProgression_1531, menu::kWaveJonswapHsTz_1532,
    menu::kWaveJonswapHsTzGeometricProgression_1533, menu::kWaveJonswapHsTp_1534,
    menu::kWaveJonswapHsTpGeometricProgression_1535, menu::kWaveUserSpecified_1536,
    menu::kWaveUserSpecifiedGeometricProgression_1537,
    // Then the rest; 1562 goes into 1566 before 1566 goes into 1093, and 1541 into
    // 1565 before 1565 into 1155.
    menu::kLoadsPoint, menu::kWaveOneRegular, menu::kDisplaced, menu::kTolerance_1541, menu::kTolerance_1565,
    menu::kNonlinearStatic_1538, menu::kSeabedEmbedment, menu::kPoissonSRatio_1545, menu::kInternalFluid_1562,
    menu::kInternalFluid_1566, menu::kWaveManyRegular, menu::kBoundaryHarmonic,
    menu::kAddedMassReferenceFrequency, menu::kCouplingRadiationDampingCouplingFile_1559,
    menu::kFBDampingCutOffFrequency, menu::kViscousDragViscousDragCoefficientsFile_1557,
    menu::kFBAddedMassCutOffFrequency, menu::kDampingRadiationDampingFile,
    menu::kAddedMassAddedMassFile_1554, menu::kCharacteristicsQTFCoefficientsFile_1553,
    menu::kCharacteristicsCurrentForceCoefficientsFile_1552,
    menu::kCharacteristicsWindForceCoefficientsFile_1551, menu::kCharacteristicsForceRAOFile_1550,
    menu::kBodyNodalLocations_1548,
};

// Finds the one conversion for a source menu: first among the direct ones, then the computed ones,
// then the random-wave family. The first match is run and its result returned.
bool runConversion(Conversion& conversion, int sourceMenu) {
    for (const DirectConversion& entry : kDirect)
        if (entry.source == sourceMenu) return runDirect(conversion, entry);
    for (const ComputedConversion& entry : kComputed)
        if (entry.source == sourceMenu) return entry.run(conversion);
    // An empty result means that the menu is not one of the random-wave family; a value is the
    // success or failure of its conversion.
    if (const std::optional<bool> result = convertWaveSpectrum(conversion, sourceMenu)) return *result;
    return true;  // a legacy menu that no conversion reads: its data is ignored
}

}  // namespace

// Converts a single menu without the closing steps of convertAnalysisImport: row counts are not
// equalised and lists are not shrunk. Chains are not followed either, so converting 1562 leaves
// its rows in 1566 until that menu is converted too.
bool convertLegacyMenu(Conversion& conversion, int sourceMenu) {
    // Done before the conversion runs, as in convertAnalysisImport, so that it works with the
    // catalogue's present menus.
    setConversionMenus(conversion, conversion.catalogue.menus());
    return runConversion(conversion, sourceMenu);
}

// Runs the conversions in the order of `kOrder` and tidies the catalogue once at the end. The
// result is false if any of them failed, but the others have still been run.
bool convertAnalysisImport(Conversion& conversion) {
    setConversionMenus(conversion, conversion.catalogue.menus());
    bool result = true;
    // runConversion stands on the left of `&&` on purpose: with `result` first, one failure would
    // keep all later conversions from running.
    for (int sourceMenu : kOrder) result = runConversion(conversion, sourceMenu) && result;
    // Targets fill their columns one at a time, and a conversion need not fill each column of a
    // menu, so columns can end with different lengths. This waits until all conversions are done
    // because several of them may add to the same menu.
    equaliseRowCounts(conversion);
    // The columns the conversions appended to give back the room they grew into
    // beyond their texts.
    conversion.catalogue.shrinkLists();
    return result;
}

}  // namespace kv3d
