#include "analysis/model_file.h"

#include <cstdio>
#include <memory>

#include "analysis/model/frame.h"
#include "catalogue/reader/reader.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "base/text.h"
#include "writer_common/messages.h"

namespace kv3d {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};

}  // namespace

bool readAnalysisModel(Conversion& job, const std::string& path, const std::string& folder,
                       AnalysisInstaller installAnalysis) {
    releaseAnalysisModel(job);
    const std::string resolved = platform::resolveCase(path);
    if (!platform::fileExists(resolved)) return false;
    std::unique_ptr<std::FILE, FileCloser> input(platform::openFile(resolved, "r"));
    if (!input) return false;
    job.inputsRead.push_back(platform::fileId(input.get()));

    job.model = std::make_unique<Conversion>();
    Conversion& model = *job.model;
    installAnalysis(model);
    model.fullPath = platform::fullPath(resolved);
    const std::size_t sep = platform::lastSeparator(model.fullPath);
    model.fileName = sep == std::string::npos ? model.fullPath : model.fullPath.substr(sep + 1);
    model.folder = folder;
    readGuiFile(model, input.get());
    // The model's findings are the job's too: they name the model's file.
    job.readerFindings.insert(job.readerFindings.end(), model.readerFindings.begin(), model.readerFindings.end());
    return true;
}

bool writeAnalysisModelFile(Conversion& job, const std::string& keyPath, bool& created,
                            std::vector<LoggedMessage>& messages, std::string& problem) {
    created = false;
    problem.clear();
    if (!job.model) return false;
    // The model's data files may not be this file, nor any other file the job
    // writes: a file copied into itself grows until the disk is full.
    const std::string full = platform::fullPath(keyPath);
    job.outputPaths.push_back(full.empty() ? keyPath : full);
    job.model->outputPaths = job.outputPaths;
    // Nor may it replace a file the job reads (the model itself, named by another link).
    if (job.readsFile(keyPath)) {
        problem = format(messages::kOutputIsInput, keyPath.c_str());
        messages = {LoggedMessage{true, std::string(), 0, problem, 0, std::string(), std::string()}};
        return false;
    }
    TextFile output;
    if (!output.create(keyPath)) {
        problem = format(messages::kCannotCreate, keyPath.c_str());
        return false;
    }
    const bool result = writeAnalysisFile(*job.model, output);
    created = output.close();
    if (!created) problem = format(messages::kCouldNotWrite, keyPath.c_str(), output.problem().c_str());
    messages = job.model->log.takeMessages();
    if (!created) messages.clear();  // a file not written has no error block
    return result && created;
}

void releaseAnalysisModel(Conversion& job) {
    if (!job.model) return;
    job.model->catalogue.uninstall();
    job.model.reset();
}

}  // namespace kv3d
