// The life-frequency model keyword file (".KEY" of a stand-alone job): the
// analysis GUI input file that menu "Name of Kelvane File" names is read into a
// conversion of its own, held by the job's conversion, and written with the
// analysis frame. The job's own catalogue is not touched, so the ".SEA" file
// written after it still reads the job's data.
#pragma once

#include <string>

#include "analysis/model_file.h"

namespace kv3d {

// The model file the job names, as it is opened: the name joined to the input's
// folder unless it holds a folder itself, ".kv3" added without a three-letter
// extension. Empty when the menu holds no name.
std::string lifeFrequencyModelPath(Conversion& conversion);

// Reads the model and writes its keyword file to `outputPath`. False (nothing
// written) when no model is named, when the model is refused, missing or cannot be
// opened, or when the output cannot be created; a named model that gives no file
// leaves its ERROR for the next file's error block.
bool produceLifeFrequencyModel(Conversion& conversion, const std::string& outputPath,
                               AnalysisInstaller installAnalysis);

// Logs the ERROR of a named model that gave no file (once) in the open log.
void reportLifeFrequencyModelProblem(Conversion& conversion);
// Empties and drops the model's catalogue.
void releaseLifeFrequencyModel(Conversion& conversion);

}  // namespace kv3d
