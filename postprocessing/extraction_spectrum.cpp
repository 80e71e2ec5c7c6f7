// The SPECTRUM block of the database extraction file: the spectrum parameters,
// then the motion, force, reaction and wave elevation spectra. The first part
// that fails ends the block.
#include <string>

#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "postprocessing/extraction_blocks.h"
#include "writer_common/force_location.h"
#include "writer_common/menu_access.h"

namespace kv3d::extraction {

namespace {

using namespace ids::database_extraction;

// Writes one block of spectrum figures, provided that at least one of the motion, force, reaction
// and elevation menus holds data. The general parameters come first and are mandatory from then
// on: without them an error is logged and no figure follows. The figure writers are chained in the
// order motion, force, reaction, elevation, and each returns true for a menu without data, so an
// empty menu does not break the chain. A false result, including a force location that fails its
// check, keeps the later writers from running.
bool printSpectrumSettings(BlockContext& context) {
    const Menu* define = context.menu(menu::kSpectrumDefine_2008);
    if (!holdsData(context.conversion, define)) {
        context.log().error(define, "You must specify general spectrum parameters before you\n"
                                    "can use Spectrum Motion, Force, Reaction or Elevation.");
        return false;
    }
    FigureMenu settings(*define);
    if (!resolveFigures(context, settings)) return false;
    TextFile& out = context.out;
    const std::string& step = settings.at(settings.column("Time Step"), 0);
    // Step and cut-off are optional and vanish with their keywords when empty, while ENSEMBLES and
    // START are always written. With no step, 3 ensembles, start 50 and cut-off 0.5 the line reads
    // " ENSEMBLES=3 START=50  CUTOFF=0.5", with two blanks before CUTOFF. Only row 0 is read.
    if (!step.empty()) out.print(" STEP=%s", step.c_str());
    out.print(" ENSEMBLES=%s START=%s ", settings.at(settings.column("Ensembles"), 0).c_str(),
              settings.at(settings.column("Start Time"), 0).c_str());
    const std::string& cutoff = settings.at(settings.column("Cut-off Frequency"), 0);
    if (!cutoff.empty()) out.print(" CUTOFF=%s", cutoff.c_str());
    out.print("\n");
    return true;
}

// Motion (motion true) or reaction spectra: " %s, %s, %s" with Node, DOF and Scale.
bool writeNodeSpectra(BlockContext& context, bool motion) {
    // The flag selects the menu, the TYPE keyword and the ending of each row together; only motion
    // rows carry PARA=M.
    const Menu* spectra = context.menu(motion ? menu::kSpectrumMotion : menu::kSpectrumReaction);
    if (!holdsData(context.conversion, spectra)) return true;
    TextFile& out = context.out;
    // Printed before the figures are resolved, unlike in the force writer, so this line is in the
    // file even when the writer then returns false.
    out.print(motion ? " TYPE=KINEMATIC\n" : " TYPE=REACTION\n");
    FigureMenu rows(*spectra);
    if (!resolveFigures(context, rows)) return false;
    const std::size_t node = rows.column("Node");
    const std::size_t dof = rows.column("DOF");
    const std::size_t scale = rows.column("Scale");
    for (std::size_t r = 0; r < rows.rows(); ++r) {
        if (motion)
            out.print(" %s, %s, %s, PARA=M\n", rows.at(node, r).c_str(), rows.at(dof, r).c_str(),
                      rows.at(scale, r).c_str());
        else
            out.print(" %s, %s, %s\n", rows.at(node, r).c_str(), rows.at(dof, r).c_str(),
                      rows.at(scale, r).c_str());
        printFigure(context, rows, r);
    }
    return true;
}

bool writeForceSpectra(BlockContext& context) {
    const Menu* spectra = context.menu(menu::kSpectrumForce);
    if (!holdsData(context.conversion, spectra)) return true;
    FigureMenu rows(*spectra);
    // Unresolved figures end the writer before its TYPE line, whereas a failing location further
    // down only turns the result false after all rows are out.
    if (!resolveFigures(context, rows)) return false;
    TextFile& out = context.out;
    out.print(" TYPE=FORCE\n");
    const std::size_t element = rows.column("Element ");  // the column's name ends in a blank
    const std::size_t node = rows.column("Local Node");
    const std::size_t dof = rows.column("dof");
    const std::size_t scale = rows.column("Scale");
    const std::size_t location = rows.column("Location");
    bool ok = true;
    for (std::size_t r = 0; r < rows.rows(); ++r) {
        out.print(" %s, %s, %s, %s", rows.at(element, r).c_str(), rows.at(node, r).c_str(),
                  rows.at(dof, r).c_str(), rows.at(scale, r).c_str());
        // The data line is still open here and is ended just below. Keeping the call left of ok
        // makes sure that each row is checked, and the row number is counted from 1.
        ok = checkForceLocation(context.conversion, out, *spectra, rows.at(dof, r),
                                rows.at(location, r), static_cast<int>(r) + 1) &&
             ok;
        out.print("\n");
        printFigure(context, rows, r);
    }
    return ok;
}

bool writeElevationSpectrum(BlockContext& context) {
    const Menu* elevation = context.menu(menu::kElevation_2012);
    if (!holdsData(context.conversion, elevation)) return true;
    TextFile& out = context.out;
    out.print(" TYPE=ELEVATION\n");
    FigureMenu rows(*elevation);
    if (!resolveFigures(context, rows)) return false;
    // Only the first row is used, so this menu yields a single figure however many rows it has.
    const std::string& scale = rows.at(rows.column("Scale"), 0);
    const std::string& target = rows.at(rows.column("Plot Target Wave Spectrum"), 0);
    // A 1 anywhere in the cell adds the second value, printed as typed: scale 2.0 with target "1"
    // gives " 2.0, 1", and with target "0" just " 2.0".
    if (target.find('1') != std::string::npos)
        out.print(" %s, %s\n", scale.c_str(), target.c_str());
    else
        out.print(" %s\n", scale.c_str());
    printFigure(context, rows, 0);
    return true;
}

}  // namespace

bool writeSpectra(BlockContext& context) {
    Conversion& conversion = context.conversion;
    // The parameter menu is deliberately absent from this test: parameters without any spectrum to
    // plot produce no block and no error.
    if (!holdsData(conversion, context.menu(menu::kSpectrumMotion)) &&
        !holdsData(conversion, context.menu(menu::kSpectrumForce)) &&
        !holdsData(conversion, context.menu(menu::kSpectrumReaction)) &&
        !holdsData(conversion, context.menu(menu::kElevation_2012)))
        return true;
    context.out.print("\n*%s\n", "SPECTRUM");
    // The order of the operands is the order of the lines in the file, and && makes each part
    // depend on the success of those before it.
    return printSpectrumSettings(context) && writeNodeSpectra(context, true) &&
           writeForceSpectra(context) && writeNodeSpectra(context, false) &&
           writeElevationSpectrum(context);
}

}  // namespace kv3d::extraction
