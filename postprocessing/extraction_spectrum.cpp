// The SPECTRUM block of the database extraction file: the spectrum parameters,
// then the motion, force, reaction and wave elevation spectra. The first part
// that fails ends the block.
#include <string>

#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "postprocessing/extraction_blocks.h"
#include "postprocessing/put_texts.h"
#include "writer_common/force_location.h"
#include "writer_common/menu_access.h"

namespace kv3d::extraction {

namespace {

using namespace ids::database_extraction;

// Writes the one parameter line that stands under the SPECTRUM keyword, from the first row of the
// menu. With step 0.5, 4 ensembles, start 100 and cut-off 2 it reads " STEP=0.5 ENSEMBLES=4
// START=100  CUTOFF=2".
bool printSpectrumSettings(BlockContext& context) {
    const Menu* define = context.menu(menu::kSpectrumDefine_2008);
    // An empty menu is an error here and not a reason to skip: writeSpectra comes this far only
    // when at least one spectrum menu holds data, and those spectra depend on these parameters.
    if (!holdsData(context.conversion, define)) {
        context.log().error(define, "You must specify general spectrum parameters before you\n"
                                    "can use Spectrum Motion, Force, Reaction or Elevation.");
        return false;
    }
    FigureRows settings(context, *define);
    if (!settings.ok()) return false;
    settings.next();  // the first row: every column of a menu that passed its check has one
    TextFile& out = context.out;
    const std::string_view step = settings.at(settings.column("Time Step"));
    // The time step and the cut-off are optional, and an empty one drops its keyword too;
    // ENSEMBLES and START are printed whatever they hold.
    if (!step.empty()) putTexts(out, " STEP=", step);
    putTexts(out, " ENSEMBLES=", settings.at(settings.column("Ensembles")), " START=",
             settings.at(settings.column("Start Time")), " ");
    const std::string_view cutoff = settings.at(settings.column("Cut-off Frequency"));
    if (!cutoff.empty()) putTexts(out, " CUTOFF=", cutoff);
    out.put('\n');
    return true;
}

// Motion (motion true) or reaction spectra: " %s, %s, %s" with Node, DOF and Scale.
bool writeNodeSpectra(BlockContext& context, bool motion) {
    const Menu* spectra = context.menu(motion ? menu::kSpectrumMotion : menu::kSpectrumReaction);
    if (!holdsData(context.conversion, spectra)) return true;
    TextFile& out = context.out;
    // One TYPE line covers all rows of the menu, unlike the snapshot block, where it is repeated
    // per row. It goes out before the rows are checked, so it is already in the file when that
    // check fails.
    out.put(motion ? " TYPE=KINEMATIC\n" : " TYPE=REACTION\n");
    FigureRows rows(context, *spectra);
    if (!rows.ok()) return false;
    const std::size_t node = rows.column("Node");
    const std::size_t dof = rows.column("DOF");
    const std::size_t scale = rows.column("Scale");
    while (rows.next()) {
        // Motion rows carry a fixed PARA=M after the scale: node 12, DOF 3, scale 1 gives " 12, 3,
        // 1, PARA=M", and the same reaction row ends after the scale.
        putTexts(out, " ", rows.at(node), ", ", rows.at(dof), ", ", rows.at(scale),
                 motion ? ", PARA=M\n" : "\n");
        printFigure(context, rows);
    }
    return true;
}

// Like the node spectra, but each row is also checked for its force location. A bad location does
// not stop the loop; it makes the return value false once the rows are written.
bool writeForceSpectra(BlockContext& context) {
    const Menu* spectra = context.menu(menu::kSpectrumForce);
    if (!holdsData(context.conversion, spectra)) return true;
    FigureRows rows(context, *spectra);
    if (!rows.ok()) return false;
    TextFile& out = context.out;
    out.put(" TYPE=FORCE\n");
    const std::size_t element = rows.column("Element ");  // the column's name ends in a blank
    const std::size_t node = rows.column("Local Node");
    const std::size_t dof = rows.column("dof");
    const std::size_t scale = rows.column("Scale");
    const std::size_t location = rows.column("Location");
    bool ok = true;
    while (rows.next()) {
        putTexts(out, " ", rows.at(element), ", ", rows.at(node), ", ", rows.at(dof), ", ",
                 rows.at(scale));
        // The check stands left of the &&, so it runs for later rows too after one has failed. It
        // gets the output while the row line is still open, hence the line end after it.
        ok = checkForceLocation(context.conversion, out, *spectra, rows.at(dof), rows.at(location),
                                static_cast<int>(rows.row()) + 1) &&
             ok;
        out.put('\n');
        printFigure(context, rows);
    }
    return ok;
}

// Takes a single row, as the elevation has one spectrum. The row must be entered with next()
// before its values are read and before printFigure is given the rows.
bool writeElevationSpectrum(BlockContext& context) {
    const Menu* elevation = context.menu(menu::kElevation_2012);
    if (!holdsData(context.conversion, elevation)) return true;
    TextFile& out = context.out;
    out.put(" TYPE=ELEVATION\n");
    FigureRows rows(context, *elevation);
    if (!rows.ok()) return false;
    rows.next();  // the first row: every column of a menu that passed its check has one
    const std::string_view scale = rows.at(rows.column("Scale"));
    const std::string_view target = rows.at(rows.column("Plot Target Wave Spectrum"));
    // The target column is appended when its text has a 1 anywhere in it: scale 2 with target "1"
    // gives " 2, 1", with target "0" just " 2".
    if (target.find('1') != std::string_view::npos)
        putTexts(out, " ", scale, ", ", target, "\n");
    else
        putTexts(out, " ", scale, "\n");
    printFigure(context, rows);
    return true;
}

}  // namespace

// The parameter menu is not part of the test below, so parameters without a spectrum write
// nothing. Once a spectrum menu holds data, the keyword is printed first and the parameter line
// must follow it before the TYPE lines.
bool writeSpectra(BlockContext& context) {
    Conversion& conversion = context.conversion;
    if (!holdsData(conversion, context.menu(menu::kSpectrumMotion)) &&
        !holdsData(conversion, context.menu(menu::kSpectrumForce)) &&
        !holdsData(conversion, context.menu(menu::kSpectrumReaction)) &&
        !holdsData(conversion, context.menu(menu::kElevation_2012)))
        return true;
    context.out.print("\n*%s\n", "SPECTRUM");
    // The && chain stops at the first false, so a bad force location, reported after all force
    // rows are written, leaves out the reaction and elevation spectra.
    return printSpectrumSettings(context) && writeNodeSpectra(context, true) &&
           writeForceSpectra(context) && writeNodeSpectra(context, false) &&
           writeElevationSpectrum(context);
}

}  // namespace kv3d::extraction
