// The STATISTICS block of the database extraction file, and the EXTREMA block
// that an extreme-value statistic asks for.
#include <string>

#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "postprocessing/extraction_blocks.h"
#include "postprocessing/put_texts.h"
#include "writer_common/force_location.h"
#include "writer_common/menu_access.h"

namespace kv3d::extraction {

namespace {

using namespace ids::database_extraction;

// One statistics menu; a row asking for the extreme value sets `extreme`.
bool writeStatisticsMenu(BlockContext& context, int menuId, const char* type, bool& extreme) {
    const Menu* statistics = context.menu(menuId);
    if (!holdsData(context.conversion, statistics)) return true;
    FigureRows rows(context, *statistics);
    if (!rows.ok()) return false;
    const bool force = menuId == menu::kStatisticsForce_2014;
    const std::size_t parameter = rows.column("Parameter");
    const std::size_t dof = rows.column(force ? "dof" : "DOF");
    const std::size_t start = rows.column("Start Time");
    const std::size_t scale = rows.column("Scale");
    const std::size_t axis = rows.column("IV axis");
    const std::size_t set = rows.column("Element Set");
    const std::size_t location = rows.column("Location");
    TextFile& out = context.out;
    bool header = false;
    bool ok = true;
    while (rows.next()) {
        printAxisAndHeader(context, rows.at(axis), "STATISTICS", header);
        const std::string_view what = rows.at(parameter);
        if (equalsNoCase(what, "EXTREME")) extreme = true;
        putTexts(out, " TYPE=", type);
        const std::string_view setName = rows.at(set);
        if (!equalsNoCase(setName, "ALL")) putTexts(out, ",SET=", setName);
        putTexts(out, "\n ", what, ", ", rows.at(dof), ", ", rows.at(start), ", ", rows.at(scale));
        if (force)
            ok = checkForceLocation(context.conversion, out, *statistics, rows.at(dof),
                                    rows.at(location), static_cast<int>(rows.row()) + 1) &&
                 ok;
        out.put('\n');
        printFigure(context, rows);
    }
    return ok;
}

}  // namespace

bool writeStatistics(BlockContext& context) {
    Conversion& conversion = context.conversion;
    if (!holdsData(conversion, context.menu(menu::kStatisticsMotion_2013)) &&
        !holdsData(conversion, context.menu(menu::kStatisticsForce_2014)))
        return true;
    bool extreme = false;
    const bool motion = writeStatisticsMenu(context, menu::kStatisticsMotion_2013, "MOTION", extreme);
    const bool force = writeStatisticsMenu(context, menu::kStatisticsForce_2014, "FORCE", extreme);
    // The extrema are written whenever a statistic asked for them.
    const bool extrema = extreme ? writeExtrema(context) : true;
    return motion && force && extrema;
}

bool writeExtrema(BlockContext& context) {
    // The selected value is the id of the menu that holds the extreme-value data.
    const int method = context.option(option::kExtremeValueOpts);
    const Menu* data = context.menu(method);
    if (!holdsData(context.conversion, data)) {
        context.log().error(data, "For extreme value postprocessing, data must be entered in this menu.");
        return false;
    }
    TextFile& out = context.out;
    out.print("\n*%s\n", "EXTREMA");
    out.print(method == value::ExtremeValueOpts::kRayleigh ? " TYPE=RAYLEIGH\n" : " TYPE=WEIBULL\n");
    out.print(" DATA=");
    if (printRows(context.conversion, out, nullptr, *data)) return true;
    // The row printer printed nothing: the DATA line is ended here, so that the
    // file goes on on a line of its own.
    out.print("\n");
    return false;
}

}  // namespace kv3d::extraction
