// The parameter-study keyword file (".LPT"): up to three input parameters of an
// existing riser model varied over ranges, with the plots of chosen results. The
// model the study names is read, checked against the study and written as its own
// analysis keyword file (".key", beside the model file) before the study's blocks.
#pragma once

#include "analysis/model_file.h"
#include "writer_common/block_context.h"
#include "writer_common/keyword_file.h"

namespace kv3d {

// The study file has no element-set table of its own: RISER reads the model's.
inline constexpr KeywordFileSettings kStudyFileSettings = {};

// The file's blocks: the model preparation (its messages go to this file's error
// block; nothing else is written when it fails), then STUDY TITLE, MODEL, RISER,
// OFFSET, MUD WEIGHT, TOP TENSION and PLOT. The model is released on every path.
bool writeStudyBlocks(BlockContext& context, AnalysisInstaller installAnalysis);

// The module's conversion routine: the model named in the legacy model menu moves
// into the current one.
bool convertStudyImport(Conversion& conversion);

}  // namespace kv3d
