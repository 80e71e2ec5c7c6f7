// Vessels of the model section: the element-set block with the checks on the
// sets' property rows, the vessels' initial positions, the CALM buoy with its
// matrix file, the moored vessel and the RAO conventions of each vessel.
#pragma once

namespace kv3d {

struct BlockContext;

bool writeElementSets(BlockContext& context);   // ELEMENT SETS
bool writeVessels(BlockContext& context);       // VESSEL
bool writeCalmModel(BlockContext& context);     // CALM MODEL (copies the matrix file)
bool writeMooredVessel(BlockContext& context);  // MOORED VESSEL
bool writeRaoFormat(BlockContext& context);     // RAO FORMAT

}  // namespace kv3d
