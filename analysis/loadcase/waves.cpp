#include "analysis/loadcase/waves.h"

#include <climits>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/loadcase/analysis_kind.h"
#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "writer_common/menu_access.h"

namespace kv3d {

using namespace ids::analysis;

namespace {

// What every wave writer of one dispatch shares: the first writer that prints a
// wave prints the WAVE header and sets `written`.
struct WaveRun {
    WaveRun(BlockContext& blockContext, bool isFrequencyDomain)
        : context(blockContext), frequencyDomain(isFrequencyDomain) {}

    BlockContext& context;
    bool frequencyDomain = false;
    bool written = false;
    // The kinematics suffix, resolved on first use.
    bool kinematicsResolved = false;
    bool kinematicsHeld = false;
    std::string kinematics;

    Conversion& conversion() const { return context.conversion; }
    TextFile& out() const { return context.out; }
    void header() {
        if (written) return;
        out().print("\n*%s\n", "WAVE");
        written = true;
    }
};

// The seed a seed text without a usable integer takes (the menu's default).
constexpr long kDefaultSeedValue = 428956419;

// One member of the spectrum family.
struct Spectrum {
    int menuId;
    const char* type;        // " TYPE=..."
    const char* frequency;   // the discretisation keyword, blanks included
    const char* form;        // the spectrum-form keyword line part, or none
    bool seed;               // the seed line follows the type line
    const char* directions;  // the column holding the number of wave directions
};

constexpr const char* kPM = " TYPE=PIERSON-MOSKOWITZ";
constexpr const char* kJonswap = " TYPE=JONSWAP";
constexpr const char* kArea = "  FREQUENCY=AREA";
constexpr const char* kGP = "  FREQUENCY=GP";
constexpr const char* kWaveDirections = "Wave Directions";
constexpr const char* kNoOfWaveDirections = "No. of Wave Directions";

constexpr Spectrum kPMAreaHsTz{menu::kWavePiersonMoskowitz_1063, kPM, kArea, "  SPEC=HSTZ", true, kWaveDirections};
constexpr Spectrum kPMGPHsTz{menu::kWavePiersonMoskowitzGeometricProgression_1077, kPM, kGP, "  SPEC=HSTZ", true,
                             kNoOfWaveDirections};
constexpr Spectrum kPMAreaHsTp{menu::kWavePiersonMoskowitzHsTp, kPM, kArea, "  SPEC=HSTP", true, kWaveDirections};
constexpr Spectrum kPMGPHsTp{menu::kWavePiersonMoskowitzHsTpGeometricProgression, kPM, kGP, "  SPEC=HSTP", true,
                             kNoOfWaveDirections};
constexpr Spectrum kJonswapAreaFp{menu::kWaveJonswap_1065, kJonswap, kArea, "  SPEC=FP", true, kWaveDirections};
constexpr Spectrum kJonswapGPFp{menu::kWaveJonswapGeometricProgression_1079, kJonswap, kGP, "  SPEC=FP", true,
                                kNoOfWaveDirections};
constexpr Spectrum kJonswapAreaHsTz{menu::kWaveJonswapHsTz_1066, kJonswap, kArea, "  SPEC=HSTZ", true,
                                    kWaveDirections};
constexpr Spectrum kJonswapGPHsTz{menu::kWaveJonswapHsTzGeometricProgression_1080, kJonswap, kGP, "  SPEC=HSTZ",
                                  true, kNoOfWaveDirections};
constexpr Spectrum kJonswapAreaHsTp{menu::kWaveJonswapHsTp_1067, kJonswap, kArea, "  SPEC=HSTP", true,
                                    kWaveDirections};
constexpr Spectrum kJonswapGPHsTp{menu::kWaveJonswapHsTpGeometricProgression_1081, kJonswap, kGP, "  SPEC=HSTP",
                                  true, kNoOfWaveDirections};
constexpr Spectrum kJonswapAreaHsTpGamma{menu::kWaveJonswapHsTpGamma, kJonswap, kArea, "  SPEC=HSTPGAMMA", true,
                                         kWaveDirections};
constexpr Spectrum kJonswapGPHsTpGamma{menu::kWaveJonswapHsTpGammaGeometricProgression, kJonswap, kGP,
                                       "  SPEC=HSTPGAMMA", true, kNoOfWaveDirections};
// Torsethaugen's frequency keyword has one blank, and it has no seed line.
constexpr Spectrum kTorsethaugenArea{menu::kWaveTorsethaugenEqualArea, " TYPE=TORSETHAUGEN", " FREQUENCY=AREA",
                                     nullptr, false, kWaveDirections};
constexpr Spectrum kTorsethaugenGP{menu::kWaveTorsethaugenGeometricProgression, " TYPE=TORSETHAUGEN",
                                   " FREQUENCY=GP", nullptr, false, kNoOfWaveDirections};
constexpr Spectrum kOchiHubbleArea{menu::kWaveOchiHubbleEqualArea, " TYPE=OCHI-HUBBLE", kArea, nullptr, true,
                                   kWaveDirections};
constexpr Spectrum kOchiHubbleGP{menu::kWaveOchiHubbleGeometricProgression, " TYPE=OCHI-HUBBLE", kGP, nullptr, true,
                                 kWaveDirections};

// The user spectrum in its two discretisations.
struct UserSpectrum {
    int menuId;
    const char* frequency;
    const char* directions;
};
constexpr UserSpectrum kUserArea{menu::kWaveUserSpecified_1068, kArea, kWaveDirections};
constexpr UserSpectrum kUserGP{menu::kWaveUserSpecifiedGeometricProgression_1082, kGP, kNoOfWaveDirections};

// One sequence of a discretisation: the members the options choose among.
struct Sequence {
    Spectrum pmHsTz, pmHsTp;
    Spectrum jonswapFp, jonswapHsTz, jonswapHsTp, jonswapHsTpGamma;
    UserSpectrum user;
    Spectrum ochiHubble, torsethaugen;
};
constexpr Sequence kEqualArea{kPMAreaHsTz,      kPMAreaHsTp,       kJonswapAreaFp,
                              kJonswapAreaHsTz, kJonswapAreaHsTp,  kJonswapAreaHsTpGamma,
                              kUserArea,        kOchiHubbleArea,   kTorsethaugenArea};
constexpr Sequence kGeometricProgression{kPMGPHsTz,      kPMGPHsTp,       kJonswapGPFp,
                                         kJonswapGPHsTz, kJonswapGPHsTp,  kJonswapGPHsTpGamma,
                                         kUserGP,        kOchiHubbleGP,   kTorsethaugenGP};

// Position of the column named `name` in the menu (compared without regard to
// case); none when the menu has no such column.
std::optional<std::size_t> columnNamed(const Menu& menu, std::string_view name) {
    for (std::size_t c = 0; c < menu.columns.size(); ++c)
        if (equalsNoCase(menu.columns[c].name, name)) return c;
    return std::nullopt;
}

bool readsAsOne(const std::string& text) {
    long long value = 0;
    return leadingInteger(text, value) && value == 1;
}

// Seed line writer: " SEED=" with the seed's leading integer. A seed that has none,
// or whose value does not fit a 32-bit signed integer, takes the default with a
// WARNING, so that a job converts alike on every platform. False, printing
// nothing, when the seed menu holds no data.
bool writeSeedLine(WaveRun& run) {
    Conversion& conversion = run.conversion();
    const Menu* seed = run.context.menu(menu::kWaveRandomNumberSeed);
    if (!holdsData(conversion, seed)) return false;
    if (run.frequencyDomain) return true;
    const std::optional<ValueList> values =
        resolveColumn(conversion, *seed, column::WaveRandomNumberSeed::kRandomNumberSeed);
    if (!values) return false;
    const std::string text = values->empty() ? std::string() : values->front();
    long long value = 0;
    if (!leadingInteger(text, value) || value > INT_MAX || value < INT_MIN) {
        value = kDefaultSeedValue;
        conversion.log.warning(*seed,
                               "The value in Random Seed is not an integer. The default value has "
                               "been used.");
    }
    if (!text.empty()) run.out().print(" SEED=%ld\n", static_cast<long>(value));
    return true;
}

// Kinematics suffix writer: " %s" with the keyword of the chosen stretching type,
// in the middle of a " TYPE=" line (no line end). False, printing nothing, when the
// kinematics menu holds no data or its keyword is empty; true, printing nothing,
// in a frequency-domain analysis. The menu is resolved once per dispatch, however
// many wave lines carry the suffix.
bool writeKinematicsSuffix(WaveRun& run) {
    if (!run.kinematicsResolved) {
        run.kinematicsResolved = true;
        Conversion& conversion = run.conversion();
        const Menu* kinematics = run.context.menu(menu::kWaveKinematics);
        run.kinematicsHeld = holdsData(conversion, kinematics);
        if (run.kinematicsHeld && !run.frequencyDomain) {
            const std::optional<ValueList> values =
                resolveColumn(conversion, *kinematics, column::WaveKinematics::kType);
            if (values && !values->empty()) run.kinematics = values->front();
        }
    }
    if (!run.kinematicsHeld) return false;
    if (run.frequencyDomain) return true;
    if (run.kinematics.empty()) return false;
    run.out().print(" %s", run.kinematics.c_str());
    return true;
}

// Selected-frequencies writer.
bool writeSelectedFrequencies(WaveRun& run) {
    const Menu* selected = run.context.menu(menu::kWaveSelectedFrequencies);
    if (!holdsData(run.conversion(), selected)) return true;
    run.out().put(" FREQUENCIES=SELECTED\n");
    return printRows(run.conversion(), run.out(), nullptr, *selected);
}

// A spectrum row: its values separated by a comma and two blanks; the last column
// (the spreading exponent) left out when the row has one wave direction, and
// always in a frequency-domain analysis.
void printSpectrumRow(WaveRun& run, const MenuValues& values, std::size_t row,
                      std::optional<std::size_t> directions) {
    std::size_t count = values.columns.size();
    if (count > 0 && (run.frequencyDomain || (directions && readsAsOne(values.at(*directions, row)))))
        --count;
    for (std::size_t c = 0; c < count; ++c)
        run.out().print(" %s%s", values.at(c, row).c_str(), c + 1 < count ? ", " : "\n");
}

// The same for the current row of a spectrum read row by row.
void printSpectrumRow(WaveRun& run, const MenuRows& rows, std::size_t columns,
                      std::optional<std::size_t> directions) {
    std::size_t count = columns;
    if (count > 0 && (run.frequencyDomain || (directions && readsAsOne(std::string(rows.at(*directions))))))
        --count;
    TextFile& out = run.out();
    for (std::size_t c = 0; c < count; ++c) {
        out.put(' ');
        out.put(rows.at(c));
        out.put(c + 1 < count ? ", " : "\n");
    }
}

// Spectrum family writer: type line, seed line, rows, selected frequencies.
bool writeSpectrum(WaveRun& run, const Spectrum& member) {
    Conversion& conversion = run.conversion();
    TextFile& out = run.out();
    const Menu* spectrum = run.context.menu(member.menuId);
    if (!holdsData(conversion, spectrum)) return true;
    run.header();
    out.put(member.type);
    out.put(member.frequency);
    writeKinematicsSuffix(run);
    if (member.form) out.put(member.form);
    out.put("\n");
    if (member.seed) writeSeedLine(run);

    // Printed row by row from the cells, without a copy of the menu.
    MenuRows rows(conversion, *spectrum);
    if (!rows.ok()) return false;
    const std::optional<std::size_t> directions = columnNamed(*spectrum, member.directions);
    while (rows.next()) printSpectrumRow(run, rows, spectrum->columns.size(), directions);
    writeSelectedFrequencies(run);
    return true;
}

// User spectrum writer: each row with its spectrum table, the first row's table
// from "Define - User Spectrum", every later row's from "Define - User Spectrum - 2".
bool writeUserSpectrum(WaveRun& run, const UserSpectrum& member) {
    Conversion& conversion = run.conversion();
    TextFile& out = run.out();
    const Menu* user = run.context.menu(member.menuId);
    if (!holdsData(conversion, user)) return true;
    run.header();

    MenuValues values;
    if (!menuData(conversion, *user, values)) return false;
    const std::optional<std::size_t> directions = columnNamed(*user, member.directions);
    const Menu* firstTable = run.context.menu(menu::kDefineUserSpectrum);
    const Menu* laterTable = run.context.menu(menu::kDefineUserSpectrum2);
    const std::size_t rows = run.frequencyDomain && values.rows() > 1 ? 1 : values.rows();
    for (std::size_t r = 0; r < rows; ++r) {
        const Menu* table = r == 0 ? firstTable : laterTable;
        if (!holdsData(conversion, table)) {
            conversion.log.error(*user, "You must define a spectrum for a user defined wave.");
            return false;
        }
        out.put(" TYPE=USER");
        out.put(member.frequency);
        writeKinematicsSuffix(run);
        out.put("\n");
        if (r == 0) writeSeedLine(run);
        printSpectrumRow(run, values, r, directions);
        printRows(conversion, out, nullptr, *table);
    }
    writeSelectedFrequencies(run);
    return true;
}

// Regular writer: one Airy wave table, or in a frequency-domain analysis the first
// regular wave alone (", OPTION=ONE") or else the set of regular waves
// (", OPTION=MANY").
bool writeRegular(WaveRun& run) {
    Conversion& conversion = run.conversion();
    TextFile& out = run.out();
    const Menu* airy = run.context.menu(menu::kWaveRegularAiry);
    const Menu* chosen = airy;
    bool many = false;
    if (run.frequencyDomain && !holdsData(conversion, airy)) {
        chosen = run.context.menu(menu::kFrequencyDomainWaveMultipleRegularAiry);
        many = true;
    }
    if (!holdsData(conversion, chosen)) return true;
    run.header();
    out.put(" TYPE=REGULAR");

    if (run.frequencyDomain && !many) {
        out.put(", OPTION=ONE\n");
        MenuValues values;
        if (!menuData(conversion, *chosen, values)) return false;
        namespace airyColumn = column::WaveRegularAiry;
        for (std::size_t c = airyColumn::kAmplitude; c <= airyColumn::kPhase; ++c)
            out.print(" %s%s", values.at(c, 0).c_str(), c < airyColumn::kPhase ? "," : "");
        out.put("\n");
        return true;
    }
    if (many) out.put(", OPTION=MANY");
    writeKinematicsSuffix(run);
    out.put("\n");
    return printRows(conversion, out, nullptr, *chosen);
}

// Stokes V and Dean's stream: the menu of the variant the option chooses, a single
// row under " TYPE=STOKES" or " TYPE=DEAN". Wave kinematics cannot go with them: the
// type line is then ended, the ERROR logged and the result false.
struct FiniteWave {
    int option;
    int superpose;           // the variant written with ", OPTION=SUPERPOSE"
    int fifthOrder;          // the variant that warns of a fifth-order response, or 0
    const char* type;
    const char* kinematicsError;
};
constexpr FiniteWave kStokes{option::kStokesVWaveTypeOptions, value::StokesVWaveTypeOptions::kSuperpositionOfHarmonics,
                             value::StokesVWaveTypeOptions::kFifthOrder, " TYPE=STOKES",
                             "Wave Kinematics cannot be used with a Stokes V wave."};
constexpr FiniteWave kDean{option::kDeansStreamWaveTypeOptions,
                           value::DeansStreamWaveTypeOptions::kSuperpositionOfHarmonics, 0, " TYPE=DEAN",
                           "Wave Kinematics cannot be used with a Dean's Stream wave."};

// The variant's menu: the one whose id is the option's selected value.
const Menu* finiteWaveMenu(const WaveRun& run, const FiniteWave& wave) {
    return run.context.menu(run.context.option(wave.option));
}

bool writeFiniteWave(WaveRun& run, const FiniteWave& wave) {
    Conversion& conversion = run.conversion();
    TextFile& out = run.out();
    const int variant = run.context.option(wave.option);
    const Menu* chosen = finiteWaveMenu(run, wave);
    if (!holdsData(conversion, chosen)) return true;
    if (wave.fifthOrder != 0 && variant == wave.fifthOrder)
        conversion.log.warning(*chosen, "A 5th order vessel response to a Stokes V wave will be generated.\n");
    run.header();
    out.put(wave.type);
    if (variant == wave.superpose) out.put(", OPTION=SUPERPOSE");
    if (writeKinematicsSuffix(run)) {
        out.put("\n");  // the next block must not be glued onto the type line
        conversion.log.error(*chosen, wave.kinematicsError);
        return false;
    }
    out.put("\n");
    return printRows(conversion, out, nullptr, *chosen);
}

// Time-history writer: per row the file line, the direction and offsets, and the
// line of time step, start time and cut-off frequencies when any of them is given.
bool writeTimeHistory(WaveRun& run) {
    namespace historyColumn = column::WaveTimeHistory;
    Conversion& conversion = run.conversion();
    TextFile& out = run.out();
    const Menu* history = run.context.menu(menu::kWaveTimeHistory);
    if (!holdsData(conversion, history)) return true;
    run.header();
    MenuValues values;
    if (!menuData(conversion, *history, values)) return false;
    for (std::size_t r = 0; r < values.rows(); ++r) {
        out.print(" TYPE=HISTORY, FILE=%s, ", values.at(historyColumn::kFileName, r).c_str());
        writeKinematicsSuffix(run);
        out.put("\n");
        out.print(" %s, %s, %s\n", values.at(historyColumn::kWaveDirection, r).c_str(),
                  values.at(historyColumn::kYOffset, r).c_str(),
                  values.at(historyColumn::kZOffset, r).c_str());
        if (!values.at(historyColumn::kTimeStep, r).empty() ||
            !values.at(historyColumn::kStartTime, r).empty() ||
            !values.at(historyColumn::kLowerCutOffFrequency, r).empty() ||
            !values.at(historyColumn::kUpperCutOffFrequency, r).empty())
            out.print(" %s, %s, %s, %s\n", values.at(historyColumn::kTimeStep, r).c_str(),
                      values.at(historyColumn::kStartTime, r).c_str(),
                      values.at(historyColumn::kLowerCutOffFrequency, r).c_str(),
                      values.at(historyColumn::kUpperCutOffFrequency, r).c_str());
    }
    return true;
}

// Regular-wave-equivalent writer: only after a wave was written; otherwise a
// WARNING and false.
bool writeRegularWaveEquivalent(WaveRun& run) {
    Conversion& conversion = run.conversion();
    const Menu* equivalent = run.context.menu(menu::kWaveEquivalentRegular_1073);
    if (!holdsData(conversion, equivalent) || run.frequencyDomain) return true;
    if (!run.written) {
        conversion.log.warning("You must specify a valid wave before requesting an equivalent regular wave\n");
        return false;
    }
    run.out().print("\n*%s\n", "REGULAR WAVE EQUIVALENT");
    return printRows(conversion, run.out(), nullptr, *equivalent);
}

// Single-wave-kind check: at most one of regular, set of regular, Pierson-Moskowitz,
// Jonswap (without Hs/Tp/Gamma), Ochi-Hubble and user waves is given.
bool singleWaveKind(const BlockContext& context) {
    const Conversion& conversion = context.conversion;
    const auto anyHolds = [&](std::initializer_list<int> ids) {
        for (const int id : ids)
            if (holdsData(conversion, context.menu(id))) return true;
        return false;
    };
    int kinds = 0;
    kinds += anyHolds({menu::kWaveRegularAiry});
    kinds += anyHolds({menu::kFrequencyDomainWaveMultipleRegularAiry});
    kinds += anyHolds({menu::kWavePiersonMoskowitz_1063, menu::kWavePiersonMoskowitzGeometricProgression_1077,
                       menu::kWavePiersonMoskowitzHsTp, menu::kWavePiersonMoskowitzHsTpGeometricProgression});
    kinds += anyHolds({menu::kWaveJonswap_1065, menu::kWaveJonswapGeometricProgression_1079,
                       menu::kWaveJonswapHsTp_1067, menu::kWaveJonswapHsTpGeometricProgression_1081,
                       menu::kWaveJonswapHsTz_1066, menu::kWaveJonswapHsTzGeometricProgression_1080});
    kinds += anyHolds({menu::kWaveOchiHubbleEqualArea, menu::kWaveOchiHubbleGeometricProgression});
    kinds += anyHolds({menu::kWaveUserSpecified_1068, menu::kWaveUserSpecifiedGeometricProgression_1082});
    return kinds < 2;
}

// The regular wave and the spectra of one discretisation, in the engines' order.
bool writeSequence(WaveRun& run, const Sequence& sequence) {
    bool ok = writeRegular(run);
    const int pm = run.context.option(option::kPiersonMoskowitzWaveTypeOptions);
    ok = writeSpectrum(run, pm == value::PiersonMoskowitzWaveTypeOptions::kHsTz ? sequence.pmHsTz
                                                                                : sequence.pmHsTp) &&
         ok;
    const Spectrum* jonswap = &sequence.jonswapHsTpGamma;
    switch (run.context.option(option::kJonswapWaveTypeOptions)) {
    case value::JonswapWaveTypeOptions::kNormal: jonswap = &sequence.jonswapFp; break;
    case value::JonswapWaveTypeOptions::kHsTz: jonswap = &sequence.jonswapHsTz; break;
    case value::JonswapWaveTypeOptions::kHsTp: jonswap = &sequence.jonswapHsTp; break;
    default: break;
    }
    ok = writeSpectrum(run, *jonswap) && ok;
    ok = writeUserSpectrum(run, sequence.user) && ok;
    ok = writeSpectrum(run, sequence.ochiHubble) && ok;
    ok = writeSpectrum(run, sequence.torsethaugen) && ok;
    return ok;
}

}  // namespace

bool writeWaves(BlockContext& context) {
    Conversion& conversion = context.conversion;
    WaveRun run(context, isFrequencyDomain(conversion));

    if (run.frequencyDomain && !singleWaveKind(context))
        conversion.log.error("More than one type of wave has been specified\n");

    // In a time-domain analysis a Stokes V or Dean's stream wave excludes the
    // regular wave and every spectrum.
    bool ok = true;
    if (!run.frequencyDomain && holdsData(conversion, finiteWaveMenu(run, kStokes))) {
        ok = writeFiniteWave(run, kStokes);
    } else if (!run.frequencyDomain && holdsData(conversion, finiteWaveMenu(run, kDean))) {
        ok = writeFiniteWave(run, kDean);
    } else {
        switch (context.option(option::kDiscretisation)) {
        case value::Discretisation::kEqualArea: ok = writeSequence(run, kEqualArea); break;
        case value::Discretisation::kGeometricProgression: ok = writeSequence(run, kGeometricProgression); break;
        default: break;
        }
    }

    ok = writeRegularWaveEquivalent(run) && ok;
    if (!run.frequencyDomain) ok = writeTimeHistory(run) && ok;
    if (analysisTypeIsStatic(conversion) && run.written)
        conversion.log.warning("This is a static analysis and a wave has been specified\n");
    return ok;
}

}  // namespace kv3d
