// The database extraction keyword file (".PST" of module 2): the instructions for
// the postprocessor that extracts figures from the database of a time-domain
// analysis. A fixed header, then eight blocks in a fixed order, numbering their
// figures across the whole file.
#pragma once

#include "catalogue/tables/ids.h"
#include "writer_common/block_context.h"
#include "writer_common/keyword_file.h"

namespace kv3d {

// The file's settings in the keyword-file service: the sets of "Define Element
// Sets", whose registration does not count (the element-set block reports its
// errors through the log), and the unused-set report.
inline constexpr KeywordFileSettings kDatabaseExtractionFileSettings = {
    .setMenu = ids::database_extraction::menu::kDefineElementSets,
    .registration = SetRegistration::Ignored,
    .reportUnusedSets = true,
};

// The file's body: the header and the eight blocks, the conjunction of their results.
bool writeDatabaseExtractionBlocks(BlockContext& context);

// Module 2's conversion routine: moves the data of legacy menus into the current
// ones, then evens out the row counts of all menus.
bool convertDatabaseExtraction(Conversion& conversion);

}  // namespace kv3d
