// Analysis-kind predicates: what kind of analysis the job asks for, each by its
// own definition. The frame's row conditions and the block writers both ask here.
#pragma once

#include "catalogue/tables/ids.h"

namespace kv3d {

struct Conversion;

// The random-sea menus: the Pierson-Moskowitz, Jonswap, user and Ochi-Hubble
// spectra, of equal area and of geometric progression. Beside "Wave - Regular
// Airy" they make a job's waves more than one regular wave; with a wave history
// they put the statistics line into TIMETRACE.
inline constexpr int kRandomSeaWaveMenus[] = {
    ids::analysis::menu::kWavePiersonMoskowitz_1063,
    ids::analysis::menu::kWavePiersonMoskowitzHsTp,
    ids::analysis::menu::kWavePiersonMoskowitzGeometricProgression_1077,
    ids::analysis::menu::kWavePiersonMoskowitzHsTpGeometricProgression,
    ids::analysis::menu::kWaveJonswap_1065,
    ids::analysis::menu::kWaveJonswapHsTz_1066,
    ids::analysis::menu::kWaveJonswapHsTp_1067,
    ids::analysis::menu::kWaveJonswapGeometricProgression_1079,
    ids::analysis::menu::kWaveJonswapHsTzGeometricProgression_1080,
    ids::analysis::menu::kWaveJonswapHsTpGeometricProgression_1081,
    ids::analysis::menu::kWaveUserSpecified_1068,
    ids::analysis::menu::kWaveUserSpecifiedGeometricProgression_1082,
    ids::analysis::menu::kWaveOchiHubbleEqualArea,
    ids::analysis::menu::kWaveOchiHubbleGeometricProgression,
};

// Option "Analysis Type" at "Frequency Domain Dynamic".
bool isFrequencyDomain(const Conversion& conversion);
// Not frequency-domain and option "Database Option" at "Database".
bool databaseRequested(const Conversion& conversion);
// The damping check held, or the analysis is frequency-domain: DAMPING and
// DAMPING RATIO are written.
bool dampingAllowed(const Conversion& conversion);

// --- Solution control: dynamic, static and single regular wave. ---

// Anything but a static analysis: option "Analysis Type" not at "Static", and for
// "Mooring" only with option "Mooring Analysis Type" at "Dynamic Mooring".
// Quasi-static and frequency-domain analyses count as dynamic.
bool isDynamicAnalysis(const Conversion& conversion);
// Option "Analysis Type" at "Static", or at "Mooring" with option "Mooring
// Analysis Type" at anything but "Dynamic Mooring".
bool isStaticAnalysis(const Conversion& conversion);
// The waves asked for amount to one regular wave: menu "Wave - Regular Airy" holds
// exactly one row and no other regular or random wave menu holds data; or it holds
// no data, some other wave menu does, and "Wave - Equivalent Regular" holds data.
bool singleRegularWave(const Conversion& conversion);

// --- Load case: waves. ---

// Option "Analysis Type" at "Static" alone: the wave dispatcher's remark about a
// wave in a static analysis. A mooring analysis does not count here, whatever its
// mooring type (unlike the static-analysis predicate of solution control).
bool analysisTypeIsStatic(const Conversion& conversion);

}  // namespace kv3d
