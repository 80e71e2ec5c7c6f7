// The mode selections of the modes file: which modes a VIV run includes, excludes
// and replaces, for a steel catenary riser (SCR) or a top-tensioned riser (TTR).
#pragma once

namespace kv3d {

struct BlockContext;

bool writeScrIncludeModes(BlockContext& context);  // INCLUDE MODES of an SCR
bool writeTtrIncludeModes(BlockContext& context);  // INCLUDE MODES of a TTR
bool writeScrExcludeModes(BlockContext& context);  // EXCLUDE MODES of an SCR
bool writeTtrExcludeModes(BlockContext& context);  // EXCLUDE MODES of a TTR
bool writeReplaceModes(BlockContext& context);     // REPLACE MODES of either

// True when the riser type option is at "SCR".
bool isSteelCatenaryRiser(const BlockContext& context);

}  // namespace kv3d
