// The TIMETRACE block of the database extraction file: figures over time of
// global quantities, angles, guides, contacts, reactions, forces and motions,
// each time window printed only when it differs from the last one printed.
#include <cstdlib>
#include <string>
#include <vector>

#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "postprocessing/extraction_blocks.h"
#include "postprocessing/put_texts.h"
#include "validation/value_check.h"
#include "writer_common/force_location.h"
#include "writer_common/menu_access.h"

namespace kv3d::extraction {

namespace {

using namespace ids::database_extraction;

// Stands for an empty bound in the window comparison. It is returned unchanged and -1 is exact in
// a double, so comparing with == is reliable.
constexpr double kNoBound = -1.0;

// `scratch` holds the text for the reader, so that a row's bounds take no allocation.
double bound(std::string_view text, std::string& scratch) {
    if (text.empty()) return kNoBound;
    scratch.assign(text);
    return leadingReal(scratch);
}

// The part of the window that changed: an empty bound (or one typed as -1) is
// never printed and never forgets the bound remembered.
void printTimeWindow(BlockContext& context, std::string_view startText, std::string_view endText,
                     std::string& scratch) {
    // The window belongs to the whole file and not to one menu, so the first row of a menu is
    // compared with the last window another menu printed.
    ExtractionFileState& file = state(context);
    const double start = bound(startText, scratch);
    const double end = bound(endText, scratch);
    // The two bounds are tested as a pair, and when either differs both given bounds are printed:
    // with 0 to 100 remembered, a row with 0 to 200 prints " START=0 END=200".
    if (start == file.start && end == file.end) return;
    bool printed = false;
    if (start != kNoBound) {
        context.out.print(" START=%g", start);
        file.start = start;
        printed = true;
    }
    if (end != kNoBound) {
        context.out.print(" END=%g", end);
        file.end = end;
        printed = true;
    }
    // With both bounds empty the test above can find a difference although nothing is printed; the
    // flag then keeps an empty line out of the file.
    if (printed) context.out.print("\n");
}

// What differs between the row-figure writers.
enum class RowForm {
    Scale,         // " %s\n": Scale
    Kinematic,     // " %s, %s, %s, PARA=%s\n": Node, DOF, Scale, Parameter
    Force,         // " %s, %s, %s, %s", the location, "\n": Element, Local Node, dof, Scale
    Reaction,      // " %s, %s, %s\n": Node, DOF, Scale
    Contact,       // " %s, %s, %s\n": number, DOF, Scale
    // The blank before the line end is what sets this form apart from Contact.
    OpenContact,   // " %s, %s, %s \n": number, DOF or Parameter, Scale
};

// Describes one menu for writeRowFigures, which looks up the column names and prints the values in
// this order. For the Force form the order matters twice: the third column must be the dof, since
// it is also what the location check receives.
struct RowFigure {
    int menuId;
    const char* type;    // the TYPE line
    // When false, neither the check nor the window lines are done, and the Start and End columns
    // go unused.
    bool window;         // Start/End check and time-window lines
    RowForm form;
    const char* first;   // the columns of the row line, in order
    const char* second;
    const char* third;
    // Read by the Kinematic and Force forms; the others leave it null.
    const char* fourth;
};

// The TYPE text is put out as it is, so it has to bring its own leading blank and line end.
constexpr RowFigure kTimeStep = {menu::kTimetraceTimeStep, " TYPE=TIME-STEP\n", true,
                                 RowForm::Scale, "Scale", nullptr, nullptr, nullptr};
constexpr RowFigure kKineticEnergy = {menu::kTimetraceKineticEnergy, " TYPE=ENERGY\n", true,
                                      RowForm::Scale, "Scale", nullptr, nullptr, nullptr};
constexpr RowFigure kWaveElevation = {menu::kTimetraceWaveElevation, " TYPE=ELEVATION\n", true,
                                      RowForm::Scale, "Scale", nullptr, nullptr, nullptr};
// The second column here is a Parameter, where the other contact figures have a DOF.
constexpr RowFigure kClashing = {menu::kTimetraceClashing, " TYPE=CLASH\n", false,
                                 RowForm::OpenContact, "Region No.", "Parameter", "Scale", nullptr};
constexpr RowFigure kPipeInPipe = {menu::kTimetracePIPConnectionReaction, " TYPE=PIP\n", false,
                                   RowForm::OpenContact, "Pipe-In-Pipe Connection No.", "DOF",
                                   "Scale", nullptr};
constexpr RowFigure kZeroGapGuides = {menu::kTimetraceZeroGapGuideReaction, " TYPE=GUIDE\n", false,
                                      RowForm::OpenContact, "Zero-Gap Guide No.", "DOF", "Scale",
                                      nullptr};
// These guides are written as CONTACT; the type GUIDE belongs to the zero-gap guides above.
constexpr RowFigure kGuides = {menu::kTimetraceGuideReaction, " TYPE=CONTACT\n", false,
                               RowForm::Contact, "Guide No.", "DOF", "Scale", nullptr};
constexpr RowFigure kReactions = {menu::kTimetraceReaction, " TYPE=REACTION\n", true,
                                  RowForm::Reaction, "Node", "DOF", "Scale", nullptr};
// This menu spells the column "dof", the other figures "DOF", and the name is looked up as written
// here.
constexpr RowFigure kForces = {menu::kTimetraceForce, " TYPE=FORCE\n", true, RowForm::Force,
                               "Element", "Local Node", "dof", "Scale"};
constexpr RowFigure kKinematics = {menu::kTimetraceKinematic, " TYPE=KINEMATIC\n", true,
                                   RowForm::Kinematic, "Node", "DOF", "Scale", "Parameter"};

// The Start/End check of checkStartEnd for a menu already checked whole: only the
// two columns are read (the starts first), not a copy of the menu.
bool checkWindows(Conversion& conversion, const Menu& menu, std::size_t rows, std::size_t start,
                  std::size_t end) {
    // The flag tells an empty start from a typed 0, which the value alone could not do.
    struct Bound {
        float value;
        bool given;
    };
    // The starts are gathered first, then the end column is walked and matched to them by row
    // index.
    std::vector<Bound> starts;
    starts.reserve(rows);
    std::string scratch;
    // Without a Start column the list stays empty; the row test in the second walk then skips all
    // rows and the check passes.
    if (start < menu.columns.size())
        visitResolvedColumn(conversion, menu, start, [&](std::string_view text) {
            // Keeps the list to the number of rows the writer will print, whatever the column
            // holds beyond that.
            if (starts.size() == rows) return;
            scratch.assign(text);
            starts.push_back({static_cast<float>(leadingReal(scratch)), !text.empty()});
        });
    if (end >= menu.columns.size()) return true;
    std::size_t r = 0;
    bool ok = true;
    visitResolvedColumn(conversion, menu, end, [&](std::string_view text) {
        // Counted before any return, so the index keeps step with the column even when a row is
        // skipped.
        const std::size_t row = r++;
        // A window with one open side has nothing to compare. After the first error the remaining
        // rows are passed over, so one message per menu is logged.
        if (!ok || row >= starts.size() || !starts[row].given || text.empty()) return;
        scratch.assign(text);
        const float first = starts[row].value;
        const float last = static_cast<float>(leadingReal(scratch));
        // Equal bounds fail as well: 10 to 10 is an error. Both values were narrowed to float, so
        // they must differ at that precision; 16777216 to 16777217 counts as equal.
        if (!(last > first)) {
            conversion.log.error(menu, format("Row %d: Start (%g) must be less than End (%g)",
                                              static_cast<int>(row) + 1, static_cast<double>(first),
                                              static_cast<double>(last)));
            ok = false;
        }
    });
    return ok;
}

// Writes one menu from its description: the TYPE line, the window check over the whole menu, then
// per row the changed window, the row line and the figure. A location that fails its check is
// carried in the result while the rows go on.
bool writeRowFigures(BlockContext& context, const RowFigure& figure) {
    const Menu* traces = context.menu(figure.menuId);
    if (!holdsData(context.conversion, traces)) return true;
    TextFile& out = context.out;
    out.put(figure.type);
    FigureRows rows(context, *traces);
    if (!rows.ok()) return false;
    const std::size_t start = rows.column("Start");
    const std::size_t end = rows.column("End");
    // Done before the loop, so a bad window in a late row keeps all rows of the menu out of the
    // file; the TYPE line is already written by then.
    if (figure.window && !checkWindows(context.conversion, *traces, rows.rows(), start, end))
        return false;

    // A null name becomes the index just past the last column. The loop reads the second and third
    // value for all forms, Scale included, so rows.at has to accept that index.
    const auto position = [&](const char* name) {
        return name ? rows.column(name) : traces->columns.size();
    };
    const std::size_t a = position(figure.first);
    const std::size_t b = position(figure.second);
    const std::size_t c = position(figure.third);
    const std::size_t d = position(figure.fourth);
    const std::size_t location = rows.column("Location");
    std::string scratch;
    bool ok = true;
    while (rows.next()) {
        // The window line must stand above the row it applies to. Of three rows with 0 to 50, 0 to
        // 50 and 50 to 90, the first and third print one, unless 0 to 50 was already in force.
        if (figure.window) printTimeWindow(context, rows.at(start), rows.at(end), scratch);
        const std::string_view first = rows.at(a);
        const std::string_view second = rows.at(b);
        const std::string_view third = rows.at(c);
        switch (figure.form) {
        case RowForm::Scale:
            putTexts(out, " ", first, "\n");
            break;
        case RowForm::Kinematic:
            putTexts(out, " ", first, ", ", second, ", ", third, ", PARA=", rows.at(d), "\n");
            break;
        case RowForm::Force:
            // Left without a line end, since the location check gets the output next and the line
            // is closed after it.
            putTexts(out, " ", first, ", ", second, ", ", third, ", ", rows.at(d));
            ok = checkForceLocation(context.conversion, out, *traces, third, rows.at(location),
                                    static_cast<int>(rows.row()) + 1) &&
                 ok;
            out.put('\n');
            break;
        case RowForm::Reaction:
        case RowForm::Contact:
            putTexts(out, " ", first, ", ", second, ", ", third, "\n");
            break;
        case RowForm::OpenContact:
            putTexts(out, " ", first, ", ", second, ", ", third, " \n");
            break;
        }
        printFigure(context, rows);
    }
    return ok;
}

// Repeats the TYPE line for each row, because the window is printed on the line below it and not
// through printTimeWindow.
bool writeElementAngles(BlockContext& context) {
    const Menu* angles = context.menu(menu::kTimetraceElementAngles);
    if (!holdsData(context.conversion, angles)) return true;
    FigureRows rows(context, *angles);
    if (!rows.ok()) return false;
    const std::size_t first = rows.column("Element 1");
    const std::size_t second = rows.column("Element 2");
    const std::size_t scale = rows.column("Scale");
    const std::size_t start = rows.column("Start");
    const std::size_t end = rows.column("End");
    TextFile& out = context.out;
    while (rows.next()) {
        // The window as typed: no check, and the remembered window stays as it is.
        putTexts(out, " TYPE=ELEMENT_ANGLE\n START=", rows.at(start), " END=", rows.at(end), "\n ",
                 rows.at(first), ", ", rows.at(second), ", ", rows.at(scale), "\n");
        printFigure(context, rows);
    }
    return true;
}

// Angles to an axis system (axis systems true) or to a vector, the names looked up
// in the reference menu once for the whole writer.
bool writeReferenceAngles(BlockContext& context, bool axisSystems) {
    // One writer for both menus, as both print AXIS_ANGLE. They differ in the menu of definitions,
    // in how GLOBAL is treated and in the ANG part. An undefined name is logged and makes the
    // result false, but the loop goes on, so all bad names are reported in one run.
    Conversion& conversion = context.conversion;
    const Menu* angles = context.menu(axisSystems ? menu::kTimetraceAxisSystemAngles
                                                  : menu::kTimetraceVectorAngles);
    if (!holdsData(conversion, angles)) return true;
    FigureRows rows(context, *angles);
    if (!rows.ok()) return false;
    const std::size_t name = rows.column(axisSystems ? "Axis System" : "Vector");

    NameRows references;
    references.build(conversion, context.menu(axisSystems ? menu::kDefineAxisSystems
                                                          : menu::kDefineVectors));
    const std::size_t element = rows.column("Element");
    const std::size_t scale = rows.column("Scale");
    const std::size_t angle = rows.column("Angle");
    const std::size_t start = rows.column("Start");
    const std::size_t end = rows.column("End");
    TextFile& out = context.out;
    std::string reference;  // the row's name, upper-cased
    bool ok = true;
    while (rows.next()) {
        const int row = static_cast<int>(rows.row()) + 1;
        reference.assign(rows.at(name));
        // Upper-cases the letters a to z without asking the locale. The difference is unsigned:
        // 'b' gives 1 and becomes 'B', while 'A' wraps to a huge number and '{' gives 26, so both
        // stay as they are.
        for (char& c : reference)
            if (static_cast<unsigned char>(c) - unsigned{'a'} < 26u) c = static_cast<char>(c - ('a' - 'A'));
        if (axisSystems) {
            // GLOBAL is accepted as an axis system without being defined. The name is already
            // upper-cased, so "Global" matches as well.
            if (reference != "GLOBAL" && !references.holds(conversion, reference)) {
                conversion.log.error(*angles, row,
                                     format("The Axis System named \"%s\" is undefined.",
                                            reference.c_str()));
                ok = false;
            }
        } else if (reference == "GLOBAL") {
            conversion.log.error(*angles, row, "\"Global\" is not a valid name for a Vector.");
            ok = false;
        } else if (!references.holds(conversion, reference)) {
            conversion.log.error(*angles, row,
                                 format("The Vector named \"%s\" is undefined.", reference.c_str()));
            ok = false;
        }
        // Printed whatever the checks found.
        putTexts(out, " TYPE=AXIS_ANGLE\n START=", rows.at(start), " END=", rows.at(end), "\n ",
                 rows.at(element), ", ", rows.at(scale), ", AXIS=", reference);
        // The upper-cased name is what goes into the file: "Top" is printed as AXIS=TOP. An angle
        // follows for an axis system; a vector line ends after the name.
        if (axisSystems) putTexts(out, ", ANG=", rows.at(angle), "\n");
        else out.put('\n');
        printFigure(context, rows);
    }
    return ok;
}

}  // namespace

// Prints the keyword once and then runs the writers in the order of the block. Each skips its menu
// when that holds no data, so the TYPE lines appear just for the menus in use.
bool writeTimetrace(BlockContext& context) {
    Conversion& conversion = context.conversion;
    // Must name the menu of each writer called below. A menu left out here would not be written
    // when it is the only one with data, as the function would return before the keyword.
    constexpr int kMenus[] = {
        menu::kTimetraceKinematic,       menu::kTimetraceForce,
        menu::kTimetraceReaction,        menu::kTimetraceTimeStep,
        menu::kTimetraceKineticEnergy,   menu::kTimetraceWaveElevation,
        menu::kTimetraceElementAngles,   menu::kTimetraceVectorAngles,
        menu::kTimetraceAxisSystemAngles, menu::kTimetraceGuideReaction,
        menu::kTimetraceZeroGapGuideReaction, menu::kTimetracePIPConnectionReaction,
        menu::kTimetraceClashing,
    };
    bool any = false;
    for (int id : kMenus) any = any || holdsData(conversion, context.menu(id));
    if (!any) return true;
    context.out.print("\n*%s\n", "TIMETRACE");

    // Every writer runs, whatever the others returned.
    bool ok = writeRowFigures(context, kTimeStep);
    // The call stands left of the && so that it runs even when ok is already false; swapped, the
    // first failure would silence the writers after it.
    ok = writeRowFigures(context, kKineticEnergy) && ok;
    ok = writeRowFigures(context, kWaveElevation) && ok;
    ok = writeReferenceAngles(context, true) && ok;
    ok = writeReferenceAngles(context, false) && ok;
    ok = writeRowFigures(context, kClashing) && ok;
    ok = writeRowFigures(context, kPipeInPipe) && ok;
    ok = writeRowFigures(context, kZeroGapGuides) && ok;
    ok = writeRowFigures(context, kGuides) && ok;
    ok = writeElementAngles(context) && ok;
    // The order of the writers also decides which window lines appear: if the last window printed
    // by the step, energy or elevation figures was 0 to 100, a first reaction row with 0 to 100
    // prints none.
    ok = writeRowFigures(context, kReactions) && ok;
    ok = writeRowFigures(context, kForces) && ok;
    ok = writeRowFigures(context, kKinematics) && ok;
    return ok;
}

}  // namespace kv3d::extraction
