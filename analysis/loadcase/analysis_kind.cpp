/*
 * Answers questions about the requested analysis from option values and, for waves, from which
 * menus hold data. The predicates only read the conversion and keep nothing between calls, so an
 * answer reflects the options, menus and writer state at that moment. The dynamic and static tests
 * of solution control are exact opposites and have to stay so when either changes.
 */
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

// The held flag is read as it stands, so the damping check must have run before this is asked; a
// frequency-domain analysis gives true whatever the flag says.
bool dampingAllowed(const Conversion& conversion) {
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

// The regular and random wave menus other than "Wave - Regular Airy" that the
// single-regular-wave test looks at.
constexpr int kOtherWaveMenus[] = {
    menu::kWaveStokesV_1074,
    menu::kWaveStokesVEquivalentAiry,
    menu::kWaveStokesVSuperpositionOfHarmonics,
    menu::kWavePiersonMoskowitz_1063,
    menu::kWavePiersonMoskowitzHsTp,
    menu::kWavePiersonMoskowitzGeometricProgression_1077,
    menu::kWavePiersonMoskowitzHsTpGeometricProgression,
    menu::kWaveJonswap_1065,
    menu::kWaveJonswapHsTz_1066,
    menu::kWaveJonswapHsTp_1067,
    menu::kWaveJonswapGeometricProgression_1079,
    menu::kWaveJonswapHsTzGeometricProgression_1080,
    menu::kWaveJonswapHsTpGeometricProgression_1081,
    menu::kWaveUserSpecified_1068,
    menu::kWaveUserSpecifiedGeometricProgression_1082,
    menu::kWaveOchiHubbleEqualArea,
    menu::kWaveOchiHubbleGeometricProgression,
};

// A menu id the catalogue does not find counts as holding no data.
bool menuHoldsData(const Conversion& conversion, int id) {
    const Menu* menu = conversion.catalogue.findMenu(id);
    return menu != nullptr && conversion.catalogue.holdsData(*menu);
}

// Rows of a menu: the longest of its columns' cell lists.
std::size_t menuRows(const Conversion& conversion, int id) {
    const Menu* menu = conversion.catalogue.findMenu(id);
    if (!menu) return 0;
    std::size_t rows = 0;
    for (std::size_t c = 0; c < menu->columns.size(); ++c) {
        // Columns may differ in length: cell lists of 3, 5 and 4 give 5 rows.
        const std::size_t size = conversion.catalogue.cells(*menu, c).size();
        if (size > rows) rows = size;
    }
    return rows;
}

}  // namespace

bool isDynamicAnalysis(const Conversion& conversion) {
    const int type = conversion.catalogue.optionValue(option::kAnalysisType);
    if (type == value::AnalysisType::kStatic) return false;
    if (type == value::AnalysisType::kMooring)
        return conversion.catalogue.optionValue(option::kMooringAnalysisType) ==
               value::MooringAnalysisType::kDynamicMooring;
    // Any type not singled out above lands here, including a value this code does not name.
    return true;
}

bool isStaticAnalysis(const Conversion& conversion) {
    const int type = conversion.catalogue.optionValue(option::kAnalysisType);
    if (type == value::AnalysisType::kStatic) return true;
    return type == value::AnalysisType::kMooring &&
           conversion.catalogue.optionValue(option::kMooringAnalysisType) !=
               value::MooringAnalysisType::kDynamicMooring;
}

bool singleRegularWave(const Conversion& conversion) {
    bool otherWaves = false;
    for (const int id : kOtherWaveMenus) {
        if (menuHoldsData(conversion, id)) {
            otherWaves = true;
            break;
        }
    }
    // Once the Airy menu holds data, this branch alone decides: two Airy rows, or one row beside
    // another wave menu with data, give false, and the equivalent regular wave is not consulted.
    if (menuHoldsData(conversion, menu::kWaveRegularAiry))
        return !otherWaves && menuRows(conversion, menu::kWaveRegularAiry) == 1;
    // The equivalent regular menu is not in the list above, so data in it alone is not enough.
    return otherWaves && menuHoldsData(conversion, menu::kWaveEquivalentRegular_1073);
}

}  // namespace kv3d
