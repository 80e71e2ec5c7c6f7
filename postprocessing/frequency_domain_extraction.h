// The frequency domain extraction keyword file (".PST" of module 4): envelopes and
// statistics of motions, forces and structure positions, extreme values, RAOs and
// section properties for the postprocessor of a frequency-domain analysis.
#pragma once

#include "catalogue/tables/ids.h"
#include "writer_common/block_context.h"
#include "writer_common/keyword_file.h"

namespace kv3d {

// The file's settings in the keyword-file service: the element sets of its set menu,
// whose table is built before the first block (the element-set block's own result
// is what counts), and the unused-set report.
inline constexpr KeywordFileSettings kFrequencyDomainFileSettings = {
    .setMenu = ids::frequency_domain_extraction::menu::kDefineElementSets,
    .registration = SetRegistration::Ignored,
    .reportUnusedSets = true,
};

// The file's blocks: the analysis type, then element sets, independent variable,
// envelopes, statistics, extrema, RAOs and properties.
bool writeFrequencyDomainBlocks(BlockContext& context);

bool writeFrequencyDomainElementSets(BlockContext& context);
bool writeFrequencyDomainIndependentVariable(BlockContext& context);
bool writeFrequencyDomainEnvelopes(BlockContext& context);
bool writeFrequencyDomainStatistics(BlockContext& context);
bool writeFrequencyDomainExtrema(BlockContext& context);
bool writeFrequencyDomainRAOs(BlockContext& context);
bool writeFrequencyDomainProperties(BlockContext& context);

}  // namespace kv3d
