// Named ids of every menu, option and option value, by module, and the
// position of every column of every menu: writers name menus, options and
// columns with these, never with bare numbers. A menu's columns are in the
// scope of the menu's name (column::Slugs::kSetName for menu::kSlugs). Made by
// tools/make_ids.py from the catalogue tables; the catalogue test checks each
// name against its table. Do not edit by hand.
#pragma once

#include <cstddef>

namespace kv3d::ids {

// analysis
#define KV3D_ANALYSIS_MENUS(X) \
    X(kNodesDefineDirectly, 1000, "Nodes - Define Directly") \
    X(kNodesGenerateOnALine, 1001, "Nodes - Generate on a Line") \
    X(kNodesEquivalent, 1026, "Nodes - Equivalent") \
    X(kElementsDefineDirectly, 1002, "Elements - Define Directly") \
    X(kElementsGenerate, 1003, "Elements - Generate") \
    X(kCablesDefineCables, 1004, "Cables - Define Cables") \
    X(kCableDefineNodes, 1005, "Cable - Define Nodes") \
    X(kCableGenerateNodes, 1006, "Cable - Generate Nodes") \
    X(kDefineElementSets, 1007, "Define Element Sets") \
    X(kAuxiliaryNodesDefine, 1027, "Auxiliary Nodes - Define") \
    X(kAuxiliaryElementsDefine, 1028, "Auxiliary Elements - Define") \
    X(kAuxiliaryBodiesDefine, 1029, "Auxiliary Bodies - Define") \
    X(kAuxiliaryPanelsDefine, 1106, "Auxiliary Panels - Define") \
    X(kAuxiliaryPanelBodiesDefine, 1107, "Auxiliary Panel Bodies - Define") \
    X(kGeometricProperties_1008, 1008, "Geometric Properties") \
    X(kHysteresisMomentCurvatureCurves, 1108, "Hysteresis Moment/Curvature Curves") \
    X(kRigidRiserGeometricProperties, 1009, "Rigid Riser Geometric Properties") \
    X(kGeneralisedStressStrainCurves, 1030, "Generalised Stress/Strain Curves") \
    X(kDirectStressStrainCurves, 1031, "Direct Stress/Strain Curves") \
    X(kHydrodynamicProperties, 1010, "Hydrodynamic Properties") \
    X(kBuoyStructureHydrodynamicProperties, 1012, "Buoy Structure Hydrodynamic Properties") \
    X(kHydrodynamicPropertiesAsAFunctionOfReynoldsNo, 1011, "Hydrodynamic Properties as a Function of Reynolds No.") \
    X(kMoonpoolHydrodynamicProperties, 1014, "Moonpool Hydrodynamic Properties") \
    X(kMoonpoolProperties, 1013, "Moonpool Properties") \
    X(kNonLinearDragLift, 1184, "Non-linear Drag Lift") \
    X(kLinearSprings, 1015, "Linear Springs") \
    X(kNonLinearSprings, 1016, "Non-linear Springs") \
    X(kDragChainsDefineDirectly, 1017, "Drag Chains - Define Directly") \
    X(kDragChainsGenerate, 1018, "Drag Chains - Generate") \
    X(kDefineHinges, 1019, "Define Hinges") \
    X(kPointMasses, 1020, "Point Masses") \
    X(kPointBuoys, 1023, "Point Buoys") \
    X(kNodeSprings, 1022, "Node Springs") \
    X(kTaperedJoints, 1021, "Tapered Joints") \
    X(kBuoyProperties, 1024, "Buoy Properties") \
    X(kDamperElements, 1035, "Damper Elements") \
    X(kDamperData, 1239, "Damper Data") \
    X(kGuideSurfacesProperties, 1025, "Guide Surfaces Properties") \
    X(kZeroGapGuideSurfacesProperties, 1041, "Zero-gap Guide Surfaces Properties") \
    X(kDefineFlexJoints, 1037, "Define Flex Joints") \
    X(kMomentAngleCurve, 1038, "Moment Angle Curve") \
    X(kWinchElements_1036, 1036, "Winch Elements") \
    X(kStiffenerProperties, 1032, "Stiffener Properties") \
    X(kStiffenerCurves, 1033, "Stiffener Curves") \
    X(kLocalAxesDefine, 1294, "Local Axes - Define") \
    X(kBuoyPropertiesRotational, 1293, "Buoy Properties - Rotational") \
    X(kCalmBuoyPropertiesDefine, 1034, "Calm Buoy Properties - Define") \
    X(kOceanProperties, 1047, "Ocean - Properties") \
    X(kConstantLoadsPoint, 1048, "Constant Loads - Point") \
    X(kConstantLoadsDistributed, 1049, "Constant Loads - Distributed") \
    X(kHarmonicLoads, 1183, "Harmonic Loads") \
    X(kSubroutineLoadsPoint, 1050, "Subroutine Loads - Point") \
    X(kSubroutineLoadsDistributed, 1051, "Subroutine Loads - Distributed") \
    X(kSubroutineFile, 1052, "Subroutine File") \
    X(kTimetraceLoadsPoint, 1172, "Timetrace Loads - Point") \
    X(kTimetraceLoadsDistributed, 1173, "Timetrace Loads - Distributed") \
    X(kCurrentUniform, 1054, "Current - Uniform") \
    X(kCurrentPiecewiseLinear_1055, 1055, "Current - Piecewise Linear") \
    X(kCurrentPiecewiseLinearMWLDown, 1056, "Current - Piecewise Linear - MWL Down") \
    X(kCurrentUserSubroutine, 1057, "Current - User Subroutine") \
    X(kWaveRegularAiry, 1062, "Wave - Regular Airy") \
    X(kWaveStokesV_1074, 1074, "Wave - Stokes V") \
    X(kWaveStokesVEquivalentAiry, 1075, "Wave - Stokes V - Equivalent Airy") \
    X(kWaveStokesVSuperpositionOfHarmonics, 1076, "Wave - Stokes V - Superposition of Harmonics") \
    X(kWavePiersonMoskowitz_1063, 1063, "Wave - Pierson Moskowitz") \
    X(kWavePiersonMoskowitzGeometricProgression_1077, 1077, "Wave - Pierson Moskowitz - Geometric Progression") \
    X(kWaveDeansStreamMultipleOrder, 1236, "Wave - Deans Stream - Multiple Order") \
    X(kWaveDeansStreamEquivalentAiry, 1237, "Wave - Deans Stream - Equivalent Airy") \
    X(kWaveDeansStreamSuperpositionOfHarmonics, 1238, "Wave - Deans Stream - Superposition of Harmonics") \
    X(kWavePiersonMoskowitzHsTp, 1064, "Wave - Pierson Moskowitz - Hs/Tp") \
    X(kWavePiersonMoskowitzHsTpGeometricProgression, 1078, "Wave - Pierson Moskowitz - Hs/Tp - Geometric Progression") \
    X(kWaveJonswap_1065, 1065, "Wave - Jonswap") \
    X(kWaveJonswapGeometricProgression_1079, 1079, "Wave - Jonswap - Geometric Progression") \
    X(kWaveJonswapHsTz_1066, 1066, "Wave - Jonswap - Hs/Tz") \
    X(kWaveJonswapHsTzGeometricProgression_1080, 1080, "Wave - Jonswap - Hs/Tz - Geometric Progression") \
    X(kWaveJonswapHsTp_1067, 1067, "Wave - Jonswap - Hs/Tp") \
    X(kWaveJonswapHsTpGeometricProgression_1081, 1081, "Wave - Jonswap - Hs/Tp - Geometric Progression") \
    X(kWaveJonswapHsTpGamma, 1241, "Wave - Jonswap - Hs/Tp/Gamma") \
    X(kWaveJonswapHsTpGammaGeometricProgression, 1242, "Wave - Jonswap - Hs/Tp/Gamma - Geometric Progression") \
    X(kWaveOchiHubbleEqualArea, 1069, "Wave - Ochi-Hubble - Equal Area") \
    X(kWaveOchiHubbleGeometricProgression, 1083, "Wave - Ochi-Hubble - Geometric Progression") \
    X(kWaveTorsethaugenEqualArea, 1245, "Wave - Torsethaugen - Equal Area") \
    X(kWaveTorsethaugenGeometricProgression, 1246, "Wave - Torsethaugen - Geometric Progression") \
    X(kWaveTimeHistory, 1084, "Wave - Time History") \
    X(kWaveUserSpecified_1068, 1068, "Wave - User Specified") \
    X(kWaveUserSpecifiedGeometricProgression_1082, 1082, "Wave - User Specified - Geometric Progression") \
    X(kDefineUserSpectrum, 1070, "Define - User Spectrum") \
    X(kDefineUserSpectrum2, 1071, "Define - User Spectrum - 2") \
    X(kWaveRandomNumberSeed, 1072, "Wave - Random Number Seed") \
    X(kWaveEquivalentRegular_1073, 1073, "Wave - Equivalent Regular") \
    X(kBoundaryConstant, 1085, "Boundary - Constant") \
    X(kBoundaryVessel_1086, 1086, "Boundary - Vessel") \
    X(kBoundarySubroutine, 1087, "Boundary - Subroutine") \
    X(kRAOFiles, 1088, "RAO Files") \
    X(kBoundarySubroutineFile, 1089, "Boundary - Subroutine File") \
    X(kBoundarySinusoidal_1092, 1092, "Boundary - Sinusoidal") \
    X(kBoundaryHarmonic, 1182, "Boundary - Harmonic") \
    X(kVesselInitialPosition, 1104, "Vessel - Initial Position") \
    X(kVesselOffsetFromInitialPosition, 1105, "Vessel - Offset from Initial Position") \
    X(kBoundaryTimetraceDisplacement, 1090, "Boundary Timetrace - Displacement") \
    X(kBoundaryTimetraceReferencePoint, 1091, "Boundary Timetrace - Reference Point") \
    X(kInternalFluid_1093, 1093, "Internal Fluid") \
    X(kRigidSurface_1094, 1094, "Rigid Surface") \
    X(kElasticSurface_1095, 1095, "Elastic Surface") \
    X(kEmbedment, 1175, "Embedment") \
    X(kWaveKinematics, 1096, "Wave Kinematics") \
    X(kTemperature, 1097, "Temperature") \
    X(kPoissonSRatio_1098, 1098, "Poisson's Ratio") \
    X(kSlugs, 1099, "Slugs") \
    X(kCoatings, 1202, "Coatings") \
    X(kCalmBuoyForcesDefine, 1109, "Calm Buoy Forces - Define") \
    X(kPYCurvesDefinedByDepth, 1110, "P-y Curves - Defined by Depth") \
    X(kPYCurvesDefinedByNode, 1111, "P-y Curves - Defined by Node") \
    X(kTimeFixed, 1136, "Time - Fixed") \
    X(kTimeVariable, 1137, "Time - Variable") \
    X(kReOutput, 1174, "Re Output") \
    X(kTimeSteppingGeneralisedAlpha, 1179, "Time Stepping - Generalised Alpha") \
    X(kTimeSteppingHilberHughes, 1180, "Time Stepping - Hilber-Hughes") \
    X(kTitleSpecify, 1150, "Title - Specify") \
    X(kQAInformationSpecify, 1148, "QA Information - Specify") \
    X(kAdditionalCommentsSpecify, 1149, "Additional Comments - Specify") \
    X(kDatabase, 1151, "Database") \
    X(kDatabaseCustomOptions_1152, 1152, "Database Custom Options") \
    X(kRestart, 1153, "Restart") \
    X(kDamping_1154, 1154, "Damping") \
    X(kDampingFormulation, 1158, "Damping - Formulation") \
    X(kDampingDeformation, 1181, "Damping - Deformation") \
    X(kTolerance_1155, 1155, "Tolerance") \
    X(kIntegration, 1156, "Integration") \
    X(kPrint, 1157, "Print") \
    X(kNonlinearStatic_1201, 1201, "Nonlinear Static") \
    X(kWakeHuseSFormulation, 1160, "Wake - Huse's Formulation") \
    X(kTimetraceStorage, 1161, "Timetrace - Storage") \
    X(kTimetraceStatistics, 1166, "Timetrace - Statistics") \
    X(kTimetraceSpectra, 1167, "Timetrace - Spectra") \
    X(kTimetraceMotion, 1162, "Timetrace - Motion") \
    X(kTimetraceReaction, 1163, "Timetrace - Reaction") \
    X(kTimetraceForce, 1164, "Timetrace - Force") \
    X(kPropertiesStress, 1165, "Properties - Stress") \
    X(kExtremeValuesRayleigh, 1168, "Extreme Values - Rayleigh") \
    X(kExtremeValuesWeibull_1169, 1169, "Extreme Values - Weibull") \
    X(kVesselMotionSinusoidalDriftDefine, 1113, "Vessel Motion - Sinusoidal Drift - Define") \
    X(kVesselMotionTimetraceDriftDefine, 1114, "Vessel Motion - Timetrace Drift - Define") \
    X(kVesselMotionTimetraceDefine, 1119, "Vessel Motion - Timetrace - Define") \
    X(kVesselMotionConstantMotionDefine, 1112, "Vessel Motion - Constant Motion - Define") \
    X(kVesselMotionDriftSubroutineFile, 1122, "Vessel Motion - Drift - Subroutine File") \
    X(kMooredVesselLocationDefine, 1128, "Moored Vessel - Location - Define") \
    X(kMooredVesselMassDefine, 1129, "Moored Vessel - Mass - Define") \
    X(kMooredVesselWindPropertiesDefine, 1132, "Moored Vessel - Wind Properties - Define") \
    X(kMooredVesselGeometryDefine, 1130, "Moored Vessel - Geometry - Define") \
    X(kMooredVesselDampingDefine, 1131, "Moored Vessel - Damping - Define") \
    X(kMooredVesselThrusterLoadsDefine, 1133, "Moored Vessel - Thruster Loads - Define") \
    X(kMooredVesselMomentsDefine, 1134, "Moored Vessel - Moments - Define") \
    X(kMooredVesselFilesSpecify, 1135, "Moored Vessel - Files - Specify") \
    X(kPipeInPipeSections, 1042, "Pipe-in-Pipe Sections") \
    X(kDefinePipeInPipeConnections, 1043, "Define Pipe-in-Pipe Connections") \
    X(kGeneratePipeInPipeConnections, 1044, "Generate Pipe-in-Pipe Connections") \
    X(kPipeInPipeStiffness, 1045, "Pipe-in-Pipe Stiffness") \
    X(kDampingRatio, 1046, "Damping Ratio") \
    X(kFrequencyDomainTolerance, 1188, "Frequency Domain - Tolerance") \
    X(kFrequencyDomainDamping, 1187, "Frequency Domain - Damping") \
    X(kFrequencyDomainDampingRatio, 1189, "Frequency Domain - Damping Ratio") \
    X(kConstraints, 1190, "Constraints") \
    X(kLoadsVessel, 1193, "Loads - Vessel") \
    X(kLoadsRAOFile, 1194, "Loads - RAO File") \
    X(kWaveSelectedFrequencies, 1195, "Wave - Selected Frequencies") \
    X(kSeabedFriction, 1196, "Seabed - Friction") \
    X(kFrequencyDomainWaveMultipleRegularAiry, 1197, "Frequency Domain - Wave - Multiple Regular Airy") \
    X(kBodyFrequencyIndependentInertia_1205, 1205, "Body - Frequency-Independent Inertia") \
    X(kBodyHydrostaticStiffness_1206, 1206, "Body - Hydrostatic Stiffness") \
    X(kBodyNodalLocations_1207, 1207, "Body - Nodal Locations") \
    X(kBodyGeometry_1208, 1208, "Body - Geometry") \
    X(kBodyFrequency, 1224, "Body - Frequency") \
    X(kBodyRetardation, 1225, "Body - Retardation") \
    X(kCharacteristicsForceRAOFile_1209, 1209, "Characteristics - Force RAO File") \
    X(kCharacteristicsWindForceCoefficientsFile_1210, 1210, "Characteristics - Wind Force Coefficients File") \
    X(kCharacteristicsCurrentForceCoefficientsFile_1211, 1211, "Characteristics - Current Force Coefficients File") \
    X(kCharacteristicsQTFCoefficientsFile_1212, 1212, "Characteristics - QTF Coefficients File") \
    X(kCharacteristicsQTFCalibrationCoefficientsFile, 1213, "Characteristics - QTF Calibration Coefficients File") \
    X(kAddedMassAddedMassCutOffFile, 1216, "Added Mass - Added Mass Cut-off File") \
    X(kAddedMassAddedMassFile_1214, 1214, "Added Mass - Added Mass File") \
    X(kRadiationDampingRadiationDampingFile, 1215, "Radiation Damping - Radiation Damping File") \
    X(kRadiationDampingRadiationDampingCutOffFile, 1219, "Radiation Damping - Radiation Damping Cut-off File") \
    X(kViscousDragViscousDragCoefficientsFile_1217, 1217, "Viscous Drag - Viscous Drag Coefficients File") \
    X(kViscousDragViscousDragSubroutine, 1218, "Viscous Drag - Viscous Drag Subroutine") \
    X(kViscousDragViscousDragSubroutineFile, 1227, "Viscous Drag - Viscous Drag Subroutine File") \
    X(kCouplingAddedMassCouplingCutOffFile, 1228, "Coupling - Added Mass Coupling Cut-off File") \
    X(kCouplingRadiationDampingCouplingCutOffFile, 1229, "Coupling - Radiation Damping Coupling Cut-off File") \
    X(kCouplingRadiationDampingCouplingFile_1220, 1220, "Coupling - Radiation Damping Coupling File") \
    X(kCouplingAddedMassCouplingFile_1221, 1221, "Coupling - Added Mass Coupling File") \
    X(kWAMITWAMITOutputFiles, 1222, "WAMIT - WAMIT Output Files") \
    X(kClashingRegions, 1247, "Clashing Regions") \
    X(kClashingSolutionParameters, 1248, "Clashing Solution Parameters") \
    X(kVIVDragDataSpecify, 1249, "VIV Drag Data - Specify") \
    X(kVIVEffectsDataSpecify, 1254, "VIV Effects Data - Specify") \
    X(kUpstreamStructureDataSpecify, 1250, "Upstream Structure Data - Specify") \
    X(kHuseSFormulationDataSpecify, 1251, "Huse's Formulation Data - Specify") \
    X(kBlevinsFormulationDataSpecify, 1252, "Blevins' Formulation Data - Specify") \
    X(kUserDefinedDataSpecify, 1253, "User-Defined Data - Specify") \
    X(kDragCoefficientsSpecify, 1255, "Drag Coefficients - Specify") \
    X(kLiftCoefficientsSpecify, 1256, "Lift Coefficients - Specify") \
    X(kRAOConversionDefine, 1288, "RAO Conversion - Define") \
    X(kRAOConversionZeroDegreeHeading, 1289, "RAO Conversion - Zero Degree Heading") \
    X(kRAOConversionUnitConvention, 1290, "RAO Conversion - Unit Convention") \
    X(kRAOConversionSignConvention, 1291, "RAO Conversion - Sign Convention") \
    X(kRAOConversionDirectionConvention, 1292, "RAO Conversion - Direction Convention") \
    X(kVesselResponse, 1295, "Vessel Response") \
    X(kDefineArticulations, 1500, "Define Articulations") \
    X(kDamping_1501, 1501, "Damping") \
    X(kRandomSeaPostprocessingSettings, 1502, "Random Sea Postprocessing Settings") \
    X(kWaveStokesV_1503, 1503, "Wave - Stokes V") \
    X(kDatabaseCustomOptions_1504, 1504, "Database Custom Options") \
    X(kNonLinearMaterialStressStrainCurves, 1505, "Non-linear Material Stress Strain Curves") \
    X(kWaveEquivalentRegular_1506, 1506, "Wave - Equivalent Regular") \
    X(kBoundarySinusoidal_1507, 1507, "Boundary Sinusoidal") \
    X(kSubroutineFiles, 1508, "Subroutine Files") \
    X(kTimetraceStart, 1509, "Timetrace - Start") \
    X(kGeometricProperties_1510, 1510, "Geometric Properties") \
    X(kCurrentPiecewiseLinear_1511, 1511, "Current - Piecewise Linear") \
    X(kExtremeValuesOchi, 1512, "Extreme Values - Ochi") \
    X(kExtremeValuesWeibull_1513, 1513, "Extreme Values - Weibull") \
    X(kHysteresisProperties, 1514, "Hysteresis Properties") \
    X(kElasticSurface_1515, 1515, "Elastic Surface") \
    X(kRigidSurface_1518, 1518, "Rigid Surface") \
    X(kElasticSurface_1517, 1517, "Elastic Surface") \
    X(kWinchElements_1516, 1516, "Winch Elements") \
    X(kBoundaryVessel_1519, 1519, "Boundary - Vessel") \
    X(kDamping_1520, 1520, "Damping") \
    X(kVesselDrift, 1521, "Vessel - Drift") \
    X(kLoadsPoint, 1522, "Loads - Point") \
    X(kVesselRAOFile, 1523, "Vessel - RAO file") \
    X(kLoadsHarmonic, 1528, "Loads - Harmonic") \
    X(kNonlinearStatic_1538, 1538, "Nonlinear Static") \
    X(kWaveOneRegular, 1539, "Wave - One regular") \
    X(kWaveManyRegular, 1544, "Wave - Many regular") \
    X(kDisplaced, 1540, "Displaced") \
    X(kTolerance_1541, 1541, "Tolerance") \
    X(kTolerance_1565, 1565, "Tolerance") \
    X(kRiserType, 1542, "Riser Type") \
    X(kSeabedEmbedment, 1543, "Seabed - Embedment") \
    X(kPoissonSRatio_1545, 1545, "Poisson's Ratio") \
    X(kInternalFluid_1562, 1562, "Internal Fluid") \
    X(kLinearDamperElements, 1563, "Linear Damper Elements") \
    X(kWavePiersonMoskowitzHSTP, 1524, "Wave - Pierson Moskowitz - HS/TP") \
    X(kWavePiersonMoskowitzHSTPGeometricProgression, 1525, "Wave - Pierson Moskowitz - HS/TP - Geometric Progression") \
    X(kWavePiersonMoskowitz_1526, 1526, "Wave - Pierson Moskowitz") \
    X(kWavePiersonMoskowitzGeometricProgression_1527, 1527, "Wave - Pierson Moskowitz - Geometric Progression") \
    X(kWaveJonswap_1530, 1530, "Wave - Jonswap") \
    X(kWaveJonswapGeometricProgression_1531, 1531, "Wave - Jonswap - Geometric Progression") \
    X(kWaveJonswapHsTz_1532, 1532, "Wave - Jonswap - Hs/Tz") \
    X(kWaveJonswapHsTzGeometricProgression_1533, 1533, "Wave - Jonswap - Hs/Tz - Geometric Progression") \
    X(kWaveJonswapHsTp_1534, 1534, "Wave - Jonswap - Hs/Tp") \
    X(kWaveJonswapHsTpGeometricProgression_1535, 1535, "Wave - Jonswap - Hs/Tp - Geometric Progression") \
    X(kWaveUserSpecified_1536, 1536, "Wave - User Specified") \
    X(kWaveUserSpecifiedGeometricProgression_1537, 1537, "Wave - User Specified - Geometric Progression") \
    X(kInternalFluid_1566, 1566, "Internal Fluid") \
    X(kBodyFrequencyIndependentInertia_1546, 1546, "Body - Frequency-Independent Inertia") \
    X(kBodyHydrostaticStiffness_1547, 1547, "Body - Hydrostatic Stiffness") \
    X(kBodyNodalLocations_1548, 1548, "Body - Nodal Locations") \
    X(kBodyGeometry_1549, 1549, "Body - Geometry") \
    X(kBodyHeading, 1564, "Body - Heading") \
    X(kCharacteristicsForceRAOFile_1550, 1550, "Characteristics - Force RAO File") \
    X(kCharacteristicsWindForceCoefficientsFile_1551, 1551, "Characteristics - Wind Force Coefficients File") \
    X(kCharacteristicsCurrentForceCoefficientsFile_1552, 1552, "Characteristics - Current Force Coefficients File") \
    X(kCharacteristicsQTFCoefficientsFile_1553, 1553, "Characteristics - QTF Coefficients File") \
    X(kAddedMassAddedMassFile_1554, 1554, "Added Mass - Added Mass File") \
    X(kDampingRadiationDampingFile, 1555, "Damping - Radiation Damping File") \
    X(kFBAddedMassCutOffFrequency, 1556, "FB - Added Mass Cut Off Frequency") \
    X(kViscousDragViscousDragCoefficientsFile_1557, 1557, "Viscous Drag - Viscous Drag Coefficients File") \
    X(kFBDampingCutOffFrequency, 1558, "FB - Damping Cut Off Frequency") \
    X(kCouplingRadiationDampingCouplingFile_1559, 1559, "Coupling - Radiation Damping Coupling File") \
    X(kCouplingAddedMassCouplingFile_1560, 1560, "Coupling - Added Mass Coupling File") \
    X(kAddedMassReferenceFrequency, 1561, "Added Mass - Reference Frequency") \

#define KV3D_ANALYSIS_COLUMNS(X) \
    X(NodesDefineDirectly, kNode, 1000, 0, "Node") \
    X(NodesDefineDirectly, kXCoordinate, 1000, 1, "X Coordinate") \
    X(NodesDefineDirectly, kYCoordinate, 1000, 2, "Y Coordinate") \
    X(NodesDefineDirectly, kZCoordinate, 1000, 3, "Z Coordinate") \
    X(NodesGenerateOnALine, kStartNode, 1001, 0, "Start Node") \
    X(NodesGenerateOnALine, kEndNode, 1001, 1, "End Node") \
    X(NodesGenerateOnALine, kIncrement, 1001, 2, "Increment") \
    X(NodesEquivalent, kFirstNode, 1026, 0, "First Node") \
    X(NodesEquivalent, kSecondNode, 1026, 1, "Second Node") \
    X(ElementsDefineDirectly, kElement, 1002, 0, "Element") \
    X(ElementsDefineDirectly, kFirstNode, 1002, 1, "First Node") \
    X(ElementsDefineDirectly, kLastNode, 1002, 2, "Last Node") \
    X(ElementsDefineDirectly, kV1, 1002, 3, "V1") \
    X(ElementsDefineDirectly, kV2, 1002, 4, "V2") \
    X(ElementsDefineDirectly, kV3, 1002, 5, "V3") \
    X(ElementsDefineDirectly, kW1, 1002, 6, "W1") \
    X(ElementsDefineDirectly, kW2, 1002, 7, "W2") \
    X(ElementsDefineDirectly, kW3, 1002, 8, "W3") \
    X(ElementsGenerate, kMasterElement, 1003, 0, "Master Element") \
    X(ElementsGenerate, kNumberOfElements, 1003, 1, "Number of Elements") \
    X(ElementsGenerate, kElementIncrement, 1003, 2, "Element Increment") \
    X(CablesDefineCables, kCableNumber, 1004, 0, "Cable Number") \
    X(CablesDefineCables, kStartNode, 1004, 1, "Start Node") \
    X(CablesDefineCables, kEndNode, 1004, 2, "End Node") \
    X(CablesDefineCables, kCableLength, 1004, 3, "Cable Length") \
    X(CableDefineNodes, kNode, 1005, 0, "Node") \
    X(CableDefineNodes, kCableNumber, 1005, 1, "Cable Number") \
    X(CableDefineNodes, kDistanceAlongCable, 1005, 2, "Distance Along Cable") \
    X(CableGenerateNodes, kStartNode, 1006, 0, "Start Node") \
    X(CableGenerateNodes, kEndNode, 1006, 1, "End Node") \
    X(CableGenerateNodes, kCableNumber, 1006, 2, "Cable Number") \
    X(CableGenerateNodes, kNodeIncrement, 1006, 3, "Node Increment") \
    X(DefineElementSets, kSetName, 1007, 0, "Set Name") \
    X(DefineElementSets, kElements, 1007, 1, "Elements") \
    X(AuxiliaryNodesDefine, kNode, 1027, 0, "Node") \
    X(AuxiliaryNodesDefine, kXCoordinate, 1027, 1, "X Coordinate") \
    X(AuxiliaryNodesDefine, kYCoordinate, 1027, 2, "Y Coordinate") \
    X(AuxiliaryNodesDefine, kZCoordinate, 1027, 3, "Z Coordinate") \
    X(AuxiliaryElementsDefine, kElement, 1028, 0, "Element") \
    X(AuxiliaryElementsDefine, kFirstNode, 1028, 1, "First Node") \
    X(AuxiliaryElementsDefine, kLastNode, 1028, 2, "Last Node") \
    X(AuxiliaryBodiesDefine, kBodyName, 1029, 0, "Body Name") \
    X(AuxiliaryBodiesDefine, kElements, 1029, 1, "Elements") \
    X(AuxiliaryPanelsDefine, kPanelNumber, 1106, 0, "Panel Number") \
    X(AuxiliaryPanelsDefine, kFirstNode, 1106, 1, "First Node") \
    X(AuxiliaryPanelsDefine, kSecondNode, 1106, 2, "Second Node") \
    X(AuxiliaryPanelsDefine, kThirdNode, 1106, 3, "Third Node") \
    X(AuxiliaryPanelBodiesDefine, kVesselName, 1107, 0, "Vessel Name") \
    X(AuxiliaryPanelBodiesDefine, kPanels, 1107, 1, "Panels") \
    X(AuxiliaryPanelBodiesDefine, kPanelColour, 1107, 2, "Panel Colour") \
    X(GeometricProperties_1008, kSetName, 1008, 0, "Set Name") \
    X(GeometricProperties_1008, kBendingStiffness, 1008, 1, "Bending Stiffness") \
    X(GeometricProperties_1008, kEIyy, 1008, 2, "EIyy") \
    X(GeometricProperties_1008, kEIzz, 1008, 3, "EIzz") \
    X(GeometricProperties_1008, kGJ, 1008, 4, "GJ") \
    X(GeometricProperties_1008, kEA, 1008, 5, "EA") \
    X(GeometricProperties_1008, kM, 1008, 6, "m") \
    X(GeometricProperties_1008, kP, 1008, 7, "p") \
    X(GeometricProperties_1008, kDi, 1008, 8, "Di") \
    X(GeometricProperties_1008, kDd, 1008, 9, "Dd") \
    X(GeometricProperties_1008, kDb, 1008, 10, "Db") \
    X(GeometricProperties_1008, kDo, 1008, 11, "Do") \
    X(GeometricProperties_1008, kDc, 1008, 12, "Dc") \
    X(GeometricProperties_1008, kBuoyancy, 1008, 13, "Buoyancy") \
    X(HysteresisMomentCurvatureCurves, kCurveName, 1108, 0, "Curve Name") \
    X(HysteresisMomentCurvatureCurves, kMomentM, 1108, 1, "Moment, M") \
    X(HysteresisMomentCurvatureCurves, kCurvatureK, 1108, 2, "Curvature, k") \
    X(RigidRiserGeometricProperties, kSetName, 1009, 0, "Set Name") \
    X(RigidRiserGeometricProperties, kE, 1009, 1, "E") \
    X(RigidRiserGeometricProperties, kG, 1009, 2, "G") \
    X(RigidRiserGeometricProperties, kDo, 1009, 3, "Do") \
    X(RigidRiserGeometricProperties, kDi, 1009, 4, "Di") \
    X(RigidRiserGeometricProperties, kRho, 1009, 5, "rho") \
    X(RigidRiserGeometricProperties, kA, 1009, 6, "A") \
    X(RigidRiserGeometricProperties, kI, 1009, 7, "I") \
    X(RigidRiserGeometricProperties, kJ, 1009, 8, "J") \
    X(RigidRiserGeometricProperties, kDd, 1009, 9, "Dd") \
    X(RigidRiserGeometricProperties, kDb, 1009, 10, "Db") \
    X(RigidRiserGeometricProperties, kDc, 1009, 11, "Dc") \
    X(RigidRiserGeometricProperties, kBuoyancy, 1009, 12, "Buoyancy") \
    X(GeneralisedStressStrainCurves, kCurveName, 1030, 0, "Curve Name") \
    X(GeneralisedStressStrainCurves, kGeneralisedStress, 1030, 1, "Generalised Stress") \
    X(GeneralisedStressStrainCurves, kGeneralisedStrain, 1030, 2, "Generalised Strain") \
    X(DirectStressStrainCurves, kCurveName, 1031, 0, "Curve Name") \
    X(DirectStressStrainCurves, kStress, 1031, 1, "Stress") \
    X(DirectStressStrainCurves, kStrain, 1031, 2, "Strain") \
    X(HydrodynamicProperties, kSetName, 1010, 0, "Set Name") \
    X(HydrodynamicProperties, kNormalDrag, 1010, 1, "Normal Drag") \
    X(HydrodynamicProperties, kTangentialDrag, 1010, 2, "Tangential Drag") \
    X(HydrodynamicProperties, kNormalInertia, 1010, 3, "Normal Inertia") \
    X(HydrodynamicProperties, kTangentialAddedMass, 1010, 4, "Tangential Added Mass") \
    X(HydrodynamicProperties, kNormalAddedMass, 1010, 5, "Normal Added Mass") \
    X(HydrodynamicProperties, kDragLift, 1010, 6, "Drag Lift") \
    X(BuoyStructureHydrodynamicProperties, kSetName, 1012, 0, "Set Name") \
    X(BuoyStructureHydrodynamicProperties, kAxis, 1012, 1, "Axis") \
    X(BuoyStructureHydrodynamicProperties, kXCdAd, 1012, 2, "X: CdAd") \
    X(BuoyStructureHydrodynamicProperties, kXCmVin, 1012, 3, "X: CmVin") \
    X(BuoyStructureHydrodynamicProperties, kXCaVin, 1012, 4, "X: CaVin") \
    X(BuoyStructureHydrodynamicProperties, kYCdAd, 1012, 5, "Y: CdAd") \
    X(BuoyStructureHydrodynamicProperties, kYCmVin, 1012, 6, "Y: CmVin") \
    X(BuoyStructureHydrodynamicProperties, kYCaVin, 1012, 7, "Y: CaVin") \
    X(BuoyStructureHydrodynamicProperties, kZCdAd, 1012, 8, "Z: CdAd") \
    X(BuoyStructureHydrodynamicProperties, kZCmVin, 1012, 9, "Z: CmVin") \
    X(BuoyStructureHydrodynamicProperties, kZCaVin, 1012, 10, "Z: CaVin") \
    X(HydrodynamicPropertiesAsAFunctionOfReynoldsNo, kSetName, 1011, 0, "Set Name") \
    X(HydrodynamicPropertiesAsAFunctionOfReynoldsNo, kReynoldsNo, 1011, 1, "Reynolds No.") \
    X(HydrodynamicPropertiesAsAFunctionOfReynoldsNo, kCdNormal, 1011, 2, "Cd Normal") \
    X(HydrodynamicPropertiesAsAFunctionOfReynoldsNo, kCdTangential, 1011, 3, "Cd Tangential") \
    X(HydrodynamicPropertiesAsAFunctionOfReynoldsNo, kCmNormal, 1011, 4, "Cm Normal") \
    X(HydrodynamicPropertiesAsAFunctionOfReynoldsNo, kCaTangential, 1011, 5, "Ca Tangential") \
    X(HydrodynamicPropertiesAsAFunctionOfReynoldsNo, kCaNormal, 1011, 6, "Ca Normal") \
    X(MoonpoolHydrodynamicProperties, kSetName, 1014, 0, "Set Name") \
    X(MoonpoolHydrodynamicProperties, kCdNormal, 1014, 1, "Cd Normal") \
    X(MoonpoolHydrodynamicProperties, kCdTangential, 1014, 2, "Cd Tangential") \
    X(MoonpoolHydrodynamicProperties, kCmNormal, 1014, 3, "Cm Normal") \
    X(MoonpoolHydrodynamicProperties, kCaTangential, 1014, 4, "Ca Tangential") \
    X(MoonpoolHydrodynamicProperties, kCaNormal, 1014, 5, "Ca Normal") \
    X(MoonpoolProperties, kVesselName, 1013, 0, "Vessel Name") \
    X(MoonpoolProperties, kX0, 1013, 1, "X0") \
    X(MoonpoolProperties, kY0, 1013, 2, "Y0") \
    X(MoonpoolProperties, kZ0, 1013, 3, "Z0") \
    X(MoonpoolProperties, kTheta, 1013, 4, "Theta") \
    X(MoonpoolProperties, kWidth, 1013, 5, "Width") \
    X(NonLinearDragLift, kCurveName, 1184, 0, "Curve Name") \
    X(NonLinearDragLift, kRatio, 1184, 1, "Ratio") \
    X(NonLinearDragLift, kDragLiftCoefficient, 1184, 2, "Drag Lift Coefficient") \
    X(LinearSprings, kElementSet, 1015, 0, "Element Set") \
    X(LinearSprings, kStiffness, 1015, 1, "Stiffness") \
    X(NonLinearSprings, kElementSet, 1016, 0, "Element Set") \
    X(NonLinearSprings, kDisplacement, 1016, 1, "Displacement") \
    X(NonLinearSprings, kForce, 1016, 2, "Force") \
    X(DragChainsDefineDirectly, kNodeNumber, 1017, 0, "Node Number") \
    X(DragChainsDefineDirectly, kTotalChainLength, 1017, 1, "Total Chain Length") \
    X(DragChainsDefineDirectly, kMassUnitLength, 1017, 2, "Mass/Unit Length") \
    X(DragChainsDefineDirectly, kLiftCoefficient, 1017, 3, "Lift Coefficient") \
    X(DragChainsGenerate, kMasterNode, 1018, 0, "Master Node") \
    X(DragChainsGenerate, kNumberOfChains, 1018, 1, "Number of Chains") \
    X(DragChainsGenerate, kNodeIncrement, 1018, 2, "Node Increment") \
    X(DefineHinges, kElementNumber, 1019, 0, "Element Number") \
    X(PointMasses, kNode, 1020, 0, "Node") \
    X(PointMasses, kMassOrInertia, 1020, 1, "Mass or Inertia") \
    X(PointMasses, kType, 1020, 2, "Type") \
    X(PointBuoys, kNode, 1023, 0, "Node") \
    X(PointBuoys, kTotalBuoyancy, 1023, 1, "Total Buoyancy") \
    X(PointBuoys, kTotalWeight, 1023, 2, "Total Weight") \
    X(PointBuoys, kBuoyID, 1023, 3, "Buoy ID") \
    X(PointBuoys, kAxis, 1023, 4, "Axis") \
    X(PointBuoys, kIxx, 1023, 5, "Ixx") \
    X(PointBuoys, kIyy, 1023, 6, "Iyy") \
    X(PointBuoys, kIzz, 1023, 7, "Izz") \
    X(NodeSprings, kNode, 1022, 0, "Node") \
    X(NodeSprings, kDOF, 1022, 1, "DOF") \
    X(NodeSprings, kStiffness, 1022, 2, "Stiffness") \
    X(TaperedJoints, kSetName, 1021, 0, "Set Name") \
    X(TaperedJoints, kE, 1021, 1, "E") \
    X(TaperedJoints, kG, 1021, 2, "G") \
    X(TaperedJoints, kRho, 1021, 3, "rho") \
    X(TaperedJoints, kDis, 1021, 4, "Dis") \
    X(TaperedJoints, kDos, 1021, 5, "Dos") \
    X(TaperedJoints, kDoe, 1021, 6, "Doe") \
    X(TaperedJoints, kDie, 1021, 7, "Die") \
    X(TaperedJoints, kDbs, 1021, 8, "Dbs") \
    X(TaperedJoints, kDbe, 1021, 9, "Dbe") \
    X(TaperedJoints, kDds, 1021, 10, "Dds") \
    X(TaperedJoints, kDde, 1021, 11, "Dde") \
    X(BuoyProperties, kBuoyID, 1024, 0, "Buoy ID") \
    X(BuoyProperties, kXCdAd, 1024, 1, "X: CdAd") \
    X(BuoyProperties, kXCmVin, 1024, 2, "X: CmVin") \
    X(BuoyProperties, kXCaVin, 1024, 3, "X: CaVin") \
    X(BuoyProperties, kYCdAd, 1024, 4, "Y: CdAd") \
    X(BuoyProperties, kYCmVin, 1024, 5, "Y: CmVin") \
    X(BuoyProperties, kYCaVin, 1024, 6, "Y: CaVin") \
    X(BuoyProperties, kZCdAd, 1024, 7, "Z: CdAd") \
    X(BuoyProperties, kZCmVin, 1024, 8, "Z: CmVin") \
    X(BuoyProperties, kZCaVin, 1024, 9, "Z: CaVin") \
    X(DamperElements, kElementNumber, 1035, 0, "Element Number") \
    X(DamperElements, kC0, 1035, 1, "C0") \
    X(DamperElements, kC1, 1035, 2, "C1") \
    X(DamperElements, kC2, 1035, 3, "C2") \
    X(DamperData, kCurveName, 1239, 0, "Curve Name") \
    X(DamperData, kTime, 1239, 1, "Time") \
    X(DamperData, kCoefficient, 1239, 2, "Coefficient") \
    X(GuideSurfacesProperties, kSetName, 1025, 0, "Set Name") \
    X(GuideSurfacesProperties, kVesselName, 1025, 1, "Vessel Name") \
    X(GuideSurfacesProperties, kX0, 1025, 2, "X0") \
    X(GuideSurfacesProperties, kY0, 1025, 3, "Y0") \
    X(GuideSurfacesProperties, kZ0, 1025, 4, "Z0") \
    X(GuideSurfacesProperties, kX1, 1025, 5, "X1") \
    X(GuideSurfacesProperties, kY1, 1025, 6, "Y1") \
    X(GuideSurfacesProperties, kZ1, 1025, 7, "Z1") \
    X(GuideSurfacesProperties, kX2, 1025, 8, "X2") \
    X(GuideSurfacesProperties, kY2, 1025, 9, "Y2") \
    X(GuideSurfacesProperties, kZ2, 1025, 10, "Z2") \
    X(GuideSurfacesProperties, kHeight, 1025, 11, "Height") \
    X(GuideSurfacesProperties, kWidth, 1025, 12, "Width") \
    X(GuideSurfacesProperties, kMuLong, 1025, 13, "muLong") \
    X(GuideSurfacesProperties, kMuTran, 1025, 14, "muTran") \
    X(GuideSurfacesProperties, kStiffness, 1025, 15, "Stiffness") \
    X(ZeroGapGuideSurfacesProperties, kSetName, 1041, 0, "Set Name") \
    X(ZeroGapGuideSurfacesProperties, kVesselName, 1041, 1, "Vessel Name") \
    X(ZeroGapGuideSurfacesProperties, kX0, 1041, 2, "X0") \
    X(ZeroGapGuideSurfacesProperties, kY0, 1041, 3, "Y0") \
    X(ZeroGapGuideSurfacesProperties, kZ0, 1041, 4, "Z0") \
    X(ZeroGapGuideSurfacesProperties, kX1, 1041, 5, "X1") \
    X(ZeroGapGuideSurfacesProperties, kY1, 1041, 6, "Y1") \
    X(ZeroGapGuideSurfacesProperties, kZ1, 1041, 7, "Z1") \
    X(ZeroGapGuideSurfacesProperties, kHeight, 1041, 8, "Height") \
    X(ZeroGapGuideSurfacesProperties, kMuLong, 1041, 9, "muLong") \
    X(ZeroGapGuideSurfacesProperties, kPreload, 1041, 10, "Preload") \
    X(DefineFlexJoints, kElementSetNumber, 1037, 0, "Element Set/Number") \
    X(DefineFlexJoints, kWeightInWater, 1037, 1, "Weight in Water") \
    X(DefineFlexJoints, kWeightInAir, 1037, 2, "Weight in Air") \
    X(DefineFlexJoints, kRotationalStiffness, 1037, 3, "Rotational Stiffness") \
    X(MomentAngleCurve, kCurveName, 1038, 0, "Curve Name") \
    X(MomentAngleCurve, kMoment, 1038, 1, "Moment") \
    X(MomentAngleCurve, kAngle, 1038, 2, "Angle") \
    X(WinchElements_1036, kSetName, 1036, 0, "Set Name") \
    X(WinchElements_1036, kAddedLength, 1036, 1, "Added Length") \
    X(WinchElements_1036, kVelocity, 1036, 2, "Velocity") \
    X(WinchElements_1036, kRampUpStart, 1036, 3, "Ramp-up Start") \
    X(WinchElements_1036, kRampUpEnd, 1036, 4, "Ramp-up End") \
    X(WinchElements_1036, kRampDownStart, 1036, 5, "Ramp-down Start") \
    X(WinchElements_1036, kRampDownEnd, 1036, 6, "Ramp-down End") \
    X(StiffenerProperties, kSetName, 1032, 0, "Set Name") \
    X(StiffenerProperties, kDfree, 1032, 1, "Dfree") \
    X(StiffenerProperties, kDfix, 1032, 2, "Dfix") \
    X(StiffenerProperties, kE, 1032, 3, "E") \
    X(StiffenerProperties, kM, 1032, 4, "m") \
    X(StiffenerProperties, kDint, 1032, 5, "Dint") \
    X(StiffenerProperties, kMassBuoyancy, 1032, 6, "Mass/Buoyancy") \
    X(StiffenerCurves, kCurveName, 1033, 0, "Curve Name") \
    X(StiffenerCurves, kStress, 1033, 1, "Stress") \
    X(StiffenerCurves, kStrain, 1033, 2, "Strain") \
    X(LocalAxesDefine, kName, 1294, 0, "Name") \
    X(LocalAxesDefine, kX1, 1294, 1, "X1") \
    X(LocalAxesDefine, kY1, 1294, 2, "Y1") \
    X(LocalAxesDefine, kZ1, 1294, 3, "Z1") \
    X(LocalAxesDefine, kX2, 1294, 4, "X2") \
    X(LocalAxesDefine, kY2, 1294, 5, "Y2") \
    X(LocalAxesDefine, kZ2, 1294, 6, "Z2") \
    X(BuoyPropertiesRotational, kBuoyID, 1293, 0, "Buoy ID") \
    X(BuoyPropertiesRotational, kXCdDMA, 1293, 1, "X: CdDMA") \
    X(BuoyPropertiesRotational, kXCmHI, 1293, 2, "X: CmHI") \
    X(BuoyPropertiesRotational, kXCaHI, 1293, 3, "X: CaHI") \
    X(BuoyPropertiesRotational, kYCdDMA, 1293, 4, "Y: CdDMA") \
    X(BuoyPropertiesRotational, kYCmHI, 1293, 5, "Y: CmHI") \
    X(BuoyPropertiesRotational, kYCaHI, 1293, 6, "Y: CaHI") \
    X(BuoyPropertiesRotational, kZCdDMA, 1293, 7, "Z: CdDMA") \
    X(BuoyPropertiesRotational, kZCmHI, 1293, 8, "Z: CmHI") \
    X(BuoyPropertiesRotational, kZCaHI, 1293, 9, "Z: CaHI") \
    X(CalmBuoyPropertiesDefine, kNodeAtBuoyCOG, 1034, 0, "Node at Buoy COG") \
    X(CalmBuoyPropertiesDefine, kMatrixDataFileName, 1034, 1, "Matrix Data File Name") \
    X(OceanProperties, kWaterDepth, 1047, 0, "Water Depth") \
    X(OceanProperties, kWaterDensity, 1047, 1, "Water Density") \
    X(OceanProperties, kAccelerationDueToGravity, 1047, 2, "Acceleration due to Gravity") \
    X(OceanProperties, kWaterKinematicViscosity, 1047, 3, "Water Kinematic Viscosity") \
    X(ConstantLoadsPoint, kNode, 1048, 0, "Node") \
    X(ConstantLoadsPoint, kCoordinateDirection, 1048, 1, "Coordinate Direction") \
    X(ConstantLoadsPoint, kLoadValue, 1048, 2, "Load Value") \
    X(ConstantLoadsDistributed, kStartElement, 1049, 0, "Start Element") \
    X(ConstantLoadsDistributed, kEndElement, 1049, 1, "End Element") \
    X(ConstantLoadsDistributed, kCoordinateDirection, 1049, 2, "Coordinate Direction") \
    X(ConstantLoadsDistributed, kLoadValue, 1049, 3, "Load Value") \
    X(HarmonicLoads, kNode, 1183, 0, "Node") \
    X(HarmonicLoads, kCoordinateDirection, 1183, 1, "Coordinate Direction") \
    X(HarmonicLoads, kAmplitude, 1183, 2, "Amplitude") \
    X(HarmonicLoads, kPhase, 1183, 3, "Phase") \
    X(SubroutineLoadsPoint, kNode, 1050, 0, "Node") \
    X(SubroutineLoadsPoint, kCoordinateDirection, 1050, 1, "Coordinate Direction") \
    X(SubroutineLoadsDistributed, kStartElement, 1051, 0, "Start Element") \
    X(SubroutineLoadsDistributed, kEndElement, 1051, 1, "End Element") \
    X(SubroutineLoadsDistributed, kCoordinateDirection, 1051, 2, "Coordinate Direction") \
    X(SubroutineFile, kNameOfSubroutineFile, 1052, 0, "Name of Subroutine File") \
    X(TimetraceLoadsPoint, kTimetraceFile, 1172, 0, "Timetrace file") \
    X(TimetraceLoadsPoint, kNode, 1172, 1, "Node") \
    X(TimetraceLoadsPoint, kCoordinateDirection, 1172, 2, "Coordinate Direction") \
    X(TimetraceLoadsDistributed, kTimetraceFile, 1173, 0, "Timetrace file") \
    X(TimetraceLoadsDistributed, kStartElement, 1173, 1, "Start Element") \
    X(TimetraceLoadsDistributed, kEndElement, 1173, 2, "End Element") \
    X(TimetraceLoadsDistributed, kCoordinateDirection, 1173, 3, "Coordinate Direction") \
    X(CurrentUniform, kVelocity, 1054, 0, "Velocity") \
    X(CurrentUniform, kDirection, 1054, 1, "Direction") \
    X(CurrentPiecewiseLinear_1055, kElevationAboveDatum, 1055, 0, "Elevation Above Datum") \
    X(CurrentPiecewiseLinear_1055, kVelocity, 1055, 1, "Velocity") \
    X(CurrentPiecewiseLinear_1055, kDirection, 1055, 2, "Direction") \
    X(CurrentPiecewiseLinearMWLDown, kDistanceBelowMeanWaterLine, 1056, 0, "Distance Below Mean Water Line") \
    X(CurrentPiecewiseLinearMWLDown, kVelocity, 1056, 1, "Velocity") \
    X(CurrentPiecewiseLinearMWLDown, kDirection, 1056, 2, "Direction") \
    X(CurrentUserSubroutine, kCurrentSubroutineFile, 1057, 0, "Current Subroutine File") \
    X(WaveRegularAiry, kAmplitude, 1062, 0, "Amplitude") \
    X(WaveRegularAiry, kWavePeriod, 1062, 1, "Wave Period") \
    X(WaveRegularAiry, kDirection, 1062, 2, "Direction") \
    X(WaveRegularAiry, kPhase, 1062, 3, "Phase") \
    X(WaveStokesV_1074, kHeight, 1074, 0, "Height") \
    X(WaveStokesV_1074, kWavePeriod, 1074, 1, "Wave Period") \
    X(WaveStokesV_1074, kDirection, 1074, 2, "Direction") \
    X(WaveStokesVEquivalentAiry, kHeight, 1075, 0, "Height") \
    X(WaveStokesVEquivalentAiry, kWavePeriod, 1075, 1, "Wave Period") \
    X(WaveStokesVEquivalentAiry, kDirection, 1075, 2, "Direction") \
    X(WaveStokesVEquivalentAiry, kEquivalentAiryWaveAmplitude, 1075, 3, "Equivalent Airy Wave Amplitude") \
    X(WaveStokesVEquivalentAiry, kEquivalentAiryWavePeriod, 1075, 4, "Equivalent Airy Wave Period") \
    X(WaveStokesVSuperpositionOfHarmonics, kHeight, 1076, 0, "Height") \
    X(WaveStokesVSuperpositionOfHarmonics, kWavePeriod, 1076, 1, "Wave Period") \
    X(WaveStokesVSuperpositionOfHarmonics, kDirection, 1076, 2, "Direction") \
    X(WavePiersonMoskowitz_1063, kWaveHeight, 1063, 0, "Wave Height") \
    X(WavePiersonMoskowitz_1063, kUpCrossingPeriod, 1063, 1, "Up-crossing Period") \
    X(WavePiersonMoskowitz_1063, kMaxFrequencyIncrement, 1063, 2, "Max Frequency Increment") \
    X(WavePiersonMoskowitz_1063, kCutOffFrequency, 1063, 3, "Cut-off Frequency") \
    X(WavePiersonMoskowitz_1063, kNumberOfHarmonics, 1063, 4, "Number of Harmonics") \
    X(WavePiersonMoskowitz_1063, kWaveDirections, 1063, 5, "Wave Directions") \
    X(WavePiersonMoskowitz_1063, kDominantDirection, 1063, 6, "Dominant Direction") \
    X(WavePiersonMoskowitz_1063, kWaveSpreadingExponent, 1063, 7, "Wave Spreading Exponent") \
    X(WavePiersonMoskowitzGeometricProgression_1077, kWaveHeight, 1077, 0, "Wave Height") \
    X(WavePiersonMoskowitzGeometricProgression_1077, kUpCrossingPeriod, 1077, 1, "Up-crossing Period") \
    X(WavePiersonMoskowitzGeometricProgression_1077, kCutOffFrequency, 1077, 2, "Cut-off Frequency") \
    X(WavePiersonMoskowitzGeometricProgression_1077, kGeometricProgressionFactor, 1077, 3, "Geometric Progression Factor ") \
    X(WavePiersonMoskowitzGeometricProgression_1077, kNoOfWaveDirections, 1077, 4, "No. of Wave Directions") \
    X(WavePiersonMoskowitzGeometricProgression_1077, kDominantDirection, 1077, 5, "Dominant Direction") \
    X(WavePiersonMoskowitzGeometricProgression_1077, kWaveSpreadingExponent, 1077, 6, "Wave Spreading Exponent") \
    X(WaveDeansStreamMultipleOrder, kWaveHeight, 1236, 0, "Wave Height") \
    X(WaveDeansStreamMultipleOrder, kWavePeriod, 1236, 1, "Wave Period") \
    X(WaveDeansStreamMultipleOrder, kDirection, 1236, 2, "Direction") \
    X(WaveDeansStreamMultipleOrder, kEulerianCurrentVelocity, 1236, 3, "Eulerian Current Velocity") \
    X(WaveDeansStreamMultipleOrder, kOrderOfExpansion, 1236, 4, "Order of Expansion") \
    X(WaveDeansStreamMultipleOrder, kMaxIterations, 1236, 5, "Max Iterations") \
    X(WaveDeansStreamMultipleOrder, kNumberOfRampSteps, 1236, 6, "Number of Ramp Steps") \
    X(WaveDeansStreamEquivalentAiry, kWaveHeight, 1237, 0, "Wave Height") \
    X(WaveDeansStreamEquivalentAiry, kWavePeriod, 1237, 1, "Wave Period") \
    X(WaveDeansStreamEquivalentAiry, kDirection, 1237, 2, "Direction") \
    X(WaveDeansStreamEquivalentAiry, kEulerianCurrentVelocity, 1237, 3, "Eulerian Current Velocity") \
    X(WaveDeansStreamEquivalentAiry, kOrderOfExpansion, 1237, 4, "Order of Expansion") \
    X(WaveDeansStreamEquivalentAiry, kMaxIterations, 1237, 5, "Max Iterations") \
    X(WaveDeansStreamEquivalentAiry, kNumberOfRampSteps, 1237, 6, "Number of Ramp Steps") \
    X(WaveDeansStreamEquivalentAiry, kEquivalentAiryWaveAmplitude, 1237, 7, "Equivalent Airy Wave Amplitude") \
    X(WaveDeansStreamEquivalentAiry, kEquivalentAiryWavePeriod, 1237, 8, "Equivalent Airy Wave Period") \
    X(WaveDeansStreamSuperpositionOfHarmonics, kWaveHeight, 1238, 0, "Wave Height") \
    X(WaveDeansStreamSuperpositionOfHarmonics, kWavePeriod, 1238, 1, "Wave Period") \
    X(WaveDeansStreamSuperpositionOfHarmonics, kDirection, 1238, 2, "Direction") \
    X(WaveDeansStreamSuperpositionOfHarmonics, kEulerianCurrentVelocity, 1238, 3, "Eulerian Current Velocity") \
    X(WaveDeansStreamSuperpositionOfHarmonics, kOrderOfExpansion, 1238, 4, "Order of Expansion") \
    X(WaveDeansStreamSuperpositionOfHarmonics, kMaxIterations, 1238, 5, "Max Iterations") \
    X(WaveDeansStreamSuperpositionOfHarmonics, kNumberOfRampSteps, 1238, 6, "Number of Ramp Steps") \
    X(WavePiersonMoskowitzHsTp, kWaveHeight, 1064, 0, "Wave Height") \
    X(WavePiersonMoskowitzHsTp, kPeakPeriod, 1064, 1, "Peak Period") \
    X(WavePiersonMoskowitzHsTp, kMaxFrequencyIncrement, 1064, 2, "Max Frequency Increment") \
    X(WavePiersonMoskowitzHsTp, kCutOffFrequency, 1064, 3, "Cut-off Frequency") \
    X(WavePiersonMoskowitzHsTp, kNumberOfHarmonics, 1064, 4, "Number of Harmonics") \
    X(WavePiersonMoskowitzHsTp, kWaveDirections, 1064, 5, "Wave Directions") \
    X(WavePiersonMoskowitzHsTp, kDominantDirection, 1064, 6, "Dominant Direction") \
    X(WavePiersonMoskowitzHsTp, kWaveSpreadingExponent, 1064, 7, "Wave Spreading Exponent") \
    X(WavePiersonMoskowitzHsTpGeometricProgression, kWaveHeight, 1078, 0, "Wave Height") \
    X(WavePiersonMoskowitzHsTpGeometricProgression, kPeakPeriod, 1078, 1, "Peak Period") \
    X(WavePiersonMoskowitzHsTpGeometricProgression, kCutOffFrequency, 1078, 2, "Cut-off Frequency") \
    X(WavePiersonMoskowitzHsTpGeometricProgression, kGeometricProgressionFactor, 1078, 3, "Geometric Progression Factor ") \
    X(WavePiersonMoskowitzHsTpGeometricProgression, kNoOfWaveDirections, 1078, 4, "No. of Wave Directions") \
    X(WavePiersonMoskowitzHsTpGeometricProgression, kDominantDirection, 1078, 5, "Dominant Direction") \
    X(WavePiersonMoskowitzHsTpGeometricProgression, kWaveSpreadingExponent, 1078, 6, "Wave Spreading Exponent") \
    X(WaveJonswap_1065, kPeakFrequency, 1065, 0, "Peak Frequency") \
    X(WaveJonswap_1065, kPhillipsConstant, 1065, 1, "Phillips Constant") \
    X(WaveJonswap_1065, kPeakednessParameter, 1065, 2, "Peakedness Parameter") \
    X(WaveJonswap_1065, kMaxFrequencyIncrement, 1065, 3, "Max Frequency Increment") \
    X(WaveJonswap_1065, kCutOffFrequency, 1065, 4, "Cut-off Frequency") \
    X(WaveJonswap_1065, kNumberOfHarmonics, 1065, 5, "Number of Harmonics") \
    X(WaveJonswap_1065, kWaveDirections, 1065, 6, "Wave Directions") \
    X(WaveJonswap_1065, kDominantDirection, 1065, 7, "Dominant Direction") \
    X(WaveJonswap_1065, kWaveSpreadingExponent, 1065, 8, "Wave Spreading Exponent") \
    X(WaveJonswapGeometricProgression_1079, kPeakFrequency, 1079, 0, "Peak Frequency") \
    X(WaveJonswapGeometricProgression_1079, kPhillipsConstant, 1079, 1, "Phillips Constant") \
    X(WaveJonswapGeometricProgression_1079, kPeakednessParameter, 1079, 2, "Peakedness Parameter") \
    X(WaveJonswapGeometricProgression_1079, kCutOffFrequency, 1079, 3, "Cut-off Frequency") \
    X(WaveJonswapGeometricProgression_1079, kGeometricProgressionFactor, 1079, 4, "Geometric Progression Factor ") \
    X(WaveJonswapGeometricProgression_1079, kNoOfWaveDirections, 1079, 5, "No. of Wave Directions") \
    X(WaveJonswapGeometricProgression_1079, kDominantDirection, 1079, 6, "Dominant Direction") \
    X(WaveJonswapGeometricProgression_1079, kWaveSpreadingExponent, 1079, 7, "Wave Spreading Exponent") \
    X(WaveJonswapHsTz_1066, kWaveHeight, 1066, 0, "Wave Height") \
    X(WaveJonswapHsTz_1066, kUpCrossingPeriod, 1066, 1, "Up-crossing Period") \
    X(WaveJonswapHsTz_1066, kMaxFrequencyIncrement, 1066, 2, "Max Frequency Increment") \
    X(WaveJonswapHsTz_1066, kCutOffFrequency, 1066, 3, "Cut-off Frequency") \
    X(WaveJonswapHsTz_1066, kNumberOfHarmonics, 1066, 4, "Number of Harmonics") \
    X(WaveJonswapHsTz_1066, kWaveDirections, 1066, 5, "Wave Directions") \
    X(WaveJonswapHsTz_1066, kDominantDirection, 1066, 6, "Dominant Direction") \
    X(WaveJonswapHsTz_1066, kWaveSpreadingExponent, 1066, 7, "Wave Spreading Exponent") \
    X(WaveJonswapHsTzGeometricProgression_1080, kWaveHeight, 1080, 0, "Wave Height") \
    X(WaveJonswapHsTzGeometricProgression_1080, kUpCrossingPeriod, 1080, 1, "Up-crossing Period") \
    X(WaveJonswapHsTzGeometricProgression_1080, kCutOffFrequency, 1080, 2, "Cut-off Frequency") \
    X(WaveJonswapHsTzGeometricProgression_1080, kGeometricProgressionFactor, 1080, 3, "Geometric Progression Factor ") \
    X(WaveJonswapHsTzGeometricProgression_1080, kNoOfWaveDirections, 1080, 4, "No. of Wave Directions") \
    X(WaveJonswapHsTzGeometricProgression_1080, kDominantDirection, 1080, 5, "Dominant Direction") \
    X(WaveJonswapHsTzGeometricProgression_1080, kWaveSpreadingExponent, 1080, 6, "Wave Spreading Exponent") \
    X(WaveJonswapHsTp_1067, kWaveHeight, 1067, 0, "Wave Height") \
    X(WaveJonswapHsTp_1067, kPeakPeriod, 1067, 1, "Peak Period") \
    X(WaveJonswapHsTp_1067, kMaxFrequencyIncrement, 1067, 2, "Max Frequency Increment") \
    X(WaveJonswapHsTp_1067, kCutOffFrequency, 1067, 3, "Cut-off Frequency") \
    X(WaveJonswapHsTp_1067, kNumberOfHarmonics, 1067, 4, "Number of Harmonics") \
    X(WaveJonswapHsTp_1067, kWaveDirections, 1067, 5, "Wave Directions") \
    X(WaveJonswapHsTp_1067, kDominantDirection, 1067, 6, "Dominant Direction") \
    X(WaveJonswapHsTp_1067, kWaveSpreadingExponent, 1067, 7, "Wave Spreading Exponent") \
    X(WaveJonswapHsTpGeometricProgression_1081, kWaveHeight, 1081, 0, "Wave Height") \
    X(WaveJonswapHsTpGeometricProgression_1081, kPeakPeriod, 1081, 1, "Peak Period") \
    X(WaveJonswapHsTpGeometricProgression_1081, kCutOffFrequency, 1081, 2, "Cut-off Frequency") \
    X(WaveJonswapHsTpGeometricProgression_1081, kGeometricProgressionFactor, 1081, 3, "Geometric Progression Factor ") \
    X(WaveJonswapHsTpGeometricProgression_1081, kNoOfWaveDirections, 1081, 4, "No. of Wave Directions") \
    X(WaveJonswapHsTpGeometricProgression_1081, kDominantDirection, 1081, 5, "Dominant Direction") \
    X(WaveJonswapHsTpGeometricProgression_1081, kWaveSpreadingExponent, 1081, 6, "Wave Spreading Exponent") \
    X(WaveJonswapHsTpGamma, kWaveHeight, 1241, 0, "Wave Height") \
    X(WaveJonswapHsTpGamma, kPeakPeriod, 1241, 1, "Peak Period") \
    X(WaveJonswapHsTpGamma, kPeakednessParameter, 1241, 2, "Peakedness Parameter") \
    X(WaveJonswapHsTpGamma, kMaxFrequencyIncrement, 1241, 3, "Max Frequency Increment") \
    X(WaveJonswapHsTpGamma, kCutOffFrequency, 1241, 4, "Cut-off Frequency") \
    X(WaveJonswapHsTpGamma, kNumberOfHarmonics, 1241, 5, "Number of Harmonics") \
    X(WaveJonswapHsTpGamma, kWaveDirections, 1241, 6, "Wave Directions") \
    X(WaveJonswapHsTpGamma, kDominantDirection, 1241, 7, "Dominant Direction") \
    X(WaveJonswapHsTpGamma, kWaveSpreadingExponent, 1241, 8, "Wave Spreading Exponent") \
    X(WaveJonswapHsTpGammaGeometricProgression, kWaveHeight, 1242, 0, "Wave Height") \
    X(WaveJonswapHsTpGammaGeometricProgression, kPeakPeriod, 1242, 1, "Peak Period") \
    X(WaveJonswapHsTpGammaGeometricProgression, kPeakednessParameter, 1242, 2, "Peakedness Parameter") \
    X(WaveJonswapHsTpGammaGeometricProgression, kCutOffFrequency, 1242, 3, "Cut-off Frequency") \
    X(WaveJonswapHsTpGammaGeometricProgression, kGeometricProgressionFactor, 1242, 4, "Geometric Progression Factor ") \
    X(WaveJonswapHsTpGammaGeometricProgression, kNoOfWaveDirections, 1242, 5, "No. of Wave Directions") \
    X(WaveJonswapHsTpGammaGeometricProgression, kDominantDirection, 1242, 6, "Dominant Direction") \
    X(WaveJonswapHsTpGammaGeometricProgression, kWaveSpreadingExponent, 1242, 7, "Wave Spreading Exponent") \
    X(WaveOchiHubbleEqualArea, kHs1, 1069, 0, "Hs1") \
    X(WaveOchiHubbleEqualArea, kTp1, 1069, 1, "Tp1") \
    X(WaveOchiHubbleEqualArea, kL1, 1069, 2, "L1") \
    X(WaveOchiHubbleEqualArea, kHs2, 1069, 3, "Hs2") \
    X(WaveOchiHubbleEqualArea, kTp2, 1069, 4, "Tp2") \
    X(WaveOchiHubbleEqualArea, kL2, 1069, 5, "L2") \
    X(WaveOchiHubbleEqualArea, kMaxFreqIncrement, 1069, 6, "Max Freq Increment") \
    X(WaveOchiHubbleEqualArea, kCutOffFrequency, 1069, 7, "Cut-off Frequency") \
    X(WaveOchiHubbleEqualArea, kNoOfHarmonics, 1069, 8, "No. of Harmonics") \
    X(WaveOchiHubbleEqualArea, kWaveDirections, 1069, 9, "Wave Directions") \
    X(WaveOchiHubbleEqualArea, kDominantDirection, 1069, 10, "Dominant Direction") \
    X(WaveOchiHubbleEqualArea, kWaveSpreadingExponent, 1069, 11, "Wave Spreading Exponent") \
    X(WaveOchiHubbleGeometricProgression, kHs1, 1083, 0, "Hs1") \
    X(WaveOchiHubbleGeometricProgression, kTp1, 1083, 1, "Tp1") \
    X(WaveOchiHubbleGeometricProgression, kL1, 1083, 2, "L1") \
    X(WaveOchiHubbleGeometricProgression, kHs2, 1083, 3, "Hs2") \
    X(WaveOchiHubbleGeometricProgression, kTp2, 1083, 4, "Tp2") \
    X(WaveOchiHubbleGeometricProgression, kL2, 1083, 5, "L2") \
    X(WaveOchiHubbleGeometricProgression, kCutOffFrequency, 1083, 6, "Cut-off Frequency") \
    X(WaveOchiHubbleGeometricProgression, kGeometricProgressionFactor, 1083, 7, "Geometric Progression Factor ") \
    X(WaveOchiHubbleGeometricProgression, kWaveDirections, 1083, 8, "Wave Directions") \
    X(WaveOchiHubbleGeometricProgression, kDominantDirection, 1083, 9, "Dominant Direction") \
    X(WaveOchiHubbleGeometricProgression, kWaveSpreadingExponent, 1083, 10, "Wave Spreading Exponent") \
    X(WaveTorsethaugenEqualArea, kWaveHeight, 1245, 0, "Wave Height") \
    X(WaveTorsethaugenEqualArea, kPeakPeriod, 1245, 1, "Peak Period") \
    X(WaveTorsethaugenEqualArea, kMaxFrequencyIncrement, 1245, 2, "Max Frequency Increment") \
    X(WaveTorsethaugenEqualArea, kCutOffFrequency, 1245, 3, "Cut-off Frequency") \
    X(WaveTorsethaugenEqualArea, kNumberOfHarmonics, 1245, 4, "Number of Harmonics") \
    X(WaveTorsethaugenEqualArea, kWaveDirections, 1245, 5, "Wave Directions") \
    X(WaveTorsethaugenEqualArea, kDominantDirection, 1245, 6, "Dominant Direction") \
    X(WaveTorsethaugenEqualArea, kWaveSpreadingExponent, 1245, 7, "Wave Spreading Exponent") \
    X(WaveTorsethaugenGeometricProgression, kWaveHeight, 1246, 0, "Wave Height") \
    X(WaveTorsethaugenGeometricProgression, kPeakPeriod, 1246, 1, "Peak Period") \
    X(WaveTorsethaugenGeometricProgression, kCutOffFrequency, 1246, 2, "Cut-off Frequency") \
    X(WaveTorsethaugenGeometricProgression, kGeometricProgressionFactor, 1246, 3, "Geometric Progression Factor ") \
    X(WaveTorsethaugenGeometricProgression, kNoOfWaveDirections, 1246, 4, "No. of Wave Directions") \
    X(WaveTorsethaugenGeometricProgression, kDominantDirection, 1246, 5, "Dominant Direction") \
    X(WaveTorsethaugenGeometricProgression, kWaveSpreadingExponent, 1246, 6, "Wave Spreading Exponent") \
    X(WaveTimeHistory, kFileName, 1084, 0, "File Name") \
    X(WaveTimeHistory, kWaveDirection, 1084, 1, "Wave Direction") \
    X(WaveTimeHistory, kYOffset, 1084, 2, "Y-Offset") \
    X(WaveTimeHistory, kZOffset, 1084, 3, "Z-Offset") \
    X(WaveTimeHistory, kTimeStep, 1084, 4, "Time Step") \
    X(WaveTimeHistory, kStartTime, 1084, 5, "Start Time") \
    X(WaveTimeHistory, kLowerCutOffFrequency, 1084, 6, "Lower Cut-off Frequency") \
    X(WaveTimeHistory, kUpperCutOffFrequency, 1084, 7, "Upper Cut-off Frequency") \
    X(WaveUserSpecified_1068, kMaxFrequencyIncrement, 1068, 0, "Max Frequency Increment") \
    X(WaveUserSpecified_1068, kNumberOfHarmonics, 1068, 1, "Number of Harmonics") \
    X(WaveUserSpecified_1068, kWaveDirections, 1068, 2, "Wave Directions") \
    X(WaveUserSpecified_1068, kDominantDirection, 1068, 3, "Dominant Direction") \
    X(WaveUserSpecified_1068, kWaveSpreadingExponent, 1068, 4, "Wave Spreading Exponent") \
    X(WaveUserSpecifiedGeometricProgression_1082, kGeometricProgressionFactor, 1082, 0, "Geometric Progression Factor ") \
    X(WaveUserSpecifiedGeometricProgression_1082, kNoOfWaveDirections, 1082, 1, "No. of Wave Directions") \
    X(WaveUserSpecifiedGeometricProgression_1082, kDominantDirection, 1082, 2, "Dominant Direction") \
    X(WaveUserSpecifiedGeometricProgression_1082, kWaveSpreadingExponent, 1082, 3, "Wave Spreading Exponent") \
    X(DefineUserSpectrum, kFrequency, 1070, 0, "Frequency") \
    X(DefineUserSpectrum, kSpectralValue, 1070, 1, "Spectral Value") \
    X(DefineUserSpectrum2, kFrequency, 1071, 0, "Frequency") \
    X(DefineUserSpectrum2, kSpectralValue, 1071, 1, "Spectral Value") \
    X(WaveRandomNumberSeed, kRandomNumberSeed, 1072, 0, "Random Number Seed") \
    X(WaveEquivalentRegular_1073, kFactorForWavePeriod, 1073, 0, "Factor for Wave Period") \
    X(WaveEquivalentRegular_1073, kFactorForWaveHeight, 1073, 1, "Factor for Wave Height") \
    X(BoundaryConstant, kNode, 1085, 0, "Node") \
    X(BoundaryConstant, kDOF, 1085, 1, "DOF") \
    X(BoundaryConstant, kDisplacement, 1085, 2, "Displacement") \
    X(BoundaryConstant, kFixation, 1085, 3, "Fixation") \
    X(BoundaryVessel_1086, kVessel, 1086, 0, "Vessel") \
    X(BoundaryVessel_1086, kNode, 1086, 1, "Node") \
    X(BoundaryVessel_1086, kDOF, 1086, 2, "DOF") \
    X(BoundaryVessel_1086, kDisplacement, 1086, 3, "Displacement") \
    X(BoundarySubroutine, kNode, 1087, 0, "Node") \
    X(BoundarySubroutine, kDOF, 1087, 1, "DOF") \
    X(RAOFiles, kVessel, 1088, 0, "Vessel") \
    X(RAOFiles, kNameOfRAOFile, 1088, 1, "Name of RAO File") \
    X(BoundarySubroutineFile, kSubroutineFile, 1089, 0, "Subroutine File") \
    X(BoundarySinusoidal_1092, kNode, 1092, 0, "Node") \
    X(BoundarySinusoidal_1092, kDOF, 1092, 1, "DOF") \
    X(BoundarySinusoidal_1092, kAmplitude, 1092, 2, "Amplitude") \
    X(BoundarySinusoidal_1092, kPhase, 1092, 3, "Phase") \
    X(BoundarySinusoidal_1092, kPeriod, 1092, 4, "Period") \
    X(BoundaryHarmonic, kNode, 1182, 0, "Node") \
    X(BoundaryHarmonic, kDOF, 1182, 1, "DOF") \
    X(BoundaryHarmonic, kStaticDisplacement, 1182, 2, "Static Displacement") \
    X(BoundaryHarmonic, kHarmonicDisplacement, 1182, 3, "Harmonic Displacement") \
    X(BoundaryHarmonic, kPhaseLag, 1182, 4, "Phase Lag") \
    X(VesselInitialPosition, kVessel, 1104, 0, "Vessel") \
    X(VesselInitialPosition, kX, 1104, 1, "X") \
    X(VesselInitialPosition, kY, 1104, 2, "Y") \
    X(VesselInitialPosition, kZ, 1104, 3, "Z") \
    X(VesselInitialPosition, kTheta, 1104, 4, "Theta") \
    X(VesselOffsetFromInitialPosition, kVessel, 1105, 0, "Vessel") \
    X(VesselOffsetFromInitialPosition, kX, 1105, 1, "X") \
    X(VesselOffsetFromInitialPosition, kY, 1105, 2, "Y") \
    X(VesselOffsetFromInitialPosition, kZ, 1105, 3, "Z") \
    X(VesselOffsetFromInitialPosition, kYaw, 1105, 4, "Yaw") \
    X(VesselOffsetFromInitialPosition, kRoll, 1105, 5, "Roll") \
    X(VesselOffsetFromInitialPosition, kPitch, 1105, 6, "Pitch") \
    X(BoundaryTimetraceDisplacement, kDisplacementFile, 1090, 0, "Displacement File") \
    X(BoundaryTimetraceDisplacement, kNode, 1090, 1, "Node") \
    X(BoundaryTimetraceDisplacement, kDOF, 1090, 2, "DOF") \
    X(BoundaryTimetraceReferencePoint, kReferencePointFile, 1091, 0, "Reference Point File") \
    X(BoundaryTimetraceReferencePoint, kNode, 1091, 1, "Node") \
    X(BoundaryTimetraceReferencePoint, kDOF, 1091, 2, "DOF") \
    X(BoundaryTimetraceReferencePoint, kDisplacement, 1091, 3, "Displacement") \
    X(InternalFluid_1093, kSetName, 1093, 0, "Set Name") \
    X(InternalFluid_1093, kLevelAboveMudline, 1093, 1, "Level Above Mudline") \
    X(InternalFluid_1093, kMassDensity, 1093, 2, "Mass Density") \
    X(InternalFluid_1093, kInternalPressure, 1093, 3, "Internal Pressure") \
    X(InternalFluid_1093, kVelocity, 1093, 4, "Velocity") \
    X(InternalFluid_1093, kCoriolisForce, 1093, 5, "Coriolis Force") \
    X(InternalFluid_1093, kAxialInertia, 1093, 6, "Axial Inertia") \
    X(InternalFluid_1093, kLateralInertia, 1093, 7, "Lateral Inertia") \
    X(RigidSurface_1094, kLongitudinalCoefficientOfFriction, 1094, 0, "Longitudinal Coefficient of Friction") \
    X(RigidSurface_1094, kTransverseCoefficientOfFriction, 1094, 1, "Transverse Coefficient of Friction") \
    X(RigidSurface_1094, kSlope, 1094, 2, "Slope") \
    X(RigidSurface_1094, kArbitrarySurfaceFile, 1094, 3, "Arbitrary Surface File") \
    X(RigidSurface_1094, kMaxLongitudinalCharacteristicLength, 1094, 4, "Max Longitudinal Characteristic Length") \
    X(RigidSurface_1094, kMaxTransverseCharacteristicLength, 1094, 5, "Max Transverse Characteristic Length") \
    X(RigidSurface_1094, kConstantFrictionForceCoefficient, 1094, 6, "Constant Friction Force Coefficient") \
    X(ElasticSurface_1095, kSeabedStiffness, 1095, 0, "Seabed Stiffness") \
    X(ElasticSurface_1095, kLongitudinalCoefficientOfFriction, 1095, 1, "Longitudinal Coefficient of Friction") \
    X(ElasticSurface_1095, kTransverseCoefficientOfFriction, 1095, 2, "Transverse Coefficient of Friction") \
    X(ElasticSurface_1095, kSlope, 1095, 3, "Slope") \
    X(ElasticSurface_1095, kArbitrarySurfaceFile, 1095, 4, "Arbitrary Surface File") \
    X(ElasticSurface_1095, kLateralSeabedStiffness, 1095, 5, "Lateral Seabed Stiffness") \
    X(ElasticSurface_1095, kSuctionStiffness, 1095, 6, "Suction Stiffness") \
    X(ElasticSurface_1095, kSuctionZoneExtent, 1095, 7, "Suction Zone Extent") \
    X(ElasticSurface_1095, kMaxLongitudinalCharacteristicLength, 1095, 8, "Max Longitudinal Characteristic Length") \
    X(ElasticSurface_1095, kMaxTransverseCharacteristicLength, 1095, 9, "Max Transverse Characteristic Length") \
    X(ElasticSurface_1095, kConstantFrictionForceCoefficient, 1095, 10, "Constant Friction Force Coefficient") \
    X(Embedment, kSetName, 1175, 0, "Set Name") \
    X(Embedment, kEmbedmentRatio, 1175, 1, "Embedment Ratio") \
    X(Embedment, kSeabedForce, 1175, 2, "Seabed Force") \
    X(WaveKinematics, kType, 1096, 0, "Type") \
    X(Temperature, kElementSet, 1097, 0, "Element Set") \
    X(Temperature, kCoefficientOfExpansion, 1097, 1, "Coefficient of Expansion") \
    X(Temperature, kTemperatureVariation, 1097, 2, "Temperature Variation") \
    X(PoissonSRatio_1098, kElementSet, 1098, 0, "Element Set") \
    X(PoissonSRatio_1098, kPoissonSRatio, 1098, 1, "Poisson's Ratio") \
    X(Slugs, kSetName, 1099, 0, "Set Name") \
    X(Slugs, kSlugLength, 1099, 1, "Slug Length") \
    X(Slugs, kSlugDensity, 1099, 2, "Slug Density") \
    X(Slugs, kStartTime, 1099, 3, "Start Time") \
    X(Slugs, kNoOfSlugs, 1099, 4, "No. of Slugs") \
    X(Slugs, kTimeLag, 1099, 5, "Time Lag") \
    X(Coatings, kSetName, 1202, 0, "Set Name") \
    X(Coatings, kType, 1202, 1, "Type") \
    X(Coatings, kName, 1202, 2, "Name") \
    X(Coatings, kThickness, 1202, 3, "Thickness") \
    X(Coatings, kMassDensity, 1202, 4, "Mass Density") \
    X(CalmBuoyForcesDefine, kDOF, 1109, 0, "DOF") \
    X(CalmBuoyForcesDefine, kForceRAO, 1109, 1, "Force RAO") \
    X(CalmBuoyForcesDefine, kPhase, 1109, 2, "Phase") \
    X(PYCurvesDefinedByDepth, kDepth, 1110, 0, "Depth") \
    X(PYCurvesDefinedByDepth, kSoilResistanceP, 1110, 1, "Soil Resistance, P") \
    X(PYCurvesDefinedByDepth, kDeflectionY, 1110, 2, "Deflection, y") \
    X(PYCurvesDefinedByNode, kNodeNumber, 1111, 0, "Node Number") \
    X(PYCurvesDefinedByNode, kSoilResistanceP, 1111, 1, "Soil Resistance, P") \
    X(PYCurvesDefinedByNode, kDeflectionY, 1111, 2, "Deflection, y") \
    X(TimeFixed, kStartTime, 1136, 0, "Start Time") \
    X(TimeFixed, kFinishTime, 1136, 1, "Finish Time") \
    X(TimeFixed, kTimeStep, 1136, 2, "Time Step") \
    X(TimeFixed, kRampType, 1136, 3, "Ramp Type") \
    X(TimeFixed, kRampTime, 1136, 4, "Ramp Time") \
    X(TimeVariable, kStartTime, 1137, 0, "Start Time") \
    X(TimeVariable, kFinishTime, 1137, 1, "Finish Time") \
    X(TimeVariable, kRampType, 1137, 2, "Ramp Type") \
    X(TimeVariable, kRampTime, 1137, 3, "Ramp Time") \
    X(TimeVariable, kSuggestedTimeStep, 1137, 4, "Suggested Time Step") \
    X(TimeVariable, kMinimumTimeStep, 1137, 5, "Minimum Time Step") \
    X(TimeVariable, kMaximumTimeStep, 1137, 6, "Maximum Time Step") \
    X(TimeVariable, kStepLength, 1137, 7, "Step Length") \
    X(ReOutput, kCoefficientOutputStartTime, 1174, 0, "Coefficient Output Start Time") \
    X(ReOutput, kCoefficientOutputFinishTime, 1174, 1, "Coefficient Output Finish Time") \
    X(TimeSteppingGeneralisedAlpha, kAlphaF, 1179, 0, "Alpha-f") \
    X(TimeSteppingGeneralisedAlpha, kAlphaM, 1179, 1, "Alpha-m") \
    X(TimeSteppingHilberHughes, kHilberHughesDampingCoefficient, 1180, 0, "Hilber Hughes damping coefficient") \
    X(TitleSpecify, kTitle, 1150, 0, "Title") \
    X(QAInformationSpecify, kJobTitle, 1148, 0, "Job Title") \
    X(QAInformationSpecify, kJobNumber, 1148, 1, "Job Number") \
    X(QAInformationSpecify, kEngineer, 1148, 2, "Engineer") \
    X(QAInformationSpecify, kDate, 1148, 3, "Date") \
    X(QAInformationSpecify, kRevision, 1148, 4, "Revision") \
    X(AdditionalCommentsSpecify, kAddAnyExtraCommentsBelow, 1149, 0, "Add any Extra Comments Below") \
    X(Database, kRecordAt, 1151, 0, "Record at") \
    X(Database, kDatabaseContents, 1151, 1, "Database Contents") \
    X(Database, kStartTime, 1151, 2, "Start Time") \
    X(Database, kRecordingInterval, 1151, 3, "Recording Interval") \
    X(DatabaseCustomOptions_1152, kStatistics, 1152, 0, "Statistics") \
    X(DatabaseCustomOptions_1152, kStatisticsStartTime, 1152, 1, "Statistics Start Time") \
    X(DatabaseCustomOptions_1152, kMotion, 1152, 2, "Motion") \
    X(DatabaseCustomOptions_1152, kVelocity, 1152, 3, "Velocity") \
    X(DatabaseCustomOptions_1152, kAcceleration, 1152, 4, "Acceleration") \
    X(DatabaseCustomOptions_1152, kReactions, 1152, 5, "Reactions") \
    X(DatabaseCustomOptions_1152, kAxialForce, 1152, 6, "Axial Force") \
    X(DatabaseCustomOptions_1152, kLocalYShearForce, 1152, 7, "Local-y Shear Force") \
    X(DatabaseCustomOptions_1152, kLocalZShearForce, 1152, 8, "Local-z Shear Force") \
    X(DatabaseCustomOptions_1152, kTorque, 1152, 9, "Torque") \
    X(DatabaseCustomOptions_1152, kLocalYBendingMoment, 1152, 10, "Local-y Bending Moment") \
    X(DatabaseCustomOptions_1152, kLocalZBendingMoment, 1152, 11, "Local-z Bending Moment") \
    X(DatabaseCustomOptions_1152, kEffectiveTension, 1152, 12, "Effective Tension") \
    X(DatabaseCustomOptions_1152, kLocalYCurvature, 1152, 13, "Local-y Curvature") \
    X(DatabaseCustomOptions_1152, kLocalZCurvature, 1152, 14, "Local-z Curvature") \
    X(DatabaseCustomOptions_1152, kAxialStrain, 1152, 15, "Axial Strain") \
    X(DatabaseCustomOptions_1152, kElements, 1152, 16, "Elements") \
    X(Restart, kType, 1153, 0, "Type") \
    X(Restart, kRestartFile, 1153, 1, "Restart File") \
    X(Restart, kFrequency, 1153, 2, "Frequency") \
    X(Damping_1154, kElementSetName, 1154, 0, "Element Set Name") \
    X(Damping_1154, kStiffnessDampingCoefficient, 1154, 1, "Stiffness Damping Coefficient") \
    X(Damping_1154, kMassDampingCoefficient, 1154, 2, "Mass Damping Coefficient") \
    X(DampingFormulation, kDampingFormulation, 1158, 0, "Damping Formulation") \
    X(DampingDeformation, kElementSetName, 1181, 0, "Element Set Name") \
    X(DampingDeformation, kAxialCoefficient, 1181, 1, "Axial Coefficient") \
    X(DampingDeformation, kBendingCoefficient, 1181, 2, "Bending Coefficient") \
    X(DampingDeformation, kTorsionCoefficient, 1181, 3, "Torsion Coefficient") \
    X(DampingDeformation, kMassCoefficient, 1181, 4, "Mass Coefficient") \
    X(Tolerance_1155, kToleranceMeasure, 1155, 0, "Tolerance Measure") \
    X(Tolerance_1155, kMaximumNumberOfIterations, 1155, 1, "Maximum Number of Iterations") \
    X(Tolerance_1155, kSmallTorqueValue, 1155, 2, "Small Torque Value") \
    X(Tolerance_1155, kRigidSurfaceThresholdPenetration, 1155, 3, "Rigid Surface Threshold Penetration") \
    X(Tolerance_1155, kNegativeReactionValue, 1155, 4, "Negative Reaction Value") \
    X(Integration, kNumberOfIntegrationPoints, 1156, 0, "Number of Integration Points") \
    X(Print, kTimeOfFirstRecording, 1157, 0, "Time of First Recording") \
    X(Print, kRecordingInterval, 1157, 1, "Recording Interval") \
    X(NonlinearStatic_1201, kNumberOfSteps, 1201, 0, "Number of steps") \
    X(NonlinearStatic_1201, kRequiredToleranceMeasure, 1201, 1, "Required tolerance measure") \
    X(NonlinearStatic_1201, kMaximumNumberOfIterations, 1201, 2, "Maximum number of iterations") \
    X(WakeHuseSFormulation, kUpstreamRiser, 1160, 0, "Upstream Riser") \
    X(TimetraceStorage, kStartTime, 1161, 0, "Start Time") \
    X(TimetraceStorage, kEndTime, 1161, 1, "End Time") \
    X(TimetraceStorage, kRecordingInterval, 1161, 2, "Recording Interval") \
    X(TimetraceStorage, kStorageFormat, 1161, 3, "Storage Format") \
    X(TimetraceStatistics, kStartTime, 1166, 0, "Start Time") \
    X(TimetraceSpectra, kNoOfEnsembles, 1167, 0, "No. of Ensembles") \
    X(TimetraceSpectra, kTimeStep, 1167, 1, "Time Step") \
    X(TimetraceMotion, kNode, 1162, 0, "Node") \
    X(TimetraceMotion, kDOF, 1162, 1, "DOF") \
    X(TimetraceMotion, kScale, 1162, 2, "Scale") \
    X(TimetraceReaction, kNode, 1163, 0, "Node") \
    X(TimetraceReaction, kDOF, 1163, 1, "DOF") \
    X(TimetraceReaction, kScale, 1163, 2, "Scale") \
    X(TimetraceForce, kElement, 1164, 0, "Element") \
    X(TimetraceForce, kLocalNode, 1164, 1, "Local Node") \
    X(TimetraceForce, kDof, 1164, 2, "dof") \
    X(TimetraceForce, kScale, 1164, 3, "Scale") \
    X(TimetraceForce, kLocation, 1164, 4, "Location") \
    X(PropertiesStress, kSetName, 1165, 0, "Set Name") \
    X(PropertiesStress, kDo, 1165, 1, "Do") \
    X(PropertiesStress, kDi, 1165, 2, "Di") \
    X(PropertiesStress, kA, 1165, 3, "A") \
    X(PropertiesStress, kIyy, 1165, 4, "Iyy") \
    X(PropertiesStress, kIzz, 1165, 5, "Izz") \
    X(PropertiesStress, kMinWallThickness, 1165, 6, "Min. Wall Thickness") \
    X(ExtremeValuesRayleigh, kStormDuration, 1168, 0, "Storm Duration") \
    X(ExtremeValuesRayleigh, kProbabilityP, 1168, 1, "Probability, p") \
    X(ExtremeValuesWeibull_1169, kStormDuration, 1169, 0, "Storm Duration") \
    X(ExtremeValuesWeibull_1169, kProbabilityP, 1169, 1, "Probability, p") \
    X(ExtremeValuesWeibull_1169, kThreshold, 1169, 2, "Threshold") \
    X(VesselMotionSinusoidalDriftDefine, kVessel, 1113, 0, "Vessel") \
    X(VesselMotionSinusoidalDriftDefine, kDOF, 1113, 1, "DOF") \
    X(VesselMotionSinusoidalDriftDefine, kAmplitude, 1113, 2, "Amplitude") \
    X(VesselMotionSinusoidalDriftDefine, kPhase, 1113, 3, "Phase") \
    X(VesselMotionSinusoidalDriftDefine, kPeriod, 1113, 4, "Period") \
    X(VesselMotionTimetraceDriftDefine, kVessel, 1114, 0, "Vessel") \
    X(VesselMotionTimetraceDriftDefine, kTimetraceFileName, 1114, 1, "Timetrace File Name") \
    X(VesselMotionTimetraceDefine, kVessel, 1119, 0, "Vessel") \
    X(VesselMotionTimetraceDefine, kTimetraceFileName, 1119, 1, "Timetrace File Name") \
    X(VesselMotionConstantMotionDefine, kVesselName, 1112, 0, "Vessel Name") \
    X(VesselMotionConstantMotionDefine, kSpeed, 1112, 1, "Speed") \
    X(VesselMotionConstantMotionDefine, kAngle, 1112, 2, "Angle") \
    X(VesselMotionDriftSubroutineFile, kSubroutineFile, 1122, 0, "Subroutine File") \
    X(MooredVesselLocationDefine, kNodeNumber, 1128, 0, "Node Number") \
    X(MooredVesselLocationDefine, kUndisplacedVesselHeading, 1128, 1, "Undisplaced Vessel Heading") \
    X(MooredVesselMassDefine, kMassOfVessel, 1129, 0, "Mass of Vessel") \
    X(MooredVesselMassDefine, kYawMomentOfInertia, 1129, 1, "Yaw Moment of Inertia") \
    X(MooredVesselMassDefine, kSurgeAddedMass, 1129, 2, "Surge Added Mass") \
    X(MooredVesselMassDefine, kSwayAddedMass, 1129, 3, "Sway Added Mass") \
    X(MooredVesselMassDefine, kYawAddedMass, 1129, 4, "Yaw Added Mass") \
    X(MooredVesselMassDefine, kSwayYawCouplingAddedMass, 1129, 5, "Sway-Yaw Coupling Added Mass") \
    X(MooredVesselWindPropertiesDefine, kDensityOfAir, 1132, 0, "Density of Air") \
    X(MooredVesselWindPropertiesDefine, kWindVelocity, 1132, 1, "Wind Velocity") \
    X(MooredVesselWindPropertiesDefine, kWindDirection, 1132, 2, "Wind Direction") \
    X(MooredVesselGeometryDefine, kLongitudinalAreaOfVesselExposedToWindAction, 1130, 0, "Longitudinal Area of Vessel Exposed to Wind Action") \
    X(MooredVesselGeometryDefine, kTransverseAreaOfVesselExposedToWindAction, 1130, 1, "Transverse Area of Vessel Exposed to Wind Action") \
    X(MooredVesselGeometryDefine, kLengthFromVesselCOGToForwardPerpendicular, 1130, 2, "Length from Vessel COG to Forward Perpendicular") \
    X(MooredVesselGeometryDefine, kLengthFromVesselCOGToAftPerpendicular, 1130, 3, "Length from Vessel COG to Aft Perpendicular") \
    X(MooredVesselGeometryDefine, kVesselDraft, 1130, 4, "Vessel Draft") \
    X(MooredVesselGeometryDefine, kVesselBeam, 1130, 5, "Vessel Beam") \
    X(MooredVesselDampingDefine, kSurgeLinearDampingCoefficient, 1131, 0, "Surge Linear Damping Coefficient") \
    X(MooredVesselDampingDefine, kSwayLinearDampingCoefficient, 1131, 1, "Sway Linear Damping Coefficient") \
    X(MooredVesselDampingDefine, kYawLinearDampingCoefficient, 1131, 2, "Yaw Linear Damping Coefficient") \
    X(MooredVesselThrusterLoadsDefine, kAxis, 1133, 0, "Axis") \
    X(MooredVesselThrusterLoadsDefine, kStartTime, 1133, 1, "Start Time") \
    X(MooredVesselThrusterLoadsDefine, kEndTime, 1133, 2, "End Time") \
    X(MooredVesselThrusterLoadsDefine, kYCoordinateLocation, 1133, 3, "Y Coordinate Location") \
    X(MooredVesselThrusterLoadsDefine, kZCoordinateLocation, 1133, 4, "Z Coordinate Location") \
    X(MooredVesselThrusterLoadsDefine, kThrusterLoad, 1133, 5, "Thruster Load") \
    X(MooredVesselThrusterLoadsDefine, kAngleOfThrusterLoad, 1133, 6, "Angle of Thruster Load") \
    X(MooredVesselMomentsDefine, kMolinSCoefficient, 1134, 0, "Molin's Coefficient") \
    X(MooredVesselMomentsDefine, kMolinSYawMomentFactor, 1134, 1, "Molin's Yaw Moment Factor") \
    X(MooredVesselMomentsDefine, kMunkSMomentFactor, 1134, 2, "Munk's Moment Factor") \
    X(MooredVesselFilesSpecify, kQTFFile, 1135, 0, "QTF File") \
    X(MooredVesselFilesSpecify, kCurrentCoefficientFile, 1135, 1, "Current Coefficient File") \
    X(MooredVesselFilesSpecify, kWindCoefficientFile, 1135, 2, "Wind Coefficient File") \
    X(PipeInPipeSections, kOuterElementSet, 1042, 0, "Outer Element Set") \
    X(PipeInPipeSections, kInnerElementSet, 1042, 1, "Inner Element Set") \
    X(DefinePipeInPipeConnections, kOuterNode, 1043, 0, "Outer Node") \
    X(DefinePipeInPipeConnections, kInnerNode, 1043, 1, "Inner Node") \
    X(DefinePipeInPipeConnections, kStiffness, 1043, 2, "Stiffness") \
    X(GeneratePipeInPipeConnections, kOuterStartNode, 1044, 0, "Outer Start Node") \
    X(GeneratePipeInPipeConnections, kOuterEndNode, 1044, 1, "Outer End Node") \
    X(GeneratePipeInPipeConnections, kOuterIncrement, 1044, 2, "Outer Increment") \
    X(GeneratePipeInPipeConnections, kInnerStartNode, 1044, 3, "Inner Start Node") \
    X(GeneratePipeInPipeConnections, kInnerEndNode, 1044, 4, "Inner End Node") \
    X(GeneratePipeInPipeConnections, kInnerIncrement, 1044, 5, "Inner Increment") \
    X(GeneratePipeInPipeConnections, kStiffness, 1044, 6, "Stiffness") \
    X(PipeInPipeStiffness, kCurveName, 1045, 0, "Curve Name") \
    X(PipeInPipeStiffness, kDeflection, 1045, 1, "Deflection") \
    X(PipeInPipeStiffness, kForce, 1045, 2, "Force") \
    X(DampingRatio, kElementSet, 1046, 0, "Element Set") \
    X(DampingRatio, kDampingRatio, 1046, 1, "Damping Ratio") \
    X(DampingRatio, kDampingPeriod, 1046, 2, "Damping Period") \
    X(FrequencyDomainTolerance, kToleranceMeasure, 1188, 0, "Tolerance Measure") \
    X(FrequencyDomainTolerance, kMaximumNumberOfIterations, 1188, 1, "Maximum Number of Iterations") \
    X(FrequencyDomainTolerance, kRelaxationParameter, 1188, 2, "Relaxation Parameter") \
    X(FrequencyDomainDamping, kStiffnessDampingCoefficient, 1187, 0, "Stiffness Damping Coefficient") \
    X(FrequencyDomainDamping, kMassDampingCoefficient, 1187, 1, "Mass Damping Coefficient") \
    X(FrequencyDomainDampingRatio, kDampingRatio, 1189, 0, "Damping Ratio") \
    X(FrequencyDomainDampingRatio, kDampingPeriod, 1189, 1, "Damping Period") \
    X(Constraints, kMasterNode, 1190, 0, "Master node") \
    X(Constraints, kSlaveNode, 1190, 1, "Slave node") \
    X(Constraints, kDOF, 1190, 2, "DOF") \
    X(LoadsVessel, kNode, 1193, 0, "Node") \
    X(LoadsVessel, kDOF, 1193, 1, "DOF") \
    X(LoadsRAOFile, kNameOfRAOFile, 1194, 0, "Name of RAO File:") \
    X(WaveSelectedFrequencies, kFrequency, 1195, 0, "Frequency") \
    X(SeabedFriction, kLongitudinalFrictionStiffness, 1196, 0, "Longitudinal Friction Stiffness") \
    X(SeabedFriction, kTransverseFrictionStiffness, 1196, 1, "Transverse Friction Stiffness") \
    X(FrequencyDomainWaveMultipleRegularAiry, kAmplitude, 1197, 0, "Amplitude") \
    X(FrequencyDomainWaveMultipleRegularAiry, kDirection, 1197, 1, "Direction") \
    X(FrequencyDomainWaveMultipleRegularAiry, kLowerPeriod, 1197, 2, "Lower Period") \
    X(FrequencyDomainWaveMultipleRegularAiry, kUpperPeriod, 1197, 3, "Upper Period") \
    X(FrequencyDomainWaveMultipleRegularAiry, kNoOfPeriods, 1197, 4, "No. of Periods") \
    X(BodyFrequencyIndependentInertia_1205, kFloatingBody, 1205, 0, "Floating Body") \
    X(BodyFrequencyIndependentInertia_1205, kMass, 1205, 1, "Mass") \
    X(BodyFrequencyIndependentInertia_1205, kRollInertia, 1205, 2, "Roll Inertia") \
    X(BodyFrequencyIndependentInertia_1205, kPitchInertia, 1205, 3, "Pitch Inertia") \
    X(BodyFrequencyIndependentInertia_1205, kYawInertia, 1205, 4, "Yaw Inertia") \
    X(BodyHydrostaticStiffness_1206, kFloatingBody, 1206, 0, "Floating Body") \
    X(BodyHydrostaticStiffness_1206, kSurge, 1206, 1, "Surge") \
    X(BodyHydrostaticStiffness_1206, kSway, 1206, 2, "Sway") \
    X(BodyHydrostaticStiffness_1206, kHeave, 1206, 3, "Heave") \
    X(BodyHydrostaticStiffness_1206, kRoll, 1206, 4, "Roll") \
    X(BodyHydrostaticStiffness_1206, kPitch, 1206, 5, "Pitch") \
    X(BodyHydrostaticStiffness_1206, kYaw, 1206, 6, "Yaw") \
    X(BodyNodalLocations_1207, kFloatingBody, 1207, 0, "Floating Body") \
    X(BodyNodalLocations_1207, kCoGNode, 1207, 1, "CoG Node") \
    X(BodyNodalLocations_1207, kOrientation, 1207, 2, "Orientation") \
    X(BodyNodalLocations_1207, kCoBNode, 1207, 3, "CoB Node") \
    X(BodyNodalLocations_1207, kRAOReferenceNode, 1207, 4, "RAO Reference Node") \
    X(BodyNodalLocations_1207, kCoDNode, 1207, 5, "CoD Node") \
    X(BodyGeometry_1208, kFloatingBody, 1208, 0, "Floating Body") \
    X(BodyGeometry_1208, kLongitudinalBodyArea, 1208, 1, "Longitudinal Body Area") \
    X(BodyGeometry_1208, kTransverseBodyArea, 1208, 2, "Transverse Body Area") \
    X(BodyGeometry_1208, kForwardCoGLength, 1208, 3, "Forward CoG Length") \
    X(BodyGeometry_1208, kAftCoGLength, 1208, 4, "Aft CoG Length") \
    X(BodyGeometry_1208, kDraft, 1208, 5, "Draft") \
    X(BodyGeometry_1208, kBeam, 1208, 6, "Beam") \
    X(BodyFrequency, kFloatingBody, 1224, 0, "Floating Body") \
    X(BodyFrequency, kReferenceFrequency, 1224, 1, "Reference Frequency") \
    X(BodyFrequency, kCutOffFrequency, 1224, 2, "Cut-off Frequency") \
    X(BodyRetardation, kFloatingBody, 1225, 0, "Floating Body") \
    X(BodyRetardation, kTimeLength, 1225, 1, "Time Length") \
    X(BodyRetardation, kTimeIncrement, 1225, 2, "Time Increment") \
    X(BodyRetardation, kFrequencyIncrement, 1225, 3, "Frequency Increment") \
    X(BodyRetardation, kDisplacementScaleFactor, 1225, 4, "Displacement Scale Factor") \
    X(BodyRetardation, kRotationScaleFactor, 1225, 5, "Rotation Scale Factor") \
    X(CharacteristicsForceRAOFile_1209, kFloatingBody, 1209, 0, "Floating Body") \
    X(CharacteristicsForceRAOFile_1209, kPosition, 1209, 1, "Position") \
    X(CharacteristicsForceRAOFile_1209, kNoOfTimesteps, 1209, 2, "No. of Timesteps") \
    X(CharacteristicsForceRAOFile_1209, kFileName, 1209, 3, "File Name") \
    X(CharacteristicsWindForceCoefficientsFile_1210, kFloatingBody, 1210, 0, "Floating Body") \
    X(CharacteristicsWindForceCoefficientsFile_1210, kFileName, 1210, 1, "File Name") \
    X(CharacteristicsCurrentForceCoefficientsFile_1211, kFloatingBody, 1211, 0, "Floating Body") \
    X(CharacteristicsCurrentForceCoefficientsFile_1211, kFileName, 1211, 1, "File Name") \
    X(CharacteristicsQTFCoefficientsFile_1212, kFloatingBody, 1212, 0, "Floating Body") \
    X(CharacteristicsQTFCoefficientsFile_1212, kFileName, 1212, 1, "File Name") \
    X(CharacteristicsQTFCalibrationCoefficientsFile, kFloatingBody, 1213, 0, "Floating Body") \
    X(CharacteristicsQTFCalibrationCoefficientsFile, kFileName, 1213, 1, "File Name") \
    X(AddedMassAddedMassCutOffFile, kFloatingBody, 1216, 0, "Floating Body") \
    X(AddedMassAddedMassCutOffFile, kFileName, 1216, 1, "File Name") \
    X(AddedMassAddedMassFile_1214, kFloatingBody, 1214, 0, "Floating Body") \
    X(AddedMassAddedMassFile_1214, kType, 1214, 1, "Type") \
    X(AddedMassAddedMassFile_1214, kFileName, 1214, 2, "File Name") \
    X(RadiationDampingRadiationDampingFile, kFloatingBody, 1215, 0, "Floating Body") \
    X(RadiationDampingRadiationDampingFile, kType, 1215, 1, "Type") \
    X(RadiationDampingRadiationDampingFile, kFileName, 1215, 2, "File Name") \
    X(RadiationDampingRadiationDampingCutOffFile, kFloatingBody, 1219, 0, "Floating Body") \
    X(RadiationDampingRadiationDampingCutOffFile, kFileName, 1219, 1, "File Name") \
    X(ViscousDragViscousDragCoefficientsFile_1217, kFloatingBody, 1217, 0, "Floating Body") \
    X(ViscousDragViscousDragCoefficientsFile_1217, kVelocityType, 1217, 1, "Velocity Type") \
    X(ViscousDragViscousDragCoefficientsFile_1217, kFileName, 1217, 2, "File Name") \
    X(ViscousDragViscousDragSubroutine, kFloatingBody, 1218, 0, "Floating Body") \
    X(ViscousDragViscousDragSubroutineFile, kFileName, 1227, 0, "File Name") \
    X(CouplingAddedMassCouplingCutOffFile, kFloatingBody1, 1228, 0, "Floating Body 1") \
    X(CouplingAddedMassCouplingCutOffFile, kFloatingBody2, 1228, 1, "Floating Body 2") \
    X(CouplingAddedMassCouplingCutOffFile, kFileName, 1228, 2, "File Name") \
    X(CouplingRadiationDampingCouplingCutOffFile, kFloatingBody1, 1229, 0, "Floating Body 1") \
    X(CouplingRadiationDampingCouplingCutOffFile, kFloatingBody2, 1229, 1, "Floating Body 2") \
    X(CouplingRadiationDampingCouplingCutOffFile, kFileName, 1229, 2, "File Name") \
    X(CouplingRadiationDampingCouplingFile_1220, kFloatingBody1, 1220, 0, "Floating Body 1") \
    X(CouplingRadiationDampingCouplingFile_1220, kFloatingBody2, 1220, 1, "Floating Body 2") \
    X(CouplingRadiationDampingCouplingFile_1220, kType, 1220, 2, "Type") \
    X(CouplingRadiationDampingCouplingFile_1220, kFileName, 1220, 3, "File Name") \
    X(CouplingAddedMassCouplingFile_1221, kFloatingBody1, 1221, 0, "Floating Body 1") \
    X(CouplingAddedMassCouplingFile_1221, kFloatingBody2, 1221, 1, "Floating Body 2") \
    X(CouplingAddedMassCouplingFile_1221, kType, 1221, 2, "Type") \
    X(CouplingAddedMassCouplingFile_1221, kFileName, 1221, 3, "File Name") \
    X(WAMITWAMITOutputFiles, kFloatingBody1, 1222, 0, "Floating Body 1") \
    X(WAMITWAMITOutputFiles, kFloatingBody2, 1222, 1, "Floating Body 2") \
    X(WAMITWAMITOutputFiles, kRAOComputation, 1222, 2, "RAO Computation") \
    X(WAMITWAMITOutputFiles, kFileName, 1222, 3, "File Name") \
    X(ClashingRegions, kFirstElementSet, 1247, 0, "First Element Set") \
    X(ClashingRegions, kSecondElementSet, 1247, 1, "Second Element Set") \
    X(ClashingRegions, kContactStiffness, 1247, 2, "Contact Stiffness") \
    X(ClashingRegions, kContactDamping, 1247, 3, "Contact Damping") \
    X(ClashingSolutionParameters, kMaximumTimeStep, 1248, 0, "Maximum Time Step") \
    X(ClashingSolutionParameters, kThresholdClearance, 1248, 1, "Threshold Clearance") \
    X(ClashingSolutionParameters, kContactRamp, 1248, 2, "Contact Ramp") \
    X(ClashingSolutionParameters, kSuccessiveSolutions, 1248, 3, "Successive Solutions") \
    X(ClashingSolutionParameters, kAxisSystem, 1248, 4, "Axis System") \
    X(ClashingSolutionParameters, kOutputFile, 1248, 5, "Output File") \
    X(VIVDragDataSpecify, kShear7File, 1249, 0, "Shear7 File") \
    X(VIVDragDataSpecify, kSetName, 1249, 1, "Set Name") \
    X(VIVEffectsDataSpecify, kModesFile, 1254, 0, "Modes File") \
    X(VIVEffectsDataSpecify, kShear7InstalledDirectory, 1254, 1, "Shear7 Installed Directory") \
    X(UpstreamStructureDataSpecify, kKelvaneFile, 1250, 0, "Kelvane File") \
    X(UpstreamStructureDataSpecify, kSetName, 1250, 1, "Set Name") \
    X(HuseSFormulationDataSpecify, kSetName, 1251, 0, "Set Name") \
    X(HuseSFormulationDataSpecify, kK1, 1251, 1, "k1") \
    X(HuseSFormulationDataSpecify, kK2, 1251, 2, "k2") \
    X(HuseSFormulationDataSpecify, kK3, 1251, 3, "k3") \
    X(BlevinsFormulationDataSpecify, kSetName, 1252, 0, "Set Name") \
    X(BlevinsFormulationDataSpecify, kA1, 1252, 1, "a1") \
    X(BlevinsFormulationDataSpecify, kA2, 1252, 2, "a2") \
    X(BlevinsFormulationDataSpecify, kA3, 1252, 3, "a3") \
    X(UserDefinedDataSpecify, kSetName, 1253, 0, "Set Name") \
    X(DragCoefficientsSpecify, kNewBlock, 1255, 0, "New Block") \
    X(DragCoefficientsSpecify, kLValue, 1255, 1, "LValue") \
    X(DragCoefficientsSpecify, kTValue, 1255, 2, "TValue") \
    X(DragCoefficientsSpecify, kValue, 1255, 3, "Value") \
    X(LiftCoefficientsSpecify, kNewBlock, 1256, 0, "New Block") \
    X(LiftCoefficientsSpecify, kLValue, 1256, 1, "LValue") \
    X(LiftCoefficientsSpecify, kTValue, 1256, 2, "TValue") \
    X(LiftCoefficientsSpecify, kValue, 1256, 3, "Value") \
    X(RAOConversionDefine, kVesselName, 1288, 0, "Vessel Name") \
    X(RAOConversionDefine, kMirroredRAOs, 1288, 1, "Mirrored RAOs") \
    X(RAOConversionDefine, kZeroDegreeHeading, 1288, 2, "Zero Degree Heading") \
    X(RAOConversionDefine, kUnitConvention, 1288, 3, "Unit Convention") \
    X(RAOConversionDefine, kSignConvention, 1288, 4, "Sign Convention") \
    X(RAOConversionDefine, kDirectionConvention, 1288, 5, "Direction Convention") \
    X(RAOConversionZeroDegreeHeading, kName, 1289, 0, "Name") \
    X(RAOConversionZeroDegreeHeading, kIncidentOn, 1289, 1, "Incident On") \
    X(RAOConversionZeroDegreeHeading, kCustomZeroValue, 1289, 2, "Custom Zero Value") \
    X(RAOConversionUnitConvention, kName, 1290, 0, "Name") \
    X(RAOConversionUnitConvention, kWaveUnits, 1290, 1, "Wave Units") \
    X(RAOConversionUnitConvention, kPhaseAngleUnits, 1290, 2, "Phase Angle Units") \
    X(RAOConversionUnitConvention, kHeadingUnits, 1290, 3, "Heading Units") \
    X(RAOConversionUnitConvention, kRAOAngularUnits, 1290, 4, "RAO Angular Units") \
    X(RAOConversionSignConvention, kName, 1291, 0, "Name") \
    X(RAOConversionSignConvention, kResponseSign, 1291, 1, "Response Sign") \
    X(RAOConversionSignConvention, kWaveElevationSign, 1291, 2, "Wave Elevation Sign") \
    X(RAOConversionSignConvention, kWaveHeadingSign, 1291, 3, "Wave Heading Sign") \
    X(RAOConversionDirectionConvention, kName, 1292, 0, "Name") \
    X(RAOConversionDirectionConvention, kPositiveHeave, 1292, 1, "Positive Heave") \
    X(RAOConversionDirectionConvention, kPositiveSurge, 1292, 2, "Positive Surge") \
    X(RAOConversionDirectionConvention, kPositiveSway, 1292, 3, "Positive Sway") \
    X(RAOConversionDirectionConvention, kPositiveYaw, 1292, 4, "Positive Yaw") \
    X(RAOConversionDirectionConvention, kPositiveRoll, 1292, 5, "Positive Roll") \
    X(RAOConversionDirectionConvention, kPositivePitch, 1292, 6, "Positive Pitch") \
    X(VesselResponse, kVesselName, 1295, 0, "Vessel Name") \
    X(DefineArticulations, kElementNumber, 1500, 0, "Element Number") \
    X(DefineArticulations, kRotationalStiffness, 1500, 1, "Rotational Stiffness") \
    X(Damping_1501, kStiffnessDampingCoefficient, 1501, 0, "Stiffness damping coefficient") \
    X(Damping_1501, kMassDampingCoefficient, 1501, 1, "Mass damping coefficient") \
    X(Damping_1501, kHilberHughesDampingCoefficient, 1501, 2, "Hilber Hughes damping coefficient") \
    X(Damping_1501, kElementSetName, 1501, 3, "Element Set Name") \
    X(RandomSeaPostprocessingSettings, kNoOfEnsembles, 1502, 0, "No. of Ensembles") \
    X(RandomSeaPostprocessingSettings, kTimeStep, 1502, 1, "Time Step") \
    X(RandomSeaPostprocessingSettings, kStartTime, 1502, 2, "Start Time") \
    X(RandomSeaPostprocessingSettings, kDuration, 1502, 3, "Duration") \
    X(RandomSeaPostprocessingSettings, kProbabilityP, 1502, 4, "Probability, p") \
    X(WaveStokesV_1503, kHeight, 1503, 0, "Height") \
    X(WaveStokesV_1503, kWavePeriod, 1503, 1, "Wave Period") \
    X(WaveStokesV_1503, kDirection, 1503, 2, "Direction") \
    X(WaveStokesV_1503, kEquivalentAiryWaveAmplitude, 1503, 3, "Equivalent Airy Wave Amplitude") \
    X(WaveStokesV_1503, kEquivalentAiryWavePeriod, 1503, 4, "Equivalent Airy Wave Period") \
    X(DatabaseCustomOptions_1504, kStatistics, 1504, 0, "Statistics") \
    X(DatabaseCustomOptions_1504, kStatisticsStartTime, 1504, 1, "Statistics Start Time") \
    X(DatabaseCustomOptions_1504, kMotion, 1504, 2, "Motion") \
    X(DatabaseCustomOptions_1504, kVelocity, 1504, 3, "Velocity") \
    X(DatabaseCustomOptions_1504, kAcceleration, 1504, 4, "Acceleration") \
    X(DatabaseCustomOptions_1504, kReactions, 1504, 5, "Reactions") \
    X(DatabaseCustomOptions_1504, kAxialForce, 1504, 6, "Axial Force") \
    X(DatabaseCustomOptions_1504, kLocalYShearForce, 1504, 7, "Local-y Shear Force") \
    X(DatabaseCustomOptions_1504, kLocalZShearForce, 1504, 8, "Local-z Shear Force") \
    X(DatabaseCustomOptions_1504, kTorque, 1504, 9, "Torque") \
    X(DatabaseCustomOptions_1504, kLocalYBendingMoment, 1504, 10, "Local-y Bending Moment") \
    X(DatabaseCustomOptions_1504, kLocalZBendingMoment, 1504, 11, "Local-z Bending Moment") \
    X(DatabaseCustomOptions_1504, kEffectiveTension, 1504, 12, "Effective Tension") \
    X(DatabaseCustomOptions_1504, kCurvature, 1504, 13, "Curvature") \
    X(DatabaseCustomOptions_1504, kElements, 1504, 14, "Elements") \
    X(NonLinearMaterialStressStrainCurves, kCurveName, 1505, 0, "Curve Name") \
    X(NonLinearMaterialStressStrainCurves, kGeneralisedStress, 1505, 1, "Generalised Stress") \
    X(NonLinearMaterialStressStrainCurves, kGeneralisedStrain, 1505, 2, "Generalised Strain") \
    X(WaveEquivalentRegular_1506, kModelAsRegularWave, 1506, 0, "Model as Regular Wave") \
    X(WaveEquivalentRegular_1506, kFactorForWavePeriod, 1506, 1, "Factor for Wave Period") \
    X(BoundarySinusoidal_1507, kNode, 1507, 0, "Node") \
    X(BoundarySinusoidal_1507, kDOF, 1507, 1, "DOF") \
    X(BoundarySinusoidal_1507, kAmplitude, 1507, 2, "Amplitude") \
    X(BoundarySinusoidal_1507, kPhase, 1507, 3, "Phase") \
    X(BoundarySinusoidal_1507, kPeriod, 1507, 4, "Period") \
    X(SubroutineFiles, kBCSubroutineFile, 1508, 0, "B.C. Subroutine File") \
    X(SubroutineFiles, kDriftSubroutineFile, 1508, 1, "Drift Subroutine File") \
    X(TimetraceStart, kStartTime, 1509, 0, "Start Time") \
    X(GeometricProperties_1510, kSetName, 1510, 0, "Set Name") \
    X(GeometricProperties_1510, kBendingStiffness, 1510, 1, "Bending Stiffness") \
    X(GeometricProperties_1510, kEIyy, 1510, 2, "EIyy") \
    X(GeometricProperties_1510, kEIzz, 1510, 3, "EIzz") \
    X(GeometricProperties_1510, kGJ, 1510, 4, "GJ") \
    X(GeometricProperties_1510, kEA, 1510, 5, "EA") \
    X(GeometricProperties_1510, kM, 1510, 6, "m") \
    X(GeometricProperties_1510, kP, 1510, 7, "p") \
    X(GeometricProperties_1510, kDi, 1510, 8, "Di") \
    X(GeometricProperties_1510, kDd, 1510, 9, "Dd") \
    X(GeometricProperties_1510, kDb, 1510, 10, "Db") \
    X(GeometricProperties_1510, kDo, 1510, 11, "Do") \
    X(GeometricProperties_1510, kDc, 1510, 12, "Dc") \
    X(GeometricProperties_1510, kBuoyancy, 1510, 13, "Buoyancy") \
    X(CurrentPiecewiseLinear_1511, kElevationAboveMudline, 1511, 0, "Elevation Above Mudline") \
    X(CurrentPiecewiseLinear_1511, kVelocity, 1511, 1, "Velocity") \
    X(CurrentPiecewiseLinear_1511, kDirection, 1511, 2, "Direction") \
    X(ExtremeValuesOchi, kDuration, 1512, 0, "Duration") \
    X(ExtremeValuesOchi, kProbabilityP, 1512, 1, "Probability, p") \
    X(ExtremeValuesWeibull_1513, kDuration, 1513, 0, "Duration") \
    X(ExtremeValuesWeibull_1513, kExtremeFractile, 1513, 1, "Extreme Fractile") \
    X(ExtremeValuesWeibull_1513, kPercentageExceedance, 1513, 2, "Percentage Exceedance") \
    X(HysteresisProperties, kCurveName, 1514, 0, "Curve Name") \
    X(HysteresisProperties, kM, 1514, 1, "M") \
    X(HysteresisProperties, kK, 1514, 2, "K") \
    X(ElasticSurface_1515, kSeabedStiffness, 1515, 0, "Seabed Stiffness") \
    X(ElasticSurface_1515, kLongitudinalCoefficientOfFriction, 1515, 1, "Longitudinal Coefficient of Friction") \
    X(ElasticSurface_1515, kTransverseCoefficientOfFriction, 1515, 2, "Transverse Coefficient of Friction") \
    X(ElasticSurface_1515, kSlope, 1515, 3, "Slope") \
    X(ElasticSurface_1515, kLateralSeabedStiffness, 1515, 4, "Lateral Seabed Stiffness") \
    X(ElasticSurface_1515, kSuctionStiffness, 1515, 5, "Suction Stiffness") \
    X(ElasticSurface_1515, kSuctionZoneExtent, 1515, 6, "Suction Zone Extent") \
    X(ElasticSurface_1515, kMaximumCharacteristicLength, 1515, 7, "Maximum Characteristic Length") \
    X(RigidSurface_1518, kLongitudinalCoefficientOfFriction, 1518, 0, "Longitudinal Coefficient of Friction") \
    X(RigidSurface_1518, kTransverseCoefficientOfFriction, 1518, 1, "Transverse Coefficient of Friction") \
    X(RigidSurface_1518, kSlope, 1518, 2, "Slope") \
    X(RigidSurface_1518, kArbitrarySurfaceFile, 1518, 3, "Arbitrary Surface File") \
    X(RigidSurface_1518, kMaximumCharacteristicLength, 1518, 4, "Maximum Characteristic Length") \
    X(ElasticSurface_1517, kSeabedStiffness, 1517, 0, "Seabed Stiffness") \
    X(ElasticSurface_1517, kLongitudinalCoefficientOfFriction, 1517, 1, "Longitudinal Coefficient of Friction") \
    X(ElasticSurface_1517, kTransverseCoefficientOfFriction, 1517, 2, "Transverse Coefficient of Friction") \
    X(ElasticSurface_1517, kSlope, 1517, 3, "Slope") \
    X(ElasticSurface_1517, kArbitrarySurfaceFile, 1517, 4, "Arbitrary Surface File") \
    X(ElasticSurface_1517, kLateralSeabedStiffness, 1517, 5, "Lateral Seabed Stiffness") \
    X(ElasticSurface_1517, kSuctionStiffness, 1517, 6, "Suction Stiffness") \
    X(ElasticSurface_1517, kSuctionZoneExtent, 1517, 7, "Suction Zone Extent") \
    X(ElasticSurface_1517, kMaximumCharacteristicLength, 1517, 8, "Maximum Characteristic Length") \
    X(WinchElements_1516, kSetName, 1516, 0, "Set Name") \
    X(WinchElements_1516, kVelocity, 1516, 1, "Velocity") \
    X(WinchElements_1516, kRampUpStart, 1516, 2, "Ramp-up Start") \
    X(WinchElements_1516, kRampUpEnd, 1516, 3, "Ramp-up End") \
    X(WinchElements_1516, kRampDownStart, 1516, 4, "Ramp-down Start") \
    X(WinchElements_1516, kRampDownEnd, 1516, 5, "Ramp-down End") \
    X(BoundaryVessel_1519, kVessel, 1519, 0, "Vessel") \
    X(BoundaryVessel_1519, kNode, 1519, 1, "Node") \
    X(BoundaryVessel_1519, kDOF, 1519, 2, "DOF") \
    X(BoundaryVessel_1519, kStaticOffset, 1519, 3, "Static Offset") \
    X(BoundaryVessel_1519, kDisplacement, 1519, 4, "Displacement") \
    X(Damping_1520, kDampingCoefficient, 1520, 0, "Damping coefficient") \
    X(VesselDrift, kVessel, 1521, 0, "Vessel") \
    X(VesselDrift, kDof, 1521, 1, "dof") \
    X(VesselDrift, kAmplitude, 1521, 2, "Amplitude") \
    X(VesselDrift, kPhaseLag, 1521, 3, "Phase Lag") \
    X(VesselDrift, kDriftMotionFrequency, 1521, 4, "Drift Motion Frequency") \
    X(LoadsPoint, kNode, 1522, 0, "Node") \
    X(LoadsPoint, kCoordinateDirection, 1522, 1, "Coordinate Direction") \
    X(LoadsPoint, kLoadValue, 1522, 2, "Load Value") \
    X(VesselRAOFile, kVessel, 1523, 0, "Vessel") \
    X(VesselRAOFile, kNameOfRAOFile, 1523, 1, "Name of RAO file") \
    X(LoadsHarmonic, kNode, 1528, 0, "Node") \
    X(LoadsHarmonic, kCoordinateDirection, 1528, 1, "Coordinate Direction") \
    X(LoadsHarmonic, kAmplitude, 1528, 2, "Amplitude") \
    X(LoadsHarmonic, kPhase, 1528, 3, "Phase") \
    X(NonlinearStatic_1538, kNumberOfSteps, 1538, 0, "Number of steps") \
    X(NonlinearStatic_1538, kRequiredToleranceMeasure, 1538, 1, "Required tolerance measure") \
    X(NonlinearStatic_1538, kMaximumNumberOfIterations, 1538, 2, "Maximum number of iterations") \
    X(NonlinearStatic_1538, kIncludeCurrentInInitialStatic, 1538, 3, "Include current in initial static") \
    X(WaveOneRegular, kAmplitude, 1539, 0, "Amplitude") \
    X(WaveOneRegular, kWavePeriod, 1539, 1, "Wave Period") \
    X(WaveOneRegular, kDirection, 1539, 2, "Direction") \
    X(WaveManyRegular, kAmplitude, 1544, 0, "Amplitude") \
    X(WaveManyRegular, kDirection, 1544, 1, "Direction") \
    X(WaveManyRegular, kLowerFrequency, 1544, 2, "Lower frequency") \
    X(WaveManyRegular, kUpperFrequency, 1544, 3, "Upper frequency") \
    X(WaveManyRegular, kNoOfFrequencies, 1544, 4, "No. of frequencies") \
    X(Displaced, kNameOfRestartFile, 1540, 0, "Name of restart file") \
    X(Tolerance_1541, kToleranceMeasure, 1541, 0, "Tolerance measure") \
    X(Tolerance_1541, kMaximumNumberOfIterations, 1541, 1, "Maximum number of iterations") \
    X(Tolerance_1541, kSmallTorqueValue, 1541, 2, "Small Torque Value") \
    X(Tolerance_1541, kRigidSurfaceThresholdPenetration, 1541, 3, "Rigid Surface Threshold Penetration") \
    X(Tolerance_1541, kNegativeReactionValue, 1541, 4, "Negative Reaction Value") \
    X(Tolerance_1541, kGuideSurfaceNegativeReactionThreshold, 1541, 5, "Guide Surface Negative Reaction Threshold") \
    X(Tolerance_1541, kRelaxationParameter, 1541, 6, "Relaxation Parameter") \
    X(Tolerance_1565, kToleranceMeasure, 1565, 0, "Tolerance Measure") \
    X(Tolerance_1565, kMaximumNumberOfIterations, 1565, 1, "Maximum Number of Iterations") \
    X(Tolerance_1565, kSmallTorqueValue, 1565, 2, "Small Torque Value") \
    X(Tolerance_1565, kRigidSurfaceThresholdPenetration, 1565, 3, "Rigid Surface Threshold Penetration") \
    X(Tolerance_1565, kNegativeReactionValue, 1565, 4, "Negative Reaction Value") \
    X(Tolerance_1565, kGuideSurfaceNegativeReactionThreshold, 1565, 5, "Guide Surface Negative Reaction Threshold") \
    X(RiserType, kFlexible, 1542, 0, "Flexible") \
    X(RiserType, kRigid, 1542, 1, "Rigid") \
    X(SeabedEmbedment, kSetName, 1543, 0, "Set Name") \
    X(SeabedEmbedment, kEmbedmentRatio, 1543, 1, "Embedment Ratio") \
    X(SeabedEmbedment, kSeabedForce, 1543, 2, "Seabed Force ") \
    X(PoissonSRatio_1545, kPoissonSRatio, 1545, 0, "Poisson's Ratio") \
    X(InternalFluid_1562, kSetName, 1562, 0, "Set Name") \
    X(InternalFluid_1562, kLevelAboveMudline, 1562, 1, "Level Above Mudline") \
    X(InternalFluid_1562, kMassDensity, 1562, 2, "Mass Density") \
    X(InternalFluid_1562, kInternalPressure, 1562, 3, "Internal Pressure") \
    X(InternalFluid_1562, kVelocity, 1562, 4, "Velocity") \
    X(InternalFluid_1562, kCoriolisForce, 1562, 5, "Coriolis Force") \
    X(InternalFluid_1562, kInertialContribution, 1562, 6, "Inertial Contribution") \
    X(LinearDamperElements, kElementNumber, 1563, 0, "Element Number") \
    X(LinearDamperElements, kDampingCoefficient, 1563, 1, "Damping Coefficient") \
    X(WavePiersonMoskowitzHSTP, kWaveHeight, 1524, 0, "Wave Height") \
    X(WavePiersonMoskowitzHSTP, kPeakPeriod, 1524, 1, "Peak Period") \
    X(WavePiersonMoskowitzHSTP, kMaxFrequencyIncrement, 1524, 2, "Max Frequency Increment") \
    X(WavePiersonMoskowitzHSTP, kCutOffFrequency, 1524, 3, "Cut-off Frequency") \
    X(WavePiersonMoskowitzHSTP, kNoOfHarmonics, 1524, 4, "No. of Harmonics") \
    X(WavePiersonMoskowitzHSTP, kNoOfWaveDirections, 1524, 5, "No. of Wave Directions") \
    X(WavePiersonMoskowitzHSTP, kDominantDirection, 1524, 6, "Dominant Direction") \
    X(WavePiersonMoskowitzHSTP, kCutOffPoint, 1524, 7, "% Cut-off Point") \
    X(WavePiersonMoskowitzHSTP, kNumberOfHarmonics, 1524, 8, "Number of Harmonics") \
    X(WavePiersonMoskowitzHSTP, kWaveDirections, 1524, 9, "Wave Directions") \
    X(WavePiersonMoskowitzHSTP, kWaveSpreadingExponent, 1524, 10, "Wave Spreading Exponent") \
    X(WavePiersonMoskowitzHSTPGeometricProgression, kWaveHeight, 1525, 0, "Wave Height") \
    X(WavePiersonMoskowitzHSTPGeometricProgression, kPeakPeriod, 1525, 1, "Peak Period") \
    X(WavePiersonMoskowitzHSTPGeometricProgression, kCutOffFrequency, 1525, 2, "Cut-off Frequency") \
    X(WavePiersonMoskowitzHSTPGeometricProgression, kGeometricProgressionFactor, 1525, 3, "Geometric Progression Factor ") \
    X(WavePiersonMoskowitzHSTPGeometricProgression, kNoOfWaveDirections, 1525, 4, "No. of Wave Directions") \
    X(WavePiersonMoskowitzHSTPGeometricProgression, kDominantDirection, 1525, 5, "Dominant Direction") \
    X(WavePiersonMoskowitzHSTPGeometricProgression, kCutOffPoint, 1525, 6, "% Cut-off Point") \
    X(WavePiersonMoskowitzHSTPGeometricProgression, kWaveSpreadingExponent, 1525, 7, "Wave Spreading Exponent") \
    X(WavePiersonMoskowitz_1526, kWaveHeight, 1526, 0, "Wave Height") \
    X(WavePiersonMoskowitz_1526, kUpCrossingPeriod, 1526, 1, "Up-crossing Period") \
    X(WavePiersonMoskowitz_1526, kMaxFrequencyIncrement, 1526, 2, "Max Frequency Increment") \
    X(WavePiersonMoskowitz_1526, kCutOffFrequency, 1526, 3, "Cut-off Frequency") \
    X(WavePiersonMoskowitz_1526, kNoOfHarmonics, 1526, 4, "No. of Harmonics") \
    X(WavePiersonMoskowitz_1526, kNoOfWaveDirections, 1526, 5, "No. of Wave Directions") \
    X(WavePiersonMoskowitz_1526, kDominantDirection, 1526, 6, "Dominant Direction") \
    X(WavePiersonMoskowitz_1526, kCutOffPoint, 1526, 7, "% Cut-off Point") \
    X(WavePiersonMoskowitz_1526, kNumberOfHarmonics, 1526, 8, "Number of Harmonics") \
    X(WavePiersonMoskowitz_1526, kWaveDirections, 1526, 9, "Wave Directions") \
    X(WavePiersonMoskowitz_1526, kWaveSpreadingExponent, 1526, 10, "Wave Spreading Exponent") \
    X(WavePiersonMoskowitzGeometricProgression_1527, kWaveHeight, 1527, 0, "Wave Height") \
    X(WavePiersonMoskowitzGeometricProgression_1527, kUpCrossingPeriod, 1527, 1, "Up-crossing Period") \
    X(WavePiersonMoskowitzGeometricProgression_1527, kCutOffFrequency, 1527, 2, "Cut-off Frequency") \
    X(WavePiersonMoskowitzGeometricProgression_1527, kGeometricProgressionFactor, 1527, 3, "Geometric Progression Factor ") \
    X(WavePiersonMoskowitzGeometricProgression_1527, kNoOfWaveDirections, 1527, 4, "No. of Wave Directions") \
    X(WavePiersonMoskowitzGeometricProgression_1527, kDominantDirection, 1527, 5, "Dominant Direction") \
    X(WavePiersonMoskowitzGeometricProgression_1527, kCutOffPoint, 1527, 6, "% Cut-off Point") \
    X(WavePiersonMoskowitzGeometricProgression_1527, kWaveSpreadingExponent, 1527, 7, "Wave Spreading Exponent") \
    X(WaveJonswap_1530, kPeakFrequency, 1530, 0, "Peak Frequency") \
    X(WaveJonswap_1530, kPhillipsConstant, 1530, 1, "Phillips Constant") \
    X(WaveJonswap_1530, kPeakednessParameter, 1530, 2, "Peakedness Parameter") \
    X(WaveJonswap_1530, kMaxFrequencyIncrement, 1530, 3, "Max Frequency Increment") \
    X(WaveJonswap_1530, kCutOffFrequency, 1530, 4, "Cut-off Frequency") \
    X(WaveJonswap_1530, kNumberOfHarmonics, 1530, 5, "Number of Harmonics") \
    X(WaveJonswap_1530, kWaveDirections, 1530, 6, "Wave Directions") \
    X(WaveJonswap_1530, kDominantDirection, 1530, 7, "Dominant Direction") \
    X(WaveJonswap_1530, kWaveSpreadingExponent, 1530, 8, "Wave Spreading Exponent") \
    X(WaveJonswap_1530, kNoOfHarmonics, 1530, 9, "No. of Harmonics") \
    X(WaveJonswap_1530, kNoOfWaveDirections, 1530, 10, "No. of Wave Directions") \
    X(WaveJonswap_1530, kCutOffPoint, 1530, 11, "% Cut-off Point") \
    X(WaveJonswapGeometricProgression_1531, kPeakFrequency, 1531, 0, "Peak Frequency") \
    X(WaveJonswapGeometricProgression_1531, kPhillipsConstant, 1531, 1, "Phillips Constant") \
    X(WaveJonswapGeometricProgression_1531, kPeakednessParameter, 1531, 2, "Peakedness Parameter") \
    X(WaveJonswapGeometricProgression_1531, kCutOffFrequency, 1531, 3, "Cut-off Frequency") \
    X(WaveJonswapGeometricProgression_1531, kGeometricProgressionFactor, 1531, 4, "Geometric Progression Factor ") \
    X(WaveJonswapGeometricProgression_1531, kNoOfWaveDirections, 1531, 5, "No. of Wave Directions") \
    X(WaveJonswapGeometricProgression_1531, kDominantDirection, 1531, 6, "Dominant Direction") \
    X(WaveJonswapGeometricProgression_1531, kWaveSpreadingExponent, 1531, 7, "Wave Spreading Exponent") \
    X(WaveJonswapGeometricProgression_1531, kCutOffPoint, 1531, 8, "% Cut-off Point") \
    X(WaveJonswapHsTz_1532, kWaveHeight, 1532, 0, "Wave Height") \
    X(WaveJonswapHsTz_1532, kUpCrossingPeriod, 1532, 1, "Up-crossing Period") \
    X(WaveJonswapHsTz_1532, kMaxFrequencyIncrement, 1532, 2, "Max Frequency Increment") \
    X(WaveJonswapHsTz_1532, kCutOffFrequency, 1532, 3, "Cut-off Frequency") \
    X(WaveJonswapHsTz_1532, kNumberOfHarmonics, 1532, 4, "Number of Harmonics") \
    X(WaveJonswapHsTz_1532, kWaveDirections, 1532, 5, "Wave Directions") \
    X(WaveJonswapHsTz_1532, kDominantDirection, 1532, 6, "Dominant Direction") \
    X(WaveJonswapHsTz_1532, kWaveSpreadingExponent, 1532, 7, "Wave Spreading Exponent") \
    X(WaveJonswapHsTz_1532, kNoOfHarmonics, 1532, 8, "No. of Harmonics") \
    X(WaveJonswapHsTz_1532, kNoOfWaveDirections, 1532, 9, "No. of Wave Directions") \
    X(WaveJonswapHsTz_1532, kCutOffPoint, 1532, 10, "% Cut-off Point") \
    X(WaveJonswapHsTzGeometricProgression_1533, kWaveHeight, 1533, 0, "Wave Height") \
    X(WaveJonswapHsTzGeometricProgression_1533, kUpCrossingPeriod, 1533, 1, "Up-crossing Period") \
    X(WaveJonswapHsTzGeometricProgression_1533, kCutOffFrequency, 1533, 2, "Cut-off Frequency") \
    X(WaveJonswapHsTzGeometricProgression_1533, kGeometricProgressionFactor, 1533, 3, "Geometric Progression Factor ") \
    X(WaveJonswapHsTzGeometricProgression_1533, kNoOfWaveDirections, 1533, 4, "No. of Wave Directions") \
    X(WaveJonswapHsTzGeometricProgression_1533, kDominantDirection, 1533, 5, "Dominant Direction") \
    X(WaveJonswapHsTzGeometricProgression_1533, kWaveSpreadingExponent, 1533, 6, "Wave Spreading Exponent") \
    X(WaveJonswapHsTzGeometricProgression_1533, kCutOffPoint, 1533, 7, "% Cut-off Point") \
    X(WaveJonswapHsTp_1534, kWaveHeight, 1534, 0, "Wave Height") \
    X(WaveJonswapHsTp_1534, kPeakPeriod, 1534, 1, "Peak Period") \
    X(WaveJonswapHsTp_1534, kMaxFrequencyIncrement, 1534, 2, "Max Frequency Increment") \
    X(WaveJonswapHsTp_1534, kCutOffFrequency, 1534, 3, "Cut-off Frequency") \
    X(WaveJonswapHsTp_1534, kNumberOfHarmonics, 1534, 4, "Number of Harmonics") \
    X(WaveJonswapHsTp_1534, kWaveDirections, 1534, 5, "Wave Directions") \
    X(WaveJonswapHsTp_1534, kDominantDirection, 1534, 6, "Dominant Direction") \
    X(WaveJonswapHsTp_1534, kWaveSpreadingExponent, 1534, 7, "Wave Spreading Exponent") \
    X(WaveJonswapHsTp_1534, kNoOfHarmonics, 1534, 8, "No. of Harmonics") \
    X(WaveJonswapHsTp_1534, kNoOfWaveDirections, 1534, 9, "No. of Wave Directions") \
    X(WaveJonswapHsTp_1534, kCutOffPoint, 1534, 10, "% Cut-off Point") \
    X(WaveJonswapHsTpGeometricProgression_1535, kWaveHeight, 1535, 0, "Wave Height") \
    X(WaveJonswapHsTpGeometricProgression_1535, kPeakPeriod, 1535, 1, "Peak Period") \
    X(WaveJonswapHsTpGeometricProgression_1535, kCutOffFrequency, 1535, 2, "Cut-off Frequency") \
    X(WaveJonswapHsTpGeometricProgression_1535, kGeometricProgressionFactor, 1535, 3, "Geometric Progression Factor ") \
    X(WaveJonswapHsTpGeometricProgression_1535, kNoOfWaveDirections, 1535, 4, "No. of Wave Directions") \
    X(WaveJonswapHsTpGeometricProgression_1535, kDominantDirection, 1535, 5, "Dominant Direction") \
    X(WaveJonswapHsTpGeometricProgression_1535, kWaveSpreadingExponent, 1535, 6, "Wave Spreading Exponent") \
    X(WaveJonswapHsTpGeometricProgression_1535, kCutOffPoint, 1535, 7, "% Cut-off Point") \
    X(WaveUserSpecified_1536, kMaxFrequencyIncrement, 1536, 0, "Max Frequency Increment") \
    X(WaveUserSpecified_1536, kNumberOfHarmonics, 1536, 1, "Number of Harmonics") \
    X(WaveUserSpecified_1536, kWaveDirections, 1536, 2, "Wave Directions") \
    X(WaveUserSpecified_1536, kDominantDirection, 1536, 3, "Dominant Direction") \
    X(WaveUserSpecified_1536, kWaveSpreadingExponent, 1536, 4, "Wave Spreading Exponent") \
    X(WaveUserSpecified_1536, kNoOfWaveDirections, 1536, 5, "No. of Wave Directions") \
    X(WaveUserSpecified_1536, kCutOffPoint, 1536, 6, "% cut-off point") \
    X(WaveUserSpecifiedGeometricProgression_1537, kGeometricProgressionFactor, 1537, 0, "Geometric Progression Factor ") \
    X(WaveUserSpecifiedGeometricProgression_1537, kNoOfWaveDirections, 1537, 1, "No. of Wave Directions") \
    X(WaveUserSpecifiedGeometricProgression_1537, kDominantDirection, 1537, 2, "Dominant Direction") \
    X(WaveUserSpecifiedGeometricProgression_1537, kWaveSpreadingExponent, 1537, 3, "Wave Spreading Exponent") \
    X(WaveUserSpecifiedGeometricProgression_1537, kCutOffPoint, 1537, 4, "% Cut-off Point") \
    X(InternalFluid_1566, kSetName, 1566, 0, "Set Name") \
    X(InternalFluid_1566, kLevelAboveMudline, 1566, 1, "Level Above Mudline") \
    X(InternalFluid_1566, kMassDensity, 1566, 2, "Mass Density") \
    X(InternalFluid_1566, kInternalPressure, 1566, 3, "Internal Pressure") \
    X(InternalFluid_1566, kVelocity, 1566, 4, "Velocity") \
    X(InternalFluid_1566, kCoriolisForce, 1566, 5, "Coriolis Force") \
    X(InternalFluid_1566, kAxialInertia, 1566, 6, "Axial Inertia") \
    X(InternalFluid_1566, kLateralInertia, 1566, 7, "Lateral Inertia") \
    X(BodyFrequencyIndependentInertia_1546, kFloatingBody, 1546, 0, "Floating Body") \
    X(BodyFrequencyIndependentInertia_1546, kMass, 1546, 1, "Mass") \
    X(BodyFrequencyIndependentInertia_1546, kRollInertia, 1546, 2, "Roll Inertia") \
    X(BodyFrequencyIndependentInertia_1546, kPitchInertia, 1546, 3, "Pitch Inertia") \
    X(BodyFrequencyIndependentInertia_1546, kYawInertia, 1546, 4, "Yaw Inertia") \
    X(BodyHydrostaticStiffness_1547, kFloatingBody, 1547, 0, "Floating Body") \
    X(BodyHydrostaticStiffness_1547, kSurge, 1547, 1, "Surge") \
    X(BodyHydrostaticStiffness_1547, kSway, 1547, 2, "Sway") \
    X(BodyHydrostaticStiffness_1547, kHeave, 1547, 3, "Heave") \
    X(BodyHydrostaticStiffness_1547, kRoll, 1547, 4, "Roll") \
    X(BodyHydrostaticStiffness_1547, kPitch, 1547, 5, "Pitch") \
    X(BodyHydrostaticStiffness_1547, kYaw, 1547, 6, "Yaw") \
    X(BodyNodalLocations_1548, kFloatingBody, 1548, 0, "Floating Body") \
    X(BodyNodalLocations_1548, kCoGNode, 1548, 1, "CoG Node") \
    X(BodyNodalLocations_1548, kCoBNode, 1548, 2, "CoB Node") \
    X(BodyNodalLocations_1548, kRAOReferenceNode, 1548, 3, "RAO Reference Node") \
    X(BodyNodalLocations_1548, kCoDNode, 1548, 4, "CoD Node") \
    X(BodyGeometry_1549, kFloatingBody, 1549, 0, "Floating Body") \
    X(BodyGeometry_1549, kLongitudinalBodyArea, 1549, 1, "Longitudinal Body Area") \
    X(BodyGeometry_1549, kTransverseBodyArea, 1549, 2, "Transverse Body Area") \
    X(BodyGeometry_1549, kForwardCoGLength, 1549, 3, "Forward CoG Length") \
    X(BodyGeometry_1549, kAftCoGLength, 1549, 4, "Aft CoG Length") \
    X(BodyGeometry_1549, kDraft, 1549, 5, "Draft") \
    X(BodyGeometry_1549, kBeam, 1549, 6, "Beam") \
    X(BodyHeading, kFloatingBody, 1564, 0, "Floating Body") \
    X(BodyHeading, kVesselHeading, 1564, 1, "Vessel Heading") \
    X(CharacteristicsForceRAOFile_1550, kFloatingBody, 1550, 0, "Floating Body") \
    X(CharacteristicsForceRAOFile_1550, kFileName, 1550, 1, "File Name") \
    X(CharacteristicsWindForceCoefficientsFile_1551, kFloatingBody, 1551, 0, "Floating Body") \
    X(CharacteristicsWindForceCoefficientsFile_1551, kFileName, 1551, 1, "File Name") \
    X(CharacteristicsCurrentForceCoefficientsFile_1552, kFloatingBody, 1552, 0, "Floating Body") \
    X(CharacteristicsCurrentForceCoefficientsFile_1552, kFileName, 1552, 1, "File Name") \
    X(CharacteristicsQTFCoefficientsFile_1553, kFloatingBody, 1553, 0, "Floating Body") \
    X(CharacteristicsQTFCoefficientsFile_1553, kFileName, 1553, 1, "File Name") \
    X(AddedMassAddedMassFile_1554, kFloatingBody, 1554, 0, "Floating Body") \
    X(AddedMassAddedMassFile_1554, kType, 1554, 1, "Type") \
    X(AddedMassAddedMassFile_1554, kFileName, 1554, 2, "File Name") \
    X(DampingRadiationDampingFile, kFloatingBody, 1555, 0, "Floating Body") \
    X(DampingRadiationDampingFile, kType, 1555, 1, "Type") \
    X(DampingRadiationDampingFile, kFileName, 1555, 2, "File Name") \
    X(FBAddedMassCutOffFrequency, kFloatingBody, 1556, 0, "Floating Body") \
    X(FBAddedMassCutOffFrequency, kFileName, 1556, 1, "File Name") \
    X(ViscousDragViscousDragCoefficientsFile_1557, kFloatingBody, 1557, 0, "Floating Body") \
    X(ViscousDragViscousDragCoefficientsFile_1557, kFileName, 1557, 1, "File Name") \
    X(FBDampingCutOffFrequency, kFloatingBody, 1558, 0, "Floating Body") \
    X(FBDampingCutOffFrequency, kFileName, 1558, 1, "File Name") \
    X(CouplingRadiationDampingCouplingFile_1559, kFloatingBody1, 1559, 0, "Floating Body 1") \
    X(CouplingRadiationDampingCouplingFile_1559, kFloatingBody2, 1559, 1, "Floating Body 2") \
    X(CouplingRadiationDampingCouplingFile_1559, kFileName, 1559, 2, "File Name") \
    X(CouplingAddedMassCouplingFile_1560, kFloatingBody, 1560, 0, "Floating Body") \
    X(CouplingAddedMassCouplingFile_1560, kType, 1560, 1, "Type") \
    X(CouplingAddedMassCouplingFile_1560, kFileName, 1560, 2, "File Name") \
    X(AddedMassReferenceFrequency, kFloatingBody, 1561, 0, "Floating Body") \
    X(AddedMassReferenceFrequency, kReferenceFrequency, 1561, 1, "Reference Frequency") \

#define KV3D_ANALYSIS_OPTIONS(X) \
    X(kCurrent, 1000, "Current") \
    X(kCurrentStretching, 1001, "Current Stretching") \
    X(kDiscretisation, 1002, "Discretisation") \
    X(kTime, 1003, "Time") \
    X(kTimeStepping, 1004, "Time Stepping") \
    X(kSolution, 1005, "Solution") \
    X(kAnalysisType, 1006, "Analysis Type") \
    X(kMooringAnalysisType, 1007, "Mooring Analysis Type") \
    X(kWakeEffects, 1008, "Wake Effects") \
    X(kDatabaseOption, 1009, "Database Option") \
    X(kVesselMotionDriftTypeOptions, 1010, "Vessel Motion Drift Type Options") \
    X(kVesselMotionDriftOptions, 1011, "Vessel Motion Drift Options") \
    X(kVesselMotionAxisTypeOptions, 1012, "Vessel Motion Axis Type Options") \
    X(kVesselMotionAngleTypeOptions, 1013, "Vessel Motion Angle Type Options") \
    X(kPiersonMoskowitzWaveTypeOptions, 1014, "Pierson-Moskowitz Wave Type Options") \
    X(kJonswapWaveTypeOptions, 1015, "Jonswap Wave Type Options") \
    X(kSoilModellingPYCurves, 1016, "Soil Modelling - P-y Curves") \
    X(kStokesVWaveTypeOptions, 1017, "Stokes V Wave Type Options") \
    X(kDeansStreamWaveTypeOptions, 1027, "Deans Stream Wave Type Options") \
    X(kReynoldsNumberType, 1018, "Reynolds Number - Type") \
    X(kExtremeValuesType, 1019, "Extreme Values - Type") \
    X(kBandwidthOptimisationOption, 1020, "Bandwidth Optimisation Option") \
    X(kHysteresisDynamicOption, 1021, "Hysteresis Dynamic Option") \
    X(kRegularWaveTypeOptions, 1022, "Regular Wave Type Options") \
    X(kIncludeFrictionOption, 1023, "Include Friction Option") \
    X(kAddedMassTypeOptions, 1024, "Added Mass Type Options") \
    X(kDampingTypeOptions, 1025, "Damping Type Options") \
    X(kViscousDragOptions, 1026, "Viscous Drag Options") \
    X(kAnimationOptions, 1028, "Animation Options") \
    X(kWakeInterferenceOptions, 1029, "Wake Interference Options") \
    X(kWakeOutputOptions, 1030, "Wake Output Options") \
    X(kExtremeValuesParameters, 1500, "Extreme Values - Parameters") \
    X(kPMType, 1501, "PM Type") \

#define KV3D_ANALYSIS_VALUES_CURRENT(X) \
    X(kNone, 1000, 1053, "None") \
    X(kUniform, 1000, 1054, "Uniform") \
    X(kPiecewiseLinear, 1000, 1055, "Piecewise linear") \
    X(kPiecewiseLinearMWLDown, 1000, 1056, "Piecewise linear-MWL Down") \
    X(kUser, 1000, 1057, "User") \

#define KV3D_ANALYSIS_VALUES_CURRENTSTRETCHING(X) \
    X(kAmbient, 1001, 1059, "Ambient") \
    X(kMWL, 1001, 1060, "MWL") \

#define KV3D_ANALYSIS_VALUES_DISCRETISATION(X) \
    X(kEqualArea, 1002, 1102, "Equal Area") \
    X(kGeometricProgression, 1002, 1103, "Geometric Progression") \

#define KV3D_ANALYSIS_VALUES_TIME(X) \
    X(kFixed, 1003, 1136, "Fixed") \
    X(kVariable, 1003, 1137, "Variable") \

#define KV3D_ANALYSIS_VALUES_TIMESTEPPING(X) \
    X(kHilberHughes, 1004, 1180, "Hilber-Hughes") \
    X(kGeneralisedAlpha, 1004, 1179, "Generalised Alpha") \

#define KV3D_ANALYSIS_VALUES_SOLUTION(X) \
    X(kNonlinear, 1005, 1143, "Nonlinear") \
    X(kLinear, 1005, 1144, "Linear") \

#define KV3D_ANALYSIS_VALUES_ANALYSISTYPE(X) \
    X(kStatic, 1006, 1139, "Static") \
    X(kDynamic, 1006, 1140, "Dynamic") \
    X(kFrequencyDomainDynamic, 1006, 1185, "Frequency Domain Dynamic") \
    X(kQuasiStatic, 1006, 1141, "Quasi-static") \
    X(kMooring, 1006, 1142, "Mooring") \

#define KV3D_ANALYSIS_VALUES_MOORINGANALYSISTYPE(X) \
    X(kStaticFixed, 1007, 1145, "Static Fixed") \
    X(kStaticMooring, 1007, 1146, "Static Mooring") \
    X(kDynamicMooring, 1007, 1147, "Dynamic Mooring") \

#define KV3D_ANALYSIS_VALUES_WAKEEFFECTS(X) \
    X(kNone, 1008, 1159, "None") \
    X(kHuseSFormulation, 1008, 1160, "Huse's Formulation") \

#define KV3D_ANALYSIS_VALUES_DATABASEOPTION(X) \
    X(kDatabase, 1009, 1170, "Database") \
    X(kNoDatabase, 1009, 1171, "No Database") \

#define KV3D_ANALYSIS_VALUES_VESSELMOTIONDRIFTTYPEOPTIONS(X) \
    X(kDrift, 1010, 1115, "Drift") \
    X(kTimetrace, 1010, 1116, "Timetrace") \

#define KV3D_ANALYSIS_VALUES_VESSELMOTIONDRIFTOPTIONS(X) \
    X(kSinusoidalDrift, 1011, 1113, "Sinusoidal Drift") \
    X(kTimetraceDrift, 1011, 1114, "Timetrace Drift") \

#define KV3D_ANALYSIS_VALUES_VESSELMOTIONAXISTYPEOPTIONS(X) \
    X(kGlobalAxis, 1012, 1120, "Global Axis") \
    X(kLocalAxis, 1012, 1121, "Local Axis") \

#define KV3D_ANALYSIS_VALUES_VESSELMOTIONANGLETYPEOPTIONS(X) \
    X(kLargeAngles, 1013, 1117, "Large Angles") \
    X(kSmallAngles, 1013, 1118, "Small Angles") \

#define KV3D_ANALYSIS_VALUES_PIERSONMOSKOWITZWAVETYPEOPTIONS(X) \
    X(kHsTz, 1014, 1123, "Hs/Tz") \
    X(kHsTp, 1014, 1124, "Hs/Tp") \

#define KV3D_ANALYSIS_VALUES_JONSWAPWAVETYPEOPTIONS(X) \
    X(kNormal, 1015, 1125, "Normal") \
    X(kHsTz, 1015, 1126, "Hs/Tz") \
    X(kHsTp, 1015, 1127, "Hs/Tp") \
    X(kHsTpGamma, 1015, 1240, "Hs/Tp/Gamma") \

#define KV3D_ANALYSIS_VALUES_SOILMODELLINGPYCURVES(X) \
    X(kDepth, 1016, 1110, "Depth") \
    X(kNodeNumber, 1016, 1111, "Node number") \

#define KV3D_ANALYSIS_VALUES_STOKESVWAVETYPEOPTIONS(X) \
    X(kEquivalentAiryWave, 1017, 1075, "Equivalent Airy Wave") \
    X(kFifthOrder, 1017, 1074, "Fifth Order") \
    X(kSuperpositionOfHarmonics, 1017, 1076, "Superposition of Harmonics") \

#define KV3D_ANALYSIS_VALUES_DEANSSTREAMWAVETYPEOPTIONS(X) \
    X(kEquivalentAiryWave, 1027, 1237, "Equivalent Airy Wave") \
    X(kMultipleOrder, 1027, 1236, "Multiple Order") \
    X(kSuperpositionOfHarmonics, 1027, 1238, "Superposition of Harmonics") \

#define KV3D_ANALYSIS_VALUES_REYNOLDSNUMBERTYPE(X) \
    X(kConstant, 1018, 1039, "Constant") \
    X(kInstantaneous, 1018, 1040, "Instantaneous") \

#define KV3D_ANALYSIS_VALUES_EXTREMEVALUESTYPE(X) \
    X(kRayleigh, 1019, 1168, "Rayleigh") \
    X(kWeibull, 1019, 1169, "Weibull") \

#define KV3D_ANALYSIS_VALUES_BANDWIDTHOPTIMISATIONOPTION(X) \
    X(kBandwidthOptimisation, 1020, 1176, "Bandwidth optimisation") \
    X(kNoOptimisation, 1020, 1177, "No optimisation") \

#define KV3D_ANALYSIS_VALUES_HYSTERESISDYNAMICOPTION(X) \
    X(kStaticAndDynamic, 1021, 1100, "Static and Dynamic") \
    X(kDynamicOnly, 1021, 1101, "Dynamic Only") \

#define KV3D_ANALYSIS_VALUES_REGULARWAVETYPEOPTIONS(X) \
    X(kSingleRegular, 1022, 1200, "Single Regular") \
    X(kMultipleRegular, 1022, 1199, "Multiple Regular") \

#define KV3D_ANALYSIS_VALUES_INCLUDEFRICTIONOPTION(X) \
    X(kIncludeFriction, 1023, 1203, "Include Friction") \
    X(kExcludeFriction, 1023, 1204, "Exclude Friction") \

#define KV3D_ANALYSIS_VALUES_ADDEDMASSTYPEOPTIONS(X) \
    X(kConstant, 1024, 1230, "Constant") \
    X(kFrequencyDependent, 1024, 1231, "Frequency Dependent") \

#define KV3D_ANALYSIS_VALUES_DAMPINGTYPEOPTIONS(X) \
    X(kConstant, 1025, 1232, "Constant") \
    X(kFrequencyDependent, 1025, 1233, "Frequency Dependent") \

#define KV3D_ANALYSIS_VALUES_VISCOUSDRAGOPTIONS(X) \
    X(kCoefficients, 1026, 1234, "Coefficients") \
    X(kSubroutine, 1026, 1235, "Subroutine") \

#define KV3D_ANALYSIS_VALUES_ANIMATIONOPTIONS(X) \
    X(kAnimation, 1028, 1243, "Animation") \
    X(kNoAnimation, 1028, 1244, "No Animation") \

#define KV3D_ANALYSIS_VALUES_WAKEINTERFERENCEOPTIONS(X) \
    X(kHuseSFormulation, 1029, 1255, "Huse's Formulation") \
    X(kBlevinsFormulation, 1029, 1256, "Blevins' Formulation") \
    X(kUserDefined, 1029, 1257, "User-Defined") \

#define KV3D_ANALYSIS_VALUES_WAKEOUTPUTOPTIONS(X) \
    X(kNo, 1030, 1258, "No") \
    X(kYes, 1030, 1259, "Yes") \

#define KV3D_ANALYSIS_VALUES_EXTREMEVALUESPARAMETERS(X) \
    X(kUnread, 1500, 0, "<unread>") \
    X(kOchi, 1500, 1512, "Ochi") \
    X(kWeibull, 1500, 1513, "Weibull") \

#define KV3D_ANALYSIS_VALUES_PMTYPE(X) \
    X(kHsTz, 1501, 1123, "Hs/Tz") \
    X(kHsTp, 1501, 1124, "Hs/Tp") \

#define KV3D_ANALYSIS_VALUES(X) \
    KV3D_ANALYSIS_VALUES_CURRENT(X) \
    KV3D_ANALYSIS_VALUES_CURRENTSTRETCHING(X) \
    KV3D_ANALYSIS_VALUES_DISCRETISATION(X) \
    KV3D_ANALYSIS_VALUES_TIME(X) \
    KV3D_ANALYSIS_VALUES_TIMESTEPPING(X) \
    KV3D_ANALYSIS_VALUES_SOLUTION(X) \
    KV3D_ANALYSIS_VALUES_ANALYSISTYPE(X) \
    KV3D_ANALYSIS_VALUES_MOORINGANALYSISTYPE(X) \
    KV3D_ANALYSIS_VALUES_WAKEEFFECTS(X) \
    KV3D_ANALYSIS_VALUES_DATABASEOPTION(X) \
    KV3D_ANALYSIS_VALUES_VESSELMOTIONDRIFTTYPEOPTIONS(X) \
    KV3D_ANALYSIS_VALUES_VESSELMOTIONDRIFTOPTIONS(X) \
    KV3D_ANALYSIS_VALUES_VESSELMOTIONAXISTYPEOPTIONS(X) \
    KV3D_ANALYSIS_VALUES_VESSELMOTIONANGLETYPEOPTIONS(X) \
    KV3D_ANALYSIS_VALUES_PIERSONMOSKOWITZWAVETYPEOPTIONS(X) \
    KV3D_ANALYSIS_VALUES_JONSWAPWAVETYPEOPTIONS(X) \
    KV3D_ANALYSIS_VALUES_SOILMODELLINGPYCURVES(X) \
    KV3D_ANALYSIS_VALUES_STOKESVWAVETYPEOPTIONS(X) \
    KV3D_ANALYSIS_VALUES_DEANSSTREAMWAVETYPEOPTIONS(X) \
    KV3D_ANALYSIS_VALUES_REYNOLDSNUMBERTYPE(X) \
    KV3D_ANALYSIS_VALUES_EXTREMEVALUESTYPE(X) \
    KV3D_ANALYSIS_VALUES_BANDWIDTHOPTIMISATIONOPTION(X) \
    KV3D_ANALYSIS_VALUES_HYSTERESISDYNAMICOPTION(X) \
    KV3D_ANALYSIS_VALUES_REGULARWAVETYPEOPTIONS(X) \
    KV3D_ANALYSIS_VALUES_INCLUDEFRICTIONOPTION(X) \
    KV3D_ANALYSIS_VALUES_ADDEDMASSTYPEOPTIONS(X) \
    KV3D_ANALYSIS_VALUES_DAMPINGTYPEOPTIONS(X) \
    KV3D_ANALYSIS_VALUES_VISCOUSDRAGOPTIONS(X) \
    KV3D_ANALYSIS_VALUES_ANIMATIONOPTIONS(X) \
    KV3D_ANALYSIS_VALUES_WAKEINTERFERENCEOPTIONS(X) \
    KV3D_ANALYSIS_VALUES_WAKEOUTPUTOPTIONS(X) \
    KV3D_ANALYSIS_VALUES_EXTREMEVALUESPARAMETERS(X) \
    KV3D_ANALYSIS_VALUES_PMTYPE(X) \

namespace analysis {
#define KV3D_ID(name, id, text) inline constexpr int name = id;
#define KV3D_VALUE_ID(name, option, id, text) inline constexpr int name = id;
namespace menu { KV3D_ANALYSIS_MENUS(KV3D_ID) }
#define KV3D_COLUMN_ID(menu, name, menuId, position, text) \
    namespace menu { inline constexpr std::size_t name = position; }
namespace column { KV3D_ANALYSIS_COLUMNS(KV3D_COLUMN_ID) }
#undef KV3D_COLUMN_ID
namespace option { KV3D_ANALYSIS_OPTIONS(KV3D_ID) }
namespace value {
namespace Current { KV3D_ANALYSIS_VALUES_CURRENT(KV3D_VALUE_ID) }
namespace CurrentStretching { KV3D_ANALYSIS_VALUES_CURRENTSTRETCHING(KV3D_VALUE_ID) }
namespace Discretisation { KV3D_ANALYSIS_VALUES_DISCRETISATION(KV3D_VALUE_ID) }
namespace Time { KV3D_ANALYSIS_VALUES_TIME(KV3D_VALUE_ID) }
namespace TimeStepping { KV3D_ANALYSIS_VALUES_TIMESTEPPING(KV3D_VALUE_ID) }
namespace Solution { KV3D_ANALYSIS_VALUES_SOLUTION(KV3D_VALUE_ID) }
namespace AnalysisType { KV3D_ANALYSIS_VALUES_ANALYSISTYPE(KV3D_VALUE_ID) }
namespace MooringAnalysisType { KV3D_ANALYSIS_VALUES_MOORINGANALYSISTYPE(KV3D_VALUE_ID) }
namespace WakeEffects { KV3D_ANALYSIS_VALUES_WAKEEFFECTS(KV3D_VALUE_ID) }
namespace DatabaseOption { KV3D_ANALYSIS_VALUES_DATABASEOPTION(KV3D_VALUE_ID) }
namespace VesselMotionDriftTypeOptions { KV3D_ANALYSIS_VALUES_VESSELMOTIONDRIFTTYPEOPTIONS(KV3D_VALUE_ID) }
namespace VesselMotionDriftOptions { KV3D_ANALYSIS_VALUES_VESSELMOTIONDRIFTOPTIONS(KV3D_VALUE_ID) }
namespace VesselMotionAxisTypeOptions { KV3D_ANALYSIS_VALUES_VESSELMOTIONAXISTYPEOPTIONS(KV3D_VALUE_ID) }
namespace VesselMotionAngleTypeOptions { KV3D_ANALYSIS_VALUES_VESSELMOTIONANGLETYPEOPTIONS(KV3D_VALUE_ID) }
namespace PiersonMoskowitzWaveTypeOptions { KV3D_ANALYSIS_VALUES_PIERSONMOSKOWITZWAVETYPEOPTIONS(KV3D_VALUE_ID) }
namespace JonswapWaveTypeOptions { KV3D_ANALYSIS_VALUES_JONSWAPWAVETYPEOPTIONS(KV3D_VALUE_ID) }
namespace SoilModellingPYCurves { KV3D_ANALYSIS_VALUES_SOILMODELLINGPYCURVES(KV3D_VALUE_ID) }
namespace StokesVWaveTypeOptions { KV3D_ANALYSIS_VALUES_STOKESVWAVETYPEOPTIONS(KV3D_VALUE_ID) }
namespace DeansStreamWaveTypeOptions { KV3D_ANALYSIS_VALUES_DEANSSTREAMWAVETYPEOPTIONS(KV3D_VALUE_ID) }
namespace ReynoldsNumberType { KV3D_ANALYSIS_VALUES_REYNOLDSNUMBERTYPE(KV3D_VALUE_ID) }
namespace ExtremeValuesType { KV3D_ANALYSIS_VALUES_EXTREMEVALUESTYPE(KV3D_VALUE_ID) }
namespace BandwidthOptimisationOption { KV3D_ANALYSIS_VALUES_BANDWIDTHOPTIMISATIONOPTION(KV3D_VALUE_ID) }
namespace HysteresisDynamicOption { KV3D_ANALYSIS_VALUES_HYSTERESISDYNAMICOPTION(KV3D_VALUE_ID) }
namespace RegularWaveTypeOptions { KV3D_ANALYSIS_VALUES_REGULARWAVETYPEOPTIONS(KV3D_VALUE_ID) }
namespace IncludeFrictionOption { KV3D_ANALYSIS_VALUES_INCLUDEFRICTIONOPTION(KV3D_VALUE_ID) }
namespace AddedMassTypeOptions { KV3D_ANALYSIS_VALUES_ADDEDMASSTYPEOPTIONS(KV3D_VALUE_ID) }
namespace DampingTypeOptions { KV3D_ANALYSIS_VALUES_DAMPINGTYPEOPTIONS(KV3D_VALUE_ID) }
namespace ViscousDragOptions { KV3D_ANALYSIS_VALUES_VISCOUSDRAGOPTIONS(KV3D_VALUE_ID) }
namespace AnimationOptions { KV3D_ANALYSIS_VALUES_ANIMATIONOPTIONS(KV3D_VALUE_ID) }
namespace WakeInterferenceOptions { KV3D_ANALYSIS_VALUES_WAKEINTERFERENCEOPTIONS(KV3D_VALUE_ID) }
namespace WakeOutputOptions { KV3D_ANALYSIS_VALUES_WAKEOUTPUTOPTIONS(KV3D_VALUE_ID) }
namespace ExtremeValuesParameters { KV3D_ANALYSIS_VALUES_EXTREMEVALUESPARAMETERS(KV3D_VALUE_ID) }
namespace PMType { KV3D_ANALYSIS_VALUES_PMTYPE(KV3D_VALUE_ID) }
}  // namespace value
#undef KV3D_VALUE_ID
#undef KV3D_ID
}  // namespace analysis

// database_extraction
#define KV3D_DATABASE_EXTRACTION_MENUS(X) \
    X(kTimetraceKinematic, 2000, "Timetrace - Kinematic") \
    X(kTimetraceForce, 2001, "Timetrace - Force") \
    X(kTimetraceReaction, 2002, "Timetrace - Reaction") \
    X(kTimetraceWaveElevation, 2003, "Timetrace - Wave Elevation") \
    X(kTimetraceTimeStep, 2004, "Timetrace - Time Step") \
    X(kTimetraceKineticEnergy, 2029, "Timetrace - Kinetic Energy") \
    X(kSnapshotMotion_2005, 2005, "Snapshot - Motion") \
    X(kSnapshotForce_2006, 2006, "Snapshot - Force") \
    X(kSnapshotStructure_2007, 2007, "Snapshot - Structure") \
    X(kSnapshotSeabedClearance_2030, 2030, "Snapshot - Seabed Clearance") \
    X(kSpectrumDefine_2008, 2008, "Spectrum - Define") \
    X(kSpectrumMotion, 2009, "Spectrum - Motion") \
    X(kSpectrumForce, 2010, "Spectrum - Force") \
    X(kSpectrumReaction, 2011, "Spectrum - Reaction") \
    X(kElevation_2012, 2012, "Elevation") \
    X(kStatisticsMotion_2013, 2013, "Statistics - Motion") \
    X(kStatisticsForce_2014, 2014, "Statistics - Force") \
    X(kDefineElementSets, 2015, "Define Element Sets") \
    X(kElementSetsProperties, 2016, "Element Sets - Properties") \
    X(kDefineAxisSystems, 2017, "Define Axis Systems") \
    X(kDefineVectors, 2018, "Define Vectors") \
    X(kTimetraceElementAngles, 2019, "Timetrace - Element Angles") \
    X(kTimetraceVectorAngles, 2021, "Timetrace - Vector Angles") \
    X(kTimetraceAxisSystemAngles, 2020, "Timetrace - Axis System Angles") \
    X(kExtremeValuesRayleigh, 2022, "Extreme Values - Rayleigh") \
    X(kExtremeValuesWeibull_2023, 2023, "Extreme Values - Weibull") \
    X(kTimetraceGuideReaction, 2026, "Timetrace - Guide Reaction") \
    X(kTimetraceZeroGapGuideReaction, 2027, "Timetrace - Zero-Gap Guide Reaction") \
    X(kTimetracePIPConnectionReaction, 2028, "Timetrace - PIP Connection Reaction") \
    X(kTimetraceClashing, 2035, "Timetrace - Clashing") \
    X(kRAOsMotion_2031, 2031, "RAOs - Motion") \
    X(kRAOsFloatingBodyMotion, 2032, "RAOs - Floating Body - Motion") \
    X(kRAOsForce_2033, 2033, "RAOs - Force") \
    X(kRAOsSettings, 2034, "RAOs - Settings") \
    X(kSpectrumDefine_2500, 2500, "Spectrum - Define") \
    X(kElevation_2508, 2508, "Elevation") \
    X(kExtremeValuesWeibull_2502, 2502, "Extreme Values - Weibull") \
    X(kExtremeValuesOchi, 2501, "Extreme Values - Ochi") \
    X(kRAOsMotion_2505, 2505, "RAOs - Motion") \
    X(kRAOsForce_2506, 2506, "RAOs - Force") \
    X(kFloatingBodyRAOsMotion, 2507, "Floating Body - RAOs - Motion") \
    X(kTimetraceKineticEnegry, 2509, "Timetrace - Kinetic Enegry") \
    X(kSnapshotMotion_2510, 2510, "Snapshot - Motion") \
    X(kSnapshotForce_2511, 2511, "Snapshot - Force") \
    X(kSnapshotStructure_2512, 2512, "Snapshot - Structure") \
    X(kSnapshotSeabedClearance_2513, 2513, "Snapshot - Seabed Clearance") \
    X(kStatisticsMotion_2514, 2514, "Statistics - Motion") \
    X(kStatisticsForce_2515, 2515, "Statistics - Force") \

#define KV3D_DATABASE_EXTRACTION_COLUMNS(X) \
    X(TimetraceKinematic, kNode, 2000, 0, "Node") \
    X(TimetraceKinematic, kDOF, 2000, 1, "DOF") \
    X(TimetraceKinematic, kParameter, 2000, 2, "Parameter") \
    X(TimetraceKinematic, kTitle, 2000, 3, "Title") \
    X(TimetraceKinematic, kScale, 2000, 4, "Scale") \
    X(TimetraceKinematic, kStart, 2000, 5, "Start") \
    X(TimetraceKinematic, kEnd, 2000, 6, "End") \
    X(TimetraceForce, kElement, 2001, 0, "Element") \
    X(TimetraceForce, kLocalNode, 2001, 1, "Local Node") \
    X(TimetraceForce, kDof, 2001, 2, "dof") \
    X(TimetraceForce, kTitle, 2001, 3, "Title") \
    X(TimetraceForce, kScale, 2001, 4, "Scale") \
    X(TimetraceForce, kStart, 2001, 5, "Start") \
    X(TimetraceForce, kEnd, 2001, 6, "End") \
    X(TimetraceForce, kLocation, 2001, 7, "Location") \
    X(TimetraceReaction, kNode, 2002, 0, "Node") \
    X(TimetraceReaction, kDOF, 2002, 1, "DOF") \
    X(TimetraceReaction, kTitle, 2002, 2, "Title") \
    X(TimetraceReaction, kScale, 2002, 3, "Scale") \
    X(TimetraceReaction, kStart, 2002, 4, "Start") \
    X(TimetraceReaction, kEnd, 2002, 5, "End") \
    X(TimetraceWaveElevation, kScale, 2003, 0, "Scale") \
    X(TimetraceWaveElevation, kStart, 2003, 1, "Start") \
    X(TimetraceWaveElevation, kEnd, 2003, 2, "End") \
    X(TimetraceWaveElevation, kTitle, 2003, 3, "Title") \
    X(TimetraceTimeStep, kScale, 2004, 0, "Scale") \
    X(TimetraceTimeStep, kStart, 2004, 1, "Start") \
    X(TimetraceTimeStep, kEnd, 2004, 2, "End") \
    X(TimetraceTimeStep, kTitle, 2004, 3, "Title") \
    X(TimetraceKineticEnergy, kScale, 2029, 0, "Scale") \
    X(TimetraceKineticEnergy, kStart, 2029, 1, "Start") \
    X(TimetraceKineticEnergy, kEnd, 2029, 2, "End") \
    X(TimetraceKineticEnergy, kTitle, 2029, 3, "Title") \
    X(SnapshotMotion_2005, kDOF, 2005, 0, "DOF") \
    X(SnapshotMotion_2005, kTime, 2005, 1, "Time") \
    X(SnapshotMotion_2005, kTitle, 2005, 2, "Title") \
    X(SnapshotMotion_2005, kScale, 2005, 3, "Scale") \
    X(SnapshotMotion_2005, kIVAxis, 2005, 4, "IV axis") \
    X(SnapshotMotion_2005, kElementSet, 2005, 5, "Element Set") \
    X(SnapshotForce_2006, kDof, 2006, 0, "dof") \
    X(SnapshotForce_2006, kTime, 2006, 1, "Time") \
    X(SnapshotForce_2006, kTitle, 2006, 2, "Title") \
    X(SnapshotForce_2006, kScale, 2006, 3, "Scale") \
    X(SnapshotForce_2006, kIVAxis, 2006, 4, "IV axis") \
    X(SnapshotForce_2006, kElementSet, 2006, 5, "Element Set") \
    X(SnapshotForce_2006, kLocation, 2006, 6, "Location") \
    X(SnapshotStructure_2007, kTime, 2007, 0, "Time") \
    X(SnapshotStructure_2007, kTitle, 2007, 1, "Title") \
    X(SnapshotStructure_2007, kScale, 2007, 2, "Scale") \
    X(SnapshotStructure_2007, kElementSet, 2007, 3, "Element Set") \
    X(SnapshotStructure_2007, kAuxElements, 2007, 4, "Aux Elements") \
    X(SnapshotStructure_2007, kX, 2007, 5, "X") \
    X(SnapshotStructure_2007, kY, 2007, 6, "Y") \
    X(SnapshotStructure_2007, kZ, 2007, 7, "Z") \
    X(SnapshotSeabedClearance_2030, kTime, 2030, 0, "Time") \
    X(SnapshotSeabedClearance_2030, kTitle, 2030, 1, "Title") \
    X(SnapshotSeabedClearance_2030, kScale, 2030, 2, "Scale") \
    X(SnapshotSeabedClearance_2030, kElementSet, 2030, 3, "Element Set") \
    X(SpectrumDefine_2008, kStartTime, 2008, 0, "Start Time") \
    X(SpectrumDefine_2008, kEnsembles, 2008, 1, "Ensembles") \
    X(SpectrumDefine_2008, kTimeStep, 2008, 2, "Time Step") \
    X(SpectrumDefine_2008, kCutOffFrequency, 2008, 3, "Cut-off Frequency") \
    X(SpectrumMotion, kNode, 2009, 0, "Node") \
    X(SpectrumMotion, kDOF, 2009, 1, "DOF") \
    X(SpectrumMotion, kTitle, 2009, 2, "Title") \
    X(SpectrumMotion, kScale, 2009, 3, "Scale") \
    X(SpectrumForce, kElement, 2010, 0, "Element ") \
    X(SpectrumForce, kLocalNode, 2010, 1, "Local Node") \
    X(SpectrumForce, kDof, 2010, 2, "dof") \
    X(SpectrumForce, kTitle, 2010, 3, "Title") \
    X(SpectrumForce, kScale, 2010, 4, "Scale") \
    X(SpectrumForce, kLocation, 2010, 5, "Location") \
    X(SpectrumReaction, kNode, 2011, 0, "Node") \
    X(SpectrumReaction, kDOF, 2011, 1, "DOF") \
    X(SpectrumReaction, kTitle, 2011, 2, "Title") \
    X(SpectrumReaction, kScale, 2011, 3, "Scale") \
    X(Elevation_2012, kScale, 2012, 0, "Scale") \
    X(Elevation_2012, kTitle, 2012, 1, "Title") \
    X(Elevation_2012, kPlotTargetWaveSpectrum, 2012, 2, "Plot Target Wave Spectrum") \
    X(StatisticsMotion_2013, kParameter, 2013, 0, "Parameter") \
    X(StatisticsMotion_2013, kDOF, 2013, 1, "DOF") \
    X(StatisticsMotion_2013, kStartTime, 2013, 2, "Start Time") \
    X(StatisticsMotion_2013, kTitle, 2013, 3, "Title") \
    X(StatisticsMotion_2013, kScale, 2013, 4, "Scale") \
    X(StatisticsMotion_2013, kIVAxis, 2013, 5, "IV axis") \
    X(StatisticsMotion_2013, kElementSet, 2013, 6, "Element Set") \
    X(StatisticsForce_2014, kParameter, 2014, 0, "Parameter") \
    X(StatisticsForce_2014, kDof, 2014, 1, "dof") \
    X(StatisticsForce_2014, kStartTime, 2014, 2, "Start Time") \
    X(StatisticsForce_2014, kTitle, 2014, 3, "Title") \
    X(StatisticsForce_2014, kScale, 2014, 4, "Scale") \
    X(StatisticsForce_2014, kIVAxis, 2014, 5, "IV axis") \
    X(StatisticsForce_2014, kElementSet, 2014, 6, "Element Set") \
    X(StatisticsForce_2014, kLocation, 2014, 7, "Location") \
    X(DefineElementSets, kSetName, 2015, 0, "Set Name") \
    X(DefineElementSets, kElements, 2015, 1, "Elements") \
    X(ElementSetsProperties, kSetName, 2016, 0, "Set Name") \
    X(ElementSetsProperties, kDo, 2016, 1, "Do") \
    X(ElementSetsProperties, kDi, 2016, 2, "Di") \
    X(ElementSetsProperties, kA, 2016, 3, "A") \
    X(ElementSetsProperties, kIyy, 2016, 4, "Iyy") \
    X(ElementSetsProperties, kIzz, 2016, 5, "Izz") \
    X(ElementSetsProperties, kMinWallThickness, 2016, 6, "Min. Wall Thickness") \
    X(DefineAxisSystems, kName, 2017, 0, "Name") \
    X(DefineAxisSystems, kOriginNode, 2017, 1, "Origin Node") \
    X(DefineAxisSystems, kX1, 2017, 2, "X1") \
    X(DefineAxisSystems, kY1, 2017, 3, "Y1") \
    X(DefineAxisSystems, kZ1, 2017, 4, "Z1") \
    X(DefineAxisSystems, kX2, 2017, 5, "X2") \
    X(DefineAxisSystems, kY2, 2017, 6, "Y2") \
    X(DefineAxisSystems, kZ2, 2017, 7, "Z2") \
    X(DefineVectors, kName, 2018, 0, "Name") \
    X(DefineVectors, kOriginNode, 2018, 1, "Origin Node") \
    X(DefineVectors, kX, 2018, 2, "X") \
    X(DefineVectors, kY, 2018, 3, "Y") \
    X(DefineVectors, kZ, 2018, 4, "Z") \
    X(TimetraceElementAngles, kElement1, 2019, 0, "Element 1") \
    X(TimetraceElementAngles, kElement2, 2019, 1, "Element 2") \
    X(TimetraceElementAngles, kTitle, 2019, 2, "Title") \
    X(TimetraceElementAngles, kScale, 2019, 3, "Scale") \
    X(TimetraceElementAngles, kStart, 2019, 4, "Start") \
    X(TimetraceElementAngles, kEnd, 2019, 5, "End") \
    X(TimetraceVectorAngles, kElement, 2021, 0, "Element") \
    X(TimetraceVectorAngles, kVector, 2021, 1, "Vector") \
    X(TimetraceVectorAngles, kTitle, 2021, 2, "Title") \
    X(TimetraceVectorAngles, kScale, 2021, 3, "Scale") \
    X(TimetraceVectorAngles, kStart, 2021, 4, "Start") \
    X(TimetraceVectorAngles, kEnd, 2021, 5, "End") \
    X(TimetraceAxisSystemAngles, kElement, 2020, 0, "Element") \
    X(TimetraceAxisSystemAngles, kAxisSystem, 2020, 1, "Axis System") \
    X(TimetraceAxisSystemAngles, kAngle, 2020, 2, "Angle") \
    X(TimetraceAxisSystemAngles, kTitle, 2020, 3, "Title") \
    X(TimetraceAxisSystemAngles, kScale, 2020, 4, "Scale") \
    X(TimetraceAxisSystemAngles, kStart, 2020, 5, "Start") \
    X(TimetraceAxisSystemAngles, kEnd, 2020, 6, "End") \
    X(ExtremeValuesRayleigh, kStormDuration, 2022, 0, "Storm Duration") \
    X(ExtremeValuesRayleigh, kProbabilityP, 2022, 1, "Probability, p") \
    X(ExtremeValuesRayleigh, kStartTime, 2022, 2, "Start Time") \
    X(ExtremeValuesWeibull_2023, kStormDuration, 2023, 0, "Storm Duration") \
    X(ExtremeValuesWeibull_2023, kProbabilityP, 2023, 1, "Probability, p") \
    X(ExtremeValuesWeibull_2023, kThreshold, 2023, 2, "Threshold") \
    X(ExtremeValuesWeibull_2023, kStartTime, 2023, 3, "Start Time") \
    X(TimetraceGuideReaction, kGuideNo, 2026, 0, "Guide No.") \
    X(TimetraceGuideReaction, kDOF, 2026, 1, "DOF") \
    X(TimetraceGuideReaction, kScale, 2026, 2, "Scale") \
    X(TimetraceGuideReaction, kTitle, 2026, 3, "Title") \
    X(TimetraceZeroGapGuideReaction, kZeroGapGuideNo, 2027, 0, "Zero-Gap Guide No.") \
    X(TimetraceZeroGapGuideReaction, kDOF, 2027, 1, "DOF") \
    X(TimetraceZeroGapGuideReaction, kScale, 2027, 2, "Scale") \
    X(TimetraceZeroGapGuideReaction, kTitle, 2027, 3, "Title") \
    X(TimetracePIPConnectionReaction, kPipeInPipeConnectionNo, 2028, 0, "Pipe-In-Pipe Connection No.") \
    X(TimetracePIPConnectionReaction, kDOF, 2028, 1, "DOF") \
    X(TimetracePIPConnectionReaction, kScale, 2028, 2, "Scale") \
    X(TimetracePIPConnectionReaction, kTitle, 2028, 3, "Title") \
    X(TimetraceClashing, kRegionNo, 2035, 0, "Region No.") \
    X(TimetraceClashing, kParameter, 2035, 1, "Parameter") \
    X(TimetraceClashing, kScale, 2035, 2, "Scale") \
    X(TimetraceClashing, kTitle, 2035, 3, "Title") \
    X(RAOsMotion_2031, kNode, 2031, 0, "Node") \
    X(RAOsMotion_2031, kDOF, 2031, 1, "DOF") \
    X(RAOsMotion_2031, kTitle, 2031, 2, "Title") \
    X(RAOsMotion_2031, kScale, 2031, 3, "Scale") \
    X(RAOsMotion_2031, kPhase, 2031, 4, "Phase") \
    X(RAOsFloatingBodyMotion, kFloatingBody, 2032, 0, "Floating Body") \
    X(RAOsFloatingBodyMotion, kDOF, 2032, 1, "DOF") \
    X(RAOsFloatingBodyMotion, kTitle, 2032, 2, "Title") \
    X(RAOsFloatingBodyMotion, kScale, 2032, 3, "Scale") \
    X(RAOsFloatingBodyMotion, kPhase, 2032, 4, "Phase") \
    X(RAOsForce_2033, kElement, 2033, 0, "Element") \
    X(RAOsForce_2033, kLocalNode, 2033, 1, "Local Node") \
    X(RAOsForce_2033, kDof, 2033, 2, "dof") \
    X(RAOsForce_2033, kTitle, 2033, 3, "Title") \
    X(RAOsForce_2033, kScale, 2033, 4, "Scale") \
    X(RAOsForce_2033, kPhase, 2033, 5, "Phase") \
    X(RAOsForce_2033, kLocation, 2033, 6, "Location") \
    X(RAOsSettings, kTimeStep, 2034, 0, "Time Step") \
    X(RAOsSettings, kEnsembles, 2034, 1, "Ensembles") \
    X(RAOsSettings, kStartTime, 2034, 2, "Start Time") \
    X(RAOsSettings, kCutOffFrequency, 2034, 3, "Cut-off Frequency") \
    X(SpectrumDefine_2500, kStartTime, 2500, 0, "Start Time") \
    X(SpectrumDefine_2500, kEnsembles, 2500, 1, "Ensembles") \
    X(SpectrumDefine_2500, kTimeStep, 2500, 2, "Time Step") \
    X(SpectrumDefine_2500, kDuration, 2500, 3, "Duration") \
    X(SpectrumDefine_2500, kProbabilityP, 2500, 4, "Probability, p") \
    X(SpectrumDefine_2500, kCutoffFrequency, 2500, 5, "Cutoff Frequency") \
    X(Elevation_2508, kScale, 2508, 0, "Scale") \
    X(Elevation_2508, kTitle, 2508, 1, "Title") \
    X(ExtremeValuesWeibull_2502, kDuration, 2502, 0, "Duration") \
    X(ExtremeValuesWeibull_2502, kExtremeFractile, 2502, 1, "Extreme Fractile") \
    X(ExtremeValuesWeibull_2502, kPercentageExceedance, 2502, 2, "Percentage Exceedance") \
    X(ExtremeValuesOchi, kDuration, 2501, 0, "Duration") \
    X(ExtremeValuesOchi, kProbabilityP, 2501, 1, "Probability, p") \
    X(ExtremeValuesOchi, kStartTime, 2501, 2, "Start Time") \
    X(ExtremeValuesOchi, kEnsembles, 2501, 3, "Ensembles") \
    X(ExtremeValuesOchi, kTimeStep, 2501, 4, "Time Step") \
    X(RAOsMotion_2505, kNode, 2505, 0, "Node") \
    X(RAOsMotion_2505, kDOF, 2505, 1, "DOF") \
    X(RAOsMotion_2505, kScale, 2505, 2, "Scale") \
    X(RAOsMotion_2505, kPhase, 2505, 3, "Phase") \
    X(RAOsMotion_2505, kUnits, 2505, 4, "Units") \
    X(RAOsMotion_2505, kFigTitle, 2505, 5, "Fig. Title") \
    X(RAOsForce_2506, kElement, 2506, 0, "Element") \
    X(RAOsForce_2506, kLocalNode, 2506, 1, "Local node") \
    X(RAOsForce_2506, kDof, 2506, 2, "dof") \
    X(RAOsForce_2506, kScale, 2506, 3, "Scale") \
    X(RAOsForce_2506, kPhase, 2506, 4, "Phase") \
    X(RAOsForce_2506, kUnits, 2506, 5, "Units") \
    X(RAOsForce_2506, kFigTitle, 2506, 6, "Fig. Title") \
    X(FloatingBodyRAOsMotion, kFloatingBody, 2507, 0, "Floating Body") \
    X(FloatingBodyRAOsMotion, kDOF, 2507, 1, "DOF") \
    X(FloatingBodyRAOsMotion, kScale, 2507, 2, "Scale") \
    X(FloatingBodyRAOsMotion, kPhase, 2507, 3, "Phase") \
    X(FloatingBodyRAOsMotion, kUnits, 2507, 4, "Units") \
    X(FloatingBodyRAOsMotion, kFigTitle, 2507, 5, "Fig. Title") \
    X(TimetraceKineticEnegry, kScale, 2509, 0, "Scale") \
    X(TimetraceKineticEnegry, kStart, 2509, 1, "Start") \
    X(TimetraceKineticEnegry, kEnd, 2509, 2, "End") \
    X(TimetraceKineticEnegry, kTitle, 2509, 3, "Title") \
    X(SnapshotMotion_2510, kDOF, 2510, 0, "DOF") \
    X(SnapshotMotion_2510, kTime, 2510, 1, "Time") \
    X(SnapshotMotion_2510, kTitle, 2510, 2, "Title") \
    X(SnapshotMotion_2510, kScale, 2510, 3, "Scale") \
    X(SnapshotMotion_2510, kSuperpose, 2510, 4, "Superpose") \
    X(SnapshotMotion_2510, kIVAxis, 2510, 5, "IV axis") \
    X(SnapshotMotion_2510, kElementSet, 2510, 6, "Element Set") \
    X(SnapshotForce_2511, kDof, 2511, 0, "dof") \
    X(SnapshotForce_2511, kTime, 2511, 1, "Time") \
    X(SnapshotForce_2511, kTitle, 2511, 2, "Title") \
    X(SnapshotForce_2511, kScale, 2511, 3, "Scale") \
    X(SnapshotForce_2511, kSuperpose, 2511, 4, "Superpose") \
    X(SnapshotForce_2511, kIVAxis, 2511, 5, "IV axis") \
    X(SnapshotForce_2511, kElementSet, 2511, 6, "Element Set") \
    X(SnapshotForce_2511, kLocation, 2511, 7, "Location") \
    X(SnapshotStructure_2512, kTime, 2512, 0, "Time") \
    X(SnapshotStructure_2512, kTitle, 2512, 1, "Title") \
    X(SnapshotStructure_2512, kScale, 2512, 2, "Scale") \
    X(SnapshotStructure_2512, kSuperpose, 2512, 3, "Superpose") \
    X(SnapshotStructure_2512, kElementSet, 2512, 4, "Element Set") \
    X(SnapshotStructure_2512, kAuxElements, 2512, 5, "Aux Elements") \
    X(SnapshotStructure_2512, kX, 2512, 6, "X") \
    X(SnapshotStructure_2512, kY, 2512, 7, "Y") \
    X(SnapshotStructure_2512, kZ, 2512, 8, "Z") \
    X(SnapshotSeabedClearance_2513, kTime, 2513, 0, "Time") \
    X(SnapshotSeabedClearance_2513, kTitle, 2513, 1, "Title") \
    X(SnapshotSeabedClearance_2513, kScale, 2513, 2, "Scale") \
    X(SnapshotSeabedClearance_2513, kSuperpose, 2513, 3, "Superpose") \
    X(SnapshotSeabedClearance_2513, kElementSet, 2513, 4, "Element Set") \
    X(StatisticsMotion_2514, kParameter, 2514, 0, "Parameter") \
    X(StatisticsMotion_2514, kDOF, 2514, 1, "DOF") \
    X(StatisticsMotion_2514, kStartTime, 2514, 2, "Start Time") \
    X(StatisticsMotion_2514, kTitle, 2514, 3, "Title") \
    X(StatisticsMotion_2514, kScale, 2514, 4, "Scale") \
    X(StatisticsMotion_2514, kSuperpose, 2514, 5, "Superpose") \
    X(StatisticsMotion_2514, kIVAxis, 2514, 6, "IV axis") \
    X(StatisticsMotion_2514, kElementSet, 2514, 7, "Element Set") \
    X(StatisticsForce_2515, kParameter, 2515, 0, "Parameter") \
    X(StatisticsForce_2515, kDof, 2515, 1, "dof") \
    X(StatisticsForce_2515, kStartTime, 2515, 2, "Start Time") \
    X(StatisticsForce_2515, kTitle, 2515, 3, "Title") \
    X(StatisticsForce_2515, kScale, 2515, 4, "Scale") \
    X(StatisticsForce_2515, kSuperpose, 2515, 5, "Superpose") \
    X(StatisticsForce_2515, kIVAxis, 2515, 6, "IV axis") \
    X(StatisticsForce_2515, kElementSet, 2515, 7, "Element Set") \
    X(StatisticsForce_2515, kLocation, 2515, 8, "Location") \

#define KV3D_DATABASE_EXTRACTION_OPTIONS(X) \
    X(kExtremeValueOpts, 2000, "Extreme Value Opts") \
    X(kRAOPhasesType, 3001, "RAO/Phases - Type") \
    X(kRAOPlotYesNo, 3002, "RAO Plot - Yes/No") \
    X(kExtremeValueOptions, 3500, "Extreme Value Options") \

#define KV3D_DATABASE_EXTRACTION_VALUES_EXTREMEVALUEOPTS(X) \
    X(kRayleigh, 2000, 2022, "Rayleigh") \
    X(kWeibull, 2000, 2023, "Weibull") \

#define KV3D_DATABASE_EXTRACTION_VALUES_RAOPHASESTYPE(X) \
    X(kWavePeriodSeconds, 3001, 3003, "Wave Period (seconds)") \
    X(kHertz, 3001, 3004, "Hertz") \
    X(kCircularFrequencyRadiansS, 3001, 3005, "Circular Frequency (radians/s)") \

#define KV3D_DATABASE_EXTRACTION_VALUES_RAOPLOTYESNO(X) \
    X(kYes, 3002, 3006, "Yes") \
    X(kNo, 3002, 3007, "No") \

#define KV3D_DATABASE_EXTRACTION_VALUES_EXTREMEVALUEOPTIONS(X) \
    X(kUnread, 3500, 0, "<unread>") \
    X(kOchi, 3500, 2501, "Ochi") \
    X(kWeibull, 3500, 2502, "Weibull") \

#define KV3D_DATABASE_EXTRACTION_VALUES(X) \
    KV3D_DATABASE_EXTRACTION_VALUES_EXTREMEVALUEOPTS(X) \
    KV3D_DATABASE_EXTRACTION_VALUES_RAOPHASESTYPE(X) \
    KV3D_DATABASE_EXTRACTION_VALUES_RAOPLOTYESNO(X) \
    KV3D_DATABASE_EXTRACTION_VALUES_EXTREMEVALUEOPTIONS(X) \

namespace database_extraction {
#define KV3D_ID(name, id, text) inline constexpr int name = id;
#define KV3D_VALUE_ID(name, option, id, text) inline constexpr int name = id;
namespace menu { KV3D_DATABASE_EXTRACTION_MENUS(KV3D_ID) }
#define KV3D_COLUMN_ID(menu, name, menuId, position, text) \
    namespace menu { inline constexpr std::size_t name = position; }
namespace column { KV3D_DATABASE_EXTRACTION_COLUMNS(KV3D_COLUMN_ID) }
#undef KV3D_COLUMN_ID
namespace option { KV3D_DATABASE_EXTRACTION_OPTIONS(KV3D_ID) }
namespace value {
namespace ExtremeValueOpts { KV3D_DATABASE_EXTRACTION_VALUES_EXTREMEVALUEOPTS(KV3D_VALUE_ID) }
namespace RAOPhasesType { KV3D_DATABASE_EXTRACTION_VALUES_RAOPHASESTYPE(KV3D_VALUE_ID) }
namespace RAOPlotYesNo { KV3D_DATABASE_EXTRACTION_VALUES_RAOPLOTYESNO(KV3D_VALUE_ID) }
namespace ExtremeValueOptions { KV3D_DATABASE_EXTRACTION_VALUES_EXTREMEVALUEOPTIONS(KV3D_VALUE_ID) }
}  // namespace value
#undef KV3D_VALUE_ID
#undef KV3D_ID
}  // namespace database_extraction

// timetrace_postprocessor
#define KV3D_TIMETRACE_POSTPROCESSOR_MENUS(X) \
    X(kTimetracePostprocessing, 3000, "Timetrace Postprocessing") \
    X(kTimetracePostprocessingRandomSeaAnalysis, 3001, "Timetrace Postprocessing - Random Sea Analysis") \
    X(kTimetracePostprocessingStatistics, 3002, "Timetrace Postprocessing - Statistics") \
    X(kTimetracePostprocessingSpectra, 3003, "Timetrace Postprocessing - Spectra") \
    X(kExtremeValuesParametersRayleigh, 3004, "Extreme Values Parameters - Rayleigh") \
    X(kExtremeValuesParametersWeibull_3005, 3005, "Extreme Values Parameters - Weibull") \
    X(kExtremeValuesParametersOchi, 3502, "Extreme Values Parameters - Ochi") \
    X(kExtremeValuesParametersWeibull_3503, 3503, "Extreme Values Parameters - Weibull") \

#define KV3D_TIMETRACE_POSTPROCESSOR_COLUMNS(X) \
    X(TimetracePostprocessing, kNo, 3000, 0, "No.") \
    X(TimetracePostprocessing, kDescription, 3000, 1, "Description") \
    X(TimetracePostprocessing, kScale, 3000, 2, "Scale") \
    X(TimetracePostprocessing, kUnits, 3000, 3, "Units") \
    X(TimetracePostprocessing, kFigNo, 3000, 4, "Fig. No.") \
    X(TimetracePostprocessing, kPlotTitle, 3000, 5, "Plot Title") \
    X(TimetracePostprocessing, kPlot, 3000, 6, "Plot") \
    X(TimetracePostprocessingRandomSeaAnalysis, kNo, 3001, 0, "No.") \
    X(TimetracePostprocessingRandomSeaAnalysis, kDescription, 3001, 1, "Description") \
    X(TimetracePostprocessingRandomSeaAnalysis, kScale, 3001, 2, "Scale") \
    X(TimetracePostprocessingRandomSeaAnalysis, kUnits, 3001, 3, "Units") \
    X(TimetracePostprocessingRandomSeaAnalysis, kFigNo, 3001, 4, "Fig. No.") \
    X(TimetracePostprocessingRandomSeaAnalysis, kPlotTitle, 3001, 5, "Plot Title") \
    X(TimetracePostprocessingRandomSeaAnalysis, kPlot, 3001, 6, "Plot") \
    X(TimetracePostprocessingStatistics, kStartTime, 3002, 0, "Start Time") \
    X(TimetracePostprocessingSpectra, kNoOfEnsembles, 3003, 0, "No. of Ensembles") \
    X(TimetracePostprocessingSpectra, kTimeStep, 3003, 1, "Time Step") \
    X(ExtremeValuesParametersRayleigh, kStormDuration, 3004, 0, "Storm Duration") \
    X(ExtremeValuesParametersRayleigh, kProbabilityP, 3004, 1, "Probability, p") \
    X(ExtremeValuesParametersWeibull_3005, kStormDuration, 3005, 0, "Storm Duration") \
    X(ExtremeValuesParametersWeibull_3005, kProbabilityP, 3005, 1, "Probability, p") \
    X(ExtremeValuesParametersWeibull_3005, kThreshold, 3005, 2, "Threshold") \
    X(ExtremeValuesParametersOchi, kDuration, 3502, 0, "Duration") \
    X(ExtremeValuesParametersOchi, kProbabilityP, 3502, 1, "Probability, p") \
    X(ExtremeValuesParametersWeibull_3503, kDuration, 3503, 0, "Duration") \
    X(ExtremeValuesParametersWeibull_3503, kExtremeFractile, 3503, 1, "Extreme Fractile") \
    X(ExtremeValuesParametersWeibull_3503, kPercentageExceedance, 3503, 2, "Percentage Exceedance") \

#define KV3D_TIMETRACE_POSTPROCESSOR_OPTIONS(X) \
    X(kExtremeValueOpts, 3000, "Extreme Value Opts") \
    X(kExtremeValueOptions, 3501, "Extreme Value Options") \

#define KV3D_TIMETRACE_POSTPROCESSOR_VALUES_EXTREMEVALUEOPTS(X) \
    X(kRayleigh, 3000, 3004, "Rayleigh") \
    X(kWeibull, 3000, 3005, "Weibull") \

#define KV3D_TIMETRACE_POSTPROCESSOR_VALUES_EXTREMEVALUEOPTIONS(X) \
    X(kUnread, 3501, 0, "<unread>") \
    X(kOchi, 3501, 2501, "Ochi") \
    X(kWeibull, 3501, 2502, "Weibull") \

#define KV3D_TIMETRACE_POSTPROCESSOR_VALUES(X) \
    KV3D_TIMETRACE_POSTPROCESSOR_VALUES_EXTREMEVALUEOPTS(X) \
    KV3D_TIMETRACE_POSTPROCESSOR_VALUES_EXTREMEVALUEOPTIONS(X) \

namespace timetrace_postprocessor {
#define KV3D_ID(name, id, text) inline constexpr int name = id;
#define KV3D_VALUE_ID(name, option, id, text) inline constexpr int name = id;
namespace menu { KV3D_TIMETRACE_POSTPROCESSOR_MENUS(KV3D_ID) }
#define KV3D_COLUMN_ID(menu, name, menuId, position, text) \
    namespace menu { inline constexpr std::size_t name = position; }
namespace column { KV3D_TIMETRACE_POSTPROCESSOR_COLUMNS(KV3D_COLUMN_ID) }
#undef KV3D_COLUMN_ID
namespace option { KV3D_TIMETRACE_POSTPROCESSOR_OPTIONS(KV3D_ID) }
namespace value {
namespace ExtremeValueOpts { KV3D_TIMETRACE_POSTPROCESSOR_VALUES_EXTREMEVALUEOPTS(KV3D_VALUE_ID) }
namespace ExtremeValueOptions { KV3D_TIMETRACE_POSTPROCESSOR_VALUES_EXTREMEVALUEOPTIONS(KV3D_VALUE_ID) }
}  // namespace value
#undef KV3D_VALUE_ID
#undef KV3D_ID
}  // namespace timetrace_postprocessor

// frequency_domain_extraction
#define KV3D_FREQUENCY_DOMAIN_EXTRACTION_MENUS(X) \
    X(kEnvelopesMotion_12001, 12001, "Envelopes - Motion") \
    X(kEnvelopesForce_12002, 12002, "Envelopes - Force") \
    X(kEnvelopesStructure_12003, 12003, "Envelopes - Structure") \
    X(kStatisticsMotion_12004, 12004, "Statistics - Motion") \
    X(kStatisticsForce_12005, 12005, "Statistics - Force") \
    X(kStatisticsReaction, 12006, "Statistics - Reaction") \
    X(kExtremaDefine, 12007, "Extrema - Define") \
    X(kRAOsMotion, 12008, "RAOs - Motion") \
    X(kRAOsFloatingBodyMotion, 12009, "RAOs - Floating Body - Motion") \
    X(kRAOsForce, 12010, "RAOs - Force") \
    X(kRAOsReaction, 12011, "RAOs - Reaction") \
    X(kDefineElementSets, 12017, "Define Element Sets") \
    X(kSectionProperties, 12018, "Section Properties") \
    X(kPlotData, 12019, "Plot Data") \
    X(kFloatingBodyRAOsMotion, 12035, "Floating Body - RAOs - Motion") \
    X(kEnvelopesMotion_12036, 12036, "Envelopes - Motion") \
    X(kEnvelopesForce_12037, 12037, "Envelopes - Force") \
    X(kEnvelopesStructure_12038, 12038, "Envelopes - Structure") \
    X(kStatisticsMotion_12039, 12039, "Statistics - Motion") \
    X(kStatisticsForce_12040, 12040, "Statistics - Force") \

#define KV3D_FREQUENCY_DOMAIN_EXTRACTION_COLUMNS(X) \
    X(EnvelopesMotion_12001, kSetName, 12001, 0, "Set Name") \
    X(EnvelopesMotion_12001, kDOF, 12001, 1, "DOF") \
    X(EnvelopesMotion_12001, kScale, 12001, 2, "Scale") \
    X(EnvelopesMotion_12001, kUnits, 12001, 3, "Units") \
    X(EnvelopesMotion_12001, kFigTitle, 12001, 4, "Fig. Title") \
    X(EnvelopesForce_12002, kSetName, 12002, 0, "Set Name") \
    X(EnvelopesForce_12002, kDof, 12002, 1, "dof") \
    X(EnvelopesForce_12002, kScale, 12002, 2, "Scale") \
    X(EnvelopesForce_12002, kUnits, 12002, 3, "Units") \
    X(EnvelopesForce_12002, kFigTitle, 12002, 4, "Fig. Title") \
    X(EnvelopesStructure_12003, kSetName, 12003, 0, "Set Name") \
    X(EnvelopesStructure_12003, kX, 12003, 1, "X") \
    X(EnvelopesStructure_12003, kY, 12003, 2, "Y") \
    X(EnvelopesStructure_12003, kZ, 12003, 3, "Z") \
    X(EnvelopesStructure_12003, kUnits, 12003, 4, "Units") \
    X(EnvelopesStructure_12003, kFigTitle, 12003, 5, "Fig. Title") \
    X(StatisticsMotion_12004, kSetName, 12004, 0, "Set Name") \
    X(StatisticsMotion_12004, kDOF, 12004, 1, "DOF") \
    X(StatisticsMotion_12004, kScale, 12004, 2, "Scale") \
    X(StatisticsMotion_12004, kParameter, 12004, 3, "Parameter") \
    X(StatisticsMotion_12004, kUnits, 12004, 4, "Units") \
    X(StatisticsMotion_12004, kFigTitle, 12004, 5, "Fig. Title") \
    X(StatisticsForce_12005, kSetName, 12005, 0, "Set Name") \
    X(StatisticsForce_12005, kDof, 12005, 1, "dof") \
    X(StatisticsForce_12005, kScale, 12005, 2, "Scale") \
    X(StatisticsForce_12005, kParameter, 12005, 3, "Parameter") \
    X(StatisticsForce_12005, kUnits, 12005, 4, "Units") \
    X(StatisticsForce_12005, kFigTitle, 12005, 5, "Fig. Title") \
    X(StatisticsReaction, kScaleFactor, 12006, 0, "Scale Factor") \
    X(ExtremaDefine, kProbability, 12007, 0, "Probability (%)") \
    X(ExtremaDefine, kDurationHours, 12007, 1, "Duration (hours)") \
    X(RAOsMotion, kNode, 12008, 0, "Node") \
    X(RAOsMotion, kDOF, 12008, 1, "DOF") \
    X(RAOsMotion, kScale, 12008, 2, "Scale") \
    X(RAOsMotion, kPhase, 12008, 3, "Phase") \
    X(RAOsMotion, kUnits, 12008, 4, "Units") \
    X(RAOsMotion, kFigTitle, 12008, 5, "Fig. Title") \
    X(RAOsFloatingBodyMotion, kFloatingBody, 12009, 0, "Floating Body") \
    X(RAOsFloatingBodyMotion, kDOF, 12009, 1, "DOF") \
    X(RAOsFloatingBodyMotion, kScale, 12009, 2, "Scale") \
    X(RAOsFloatingBodyMotion, kPhase, 12009, 3, "Phase") \
    X(RAOsFloatingBodyMotion, kUnits, 12009, 4, "Units") \
    X(RAOsFloatingBodyMotion, kFigTitle, 12009, 5, "Fig. Title") \
    X(RAOsForce, kElement, 12010, 0, "Element") \
    X(RAOsForce, kLocalNode, 12010, 1, "Local node") \
    X(RAOsForce, kDof, 12010, 2, "dof") \
    X(RAOsForce, kScale, 12010, 3, "Scale") \
    X(RAOsForce, kPhase, 12010, 4, "Phase") \
    X(RAOsForce, kUnits, 12010, 5, "Units") \
    X(RAOsForce, kFigTitle, 12010, 6, "Fig. Title") \
    X(RAOsReaction, kNode, 12011, 0, "Node") \
    X(RAOsReaction, kDOF, 12011, 1, "DOF") \
    X(RAOsReaction, kScale, 12011, 2, "Scale") \
    X(RAOsReaction, kPhase, 12011, 3, "Phase") \
    X(RAOsReaction, kUnits, 12011, 4, "Units") \
    X(RAOsReaction, kFigTitle, 12011, 5, "Fig. Title") \
    X(DefineElementSets, kSetName, 12017, 0, "Set Name") \
    X(DefineElementSets, kElements, 12017, 1, "Elements") \
    X(SectionProperties, kSetName, 12018, 0, "Set Name") \
    X(SectionProperties, kDo, 12018, 1, "Do") \
    X(SectionProperties, kDi, 12018, 2, "Di") \
    X(SectionProperties, kA, 12018, 3, "A") \
    X(SectionProperties, kIyy, 12018, 4, "Iyy") \
    X(SectionProperties, kIzz, 12018, 5, "Izz") \
    X(PlotData, kIVAxis, 12019, 0, "IV Axis") \
    X(PlotData, kUnits, 12019, 1, "Units") \
    X(FloatingBodyRAOsMotion, kFloatingBody, 12035, 0, "Floating Body") \
    X(FloatingBodyRAOsMotion, kDOF, 12035, 1, "DOF") \
    X(FloatingBodyRAOsMotion, kScale, 12035, 2, "Scale") \
    X(FloatingBodyRAOsMotion, kPhase, 12035, 3, "Phase") \
    X(FloatingBodyRAOsMotion, kUnits, 12035, 4, "Units") \
    X(FloatingBodyRAOsMotion, kFigTitle, 12035, 5, "Fig. Title") \
    X(EnvelopesMotion_12036, kSetName, 12036, 0, "Set Name") \
    X(EnvelopesMotion_12036, kDOF, 12036, 1, "DOF") \
    X(EnvelopesMotion_12036, kScale, 12036, 2, "Scale") \
    X(EnvelopesMotion_12036, kUnits, 12036, 3, "Units") \
    X(EnvelopesMotion_12036, kFigNo, 12036, 4, "Fig. No.") \
    X(EnvelopesMotion_12036, kFigTitle, 12036, 5, "Fig. Title") \
    X(EnvelopesForce_12037, kSetName, 12037, 0, "Set Name") \
    X(EnvelopesForce_12037, kDof, 12037, 1, "dof") \
    X(EnvelopesForce_12037, kScale, 12037, 2, "Scale") \
    X(EnvelopesForce_12037, kUnits, 12037, 3, "Units") \
    X(EnvelopesForce_12037, kFigNo, 12037, 4, "Fig. No.") \
    X(EnvelopesForce_12037, kFigTitle, 12037, 5, "Fig. Title") \
    X(EnvelopesStructure_12038, kSetName, 12038, 0, "Set Name") \
    X(EnvelopesStructure_12038, kX, 12038, 1, "X") \
    X(EnvelopesStructure_12038, kY, 12038, 2, "Y") \
    X(EnvelopesStructure_12038, kZ, 12038, 3, "Z") \
    X(EnvelopesStructure_12038, kUnits, 12038, 4, "Units") \
    X(EnvelopesStructure_12038, kFigNo, 12038, 5, "Fig. No.") \
    X(EnvelopesStructure_12038, kFigTitle, 12038, 6, "Fig. Title") \
    X(StatisticsMotion_12039, kSetName, 12039, 0, "Set Name") \
    X(StatisticsMotion_12039, kDOF, 12039, 1, "DOF") \
    X(StatisticsMotion_12039, kScale, 12039, 2, "Scale") \
    X(StatisticsMotion_12039, kParameter, 12039, 3, "Parameter") \
    X(StatisticsMotion_12039, kUnits, 12039, 4, "Units") \
    X(StatisticsMotion_12039, kFigNo, 12039, 5, "Fig No.") \
    X(StatisticsMotion_12039, kFigTitle, 12039, 6, "Fig. Title") \
    X(StatisticsForce_12040, kSetName, 12040, 0, "Set Name") \
    X(StatisticsForce_12040, kDof, 12040, 1, "dof") \
    X(StatisticsForce_12040, kScale, 12040, 2, "Scale") \
    X(StatisticsForce_12040, kParameter, 12040, 3, "Parameter") \
    X(StatisticsForce_12040, kUnits, 12040, 4, "Units") \
    X(StatisticsForce_12040, kFigNo, 12040, 5, "Fig. No.") \
    X(StatisticsForce_12040, kFigTitle, 12040, 6, "Fig. Title") \

#define KV3D_FREQUENCY_DOMAIN_EXTRACTION_OPTIONS(X) \
    X(kRAOPhasesType, 12020, "RAO/Phases - Type") \
    X(kRAOPlotYesNo, 12021, "RAO Plot - Yes/No") \
    X(kRAOPlot, 12023, "RAO Plot") \
    X(kRaos, 12022, "Raos") \

#define KV3D_FREQUENCY_DOMAIN_EXTRACTION_VALUES_RAOPHASESTYPE(X) \
    X(kWavePeriodSeconds, 12020, 12050, "Wave Period (seconds)") \
    X(kHertz, 12020, 12051, "Hertz") \
    X(kCircularFrequencyRadiansS, 12020, 12052, "Circular Frequency (radians/s)") \

#define KV3D_FREQUENCY_DOMAIN_EXTRACTION_VALUES_RAOPLOTYESNO(X) \
    X(kYes, 12021, 12053, "Yes") \
    X(kNo, 12021, 12054, "No") \

#define KV3D_FREQUENCY_DOMAIN_EXTRACTION_VALUES_RAOPLOT(X) \
    X(kYes, 12023, 12024, "Yes") \
    X(kNo, 12023, 12025, "No") \

#define KV3D_FREQUENCY_DOMAIN_EXTRACTION_VALUES_RAOS(X) \
    X(kPeriod, 12022, 12026, "Period") \
    X(kHertz, 12022, 12027, "Hertz") \
    X(kRadians, 12022, 12028, "Radians") \

#define KV3D_FREQUENCY_DOMAIN_EXTRACTION_VALUES(X) \
    KV3D_FREQUENCY_DOMAIN_EXTRACTION_VALUES_RAOPHASESTYPE(X) \
    KV3D_FREQUENCY_DOMAIN_EXTRACTION_VALUES_RAOPLOTYESNO(X) \
    KV3D_FREQUENCY_DOMAIN_EXTRACTION_VALUES_RAOPLOT(X) \
    KV3D_FREQUENCY_DOMAIN_EXTRACTION_VALUES_RAOS(X) \

namespace frequency_domain_extraction {
#define KV3D_ID(name, id, text) inline constexpr int name = id;
#define KV3D_VALUE_ID(name, option, id, text) inline constexpr int name = id;
namespace menu { KV3D_FREQUENCY_DOMAIN_EXTRACTION_MENUS(KV3D_ID) }
#define KV3D_COLUMN_ID(menu, name, menuId, position, text) \
    namespace menu { inline constexpr std::size_t name = position; }
namespace column { KV3D_FREQUENCY_DOMAIN_EXTRACTION_COLUMNS(KV3D_COLUMN_ID) }
#undef KV3D_COLUMN_ID
namespace option { KV3D_FREQUENCY_DOMAIN_EXTRACTION_OPTIONS(KV3D_ID) }
namespace value {
namespace RAOPhasesType { KV3D_FREQUENCY_DOMAIN_EXTRACTION_VALUES_RAOPHASESTYPE(KV3D_VALUE_ID) }
namespace RAOPlotYesNo { KV3D_FREQUENCY_DOMAIN_EXTRACTION_VALUES_RAOPLOTYESNO(KV3D_VALUE_ID) }
namespace RAOPlot { KV3D_FREQUENCY_DOMAIN_EXTRACTION_VALUES_RAOPLOT(KV3D_VALUE_ID) }
namespace Raos { KV3D_FREQUENCY_DOMAIN_EXTRACTION_VALUES_RAOS(KV3D_VALUE_ID) }
}  // namespace value
#undef KV3D_VALUE_ID
#undef KV3D_ID
}  // namespace frequency_domain_extraction

// parameter_study
#define KV3D_PARAMETER_STUDY_MENUS(X) \
    X(kAnalysisTitle, 4000, "Analysis Title") \
    X(kKelvaneModel, 4001, "Kelvane Model") \
    X(kInputParameterOffset, 4002, "Input Parameter - Offset") \
    X(kInputParameterMudDensity, 4003, "Input Parameter - Mud Density") \
    X(kInputParameterTopTension, 4004, "Input Parameter - Top Tension") \
    X(kPostprocessingPlots, 4005, "Postprocessing - Plots") \
    X(kKelvane3DModel, 4500, "Kelvane-3D Model") \

#define KV3D_PARAMETER_STUDY_COLUMNS(X) \
    X(AnalysisTitle, kTitle, 4000, 0, "Title") \
    X(KelvaneModel, kKelvaneModelFile, 4001, 0, "Kelvane Model File") \
    X(KelvaneModel, kRiserElementSet, 4001, 1, "Riser Element Set") \
    X(InputParameterOffset, kMinimumValue, 4002, 0, "Minimum Value") \
    X(InputParameterOffset, kMaximumValue, 4002, 1, "Maximum Value") \
    X(InputParameterOffset, kIncrement, 4002, 2, "Increment") \
    X(InputParameterOffset, kNodeOfApplication, 4002, 3, "Node of Application") \
    X(InputParameterMudDensity, kSetName, 4003, 0, "Set Name") \
    X(InputParameterMudDensity, kMinimumValue, 4003, 1, "Minimum Value") \
    X(InputParameterMudDensity, kMaximumValue, 4003, 2, "Maximum Value") \
    X(InputParameterMudDensity, kIncrement, 4003, 3, "Increment") \
    X(InputParameterTopTension, kMinimumValue, 4004, 0, "Minimum Value") \
    X(InputParameterTopTension, kMaximumValue, 4004, 1, "Maximum Value") \
    X(InputParameterTopTension, kIncrement, 4004, 2, "Increment") \
    X(InputParameterTopTension, kNodeOfApplication, 4004, 3, "Node of Application") \
    X(PostprocessingPlots, kOutput, 4005, 0, "Output") \
    X(PostprocessingPlots, kParameter1, 4005, 1, "Parameter 1") \
    X(PostprocessingPlots, kParameter2, 4005, 2, "Parameter 2") \
    X(PostprocessingPlots, kParameter3, 4005, 3, "Parameter 3") \
    X(PostprocessingPlots, kTitle, 4005, 4, "Title") \
    X(Kelvane3DModel, kKelvane3DModelFile, 4500, 0, "Kelvane-3D Model File") \
    X(Kelvane3DModel, kRiserElementSet, 4500, 1, "Riser Element Set") \

#define KV3D_PARAMETER_STUDY_OPTIONS(X) \

#define KV3D_PARAMETER_STUDY_VALUES(X) \

namespace parameter_study {
#define KV3D_ID(name, id, text) inline constexpr int name = id;
#define KV3D_VALUE_ID(name, option, id, text) inline constexpr int name = id;
namespace menu { KV3D_PARAMETER_STUDY_MENUS(KV3D_ID) }
#define KV3D_COLUMN_ID(menu, name, menuId, position, text) \
    namespace menu { inline constexpr std::size_t name = position; }
namespace column { KV3D_PARAMETER_STUDY_COLUMNS(KV3D_COLUMN_ID) }
#undef KV3D_COLUMN_ID
namespace option { KV3D_PARAMETER_STUDY_OPTIONS(KV3D_ID) }
namespace value {
}  // namespace value
#undef KV3D_VALUE_ID
#undef KV3D_ID
}  // namespace parameter_study

// modes
#define KV3D_MODES_MENUS(X) \
    X(kTitleSpecify, 5000, "Title - Specify") \
    X(kQAInformationSpecify, 5001, "QA Information - Specify") \
    X(kEigenpairs, 5003, "Eigenpairs") \
    X(kRestart, 5004, "Restart") \
    X(kQACommentsSpecify, 5002, "QA Comments - Specify") \
    X(kOutputOptionsSpecify, 5006, "Output Options - Specify") \
    X(kPropertiesStress, 5007, "Properties - Stress") \
    X(kSCRModesInclude, 5008, "SCR Modes - Include") \
    X(kTTRModesInclude, 5009, "TTR Modes - Include") \
    X(kSCRModesExcludeInPlane, 5010, "SCR Modes - Exclude In-Plane") \
    X(kSCRModesExcludeOutOfPane, 5011, "SCR Modes - Exclude Out of Pane") \
    X(kSCRModesReplace, 5013, "SCR Modes - Replace") \
    X(kTTRModesExclude, 5012, "TTR Modes - Exclude") \
    X(kTTRModesReplace, 5014, "TTR Modes - Replace") \
    X(kVIVDataSpecify_5005, 5005, "VIV Data - Specify") \
    X(kDefineElementSets, 5019, "Define Element Sets") \
    X(kSeabedFriction, 5020, "Seabed - Friction") \
    X(kVIVDataSCRModes, 5021, "VIV Data - SCR Modes") \
    X(kDisplaced, 5022, "Displaced") \
    X(kVIVDataSpecify_5023, 5023, "VIV Data - Specify") \
    X(kNonlinear, 5048, "Nonlinear") \
    X(kNodesDefineDirectly, 5024, "Nodes - Define Directly") \
    X(kNodesGenerateOnALine, 5025, "Nodes - Generate on a Line") \
    X(kElementsDefineDirectly, 5026, "Elements - Define Directly") \
    X(kElementsGenerate, 5027, "Elements - Generate") \
    X(kGeometricProperties, 5028, "Geometric Properties") \
    X(kRigidRiserGeometricProperties, 5029, "Rigid Riser Geometric Properties") \
    X(kNonLinearMaterialStressStrainCurves, 5030, "Non-linear Material Stress Strain Curves") \
    X(kHydrodynamicProperties, 5031, "Hydrodynamic Properties") \
    X(kLinearSprings, 5032, "Linear Springs") \
    X(kNonLinearSprings, 5033, "Non-linear Springs") \
    X(kDefineArticulations, 5034, "Define Articulations") \
    X(kPointMasses, 5035, "Point Masses") \
    X(kNodeSprings, 5036, "Node Springs") \
    X(kStiffenerProperties, 5037, "Stiffener Properties") \
    X(kTaperedJoints, 5038, "Tapered Joints") \
    X(kOceanProperties, 5039, "Ocean - Properties") \
    X(kLoadsConstant, 5040, "Loads - Constant") \
    X(kLoadsDistributed, 5041, "Loads - Distributed") \
    X(kBoundaryConstant, 5042, "Boundary - Constant") \
    X(kInternalFluid, 5043, "Internal Fluid") \
    X(kTemperature, 5044, "Temperature") \
    X(kPoissonSRatio, 5045, "Poisson's Ratio") \
    X(kIntegration, 5046, "Integration") \
    X(kStiffenerCurves, 5047, "Stiffener Curves") \

#define KV3D_MODES_COLUMNS(X) \
    X(TitleSpecify, kTitle, 5000, 0, "Title") \
    X(QAInformationSpecify, kJobTitle, 5001, 0, "Job Title") \
    X(QAInformationSpecify, kJobNumber, 5001, 1, "Job Number") \
    X(QAInformationSpecify, kEngineer, 5001, 2, "Engineer") \
    X(QAInformationSpecify, kDate, 5001, 3, "Date") \
    X(QAInformationSpecify, kRevision, 5001, 4, "Revision") \
    X(Eigenpairs, kNoOfEigenpairs, 5003, 0, "No. of Eigenpairs") \
    X(Eigenpairs, kSubspaceIterationConvergenceTolerance, 5003, 1, "Subspace Iteration Convergence Tolerance") \
    X(Eigenpairs, kMaximumNoOfSubspaceIterations, 5003, 2, "Maximum No. of Subspace Iterations") \
    X(Eigenpairs, kEigenproblemShift, 5003, 3, "Eigenproblem Shift") \
    X(Restart, kRestartFileName, 5004, 0, "Restart File Name") \
    X(QACommentsSpecify, kAddAnyExtraCommentsBelow, 5002, 0, "Add any Extra Comments Below") \
    X(OutputOptionsSpecify, kEigenpairs, 5006, 0, "Eigenpairs") \
    X(OutputOptionsSpecify, kStaticSolution, 5006, 1, "Static Solution") \
    X(OutputOptionsSpecify, kSetName, 5006, 2, "Set Name") \
    X(OutputOptionsSpecify, kScaleFactorForStressOutput, 5006, 3, "Scale Factor for Stress Output") \
    X(PropertiesStress, kSetName, 5007, 0, "Set Name") \
    X(PropertiesStress, kDo, 5007, 1, "Do") \
    X(PropertiesStress, kDi, 5007, 2, "Di") \
    X(PropertiesStress, kA, 5007, 3, "A") \
    X(PropertiesStress, kIyy, 5007, 4, "Iyy") \
    X(PropertiesStress, kIzz, 5007, 5, "Izz") \
    X(SCRModesInclude, kIncludeModes, 5008, 0, "Include Modes") \
    X(SCRModesInclude, kIncludeAs, 5008, 1, "Include as") \
    X(TTRModesInclude, kIncludeModes, 5009, 0, "Include Modes") \
    X(SCRModesExcludeInPlane, kExcludeModes, 5010, 0, "Exclude Modes") \
    X(SCRModesExcludeOutOfPane, kExcludeModes, 5011, 0, "Exclude Modes") \
    X(SCRModesReplace, kType, 5013, 0, "Type") \
    X(SCRModesReplace, kMode, 5013, 1, "Mode") \
    X(SCRModesReplace, kReplaceWith, 5013, 2, "Replace With") \
    X(TTRModesExclude, kExcludeModes, 5012, 0, "Exclude Modes") \
    X(TTRModesReplace, kMode, 5014, 0, "Mode") \
    X(TTRModesReplace, kReplaceWith, 5014, 1, "Replace With") \
    X(VIVDataSpecify_5005, kNoOfModes, 5005, 0, "No. of Modes") \
    X(VIVDataSpecify_5005, kNoOfSegments, 5005, 1, "No. of Segments") \
    X(VIVDataSpecify_5005, kSetName, 5005, 2, "Set Name") \
    X(VIVDataSpecify_5005, kShear7DampingRatio, 5005, 3, "Shear7 Damping Ratio") \
    X(DefineElementSets, kSetName, 5019, 0, "Set Name") \
    X(DefineElementSets, kElements, 5019, 1, "Elements") \
    X(SeabedFriction, kLongitudinalFrictionStiffness, 5020, 0, "Longitudinal Friction Stiffness") \
    X(SeabedFriction, kTransverseFrictionStiffness, 5020, 1, "Transverse Friction Stiffness") \
    X(VIVDataSCRModes, kModesForVIVAnalysis, 5021, 0, "Modes for VIV Analysis") \
    X(Displaced, kRestartFileName, 5022, 0, "Restart File Name") \
    X(VIVDataSpecify_5023, kRiserType, 5023, 0, "Riser Type") \
    X(VIVDataSpecify_5023, kNoOfModes, 5023, 1, "No. of Modes") \
    X(VIVDataSpecify_5023, kNoOfSegments, 5023, 2, "No. of Segments") \
    X(VIVDataSpecify_5023, kSetName, 5023, 3, "Set Name") \
    X(VIVDataSpecify_5023, kExcludeModes, 5023, 4, "Exclude Modes") \
    X(VIVDataSpecify_5023, kRepeatRun, 5023, 5, "Repeat Run") \
    X(Nonlinear, kNumberOfSteps, 5048, 0, "Number of Steps") \
    X(Nonlinear, kRequiredToleranceMeasure, 5048, 1, "Required Tolerance Measure") \
    X(Nonlinear, kMaximumNumberOfIterations, 5048, 2, "Maximum Number of Iterations") \
    X(NodesDefineDirectly, kNode, 5024, 0, "Node") \
    X(NodesDefineDirectly, kXCoordinate, 5024, 1, "X Coordinate") \
    X(NodesDefineDirectly, kYCoordinate, 5024, 2, "Y Coordinate") \
    X(NodesDefineDirectly, kZCoordinate, 5024, 3, "Z Coordinate") \
    X(NodesGenerateOnALine, kStartNode, 5025, 0, "Start Node") \
    X(NodesGenerateOnALine, kEndNode, 5025, 1, "End Node") \
    X(NodesGenerateOnALine, kIncrement, 5025, 2, "Increment") \
    X(ElementsDefineDirectly, kElement, 5026, 0, "Element") \
    X(ElementsDefineDirectly, kFirstNode, 5026, 1, "First Node") \
    X(ElementsDefineDirectly, kLastNode, 5026, 2, "Last Node") \
    X(ElementsDefineDirectly, kV1, 5026, 3, "V1") \
    X(ElementsDefineDirectly, kV2, 5026, 4, "V2") \
    X(ElementsDefineDirectly, kV3, 5026, 5, "V3") \
    X(ElementsDefineDirectly, kW1, 5026, 6, "W1") \
    X(ElementsDefineDirectly, kW2, 5026, 7, "W2") \
    X(ElementsDefineDirectly, kW3, 5026, 8, "W3") \
    X(ElementsGenerate, kMasterElement, 5027, 0, "Master Element") \
    X(ElementsGenerate, kNumberOfElements, 5027, 1, "Number of Elements") \
    X(ElementsGenerate, kElementIncrement, 5027, 2, "Element Increment") \
    X(GeometricProperties, kSetName, 5028, 0, "Set Name") \
    X(GeometricProperties, kEIyy, 5028, 1, "EIyy") \
    X(GeometricProperties, kEIzz, 5028, 2, "EIzz") \
    X(GeometricProperties, kGJ, 5028, 3, "GJ") \
    X(GeometricProperties, kEA, 5028, 4, "EA") \
    X(GeometricProperties, kM, 5028, 5, "m") \
    X(GeometricProperties, kP, 5028, 6, "p") \
    X(GeometricProperties, kDi, 5028, 7, "Di") \
    X(GeometricProperties, kDd, 5028, 8, "Dd") \
    X(GeometricProperties, kDb, 5028, 9, "Db") \
    X(GeometricProperties, kDo, 5028, 10, "Do") \
    X(GeometricProperties, kBuoyancy, 5028, 11, "Buoyancy") \
    X(RigidRiserGeometricProperties, kSetName, 5029, 0, "Set Name") \
    X(RigidRiserGeometricProperties, kE, 5029, 1, "E") \
    X(RigidRiserGeometricProperties, kG, 5029, 2, "G") \
    X(RigidRiserGeometricProperties, kDo, 5029, 3, "Do") \
    X(RigidRiserGeometricProperties, kDi, 5029, 4, "Di") \
    X(RigidRiserGeometricProperties, kRho, 5029, 5, "rho") \
    X(RigidRiserGeometricProperties, kA, 5029, 6, "A") \
    X(RigidRiserGeometricProperties, kI, 5029, 7, "I") \
    X(RigidRiserGeometricProperties, kJ, 5029, 8, "J") \
    X(RigidRiserGeometricProperties, kDd, 5029, 9, "Dd") \
    X(RigidRiserGeometricProperties, kDb, 5029, 10, "Db") \
    X(RigidRiserGeometricProperties, kBuoyancy, 5029, 11, "Buoyancy") \
    X(NonLinearMaterialStressStrainCurves, kCurveName, 5030, 0, "Curve Name") \
    X(NonLinearMaterialStressStrainCurves, kGeneralisedStress, 5030, 1, "Generalised Stress") \
    X(NonLinearMaterialStressStrainCurves, kGeneralisedStrain, 5030, 2, "Generalised Strain") \
    X(HydrodynamicProperties, kSetName, 5031, 0, "Set Name") \
    X(HydrodynamicProperties, kNormalDrag, 5031, 1, "Normal Drag") \
    X(HydrodynamicProperties, kTangentialDrag, 5031, 2, "Tangential Drag") \
    X(HydrodynamicProperties, kNormalInertia, 5031, 3, "Normal Inertia") \
    X(HydrodynamicProperties, kTangentialAddedMass, 5031, 4, "Tangential Added Mass") \
    X(HydrodynamicProperties, kNormalAddedMass, 5031, 5, "Normal Added Mass") \
    X(LinearSprings, kElementSet, 5032, 0, "Element Set") \
    X(LinearSprings, kStiffness, 5032, 1, "Stiffness") \
    X(NonLinearSprings, kElementSet, 5033, 0, "Element Set") \
    X(NonLinearSprings, kDisplacement, 5033, 1, "Displacement") \
    X(NonLinearSprings, kForce, 5033, 2, "Force") \
    X(DefineArticulations, kElementNumber, 5034, 0, "Element Number") \
    X(DefineArticulations, kRotationalStiffness, 5034, 1, "Rotational Stiffness") \
    X(PointMasses, kNode, 5035, 0, "Node") \
    X(PointMasses, kMassOrInertia, 5035, 1, "Mass or Inertia") \
    X(PointMasses, kType, 5035, 2, "Type") \
    X(NodeSprings, kNode, 5036, 0, "Node") \
    X(NodeSprings, kDOF, 5036, 1, "DOF") \
    X(NodeSprings, kStiffness, 5036, 2, "Stiffness") \
    X(StiffenerProperties, kSetName, 5037, 0, "Set Name") \
    X(StiffenerProperties, kDfree, 5037, 1, "Dfree") \
    X(StiffenerProperties, kDfix, 5037, 2, "Dfix") \
    X(StiffenerProperties, kE, 5037, 3, "E") \
    X(StiffenerProperties, kM, 5037, 4, "m") \
    X(StiffenerProperties, kDint, 5037, 5, "Dint") \
    X(TaperedJoints, kSetName, 5038, 0, "Set Name") \
    X(TaperedJoints, kE, 5038, 1, "E") \
    X(TaperedJoints, kG, 5038, 2, "G") \
    X(TaperedJoints, kRho, 5038, 3, "rho") \
    X(TaperedJoints, kDis, 5038, 4, "Dis") \
    X(TaperedJoints, kDos, 5038, 5, "Dos") \
    X(TaperedJoints, kDoe, 5038, 6, "Doe") \
    X(TaperedJoints, kDie, 5038, 7, "Die") \
    X(TaperedJoints, kDbs, 5038, 8, "Dbs") \
    X(TaperedJoints, kDbe, 5038, 9, "Dbe") \
    X(TaperedJoints, kDds, 5038, 10, "Dds") \
    X(TaperedJoints, kDde, 5038, 11, "Dde") \
    X(OceanProperties, kWaterDepth, 5039, 0, "Water Depth") \
    X(OceanProperties, kWaterDensity, 5039, 1, "Water Density") \
    X(OceanProperties, kAccelerationDueToGravity, 5039, 2, "Acceleration due to Gravity") \
    X(OceanProperties, kWaterKinematicViscosity, 5039, 3, "Water Kinematic Viscosity") \
    X(LoadsConstant, kNode, 5040, 0, "Node") \
    X(LoadsConstant, kCoordinateDirection, 5040, 1, "Coordinate Direction") \
    X(LoadsConstant, kLoadValue, 5040, 2, "Load Value") \
    X(LoadsDistributed, kStartElement, 5041, 0, "Start Element") \
    X(LoadsDistributed, kEndElement, 5041, 1, "End Element") \
    X(LoadsDistributed, kCoordinateDirection, 5041, 2, "Coordinate Direction") \
    X(LoadsDistributed, kLoadValue, 5041, 3, "Load Value") \
    X(BoundaryConstant, kNode, 5042, 0, "Node") \
    X(BoundaryConstant, kDOF, 5042, 1, "DOF") \
    X(BoundaryConstant, kDisplacement, 5042, 2, "Displacement") \
    X(InternalFluid, kSetName, 5043, 0, "Set Name") \
    X(InternalFluid, kLevelAboveMudline, 5043, 1, "Level Above Mudline") \
    X(InternalFluid, kMassDensity, 5043, 2, "Mass Density") \
    X(InternalFluid, kInternalPressure, 5043, 3, "Internal Pressure") \
    X(InternalFluid, kVelocity, 5043, 4, "Velocity") \
    X(InternalFluid, kCoriolisForce, 5043, 5, "Coriolis Force") \
    X(InternalFluid, kInertialContribution, 5043, 6, "Inertial Contribution") \
    X(Temperature, kElementSet, 5044, 0, "Element Set") \
    X(Temperature, kCoefficientOfExpansion, 5044, 1, "Coefficient of Expansion") \
    X(Temperature, kTemperatureVariation, 5044, 2, "Temperature Variation") \
    X(PoissonSRatio, kPoissonSRatio, 5045, 0, "Poisson's Ratio") \
    X(Integration, kNumberOfIntegrationPoints, 5046, 0, "Number of Integration Points") \
    X(StiffenerCurves, kCurveName, 5047, 0, "Curve Name") \
    X(StiffenerCurves, kStress, 5047, 1, "Stress") \
    X(StiffenerCurves, kStrain, 5047, 2, "Strain") \

#define KV3D_MODES_OPTIONS(X) \
    X(kModesRiserTypeOptions, 5000, "Modes Riser Type Options") \
    X(kModesRepeatRunOptions, 5001, "Modes Repeat Run Options") \

#define KV3D_MODES_VALUES_MODESRISERTYPEOPTIONS(X) \
    X(kSCR, 5000, 5015, "SCR") \
    X(kTTR, 5000, 5016, "TTR") \

#define KV3D_MODES_VALUES_MODESREPEATRUNOPTIONS(X) \
    X(kNewRun, 5001, 5018, "New Run") \
    X(kRepeatRun, 5001, 5017, "Repeat Run") \

#define KV3D_MODES_VALUES(X) \
    KV3D_MODES_VALUES_MODESRISERTYPEOPTIONS(X) \
    KV3D_MODES_VALUES_MODESREPEATRUNOPTIONS(X) \

namespace modes {
#define KV3D_ID(name, id, text) inline constexpr int name = id;
#define KV3D_VALUE_ID(name, option, id, text) inline constexpr int name = id;
namespace menu { KV3D_MODES_MENUS(KV3D_ID) }
#define KV3D_COLUMN_ID(menu, name, menuId, position, text) \
    namespace menu { inline constexpr std::size_t name = position; }
namespace column { KV3D_MODES_COLUMNS(KV3D_COLUMN_ID) }
#undef KV3D_COLUMN_ID
namespace option { KV3D_MODES_OPTIONS(KV3D_ID) }
namespace value {
namespace ModesRiserTypeOptions { KV3D_MODES_VALUES_MODESRISERTYPEOPTIONS(KV3D_VALUE_ID) }
namespace ModesRepeatRunOptions { KV3D_MODES_VALUES_MODESREPEATRUNOPTIONS(KV3D_VALUE_ID) }
}  // namespace value
#undef KV3D_VALUE_ID
#undef KV3D_ID
}  // namespace modes

// modes_postprocessing
#define KV3D_MODES_POSTPROCESSING_MENUS(X) \
    X(kViewpoint, 6001, "Viewpoint") \
    X(kPlotUnits, 6002, "Plot Units") \
    X(kPlotsDefine_6003, 6003, "Plots - Define") \
    X(kElementSetsDefine, 6004, "Element Sets - Define") \
    X(kPlotsDefine_6100, 6100, "Plots - Define") \

#define KV3D_MODES_POSTPROCESSING_COLUMNS(X) \
    X(Viewpoint, kXCoordinate, 6001, 0, "X Coordinate") \
    X(Viewpoint, kYCoordinate, 6001, 1, "Y Coordinate") \
    X(Viewpoint, kZCoordinate, 6001, 2, "Z Coordinate") \
    X(PlotUnits, kUnits, 6002, 0, "Units") \
    X(PlotsDefine_6003, kModes, 6003, 0, "Modes") \
    X(PlotsDefine_6003, kType, 6003, 1, "Type") \
    X(PlotsDefine_6003, kSetName, 6003, 2, "Set Name") \
    X(ElementSetsDefine, kSetName, 6004, 0, "Set Name") \
    X(ElementSetsDefine, kElements, 6004, 1, "Elements") \
    X(PlotsDefine_6100, kModes, 6100, 0, "Modes") \
    X(PlotsDefine_6100, kType, 6100, 1, "Type") \

#define KV3D_MODES_POSTPROCESSING_OPTIONS(X) \

#define KV3D_MODES_POSTPROCESSING_VALUES(X) \

namespace modes_postprocessing {
#define KV3D_ID(name, id, text) inline constexpr int name = id;
#define KV3D_VALUE_ID(name, option, id, text) inline constexpr int name = id;
namespace menu { KV3D_MODES_POSTPROCESSING_MENUS(KV3D_ID) }
#define KV3D_COLUMN_ID(menu, name, menuId, position, text) \
    namespace menu { inline constexpr std::size_t name = position; }
namespace column { KV3D_MODES_POSTPROCESSING_COLUMNS(KV3D_COLUMN_ID) }
#undef KV3D_COLUMN_ID
namespace option { KV3D_MODES_POSTPROCESSING_OPTIONS(KV3D_ID) }
namespace value {
}  // namespace value
#undef KV3D_VALUE_ID
#undef KV3D_ID
}  // namespace modes_postprocessing

// clearance
#define KV3D_CLEARANCE_MENUS(X) \
    X(kSnapshotData, 8001, "Snapshot - Data") \
    X(kTimetraceData, 8002, "Timetrace - Data") \
    X(kStatisticsData, 8003, "Statistics - Data") \
    X(kLabelsData, 8006, "Labels - Data") \
    X(kElementsData, 8005, "Elements - Data") \

#define KV3D_CLEARANCE_COLUMNS(X) \
    X(SnapshotData, kTime, 8001, 0, "Time") \
    X(SnapshotData, kNoOfPoints, 8001, 1, "No. of Points") \
    X(TimetraceData, kStartTime, 8002, 0, "Start Time") \
    X(TimetraceData, kMinimumDistance, 8002, 1, "Minimum Distance") \
    X(TimetraceData, kNoOfPoints, 8002, 2, "No. of Points") \
    X(StatisticsData, kStartTime, 8003, 0, "Start Time") \
    X(StatisticsData, kNoOfPoints, 8003, 1, "No. of Points") \
    X(LabelsData, kAnalysisTitle, 8006, 0, "Analysis Title") \
    X(LabelsData, kFigureNumber, 8006, 1, "Figure Number") \
    X(LabelsData, kFigureTitle, 8006, 2, "Figure Title") \
    X(ElementsData, kSets, 8005, 0, "Sets") \
    X(ElementsData, kStartElement, 8005, 1, "Start Element") \
    X(ElementsData, kEndElement, 8005, 2, "End Element") \
    X(ElementsData, kExternalDiameter, 8005, 3, "External Diameter") \
    X(ElementsData, kDatabaseName, 8005, 4, "Database Name") \

#define KV3D_CLEARANCE_OPTIONS(X) \
    X(kType, 8000, "Type") \

#define KV3D_CLEARANCE_VALUES_TYPE(X) \
    X(kSnapshot, 8000, 8001, "Snapshot") \
    X(kTimetrace, 8000, 8002, "Timetrace") \
    X(kStatistics, 8000, 8003, "Statistics") \

#define KV3D_CLEARANCE_VALUES(X) \
    KV3D_CLEARANCE_VALUES_TYPE(X) \

namespace clearance {
#define KV3D_ID(name, id, text) inline constexpr int name = id;
#define KV3D_VALUE_ID(name, option, id, text) inline constexpr int name = id;
namespace menu { KV3D_CLEARANCE_MENUS(KV3D_ID) }
#define KV3D_COLUMN_ID(menu, name, menuId, position, text) \
    namespace menu { inline constexpr std::size_t name = position; }
namespace column { KV3D_CLEARANCE_COLUMNS(KV3D_COLUMN_ID) }
#undef KV3D_COLUMN_ID
namespace option { KV3D_CLEARANCE_OPTIONS(KV3D_ID) }
namespace value {
namespace Type { KV3D_CLEARANCE_VALUES_TYPE(KV3D_VALUE_ID) }
}  // namespace value
#undef KV3D_VALUE_ID
#undef KV3D_ID
}  // namespace clearance

// lifetime
#define KV3D_LIFETIME_MENUS(X) \
    X(kSeastateFileDefine, 7000, "Seastate File - Define") \
    X(kTitleSpecify, 7001, "Title - Specify") \
    X(kStressSpectraDefine, 7002, "Stress Spectra - Define") \
    X(kHistogramOutputSpecify, 7006, "Histogram Output - Specify") \
    X(kBinsDefine, 7007, "Bins - Define") \
    X(kBinsDefineMode2, 7019, "Bins - Define - Mode 2") \
    X(kChannelsDefineMode2, 7005, "Channels - Define - Mode 2") \
    X(kSNCurvesLinear, 7016, "S-N Curves - Linear") \
    X(kSNCurvesPiecewiseLinear, 7017, "S-N Curves - Piecewise Linear") \
    X(kSNCurvesDataPairs, 7018, "S-N Curves - Data Pairs") \
    X(kHotSpotsDefine_7012, 7012, "Hot Spots - Define") \
    X(kHotSpotsHistogramData, 7013, "Hot Spots - Histogram Data") \
    X(kHotSpotsFatigueData, 7014, "Hot Spots - Fatigue Data") \
    X(kDefineStressProperties, 7015, "Define Stress Properties") \
    X(kSNCurveLinearDefine, 7501, "SN Curve Linear - Define") \
    X(kSNCurvePiecewiseLinearDefine, 7502, "SN Curve Piecewise Linear - Define") \
    X(kStressDataDefine, 7503, "Stress Data - Define") \
    X(kHotSpotsDefine_7504, 7504, "Hot Spots - Define") \
    X(kChannelsDefine, 7505, "Channels - Define") \

#define KV3D_LIFETIME_COLUMNS(X) \
    X(SeastateFileDefine, kFileName, 7000, 0, "File Name") \
    X(SeastateFileDefine, kPercentageOccurance, 7000, 1, "Percentage Occurance") \
    X(TitleSpecify, kTitle, 7001, 0, "Title") \
    X(StressSpectraDefine, kScaleFactorForStress, 7002, 0, "Scale Factor for Stress") \
    X(StressSpectraDefine, kStartTime, 7002, 1, "Start Time") \
    X(StressSpectraDefine, kNumberOfEnsembles, 7002, 2, "Number of Ensembles") \
    X(StressSpectraDefine, kProbabilityDensityFunction, 7002, 3, "Probability Density Function") \
    X(StressSpectraDefine, kStressHistogramRangeIndex, 7002, 4, "Stress Histogram Range Index") \
    X(HistogramOutputSpecify, kNumberOfChannels, 7006, 0, "Number of Channels") \
    X(HistogramOutputSpecify, kStartTime, 7006, 1, "Start Time") \
    X(HistogramOutputSpecify, kScaleFactor, 7006, 2, "Scale Factor") \
    X(BinsDefine, kDivisionsForStressHistogramOutput, 7007, 0, "Divisions for Stress Histogram Output") \
    X(BinsDefineMode2, kBinSet, 7019, 0, "Bin Set") \
    X(BinsDefineMode2, kDivisionsForStressHistogramOutput, 7019, 1, "Divisions for Stress Histogram Output") \
    X(ChannelsDefineMode2, kBinSet, 7005, 0, "Bin Set") \
    X(ChannelsDefineMode2, kChannelNumber, 7005, 1, "Channel Number") \
    X(SNCurvesLinear, kCurveName, 7016, 0, "Curve Name") \
    X(SNCurvesLinear, kM, 7016, 1, "m") \
    X(SNCurvesLinear, kK, 7016, 2, "K") \
    X(SNCurvesLinear, kEnduranceLimit, 7016, 3, "Endurance Limit") \
    X(SNCurvesPiecewiseLinear, kCurveName, 7017, 0, "Curve Name") \
    X(SNCurvesPiecewiseLinear, kM, 7017, 1, "m") \
    X(SNCurvesPiecewiseLinear, kK, 7017, 2, "K") \
    X(SNCurvesPiecewiseLinear, kN1, 7017, 3, "N1") \
    X(SNCurvesPiecewiseLinear, kN2, 7017, 4, "N2") \
    X(SNCurvesDataPairs, kCurveName, 7018, 0, "Curve Name") \
    X(SNCurvesDataPairs, kS, 7018, 1, "S") \
    X(SNCurvesDataPairs, kN, 7018, 2, "N") \
    X(HotSpotsDefine_7012, kSetName, 7012, 0, "Set Name") \
    X(HotSpotsDefine_7012, kElements, 7012, 1, "Elements") \
    X(HotSpotsDefine_7012, kLocalNode, 7012, 2, "Local node") \
    X(HotSpotsHistogramData, kSetName, 7013, 0, "Set Name") \
    X(HotSpotsHistogramData, kStressHistogram, 7013, 1, "Stress Histogram") \
    X(HotSpotsHistogramData, kStressPoint, 7013, 2, "Stress Point") \
    X(HotSpotsFatigueData, kSetName, 7014, 0, "Set Name") \
    X(HotSpotsFatigueData, kSNCurve, 7014, 1, "S-N Curve") \
    X(HotSpotsFatigueData, kSCF, 7014, 2, "SCF") \
    X(HotSpotsFatigueData, kStressType, 7014, 3, "Stress Type") \
    X(HotSpotsFatigueData, kThresholdThickness, 7014, 4, "Threshold Thickness") \
    X(HotSpotsFatigueData, kExponent, 7014, 5, "Exponent") \
    X(DefineStressProperties, kSetName, 7015, 0, "Set Name") \
    X(DefineStressProperties, kDo, 7015, 1, "Do") \
    X(DefineStressProperties, kDi, 7015, 2, "Di") \
    X(DefineStressProperties, kA, 7015, 3, "A") \
    X(DefineStressProperties, kIyy, 7015, 4, "Iyy") \
    X(DefineStressProperties, kIzz, 7015, 5, "Izz") \
    X(SNCurveLinearDefine, kM, 7501, 0, "m") \
    X(SNCurveLinearDefine, kK, 7501, 1, "K") \
    X(SNCurveLinearDefine, kEnduranceLimit, 7501, 2, "Endurance Limit") \
    X(SNCurvePiecewiseLinearDefine, kM, 7502, 0, "m") \
    X(SNCurvePiecewiseLinearDefine, kK, 7502, 1, "K") \
    X(SNCurvePiecewiseLinearDefine, kN1, 7502, 2, "N1") \
    X(SNCurvePiecewiseLinearDefine, kN2, 7502, 3, "N2") \
    X(StressDataDefine, kStressConcentrationFactor, 7503, 0, "Stress Concentration Factor") \
    X(StressDataDefine, kStressType, 7503, 1, "Stress Type") \
    X(StressDataDefine, kThresholdThickness, 7503, 2, "Threshold Thickness") \
    X(StressDataDefine, kStressHistogramRangeIndex, 7503, 3, "Stress Histogram Range Index") \
    X(HotSpotsDefine_7504, kElement, 7504, 0, "Element") \
    X(HotSpotsDefine_7504, kLocalNode, 7504, 1, "Local Node") \
    X(HotSpotsDefine_7504, kDe, 7504, 2, "De") \
    X(HotSpotsDefine_7504, kA, 7504, 3, "A") \
    X(HotSpotsDefine_7504, kI, 7504, 4, "I") \
    X(HotSpotsDefine_7504, kDi, 7504, 5, "Di") \
    X(HotSpotsDefine_7504, kStressHistogram, 7504, 6, "Stress Histogram") \
    X(HotSpotsDefine_7504, kStressPoint, 7504, 7, "Stress Point") \
    X(ChannelsDefine, kChannelNumber, 7505, 0, "Channel Number") \

#define KV3D_LIFETIME_OPTIONS(X) \
    X(kLifeTimeMode, 7000, "LifeTime Mode") \
    X(kFileType, 7001, "File Type") \
    X(kLifeTimeSNCurve, 7500, "LifeTime SN Curve") \

#define KV3D_LIFETIME_VALUES_LIFETIMEMODE(X) \
    X(kMode1, 7000, 7008, "Mode 1") \
    X(kMode2, 7000, 7009, "Mode 2") \

#define KV3D_LIFETIME_VALUES_FILETYPE(X) \
    X(kASCII, 7001, 7011, "ASCII") \
    X(kImport, 7001, 7012, "Import") \
    X(kBinary, 7001, 7010, "Binary") \

#define KV3D_LIFETIME_VALUES_LIFETIMESNCURVE(X) \

#define KV3D_LIFETIME_VALUES(X) \
    KV3D_LIFETIME_VALUES_LIFETIMEMODE(X) \
    KV3D_LIFETIME_VALUES_FILETYPE(X) \
    KV3D_LIFETIME_VALUES_LIFETIMESNCURVE(X) \

namespace lifetime {
#define KV3D_ID(name, id, text) inline constexpr int name = id;
#define KV3D_VALUE_ID(name, option, id, text) inline constexpr int name = id;
namespace menu { KV3D_LIFETIME_MENUS(KV3D_ID) }
#define KV3D_COLUMN_ID(menu, name, menuId, position, text) \
    namespace menu { inline constexpr std::size_t name = position; }
namespace column { KV3D_LIFETIME_COLUMNS(KV3D_COLUMN_ID) }
#undef KV3D_COLUMN_ID
namespace option { KV3D_LIFETIME_OPTIONS(KV3D_ID) }
namespace value {
namespace LifeTimeMode { KV3D_LIFETIME_VALUES_LIFETIMEMODE(KV3D_VALUE_ID) }
namespace FileType { KV3D_LIFETIME_VALUES_FILETYPE(KV3D_VALUE_ID) }
namespace LifeTimeSNCurve { KV3D_LIFETIME_VALUES_LIFETIMESNCURVE(KV3D_VALUE_ID) }
}  // namespace value
#undef KV3D_VALUE_ID
#undef KV3D_ID
}  // namespace lifetime

// life_frequency
#define KV3D_LIFE_FREQUENCY_MENUS(X) \
    X(kAnalysisTitle, 9000, "Analysis Title") \
    X(kNameOfKelvaneFile, 9001, "Name of Kelvane File") \
    X(kHotSpotSetsDefine, 9002, "Hot Spot Sets - Define") \
    X(kFatigueDataProperties, 9003, "Fatigue Data - Properties") \
    X(kLogLinearSNCurveDefine, 9004, "Log-Linear S-N Curve - Define") \
    X(kPiecewiseLogLinearSNCurveDefine, 9005, "Piecewise Log-Linear S-N Curve - Define") \
    X(kDataPairsForSNCurveDefine, 9006, "Data Pairs for S-N Curve - Define") \
    X(kSeastateScatterDiagram, 9008, "Seastate Scatter Diagram") \
    X(kSeastateDirections, 9012, "Seastate Directions") \
    X(kPreRunAnalyses_9013, 9013, "Pre-run Analyses") \
    X(kPreRunAnalysesWithRAOs_9014, 9014, "Pre-run Analyses with RAOs") \
    X(kPreRunWithRAOsSeastateDirections, 9016, "Pre-run with RAOs - Seastate Directions") \
    X(kPropertiesStress, 9015, "Properties - Stress") \
    X(kScatterAxesWaveSpecification, 9026, "Scatter Axes - Wave Specification") \
    X(kNameOfPellion3DFile, 9030, "Name of Pellion-3D File") \
    X(kPreRunAnalyses_9031, 9031, "Pre-run Analyses") \
    X(kPreRunAnalysesWithRAOs_9032, 9032, "Pre-run Analyses with RAOs") \

#define KV3D_LIFE_FREQUENCY_COLUMNS(X) \
    X(AnalysisTitle, kTitle, 9000, 0, "Title") \
    X(NameOfKelvaneFile, kKelvaneFile, 9001, 0, "Kelvane File") \
    X(HotSpotSetsDefine, kSetName, 9002, 0, "Set Name") \
    X(HotSpotSetsDefine, kElementS, 9002, 1, "Element(s)") \
    X(HotSpotSetsDefine, kLocalNode, 9002, 2, "Local node") \
    X(FatigueDataProperties, kSetName, 9003, 0, "Set Name") \
    X(FatigueDataProperties, kSNCurve, 9003, 1, "S-N Curve") \
    X(FatigueDataProperties, kSCF, 9003, 2, "SCF") \
    X(FatigueDataProperties, kStress, 9003, 3, "Stress") \
    X(FatigueDataProperties, kTb, 9003, 4, "Tb") \
    X(FatigueDataProperties, kOutput, 9003, 5, "Output") \
    X(LogLinearSNCurveDefine, kSNCurve, 9004, 0, "S-N Curve") \
    X(LogLinearSNCurveDefine, kM, 9004, 1, "m") \
    X(LogLinearSNCurveDefine, kK, 9004, 2, "K") \
    X(LogLinearSNCurveDefine, kEnduranceLimit, 9004, 3, "Endurance Limit") \
    X(PiecewiseLogLinearSNCurveDefine, kSNCurve, 9005, 0, "S-N Curve") \
    X(PiecewiseLogLinearSNCurveDefine, kM, 9005, 1, "m") \
    X(PiecewiseLogLinearSNCurveDefine, kK, 9005, 2, "K") \
    X(PiecewiseLogLinearSNCurveDefine, kN1, 9005, 3, "N1") \
    X(PiecewiseLogLinearSNCurveDefine, kN2, 9005, 4, "N2") \
    X(DataPairsForSNCurveDefine, kSNCurve, 9006, 0, "S-N Curve") \
    X(DataPairsForSNCurveDefine, kS, 9006, 1, "S") \
    X(DataPairsForSNCurveDefine, kN, 9006, 2, "N") \
    X(SeastateScatterDiagram, kNewBlock, 9008, 0, "New Block") \
    X(SeastateScatterDiagram, kHs, 9008, 1, "Hs") \
    X(SeastateScatterDiagram, kTz, 9008, 2, "Tz") \
    X(SeastateScatterDiagram, kOccurrences, 9008, 3, "% Occurrences") \
    X(SeastateDirections, kDirection, 9012, 0, "Direction") \
    X(SeastateDirections, kAnnualOccurence, 9012, 1, "% Annual Occurence") \
    X(SeastateDirections, kRAOFileName, 9012, 2, "RAO File Name") \
    X(PreRunAnalyses_9013, kKelvaneAnalysis, 9013, 0, "Kelvane Analysis") \
    X(PreRunAnalyses_9013, kAnnualOccurence, 9013, 1, "% Annual Occurence") \
    X(PreRunAnalysesWithRAOs_9014, kHs, 9014, 0, "Hs") \
    X(PreRunAnalysesWithRAOs_9014, kTzTp, 9014, 1, "Tz/Tp") \
    X(PreRunAnalysesWithRAOs_9014, kDirection, 9014, 2, "Direction") \
    X(PreRunAnalysesWithRAOs_9014, kKelvaneAnalysis, 9014, 3, "Kelvane Analysis") \
    X(PreRunWithRAOsSeastateDirections, kDirection, 9016, 0, "Direction") \
    X(PreRunWithRAOsSeastateDirections, kAnnualOccurence, 9016, 1, "% Annual Occurence") \
    X(PropertiesStress, kSetName, 9015, 0, "Set Name") \
    X(PropertiesStress, kDo, 9015, 1, "Do") \
    X(PropertiesStress, kDi, 9015, 2, "Di") \
    X(PropertiesStress, kRecalculate, 9015, 3, "Recalculate") \
    X(PropertiesStress, kA, 9015, 4, "A") \
    X(PropertiesStress, kIyy, 9015, 5, "Iyy") \
    X(PropertiesStress, kIzz, 9015, 6, "Izz") \
    X(ScatterAxesWaveSpecification, kHsTzHsTp, 9026, 0, "HsTz HsTp") \
    X(NameOfPellion3DFile, kPellion3DFile, 9030, 0, "Pellion-3D File") \
    X(PreRunAnalyses_9031, kPellion3DAnalysis, 9031, 0, "Pellion-3D Analysis") \
    X(PreRunAnalyses_9031, kAnnualOccurence, 9031, 1, "% Annual Occurence") \
    X(PreRunAnalysesWithRAOs_9032, kHs, 9032, 0, "Hs") \
    X(PreRunAnalysesWithRAOs_9032, kTzTp, 9032, 1, "Tz/Tp") \
    X(PreRunAnalysesWithRAOs_9032, kDirection, 9032, 2, "Direction") \
    X(PreRunAnalysesWithRAOs_9032, kPellion3DAnalysis, 9032, 3, "Pellion-3D Analysis") \

#define KV3D_LIFE_FREQUENCY_OPTIONS(X) \
    X(kUnits, 9027, "Units") \
    X(kPDF, 9028, "PDF") \
    X(kModeOfOperation_9029, 9029, "Mode of Operation") \
    X(kSeastateDataInput, 9030, "Seastate Data Input") \
    X(kSpectrum_9031, 9031, "Spectrum") \
    X(kModeOfOperation_9032, 9032, "Mode of Operation") \
    X(kSpectrum_9033, 9033, "Spectrum") \

#define KV3D_LIFE_FREQUENCY_VALUES_UNITS(X) \
    X(kAutomatic, 9027, 9020, "Automatic") \
    X(kUser, 9027, 9021, "User") \

#define KV3D_LIFE_FREQUENCY_VALUES_PDF(X) \
    X(kRayleigh, 9028, 9024, "Rayleigh") \
    X(kDirlik, 9028, 9025, "Dirlik") \

#define KV3D_LIFE_FREQUENCY_VALUES_MODEOFOPERATION_9029(X) \
    X(kStandAloneMode, 9029, 9017, "Stand-alone Mode") \
    X(kPostprocessorWithStressSpectraMode, 9029, 9018, "Postprocessor with Stress Spectra Mode") \
    X(kPostprocessorWithRAOsMode, 9029, 9019, "Postprocessor with RAOs Mode") \

#define KV3D_LIFE_FREQUENCY_VALUES_SEASTATEDATAINPUT(X) \
    X(kOneSeastate, 9030, 9009, "One Seastate") \
    X(kSelectedSeastates, 9030, 9010, "Selected Seastates") \
    X(kAllSeastates, 9030, 9011, "All Seastates") \

#define KV3D_LIFE_FREQUENCY_VALUES_SPECTRUM_9031(X) \
    X(kPiersonMoskowitz, 9031, 9022, "Pierson-Moskowitz") \
    X(kJonswap, 9031, 9023, "Jonswap") \

#define KV3D_LIFE_FREQUENCY_VALUES_MODEOFOPERATION_9032(X) \
    X(kStandAloneMode, 9032, 9029, "Stand-alone Mode") \
    X(kPostprocessorMode, 9032, 9027, "Postprocessor mode") \
    X(kPostprocessorModeRAOs, 9032, 9028, "Postprocessor mode - RAOs") \

#define KV3D_LIFE_FREQUENCY_VALUES_SPECTRUM_9033(X) \
    X(kPierson, 9033, 9022, "Pierson") \
    X(kJonswap, 9033, 9023, "Jonswap") \

#define KV3D_LIFE_FREQUENCY_VALUES(X) \
    KV3D_LIFE_FREQUENCY_VALUES_UNITS(X) \
    KV3D_LIFE_FREQUENCY_VALUES_PDF(X) \
    KV3D_LIFE_FREQUENCY_VALUES_MODEOFOPERATION_9029(X) \
    KV3D_LIFE_FREQUENCY_VALUES_SEASTATEDATAINPUT(X) \
    KV3D_LIFE_FREQUENCY_VALUES_SPECTRUM_9031(X) \
    KV3D_LIFE_FREQUENCY_VALUES_MODEOFOPERATION_9032(X) \
    KV3D_LIFE_FREQUENCY_VALUES_SPECTRUM_9033(X) \

namespace life_frequency {
#define KV3D_ID(name, id, text) inline constexpr int name = id;
#define KV3D_VALUE_ID(name, option, id, text) inline constexpr int name = id;
namespace menu { KV3D_LIFE_FREQUENCY_MENUS(KV3D_ID) }
#define KV3D_COLUMN_ID(menu, name, menuId, position, text) \
    namespace menu { inline constexpr std::size_t name = position; }
namespace column { KV3D_LIFE_FREQUENCY_COLUMNS(KV3D_COLUMN_ID) }
#undef KV3D_COLUMN_ID
namespace option { KV3D_LIFE_FREQUENCY_OPTIONS(KV3D_ID) }
namespace value {
namespace Units { KV3D_LIFE_FREQUENCY_VALUES_UNITS(KV3D_VALUE_ID) }
namespace PDF { KV3D_LIFE_FREQUENCY_VALUES_PDF(KV3D_VALUE_ID) }
namespace ModeOfOperation_9029 { KV3D_LIFE_FREQUENCY_VALUES_MODEOFOPERATION_9029(KV3D_VALUE_ID) }
namespace SeastateDataInput { KV3D_LIFE_FREQUENCY_VALUES_SEASTATEDATAINPUT(KV3D_VALUE_ID) }
namespace Spectrum_9031 { KV3D_LIFE_FREQUENCY_VALUES_SPECTRUM_9031(KV3D_VALUE_ID) }
namespace ModeOfOperation_9032 { KV3D_LIFE_FREQUENCY_VALUES_MODEOFOPERATION_9032(KV3D_VALUE_ID) }
namespace Spectrum_9033 { KV3D_LIFE_FREQUENCY_VALUES_SPECTRUM_9033(KV3D_VALUE_ID) }
}  // namespace value
#undef KV3D_VALUE_ID
#undef KV3D_ID
}  // namespace life_frequency

// histogram
#define KV3D_HISTOGRAM_MENUS(X) \
    X(kParametersForce, 6000, "Parameters - Force") \
    X(kParametersStress_6001, 6001, "Parameters - Stress") \
    X(kParametersReaction, 6002, "Parameters - Reaction") \
    X(kParametersRotation, 6003, "Parameters - Rotation") \
    X(kBinsMaxMin, 6010, "Bins - Max/Min") \
    X(kBinsDirect, 6011, "Bins - Direct") \
    X(kDataKelvaneFiles, 6004, "Data - Kelvane Files") \
    X(kPDFData, 6009, "PDF - Data") \
    X(kDataPellion3DFiles, 6014, "Data - Pellion-3D Files") \
    X(kParametersStress_6015, 6015, "Parameters - Stress") \

#define KV3D_HISTOGRAM_COLUMNS(X) \
    X(ParametersForce, kElement, 6000, 0, "Element") \
    X(ParametersForce, kLocalNode, 6000, 1, "Local Node") \
    X(ParametersForce, kDof, 6000, 2, "dof") \
    X(ParametersForce, kScaleFactor, 6000, 3, "Scale Factor") \
    X(ParametersStress_6001, kElement, 6001, 0, "Element") \
    X(ParametersStress_6001, kLocalNode, 6001, 1, "Local Node") \
    X(ParametersStress_6001, kDof, 6001, 2, "dof") \
    X(ParametersStress_6001, kDe, 6001, 3, "De") \
    X(ParametersStress_6001, kDi, 6001, 4, "Di") \
    X(ParametersStress_6001, kA, 6001, 5, "A") \
    X(ParametersStress_6001, kIyy, 6001, 6, "Iyy") \
    X(ParametersStress_6001, kStressPoint, 6001, 7, "Stress Point") \
    X(ParametersStress_6001, kScaleFactor, 6001, 8, "Scale Factor") \
    X(ParametersReaction, kNode, 6002, 0, "Node") \
    X(ParametersReaction, kDOF, 6002, 1, "DOF") \
    X(ParametersReaction, kScaleFactor, 6002, 2, "Scale Factor") \
    X(ParametersRotation, kElement, 6003, 0, "Element") \
    X(ParametersRotation, kDOF, 6003, 1, "DOF") \
    X(BinsMaxMin, kMinimum, 6010, 0, "Minimum") \
    X(BinsMaxMin, kMaximum, 6010, 1, "Maximum") \
    X(BinsMaxMin, kNoOfBins, 6010, 2, "No. of Bins") \
    X(BinsDirect, kDivisionsForHistogramOutput, 6011, 0, "Divisions for Histogram Output") \
    X(DataKelvaneFiles, kKelvaneAnalysis, 6004, 0, "Kelvane Analysis") \
    X(DataKelvaneFiles, kOccurrence, 6004, 1, "% Occurrence") \
    X(PDFData, kThreshold, 6009, 0, "Threshold") \
    X(DataPellion3DFiles, kPellion3DAnalysis, 6014, 0, "Pellion-3D Analysis") \
    X(DataPellion3DFiles, kOccurrence, 6014, 1, "% Occurrence") \
    X(ParametersStress_6015, kElement, 6015, 0, "Element") \
    X(ParametersStress_6015, kLocalNode, 6015, 1, "Local Node") \
    X(ParametersStress_6015, kDof, 6015, 2, "dof") \
    X(ParametersStress_6015, kDe, 6015, 3, "De") \
    X(ParametersStress_6015, kDi, 6015, 4, "Di") \
    X(ParametersStress_6015, kStressPoint, 6015, 5, "Stress Point") \
    X(ParametersStress_6015, kScaleFactor, 6015, 6, "Scale Factor") \

#define KV3D_HISTOGRAM_OPTIONS(X) \
    X(kBins, 6012, "Bins") \
    X(kPDF, 6013, "PDF") \

#define KV3D_HISTOGRAM_VALUES_BINS(X) \
    X(kMaxMin, 6012, 6010, "Max/Min") \
    X(kDirect, 6012, 6011, "Direct") \

#define KV3D_HISTOGRAM_VALUES_PDF(X) \
    X(kRayleigh, 6013, 6007, "Rayleigh") \
    X(kDirlik, 6013, 6008, "Dirlik") \
    X(kAutomatic, 6013, 6009, "Automatic") \

#define KV3D_HISTOGRAM_VALUES(X) \
    KV3D_HISTOGRAM_VALUES_BINS(X) \
    KV3D_HISTOGRAM_VALUES_PDF(X) \

namespace histogram {
#define KV3D_ID(name, id, text) inline constexpr int name = id;
#define KV3D_VALUE_ID(name, option, id, text) inline constexpr int name = id;
namespace menu { KV3D_HISTOGRAM_MENUS(KV3D_ID) }
#define KV3D_COLUMN_ID(menu, name, menuId, position, text) \
    namespace menu { inline constexpr std::size_t name = position; }
namespace column { KV3D_HISTOGRAM_COLUMNS(KV3D_COLUMN_ID) }
#undef KV3D_COLUMN_ID
namespace option { KV3D_HISTOGRAM_OPTIONS(KV3D_ID) }
namespace value {
namespace Bins { KV3D_HISTOGRAM_VALUES_BINS(KV3D_VALUE_ID) }
namespace PDF { KV3D_HISTOGRAM_VALUES_PDF(KV3D_VALUE_ID) }
}  // namespace value
#undef KV3D_VALUE_ID
#undef KV3D_ID
}  // namespace histogram

}  // namespace kv3d::ids
