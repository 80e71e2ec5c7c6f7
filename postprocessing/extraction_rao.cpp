// The RAO block of the database extraction file: the settings line from the
// spectrum parameters, then the motion, floating-body and force RAO figures.
#include <string>

#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "postprocessing/extraction_blocks.h"
#include "writer_common/menu_access.h"

namespace kv3d::extraction {

namespace {

using namespace ids::database_extraction;

// Turns the RAO menus into one block of the extraction file. writeRaos prints nothing when the
// motion, force and floating-body menus all hold no data; otherwise it prints a keyword line
// chosen by the phase option, one settings line, and then runs the three figure writers in a fixed
// order. Each writer loads its menu, resolves the figures, looks up its columns once and prints a
// TYPE line followed by one data line and one figure per row. A writer that fails does not stop
// the next one, but it makes the result of the whole block false.
const char* raoHeader(const BlockContext& context) {
    switch (context.option(option::kRAOPhasesType)) {
    case value::RAOPhasesType::kHertz: return "RAO,OPTION=H";
    case value::RAOPhasesType::kCircularFrequencyRadiansS: return "RAO,OPTION=R";
    default: return "RAO";
    }
}

// " PLOT=YES" or " PLOT=NO", then the spectrum parameters of the first row of
// "Spectrum - Define" when it holds data and resolves.
void printSettings(BlockContext& context) {
    std::string line = context.option(option::kRAOPlotYesNo) == value::RAOPlotYesNo::kYes
                           ? " PLOT=YES"
                           : " PLOT=NO";
    // The pointer is dereferenced only after holdsData has accepted the menu, so this test has to
    // stay ahead of the FigureMenu.
    const Menu* spectrum = context.menu(menu::kSpectrumDefine_2008);
    if (holdsData(context.conversion, spectrum)) {
        FigureMenu settings(*spectrum);
        // A failing check has logged its ERROR; the line keeps its PLOT part alone.
        if (resolveFigures(context, settings)) {
            const std::string& step = settings.at(settings.column("Time Step"), 0);
            // An empty time step drops its keyword, and the line then goes straight from PLOT to
            // ENSEMBLES. With 0.1, 4, 10 and 0.5 in row 0 the line becomes " PLOT=YES, STEP=0.1,
            // ENSEMBLES=4, START=10, CUTOFF=0.5".
            if (!step.empty()) line.append(", STEP=").append(step);
            line.append(", ENSEMBLES=").append(settings.at(settings.column("Ensembles"), 0));
            line.append(", START=").append(settings.at(settings.column("Start Time"), 0));
            line.append(", CUTOFF=").append(settings.at(settings.column("Cut-off Frequency"), 0));
        }
    }
    line += '\n';
    // The line holds typed text, so it goes through put and not through print, whose first
    // argument is a format string.
    context.out.put(line);
}

// Returns true both for a menu without data and for a written one; false means that the figures
// did not resolve.
bool writeMotionRaos(BlockContext& context) {
    const Menu* motion = context.menu(menu::kRAOsMotion_2031);
    if (!holdsData(context.conversion, motion)) return true;
    FigureMenu rows(*motion);
    // Resolving comes before the TYPE line, so a failing menu leaves no TYPE line without rows
    // behind.
    if (!resolveFigures(context, rows)) return false;
    const std::size_t node = rows.column("Node");
    const std::size_t dof = rows.column("DOF");
    const std::size_t scale = rows.column("Scale");
    const std::size_t phase = rows.column("Phase");
    context.out.print(" TYPE=MOTION\n");
    for (std::size_t r = 0; r < rows.rows(); ++r) {
        // Values go out as text, exactly as the cells hold them: 12, 3, 1.0 and 0 give "
        // 12,3,1.0,0".
        context.out.print(" %s,%s,%s,%s\n", rows.at(node, r).c_str(), rows.at(dof, r).c_str(),
                          rows.at(scale, r).c_str(), rows.at(phase, r).c_str());
        printFigure(context, rows, r);
    }
    return true;
}

// Shares the TYPE=MOTION keyword with the nodal rows; only the quoted FLOATING BODY prefix on the
// data line tells the two apart.
bool writeFloatingBodyRaos(BlockContext& context) {
    const Menu* bodies = context.menu(menu::kRAOsFloatingBodyMotion);
    if (!holdsData(context.conversion, bodies)) return true;
    FigureMenu rows(*bodies);
    if (!resolveFigures(context, rows)) return false;
    const std::size_t body = rows.column("Floating Body");
    const std::size_t dof = rows.column("DOF");
    const std::size_t scale = rows.column("Scale");
    const std::size_t phase = rows.column("Phase");
    context.out.print(" TYPE=MOTION\n");
    for (std::size_t r = 0; r < rows.rows(); ++r) {
        context.out.print(" FLOATING BODY=\"%s\",%s,%s,%s\n", rows.at(body, r).c_str(),
                          rows.at(dof, r).c_str(), rows.at(scale, r).c_str(),
                          rows.at(phase, r).c_str());
        printFigure(context, rows, r);
    }
    return true;
}

bool writeForceRaos(BlockContext& context) {
    const Menu* forces = context.menu(menu::kRAOsForce_2033);
    if (!holdsData(context.conversion, forces)) return true;
    FigureMenu rows(*forces);
    if (!resolveFigures(context, rows)) return false;
    const std::size_t element = rows.column("Element");
    const std::size_t node = rows.column("Local Node");
    // This menu spells the column "dof", where the two motion menus use "DOF".
    const std::size_t dof = rows.column("dof");
    const std::size_t scale = rows.column("Scale");
    const std::size_t phase = rows.column("Phase");
    const std::size_t location = rows.column("Location");
    context.out.print(" TYPE=FORCE\n");
    for (std::size_t r = 0; r < rows.rows(); ++r) {
        // The location goes out as typed: force RAOs make no location check.
        context.out.print(" %s,%s,%s,%s,%s,LOCATION=%s,\n", rows.at(element, r).c_str(),
                          rows.at(node, r).c_str(), rows.at(dof, r).c_str(),
                          rows.at(scale, r).c_str(), rows.at(phase, r).c_str(),
                          rows.at(location, r).c_str());
        printFigure(context, rows, r);
    }
    return true;
}

}  // namespace

// The test below names the same three menus that the writers read. A menu added to the block must
// be added here too, or its rows are left out whenever it is the only one filled.
bool writeRaos(BlockContext& context) {
    Conversion& conversion = context.conversion;
    if (!holdsData(conversion, context.menu(menu::kRAOsMotion_2031)) &&
        !holdsData(conversion, context.menu(menu::kRAOsForce_2033)) &&
        !holdsData(conversion, context.menu(menu::kRAOsFloatingBodyMotion)))
        return true;
    context.out.print("\n*%s\n", raoHeader(context));
    printSettings(context);
    // All three run.
    bool ok = writeMotionRaos(context);
    // The call stands to the left of && so that it runs even when ok is already false; swapping
    // the operands would skip the writer.
    ok = writeFloatingBodyRaos(context) && ok;
    ok = writeForceRaos(context) && ok;
    return ok;
}

}  // namespace kv3d::extraction
