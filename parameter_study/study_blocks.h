// The blocks of the parameter-study file, written once the model is held.
#pragma once

#include <string>

namespace kv3d {

struct BlockContext;

bool writeStudyTitle(BlockContext& context);   // STUDY TITLE
bool writeStudyModel(BlockContext& context, const std::string& baseName);  // MODEL
bool writeStudyRiser(BlockContext& context, const std::string& riserSet);  // RISER
bool writeStudyOffset(BlockContext& context);      // OFFSET
bool writeStudyMudWeight(BlockContext& context);   // MUD WEIGHT
bool writeStudyTopTension(BlockContext& context);  // TOP TENSION
bool writeStudyPlots(BlockContext& context);       // PLOT, one block per row

}  // namespace kv3d
