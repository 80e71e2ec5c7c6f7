/*
 * Turns menu cells into lines of the fatigue keyword and list files, and reads cell text as
 * numbers. Cells arrive as string views and mostly go out as the user typed them; parsing only
 * decides whether a row counts and what it adds to a sum. The analysis list makes one pass over
 * its menu, writing complete rows as it meets them and logging incomplete ones, and judges the
 * total only after the last row. A false result can therefore follow output that is already in the
 * file.
 */
#include "fatigue/fatigue_common.h"

#include <cstdlib>
#include <string>

#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "validation/value_check.h"
#include "writer_common/items.h"
#include "writer_common/menu_access.h"

namespace kv3d {

namespace {

constexpr int kPositiveInteger = 11;  // value type: a positive integer

}  // namespace

bool printElementList(TextFile& out, std::string_view elements, std::string_view node,
                      ElementTokens tokens) {
    std::size_t pos = 0;
    std::string_view token;
    while (nextItem(elements, pos, token)) {
        if (token.find('-') == std::string_view::npos) {
            // A true result from valueCheck means the token was rejected. Tokens holding a dash
            // never reach this check, so ranges are printed in both modes.
            if (tokens == ElementTokens::PositiveIntegers &&
                valueCheck("Elements", token, kPositiveInteger))
                continue;  // not an element number: left out
            out.put(' ');
            out.put(token);
            out.put(", NODE=");
            out.put(node);
            out.put('\n');
            continue;
        }
        // Each dash becomes a separator: with node 1, "10-20-2" prints " GEN=10, 20, 2, NODE=1".
        out.put(" GEN=");
        int dashes = 0;
        for (char c : token) {
            if (c == '-') {
                out.put(", ");
                ++dashes;
            } else {
                out.put(c);
            }
        }
        // A range without a third value gets 1, so "10-20" prints "GEN=10, 20, 1".
        if (dashes == 1) out.put(", 1");
        out.put(", NODE=");
        out.put(node);
        out.put('\n');
    }
    return true;
}

bool readsAsNumber(std::string_view text, float& value) {
    // strtof needs a terminating NUL, which a string_view does not promise, hence the copy.
    const std::string copy(text);
    char* end = nullptr;
    const float v = std::strtof(copy.c_str(), &end);
    // No character was consumed, so there is no number and `value` keeps what the caller put
    // there. Text after a number is ignored: "12abc" reads as 12.
    if (end == copy.c_str()) return false;
    value = v;
    return true;
}

double numberOf(std::string_view text) { return leadingReal(std::string(text)); }

namespace {

// Columns of both analysis-list menus: "Data - Kelvane Files" of the histogram
// module and "Pre-run Analyses" of the life-frequency module.
constexpr std::size_t kAnalysisColumn = ids::histogram::column::DataKelvaneFiles::kKelvaneAnalysis;
constexpr std::size_t kPercentageColumn = ids::histogram::column::DataKelvaneFiles::kOccurrence;
// One pair of column constants serves both menus; the build stops if the two tables ever place
// these columns differently.
static_assert(ids::life_frequency::column::PreRunAnalyses_9013::kKelvaneAnalysis == kAnalysisColumn &&
              ids::life_frequency::column::PreRunAnalyses_9013::kAnnualOccurence == kPercentageColumn);

void reportMissingPercentage(Conversion& conversion, const Menu& menu, AnalysisList kind,
                             std::string_view analysisText) {
    // The copy gives "%s" a NUL-terminated text.
    const std::string analysis(analysisText);
    if (kind == AnalysisList::LifeFrequency)
        conversion.log.error(menu, format("You must specify a %% Annual Occurence for Life Frequency "
                                          "Analysis %s.",
                                          analysis.c_str()));
    else
        conversion.log.error(
            menu, format("You must specify a %% Occurence for Kelvane Analysis %s.", analysis.c_str()));
}

void reportMissingAnalysis(Conversion& conversion, const Menu& menu, AnalysisList kind,
                           std::string_view percentageText) {
    const std::string percentage(percentageText);
    if (kind == AnalysisList::LifeFrequency)
        conversion.log.error(menu, format("You must specify a Kelvane Analysis for %s%% Annual Occurence.",
                                          percentage.c_str()));
    else
        conversion.log.error(
            menu, format("You must specify a Kelvane Analysis for %s%% Occurence.", percentage.c_str()));
}

}  // namespace

bool writeAnalysisList(BlockContext& context, int menuId, AnalysisList kind) {
    Conversion& conversion = context.conversion;
    const Menu* menu = context.menu(menuId);
    if (!holdsData(conversion, menu)) {
        if (kind == AnalysisList::LifeFrequency) return true;  // only the error block
        conversion.log.error(menu, "You must specify Kelvane Analyses.");
        return false;
    }
    MenuRows rows(conversion, *menu);
    if (!rows.ok()) return false;

    float total = 0.0f;
    TextFile& out = context.out;
    while (rows.next()) {
        const std::string_view analysis = rows.at(kAnalysisColumn);
        const std::string_view percentage = rows.at(kPercentageColumn);
        float value = 0.0f;
        const bool number = readsAsNumber(percentage, value);
        // A row with neither a name nor a number is skipped silently. A row with only one of them
        // is logged and the loop goes on; that error alone does not make the result false.
        if (!analysis.empty() && number) {
            total += value;
            // Life frequency: the name in quotes.
            const std::string_view quote = kind == AnalysisList::LifeFrequency ? "\"" : "";
            out.put(quote);
            out.put(analysis);
            out.put(quote);
            out.put('\n');
            // The cell's own text is written, not the parsed float, so its digits are not rounded.
            out.put(percentage);
            out.put('\n');
        } else if (!analysis.empty()) {
            reportMissingPercentage(conversion, *menu, kind, analysis);
        } else if (number) {
            // The percentage counts although the row is not written: 60 with a name and 40 without
            // still total 100, so only the missing name is reported.
            total += value;
            reportMissingAnalysis(conversion, *menu, kind, percentage);
        }
    }
    // Both limits are accepted.
    if (total < 99.0f || total > 101.0f) {
        // The margin allows for rounded entries: three rows of 33.3 total about 99.9 and pass,
        // while 60 and 30 total 90 and fail.
        if (kind == AnalysisList::LifeFrequency)
            conversion.log.error(*menu, "The total of all % Annual Occurences must be 100%.");
        else
            conversion.log.error(*menu, "The total of all % Occurences must be 100%.");
        // The rows written above stay in the file. For the histogram, whose output is reported
        // only on success, this result withholds the path.
        return false;
    }
    return true;
}

}  // namespace kv3d
