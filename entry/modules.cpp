#include "entry/modules.h"

#include "analysis/import/conversions.h"
#include "analysis/model/frame.h"
#include "fatigue/fatigue_data.h"
#include "fatigue/fatigue_import.h"
#include "fatigue/histogram.h"
#include "fatigue/life_frequency_model.h"
#include "fatigue/lifetime.h"
#include "fatigue/seastates.h"
#include "modes/modes_file.h"
#include "parameter_study/study_file.h"
#include "postprocessing/clearance.h"
#include "postprocessing/database_extraction.h"
#include "postprocessing/frequency_domain_extraction.h"
#include "postprocessing/frequency_domain_import.h"
#include "postprocessing/modes_postprocessing.h"
#include "catalogue/tables/tables.h"
#include "base/text.h"
#include "catalogue/tables/ids.h"

namespace kv3d {

namespace {

constexpr Module kModules[] = {
    {1, "Analysis", &tables::kAnalysis, 273, 33, convertAnalysisImport, ".KV3"},
    {2, "Database Extraction", &tables::kDatabaseExtraction, 48, 4, convertDatabaseExtraction, ".PS3"},
    {3, "Timetrace Postprocessor", &tables::kTimetracePostprocessor, 8, 2, nullptr, nullptr},
    {4, "Frequency Domain Extraction", &tables::kFrequencyDomainExtraction, 20, 4,
     convertFrequencyDomainImports, ".PR3"},
    {5, "Parameter Study", &tables::kParameterStudy, 7, 0, convertStudyImport, ".LP3"},
    {6, "Modes", &tables::kModes, 45, 2, nullptr, ".MD3"},
    {7, "Modes postprocessing", &tables::kModesPostprocessing, 5, 0, nullptr, ".PM3"},
    {8, "Clear", &tables::kClearance, 5, 1, nullptr, ".CL3"},
    {9, "LifeTime", &tables::kLifeTime, 19, 3, convertLifeTimeImport, ".LFT"},
    {10, "LifeFrequency", &tables::kLifeFrequency, 17, 7, convertLifeFrequencyImport, ".LF3"},
    {11, "Histogram", &tables::kHistogram, 10, 2, convertHistogramImport, ".HS3"},
};

// Life-frequency "Mode of Operation" neither of the two postprocessor modes (also
// when the option was never set): the stand-alone mode, which writes the model.
bool lifeFrequencyStandAlone(const Conversion& conversion) {
    const int mode = conversion.catalogue.optionValue(ids::life_frequency::option::kModeOfOperation_9029);
    return mode != ids::life_frequency::value::ModeOfOperation_9029::kPostprocessorWithStressSpectraMode &&
           mode != ids::life_frequency::value::ModeOfOperation_9029::kPostprocessorWithRAOsMode;
}

void installAnalysis(Conversion& model) { selectModule(model, *findModule(1)); }

// The parameter study, whose model is read and written with the analysis module.
bool writeStudyFile(BlockContext& context) { return writeStudyBlocks(context, installAnalysis); }

// The life-frequency model file, read and written with the analysis module.
bool produceLifeFrequencyModelFile(Conversion& conversion, const std::string& outputPath) {
    return produceLifeFrequencyModel(conversion, outputPath, installAnalysis);
}

constexpr ModuleOutput kOutputs[] = {
    {.module = 1, .slot = 1, .extension = ".KEY", .writer = writeAnalysisBlocks,
     .file = kAnalysisFileSettings},
    {.module = 2, .slot = 1, .extension = ".PST", .writer = writeDatabaseExtractionBlocks,
     .file = kDatabaseExtractionFileSettings},
    // Module 3 has no outputs.
    {.module = 4, .slot = 1, .extension = ".PST", .writer = writeFrequencyDomainBlocks,
     .file = kFrequencyDomainFileSettings},
    // The study also writes its model's ".key" beside the model file (a side output).
    {.module = 5, .slot = 1, .extension = ".LPT", .writer = writeStudyFile, .file = kStudyFileSettings},
    {.module = 6, .slot = 1, .extension = ".KYM", .writer = writeModesBlocks, .file = kModesFileSettings},
    {.module = 7, .slot = 1, .extension = ".PMO", .writer = writeModesPostprocessingBlocks,
     .file = kModesPostprocessingFileSettings},
    {.module = 8, .slot = 1, .extension = ".CLR", .writer = writeClearanceLines,
     .file = kClearanceFileSettings},
    {.module = 9, .slot = 1, .extension = ".SEA", .writer = writeLifetimeSeastates},
    // The lifetime keyword file has one writer per "LifeTime Mode".
    {.module = 9, .slot = 2, .extension = ".LFK", .writer = writeLifetimeMode1File,
     .when = optionIs(ids::lifetime::option::kLifeTimeMode, ids::lifetime::value::LifeTimeMode::kMode1)},
    {.module = 9, .slot = 2, .extension = ".LFK", .writer = writeLifetimeMode2File,
     .when = optionIsNot(ids::lifetime::option::kLifeTimeMode, ids::lifetime::value::LifeTimeMode::kMode1)},
    {.module = 10, .slot = 1, .extension = ".FAT", .writer = writeFatigueDataFile},
    // The second output depends on the "Mode of Operation".
    {.module = 10, .slot = 2, .extension = ".FIL", .writer = writeLifeFrequencyAnalysisList,
     .when = optionIs(ids::life_frequency::option::kModeOfOperation_9029,
                      ids::life_frequency::value::ModeOfOperation_9029::kPostprocessorWithStressSpectraMode)},
    {.module = 10, .slot = 2, .extension = ".SEA", .writer = writeLifeFrequencySeastates,
     .when = optionIs(ids::life_frequency::option::kModeOfOperation_9029,
                      ids::life_frequency::value::ModeOfOperation_9029::kPostprocessorWithRAOsMode)},
    // Stand-alone: the model's analysis file, which its producer opens itself (it
    // is reported only when the model could be read and the file written), then
    // the sea states.
    {.module = 10, .slot = 2, .extension = ".KEY", .when = when(lifeFrequencyStandAlone),
     .kind = OutputKind::OwnFile, .producer = produceLifeFrequencyModelFile},
    {.module = 10, .slot = 3, .extension = ".SEA", .writer = writeLifeFrequencySeastates,
     .when = when(lifeFrequencyStandAlone)},
    {.module = 11, .slot = 1, .extension = ".HIS", .writer = writeHistogramFile},
    // The histogram's analysis list is reported only when it was written whole.
    {.module = 11, .slot = 2, .extension = ".FIL", .writer = writeHistogramAnalysisList,
     .reportedOnlyOnSuccess = true},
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

std::span<const ModuleOutput> moduleOutputs() { return kOutputs; }

}  // namespace kv3d
