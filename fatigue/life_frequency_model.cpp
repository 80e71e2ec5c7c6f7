#include "fatigue/life_frequency_model.h"

#include <cstdio>
#include <memory>

#include "analysis/model_file.h"
#include "base/text.h"
#include "catalogue/reader/reader.h"
#include "catalogue/tables/ids.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "writer_common/menu_access.h"

namespace kv3d {

namespace {

namespace menu = ids::life_frequency::menu;

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};

// The name menu "Name of Kelvane File" holds; empty when it holds none or fails
// its check.
std::string modelName(Conversion& conversion) {
    const Menu* names = conversion.catalogue.findMenu(menu::kNameOfKelvaneFile);
    MenuValues values;
    std::string failure;
    if (!holdsData(conversion, names) || !menuDataQuiet(conversion, *names, values, failure)) return {};
    return values.at(ids::life_frequency::column::NameOfKelvaneFile::kKelvaneFile, 0);
}

// Remembers why the named model gave no file.
void fail(Conversion& conversion, const std::string& path) {
    conversion.modelFailure = format("Error : Unable to open Kelvane Model file '%s'.", path.c_str());
}

}  // namespace

std::string lifeFrequencyModelPath(Conversion& conversion) {
    const std::string name = modelName(conversion);
    if (name.empty()) return {};
    std::string path = name;
    if (name.find('\\') == std::string::npos && name.find('/') == std::string::npos)
        path = conversion.folder + platform::separator() + name;
    // The name's own end, whatever the folder it is joined to.
    if (name.size() < 4 || name[name.size() - 4] != '.') path += ".kv3";
    return path;
}

bool produceLifeFrequencyModel(Conversion& conversion, const std::string& outputPath,
                               AnalysisInstaller installAnalysis) {
    releaseLifeFrequencyModel(conversion);
    conversion.modelFailure.clear();
    const std::string path = lifeFrequencyModelPath(conversion);
    if (path.empty()) return false;
    // A sibling product's file is refused.
    if (modelName(conversion).find(".pl3") != std::string::npos) {
        fail(conversion, path);
        return false;
    }
    // The model's data files are found in the job's folder, as its keyword file is written there.
    if (!readAnalysisModel(conversion, path, conversion.folder, installAnalysis)) {
        fail(conversion, path);
        return false;
    }
    bool created = false;
    std::vector<LoggedMessage> messages;
    std::string problem;
    writeAnalysisModelFile(conversion, outputPath, created, messages, problem);
    if (!created) {
        conversion.producerFailure = OutputFailure{std::move(problem), std::move(messages)};
        return false;
    }
    // The model file's diagnostics are those of this output.
    conversion.log.adopt(std::move(messages));
    return true;
}

void reportLifeFrequencyModelProblem(Conversion& conversion) {
    if (conversion.modelFailure.empty()) return;
    conversion.log.error(conversion.catalogue.findMenu(menu::kNameOfKelvaneFile), conversion.modelFailure);
    conversion.modelFailure.clear();
}

void releaseLifeFrequencyModel(Conversion& conversion) { releaseAnalysisModel(conversion); }

}  // namespace kv3d
