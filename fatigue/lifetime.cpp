#include "fatigue/lifetime.h"

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "base/text_keys.h"
#include "catalogue/tables/ids.h"
#include "fatigue/fatigue_common.h"
#include "fatigue/first_row_texts.h"
#include "fatigue/name_lookup.h"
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

// The hot-spot set names of "Hot Spots - Define", matched without regard to case:
// the set membership test. None when the menu holds no data or fails its check
// (reported by the hot-spot data block, not here). Read on first use, once for
// the blocks of a keyword file that test membership; each block walks its own
// rows in the order of the menu (see NameLookup).
class HotSpotSets {
public:
    NameLookup<true>& names(Conversion& conversion) {
        if (read_) return lookup_;
        read_ = true;
        const Menu* sets = conversion.catalogue.findMenu(menu::kHotSpotsDefine_7012);
        std::string failure;
        if (holdsData(conversion, sets) && menuResolvesQuiet(conversion, *sets, failure))
            lookup_.open(conversion, *sets, hot_spot::kSetName);
        return lookup_;
    }

private:
    bool read_ = false;
    NameLookup<true> lookup_;
};

// Menu "Stress Spectra - Define" resolved for one block; false after its ERROR.
bool stressSpectra(BlockContext& context, const Menu*& spectraMenu, MenuValues& values) {
    // Called by the TD OPTIONS, PDF and HISTOGRAM blocks before they print their headings, so a
    // missing menu leaves none of the three in the file. They then read row 0 only; further rows
    // of the menu have no effect.
    spectraMenu = context.menu(menu::kStressSpectraDefine);
    if (!holdsData(context.conversion, spectraMenu)) {
        context.log().error(spectraMenu, messages::kDataMustBeSpecified);
        return false;
    }
    return menuData(context.conversion, *spectraMenu, values);
}

// Reads the leading whole number and ignores what follows, so "12.7" gives 12. Text without a
// leading number gives 0, which the channel range test rejects because channels start at 1.
long integerOf(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

// One output line: the lead, the values separated by ", ", the tail, then "\n".
void putLine(TextFile& out, std::string_view lead, std::initializer_list<std::string_view> values,
             std::string_view tail) {
    out.put(lead);
    const char* separator = "";
    for (const std::string_view value : values) {
        out.put(separator);
        out.put(value);
        separator = ", ";
    }
    out.put(tail);
    out.put('\n');
}

// The values of a binned menu grouped by their bin set (compared exactly), groups
// in the order of their first rows, each printed as a head line with the set's
// name and a line per value.
class BinGroups {
public:
    void add(std::string_view set, std::string value) {
        auto found = groupOf_.find(set);
        if (found == groupOf_.end()) {
            found = groupOf_.emplace(std::string(set), groups_.size()).first;
            groups_.push_back(Group{std::string(set), {}});
        }
        groups_[found->second].values.push_back(std::move(value));
    }
    void print(TextFile& out, std::string_view head) const {
        for (const Group& group : groups_) {
            out.put(head);
            out.put(group.name);
            out.put('\n');
            for (const std::string& value : group.values) {
                out.put(' ');
                out.put(value);
                out.put('\n');
            }
        }
    }

private:
    struct Group {
        std::string name;
        std::vector<std::string> values;
    };
    std::vector<Group> groups_;
    TextMap<std::size_t> groupOf_;
};

}  // namespace

bool writeLifetimeSeastates(BlockContext& context) {
    const Menu* files = context.menu(menu::kSeastateFileDefine);
    if (!holdsData(context.conversion, files)) {
        context.log().error(files, messages::kDataMustBeSpecified);
        return false;
    }
    MenuRows rows(context.conversion, *files);
    if (!rows.ok()) return false;
    TextFile& out = context.out;
    while (rows.next()) {
        out.put(' ');
        out.put(rows.at(seastate::kFileName));
        out.put("\n ");
        out.put(rows.at(seastate::kPercentageOccurance));
        out.put('\n');
    }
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
    // Each menu printed row by row from its cells, without a copy.
    if (const Menu* linear = context.menu(menu::kSNCurvesLinear); holdsData(conversion, linear)) {
        MenuRows rows(conversion, *linear);
        ok = rows.ok() && ok;
        while (rows.next()) {
            using namespace column::SNCurvesLinear;
            putLine(out, " CURVE=", {rows.at(kCurveName)}, ", TYPE=LOG-LINEAR");
            putLine(out, " ", {rows.at(kM), rows.at(kK), rows.at(kEnduranceLimit)}, "");
        }
    }
    if (const Menu* piecewise = context.menu(menu::kSNCurvesPiecewiseLinear); holdsData(conversion, piecewise)) {
        MenuRows rows(conversion, *piecewise);
        ok = rows.ok() && ok;
        while (rows.next()) {
            using namespace column::SNCurvesPiecewiseLinear;
            if (!rows.at(kCurveName).empty()) putLine(out, " CURVE=", {rows.at(kCurveName)}, ", TYPE=LOG-LINEAR");
            putLine(out, " ", {rows.at(kM), rows.at(kK), rows.at(kN1), rows.at(kN2)}, "");
        }
    }
    if (const Menu* pairs = context.menu(menu::kSNCurvesDataPairs); holdsData(conversion, pairs)) {
        MenuRows rows(conversion, *pairs);
        ok = rows.ok() && ok;
        while (rows.next()) {
            using namespace column::SNCurvesDataPairs;
            if (!rows.at(kCurveName).empty()) putLine(out, " CURVE=", {rows.at(kCurveName)}, ", TYPE=DATA PAIRS");
            putLine(out, " ", {rows.at(kS), rows.at(kN)}, "");
        }
    }
    return ok;
}

namespace {

bool fatigueData(BlockContext& context, HotSpotSets& hotSpots) {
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

    NameLookup<true>& sets = hotSpots.names(conversion);
    std::size_t guess = 0;
    // The curve names of the three curve menus, matched without regard to case (as
    // the key row lookup matches), each menu's name column resolved once.
    NameSet<true> curves;
    for (int curveMenu : {menu::kSNCurvesLinear, menu::kSNCurvesPiecewiseLinear, menu::kSNCurvesDataPairs}) {
        const Menu* m = context.menu(curveMenu);
        if (!holdsData(conversion, m)) continue;
        if (std::optional<ValueList> names = resolveColumn(conversion, *m, kCurveNameColumn))
            for (const std::string& name : *names) curves.add(name, {});
    }
    // Rows mostly repeat the curve of the row before: its answer is kept.
    std::string lastCurve;
    bool lastCurveKnown = false;

    bool ok = true;
    TextFile& out = context.out;
    for (std::size_t r = 0; values.next(); ++r) {
        const std::string_view name = values.at(fatigue::kSetName);
        if (sets.contains(name, guess)) {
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
        if (r == 0 || curve != lastCurve) {
            lastCurve.assign(curve);
            lastCurveKnown = curves.contains(curve);
        }
        if (!lastCurveKnown) {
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

}  // namespace

bool writeLifetimeFatigueData(BlockContext& context) {
    HotSpotSets hotSpots;
    return fatigueData(context, hotSpots);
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

namespace {

// The histogram and point texts of the first row of each set in "Hot Spots -
// Histogram Data", matched without regard to case, for the hot spots asking in
// turn. The menus mostly list their sets in the same order: while each set asked
// is the next histogram row's and the histogram rows' names rise (so that no row
// before repeats it), the answer is that row, read as the walk reaches it;
// otherwise a table of every set's first row answers from then on.
class HistogramTexts {
public:
    using Texts = FirstRowTexts<true, 2>::Texts;

    // `walk` is the menu read row by row (none when it holds no data).
    HistogramTexts(Conversion& conversion, const Menu& menu, std::optional<MenuRows>& walk)
        : conversion_(conversion), menu_(menu), walk_(walk) {}

    std::optional<Texts> find(std::string_view name) {
        if (!walk_) return std::nullopt;
        if (!table_) {
            if (walk_->next()) {
                const std::string_view held = walk_->at(histogram_data::kSetName);
                const bool rising = first_ || FirstRowTexts<true, 2>::sortsBefore(last_, held);
                first_ = false;
                if (rising && equalsNoCase(held, name)) {
                    last_.assign(held);
                    return Texts{walk_->at(histogram_data::kStressHistogram),
                                 walk_->at(histogram_data::kStressPoint)};
                }
            }
            // The table from the menu's first row, read again.
            table_.emplace();
            table_->reserve(walk_->rows());
            MenuRows rows(conversion_, menu_, MenuRows::Checked{});
            while (rows.next())
                table_->add(rows.at(histogram_data::kSetName),
                            {rows.at(histogram_data::kStressHistogram), rows.at(histogram_data::kStressPoint)});
        }
        return table_->find(name);
    }

private:
    Conversion& conversion_;
    const Menu& menu_;
    std::optional<MenuRows>& walk_;
    bool first_ = true;
    std::string last_;  // the name of the last row the walk answered with
    std::optional<FirstRowTexts<true, 2>> table_;
};

}  // namespace

bool writeLifetimeHotSpotData(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* sets = context.menu(menu::kHotSpotsDefine_7012);
    if (!holdsData(conversion, sets)) {
        conversion.log.error(sets, "No Hot Spots defined.");
        return false;
    }
    context.out.print("\n*%s\n", "HOT SPOT DATA");
    // The hot spots printed row by row from the cells, without a copy of the menu.
    MenuRows hotSpots(conversion, *sets);
    if (!hotSpots.ok()) return false;
    const Menu* histogramMenu = context.menu(menu::kHotSpotsHistogramData);
    std::optional<MenuRows> histograms;
    if (holdsData(conversion, histogramMenu)) {
        histograms.emplace(conversion, *histogramMenu);
        if (!histograms->ok()) return false;
    }
    if (hotSpots.rows() == 0) return true;
    HistogramTexts histogramOf(conversion, *histogramMenu, histograms);
    bool failed = false;
    TextFile& out = context.out;
    for (std::size_t r = 0; !failed && hotSpots.next(); ++r) {
        const std::string_view name = hotSpots.at(hot_spot::kSetName);
        if (r == 0 && name.empty()) {
            conversion.log.error(*sets, "You must specify an element set in row 1.");
            return false;
        }
        if (!name.empty()) {
            if (equalsNoCase(name, "ALL")) {
                conversion.log.error(*sets, "You may not redefine set \"All\"");
                failed = true;  // this row is still completed
            }
            out.put(" SET=");
            out.put(name);
            if (const auto found = histogramOf.find(name)) {
                const auto [histogram, point] = *found;
                out.put(", HISTOGRAM=");
                out.put(histogram);
                if (histogram == "YES" && !point.empty()) {
                    out.put(", LOCATION=");
                    out.put(point);
                }
            }
            out.put("\n");
        }
        printElementList(out, hotSpots.at(hot_spot::kElements), hotSpots.at(hot_spot::kLocalNode),
                         ElementTokens::PositiveIntegers);
    }
    return !failed;
}

bool writeLifetimeBins(BlockContext& context) {
    const Menu* bins = context.menu(menu::kBinsDefine);
    if (!holdsData(context.conversion, bins)) return true;
    MenuRows rows(context.conversion, *bins);
    if (!rows.ok()) return false;
    context.out.print("\n*%s\n", "BINS");
    while (rows.next()) {
        context.out.put(' ');
        context.out.put(rows.at(column::BinsDefine::kDivisionsForStressHistogramOutput));
        context.out.put('\n');
    }
    return true;
}

namespace {

bool stressProperties(BlockContext& context, HotSpotSets& hotSpots) {
    Conversion& conversion = context.conversion;
    const Menu* stress = context.menu(menu::kDefineStressProperties);
    if (!holdsData(conversion, stress)) return true;
    // Printed row by row from the cells, without a copy of the menu.
    MenuRows rows(conversion, *stress);
    if (!rows.ok()) return false;
    context.out.print("\n*%s\n", "PROPERTIES");
    NameLookup<true>& sets = hotSpots.names(conversion);
    std::size_t guess = 0;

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
        if (!all && !sets.contains(name, guess)) {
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

}  // namespace

bool writeLifetimeProperties(BlockContext& context) {
    HotSpotSets hotSpots;
    return stressProperties(context, hotSpots);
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
    MenuRows rows(conversion, *channels);
    if (!rows.ok()) return false;
    context.out.print("\n*%s\n", "CHANNELS");

    // The channel range: 1 to the number of channels; nothing is valid when that
    // number cannot be resolved.
    long count = 0;
    const Menu* output = context.menu(menu::kHistogramOutputSpecify);
    MenuValues outputValues;
    std::string failure;
    if (holdsData(conversion, output) && menuDataQuiet(conversion, *output, outputValues, failure))
        count = integerOf(outputValues.at(histogram_output::kNumberOfChannels, 0));
    // Every channel is checked before any is printed.
    BinGroups groups;
    while (rows.next()) {
        std::string value(rows.at(binned::kValue));
        const long channel = integerOf(value);
        if (channel < 1 || channel > count) {
            conversion.log.error(*channels,
                                 "Channels must be greater than 0 and less than or equal to the total "
                                 "number of channels defined in the menu \"Histogram Output - Specify\"");
            return false;
        }
        groups.add(rows.at(binned::kBinSet), std::move(value));
    }
    groups.print(context.out, " SET=");
    return true;
}

bool writeLifetimeBinSets(BlockContext& context) {
    const Menu* bins = context.menu(menu::kBinsDefineMode2);
    if (!holdsData(context.conversion, bins)) return true;
    MenuRows rows(context.conversion, *bins);
    if (!rows.ok()) return false;
    context.out.print("\n*%s\n", "BINS");
    BinGroups groups;
    while (rows.next()) groups.add(rows.at(binned::kBinSet), std::string(rows.at(binned::kValue)));
    groups.print(context.out, " BIN_SET=");
    return true;
}

bool writeLifetimeMode1File(BlockContext& context) {
    // The hot-spot set names are read once for the two blocks that test them.
    HotSpotSets hotSpots;
    bool ok = runBlocks(context, {writeLifetimeName, writeLifetimeSnCurves});
    ok = fatigueData(context, hotSpots) && ok;
    ok = runBlocks(context, {writeLifetimeTdOptions,
                             writeLifetimePdf,
                             writeLifetimeHistogram,
                             writeLifetimeHotSpotData,
                             writeLifetimeBins}) && ok;
    ok = stressProperties(context, hotSpots) && ok;
    return ok;
}

// The channels block depends on the menu that the histogram output block prints, but it reads that
// menu for itself, so the order here fixes only the layout of the file. The title and the bin sets
// may be absent.
bool writeLifetimeMode2File(BlockContext& context) {
    return runBlocks(context, {writeLifetimeName,
                               writeLifetimeFileType,
                               writeLifetimeHistogramOutput,
                               writeLifetimeChannels,
                               writeLifetimeBinSets});
}

}  // namespace kv3d
