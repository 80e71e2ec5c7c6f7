// Vessel motions of the load case: the vessels' RAO files and the vessel-load RAO
// file copied in, offsets, CALM buoy forces, drift or a motion timetrace, constant
// velocity, the moored vessel's coefficient files (copied in), wind, thrusters and
// moments.
#pragma once

namespace kv3d {

struct BlockContext;

bool writeRaos(BlockContext& context);              // RAO (copies the RAO files)
bool writeVesselLoadRao(BlockContext& context);     // RAO,LOAD (copies its file)
bool writeOffsets(BlockContext& context);           // OFFSET
bool writeCalmLoad(BlockContext& context);          // CALM LOAD
bool writeDrift(BlockContext& context);             // DRIFT
bool writeVesselTimetrace(BlockContext& context);   // VESSEL TIMETRACE
bool writeVesselVelocity(BlockContext& context);    // VESSEL VELOCITY
// QTF, WIND COEFF, CURRENT COEFF: the file of the row's column of menu "Moored
// Vessel - Files - Specify", copied under the row's keyword.
bool writeCoefficientFile(BlockContext& context);
bool writeWind(BlockContext& context);              // WIND
bool writeThrusters(BlockContext& context);         // THRUSTER
bool writeMoments(BlockContext& context);           // MOMENTS

}  // namespace kv3d
