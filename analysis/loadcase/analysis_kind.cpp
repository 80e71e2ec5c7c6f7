#include "analysis/loadcase/analysis_kind.h"

#include "catalogue/tables/ids.h"
#include "conversion/conversion.h"

namespace kv3d {

using namespace ids::analysis;

bool isFrequencyDomain(const Conversion& conversion) {
    return conversion.catalogue.optionValue(option::kAnalysisType) ==
           value::AnalysisType::kFrequencyDomainDynamic;
}

bool databaseRequested(const Conversion& conversion) {
    return !isFrequencyDomain(conversion) &&
           conversion.catalogue.optionValue(option::kDatabaseOption) ==
               value::DatabaseOption::kDatabase;
}

bool dampingAllowed(const Conversion& conversion) {
    return conversion.writer.analysis.dampingHeld || isFrequencyDomain(conversion);
}

// --- Load case: waves. ---

bool analysisTypeIsStatic(const Conversion& conversion) {
    return conversion.catalogue.optionValue(option::kAnalysisType) == value::AnalysisType::kStatic;
}

}  // namespace kv3d
