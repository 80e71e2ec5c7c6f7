/*
 * Answers questions about the kind of analysis and waves by reading options and menu contents from
 * the catalogue at each call, so nothing is cached and the answers follow the catalogue's current
 * state. Damping also depends on a flag in the writer's state. The dynamic and static predicates
 * are exact opposites, splitting mooring by its own option, and a change to one needs the matching
 * change in the other.
 */
#include "analysis/loadcase/analysis_kind.h"

#include <algorithm>

#include "catalogue/tables/ids.h"
#include "conversion/conversion.h"

namespace kv3d {

using namespace ids::analysis;

bool isFrequencyDomain(const Conversion& conversion) {
    return conversion.catalogue.optionValue(option::kAnalysisType) ==
           value::AnalysisType::kFrequencyDomainDynamic;
}

// Frequency domain overrules the database option, even when that option stands at kDatabase.
bool databaseRequested(const Conversion& conversion) {
    return !isFrequencyDomain(conversion) &&
           conversion.catalogue.optionValue(option::kDatabaseOption) ==
               value::DatabaseOption::kDatabase;
}

bool dampingAllowed(const Conversion& conversion) {
    // The flag is read as it stands at the moment of the call.
    return conversion.writer.analysis.dampingHeld || isFrequencyDomain(conversion);
}

// --- Load case: waves. ---

bool analysisTypeIsStatic(const Conversion& conversion) {
    return conversion.catalogue.optionValue(option::kAnalysisType) == value::AnalysisType::kStatic;
}

}  // namespace kv3d

// --- Solution control: dynamic, static and single regular wave. ---

namespace kv3d {

namespace {

using namespace ids::analysis;

// The Stokes V wave menus, which beside the random seas make a job's waves more
// than one regular wave.
constexpr int kStokesVWaveMenus[] = {
    menu::kWaveStokesV_1074,
    menu::kWaveStokesVEquivalentAiry,
    menu::kWaveStokesVSuperpositionOfHarmonics,
};

// A menu the catalogue cannot find counts as holding no data.
bool menuHoldsData(const Conversion& conversion, int id) {
    const Menu* menu = conversion.catalogue.findMenu(id);
    return menu != nullptr && conversion.catalogue.holdsData(*menu);
}

// Rows of a menu: the longest of its columns' cell lists.
std::size_t menuRows(const Conversion& conversion, int id) {
    // Columns may differ in length, so the longest decides: lengths 3, 1 and 0 give 3 rows. An
    // unknown menu or one without columns gives 0.
    const Menu* menu = conversion.catalogue.findMenu(id);
    if (!menu) return 0;
    std::size_t rows = 0;
    for (std::size_t c = 0; c < menu->columns.size(); ++c) {
        const std::size_t size = conversion.catalogue.cells(*menu, c).size();
        if (size > rows) rows = size;
    }
    return rows;
}

}  // namespace

bool isDynamicAnalysis(const Conversion& conversion) {
    const int type = conversion.catalogue.optionValue(option::kAnalysisType);
    if (type == value::AnalysisType::kStatic) return false;
    // The mooring option matters only for this type; for any other it is ignored.
    if (type == value::AnalysisType::kMooring)
        return conversion.catalogue.optionValue(option::kMooringAnalysisType) ==
               value::MooringAnalysisType::kDynamicMooring;
    return true;
}

bool isStaticAnalysis(const Conversion& conversion) {
    const int type = conversion.catalogue.optionValue(option::kAnalysisType);
    if (type == value::AnalysisType::kStatic) return true;
    return type == value::AnalysisType::kMooring &&
           conversion.catalogue.optionValue(option::kMooringAnalysisType) !=
               value::MooringAnalysisType::kDynamicMooring;
}

// The equivalent regular wave is not among the other waves, so its data alone gives false.
bool singleRegularWave(const Conversion& conversion) {
    const auto holdsData = [&](int id) { return menuHoldsData(conversion, id); };
    const bool otherWaves =
        std::ranges::any_of(kStokesVWaveMenus, holdsData) || std::ranges::any_of(kRandomSeaWaveMenus, holdsData);
    // Once the Airy menu holds data it decides alone. One Airy row and no other waves gives true;
    // two rows, or one row beside a Jonswap sea, gives false, whatever the equivalent-wave menu
    // holds.
    if (menuHoldsData(conversion, menu::kWaveRegularAiry))
        return !otherWaves && menuRows(conversion, menu::kWaveRegularAiry) == 1;
    return otherWaves && menuHoldsData(conversion, menu::kWaveEquivalentRegular_1073);
}

}  // namespace kv3d
