/*
 * Prints the text that describes a clearance check between two element sets: title line, database
 * names, type of analysis with its values, element ranges and figure labels. Each block looks up
 * its menus through the BlockContext, resolves them into MenuValues and prints to context.out. The
 * blocks share no resolved values: those that need the element sets resolve that menu again for
 * themselves. Checks come before the first print, so a block that returns false has printed no
 * line of its own. The labels menu is optional, the element sets are required.
 */
#include "postprocessing/clearance.h"

#include <string>

#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "conversion/conversion.h"
#include "platform/text_file.h"
#include "writer_common/menu_access.h"

namespace kv3d {

namespace menu = ids::clearance::menu;
namespace option = ids::clearance::option;
namespace type = ids::clearance::value::Type;

namespace {

namespace column = ids::clearance::column;
namespace labels = column::LabelsData;
namespace elements = column::ElementsData;

// The menu "Elements - Data" resolved, or false after logging its ERROR.
bool elementSets(BlockContext& context, MenuValues& values) {
    const Menu* sets = context.menu(menu::kElementsData);
    if (!holdsData(context.conversion, sets)) {
        context.log().error(sets, "You must specify data for Element Sets");
        return false;
    }
    // A false from menuData is passed on as it is; no message is added here.
    return menuData(context.conversion, *sets, values);
}

// The database named when no row names one: the input's file name without its
// extension (the first fallback, always empty, never applies).
std::string fallbackDatabase(const Conversion& conversion) {
    const std::string& name = conversion.fileName;
    // Only the last dot counts: "riser.v2.kv3" gives "riser.v2", and a name without a dot is kept
    // whole.
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// True for exactly two rows, one per element set; one row or three are both refused. The index is
// tested first, so a column beyond the resolved ones gives false. Whether the cells are empty is
// not looked at.
bool holdsTwo(const MenuValues& values, std::size_t column) {
    return column < values.columns.size() && values.columns[column].size() == 2;
}

}  // namespace

bool writeClearanceTitle(BlockContext& context) {
    const Menu* labels = context.menu(menu::kLabelsData);
    if (!holdsData(context.conversion, labels)) {
        // The title keeps its line even without labels, so the lines after it do not move up.
        context.out.put('\n');
        return true;
    }
    MenuValues values;
    if (!menuData(context.conversion, *labels, values)) return false;
    context.out.print("%s\n", values.at(labels::kAnalysisTitle, 0).c_str());
    return true;
}

bool writeClearanceDatabases(BlockContext& context) {
    MenuValues values;
    if (!elementSets(context, values)) return false;
    const std::string& first = values.at(elements::kDatabaseName, 0);
    const std::string& second = values.at(elements::kDatabaseName, 1);
    TextFile& out = context.out;
    if (!first.empty()) {
        // The leading number counts the names that follow. "a" and "A" give 1 "a", as case is
        // ignored; "a" and "b" give 2 "a" "b".
        if (second.empty() || equalsNoCase(first, second))
            out.print("1 \"%s\"\n", first.c_str());
        else
            out.print("2 \"%s\" \"%s\"\n", first.c_str(), second.c_str());
    } else if (second.empty()) {
        out.print("1 \"%s\"\n", fallbackDatabase(context.conversion).c_str());
    } else {
        // Only the second set names a database, so the input's name stands in for the first.
        out.print("2 \"%s\" \"%s\"\n", fallbackDatabase(context.conversion).c_str(), second.c_str());
    }
    return true;
}

bool writeClearanceType(BlockContext& context) {
    MenuValues sets;
    if (!elementSets(context, sets)) return false;
    // Dereferenced without a test, because elementSets has just succeeded with this same menu.
    const Menu& setMenu = *context.menu(menu::kElementsData);
    if (!holdsTwo(sets, elements::kExternalDiameter)) {
        context.log().error(setMenu, "You must specify external diameters for both element sets");
        return false;
    }
    // Both pointers are used in the prints at the end, so sets must stay alive and unchanged until
    // then.
    const char* d1 = sets.at(elements::kExternalDiameter, 0).c_str();
    const char* d2 = sets.at(elements::kExternalDiameter, 1).c_str();

    // Set together by the type; dataMenu later selects the layout to print as well.
    int dataMenu = 0;
    const char* missing = nullptr;
    switch (context.option(option::kType)) {
        case type::kSnapshot:
            dataMenu = menu::kSnapshotData;
            missing = "You must specify Snapshot data";
            break;
        case type::kTimetrace:
            dataMenu = menu::kTimetraceData;
            missing = "You must specify Timetrace data";
            break;
        case type::kStatistics:
            dataMenu = menu::kStatisticsData;
            missing = "You must specify Statistics data";
            break;
        // Any other type prints nothing and still succeeds, though the diameters were required
        // before this point.
        default:
            return true;
    }
    const Menu* data = context.menu(dataMenu);
    if (!holdsData(context.conversion, data)) {
        // Logged against the element-set menu, which has already been read, not the data menu that
        // just failed the test.
        context.log().error(setMenu, missing);
        return false;
    }
    MenuValues values;
    if (!menuData(context.conversion, *data, values)) return false;
    TextFile& out = context.out;
    switch (dataMenu) {
        case menu::kSnapshotData:
            out.print("SNAPSHOT\n%s %s %s %s\n", values.at(column::SnapshotData::kTime, 0).c_str(), d1, d2,
                      values.at(column::SnapshotData::kNoOfPoints, 0).c_str());
            break;
        case menu::kTimetraceData:
            // The minimum distance goes before the diameters: start 0, distance 5, diameters 0.3
            // and 0.4 and 100 points print as "0 5 0.3 0.4 100".
            out.print("TIMETRACE\n%s %s %s %s %s\n", values.at(column::TimetraceData::kStartTime, 0).c_str(),
                      values.at(column::TimetraceData::kMinimumDistance, 0).c_str(), d1, d2,
                      values.at(column::TimetraceData::kNoOfPoints, 0).c_str());
            break;
        default:  // "Statistics - Data"
            out.print("ENVELOPE\n%s %s %s %s\n", values.at(column::StatisticsData::kStartTime, 0).c_str(), d1, d2,
                      values.at(column::StatisticsData::kNoOfPoints, 0).c_str());
            break;
    }
    return true;
}

bool writeClearanceElements(BlockContext& context) {
    MenuValues sets;
    if (!elementSets(context, sets)) return false;
    const Menu& setMenu = *context.menu(menu::kElementsData);
    if (!holdsTwo(sets, elements::kStartElement)) {
        context.log().error(setMenu, "You must specify starting elements for both element sets");
        return false;
    }
    // Tested before the loop, so a missing end never leaves one set printed without the other.
    if (!holdsTwo(sets, elements::kEndElement)) {
        context.log().error(setMenu, "You must specify ending elements for both element sets");
        return false;
    }
    // One line per set: starts 1 and 40 with ends 20 and 60 print "1 20", then "40 60".
    for (std::size_t r = 0; r < 2; ++r)
        context.out.print("%s %s\n", sets.at(elements::kStartElement, r).c_str(),
                          sets.at(elements::kEndElement, r).c_str());
    return true;
}

bool writeClearanceLabels(BlockContext& context) {
    const Menu* labels = context.menu(menu::kLabelsData);
    if (!holdsData(context.conversion, labels)) {
        // Two empty lines take the place of figure number and figure title, keeping the line count
        // the same.
        context.out.put("\n\n");
        return true;
    }
    MenuValues values;
    if (!menuData(context.conversion, *labels, values)) return false;
    context.out.print("%s\n%s\n", values.at(labels::kFigureNumber, 0).c_str(),
                      values.at(labels::kFigureTitle, 0).c_str());
    return true;
}

bool writeClearanceLines(BlockContext& context) {
    return runBlocks(context, {writeClearanceTitle,
                               writeClearanceDatabases,
                               writeClearanceType,
                               writeClearanceElements,
                               writeClearanceLabels});
}

}  // namespace kv3d
