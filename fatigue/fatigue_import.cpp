/*
 * Moves the rows of legacy menus into the columns of the current menus for the three fatigue
 * modules, then empties each legacy menu that was moved. The three public functions follow one
 * pattern: register the menus with the conversion, run the converters, then equalise row counts.
 * Each converter opens its legacy menu through readRowsIfData, copies cell by cell with set, and
 * calls emptyMenu last. A converter returns true when there is nothing to move and false when a
 * menu fails its check. In the LifeTime module the converters are tied together by generated
 * names: one curve name, and hot spot names numbered by row.
 */
#include "fatigue/fatigue_import.h"

#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "base/text_keys.h"
#include "catalogue/reader/import_access.h"
#include "catalogue/tables/ids.h"
#include "writer_common/menu_access.h"

namespace kv3d {

namespace {

// Writes without an import flag. The one cell that needs ImportFlag::Overwrite, the stress
// histogram range index, therefore calls setImportCell directly.
void set(Conversion& conversion, const ImportColumn& target, std::string_view value) {
    setImportCell(conversion, target, value);
}

// A legacy menu read row by row, only when it holds data: readIfData without a copy
// of the cells. `menu` receives the menu (null, `rows` left empty, when it holds
// none); false, with `menu` null, after the ERROR of a menu that fails its check.
// Each row's values stay valid until the next row; the rows are read before the
// legacy menu is emptied, and only other menus are written meanwhile.
bool readRowsIfData(Conversion& conversion, int menuId, const Menu*& menu, std::optional<MenuRows>& rows) {
    menu = findMenu(conversion, menuId);
    if (!holdsData(conversion, menu)) {
        // Null together with true tells the caller that there is nothing to convert, which is a
        // success. Callers must test the result first and the menu second, because a failed check
        // also leaves the menu null.
        menu = nullptr;
        return true;
    }
    // The reader is built inside the caller's optional so that it outlives this call; the caller
    // then walks it with next() and at().
    rows.emplace(conversion, *menu);
    if (rows->ok()) return true;
    // On failure both outputs are cleared, so a caller that goes on after false, as
    // convertLifeTimeImport does, sees the same state as for a menu without data.
    rows.reset();
    menu = nullptr;
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// LifeTime

namespace {

namespace lt = ids::lifetime::menu;

namespace lt_column = ids::lifetime::column;

// This name links menus: the converted curves are stored under it, and the fatigue-data rows made
// by convertStressData refer to it in their "S-N Curve" column. All of these places must use the
// same text.
const char* const kLegacyCurve = "SNcurve";

// Takes exactly one row, because the linear legacy menu describes a single curve. Any further rows
// are not carried over and go when the menu is emptied.
bool convertLinearCurve(Conversion& conversion) {
    const Menu* legacy = nullptr;
    std::optional<MenuRows> rows;
    if (!readRowsIfData(conversion, lt::kSNCurveLinearDefine, legacy, rows)) return false;
    if (!legacy) return true;
    MenuRows& v = *rows;
    v.next();  // the first row; a menu without rows gives empty texts
    set(conversion, importColumn(conversion, lt::kSNCurvesLinear, "Curve Name"), kLegacyCurve);
    namespace c = lt_column::SNCurveLinearDefine;
    set(conversion, importColumn(conversion, lt::kSNCurvesLinear, "m"), v.at(c::kM));
    set(conversion, importColumn(conversion, lt::kSNCurvesLinear, "K"), v.at(c::kK));
    set(conversion, importColumn(conversion, lt::kSNCurvesLinear, "Endurance Limit"), v.at(c::kEnduranceLimit));
    // Emptying has to come after the last v.at(), since the values of a row are read from the
    // legacy menu itself. The other converters keep the same order.
    emptyMenu(conversion, *legacy);
    return true;
}

bool convertPiecewiseCurve(Conversion& conversion) {
    const Menu* legacy = nullptr;
    std::optional<MenuRows> rows;
    if (!readRowsIfData(conversion, lt::kSNCurvePiecewiseLinearDefine, legacy, rows)) return false;
    if (!legacy) return true;
    MenuRows& v = *rows;
    // The target columns do not depend on the row, so they are looked up once before the loop.
    // With three legacy rows the name column receives "SNcurve", "" and "", while m, K, N1 and N2
    // receive a value from each row.
    const ImportColumn name = importColumn(conversion, lt::kSNCurvesPiecewiseLinear, "Curve Name");
    const ImportColumn m = importColumn(conversion, lt::kSNCurvesPiecewiseLinear, "m");
    const ImportColumn k = importColumn(conversion, lt::kSNCurvesPiecewiseLinear, "K");
    const ImportColumn n1 = importColumn(conversion, lt::kSNCurvesPiecewiseLinear, "N1");
    const ImportColumn n2 = importColumn(conversion, lt::kSNCurvesPiecewiseLinear, "N2");
    for (std::size_t r = 0; v.next(); ++r) {
        // The first row names the curve; the others continue it.
        set(conversion, name, r == 0 ? kLegacyCurve : "");
        set(conversion, m, v.at(lt_column::SNCurvePiecewiseLinearDefine::kM));
        set(conversion, k, v.at(lt_column::SNCurvePiecewiseLinearDefine::kK));
        set(conversion, n1, v.at(lt_column::SNCurvePiecewiseLinearDefine::kN1));
        set(conversion, n2, v.at(lt_column::SNCurvePiecewiseLinearDefine::kN2));
    }
    emptyMenu(conversion, *legacy);
    return true;
}

// The set name of the i-th legacy hot spot (from 1).
std::string hotSpotName(std::size_t i) { return "HotSpot" + std::to_string(i); }

// The legacy stress data stands for every hot spot made from the legacy hot
// spots: one fatigue-data row for each that the fatigue data do not hold yet.
bool convertStressData(Conversion& conversion, std::size_t hotSpots) {
    const Menu* legacy = nullptr;
    std::optional<MenuRows> rows;
    if (!readRowsIfData(conversion, lt::kStressDataDefine, legacy, rows)) return false;
    if (!legacy) return true;
    MenuRows& v = *rows;
    v.next();  // the first row; a menu without rows gives empty texts
    // The count comes from the legacy hot spot menu alone. It is also 0 when that menu failed its
    // check, so the warning can appear along with that error.
    if (hotSpots == 0) {
        conversion.log.warning(*legacy, "The stress data were not used because no hot spots were given.");
    } else {
        // Set names the fatigue data hold already (sets are matched without regard
        // to case).
        NoCaseSet held;
        // The names are collected before the loop below adds rows, so the set holds just what the
        // fatigue data contained beforehand. The rows added here need no entry, as each index
        // gives a different name.
        if (const Menu* data = conversion.catalogue.findMenu(lt::kHotSpotsFatigueData)) {
            const CellList& names = conversion.catalogue.cells(*data, lt_column::HotSpotsFatigueData::kSetName);
            CellList::Cursor cursor(names);
            for (std::size_t r = 0; r < names.size(); ++r) held.emplace(cursor.next());
        }
        const ImportColumn dataSet = importColumn(conversion, lt::kHotSpotsFatigueData, "Set Name");
        const ImportColumn curve = importColumn(conversion, lt::kHotSpotsFatigueData, "S-N Curve");
        const ImportColumn scf = importColumn(conversion, lt::kHotSpotsFatigueData, "SCF");
        const ImportColumn stress = importColumn(conversion, lt::kHotSpotsFatigueData, "Stress Type");
        const ImportColumn thickness = importColumn(conversion, lt::kHotSpotsFatigueData, "Threshold Thickness");
        const ImportColumn exponent = importColumn(conversion, lt::kHotSpotsFatigueData, "Exponent");
        // Each new row repeats the same first legacy row under another set name. With three hot
        // spots and "hotspot2" already held, rows are added for HotSpot1 and HotSpot3 only. The
        // numbering from 1 must match the names given in convertHotSpots.
        for (std::size_t i = 1; i <= hotSpots; ++i) {
            const std::string name = hotSpotName(i);
            if (held.contains(name)) continue;
            set(conversion, dataSet, name);
            set(conversion, curve, kLegacyCurve);
            set(conversion, scf, v.at(lt_column::StressDataDefine::kStressConcentrationFactor));
            set(conversion, stress, v.at(lt_column::StressDataDefine::kStressType));
            set(conversion, thickness, v.at(lt_column::StressDataDefine::kThresholdThickness));
            leaveImportCellEmpty(conversion, exponent);  // the column's default applies
        }
    }
    // Stands outside the branch because this value belongs to no hot spot: it is carried over even
    // when the stress data were otherwise unused. It must still precede emptyMenu, which ends the
    // life of the row.
    setImportCell(conversion, ids::lifetime::menu::kStressSpectraDefine, "Stress Histogram Range Index",
                  v.at(lt_column::StressDataDefine::kStressHistogramRangeIndex),
                  ImportFlag::Overwrite);
    emptyMenu(conversion, *legacy);
    return true;
}

// The caller opens the rows, since it needs their number for the stress data before they are
// consumed here. `rows` may be null only when `legacy` is null; it is dereferenced right after
// that test. One legacy row is spread over up to three menus, joined by the generated set name.
bool convertHotSpots(Conversion& conversion, const Menu* legacy, MenuRows* rows) {
    if (!legacy) return true;
    MenuRows& v = *rows;
    const ImportColumn setName = importColumn(conversion, lt::kHotSpotsDefine_7012, "Set Name");
    const ImportColumn elements = importColumn(conversion, lt::kHotSpotsDefine_7012, "Elements");
    const ImportColumn node = importColumn(conversion, lt::kHotSpotsDefine_7012, "Local node");
    const ImportColumn propertySet = importColumn(conversion, lt::kDefineStressProperties, "Set Name");
    const ImportColumn outside = importColumn(conversion, lt::kDefineStressProperties, "Do");
    const ImportColumn inside = importColumn(conversion, lt::kDefineStressProperties, "Di");
    const ImportColumn area = importColumn(conversion, lt::kDefineStressProperties, "A");
    const ImportColumn iyy = importColumn(conversion, lt::kDefineStressProperties, "Iyy");
    const ImportColumn izz = importColumn(conversion, lt::kDefineStressProperties, "Izz");
    const ImportColumn histogramSet = importColumn(conversion, lt::kHotSpotsHistogramData, "Set Name");
    const ImportColumn histogram = importColumn(conversion, lt::kHotSpotsHistogramData, "Stress Histogram");
    const ImportColumn point = importColumn(conversion, lt::kHotSpotsHistogramData, "Stress Point");
    namespace c = lt_column::HotSpotsDefine_7504;
    for (std::size_t r = 0; v.next(); ++r) {
        // The row index starts at 0 and the names at 1, so the first row becomes HotSpot1, the
        // same name convertStressData gives its first fatigue-data row.
        const std::string name = hotSpotName(r + 1);
        set(conversion, setName, name);
        set(conversion, elements, v.at(c::kElement));
        set(conversion, node, v.at(c::kLocalNode));
        if (!v.at(c::kDe).empty() || !v.at(c::kDi).empty() || !v.at(c::kA).empty() || !v.at(c::kI).empty()) {
            set(conversion, propertySet, name);
            set(conversion, outside, v.at(c::kDe));
            set(conversion, inside, v.at(c::kDi));
            set(conversion, area, v.at(c::kA));
            set(conversion, iyy, v.at(c::kI));
            set(conversion, izz, v.at(c::kI));
        }
        set(conversion, histogramSet, name);
        set(conversion, histogram, v.at(c::kStressHistogram));
        set(conversion, point, v.at(c::kStressPoint));
    }
    emptyMenu(conversion, *legacy);
    return true;
}

// The legacy channels go to the channels of mode 2 in bin set "Default"; only then
// do the bins of mode 1 move to the bins of mode 2 as well.
bool convertChannels(Conversion& conversion) {
    const Menu* legacy = nullptr;
    std::optional<MenuRows> v;
    if (!readRowsIfData(conversion, lt::kChannelsDefine, legacy, v)) return false;
    if (!legacy) return true;
    const ImportColumn binSet = importColumn(conversion, lt::kChannelsDefineMode2, "Bin Set");
    const ImportColumn channel = importColumn(conversion, lt::kChannelsDefineMode2, "Channel Number");
    while (v->next()) {
        set(conversion, binSet, "Default");
        set(conversion, channel, v->at(lt_column::ChannelsDefine::kChannelNumber));
    }
    emptyMenu(conversion, *legacy);

    // The channels have already been moved and emptied at this point. A failed check of the bins
    // therefore returns false with the channel rows kept in their new menu.
    const Menu* bins = nullptr;
    std::optional<MenuRows> b;
    if (!readRowsIfData(conversion, lt::kBinsDefine, bins, b)) return false;
    if (!bins) return true;
    const ImportColumn bin = importColumn(conversion, lt::kBinsDefineMode2, "Bin Set");
    const ImportColumn divisions =
        importColumn(conversion, lt::kBinsDefineMode2, "Divisions for Stress Histogram Output");
    // All bin rows go to the same "Default" set that the channels above were given; that shared
    // text is what joins the two menus.
    while (b->next()) {
        set(conversion, bin, "Default");
        set(conversion, divisions, b->at(lt_column::BinsDefine::kDivisionsForStressHistogramOutput));
    }
    emptyMenu(conversion, *bins);
    return true;
}

}  // namespace

// Returns false if any converter failed, yet the others still run, so one import reports the
// errors of all the menus.
bool convertLifeTimeImport(Conversion& conversion) {
    setConversionMenus(conversion, conversion.catalogue.menus());
    bool ok = convertLinearCurve(conversion);
    // The call stands to the left of && on purpose: with `ok` first, an earlier failure would
    // short-circuit and skip this converter.
    ok = convertPiecewiseCurve(conversion) && ok;
    // The legacy hot spots are read first: the stress data stand for the sets made from them.
    const Menu* hotSpots = nullptr;
    // This reader stays open while convertStressData runs. That is sound only because
    // convertStressData neither writes nor empties the legacy hot spot menu.
    std::optional<MenuRows> spots;
    const bool spotsRead = readRowsIfData(conversion, lt::kHotSpotsDefine_7504, hotSpots, spots);
    ok = convertStressData(conversion, hotSpots ? spots->rows() : 0) && ok;
    // Only a failed read skips the hot spots; failures of earlier converters do not, as `ok` comes
    // last. The pointer passed is null exactly when the menu is, as convertHotSpots requires.
    ok = spotsRead && convertHotSpots(conversion, hotSpots, hotSpots ? &*spots : nullptr) && ok;
    ok = convertChannels(conversion) && ok;
    // Comes after the last converter because they fill only some columns of a menu and may add
    // different numbers of rows. It also runs after a failure, since the other converters may have
    // written cells.
    equaliseRowCounts(conversion);
    return ok;
}

// ---------------------------------------------------------------------------
// LifeFrequency

namespace {

namespace lf = ids::life_frequency;

// Only the first row counts, as the target takes a single file name.
bool convertModelName(Conversion& conversion) {
    const Menu* legacy = nullptr;
    std::optional<MenuRows> v;
    if (!readRowsIfData(conversion, lf::menu::kNameOfPellion3DFile, legacy, v)) return false;
    if (!legacy) return true;
    v->next();  // the first row; a menu without rows gives empty texts
    setImportCell(conversion, lf::menu::kNameOfKelvaneFile, "Kelvane File",
                  v->at(ids::life_frequency::column::NameOfPellion3DFile::kPellion3DFile));
    emptyMenu(conversion, *legacy);
    return true;
}

// Copies row for row in the legacy order; no row is skipped, so an analysis and its percentage
// stay paired.
bool convertPreRunAnalyses(Conversion& conversion) {
    const Menu* legacy = nullptr;
    std::optional<MenuRows> v;
    if (!readRowsIfData(conversion, lf::menu::kPreRunAnalyses_9031, legacy, v)) return false;
    if (!legacy) return true;
    const ImportColumn analysis = importColumn(conversion, lf::menu::kPreRunAnalyses_9013, "Kelvane Analysis");
    const ImportColumn percentage = importColumn(conversion, lf::menu::kPreRunAnalyses_9013, "% Annual Occurence");
    while (v->next()) {
        set(conversion, analysis, v->at(ids::life_frequency::column::PreRunAnalyses_9031::kPellion3DAnalysis));
        set(conversion, percentage, v->at(ids::life_frequency::column::PreRunAnalyses_9031::kAnnualOccurence));
    }
    emptyMenu(conversion, *legacy);
    return true;
}

bool convertPreRunAnalysesWithRaos(Conversion& conversion) {
    const Menu* legacy = nullptr;
    std::optional<MenuRows> rows;
    if (!readRowsIfData(conversion, lf::menu::kPreRunAnalysesWithRAOs_9032, legacy, rows)) return false;
    if (!legacy) return true;
    MenuRows& v = *rows;
    namespace legacy_column = ids::life_frequency::column::PreRunAnalysesWithRAOs_9032;
    // Source and target are two menu ids of the same title, told apart by their number: rows are
    // read from 9032 and written to 9014.
    const int target = lf::menu::kPreRunAnalysesWithRAOs_9014;
    const ImportColumn hs = importColumn(conversion, target, "Hs");
    const ImportColumn tz = importColumn(conversion, target, "Tz/Tp");
    const ImportColumn direction = importColumn(conversion, target, "Direction");  // keyword back to its text
    const ImportColumn analysis = importColumn(conversion, target, "Kelvane Analysis");
    while (v.next()) {
        set(conversion, hs, v.at(legacy_column::kHs));
        set(conversion, tz, v.at(legacy_column::kTzTp));
        set(conversion, direction, v.at(legacy_column::kDirection));
        set(conversion, analysis, v.at(legacy_column::kPellion3DAnalysis));
    }
    emptyMenu(conversion, *legacy);
    return true;
}

}  // namespace

bool convertLifeFrequencyImport(Conversion& conversion) {
    setConversionMenus(conversion, conversion.catalogue.menus());
    // The legacy "Mode of Operation" chose the postprocessor modes. The reader
    // recognises legacy options without recording them, so this option always
    // stands at its first value and the mapping never fires; it is kept for the
    // day the reader records them.
    bool ok = true;
    // Two legacy values each have a counterpart; for any other value the current option is left as
    // it stands.
    switch (conversion.catalogue.optionValue(lf::option::kModeOfOperation_9032)) {
    case lf::value::ModeOfOperation_9032::kPostprocessorMode:
        setImportOption(conversion, lf::option::kModeOfOperation_9029,
                        lf::value::ModeOfOperation_9029::kPostprocessorWithStressSpectraMode);
        break;
    case lf::value::ModeOfOperation_9032::kPostprocessorModeRAOs:
        setImportOption(conversion, lf::option::kModeOfOperation_9029,
                        lf::value::ModeOfOperation_9029::kPostprocessorWithRAOsMode);
        break;
    default:
        break;
    }
    ok = convertModelName(conversion) && ok;
    ok = convertPreRunAnalyses(conversion) && ok;
    ok = convertPreRunAnalysesWithRaos(conversion) && ok;  // runs whatever the others returned
    equaliseRowCounts(conversion);
    return ok;
}

// ---------------------------------------------------------------------------
// Histogram

bool convertHistogramImport(Conversion& conversion) {
    namespace hm = ids::histogram::menu;
    setConversionMenus(conversion, conversion.catalogue.menus());
    const Menu* legacy = nullptr;
    std::optional<MenuRows> v;
    bool ok = readRowsIfData(conversion, hm::kDataPellion3DFiles, legacy, v);
    // A failed read and a menu without data both skip the move, but only the first makes the
    // result false. The emptying sits inside this branch because `legacy` is null otherwise.
    if (ok && legacy) {
        const ImportColumn analysis = importColumn(conversion, hm::kDataKelvaneFiles, "Kelvane Analysis");
        const ImportColumn percentage = importColumn(conversion, hm::kDataKelvaneFiles, "% Occurrence");
        while (v->next()) {
            set(conversion, analysis, v->at(ids::histogram::column::DataPellion3DFiles::kPellion3DAnalysis));
            set(conversion, percentage, v->at(ids::histogram::column::DataPellion3DFiles::kOccurrence));
        }
        emptyMenu(conversion, *legacy);
    }
    equaliseRowCounts(conversion);
    return ok;
}

}  // namespace kv3d
