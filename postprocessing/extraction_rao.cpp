// The RAO block of the database extraction file: the settings line from the
// spectrum parameters, then the motion, floating-body and force RAO figures.
#include <string>

#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "postprocessing/extraction_blocks.h"
#include "postprocessing/put_texts.h"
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
    const Menu* spectrum = context.menu(menu::kSpectrumDefine_2008);
    if (holdsData(context.conversion, spectrum)) {
        FigureRows settings(context, *spectrum);
        // A failing check has logged its ERROR; the line keeps its PLOT part alone.
        if (settings.ok()) {
            settings.next();  // the first row: every column of a menu that passed its check has one
            const std::string_view step = settings.at(settings.column("Time Step"));
            if (!step.empty()) line.append(", STEP=").append(step);
            line.append(", ENSEMBLES=").append(settings.at(settings.column("Ensembles")));
            line.append(", START=").append(settings.at(settings.column("Start Time")));
            line.append(", CUTOFF=").append(settings.at(settings.column("Cut-off Frequency")));
        }
    }
    line += '\n';
    context.out.put(line);
}

bool writeMotionRaos(BlockContext& context) {
    const Menu* motion = context.menu(menu::kRAOsMotion_2031);
    if (!holdsData(context.conversion, motion)) return true;
    FigureRows rows(context, *motion);
    if (!rows.ok()) return false;
    const std::size_t node = rows.column("Node");
    const std::size_t dof = rows.column("DOF");
    const std::size_t scale = rows.column("Scale");
    const std::size_t phase = rows.column("Phase");
    TextFile& out = context.out;
    out.put(" TYPE=MOTION\n");
    while (rows.next()) {
        putTexts(out, " ", rows.at(node), ",", rows.at(dof), ",", rows.at(scale), ",",
                 rows.at(phase), "\n");
        printFigure(context, rows);
    }
    return true;
}

bool writeFloatingBodyRaos(BlockContext& context) {
    const Menu* bodies = context.menu(menu::kRAOsFloatingBodyMotion);
    if (!holdsData(context.conversion, bodies)) return true;
    FigureRows rows(context, *bodies);
    if (!rows.ok()) return false;
    const std::size_t body = rows.column("Floating Body");
    const std::size_t dof = rows.column("DOF");
    const std::size_t scale = rows.column("Scale");
    const std::size_t phase = rows.column("Phase");
    TextFile& out = context.out;
    out.put(" TYPE=MOTION\n");
    while (rows.next()) {
        putTexts(out, " FLOATING BODY=\"", rows.at(body), "\",", rows.at(dof), ",", rows.at(scale),
                 ",", rows.at(phase), "\n");
        printFigure(context, rows);
    }
    return true;
}

bool writeForceRaos(BlockContext& context) {
    const Menu* forces = context.menu(menu::kRAOsForce_2033);
    if (!holdsData(context.conversion, forces)) return true;
    FigureRows rows(context, *forces);
    if (!rows.ok()) return false;
    const std::size_t element = rows.column("Element");
    const std::size_t node = rows.column("Local Node");
    const std::size_t dof = rows.column("dof");
    const std::size_t scale = rows.column("Scale");
    const std::size_t phase = rows.column("Phase");
    const std::size_t location = rows.column("Location");
    TextFile& out = context.out;
    out.put(" TYPE=FORCE\n");
    while (rows.next()) {
        // The location goes out as typed: force RAOs make no location check.
        putTexts(out, " ", rows.at(element), ",", rows.at(node), ",", rows.at(dof), ",",
                 rows.at(scale), ",", rows.at(phase), ",LOCATION=", rows.at(location), ",\n");
        printFigure(context, rows);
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
