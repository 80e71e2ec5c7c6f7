/*
 * Writes the load-case keyword blocks that decide what an analysis stores and reports: RESTART,
 * DATABASE, NO SCAN and TIMETRACE. The writers take menus and options from the shared
 * BlockContext, resolve a menu into MenuValues, print to the context's output and log errors and
 * warnings through its conversion. None of them depends on what another has written. RESTART, NO
 * SCAN and TIMETRACE are left out when nothing asks for them, while DATABASE is written in any
 * case. A false return means that a menu could not be resolved or printed or that a check failed;
 * nothing here takes back lines printed before that.
 */
#include "analysis/loadcase/output_requests.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "analysis/loadcase/analysis_kind.h"
#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "writer_common/element_sets.h"
#include "writer_common/force_location.h"
#include "writer_common/items.h"
#include "writer_common/menu_access.h"

namespace kv3d {

namespace {

using namespace ids::analysis;

namespace restart = column::Restart;
namespace database = column::Database;
namespace storage = column::TimetraceStorage;
namespace force = column::TimetraceForce;
// Columns of "Database Custom Options": statistics, its start time, the fourteen
// quantities numbered 1 to 14 (Motion to Axial Strain), and the element list.
namespace custom {
using namespace column::DatabaseCustomOptions_1152;
// The quantities are addressed as first column plus offset, so their columns must stay contiguous
// and in order: the printed number is the offset plus 1.
constexpr std::size_t kFirstQuantity = kMotion, kQuantities = kAxialStrain + 1 - kMotion;
}  // namespace custom

// True when the element list holds only digits, commas, blanks and minus signs.
bool elementListText(const std::string& text) {
    // Only the characters are checked, not how they are arranged: "1-5, 8" passes, while "1.5"
    // stops at the point and a tab is refused too.
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        if (!digit && c != ',' && c != ' ' && c != '-') return false;
    }
    return true;
}

// The custom database options: statistics, the INCLUDE list of quantities and the
// element list.
bool printCustomOptions(BlockContext& context, const Menu& menu) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    MenuValues values;
    if (!menuData(conversion, menu, values)) return false;
    // The comparison is exact, so a value other than upper-case "YES" leaves the statistics out.
    if (values.at(custom::kStatistics, 0) == "YES") {
        const std::string& start = values.at(custom::kStatisticsStartTime, 0);
        if (!start.empty()) out.print(" INCLUDE=STATISTICS,START=%s\n", start.c_str());
        else out.put(" INCLUDE=STATISTICS\n");
    }
    bool listed = false;
    // The first selected quantity opens the line and later ones are appended with a comma; with
    // only quantities 1 and 3 set to YES the result is " INCLUDE=1,3". When none is selected,
    // nothing is printed, not even the line end.
    for (std::size_t q = 0; q < custom::kQuantities; ++q) {
        if (values.at(custom::kFirstQuantity + q, 0) != "YES") continue;
        out.print(listed ? ",%d" : " INCLUDE=%d", static_cast<int>(q) + 1);
        listed = true;
    }
    if (listed) out.put("\n");
    const std::string& elements = values.at(custom::kElements, 0);
    // A blank element list is valid: the ELEMENTS group is simply left out.
    if (elements.empty()) return true;
    // Checked before the ELEMENTS line goes out, so a bad list leaves no opened group behind; the
    // statistics and quantity lines are already written by then.
    if (!elementListText(elements)) {
        conversion.log.error(menu,
                             "The Element specification can only contain integers and '-' and ',' "
                             "characters.");
        return false;
    }
    out.put(" ELEMENTS\n");
    for (const std::string_view item : splitItems(elements)) printRangeItem(conversion, out, item);
    endItemLine(conversion, out);
    return true;
}

// The value of column `column` of a single-row menu, or the column's default text
// when the menu holds no data; false when the menu cannot be resolved.
bool firstValueOrDefault(Conversion& conversion, const Menu* menu, std::size_t column,
                         std::string& value) {
    // Without a menu there is no default to look up, so the caller's string keeps what it held;
    // the statistics line passes in empty strings and prints a blank field.
    if (!menu) return true;
    if (!holdsData(conversion, menu)) {
        const char* fallback = menu->columns[column].defaultText;
        // A column may have no default text; the null pointer must become an empty string because
        // a std::string cannot be assigned from null.
        value = fallback ? fallback : "";
        return true;
    }
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;
    value = values.at(column, 0);
    return true;
}

// The statistics line of TIMETRACE, written when a random sea or a wave history
// is given: ensembles and time step of the spectra menu, start of the statistics.
bool printTimetraceStatistics(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const auto given = [&](int id) { return holdsData(conversion, context.menu(id)); };
    // Data in the spectra or statistics menu is not enough for this line: one of the random sea
    // menus or the wave time history must hold data as well.
    if (!std::ranges::any_of(kRandomSeaWaveMenus, given) && !given(menu::kWaveTimeHistory)) return true;
    const Menu* spectra = context.menu(menu::kTimetraceSpectra);
    const Menu* statistics = context.menu(menu::kTimetraceStatistics);
    std::string ensembles, start, step;
    // Spectra column 0 gives the ensembles and column 1 the time step, with the statistics start
    // printed between them. All three are fetched before printing, so a menu that cannot be
    // resolved leaves no partial line.
    if (!firstValueOrDefault(conversion, spectra, 0, ensembles) ||
        !firstValueOrDefault(conversion, statistics, 0, start) ||
        !firstValueOrDefault(conversion, spectra, 1, step))
        return false;
    context.out.print(" STATISTICS=%s, %s, %s\n", ensembles.c_str(), start.c_str(), step.c_str());
    return true;
}

// The force channels: per row element, local node, force code and scale, then the
// location part of the force-location check. `built` is false when the menu
// cannot be resolved; the result is false when any row's location failed.
bool printForceChannels(BlockContext& context, const Menu& menu, bool& built) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    out.put(" TYPE=FORCE\n");
    MenuValues values;
    // Lets the caller tell two failures apart: an unresolved menu ends TIMETRACE at once, while a
    // bad location still lets the reaction channels be written.
    built = menuData(conversion, menu, values);
    if (!built) return false;
    bool ok = true;
    for (std::size_t r = 0; r < values.rows(); ++r) {
        out.print(" %s, %s, %s, %s", values.at(force::kElement, r).c_str(),
                  values.at(force::kLocalNode, r).c_str(), values.at(force::kDof, r).c_str(),
                  values.at(force::kScale, r).c_str());
        // The check gets the output because it adds the location to the row just begun, so the
        // line end has to come after it. A failure does not stop the loop, so later rows are still
        // checked and written; the row number passed on counts from 1.
        if (!checkForceLocation(conversion, out, menu, values.at(force::kDof, r),
                                values.at(force::kLocation, r), static_cast<int>(r) + 1))
            ok = false;
        out.put("\n");
    }
    return ok;
}

}  // namespace

// Writes RESTART when its menu holds data, from the first row only. A frequency-domain analysis
// gets at most a LAST line; otherwise type, file and frequency share one line.
bool writeRestart(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* menu = context.menu(menu::kRestart);
    if (!holdsData(conversion, menu)) return true;
    TextFile& out = context.out;
    out.print("\n*%s\n", "RESTART");
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;
    const std::string& type = values.at(restart::kType, 0);
    const std::string& file = values.at(restart::kRestartFile, 0);
    if (isFrequencyDomain(conversion)) {
        if (!type.empty()) out.print(" LAST=\"%s\"\n", file.c_str());
        return true;
    }
    // The line is built up piece by piece and the frequency step ends it, with or without a value.
    // Type T, file F and frequency 5 give " TYPE=T,LAST="F",FREQUENCY=5"; with file and frequency
    // blank only " TYPE=T" remains.
    out.print(" TYPE=%s", type.c_str());
    if (!file.empty()) out.print(",LAST=\"%s\"", file.c_str());
    const std::string& frequency = values.at(restart::kFrequency, 0);
    if (!frequency.empty()) out.print(",FREQUENCY=%s\n", frequency.c_str());
    else out.put("\n");
    return true;
}

// Writes DATABASE, falling back to TIME=ALL when its menu holds no data; in that case the custom
// options menu is not looked at either.
bool writeDatabase(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    out.print("\n*%s\n", "DATABASE");
    const Menu* menu = context.menu(menu::kDatabase);
    if (!holdsData(conversion, menu)) {
        out.put(" TIME=ALL\n");
        return true;
    }
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;
    const std::string& recordAt = values.at(database::kRecordAt, 0);
    const std::string& contents = values.at(database::kDatabaseContents, 0);
    const std::string& start = values.at(database::kStartTime, 0);
    const std::string& interval = values.at(database::kRecordingInterval, 0);
    const bool custom = contents == "CUSTOM";

    bool result = true;
    // Only EXTENDED is named on the TIME line. A CUSTOM database gets the plain form here and is
    // described by the option lines printed at the end.
    if (contents == "EXTENDED") out.print(" TIME=%s,OUTPUT=EXTENDED\n", recordAt.c_str());
    else out.print(" TIME=%s\n", recordAt.c_str());
    // Selected time steps need both start and interval; with just one of them the error is logged
    // and neither is printed. The writer still goes on, so the custom options are handled too, and
    // the failure is returned at the end.
    if (!equalsNoCase(recordAt, "ALL")) {
        if (!start.empty() && !interval.empty()) {
            out.print(" %s %s\n", start.c_str(), interval.c_str());
        } else {
            conversion.log.error(*menu,
                                 "You must specify data for both start time and recording "
                                 "interval, when you specify only selected time steps.");
            result = false;
        }
    } else if (!start.empty() || !interval.empty()) {
        conversion.log.warning(*menu,
                               "Start Time and/or Recording Interval are specified but will not be "
                               "used because Time = ALL");
    }

    const Menu* options = context.menu(menu::kDatabaseCustomOptions_1152);
    const bool hasOptions = holdsData(conversion, options);
    // A mismatch between the requested contents and the options menu only warns, whichever way
    // round it is. Option lines are printed only when CUSTOM is requested and the menu holds data.
    if (!custom && hasOptions)
        conversion.log.warning(*options,
                               "A custom database options have been specified but a custom "
                               "database has not been requested");
    if (custom && !hasOptions)
        conversion.log.warning(*menu,
                               "A custom database has been requested but custom database options "
                               "have not been specified");
    if (custom && hasOptions && !printCustomOptions(context, *options)) return false;
    return result;
}

// Prints the bare NO SCAN keyword when the animation option is set to no animation, except in a
// frequency-domain analysis; it cannot fail.
bool writeNoScan(BlockContext& context) {
    if (!isFrequencyDomain(context.conversion) &&
        context.option(option::kAnimationOptions) == value::AnimationOptions::kNoAnimation)
        context.out.print("\n*%s\n", "NO SCAN");
    return true;
}

// Writes TIMETRACE in a fixed order: storage, statistics, extreme values, then motion, force and
// reaction channels. Failures up to the motion channels end the block; a bad force location or a
// failed reaction group is only remembered for the result.
bool writeTimetrace(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const bool weibull =
        context.option(option::kExtremeValuesType) == value::ExtremeValuesType::kWeibull;
    const Menu* storageMenu = context.menu(menu::kTimetraceStorage);
    // Only the menu of the selected distribution is considered: with Weibull selected, data in the
    // Rayleigh menu neither opens the block nor gets printed.
    const Menu* extreme =
        context.menu(weibull ? menu::kExtremeValuesWeibull_1169 : menu::kExtremeValuesRayleigh);
    const Menu* motion = context.menu(menu::kTimetraceMotion);
    const Menu* forces = context.menu(menu::kTimetraceForce);
    const Menu* reactions = context.menu(menu::kTimetraceReaction);
    const bool any =
        holdsData(conversion, storageMenu) ||
        holdsData(conversion, context.menu(menu::kTimetraceStatistics)) ||
        holdsData(conversion, context.menu(menu::kTimetraceSpectra)) ||
        holdsData(conversion, motion) || holdsData(conversion, forces) ||
        holdsData(conversion, reactions) || holdsData(conversion, extreme);
    if (!any) return true;

    out.print("\n*%s\n", "TIMETRACE");
    if (holdsData(conversion, storageMenu)) {
        MenuValues values;
        if (!menuData(conversion, *storageMenu, values)) return false;
        const std::string& start = values.at(storage::kStartTime, 0);
        const std::string& end = values.at(storage::kEndTime, 0);
        const std::string& interval = values.at(storage::kRecordingInterval, 0);
        // The end must be strictly later than the start, so 10 to 10 is refused. A blank start
        // reads as 0 in this comparison, and a blank end skips the check.
        if (!end.empty() && !(std::strtod(start.c_str(), nullptr) < std::strtod(end.c_str(), nullptr))) {
            conversion.log.error(*storageMenu, "End Time must be > Start Time");
            return false;
        }
        out.print(" START=%s", start.c_str());
        // A blank end or interval still puts out a separator. Start 10 with neither gives "
        // START=10, , , STORAGE=" followed by the format.
        if (!end.empty()) out.print(", END=%s", end.c_str());
        else out.put(", ");
        if (!interval.empty()) out.print(", INTERVAL=%s", interval.c_str());
        else out.put(", ");
        out.print(", STORAGE=%s\n", values.at(storage::kStorageFormat, 0).c_str());
    }
    if (!printTimetraceStatistics(context)) return false;

    if (holdsData(conversion, extreme)) {
        MenuValues values;
        if (!menuData(conversion, *extreme, values)) return false;
        out.put(weibull ? " EXTREME=WEIBULL\n" : " EXTREME=RAYLEIGH\n");
        out.put(" DATA=");
        // All resolved columns of the first row are joined with commas, so values a, b and c give
        // " DATA=a,b,c"; a column added to the menu is printed without a change here.
        for (std::size_t c = 0; c < values.columns.size(); ++c) {
            if (c > 0) out.put(',');
            out.put(values.at(c, 0));
        }
        out.put("\n");
    }
    if (holdsData(conversion, motion)) {
        out.put(" TYPE=MOTION\n");
        if (!printRows(conversion, out, nullptr, *motion)) return false;
    }
    bool result = true;
    if (holdsData(conversion, forces)) {
        // Only an unresolved force menu returns here; a failed location stays in the result while
        // the reactions are still written.
        bool built = true;
        result = printForceChannels(context, *forces, built);
        if (!built) return false;
    }
    if (holdsData(conversion, reactions)) {
        out.put(" TYPE=REACTION\n");
        if (!printRows(conversion, out, nullptr, *reactions)) result = false;
    }
    return result;
}

}  // namespace kv3d
