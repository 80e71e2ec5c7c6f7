/*
 * Writes the blocks of a parameter study's keyword file: title, model name, riser elements, the
 * ranges to vary and the plots. The three range writers share writeRangeBlock and differ in menu,
 * keyword, data form and the text printed when there are no data. The riser block works on a
 * second conversion, the analysis model, whose element sets it expands into this file's output and
 * whose messages it moves to this file's log. The other blocks read the study's own menus or take
 * their text from the caller.
 */
#include "parameter_study/study_blocks.h"

#include <cstdlib>
#include <string>

#include "analysis/loadcase/set_block.h"
#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "writer_common/block_context.h"
#include "writer_common/element_sets.h"
#include "writer_common/menu_access.h"

namespace kv3d {

namespace study = ids::parameter_study::menu;
namespace study_column = ids::parameter_study::column;

namespace {

// Every parameter menu holds its minimum, maximum and increment side by side.
namespace offset_column = study_column::InputParameterOffset;
namespace mud_column = study_column::InputParameterMudDensity;
namespace tension_column = study_column::InputParameterTopTension;
// checkRange gets only the first column and adds 1 and 2 to it. If a table's columns were
// reordered, this stops the build instead of letting the check compare the wrong cells.
static_assert(offset_column::kMaximumValue == offset_column::kMinimumValue + 1 &&
              offset_column::kIncrement == offset_column::kMinimumValue + 2 &&
              mud_column::kMaximumValue == mud_column::kMinimumValue + 1 &&
              mud_column::kIncrement == mud_column::kMinimumValue + 2 &&
              tension_column::kMaximumValue == tension_column::kMinimumValue + 1 &&
              tension_column::kIncrement == tension_column::kMinimumValue + 2);

// The range check of a parameter's single row: minimum, maximum and increment in
// columns `first` to `first + 2` (side by side in every parameter menu). The data
// are printed whatever it says.
bool checkRange(BlockContext& context, const Menu& menu, const MenuValues& values, std::size_t first) {
    // strtod gives 0 for a blank or non-numeric cell, so a blank increment is reported as zero.
    const double minimum = std::strtod(values.at(first, 0).c_str(), nullptr);
    const double maximum = std::strtod(values.at(first + 1, 0).c_str(), nullptr);
    const double increment = std::strtod(values.at(first + 2, 0).c_str(), nullptr);
    // At most one problem is reported. 0 to 10 by 2 and 10 to 0 by -2 pass; 5 to 5 by 1 fails
    // because equal limits are refused, and 0 to 10 by -2 fails because the sign points the wrong
    // way.
    const char* problem = nullptr;
    if (increment == 0) problem = "The increment value cannot be zero";
    else if (increment > 0 && !(minimum < maximum))
        problem = "The minimum value must be less than the maximum value when the increment value is positive";
    else if (increment < 0 && !(maximum < minimum))
        problem = "The maximum value must be less than the minimum value when the increment value is negative";
    if (!problem) return true;
    context.log().error(menu, problem);
    return false;
}

// Selects the printer of the data: Row uses printRows, SetBlock uses printSetBlocks.
enum class RangeData { Row, SetBlock };

// A parameter range block: its header in every case; with data the range check
// and the data, without data `empty`.
bool writeRangeBlock(BlockContext& context, int menuId, const char* keyword, std::size_t first,
                     RangeData form, const char* empty) {
    Conversion& conversion = context.conversion;
    context.out.print("\n*%s\n", keyword);
    const Menu* menu = context.menu(menuId);
    // A parameter without data is not an error: the block is its header followed by the caller's
    // filler line ends.
    if (!holdsData(conversion, menu)) {
        context.out.put(empty);
        return true;
    }
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;
    // Both results are stored before they are combined; written as one && expression, a failed
    // range check would skip the printing.
    const bool ranged = checkRange(context, *menu, values, first);
    const bool printed = form == RangeData::Row ? printRows(conversion, context.out, nullptr, *menu)
                                                : printSetBlocks(conversion, context.out, *menu);
    return ranged && printed;
}

}  // namespace

bool writeStudyTitle(BlockContext& context) {
    context.out.print("\n*%s\n", "STUDY TITLE");
    const Menu* title = context.menu(study::kAnalysisTitle);
    if (!holdsData(context.conversion, title)) return false;  // the header stays, no message
    return printRows(context.conversion, context.out, nullptr, *title);
}

bool writeStudyModel(BlockContext& context, const std::string& baseName) {
    context.out.print("\n*%s\n", "MODEL");
    context.out.print(" %s\n", baseName.c_str());
    return true;
}

bool writeStudyRiser(BlockContext& context, const std::string& riserSet) {
    context.out.print("\n*%s\n", "RISER");
    // The model conversion must be present, since the pointer is followed without a test. It has
    // its own catalogue, log and set registration, separate from the study's.
    Conversion& model = *context.conversion.model;
    const Menu* sets = model.catalogue.findMenu(ids::analysis::menu::kDefineElementSets);
    // The expansion runs on the model's sets; its messages reach this file.
    if (!model.log.open()) return true;
    // The order matters: the sets are registered before the expansion looks for the riser set, and
    // released only after its item line is ended. The set name is put in upper case first.
    registerElementSets(model, sets);
    expandSet(model, context.out, sets, toUpper(riserSet));
    endItemLine(model, context.out);
    reportUnusedSets(model, false);  // released without a report
    // The messages are taken over before the model's log is discarded below. An empty menu name
    // becomes a null pointer, meaning that the message names no menu. Errors are visible only in
    // the log, as the function still returns true.
    for (const LoggedMessage& m : model.log.takeMessages()) {
        const char* menu = m.menu.empty() ? nullptr : m.menu.c_str();
        if (m.error) context.log().error(menu, m.row, m.text);
        else context.log().warning(menu, m.row, m.text);
    }
    model.log.discard();
    return true;
}

bool writeStudyOffset(BlockContext& context) {
    return writeRangeBlock(context, study::kInputParameterOffset, "OFFSET",
                           study_column::InputParameterOffset::kMinimumValue, RangeData::Row, "\n");
}

bool writeStudyMudWeight(BlockContext& context) {
    // The only range printed as set blocks, and the one whose empty form is two line ends. The
    // range check still looks at the first row alone.
    return writeRangeBlock(context, study::kInputParameterMudDensity, "MUD WEIGHT",
                           study_column::InputParameterMudDensity::kMinimumValue, RangeData::SetBlock,
                           "\n\n");
}

bool writeStudyTopTension(BlockContext& context) {
    return writeRangeBlock(context, study::kInputParameterTopTension, "TOP TENSION",
                           study_column::InputParameterTopTension::kMinimumValue, RangeData::Row, "\n");
}

bool writeStudyPlots(BlockContext& context) {
    namespace plot = study_column::PostprocessingPlots;
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* plots = context.menu(study::kPostprocessingPlots);
    // Plots are mandatory, unlike the ranges: no data means an error and no output.
    if (!holdsData(conversion, plots)) {
        context.log().error(plots, "No values have been specified in 'Plots - Specify'.");
        return false;
    }
    MenuValues values;
    if (!menuData(conversion, *plots, values)) return false;
    // Columns: output, parameters one to three ("None" is the empty keyword), title.
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& p1 = values.at(plot::kParameter1, r);
        const std::string& p2 = values.at(plot::kParameter2, r);
        const std::string& p3 = values.at(plot::kParameter3, r);
        const char* clash = nullptr;
        // The test for an empty third parameter lets a plot with one parameter through, where the
        // second and third are both blank. Blank first and second parameters count as equal and
        // are refused.
        if (p2 == p1) clash = "Parameter Two cannot be the same as parameter One.";
        else if (!p3.empty() && p3 == p2) clash = "Parameter Three cannot be the same as parameter Two.";
        else if (p3 == p1) clash = "Parameter Three cannot be the same as parameter One.";
        // The first clash ends the block. Plots of earlier rows stay in the file, while nothing of
        // this row or later ones is written.
        if (clash) {
            context.log().error(plots, clash);
            return false;
        }
        out.print("\n*PLOT\nOUTPUT=%s\nPARAMETER1=%s\n", values.at(plot::kOutput, r).c_str(), p1.c_str());
        // The numbering has no gap: with the second parameter blank, the third is written as
        // PARAMETER2.
        if (!p2.empty()) {
            out.print("PARAMETER2=%s\n", p2.c_str());
            if (!p3.empty()) out.print("PARAMETER3=%s\n", p3.c_str());
        } else if (!p3.empty()) {
            out.print("PARAMETER2=%s\n", p3.c_str());
        }
        out.print("TITLE=%s\n", values.at(plot::kTitle, r).c_str());
    }
    return true;
}

}  // namespace kv3d
