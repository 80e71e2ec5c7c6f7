/*
 * Converts a legacy random-wave menu by looking it up in a table of column mappings and running
 * one shared routine on the matching entry. The routine resolves the source menu, fills whole
 * target columns at once where a column goes across unchanged, and then walks the rows once for
 * the values that have to be chosen or tested row by row. Harmonics and directions are picked from
 * paired columns, and an exponent is written or its cell left empty. The source is finished after
 * the last row, and only then is a wave-type option changed.
 */
#include "analysis/import/wave_spectrum.h"

#include <span>
#include <string>
#include <vector>

#include "analysis/import/legacy_source.h"
#include "catalogue/reader/import_access.h"
#include "catalogue/tables/ids.h"
#include "conversion/conversion.h"

namespace kv3d {

namespace {

namespace menu = ids::analysis::menu;
namespace option = ids::analysis::option;
namespace value = ids::analysis::value;

// Marks a column the legacy menu does not have. It must be tested before any cast to std::size_t,
// because -1 would turn into the largest index.
constexpr int kNone = -1;

// When a legacy spreading exponent is meaningful, read as an integer.
enum class ExponentTest { AtLeastZero, AtLeastTwo, NotZero };

// Which of a pair of harmonics columns wins when both read as the same integer.
enum class Tie { First, Second };

// One table entry. Column numbers are zero-based positions in the source menu, while target
// columns are found by name. For each pair only the first member is tested against kNone, so both
// members must be given together. The fields dominant and exponent are used untested, so every
// entry has to set them.
struct WaveConversion {
    int source;
    int target;
    std::span<const int> copied;  // source columns, each into the target column of its name
    int harmonics1 = kNone;       // the harmonics pair: the one reading as the larger integer
    int harmonics2 = kNone;
    Tie tie = Tie::Second;
    int directionsA = kNone;      // the directions pair: B unless B reads as 0 and A does not
    int directionsB = kNone;
    int dominant = kNone;
    int exponent = kNone;
    ExponentTest test = ExponentTest::NotZero;
    int option = 0;               // option change after the rows, if any
    int value = 0;
    int onlyWhenOption = 0;       // ... made only when this option has `onlyWhenValue`
    int onlyWhenValue = 0;
};

// These arrays need static storage because the table's spans only point at them.
constexpr int kFour[] = {0, 1, 2, 3};
constexpr int kFive[] = {0, 1, 2, 3, 4};
constexpr int kSix[] = {0, 1, 2, 3, 4, 5};
constexpr int kTwo[] = {0, 1};

// Fields left out keep their defaults, so the geometric-progression entries, which name no
// harmonics or directions pair, write neither of those columns. The user-specified equal entry has
// a directions pair only. For kWaveJonswap_1530, columns 0 to 4 are copied, harmonics come from 5
// or 9, directions from 6 or 10, the dominant direction from 7 and the exponent from 8.
constexpr WaveConversion kWaves[] = {
    {.source = menu::kWavePiersonMoskowitzHSTP, .target = menu::kWavePiersonMoskowitzHsTp,
     .copied = kFour, .harmonics1 = 4, .harmonics2 = 8, .tie = Tie::First, .directionsA = 5,
     .directionsB = 9, .dominant = 6, .exponent = 10, .test = ExponentTest::AtLeastZero,
     .option = option::kPiersonMoskowitzWaveTypeOptions,
     .value = value::PiersonMoskowitzWaveTypeOptions::kHsTp},
    {.source = menu::kWavePiersonMoskowitzHSTPGeometricProgression,
     .target = menu::kWavePiersonMoskowitzHsTpGeometricProgression, .copied = kFive, .dominant = 5,
     .exponent = 7, .test = ExponentTest::AtLeastTwo, .option = option::kPiersonMoskowitzWaveTypeOptions,
     .value = value::PiersonMoskowitzWaveTypeOptions::kHsTp},
    {.source = menu::kWavePiersonMoskowitz_1526, .target = menu::kWavePiersonMoskowitz_1063,
     .copied = kFour, .harmonics1 = 4, .harmonics2 = 8, .directionsA = 5, .directionsB = 9,
     .dominant = 6, .exponent = 10, .test = ExponentTest::NotZero,
     .option = option::kPiersonMoskowitzWaveTypeOptions,
     .value = value::PiersonMoskowitzWaveTypeOptions::kHsTz, .onlyWhenOption = option::kPMType,
     .onlyWhenValue = value::PMType::kHsTz},
    {.source = menu::kWavePiersonMoskowitzGeometricProgression_1527,
     .target = menu::kWavePiersonMoskowitzGeometricProgression_1077, .copied = kFive, .dominant = 5,
     .exponent = 7, .test = ExponentTest::AtLeastTwo, .option = option::kPiersonMoskowitzWaveTypeOptions,
     .value = value::PiersonMoskowitzWaveTypeOptions::kHsTz, .onlyWhenOption = option::kPMType,
     .onlyWhenValue = value::PMType::kHsTz},
    {.source = menu::kWaveJonswap_1530, .target = menu::kWaveJonswap_1065, .copied = kFive,
     .harmonics1 = 5, .harmonics2 = 9, .directionsA = 6, .directionsB = 10, .dominant = 7,
     .exponent = 8, .test = ExponentTest::NotZero},
    {.source = menu::kWaveJonswapGeometricProgression_1531,
     .target = menu::kWaveJonswapGeometricProgression_1079, .copied = kSix, .dominant = 6,
     .exponent = 7, .test = ExponentTest::NotZero},
    {.source = menu::kWaveJonswapHsTz_1532, .target = menu::kWaveJonswapHsTz_1066, .copied = kFour,
     .harmonics1 = 4, .harmonics2 = 8, .directionsA = 5, .directionsB = 9, .dominant = 6,
     .exponent = 7, .test = ExponentTest::NotZero, .option = option::kJonswapWaveTypeOptions,
     .value = value::JonswapWaveTypeOptions::kHsTz},
    {.source = menu::kWaveJonswapHsTzGeometricProgression_1533,
     .target = menu::kWaveJonswapHsTzGeometricProgression_1080, .copied = kFive, .dominant = 5,
     .exponent = 6, .test = ExponentTest::AtLeastTwo, .option = option::kJonswapWaveTypeOptions,
     .value = value::JonswapWaveTypeOptions::kHsTz},
    {.source = menu::kWaveJonswapHsTp_1534, .target = menu::kWaveJonswapHsTp_1067, .copied = kFour,
     .harmonics1 = 4, .harmonics2 = 8, .directionsA = 5, .directionsB = 9, .dominant = 6,
     .exponent = 7, .test = ExponentTest::NotZero, .option = option::kJonswapWaveTypeOptions,
     .value = value::JonswapWaveTypeOptions::kHsTp},
    {.source = menu::kWaveJonswapHsTpGeometricProgression_1535,
     .target = menu::kWaveJonswapHsTpGeometricProgression_1081, .copied = kFive, .dominant = 5,
     .exponent = 6, .test = ExponentTest::NotZero, .option = option::kJonswapWaveTypeOptions,
     .value = value::JonswapWaveTypeOptions::kHsTp},
    {.source = menu::kWaveUserSpecified_1536, .target = menu::kWaveUserSpecified_1068, .copied = kTwo,
     .directionsA = 2, .directionsB = 5, .dominant = 3, .exponent = 4, .test = ExponentTest::AtLeastTwo},
    {.source = menu::kWaveUserSpecifiedGeometricProgression_1537,
     .target = menu::kWaveUserSpecifiedGeometricProgression_1082, .copied = kTwo, .dominant = 2,
     .exponent = 3, .test = ExponentTest::AtLeastTwo},
};

// The tests differ at the low end: 0 passes only AtLeastZero, 1 passes all but AtLeastTwo, and -1
// passes only NotZero.
bool exponentMeaningful(long long exponent, ExponentTest test) {
    switch (test) {
    case ExponentTest::AtLeastZero: return exponent >= 0;
    case ExponentTest::AtLeastTwo: return exponent >= 2;
    case ExponentTest::NotZero: return exponent != 0;
    }
    // Reached only if test holds a value outside the enumeration.
    return false;
}

// Call only when the entry has a harmonics pair, since the indices are cast without a test. The
// integers serve for comparison alone; the text of the chosen cell is returned unchanged.
std::string_view harmonics(const WaveConversion& wave, const MenuRows& row) {
    const std::string_view first = row.at(static_cast<std::size_t>(wave.harmonics1));
    const std::string_view second = row.at(static_cast<std::size_t>(wave.harmonics2));
    const long long a = leadingInteger(first);
    const long long b = leadingInteger(second);
    // With "20" in the first column and "8" in the second, 20 is larger and "20" is returned.
    // Comparing the texts instead would rank "8" above "20".
    if (a != b) return a > b ? first : second;
    return wave.tie == Tie::First ? first : second;
}

std::string_view directions(const WaveConversion& wave, const MenuRows& row) {
    const std::string_view a = row.at(static_cast<std::size_t>(wave.directionsA));
    const std::string_view b = row.at(static_cast<std::size_t>(wave.directionsB));
    // A wins only when it has a nonzero value to offer in place of B's zero: A "8" with B "0"
    // gives "8", but A "8" with B "4" gives "4". When both read as 0, B's text is returned. The
    // entry must have a directions pair.
    return leadingInteger(b) == 0 && leadingInteger(a) != 0 ? a : b;
}

// Runs one table entry from source to target. A source without data counts as success and writes
// nothing; any other unresolved state returns false, also before a target column is touched.
bool runWave(Conversion& conversion, const WaveConversion& wave) {
    LegacySource source;
    const SourceState state = readLegacySource(conversion, wave.source, source);
    if (state != SourceState::Resolved) return state == SourceState::NoData;

    MenuRows& row = *source.rows;
    // Columns copied as they are are set at once when they can be (and no other
    // value of a row goes to the same column).
    auto computed = [&wave](std::string_view name) {
        // True for target names that the row loop fills itself. Harmonics and directions count
        // only if this entry has the pair; otherwise a copied column of that name is an ordinary
        // copy. The parameter is a string_view so that == compares characters, not pointers.
        return (wave.harmonics1 != kNone && name == "Number of Harmonics") ||
               (wave.directionsA != kNone && name == "Wave Directions") || name == "Dominant Direction" ||
               name == "Wave Spreading Exponent";
    };
    std::vector<ImportTarget> copied;
    // Runs parallel to wave.copied and copied: flag i tells the row loop whether column i is
    // already complete.
    std::vector<bool> copiedSet(wave.copied.size(), false);
    copied.reserve(wave.copied.size());
    for (std::size_t i = 0; i < wave.copied.size(); ++i) {
        const std::size_t c = static_cast<std::size_t>(wave.copied[i]);
        const char* const name = source.menu->columns[c].name;
        copied.emplace_back(conversion, wave.target, name);
        // The test on the name comes first, so a column the loop also writes is never set in bulk.
        // If setColumn reports false, the column falls back to being written row by row.
        copiedSet[i] = !computed(name) && copied.back().setColumn(conversion, source, c);
        if (!copiedSet[i]) copied.back().reserve(row.rows());
    }
    ImportTarget harmonicsColumn(conversion, wave.target, "Number of Harmonics");
    ImportTarget directionsColumn(conversion, wave.target, "Wave Directions");
    ImportTarget dominantColumn(conversion, wave.target, "Dominant Direction");
    ImportTarget exponentColumn(conversion, wave.target, "Wave Spreading Exponent");
    if (wave.harmonics1 != kNone) harmonicsColumn.reserve(row.rows());
    if (wave.directionsA != kNone) directionsColumn.reserve(row.rows());
    // If a copied column shares this target, the bulk route is closed to both writers and each row
    // writes the copied value before the dominant one.
    bool dominantCopied = false;  // a copied column going to the dominant direction's too
    for (const int c : wave.copied)
        dominantCopied = dominantCopied ||
                         std::string_view(source.menu->columns[static_cast<std::size_t>(c)].name) == "Dominant Direction";
    const bool dominantSet =
        !dominantCopied && dominantColumn.setColumn(conversion, source, static_cast<std::size_t>(wave.dominant));
    if (!dominantSet) dominantColumn.reserve(row.rows());
    // The exponent has no bulk route, because each row's value must pass the test first.
    exponentColumn.reserve(row.rows());

    while (row.next()) {
        // Columns already set in bulk are skipped here; writing them again would give them their
        // values twice.
        for (std::size_t i = 0; i < copied.size(); ++i)
            if (!copiedSet[i]) copied[i].set(conversion, row.at(static_cast<std::size_t>(wave.copied[i])));
        if (wave.harmonics1 != kNone) harmonicsColumn.set(conversion, harmonics(wave, row));
        if (wave.directionsA != kNone) directionsColumn.set(conversion, directions(wave, row));
        if (!dominantSet) dominantColumn.set(conversion, row.at(static_cast<std::size_t>(wave.dominant)));
        const std::string_view exponent = row.at(static_cast<std::size_t>(wave.exponent));
        // An exponent that is not meaningful leaves this row's cell empty, so the
        // exponents of later rows stay on their own rows.
        if (exponentMeaningful(leadingInteger(exponent), wave.test))
            exponentColumn.set(conversion, exponent);
        else
            exponentColumn.leaveEmpty(conversion);
    }
    finishLegacySource(conversion, source);
    // An option of 0 means the entry changes none, and an onlyWhenOption of 0 makes the change
    // unconditional. The two kHsTz entries for Pierson-Moskowitz change theirs only if kPMType
    // stands at kHsTz.
    if (wave.option != 0 &&
        (wave.onlyWhenOption == 0 || conversion.catalogue.optionValue(wave.onlyWhenOption) == wave.onlyWhenValue))
        setImportOption(conversion, wave.option, wave.value);
    return true;
}

}  // namespace

// The result has three outcomes: nullopt when no entry matches, so the caller can tell a foreign
// menu from a failed one, and otherwise the true or false of the conversion itself.
std::optional<bool> convertWaveSpectrum(Conversion& conversion, int sourceMenu) {
    for (const WaveConversion& wave : kWaves)
        if (wave.source == sourceMenu) return runWave(conversion, wave);
    return std::nullopt;
}

}  // namespace kv3d
