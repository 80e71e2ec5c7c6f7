// An analysis job's model summary in a batch worker's record: lines tagged MS (the
// title, depth, counts), MN (the nodes), ML (the elements) and MV (one per vessel),
// each a line of tab-separated fields, numbers written so that they read back
// exactly.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kv3d/kv3d.hpp"

namespace kv3d::cli {

// A text as one field of a worker's record: backslash, tab and line ends escaped,
// so every field is one line; fieldText() reads it back.
std::string recordField(const std::string& text);
std::string fieldText(const std::string& field);

std::string modelRecord(const ModelSummary& model);

// Reads one line of a model record, split at its tabs, into `model` (started by
// the MS line). False when the line is no model line or is malformed.
bool readModelLine(const std::vector<std::string>& fields, std::optional<ModelSummary>& model);

}  // namespace kv3d::cli
