/*
 * Turns the histogram menus into keyword text: the blocks *PARA, *BINS and *PDF, and separately a
 * list of analyses. The block writers take their menus and options from the BlockContext they are
 * given and append to its one output, so the order of calls is the order of the text.
 * writeHistogramFile puts a comment line first and hands the three writers to runBlocks. A writer
 * that returns false does not take back what it has already put.
 */
#include "fatigue/histogram.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "catalogue/tables/ids.h"
#include "fatigue/fatigue_common.h"
#include "platform/text_file.h"
#include "writer_common/menu_access.h"

namespace kv3d {

namespace {

namespace menu = ids::histogram::menu;
namespace option = ids::histogram::option;
namespace value = ids::histogram::value;

namespace column = ids::histogram::column;
namespace force = column::ParametersForce;
namespace stress = column::ParametersStress_6001;
namespace reaction = column::ParametersReaction;
namespace rotation = column::ParametersRotation;
namespace max_min = column::BinsMaxMin;

// One output line: " a, b, c\n", the values after a blank, separated by ", ".
void putLine(TextFile& out, std::initializer_list<std::string_view> values) {
    // An empty value still keeps its place: "5", "", "2" gives " 5, , 2".
    const char* separator = " ";
    for (const std::string_view value : values) {
        out.put(separator);
        out.put(value);
        separator = ", ";
    }
    out.put('\n');
}

}  // namespace

// One menu with data is enough for the block. The menus are written in a fixed order, and one that
// fails its check ends the block, so the menus after it are not written.
bool writeHistogramParameters(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* forces = context.menu(menu::kParametersForce);
    const Menu* stresses = context.menu(menu::kParametersStress_6001);
    const Menu* reactions = context.menu(menu::kParametersReaction);
    const Menu* rotations = context.menu(menu::kParametersRotation);
    if (!holdsData(conversion, forces) && !holdsData(conversion, stresses) &&
        !holdsData(conversion, reactions) && !holdsData(conversion, rotations)) {
        conversion.log.error(forces, "No Paramteters defined.");
        return false;
    }
    // The heading goes out before any menu is checked, so it stays in the output when a check
    // below fails.
    out.print("\n*%s\n", "PARA");
    // Each menu printed row by row from its cells, without a copy.
    if (holdsData(conversion, forces)) {
        MenuRows v(conversion, *forces);
        if (!v.ok()) return false;
        while (v.next()) {
            out.put(" TYPE=1\n");
            putLine(out, {v.at(force::kElement), v.at(force::kLocalNode), v.at(force::kDof)});
            putLine(out, {v.at(force::kScaleFactor)});
        }
    }
    if (holdsData(conversion, stresses)) {
        MenuRows v(conversion, *stresses);
        if (!v.ok()) return false;
        while (v.next()) {
            // Section area and inertia both given: the stress follows from them.
            const bool sectionGiven = numberOf(v.at(stress::kA)) != 0 && numberOf(v.at(stress::kIyy)) != 0;
            // The same flag picks this line and the length of the value line below, so OPTION=AI
            // goes only with five values. An area of 0.02 with an inertia of 0 gives plain TYPE=1
            // and three values.
            out.put(sectionGiven ? " TYPE=1, OPTION=AI\n" : " TYPE=1\n");
            putLine(out, {v.at(stress::kElement), v.at(stress::kLocalNode), v.at(stress::kDof), v.at(stress::kStressPoint)});
            if (sectionGiven)
                putLine(out, {v.at(stress::kScaleFactor), v.at(stress::kDe), v.at(stress::kDi), v.at(stress::kA),
                              v.at(stress::kIyy)});
            else
                putLine(out, {v.at(stress::kScaleFactor), v.at(stress::kDe), v.at(stress::kDi)});
        }
    }
    if (holdsData(conversion, reactions)) {
        MenuRows v(conversion, *reactions);
        if (!v.ok()) return false;
        while (v.next()) {
            out.put(" TYPE=2\n");
            putLine(out, {v.at(reaction::kNode), v.at(reaction::kDOF)});
            putLine(out, {v.at(reaction::kScaleFactor)});
        }
    }
    if (holdsData(conversion, rotations)) {
        MenuRows v(conversion, *rotations);
        if (!v.ok()) return false;
        while (v.next()) {
            // A rotation has a single value line, with no scale factor line after it.
            out.put(" TYPE=3\n");
            putLine(out, {v.at(rotation::kElement), v.at(rotation::kDOF)});
        }
    }
    return true;
}

bool writeHistogramBins(BlockContext& context) {
    // The option's value is the id of the bins menu to use.
    const int binsMenu = context.option(option::kBins);
    // An option value other than kMaxMin selects the direct menu.
    const Menu* bins = context.menu(binsMenu == value::Bins::kMaxMin ? menu::kBinsMaxMin : menu::kBinsDirect);
    MenuRows v(context.conversion, *bins);
    if (!v.ok()) return false;
    TextFile& out = context.out;
    // Put after the check, so a bins menu that fails leaves no heading.
    out.print("\n*%s\n", "BINS");
    if (bins->id == menu::kBinsMaxMin) {
        out.put(" TYPE=MAX/MIN\n");
        // The first row; a menu without rows gives empty texts.
        v.next();
        // Rows after the first are not read in this mode.
        putLine(out, {v.at(max_min::kMinimum), v.at(max_min::kMaximum), v.at(max_min::kNoOfBins)});
    } else {
        out.put(" TYPE=DIRECT\n");
        while (v.next()) putLine(out, {v.at(column::BinsDirect::kDivisionsForHistogramOutput)});
    }
    return true;
}

// An option value outside the three cases leaves the heading alone and still counts as success.
bool writeHistogramPdf(BlockContext& context) {
    context.out.print("\n*%s\n", "PDF");
    switch (context.option(option::kPDF)) {
    case value::PDF::kRayleigh:
        context.out.put(" TYPE=RAYLEIGH\n");
        break;
    case value::PDF::kDirlik:
        context.out.put(" TYPE=DIRLIK\n");
        break;
    // The braces give v its own scope, since a switch may not jump to a later label past its
    // initialization.
    case value::PDF::kAutomatic: {
        MenuValues v;
        const Menu* data = context.menu(menu::kPDFData);
        // On failure the heading stands without a TYPE line.
        if (!menuData(context.conversion, *data, v)) return false;
        context.out.print(" TYPE=AUTO\n %s\n", v.at(column::PDFData::kThreshold, 0).c_str());
        break;
    }
    default:
        break;
    }
    return true;
}

bool writeHistogramFile(BlockContext& context) {
    context.out.put("C ** OBX Histogram Keyword File\n");
    // Each block opens with a line break, which leaves a blank line between it and the text above.
    return runBlocks(context, {writeHistogramParameters,
                               writeHistogramBins,
                               writeHistogramPdf});
}

bool writeHistogramAnalysisList(BlockContext& context) {
    // The shared list writer does the work; the menu and the list kind are what make it the
    // histogram's.
    return writeAnalysisList(context, menu::kDataKelvaneFiles, AnalysisList::Histogram);
}

}  // namespace kv3d
