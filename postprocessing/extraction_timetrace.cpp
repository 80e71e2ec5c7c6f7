// The TIMETRACE block of the database extraction file: figures over time of
// global quantities, angles, guides, contacts, reactions, forces and motions,
// each time window printed only when it differs from the last one printed.
#include <cstdlib>
#include <string>

#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "postprocessing/extraction_blocks.h"
#include "validation/value_check.h"
#include "writer_common/force_location.h"
#include "writer_common/menu_access.h"

namespace kv3d::extraction {

namespace {

using namespace ids::database_extraction;

constexpr double kNoBound = -1.0;

double bound(const std::string& text) {
    return text.empty() ? kNoBound : leadingReal(text);
}

// The part of the window that changed: an empty bound (or one typed as -1) is
// never printed and never forgets the bound remembered.
void printTimeWindow(BlockContext& context, const std::string& startText,
                     const std::string& endText) {
    ExtractionFileState& file = state(context);
    const double start = bound(startText);
    const double end = bound(endText);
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
    if (printed) context.out.print("\n");
}

// What differs between the row-figure writers.
enum class RowForm {
    Scale,         // " %s\n": Scale
    Kinematic,     // " %s, %s, %s, PARA=%s\n": Node, DOF, Scale, Parameter
    Force,         // " %s, %s, %s, %s", the location, "\n": Element, Local Node, dof, Scale
    Reaction,      // " %s, %s, %s\n": Node, DOF, Scale
    Contact,       // " %s, %s, %s\n": number, DOF, Scale
    OpenContact,   // " %s, %s, %s \n": number, DOF or Parameter, Scale
};

struct RowFigure {
    int menuId;
    const char* type;    // the TYPE line
    bool window;         // Start/End check and time-window lines
    RowForm form;
    const char* first;   // the columns of the row line, in order
    const char* second;
    const char* third;
    const char* fourth;
};

constexpr RowFigure kTimeStep = {menu::kTimetraceTimeStep, " TYPE=TIME-STEP\n", true,
                                 RowForm::Scale, "Scale", nullptr, nullptr, nullptr};
constexpr RowFigure kKineticEnergy = {menu::kTimetraceKineticEnergy, " TYPE=ENERGY\n", true,
                                      RowForm::Scale, "Scale", nullptr, nullptr, nullptr};
constexpr RowFigure kWaveElevation = {menu::kTimetraceWaveElevation, " TYPE=ELEVATION\n", true,
                                      RowForm::Scale, "Scale", nullptr, nullptr, nullptr};
constexpr RowFigure kClashing = {menu::kTimetraceClashing, " TYPE=CLASH\n", false,
                                 RowForm::OpenContact, "Region No.", "Parameter", "Scale", nullptr};
constexpr RowFigure kPipeInPipe = {menu::kTimetracePIPConnectionReaction, " TYPE=PIP\n", false,
                                   RowForm::OpenContact, "Pipe-In-Pipe Connection No.", "DOF",
                                   "Scale", nullptr};
constexpr RowFigure kZeroGapGuides = {menu::kTimetraceZeroGapGuideReaction, " TYPE=GUIDE\n", false,
                                      RowForm::OpenContact, "Zero-Gap Guide No.", "DOF", "Scale",
                                      nullptr};
constexpr RowFigure kGuides = {menu::kTimetraceGuideReaction, " TYPE=CONTACT\n", false,
                               RowForm::Contact, "Guide No.", "DOF", "Scale", nullptr};
constexpr RowFigure kReactions = {menu::kTimetraceReaction, " TYPE=REACTION\n", true,
                                  RowForm::Reaction, "Node", "DOF", "Scale", nullptr};
constexpr RowFigure kForces = {menu::kTimetraceForce, " TYPE=FORCE\n", true, RowForm::Force,
                               "Element", "Local Node", "dof", "Scale"};
constexpr RowFigure kKinematics = {menu::kTimetraceKinematic, " TYPE=KINEMATIC\n", true,
                                   RowForm::Kinematic, "Node", "DOF", "Scale", "Parameter"};

bool writeRowFigures(BlockContext& context, const RowFigure& figure) {
    const Menu* traces = context.menu(figure.menuId);
    if (!holdsData(context.conversion, traces)) return true;
    TextFile& out = context.out;
    out.put(figure.type);
    FigureMenu rows(*traces);
    if (!resolveFigures(context, rows)) return false;
    const std::size_t start = rows.column("Start");
    const std::size_t end = rows.column("End");
    if (figure.window && !checkStartEnd(context.conversion, start, end, *traces)) return false;

    const auto position = [&](const char* name) {
        return name ? rows.column(name) : traces->columns.size();
    };
    const std::size_t a = position(figure.first);
    const std::size_t b = position(figure.second);
    const std::size_t c = position(figure.third);
    const std::size_t d = position(figure.fourth);
    const std::size_t location = rows.column("Location");
    bool ok = true;
    for (std::size_t r = 0; r < rows.rows(); ++r) {
        if (figure.window) printTimeWindow(context, rows.at(start, r), rows.at(end, r));
        const char* first = rows.at(a, r).c_str();
        const char* second = rows.at(b, r).c_str();
        const char* third = rows.at(c, r).c_str();
        switch (figure.form) {
        case RowForm::Scale:
            out.print(" %s\n", first);
            break;
        case RowForm::Kinematic:
            out.print(" %s, %s, %s, PARA=%s\n", first, second, third, rows.at(d, r).c_str());
            break;
        case RowForm::Force:
            out.print(" %s, %s, %s, %s", first, second, third, rows.at(d, r).c_str());
            ok = checkForceLocation(context.conversion, out, *traces, rows.at(c, r),
                                    rows.at(location, r), static_cast<int>(r) + 1) &&
                 ok;
            out.print("\n");
            break;
        case RowForm::Reaction:
        case RowForm::Contact:
            out.print(" %s, %s, %s\n", first, second, third);
            break;
        case RowForm::OpenContact:
            out.print(" %s, %s, %s \n", first, second, third);
            break;
        }
        printFigure(context, rows, r);
    }
    return ok;
}

bool writeElementAngles(BlockContext& context) {
    const Menu* angles = context.menu(menu::kTimetraceElementAngles);
    if (!holdsData(context.conversion, angles)) return true;
    FigureMenu rows(*angles);
    if (!resolveFigures(context, rows)) return false;
    const std::size_t first = rows.column("Element 1");
    const std::size_t second = rows.column("Element 2");
    const std::size_t scale = rows.column("Scale");
    const std::size_t start = rows.column("Start");
    const std::size_t end = rows.column("End");
    TextFile& out = context.out;
    for (std::size_t r = 0; r < rows.rows(); ++r) {
        // The window as typed: no check, and the remembered window stays as it is.
        out.print(" TYPE=ELEMENT_ANGLE\n");
        out.print(" START=%s END=%s\n", rows.at(start, r).c_str(), rows.at(end, r).c_str());
        out.print(" %s, %s, %s\n", rows.at(first, r).c_str(), rows.at(second, r).c_str(),
                  rows.at(scale, r).c_str());
        printFigure(context, rows, r);
    }
    return true;
}

// Angles to an axis system (axis systems true) or to a vector, the names looked up
// in the reference menu once for the whole writer.
bool writeReferenceAngles(BlockContext& context, bool axisSystems) {
    Conversion& conversion = context.conversion;
    const Menu* angles = context.menu(axisSystems ? menu::kTimetraceAxisSystemAngles
                                                  : menu::kTimetraceVectorAngles);
    if (!holdsData(conversion, angles)) return true;
    FigureMenu rows(*angles);
    if (!resolveFigures(context, rows)) return false;
    const std::size_t name = rows.column(axisSystems ? "Axis System" : "Vector");
    if (name < rows.values.columns.size()) upperCells(rows.values.columns[name]);

    KeyRows references;
    references.build(conversion, context.menu(axisSystems ? menu::kDefineAxisSystems
                                                          : menu::kDefineVectors));
    const std::size_t element = rows.column("Element");
    const std::size_t scale = rows.column("Scale");
    const std::size_t angle = rows.column("Angle");
    const std::size_t start = rows.column("Start");
    const std::size_t end = rows.column("End");
    TextFile& out = context.out;
    bool ok = true;
    for (std::size_t r = 0; r < rows.rows(); ++r) {
        const int row = static_cast<int>(r) + 1;
        const std::string& reference = rows.at(name, r);
        if (axisSystems) {
            if (reference != "GLOBAL" && references.find(conversion, reference) < 0) {
                conversion.log.error(*angles, row,
                                     format("The Axis System named \"%s\" is undefined.",
                                            reference.c_str()));
                ok = false;
            }
        } else if (reference == "GLOBAL") {
            conversion.log.error(*angles, row, "\"Global\" is not a valid name for a Vector.");
            ok = false;
        } else if (references.find(conversion, reference) < 0) {
            conversion.log.error(*angles, row,
                                 format("The Vector named \"%s\" is undefined.", reference.c_str()));
            ok = false;
        }
        // Printed whatever the checks found.
        out.print(" TYPE=AXIS_ANGLE\n");
        out.print(" START=%s END=%s\n", rows.at(start, r).c_str(), rows.at(end, r).c_str());
        out.print(" %s, %s, AXIS=%s", rows.at(element, r).c_str(), rows.at(scale, r).c_str(),
                  reference.c_str());
        if (axisSystems) out.print(", ANG=%s\n", rows.at(angle, r).c_str());
        else out.print("\n");
        printFigure(context, rows, r);
    }
    return ok;
}

}  // namespace

bool writeTimetrace(BlockContext& context) {
    Conversion& conversion = context.conversion;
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
    ok = writeRowFigures(context, kKineticEnergy) && ok;
    ok = writeRowFigures(context, kWaveElevation) && ok;
    ok = writeReferenceAngles(context, true) && ok;
    ok = writeReferenceAngles(context, false) && ok;
    ok = writeRowFigures(context, kClashing) && ok;
    ok = writeRowFigures(context, kPipeInPipe) && ok;
    ok = writeRowFigures(context, kZeroGapGuides) && ok;
    ok = writeRowFigures(context, kGuides) && ok;
    ok = writeElementAngles(context) && ok;
    ok = writeRowFigures(context, kReactions) && ok;
    ok = writeRowFigures(context, kForces) && ok;
    ok = writeRowFigures(context, kKinematics) && ok;
    return ok;
}

}  // namespace kv3d::extraction
