// The catalogue tables of the eleven modules, one source per module in this folder.
#pragma once

#include "catalogue/model.h"

namespace kv3d::tables {

extern const ModuleCatalogue kAnalysis;                   // module 1
extern const ModuleCatalogue kDatabaseExtraction;         // module 2
extern const ModuleCatalogue kTimetracePostprocessor;     // module 3
extern const ModuleCatalogue kFrequencyDomainExtraction;  // module 4
extern const ModuleCatalogue kParameterStudy;             // module 5
extern const ModuleCatalogue kModes;                      // module 6
extern const ModuleCatalogue kModesPostprocessing;        // module 7
extern const ModuleCatalogue kClearance;                  // module 8
extern const ModuleCatalogue kLifeTime;                   // module 9
extern const ModuleCatalogue kLifeFrequency;              // module 10
extern const ModuleCatalogue kHistogram;                  // module 11

}  // namespace kv3d::tables
