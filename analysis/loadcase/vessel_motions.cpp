/*
 * Prints the blocks that move or load the vessels: RAO files, offsets, drift, timetraces, constant
 * velocity, buoy forces, coefficient files, wind, moments and thrusters. Most writers load their
 * menu through one helper, leave with success when it holds no data, print the keyword and then
 * walk the rows. Writers that bring in a data file resolve its name against the context's folder,
 * test that it exists, open it and copy its lines under a rule of their own. Output goes out as it
 * is produced, so a failure at a later row leaves the earlier rows printed and is told by the
 * result and the log.
 */
#include "analysis/loadcase/vessel_motions.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "analysis/loadcase/analysis_kind.h"
#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "conversion/conversion.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "writer_common/data_files.h"
#include "writer_common/menu_access.h"

namespace kv3d {

using namespace ids::analysis;

namespace {

// RAO files: lines starting with "C" or a blank as they stand, every other line
// behind one blank, every line ended; data lines naming REFERENCE are left out.
constexpr CopyRule kRaoRule{.keep = "C ", .endOpenLine = true};
// The vessel-load RAO file: the same without the REFERENCE filter, as it ends.
constexpr CopyRule kVesselLoadRule{.keep = "C "};
// Coefficient files: every line as it stands, then "\n".
constexpr CopyRule kCoefficientRule{.trailer = "\n"};

// The vessel motions' axis word.
const char* axisWord(const BlockContext& context) {
    // Every setting but the global one gives LOCAL. Drift, vessel timetrace and vessel velocity
    // all take their word from here, so they agree within a load case.
    return context.option(option::kVesselMotionAxisTypeOptions) ==
                   value::VesselMotionAxisTypeOptions::kGlobalAxis
               ? "GLOBAL"
               : "LOCAL";
}

// True when the last component of a file name has no ".".
bool hasNoExtension(std::string_view name) {
    // Looking at the last component alone keeps a dot in a folder name from counting: "run.1/fpso"
    // has no extension, "run/fpso.res" has one.
    const std::size_t sep = platform::lastSeparator(name);
    const std::string_view last = sep == std::string_view::npos ? name : name.substr(sep + 1);
    return last.find('.') == std::string_view::npos;
}

// The menu's values when it holds data; `present` false (and true returned) when
// it holds none.
bool load(BlockContext& context, int id, const Menu*& menu, MenuValues& values, bool& present) {
    // There are three outcomes: false when the values cannot be read, true with `present` false
    // when there is nothing to print, and true with `present` true when `values` is filled.
    // Callers test the result first, then `present`, and use the values only after both.
    menu = context.menu(id);
    present = holdsData(context.conversion, menu);
    if (!present) return true;
    return menuData(context.conversion, *menu, values);
}

// What the REFERENCE filter of an RAO file reports with.
struct ReferenceFilter {
    // Borrowed pointers, none of them owned: what they point to has to outlive the copy that uses
    // the filter. One filter is made for each menu row, so that the warning names the right row
    // and path.
    Conversion* conversion;
    const Menu* menu;
    int row;
    const std::string* path;
};

// Returning true keeps the line. A line starting with "C" is kept even when it mentions REFERENCE,
// and the search is for capitals, so "reference" in small letters does not drop a line.
bool keepRaoLine(std::string_view head, void* data) {
    if ((!head.empty() && head.front() == 'C') || head.find("REFERENCE") == std::string_view::npos)
        return true;
    // The cast relies on the rule's filterData being a ReferenceFilter; whoever installs this
    // function as a filter has to set that pointer with it.
    const auto* filter = static_cast<const ReferenceFilter*>(data);
    filter->conversion->log.warning(
        *filter->menu, filter->row,
        format("the REFERENCE line in the RAO file '%s' will be ignored.", filter->path->c_str()));
    return false;
}

// WIND and MOMENTS: a single row of three values.
bool writeThreeValues(BlockContext& context, int id, const char* keyword) {
    const Menu* menu = nullptr;
    MenuValues values;
    bool present = false;
    if (!load(context, id, menu, values, present)) return false;
    if (!present) return true;
    context.out.print("\n*%s\n", keyword);
    // The cells are taken by position, the first three columns of the first row, so this serves
    // any menu laid out that way. Further rows are not read.
    context.out.print(" %s, %s, %s\n", values.at(0, 0).c_str(), values.at(1, 0).c_str(),
                      values.at(2, 0).c_str());
    return true;
}

}  // namespace

bool writeRaos(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* menu = nullptr;
    MenuValues values;
    bool present = false;
    if (!load(context, menu::kRAOFiles, menu, values, present)) return false;
    if (!present) return true;
    out.print("\n*%s\n", "RAO");
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const int row = static_cast<int>(r) + 1;
        out.print(" VESSEL=%s\n", toUpper(values.at(column::RAOFiles::kVessel, r)).c_str());
        const std::string& name = values.at(column::RAOFiles::kNameOfRAOFile, r);
        std::string path = dataFilePath(context.folder, name);
        bool found = dataFileExists(path);
        // The name is tried as entered first, and extensions are added only to a name that has
        // none. "fpso" is looked for as "fpso", then "fpso.res", then "fpso.rao"; "fpso.dat" is
        // looked for once.
        if (!found && hasNoExtension(name)) {
            // The bare path is kept aside so that each extension is added to it afresh; without it
            // the second try would be "fpso.res.rao".
            const std::string base = path;
            for (const char* extension : {".res", ".rao"}) {
                path = base + extension;
                if ((found = dataFileExists(path))) break;
            }
        }
        if (!found) {
            // The path quoted is the last one tried, so for a name without extension the message
            // shows the ".rao" form. One missing file ends the whole block, and later rows are not
            // reached.
            conversion.log.error(*menu, row, format("the RAO file '%s' can not be found.", path.c_str()));
            return false;
        }
        DataFile file;
        if (!file.open(conversion, path)) {
            conversion.log.error(*menu, row, format("cannot open the RAO file '%s'.", path.c_str()));
            return false;
        }
        // This line records which file was actually found, extension included, ahead of the lines
        // copied from it.
        out.print("C RAO data from '%s'.\n", path.c_str());
        ReferenceFilter filter{&conversion, menu, row, &path};
        // The shared rule is constant and has no filter, so each row works on its own copy, which
        // carries the pointer to that row's filter data.
        CopyRule rule = kRaoRule;
        rule.filter = keepRaoLine;
        rule.filterData = &filter;
        copyDataLines(file, out, rule);
    }
    return true;
}

bool writeVesselLoadRao(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* menu = context.menu(menu::kLoadsRAOFile);
    if (!holdsData(conversion, menu)) return true;
    context.out.print("\n*%s\n", "RAO,LOAD");
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;

    // The name is looked up upper-cased (the platform finds it without regard to
    // case); the folder is taken as it is, and messages quote the whole path
    // upper-cased.
    const std::string name = toUpper(values.at(column::LoadsRAOFile::kNameOfRAOFile, 0));
    std::string path = dataFilePath(context.folder, name);
    // `shown` is the text for messages and `path` the one used for the search. Both get the same
    // extension below, so a message names the file last looked for, with ".ves" in small letters.
    std::string shown = toUpper(path);
    bool found = dataFileExists(path);
    // Here ".ves" is the one extension tried, and again only for a name that has none.
    if (!found && hasNoExtension(name)) {
        path += ".ves";
        shown += ".ves";
        found = dataFileExists(path);
    }
    if (!found) {
        conversion.log.error(*menu, format("the RAO file '%s' can not be found.", shown.c_str()));
        return false;
    }
    DataFile file;
    if (!file.open(conversion, path)) {
        conversion.log.error(*menu, format("Can't open the RAO file %s", shown.c_str()));
        return false;
    }
    copyDataLines(file, context.out, kVesselLoadRule);
    return true;
}

bool writeOffsets(BlockContext& context) {
    namespace offset = column::VesselOffsetFromInitialPosition;
    const Menu* menu = nullptr;
    MenuValues values;
    bool present = false;
    if (!load(context, menu::kVesselOffsetFromInitialPosition, menu, values, present)) return false;
    if (!present) return true;
    TextFile& out = context.out;
    out.print("\n*%s\n", "OFFSET");
    for (std::size_t r = 0; r < values.rows(); ++r) {
        out.print(" VESSEL=%s\n", toUpper(values.at(offset::kVessel, r)).c_str());
        // The rotations go out as yaw, roll, pitch after X, Y, Z. The names of the columns, not
        // their order in the menu, decide what stands where.
        out.print(" OFFSET=%s, %s, %s, %s, %s, %s\n", values.at(offset::kX, r).c_str(),
                  values.at(offset::kY, r).c_str(), values.at(offset::kZ, r).c_str(),
                  values.at(offset::kYaw, r).c_str(), values.at(offset::kRoll, r).c_str(),
                  values.at(offset::kPitch, r).c_str());
    }
    return true;
}

bool writeCalmLoad(BlockContext& context) {
    const Menu* menu = nullptr;
    MenuValues values;
    bool present = false;
    if (!load(context, menu::kCalmBuoyForcesDefine, menu, values, present)) return false;
    if (!present) return true;
    context.out.print("\n*%s\n", "CALM LOAD");
    // Three degrees of freedom, whatever the rows hold.
    for (std::size_t r = 0; r < 3; ++r) {
        const std::string& force = values.at(column::CalmBuoyForcesDefine::kForceRAO, r);
        const std::string& phase = values.at(column::CalmBuoyForcesDefine::kPhase, r);
        // An empty cell is written as 0.0, so neither place is left blank: a force of 1.5 without
        // a phase gives " 1.5, 0.0", and an empty row gives " 0.0, 0.0".
        context.out.print(" %s, %s\n", force.empty() ? "0.0" : force.c_str(),
                          phase.empty() ? "0.0" : phase.c_str());
    }
    return true;
}

bool writeDrift(BlockContext& context) {
    namespace sine = column::VesselMotionSinusoidalDriftDefine;
    namespace timetrace = column::VesselMotionTimetraceDriftDefine;
    // The loop below reads the vessel through the sinusoidal menu's column for both menus. This
    // stops the build if the two positions ever differ, instead of letting the wrong cell be
    // printed.
    static_assert(timetrace::kVessel == sine::kVessel);
    // Any setting other than the sinusoidal one means drift from timetrace files; the flag chooses
    // the menu, the TYPE word and the layout of the second line together.
    const bool sinusoidal = context.option(option::kVesselMotionDriftOptions) ==
                            value::VesselMotionDriftOptions::kSinusoidalDrift;
    const Menu* menu = context.menu(sinusoidal ? menu::kVesselMotionSinusoidalDriftDefine
                                               : menu::kVesselMotionTimetraceDriftDefine);
    if (!holdsData(context.conversion, menu)) return true;
    // Printed row by row from the cells, without a copy of the menu.
    MenuRows rows(context.conversion, *menu);
    // Tested before the keyword is printed, so a menu that cannot be read leaves no DRIFT block.
    if (!rows.ok()) return false;
    TextFile& out = context.out;
    const char* axis = axisWord(context);
    out.print("\n*%s\n", "DRIFT");
    while (rows.next()) {
        // Each row gives two lines, put together piece by piece, for example " VESSEL=A,
        // TYPE=SINUSOIDAL, OPTION=LOCAL" and then " 1, 2.0, 0.0, 100". The vessel name is printed
        // as entered, not upper-cased as in the RAO and OFFSET blocks.
        out.put(" VESSEL=");
        out.put(rows.at(sine::kVessel));
        out.put(sinusoidal ? ", TYPE=SINUSOIDAL, OPTION=" : ", TYPE=FILE, OPTION=");
        out.put(axis);
        if (sinusoidal) {
            out.put("\n ");
            out.put(rows.at(sine::kDOF));
            // This order, amplitude, phase, period, is the order on the printed line after the
            // degree of freedom.
            for (const std::size_t column : {sine::kAmplitude, sine::kPhase, sine::kPeriod}) {
                out.put(", ");
                out.put(rows.at(column));
            }
        } else {
            out.put("\n FILE=");
            out.put(rows.at(timetrace::kTimetraceFileName));
        }
        // Closes the second line of either form; the branches above end without a line end of
        // their own.
        out.put('\n');
    }
    return true;
}

bool writeVesselTimetrace(BlockContext& context) {
    if (isFrequencyDomain(context.conversion)) return true;
    const Menu* menu = nullptr;
    MenuValues values;
    bool present = false;
    if (!load(context, menu::kVesselMotionTimetraceDefine, menu, values, present)) return false;
    if (!present) return true;
    TextFile& out = context.out;
    const char* axis = axisWord(context);
    out.print("\n*%s\n", "VESSEL TIMETRACE");
    for (std::size_t r = 0; r < values.rows(); ++r) {
        // The axis word is repeated for every vessel here, whereas the velocity block states it
        // once at its head.
        out.print(" VESSEL=%s, OPTION=%s\n",
                  values.at(column::VesselMotionTimetraceDefine::kVessel, r).c_str(), axis);
        out.print(" FILE=%s\n",
                  values.at(column::VesselMotionTimetraceDefine::kTimetraceFileName, r).c_str());
    }
    return true;
}

bool writeVesselVelocity(BlockContext& context) {
    const Menu* menu = nullptr;
    MenuValues values;
    bool present = false;
    if (!load(context, menu::kVesselMotionConstantMotionDefine, menu, values, present)) return false;
    if (!present) return true;
    TextFile& out = context.out;
    out.print("\n*%s\n", "VESSEL VELOCITY");
    // One axis line covers all the vessels that follow, so it has to come before the loop.
    out.print(" AXIS=%s\n", axisWord(context));
    for (std::size_t r = 0; r < values.rows(); ++r) {
        out.print(" VESSEL=%s\n",
                  values.at(column::VesselMotionConstantMotionDefine::kVesselName, r).c_str());
        out.print(" %s, %s\n", values.at(column::VesselMotionConstantMotionDefine::kSpeed, r).c_str(),
                  values.at(column::VesselMotionConstantMotionDefine::kAngle, r).c_str());
    }
    return true;
}

bool writeCoefficientFile(BlockContext& context) {
    Conversion& conversion = context.conversion;
    // The caller chooses the block through these arguments: the menu, the column holding the file
    // name and the keyword. One function can thus serve every coefficient file kept in such a
    // menu.
    const BlockArguments& arguments = context.arguments;
    const Menu* menu = nullptr;
    MenuValues values;
    bool present = false;
    if (!load(context, arguments.menuId, menu, values, present)) return false;
    if (!present) return true;
    // The file kind is the column's position; it also stands as the row of the
    // messages (none for the first column).
    std::size_t kind = 0;
    // The column is found by its name without regard to case, because the arguments give a name
    // and not a position.
    while (kind < menu->columns.size() && !equalsNoCase(menu->columns[kind].name, arguments.column))
        ++kind;
    const std::string& name = values.at(kind, 0);
    // A blank name means that this coefficient file is not used: success, with no keyword printed.
    if (name.empty()) return true;
    const int row = static_cast<int>(kind);
    const std::string path = dataFilePath(context.folder, name);
    // Looked up before the keyword goes out, so a missing file is reported without starting an
    // empty block.
    if (!dataFileExists(path)) {
        conversion.log.error(*menu, row, format("The file '%s' cannot be found.", path.c_str()));
        return false;
    }
    context.out.print("\n*%s\n", arguments.keyword);
    DataFile file;
    if (!file.open(conversion, path)) {
        conversion.log.error(*menu, row, format("Cannot open the file '%s'.", path.c_str()));
        return false;
    }
    copyDataLines(file, context.out, kCoefficientRule);
    return true;
}

bool writeWind(BlockContext& context) {
    return writeThreeValues(context, menu::kMooredVesselWindPropertiesDefine, "WIND");
}

bool writeMoments(BlockContext& context) {
    return writeThreeValues(context, menu::kMooredVesselMomentsDefine, "MOMENTS");
}

bool writeThrusters(BlockContext& context) {
    namespace thruster = column::MooredVesselThrusterLoadsDefine;
    Conversion& conversion = context.conversion;
    const Menu* menu = nullptr;
    MenuValues values;
    bool present = false;
    if (!load(context, menu::kMooredVesselThrusterLoadsDefine, menu, values, present)) return false;
    if (!present) return true;
    TextFile& out = context.out;
    out.print("\n*%s\n", "THRUSTER");
    for (std::size_t r = 0; r < values.rows(); ++r) {
        out.print(" %s\n", values.at(thruster::kAxis, r).c_str());
        const double start = std::strtod(values.at(thruster::kStartTime, r).c_str(), nullptr);
        const double end = std::strtod(values.at(thruster::kEndTime, r).c_str(), nullptr);
        // Written as a negated "less than" so that equal times and a NaN are refused too. Empty
        // cells read as 0, so a row with both times blank fails as 0 < 0 is false, while 0 and 100
        // pass. The first bad row ends the block, with its axis line already printed.
        if (!(start < end)) {
            conversion.log.error(*menu, static_cast<int>(r) + 1, "End time must be > Start time");
            return false;
        }
        // The times are printed as the texts entered; the numbers parsed above serve the
        // comparison only.
        out.print(" TIME=%s, %s\n", values.at(thruster::kStartTime, r).c_str(),
                  values.at(thruster::kEndTime, r).c_str());
        // Third and last line of a thruster's group, after its axis and its time window: the
        // location in Y and Z, then the load and its angle.
        out.print(" %s, %s, %s, %s\n", values.at(thruster::kYCoordinateLocation, r).c_str(),
                  values.at(thruster::kZCoordinateLocation, r).c_str(),
                  values.at(thruster::kThrusterLoad, r).c_str(),
                  values.at(thruster::kAngleOfThrusterLoad, r).c_str());
    }
    return true;
}

}  // namespace kv3d
