// An analysis model that another module's job names (a life-frequency job, a
// parameter study): its GUI input file is read into a conversion of its own, held
// by the job's conversion, and written as its analysis keyword file with the
// analysis frame. The job's own catalogue is not touched while the model is read,
// checked and written, and the model stays readable until the job releases it.
#pragma once

#include <string>

#include "conversion/conversion.h"

namespace kv3d {

// Installs the analysis module (its catalogue and conversion routine) in a
// conversion; the module registry provides it.
using AnalysisInstaller = void (*)(Conversion& conversion);

// Reads the analysis GUI input file at `path` (letter case resolved, only a regular
// file opens) into `job.model`, whose data files are found in `folder`. False, with
// no model held, when it cannot be opened.
bool readAnalysisModel(Conversion& job, const std::string& path, const std::string& folder,
                       AnalysisInstaller installAnalysis);

// Writes the held model's analysis keyword file to `keyPath`. `created` says whether
// the file was created and written whole (else `problem` says why: it could not be
// created or written, or it would replace a file the job reads); the result is the
// analysis writer's. The model's diagnostics are left in `messages` (of a file not
// written, only a refusal's ERROR).
bool writeAnalysisModelFile(Conversion& job, const std::string& keyPath, bool& created,
                            std::vector<LoggedMessage>& messages, std::string& problem);

// Empties and drops the held model, if any.
void releaseAnalysisModel(Conversion& job);

}  // namespace kv3d
