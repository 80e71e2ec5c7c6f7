/*
 * Writes the current, internal fluid and temperature blocks of a load case. For current, an option
 * selects one writer, which looks up its own menu, logs an error and fails if that menu holds no
 * data, and otherwise prints the heading, a type line and any rows. The other two blocks share a
 * helper that treats missing data as nothing to print. Success is passed back as a bool
 * throughout.
 */
#include "analysis/loadcase/current.h"

#include <optional>
#include <string>

#include "analysis/loadcase/set_block.h"
#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "writer_common/menu_access.h"

namespace kv3d {

using namespace ids::analysis;

namespace {

// Shared by the ascending and descending forms, which differ in menu and type line only.
constexpr const char* kPiecewiseError = "You must enter data about piecewise current.";

bool writeUniformCurrent(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* uniform = context.menu(menu::kCurrentUniform);
    // The option has asked for this current, so an empty menu is an error here. Checking before
    // the heading keeps a block without rows out of the output.
    if (!holdsData(conversion, uniform)) {
        conversion.log.error(uniform, "You must enter data about uniform current.");
        return false;
    }
    context.out.print("\n*%s\n", "CURRENT");
    context.out.put(" TYPE=UNIFORM\n");
    return printRows(conversion, context.out, nullptr, *uniform);
}

// Ascending from the datum, or descending from the mean water line; option
// "Current Stretching" at "MWL" adds ", LEVEL=MWL" to the type line.
bool writePiecewiseCurrent(BlockContext& context, int menuId, bool descending) {
    Conversion& conversion = context.conversion;
    const Menu* piecewise = context.menu(menuId);
    if (!holdsData(conversion, piecewise)) {
        conversion.log.error(piecewise, kPiecewiseError);
        return false;
    }
    // The stretching option applies to both directions. A descending current at kMWL gets "
    // TYPE=PIECEWISE LINEAR, OPTION=DESCENDING, LEVEL=MWL"; any other setting adds an empty string
    // and the line ends after the direction.
    const bool mwl = context.option(option::kCurrentStretching) == value::CurrentStretching::kMWL;
    const char* level = mwl ? ", LEVEL=MWL" : "";
    context.out.print("\n*%s\n", "CURRENT");
    if (descending) context.out.print(" TYPE=PIECEWISE LINEAR, OPTION=DESCENDING%s\n", level);
    else context.out.print(" TYPE=PIECEWISE LINEAR, OPTION=ASCENDING%s\n", level);
    return printRows(conversion, context.out, nullptr, *piecewise);
}

// Unlike the other currents this one prints no rows: the menu supplies just a file name for the
// type line.
bool writeSubroutineCurrent(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* subroutine = context.menu(menu::kCurrentUserSubroutine);
    if (!holdsData(conversion, subroutine)) {
        conversion.log.error(subroutine, "You must enter a current subroutine filename.");
        return false;
    }
    context.out.print("\n*%s\n", "CURRENT");
    const std::optional<ValueList> values =
        resolveColumn(conversion, *subroutine, column::CurrentUserSubroutine::kCurrentSubroutineFile);
    if (!values) return false;
    // Only the first value is used. An empty list becomes an empty name, and the line then ends at
    // "USER=".
    const std::string file = values->empty() ? std::string() : values->front();
    context.out.print(" TYPE=SUBROUTINE,USER=%s\n", file.c_str());
    return true;
}

// A per-set block: the keyword, then the set-block printer's rows.
bool writeSetBlock(BlockContext& context, int menuId, const char* keyword) {
    const Menu* menu = context.menu(menuId);
    // No option demands these blocks, so a menu without data is a success and leaves no heading
    // behind.
    if (!holdsData(context.conversion, menu)) return true;
    context.out.print("\n*%s\n", keyword);
    return printSetBlocks(context.conversion, context.out, *menu);
}

}  // namespace

// Only the menu belonging to the chosen option is consulted, so data left in the other current
// menus is neither printed nor reported.
bool writeCurrent(BlockContext& context) {
    switch (context.option(option::kCurrent)) {
    case value::Current::kUniform: return writeUniformCurrent(context);
    case value::Current::kPiecewiseLinear:
        return writePiecewiseCurrent(context, menu::kCurrentPiecewiseLinear_1055, false);
    case value::Current::kPiecewiseLinearMWLDown:
        return writePiecewiseCurrent(context, menu::kCurrentPiecewiseLinearMWLDown, true);
    case value::Current::kUser: return writeSubroutineCurrent(context);
    // Any other setting writes no current block and still counts as success.
    default: return true;
    }
}

bool writeInternalFluid(BlockContext& context) {
    return writeSetBlock(context, menu::kInternalFluid_1093, "INTERNAL FLUID");
}

bool writeTemperature(BlockContext& context) {
    return writeSetBlock(context, menu::kTemperature, "TEMPERATURE");
}

}  // namespace kv3d
