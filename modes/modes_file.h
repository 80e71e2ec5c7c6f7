// The modes keyword file (".KYM"): an eigenvalue run on the displaced shape of an
// earlier analysis, with the mode selections that prepare a VIV run.
#pragma once

#include "catalogue/tables/ids.h"
#include "writer_common/block_context.h"
#include "writer_common/keyword_file.h"

namespace kv3d {

// Element sets of the modes module, registered without counting the registration.
inline constexpr KeywordFileSettings kModesFileSettings = {
    .setMenu = ids::modes::menu::kDefineElementSets,
    .registration = SetRegistration::Ignored,
};

// The file's blocks: the QA lines, "$MODEL" with the element sets, "$LOAD CASE"
// with NAME, DISPLACED, EIGENPAIRS, FRICTION, OUTPUT OPTIONS, PROPERTIES, RISER
// TYPE, REPEAT and the mode selections of the riser type.
bool writeModesBlocks(BlockContext& context);

// The block writers, in file order.
bool writeModesName(BlockContext& context);  // NAME (mandatory)
bool writeModesDisplaced(BlockContext& context);  // DISPLACED (mandatory)
bool writeModesEigenpairs(BlockContext& context);  // EIGENPAIRS (mandatory)
bool writeModesFriction(BlockContext& context);  // FRICTION
bool writeModesOutputOptions(BlockContext& context);  // OUTPUT OPTIONS
bool writeModesStressProperties(BlockContext& context);  // PROPERTIES
bool writeModesRiserType(BlockContext& context);  // RISER TYPE

}  // namespace kv3d
