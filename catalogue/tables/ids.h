// Named ids of every menu, option and option value, by module: writers name
// menus and options with these, never with bare numbers. Made by
// tools/make_ids.py from the catalogue tables; the catalogue test checks each
// name against its table. Do not edit by hand.
#pragma once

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

#define KV3D_PARAMETER_STUDY_OPTIONS(X) \

#define KV3D_PARAMETER_STUDY_VALUES(X) \

namespace parameter_study {
#define KV3D_ID(name, id, text) inline constexpr int name = id;
#define KV3D_VALUE_ID(name, option, id, text) inline constexpr int name = id;
namespace menu { KV3D_PARAMETER_STUDY_MENUS(KV3D_ID) }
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

#define KV3D_MODES_POSTPROCESSING_OPTIONS(X) \

#define KV3D_MODES_POSTPROCESSING_VALUES(X) \

namespace modes_postprocessing {
#define KV3D_ID(name, id, text) inline constexpr int name = id;
#define KV3D_VALUE_ID(name, option, id, text) inline constexpr int name = id;
namespace menu { KV3D_MODES_POSTPROCESSING_MENUS(KV3D_ID) }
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
namespace option { KV3D_HISTOGRAM_OPTIONS(KV3D_ID) }
namespace value {
namespace Bins { KV3D_HISTOGRAM_VALUES_BINS(KV3D_VALUE_ID) }
namespace PDF { KV3D_HISTOGRAM_VALUES_PDF(KV3D_VALUE_ID) }
}  // namespace value
#undef KV3D_VALUE_ID
#undef KV3D_ID
}  // namespace histogram

}  // namespace kv3d::ids
