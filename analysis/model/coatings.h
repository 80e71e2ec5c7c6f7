// Per-set pipe properties of the model section: POISSON (Poisson's ratio) and
// COATINGS (external and internal coatings).
#pragma once

namespace kv3d {

struct BlockContext;

// " SET=" and the ratio per row; nothing and true without data.
bool writePoisson(BlockContext& context);

// " SET=" per row, and the coating's type, name, thickness and density when it is
// named. A row whose set is not defined ends the block with false (the rows
// written before it stay).
bool writeCoatings(BlockContext& context);

}  // namespace kv3d
