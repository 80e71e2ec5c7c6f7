#include "fatigue/lifetime.h"

#include <cstdlib>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "fatigue/fatigue_common.h"
#include "platform/text_file.h"
#include "writer_common/menu_access.h"
#include "writer_common/messages.h"

namespace kv3d {

namespace {

namespace menu = ids::lifetime::menu;
namespace option = ids::lifetime::option;
namespace value = ids::lifetime::value;

// Columns of the menus read here, by menu.
namespace column = ids::lifetime::column;
namespace seastate = column::SeastateFileDefine;
namespace spectra = column::StressSpectraDefine;
namespace histogram_output = column::HistogramOutputSpecify;
namespace hot_spot = column::HotSpotsDefine_7012;
namespace histogram_data = column::HotSpotsHistogramData;
namespace fatigue = column::HotSpotsFatigueData;
namespace properties = column::DefineStressProperties;
// "Bins - Define - Mode 2" and "Channels - Define - Mode 2": a bin set and a value.
namespace binned {
constexpr std::size_t kBinSet = column::BinsDefineMode2::kBinSet;
constexpr std::size_t kValue = column::BinsDefineMode2::kDivisionsForStressHistogramOutput;
static_assert(column::ChannelsDefineMode2::kBinSet == kBinSet && column::ChannelsDefineMode2::kChannelNumber == kValue);
}  // namespace binned
// The curve name column, the same in the three curve menus.
constexpr std::size_t kCurveNameColumn = column::SNCurvesLinear::kCurveName;
static_assert(column::SNCurvesPiecewiseLinear::kCurveName == kCurveNameColumn &&
              column::SNCurvesDataPairs::kCurveName == kCurveNameColumn);

// The hot-spot set names of "Hot Spots - Define", upper-cased: the set membership
// test. None when the menu holds no data or fails its check (reported by the
// hot-spot data block, not here).
std::unordered_set<std::string> hotSpotSets(Conversion& conversion) {
    std::unordered_set<std::string> names;
    const Menu* sets = conversion.catalogue.findMenu(menu::kHotSpotsDefine_7012);
    ValueList values;
    std::string failure;
    if (holdsData(conversion, sets) && menuColumnQuiet(conversion, *sets, hot_spot::kSetName, values, failure))
        for (const std::string& name : values) names.insert(toUpper(name));
    return names;
}

// Menu "Stress Spectra - Define" resolved for one block; false after its ERROR.
bool stressSpectra(BlockContext& context, const Menu*& spectraMenu, MenuValues& values) {
    spectraMenu = context.menu(menu::kStressSpectraDefine);
    if (!holdsData(context.conversion, spectraMenu)) {
        context.log().error(spectraMenu, messages::kDataMustBeSpecified);
        return false;
    }
    return menuData(context.conversion, *spectraMenu, values);
}

long integerOf(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

// Rows grouped by their bin set (compared exactly), groups in the order of their
// first rows.
std::vector<std::vector<std::size_t>> groupByBinSet(const MenuValues& values) {
    std::vector<std::vector<std::size_t>> groups;
    std::unordered_map<std::string, std::size_t> groupOf;
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const auto [it, added] = groupOf.emplace(values.at(binned::kBinSet, r), groups.size());
        if (added) groups.emplace_back();
        groups[it->second].push_back(r);
    }
    return groups;
}

}  // namespace

bool writeLifetimeSeastates(BlockContext& context) {
    const Menu* files = context.menu(menu::kSeastateFileDefine);
    if (!holdsData(context.conversion, files)) {
        context.log().error(files, messages::kDataMustBeSpecified);
        return false;
    }
    MenuValues values;
    if (!menuData(context.conversion, *files, values)) return false;
    for (std::size_t r = 0; r < values.rows(); ++r)
        context.out.print(" %s\n %s\n", values.at(seastate::kFileName, r).c_str(),
                          values.at(seastate::kPercentageOccurance, r).c_str());
    return true;
}

bool writeLifetimeName(BlockContext& context) {
    const Menu* title = context.menu(menu::kTitleSpecify);
    if (!holdsData(context.conversion, title)) return true;
    MenuValues values;
    if (!menuData(context.conversion, *title, values)) return false;
    context.out.print("\n*%s\n", "NAME");
    context.out.print(" %s\n", values.at(column::TitleSpecify::kTitle, 0).c_str());
    return true;
}

bool writeLifetimeSnCurves(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    out.print("\n*%s\n", "S-N CURVE");
    bool ok = true;
    MenuValues values;
    if (const Menu* linear = context.menu(menu::kSNCurvesLinear); holdsData(conversion, linear)) {
        if (menuData(conversion, *linear, values)) {
            for (std::size_t r = 0; r < values.rows(); ++r) {
                using namespace column::SNCurvesLinear;
                out.print(" CURVE=%s, TYPE=%s\n", values.at(kCurveName, r).c_str(), "LOG-LINEAR");
                out.print(" %s, %s, %s\n", values.at(kM, r).c_str(), values.at(kK, r).c_str(),
                          values.at(kEnduranceLimit, r).c_str());
            }
        } else {
            ok = false;
        }
    }
    if (const Menu* piecewise = context.menu(menu::kSNCurvesPiecewiseLinear); holdsData(conversion, piecewise)) {
        if (menuData(conversion, *piecewise, values)) {
            for (std::size_t r = 0; r < values.rows(); ++r) {
                using namespace column::SNCurvesPiecewiseLinear;
                if (!values.at(kCurveName, r).empty())
                    out.print(" CURVE=%s, TYPE=%s\n", values.at(kCurveName, r).c_str(), "LOG-LINEAR");
                out.print(" %s, %s, %s, %s\n", values.at(kM, r).c_str(), values.at(kK, r).c_str(),
                          values.at(kN1, r).c_str(), values.at(kN2, r).c_str());
            }
        } else {
            ok = false;
        }
    }
    if (const Menu* pairs = context.menu(menu::kSNCurvesDataPairs); holdsData(conversion, pairs)) {
        if (menuData(conversion, *pairs, values)) {
            for (std::size_t r = 0; r < values.rows(); ++r) {
                using namespace column::SNCurvesDataPairs;
                if (!values.at(kCurveName, r).empty())
                    out.print(" CURVE=%s, TYPE=%s\n", values.at(kCurveName, r).c_str(), "DATA PAIRS");
                out.print(" %s, %s\n", values.at(kS, r).c_str(), values.at(kN, r).c_str());
            }
        } else {
            ok = false;
        }
    }
    return ok;
}

bool writeLifetimeFatigueData(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* data = context.menu(menu::kHotSpotsFatigueData);
    if (!holdsData(conversion, data)) {
        conversion.log.error(data, messages::kDataMustBeSpecified);
        return false;
    }
    // Printed row by row from the cells, without a copy of the menu.
    MenuRows values(conversion, *data);
    if (!values.ok()) return false;
    context.out.print("\n*%s\n", "FATIGUE DATA");

    const std::unordered_set<std::string> sets = hotSpotSets(conversion);
    // The curve names of the three curve menus, upper-cased (the key row lookup
    // matches without regard to case), each menu's name column resolved once.
    std::unordered_set<std::string> curves;
    for (int curveMenu : {menu::kSNCurvesLinear, menu::kSNCurvesPiecewiseLinear, menu::kSNCurvesDataPairs}) {
        const Menu* m = context.menu(curveMenu);
        if (!holdsData(conversion, m)) continue;
        if (const std::optional<ValueList> names = resolveColumn(conversion, *m, kCurveNameColumn))
            for (const std::string& name : *names) curves.insert(toUpper(name));
    }

    bool ok = true;
    TextFile& out = context.out;
    for (std::size_t r = 0; values.next(); ++r) {
        const std::string_view name = values.at(fatigue::kSetName);
        if (sets.count(toUpper(name))) {
            out.put(" SET=");
            out.put(name);
            out.put('\n');
        } else {
            conversion.log.error(*data, static_cast<int>(r) + 1,
                                 "All sets for which data are specified must also appear inthe "
                                 "'Hot Spots - Define' menu");
            ok = false;
        }
        const std::string_view curve = values.at(fatigue::kSNCurve);
        if (!curves.count(toUpper(curve))) {
            conversion.log.error(*data, format("The SN-Curve name '%s' is not defined.\n",
                                               std::string(curve).c_str()));
            ok = false;
        }
        out.put(" CURVE=");
        out.put(curve);
        out.put(", SCF=");
        out.put(values.at(fatigue::kSCF));
        out.put(", STRESS=");
        out.put(values.at(fatigue::kStressType));
        const std::string_view thickness = values.at(fatigue::kThresholdThickness);
        if (numberOf(thickness) > 1e-10) {
            out.put(", TB=");
            out.put(thickness);
            out.put(", EXPONENT=");
            out.put(values.at(fatigue::kExponent));
        }
        out.put("\n");
    }
    return ok;
}

bool writeLifetimeTdOptions(BlockContext& context) {
    const Menu* spectraMenu = nullptr;
    MenuValues values;
    if (!stressSpectra(context, spectraMenu, values)) return false;
    context.out.print("\n*%s\n", "TD OPTIONS");
    const std::string& scale = values.at(spectra::kScaleFactorForStress, 0);
    if (!scale.empty())
        context.out.print(" %s, ENSEMBLES=%s, SCALE=%s\n", values.at(spectra::kStartTime, 0).c_str(),
                          values.at(spectra::kNumberOfEnsembles, 0).c_str(), scale.c_str());
    else
        context.out.print(" %s, ENSEMBLES=%s\n", values.at(spectra::kStartTime, 0).c_str(),
                          values.at(spectra::kNumberOfEnsembles, 0).c_str());
    return true;
}

bool writeLifetimePdf(BlockContext& context) {
    const Menu* spectraMenu = nullptr;
    MenuValues values;
    if (!stressSpectra(context, spectraMenu, values)) return false;
    context.out.print("\n*%s\n", "PDF");
    context.out.print(" PDF=%s\n", toUpper(values.at(spectra::kProbabilityDensityFunction, 0)).c_str());
    return true;
}

bool writeLifetimeHistogram(BlockContext& context) {
    const Menu* spectraMenu = nullptr;
    MenuValues values;
    if (!stressSpectra(context, spectraMenu, values)) return false;
    context.out.print("\n*%s\n", "HISTOGRAM");
    context.out.print(" %s\n", values.at(spectra::kStressHistogramRangeIndex, 0).c_str());
    return true;
}

bool writeLifetimeHotSpotData(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* sets = context.menu(menu::kHotSpotsDefine_7012);
    if (!holdsData(conversion, sets)) {
        conversion.log.error(sets, "No Hot Spots defined.");
        return false;
    }
    context.out.print("\n*%s\n", "HOT SPOT DATA");
    MenuValues hotSpots;
    if (!menuData(conversion, *sets, hotSpots)) return false;
    MenuValues histograms;
    const Menu* histogramMenu = context.menu(menu::kHotSpotsHistogramData);
    if (holdsData(conversion, histogramMenu) && !menuData(conversion, *histogramMenu, histograms)) return false;
    if (hotSpots.rows() == 0) return true;
    if (hotSpots.at(hot_spot::kSetName, 0).empty()) {
        conversion.log.error(*sets, "You must specify an element set in row 1.");
        return false;
    }
    // First histogram row of each set, by upper-cased name.
    std::unordered_map<std::string, std::size_t> histogramRow;
    for (std::size_t r = 0; r < histograms.rows(); ++r)
        histogramRow.emplace(toUpper(histograms.at(histogram_data::kSetName, r)), r);

    bool failed = false;
    for (std::size_t r = 0; r < hotSpots.rows() && !failed; ++r) {
        const std::string& name = hotSpots.at(hot_spot::kSetName, r);
        if (!name.empty()) {
            if (equalsNoCase(name, "ALL")) {
                conversion.log.error(*sets, "You may not redefine set \"All\"");
                failed = true;  // this row is still completed
            }
            context.out.print(" SET=%s", name.c_str());
            if (const auto found = histogramRow.find(toUpper(name)); found != histogramRow.end()) {
                const std::string& histogram = histograms.at(histogram_data::kStressHistogram, found->second);
                const std::string& point = histograms.at(histogram_data::kStressPoint, found->second);
                context.out.print(", HISTOGRAM=%s", histogram.c_str());
                if (histogram == "YES" && !point.empty()) context.out.print(", LOCATION=%s", point.c_str());
            }
            context.out.put("\n");
        }
        printElementList(context.out, hotSpots.at(hot_spot::kElements, r), hotSpots.at(hot_spot::kLocalNode, r),
                         ElementTokens::PositiveIntegers);
    }
    return !failed;
}

bool writeLifetimeBins(BlockContext& context) {
    const Menu* bins = context.menu(menu::kBinsDefine);
    if (!holdsData(context.conversion, bins)) return true;
    MenuValues values;
    if (!menuData(context.conversion, *bins, values)) return false;
    context.out.print("\n*%s\n", "BINS");
    for (std::size_t r = 0; r < values.rows(); ++r)
        context.out.print(" %s\n", values.at(column::BinsDefine::kDivisionsForStressHistogramOutput, r).c_str());
    return true;
}

bool writeLifetimeProperties(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* stress = context.menu(menu::kDefineStressProperties);
    if (!holdsData(conversion, stress)) return true;
    // Printed row by row from the cells, without a copy of the menu.
    MenuRows rows(conversion, *stress);
    if (!rows.ok()) return false;
    context.out.print("\n*%s\n", "PROPERTIES");
    const std::unordered_set<std::string> sets = hotSpotSets(conversion);

    bool ok = true;
    bool allSeen = false;
    for (std::size_t r = 0; rows.next(); ++r) {
        const std::string_view name = rows.at(properties::kSetName);
        const bool all = equalsNoCase(name, "ALL");
        if ((all || allSeen) && r > 0) {
            conversion.log.error(*stress,
                                 "If properties are defined for set \"All\" then they may not also be "
                                 "specified for other sets.");
            return false;
        }
        allSeen = allSeen || all;
        if (!all && !sets.count(toUpper(name))) {
            conversion.log.error(*stress,
                                 "All sets for which data are specified must also appear in the 'Hot "
                                 "Spots - Define' menu");
            ok = false;
            continue;
        }
        const std::string_view iyy = rows.at(properties::kIyy);
        const std::string_view izz = rows.at(properties::kIzz);
        TextFile& out = context.out;
        out.put(" SET=");
        out.put(name);
        out.put("\n ");
        for (const std::string_view value : {rows.at(properties::kDo), rows.at(properties::kDi),
                                             rows.at(properties::kA), iyy}) {
            out.put(value);
            out.put(", ");
        }
        out.put(equalsNoCase(izz, "Iyy") ? iyy : izz);
        out.put('\n');
    }
    return ok;
}

bool writeLifetimeFileType(BlockContext& context) {
    context.out.print("\n*%s\n", "FILE TYPE");
    switch (context.option(option::kFileType)) {
    case value::FileType::kBinary: context.out.put(" TYPE=BINARY\n"); break;
    case value::FileType::kASCII: context.out.put(" TYPE=ASCII\n"); break;
    case value::FileType::kImport: context.out.put(" TYPE=IMPORT\n"); break;
    default: break;
    }
    return true;
}

bool writeLifetimeHistogramOutput(BlockContext& context) {
    const Menu* output = context.menu(menu::kHistogramOutputSpecify);
    if (!holdsData(context.conversion, output)) {
        context.log().error(output, messages::kDataMustBeSpecified);
        return false;
    }
    MenuValues values;
    if (!menuData(context.conversion, *output, values)) return false;
    context.out.print("\n*%s\n", "HISTOGRAM OUTPUT");
    context.out.print(" %s, %s, %s\n", values.at(histogram_output::kNumberOfChannels, 0).c_str(),
                      values.at(histogram_output::kStartTime, 0).c_str(),
                      values.at(histogram_output::kScaleFactor, 0).c_str());
    return true;
}

bool writeLifetimeChannels(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* channels = context.menu(menu::kChannelsDefineMode2);
    if (!holdsData(conversion, channels)) {
        conversion.log.error(channels, messages::kDataMustBeSpecified);
        return false;
    }
    MenuValues values;
    if (!menuData(conversion, *channels, values)) return false;
    context.out.print("\n*%s\n", "CHANNELS");

    // The channel range: 1 to the number of channels; nothing is valid when that
    // number cannot be resolved.
    long count = 0;
    const Menu* output = context.menu(menu::kHistogramOutputSpecify);
    MenuValues outputValues;
    std::string failure;
    if (holdsData(conversion, output) && menuDataQuiet(conversion, *output, outputValues, failure))
        count = integerOf(outputValues.at(histogram_output::kNumberOfChannels, 0));
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const long channel = integerOf(values.at(binned::kValue, r));
        if (channel < 1 || channel > count) {
            conversion.log.error(*channels,
                                 "Channels must be greater than 0 and less than or equal to the total "
                                 "number of channels defined in the menu \"Histogram Output - Specify\"");
            return false;
        }
    }
    for (const std::vector<std::size_t>& group : groupByBinSet(values)) {
        context.out.print(" SET=%s\n", values.at(binned::kBinSet, group.front()).c_str());
        for (std::size_t r : group) context.out.print(" %s\n", values.at(binned::kValue, r).c_str());
    }
    return true;
}

bool writeLifetimeBinSets(BlockContext& context) {
    const Menu* bins = context.menu(menu::kBinsDefineMode2);
    if (!holdsData(context.conversion, bins)) return true;
    MenuValues values;
    if (!menuData(context.conversion, *bins, values)) return false;
    context.out.print("\n*%s\n", "BINS");
    for (const std::vector<std::size_t>& group : groupByBinSet(values)) {
        context.out.print(" BIN_SET=%s\n", values.at(binned::kBinSet, group.front()).c_str());
        for (std::size_t r : group) context.out.print(" %s\n", values.at(binned::kValue, r).c_str());
    }
    return true;
}

bool writeLifetimeMode1File(BlockContext& context) {
    return runBlocks(context, {writeLifetimeName,
                               writeLifetimeSnCurves,
                               writeLifetimeFatigueData,
                               writeLifetimeTdOptions,
                               writeLifetimePdf,
                               writeLifetimeHistogram,
                               writeLifetimeHotSpotData,
                               writeLifetimeBins,
                               writeLifetimeProperties});
}

bool writeLifetimeMode2File(BlockContext& context) {
    return runBlocks(context, {writeLifetimeName,
                               writeLifetimeFileType,
                               writeLifetimeHistogramOutput,
                               writeLifetimeChannels,
                               writeLifetimeBinSets});
}

}  // namespace kv3d
