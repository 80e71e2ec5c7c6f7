// The database extraction file writer and the helpers its block families share.
#include "postprocessing/database_extraction.h"

#include "platform/text_file.h"
#include "postprocessing/extraction_blocks.h"
#include "writer_common/menu_access.h"

namespace kv3d {

namespace extraction {

std::size_t columnOf(const Menu& menu, std::string_view name) {
    for (std::size_t c = 0; c < menu.columns.size(); ++c)
        if (name == menu.columns[c].name) return c;
    return menu.columns.size();
}

bool resolveFigures(BlockContext& context, FigureMenu& figures) {
    return menuData(context.conversion, figures.menu, figures.values);
}

void printFigure(BlockContext& context, const FigureMenu& figures, std::size_t row) {
    // The title as the user left it: the cell, not the resolved value, as a C
    // text (up to a NUL), printed from the list without a copy.
    std::string_view title;
    if (figures.title < figures.menu.columns.size()) {
        const CellList& titles = context.conversion.catalogue.cells(figures.menu, figures.title);
        if (row < titles.size()) title = titles[row];
    }
    title = title.substr(0, title.find('\0'));
    context.out.print(" FIG=%d TITLE=", state(context).figure++);
    context.out.put(title);
    context.out.put('\n');
}

}  // namespace extraction

bool writeDatabaseExtractionBlocks(BlockContext& context) {
    using namespace extraction;
    context.conversion.writer.extraction = ExtractionFileState{};
    context.out.print("\n*ANALYSIS TYPE\n TYPE=TIME DOMAIN\n");

    // Every block runs, whatever the others returned.
    return runBlocks(context, {writeElementSets,
                               writeProperties,
                               writeRaos,
                               writeAxes,
                               writeTimetrace,
                               writeSnapshots,
                               writeSpectra,
                               writeStatistics});
}

}  // namespace kv3d
