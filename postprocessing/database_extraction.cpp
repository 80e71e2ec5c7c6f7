// The database extraction file writer and the helpers its block families share.
#include "postprocessing/database_extraction.h"

#include <charconv>
#include <span>
#include <string_view>

#include "platform/text_file.h"
#include "postprocessing/extraction_blocks.h"
#include "postprocessing/put_texts.h"
#include "writer_common/menu_access.h"

namespace kv3d {

namespace extraction {

std::size_t columnOf(const Menu& menu, std::string_view name) {
    for (std::size_t c = 0; c < menu.columns.size(); ++c)
        if (name == menu.columns[c].name) return c;
    return menu.columns.size();
}

FigureRows::FigureRows(BlockContext& context, const Menu& menu)
    : menu_(menu), rows_(context.conversion, menu), title_(columnOf(menu, "Title")) {
    if (title_ >= menu.columns.size()) return;
    titles_ = &context.conversion.catalogue.cells(menu, title_);
    titleCursor_ = CellList::Cursor(*titles_);
    // Without an empty cell and without a choice list no rule changes a title: the
    // resolved values are the cells, and the column is not read a second time.
    const std::span<const Choice> choices = menu.columns[title_].choices;
    titleResolved_ = titles_->firstEmpty() == CellList::kNone &&
                     (choices.empty() || choices.front().text == nullptr);
}

bool FigureRows::next() {
    if (!rows_.next()) return false;
    // The title as the user left it: the cell, not the resolved value.
    if (titleResolved_) titleText_ = rows_.at(title_);
    else titleText_ = titles_ && row_ < titles_->size() ? titleCursor_.next() : std::string_view();
    ++row_;
    return true;
}

void printFigure(BlockContext& context, const FigureRows& figures) {
    // " FIG=", the number and " TITLE=" go out as one piece.
    constexpr std::string_view kFigure = " FIG=";
    constexpr std::string_view kTitle = " TITLE=";
    char line[kFigure.size() + 11 + kTitle.size()];
    kFigure.copy(line, kFigure.size());
    char* end = std::to_chars(line + kFigure.size(), line + sizeof line, state(context).figure++).ptr;
    end += kTitle.copy(end, kTitle.size());
    putTexts(context.out, std::string_view(line, static_cast<std::size_t>(end - line)), figures.title(),
             "\n");
}

void NameRows::build(Conversion& conversion, const Menu* menu) {
    failed_ = false;
    names_.clear();
    if (!menu || !conversion.catalogue.holdsData(*menu) || menu->columns.empty()) return;
    names_.reserve(conversion.catalogue.cells(*menu, 0).size());
    if (visitResolvedColumn(conversion, *menu, 0,
                            [&](std::string_view name) { names_.insert(name); }))
        return;
    // The column does not resolve: the lookup of KeyRows logs its ERROR on every call.
    names_.clear();
    failed_ = true;
    failing_.build(conversion, menu);
}

bool NameRows::holds(Conversion& conversion, std::string_view name) const {
    if (failed_) return failing_.find(conversion, name) >= 0;
    return names_.contains(name);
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
