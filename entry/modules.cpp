#include "entry/modules.h"

#include "analysis/model/frame.h"
#include "catalogue/tables/tables.h"
#include "catalogue/text.h"

namespace kv3d {

namespace {

constexpr Module kModules[] = {
    {1, "Analysis", &tables::kAnalysis, 273, 33, nullptr, ".KV3"},
    {2, "Database Extraction", &tables::kDatabaseExtraction, 48, 4, nullptr, ".PS3"},
    {3, "Timetrace Postprocessor", &tables::kTimetracePostprocessor, 8, 2, nullptr, nullptr},
    {4, "Frequency Domain Extraction", &tables::kFrequencyDomainExtraction, 20, 4, nullptr, ".PR3"},
    {5, "Parameter Study", &tables::kParameterStudy, 7, 0, nullptr, ".LP3"},
    {6, "Modes", &tables::kModes, 45, 2, nullptr, ".MD3"},
    {7, "Modes postprocessing", &tables::kModesPostprocessing, 5, 0, nullptr, ".PM3"},
    {8, "Clear", &tables::kClearance, 5, 1, nullptr, ".CL3"},
    {9, "LifeTime", &tables::kLifeTime, 19, 3, nullptr, ".LFT"},
    {10, "LifeFrequency", &tables::kLifeFrequency, 17, 7, nullptr, ".LF3"},
    {11, "Histogram", &tables::kHistogram, 10, 2, nullptr, ".HS3"},
};

// Extensions are tried in this order.
constexpr int kExtensionOrder[] = {1, 2, 7, 4, 6, 8, 5, 9, 10, 11};

}  // namespace

std::span<const Module> modules() { return kModules; }

const Module* findModule(int id) {
    for (const Module& module : kModules)
        if (module.id == id) return &module;
    return nullptr;
}

const Module* moduleForExtension(const std::string& extension) {
    for (int id : kExtensionOrder) {
        const Module* module = findModule(id);
        if (module && module->inputExtension && equalsNoCase(extension, module->inputExtension))
            return module;
    }
    return nullptr;
}

void selectModule(Conversion& conversion, const Module& module) {
    conversion.moduleId = module.id;
    conversion.catalogue.empty();
    conversion.catalogue.install(*module.catalogue);
    conversion.conversionRoutine = module.routine;
}

const FileWriters& fileWriters() {
    static const FileWriters writers = [] {
        FileWriters w;
        w.analysis = writeAnalysisFile;
        return w;
    }();
    return writers;
}

}  // namespace kv3d
