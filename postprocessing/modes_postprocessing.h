// The modes postprocessing keyword file (".PMO"): which mode shapes, modal
// displacements or curvatures to plot, for which element sets, from which
// viewpoint and in which units.
#pragma once

#include "catalogue/tables/ids.h"
#include "writer_common/block_context.h"
#include "writer_common/keyword_file.h"

namespace kv3d {

// The file's settings in the keyword-file service: its element-set block builds the
// set table itself, and the file has no unused-set report.
inline constexpr KeywordFileSettings kModesPostprocessingFileSettings = {
    .setMenu = 0,
    .registration = SetRegistration::None,
    .reportUnusedSets = false,
};

// The file's blocks: viewpoint, units, element sets, plots.
bool writeModesPostprocessingBlocks(BlockContext& context);

bool writeModesViewpoint(BlockContext& context);
bool writeModesUnits(BlockContext& context);
bool writeModesElementSets(BlockContext& context);
bool writeModesPlots(BlockContext& context);

}  // namespace kv3d
