/*
 * Writes the viewpoint, units, element set and plot blocks of a modes postprocessing file, in that
 * order. Plots are the one required part: without plot data the file fails with an error. The
 * element set block also fills the set table from the module's own menu.
 */
#include "postprocessing/modes_postprocessing.h"

#include <string_view>

#include "conversion/conversion.h"
#include "platform/text_file.h"
#include "writer_common/element_sets.h"
#include "writer_common/menu_access.h"
#include "writer_common/mode_ranges.h"

namespace kv3d {

namespace menu = ids::modes_postprocessing::menu;

namespace {

namespace plots = ids::modes_postprocessing::column::PlotsDefine_6003;

// A mode list holds only blanks, commas, dashes and digits.
bool modeCharacters(std::string_view text) {
    // Checks characters only, not the form: "1-3, 7" passes, "1.5" does not, and an empty text
    // passes.
    for (char c : text)
        if (c != ' ' && c != ',' && c != '-' && (c < '0' || c > '9')) return false;
    return true;
}

}  // namespace

bool writeModesViewpoint(BlockContext& context) {
    return writeOptionalBlock(context, menu::kViewpoint, "VIEWPOINT");
}

bool writeModesUnits(BlockContext& context) {
    return writeOptionalBlock(context, menu::kPlotUnits, "UNITS");
}

// The set table is built here, from the module's set menu, when it holds data.
bool writeModesElementSets(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* sets = context.menu(menu::kElementSetsDefine);
    if (!holdsData(conversion, sets)) return true;
    const bool registered = registerElementSets(conversion, sets);
    context.out.print("\n*%s\n", "ELEMENT SETS");
    // Printed even when the registration failed; both results count towards the return value.
    const bool printed = printElementSetBlock(conversion, context.out, *sets);
    return registered && printed;
}

bool writeModesPlots(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* plots = context.menu(menu::kPlotsDefine_6003);
    if (!holdsData(conversion, plots)) {
        conversion.log.error(plots, "You must define plots.");
        return false;
    }
    // Printed row by row from the cells, without a copy of the menu.
    MenuRows values(conversion, *plots);
    if (!values.ok()) return false;
    TextFile& out = context.out;
    out.print("\n*%s\n", "PLOT");
    bool result = true;
    for (std::size_t r = 0; values.next(); ++r) {
        out.put(" TYPE=");
        // Before "::" the name lookup ignores variables, so plots::kType means the namespace
        // although a local pointer is also called plots.
        out.put(values.at(plots::kType));
        out.put(", SET=");
        out.put(values.at(plots::kSetName));
        out.put('\n');
        const std::string_view modes = values.at(plots::kModes);
        if (!modeCharacters(modes)) {
            conversion.log.error(*plots, "Modes must be a valid integer range.\n");
            // A wrong character ends the block at once, whereas a range that fails to print below
            // lets the remaining rows continue.
            return false;
        }
        if (!modes.empty()) {
            startItemLine(conversion);
            // The call stands left of &&, so an earlier failure does not keep later rows from
            // being printed.
            result = printModeRanges(conversion, out, modes, *plots, static_cast<int>(r) + 1) && result;
        }
        out.put('\n');
    }
    return result;
}

bool writeModesPostprocessingBlocks(BlockContext& context) {
    return runBlocks(context, {writeModesViewpoint,
                               writeModesUnits,
                               writeModesElementSets,
                               writeModesPlots});
}

}  // namespace kv3d
