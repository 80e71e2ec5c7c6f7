#include "fatigue/life_frequency_model.h"

#include <cstdio>
#include <memory>

#include "analysis/model/frame.h"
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
    return values.at(0, 0);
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
    const std::string resolved = platform::resolveCase(path);
    if (!platform::fileExists(resolved)) {
        fail(conversion, path);
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> input(platform::openFile(resolved, "r"));
    if (!input) {
        fail(conversion, path);
        return false;
    }
    TextFile output;
    if (!output.create(outputPath)) return false;

    conversion.model = std::make_unique<Conversion>();
    Conversion& model = *conversion.model;
    installAnalysis(model);
    model.fullPath = platform::fullPath(resolved);
    const std::size_t sep = platform::lastSeparator(model.fullPath);
    model.fileName = sep == std::string::npos ? model.fullPath : model.fullPath.substr(sep + 1);
    // The model's data files are found in the job's folder, as its keyword file is written there.
    model.folder = conversion.folder;
    readGuiFile(model, input.get());
    input.reset();
    writeAnalysisFile(model, output);
    output.close();
    // The model file's diagnostics are those of this output.
    conversion.log.adopt(model.log.takeMessages());
    return true;
}

void reportLifeFrequencyModelProblem(Conversion& conversion) {
    if (conversion.modelFailure.empty()) return;
    conversion.log.error(conversion.catalogue.findMenu(menu::kNameOfKelvaneFile), conversion.modelFailure);
    conversion.modelFailure.clear();
}

void releaseLifeFrequencyModel(Conversion& conversion) {
    if (!conversion.model) return;
    conversion.model->catalogue.uninstall();
    conversion.model.reset();
}

}  // namespace kv3d
