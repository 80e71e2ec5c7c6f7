/*
 * Writes the BLOCK, SPECTRUM and DIRECTION cards of one text file from the life-frequency menus,
 * in that order. An input option picks one of three walks over the scatter diagram, and the walks
 * share one ReferenceLines object for their REFERENCE lines. In RAO mode that object repeats the
 * line for each direction that has a percentage and gets the file name from PreRunAnalyses, which
 * reads its menu on first use. A writer that returns false does not take back text it has already
 * put, so errors can leave a partial card behind.
 */
#include "fatigue/seastates.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "fatigue/fatigue_common.h"
#include "fatigue/life_frequency_model.h"
#include "platform/text_file.h"
#include "writer_common/menu_access.h"
#include "writer_common/messages.h"

namespace kv3d {

namespace {

namespace menu = ids::life_frequency::menu;
namespace option = ids::life_frequency::option;
namespace value = ids::life_frequency::value;

namespace column = ids::life_frequency::column;
namespace scatter = column::SeastateScatterDiagram;
namespace pre_run = column::PreRunAnalysesWithRAOs_9014;
// The two direction menus, "Seastate Directions" and "Pre-run with RAOs -
// Seastate Directions": a direction and its percentage, then (the first only) an
// RAO file.
namespace direction {
// These indices serve both direction menus, so code that has picked either menu can read it
// without asking which one it holds.
constexpr std::size_t kDirection = column::SeastateDirections::kDirection;
constexpr std::size_t kPercentage = column::SeastateDirections::kAnnualOccurence;
constexpr std::size_t kRaoFile = column::SeastateDirections::kRAOFileName;
// The build stops if the two menus ever place these columns differently; without this check the
// shared indices would silently read the wrong cells.
static_assert(column::PreRunWithRAOsSeastateDirections::kDirection == kDirection &&
              column::PreRunWithRAOsSeastateDirections::kAnnualOccurence == kPercentage);
}  // namespace direction

// The eight directions the rows of the direction menus stand for, in row order.
struct Direction {
    // The keyword goes into the DIRECTION card, while the name appears only in the message about a
    // missing RAO file.
    const char* keyword;
    const char* name;
};
// The position is the meaning: writeDirections takes entry r for menu row r, so the third row (r =
// 2) prints as W. Reordering the entries would move percentages to other directions.
constexpr Direction kDirections[] = {
    {"N", "North"}, {"NW", "North-West"}, {"W", "West"}, {"SW", "South-West"},
    {"S", "South"}, {"SE", "South-East"}, {"E", "East"}, {"NE", "North-East"},
};
constexpr std::size_t kDirectionCount = std::size(kDirections);

const char* const kNoSeastateInformation = "You must specify seastate information.";
const char* const kNoSeastateData = "You must specify seastate data.";

// Takes the Conversion rather than a BlockContext because the ReferenceLines constructor has no
// context to ask.
bool raoMode(const Conversion& conversion) {
    return conversion.catalogue.optionValue(option::kModeOfOperation_9029) ==
           value::ModeOfOperation_9029::kPostprocessorWithRAOsMode;
}

// Block kinds whose seastates count as data.
bool dataBlock(std::string_view marker) {
    // "SingleRef" is absent, so a row with that marker ends the data, and unmarked rows below it
    // stay outside until one of these three markers appears.
    return marker == "Ref" || marker == "NoRef" || marker == "Extra";
}

// The pre-run analyses of RAO mode, found by seastate and direction. Rows are
// filed by direction and by a grid of 0.01 in Hs and Tz, so a lookup looks at the
// rows of the few grid cells around the seastate instead of every row.
class PreRunAnalyses {
public:
    // The menu is only looked up here and may be absent; its rows are read by resolve() when the
    // first line needs them.
    explicit PreRunAnalyses(Conversion& conversion)
        : conversion_(conversion), menu_(conversion.catalogue.findMenu(menu::kPreRunAnalysesWithRAOs_9014)) {}

    // Prints ",DIRECTION=%s, FILE=%s" for the first row matching the reference
    // seastate and the direction; false (after an ERROR) when there is none.
    bool print(TextFile& out, std::string_view hs, std::string_view tz, const std::string& keyword) {
        // The missing-data error is logged once per object, although this is called for each
        // direction of each block; the later calls still return false.
        if (!resolve()) {
            if (!reported_) conversion_.log.error(menu_, messages::kDataMustBeSpecified);
            reported_ = true;
            return false;
        }
        // Text that does not give a finite number skips the search and ends in the "no Kelvane
        // analysis" error below.
        const double h = numberOf(hs);
        const double t = numberOf(tz);
        std::optional<std::size_t> best;
        if (std::isfinite(h) && std::isfinite(t)) {
            const std::int64_t kh = cell(h);
            const std::int64_t kt = cell(t);
            // Two values less than 0.01 apart lie in the same or in neighbouring cells: 2.995
            // falls in cell 299 and 3.004 in cell 300. The second ring leaves room for rounding in
            // the division by 0.01.
            for (std::int64_t dh = -2; dh <= 2; ++dh) {
                for (std::int64_t dt = -2; dt <= 2; ++dt) {
                    const auto it = grid_.find(Key{keyword, kh + dh, kt + dt});
                    if (it == grid_.end()) continue;
                    for (std::size_t r : it->second) {
                        // The result is the lowest matching row over the 25 cells, as a scan from
                        // the top would give: with matches at row 7 in one cell and row 3 in
                        // another, row 3 wins. Once r reaches the best row, the rest of this cell
                        // cannot improve on it.
                        if (best && r >= *best) break;  // rows are filed in order
                        // Sharing a nearby cell is not enough, since two cells away can mean
                        // almost 0.03, so the real distance is tested here.
                        if (std::fabs(hsOf_[r] - h) < 0.01 && std::fabs(tzOf_[r] - t) < 0.01) {
                            best = r;
                            break;
                        }
                    }
                }
            }
        }
        if (best) {
            out.print(",DIRECTION=%s, FILE=%s", keyword.c_str(), values_.at(pre_run::kKelvaneAnalysis, *best).c_str());
            return true;
        }
        conversion_.log.error(menu_, format("There was no Kelvane analysis specified for the reference seastate "
                                            "Hs=%s, Tz=%s, Direction=%s\n",
                                            std::string(hs).c_str(), std::string(tz).c_str(), keyword.c_str()));
        return false;
    }

private:
    // The direction is compared as exact text, so the keyword in the direction menu must be
    // spelled as in the pre-run menu to find its rows.
    struct Key {
        std::string direction;
        std::int64_t hs;
        std::int64_t tz;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        // The two factors differ so that exchanging the Hs and Tz cells does not simply give the
        // same XOR.
        std::size_t operator()(const Key& k) const {
            return std::hash<std::string>()(k.direction) ^ (std::hash<std::int64_t>()(k.hs) * 31u) ^
                   (std::hash<std::int64_t>()(k.tz) * 1000003u);
        }
    };

    // Converting a double outside the integer's range is undefined, so large values are clamped
    // first. The limit of 4e18 lies well below the 64-bit maximum of about 9.2e18, which lets
    // print() add its offsets without overflow. Callers must rule out NaN, which passes both
    // comparisons.
    static std::int64_t cell(double x) {
        const double c = std::floor(x / 0.01);
        if (c > 4e18) return static_cast<std::int64_t>(4e18);
        if (c < -4e18) return static_cast<std::int64_t>(-4e18);
        return static_cast<std::int64_t>(c);
    }

    bool resolve() {
        if (resolved_) return ok_;
        // Set before the work, so a failed read is remembered as well and the menu is not read
        // again for the next line.
        resolved_ = true;
        ok_ = holdsData(conversion_, menu_) && menuData(conversion_, *menu_, values_);
        if (!ok_) return false;
        hsOf_.resize(values_.rows());
        tzOf_.resize(values_.rows());
        for (std::size_t r = 0; r < values_.rows(); ++r) {
            hsOf_[r] = numberOf(values_.at(pre_run::kHs, r));
            tzOf_[r] = numberOf(values_.at(pre_run::kTzTp, r));
            if (!std::isfinite(hsOf_[r]) || !std::isfinite(tzOf_[r])) continue;  // matches nothing
            // Rows are visited from the top, so each cell's list ascends; the early exit in
            // print() depends on that.
            grid_[Key{values_.at(pre_run::kDirection, r), cell(hsOf_[r]), cell(tzOf_[r])}].push_back(r);
        }
        return true;
    }

    Conversion& conversion_;
    const Menu* menu_;
    bool resolved_ = false;
    bool ok_ = false;
    bool reported_ = false;
    MenuValues values_;
    // Indexed by menu row like values_, including rows with non-finite numbers, which are left out
    // of grid_ only.
    std::vector<double> hsOf_;
    std::vector<double> tzOf_;
    std::unordered_map<Key, std::vector<std::size_t>, KeyHash> grid_;
};

// What the seastate blocks of one ".SEA" file read besides the scatter diagram:
// the directions of RAO mode and their pre-run analyses, each resolved once.
class ReferenceLines {
public:
    // Outside RAO mode, or when the direction menu has no data or cannot be read, directions_
    // stays empty and print() writes one plain line per block. A read failure is not logged here.
    explicit ReferenceLines(Conversion& conversion) : preRun_(conversion) {
        if (!raoMode(conversion)) return;
        const Menu* directions = conversion.catalogue.findMenu(menu::kPreRunWithRAOsSeastateDirections);
        MenuValues values;
        std::string failure;
        if (!holdsData(conversion, directions) || !menuDataQuiet(conversion, *directions, values, failure)) return;
        // Rows after the eighth stand for no direction.
        for (std::size_t r = 0; r < values.rows() && r < kDirectionCount; ++r)
            if (!values.at(direction::kPercentage, r).empty())
                directions_.push_back(values.at(direction::kDirection, r));
    }

    // The REFERENCE line(s) of one block.
    bool print(TextFile& out, std::string_view hs, std::string_view tz, std::string_view occurrences) {
        if (directions_.empty()) {
            putReference(out, hs, tz, occurrences);
            out.put('\n');
            return true;
        }
        bool ok = true;
        for (const std::string& keyword : directions_) {
            // A full line reads " REFERENCE=3.5 8 120,DIRECTION=N, FILE=..."; when no analysis
            // matches, it ends after the occurrences.
            putReference(out, hs, tz, occurrences);
            // The call stands left of "&& ok" so that it still runs after an earlier direction
            // failed; otherwise the remaining directions would lose their file names and their
            // errors.
            ok = preRun_.print(out, hs, tz, keyword) && ok;
            out.put("\n");
        }
        return ok;
    }

private:
    static void putReference(TextFile& out, std::string_view hs, std::string_view tz, std::string_view occurrences) {
        out.put(" REFERENCE=");
        out.put(hs);
        out.put(' ');
        out.put(tz);
        out.put(' ');
        out.put(occurrences);
    }

    PreRunAnalyses preRun_;
    std::vector<std::string> directions_;  // RAO mode: keywords of the directions that have a percentage
};

// The scatter diagram resolved, or false after its ERROR.
bool scatterDiagram(BlockContext& context, const Menu*& diagram, MenuValues& values) {
    // The menu is handed back through the reference before it is tested, so the caller can attach
    // its own later errors to it.
    diagram = context.menu(menu::kSeastateScatterDiagram);
    if (!holdsData(context.conversion, diagram)) {
        context.log().error(diagram, kNoSeastateInformation);
        return false;
    }
    // Copies the whole table, which oneSeastate needs because it goes through the rows twice.
    return menuData(context.conversion, *diagram, values);
}

// The scatter diagram read row by row, or false after its ERROR.
bool scatterRows(BlockContext& context, const Menu*& diagram, std::optional<MenuRows>& rows) {
    diagram = context.menu(menu::kSeastateScatterDiagram);
    if (!holdsData(context.conversion, diagram)) {
        context.log().error(diagram, kNoSeastateInformation);
        return false;
    }
    rows.emplace(context.conversion, *diagram);
    // The rows are opened even if reading them fails; callers must not walk them unless this
    // returns true.
    return rows->ok();
}

// One seastate line: " hs tz occurrences\n".
void putSeastate(TextFile& out, std::string_view hs, std::string_view tz, std::string_view occurrences) {
    out.put(' ');
    out.put(hs);
    out.put(' ');
    out.put(tz);
    out.put(' ');
    out.put(occurrences);
    out.put('\n');
}

// One pass finds the first "SingleRef" row, whose seastate heads the only block, and a second pass
// lists the data rows under it. The reference may stand anywhere in the diagram, even below the
// data.
bool oneSeastate(BlockContext& context, ReferenceLines& references) {
    const Menu* diagram = nullptr;
    MenuValues v;
    if (!scatterDiagram(context, diagram, v)) return false;
    std::optional<std::size_t> reference;
    for (std::size_t r = 0; r < v.rows() && !reference; ++r)
        if (v.at(scatter::kNewBlock, r) == "SingleRef") reference = r;
    if (!reference) {
        context.log().error(*diagram, "You must specify a reference seastate.");
        return false;
    }
    const std::string& hs = v.at(scatter::kHs, *reference);
    const std::string& tz = v.at(scatter::kTz, *reference);
    context.out.print("\n*%s\n", "BLOCK");
    // A missing pre-run analysis does not stop the block: the data rows are still written and the
    // failure is returned at the end.
    const bool ok = references.print(context.out, hs, tz, v.at(scatter::kOccurrences, *reference));

    bool printed = false;
    bool inData = false;
    for (std::size_t r = 0; r < v.rows(); ++r) {
        const std::string& marker = v.at(scatter::kNewBlock, r);
        // A blank marker continues the current block. With the markers "Ref", blank, "SingleRef",
        // blank, the first two rows are data and the last two are not.
        if (!marker.empty()) inData = dataBlock(marker);
        const std::string& occurrences = v.at(scatter::kOccurrences, r);
        if (!inData || occurrences.empty()) continue;
        // The comparison is on text and covers every data row, so a second row with the same Hs
        // and Tz is dropped too, while "3.50" beside a reference of "3.5" is still printed.
        if (v.at(scatter::kHs, r) == hs && v.at(scatter::kTz, r) == tz) continue;  // the reference itself
        context.out.print(" %s %s %s\n", v.at(scatter::kHs, r).c_str(), v.at(scatter::kTz, r).c_str(),
                          occurrences.c_str());
        printed = true;
    }
    if (!printed) {
        context.log().error(*diagram, kNoSeastateData);
        return false;
    }
    return ok;
}

// Each "Ref" row opens a block, and the unmarked rows below it become its seastates. Any other
// marker closes it, so rows under "Extra" or "NoRef" are skipped until the next "Ref".
bool selectedSeastates(BlockContext& context, ReferenceLines& references) {
    const Menu* diagram = nullptr;
    std::optional<MenuRows> rows;
    if (!scatterRows(context, diagram, rows)) return false;
    MenuRows& v = *rows;
    bool ok = true;
    bool anyReference = false;
    bool anyData = false;
    bool inReference = false;
    while (v.next()) {
        const std::string_view marker = v.at(scatter::kNewBlock);
        const std::string_view occurrences = v.at(scatter::kOccurrences);
        if (marker == "Ref") {
            inReference = anyReference = true;
            context.out.print("\n*%s\n", "BLOCK");
            ok = references.print(context.out, v.at(scatter::kHs), v.at(scatter::kTz), occurrences) && ok;
            // Occurrences on the reference row count as data, so a block made of that row alone is
            // accepted.
            if (!occurrences.empty()) anyData = true;
        } else if (!marker.empty()) {
            inReference = false;
        } else if (inReference && !occurrences.empty()) {
            anyData = true;
            putSeastate(context.out, v.at(scatter::kHs), v.at(scatter::kTz), occurrences);
        }
    }
    // The test covers the diagram as a whole: one block with data is enough, even if other blocks
    // hold only their reference.
    if (!anyReference || !anyData) {
        context.log().error(*diagram, "You must specify seastate blocks containing data and reference seastates.");
        return false;
    }
    return ok;
}

// Every data row with occurrences gets a block of its own, in which it is the reference and no
// seastate lines follow. The markers only decide which rows count.
bool allSeastates(BlockContext& context, ReferenceLines& references) {
    const Menu* diagram = nullptr;
    std::optional<MenuRows> rows;
    if (!scatterRows(context, diagram, rows)) return false;
    MenuRows& v = *rows;
    bool ok = true;
    bool printed = false;
    bool inData = false;
    while (v.next()) {
        const std::string_view marker = v.at(scatter::kNewBlock);
        if (!marker.empty()) inData = dataBlock(marker);
        const std::string_view occurrences = v.at(scatter::kOccurrences);
        if (!inData || occurrences.empty()) continue;
        context.out.print("\n*%s\n", "BLOCK");
        ok = references.print(context.out, v.at(scatter::kHs), v.at(scatter::kTz), occurrences) && ok;
        printed = true;
    }
    if (!printed) {
        context.log().error(*diagram, kNoSeastateData);
        return false;
    }
    return ok;
}

}  // namespace

bool writeSeastateBlocks(BlockContext& context) {
    const int mode = context.option(option::kModeOfOperation_9029);
    // The other modes have no seastate blocks; that is success, not an error.
    if (mode != value::ModeOfOperation_9029::kStandAloneMode &&
        mode != value::ModeOfOperation_9029::kPostprocessorWithRAOsMode)
        return true;
    // One object serves the whole call, so the direction and pre-run menus are read at most once
    // however many blocks are written.
    ReferenceLines references(context.conversion);
    switch (context.option(option::kSeastateDataInput)) {
    case value::SeastateDataInput::kOneSeastate: return oneSeastate(context, references);
    case value::SeastateDataInput::kSelectedSeastates: return selectedSeastates(context, references);
    case value::SeastateDataInput::kAllSeastates: return allSeastates(context, references);
    default: return true;
    }
}

bool writeSpectrum(BlockContext& context) {
    context.out.put("C\nC SPECTRUM CARD\nC\n");
    context.out.print("\n*%s\n", "SPECTRUM");
    switch (context.option(option::kSpectrum_9031)) {
    case value::Spectrum_9031::kPiersonMoskowitz: context.out.put(" TYPE=PIERSON-MOSKOWITZ"); break;
    case value::Spectrum_9031::kJonswap: context.out.put(" TYPE=JONSWAP"); break;
    default: return false;
    }
    const Menu* axes = context.menu(menu::kScatterAxesWaveSpecification);
    MenuValues v;
    if (holdsData(context.conversion, axes) && menuData(context.conversion, *axes, v)) {
        // Only the first row is consulted. "0" and "Tz" select TZ and any other text, an empty
        // cell included, selects TP; without menu data the line carries no OPTION.
        const std::string& axis = v.at(column::ScatterAxesWaveSpecification::kHsTzHsTp, 0);
        context.out.put(axis == "0" || axis == "Tz" ? ", OPTION=TZ" : ", OPTION=TP");
    }
    context.out.put("\n");
    return true;
}

bool writeDirections(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const bool rao = raoMode(conversion);
    const Menu* directions =
        context.menu(rao ? menu::kPreRunWithRAOsSeastateDirections : menu::kSeastateDirections);
    if (!holdsData(conversion, directions)) {
        conversion.log.error(directions, "No directional data defined.");
        return false;
    }
    MenuRows v(conversion, *directions);
    if (!v.ok()) return false;
    context.out.print("\n*%s\n", "DIRECTION");

    // Sums the percentages that read as numbers, for the check after the loop.
    float total = 0.0f;
    TextFile& out = context.out;
    // r counts every row, blank ones too, because the row position decides the direction.
    for (std::size_t r = 0; v.next(); ++r) {
        const std::string_view percentage = v.at(direction::kPercentage);
        if (r >= kDirectionCount) {
            // Rows after the eighth stand for no direction: they are read nowhere.
            if (percentage.empty()) continue;
            conversion.log.warning(*directions,
                                   "Only eight directions are read: the rows after the eighth were ignored.");
            // One warning is enough, and later rows could change neither the card nor the total.
            break;
        }
        float share = 0.0f;
        // An empty or non-numeric percentage leaves the direction out of both the card and the
        // total.
        if (!readsAsNumber(percentage, share)) continue;
        // Added before the RAO file is tested, so a direction without its file does not also upset
        // the 100% check.
        total += share;
        const Direction& d = kDirections[r];
        const std::string_view file = v.at(direction::kRaoFile);
        if (!rao && file.empty()) {
            conversion.log.error(*directions, format("You must specify an RAO file for direction %s.", d.name));
            continue;
        }
        out.put(' ');
        out.put(d.keyword);
        out.put('=');
        // Prints the cell's own text rather than the parsed number, so the digits stay as entered.
        out.put(percentage);
        if (!rao) {
            out.put(" RAO=");
            out.put(file);
        }
        out.put('\n');
    }
    // Leaves room for rounded entries: three shares of 33.3 give 99.9 and pass, while a total of
    // exactly 99 or 101 fails. The card is already written by then.
    if (total <= 99.0f || total >= 101.0f) {
        conversion.log.error(*directions, "The total of all percentages must be 100%.");
        return false;
    }
    return true;
}

bool writeLifeFrequencySeastates(BlockContext& context) {
    // The model's catalogue is released when this file ends, on every path.
    struct ModelRelease {
        Conversion& conversion;
        // Runs after runBlocks has produced its result, so the blocks can use the model until the
        // last one has finished.
        ~ModelRelease() { releaseLifeFrequencyModel(conversion); }
    } release{context.conversion};
    // Comes before the blocks, so a problem with the model is reported ahead of the errors that
    // the blocks log.
    reportLifeFrequencyModelProblem(context.conversion);
    return runBlocks(context, {writeSeastateBlocks,
                               writeSpectrum,
                               writeDirections});
}

bool writeLifeFrequencyAnalysisList(BlockContext& context) {
    return writeAnalysisList(context, menu::kPreRunAnalyses_9013, AnalysisList::LifeFrequency);
}

}  // namespace kv3d
