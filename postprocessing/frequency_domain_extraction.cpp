/*
 * Writes the keyword blocks of a frequency domain extraction from the data of the input menus,
 * starting at writeFrequencyDomainBlocks, which resets the per-file state and then hands the block
 * writers to runBlocks in file order. A block whose menus hold no data counts as success and
 * prints nothing. Most menus go through writeFigureRows, which checks the menu, prints a header
 * and then alternates a row's lines with its figure line. The figure counter and the viewpoint in
 * force live in conversion.writer.frequencyDomain and carry over from one block to the next, so
 * the order of the writers decides the figure numbers. Every writer returns false on failure, and
 * text printed before that point stays in the output.
 */
#include "postprocessing/frequency_domain_extraction.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "base/text.h"
#include "conversion/conversion.h"
#include "platform/text_file.h"
#include "postprocessing/put_texts.h"
#include "writer_common/element_sets.h"
#include "writer_common/menu_access.h"

namespace kv3d {

namespace menu = ids::frequency_domain_extraction::menu;
namespace option = ids::frequency_domain_extraction::option;
namespace phases = ids::frequency_domain_extraction::value::RAOPhasesType;
namespace plot = ids::frequency_domain_extraction::value::RAOPlotYesNo;

namespace {

// Column positions, by menu; menus of one layout share a scope, checked here to
// agree.
namespace column = ids::frequency_domain_extraction::column;
namespace plot_data = column::PlotData;
namespace structure = column::EnvelopesStructure_12003;
namespace properties = column::SectionProperties;
namespace force_rao = column::RAOsForce;
// Motion and force envelopes (12001, 12002): set, DOF or dof, scale, units, title.
namespace envelope {
using namespace column::EnvelopesMotion_12001;
namespace force = column::EnvelopesForce_12002;
// writeForceEnvelopes reads menu 12002 through the envelope:: names, which are the positions of
// menu 12001. If one table gains or moves a column, the build stops here instead of the file
// getting values from the wrong column.
static_assert(force::kSetName == kSetName && force::kDof == kDOF && force::kScale == kScale &&
              force::kUnits == kUnits && force::kFigTitle == kFigTitle);
}  // namespace envelope
// Motion and force statistics (12004, 12005).
namespace statistics {
using namespace column::StatisticsMotion_12004;
namespace force = column::StatisticsForce_12005;
// The same guard for writeForceStatistics, which reads menu 12005 through the positions of menu
// 12004.
static_assert(force::kSetName == kSetName && force::kDof == kDOF && force::kScale == kScale &&
              force::kParameter == kParameter && force::kUnits == kUnits && force::kFigTitle == kFigTitle);
}  // namespace statistics
// Node (or floating body) RAOs (12008, 12009, 12011).
namespace rao {
using namespace column::RAOsMotion;
namespace body = column::RAOsFloatingBodyMotion;
namespace reaction = column::RAOsReaction;
// In the floating body menu the position called kNode holds the floating body, so
// writeFloatingBodyRAOs gets the body through rao::kNode.
static_assert(body::kFloatingBody == kNode && body::kDOF == kDOF && body::kScale == kScale &&
              body::kPhase == kPhase && body::kUnits == kUnits && body::kFigTitle == kFigTitle);
static_assert(reaction::kNode == kNode && reaction::kDOF == kDOF && reaction::kScale == kScale &&
              reaction::kPhase == kPhase && reaction::kUnits == kUnits && reaction::kFigTitle == kFigTitle);
}  // namespace rao

// Stops at the first id whose menu holds data. The callers use it to decide on a whole group of
// menus before printing anything for it.
bool anyHoldsData(const BlockContext& context, std::initializer_list<int> ids) {
    for (int id : ids)
        if (holdsData(context.conversion, context.menu(id))) return true;
    return false;
}

// " FIG=%d TITLE=%s": every figure takes the next number of the file.
void printFigure(BlockContext& context, std::string_view title) {
    TextFile& out = context.out;
    out.put(" FIG=");
    // Post-increment: with the counter at 4 this prints FIG=4 and leaves 5 for the next figure,
    // whichever block prints it.
    putInt(out, context.conversion.writer.frequencyDomain.figure++);
    putTexts(out, " TITLE=", title, "\n");
}

// A writer of one menu whose rows each end with a figure: nothing when the menu
// holds no data, false after the ERROR of a menu that fails its check; otherwise
// `header` (a block keyword line or a TYPE line) is printed before the first row,
// and `row` prints the lines of one row before its figure line.
template <class Row>
bool writeFigureRows(BlockContext& context, int id, const char* header, std::size_t title, Row row) {
    // `title` is the position of the figure title in the menu named by `id`, so the two must
    // belong together.
    const Menu* found = findMenu(context.conversion, id);
    if (!holdsData(context.conversion, found)) return true;
    MenuRows rows(context.conversion, *found);
    // The check comes before the header, so a menu that fails it leaves no empty block in the
    // file.
    if (!rows.ok()) return false;
    context.out.put(header);
    while (rows.next()) {
        // The row's lines must come first, because printFigure closes the row with its FIG line.
        row(rows);
        printFigure(context, rows.at(title));
    }
    return true;
}

// Text to number as strtof reads it; `scratch` holds the text for the reader, so
// that a row's numbers take no allocation.
float readFloat(std::string_view value, std::string& scratch) {
    // strtof needs a terminated string, which a string_view does not promise. Assigning to the
    // same string again reuses the memory it already has.
    scratch.assign(value);
    // Text that does not start with a number, an empty cell included, gives 0, and trailing text
    // is ignored: "12abc" reads as 12.
    return std::strtof(scratch.c_str(), nullptr);
}

// Outcome of viewpointStep for one row. Only New means that a VIEWPOINT block was printed;
// Unchanged and Invalid leave both the output and the remembered viewpoint as they were.
enum class Viewpoint { Unchanged, New, Invalid };

// The structure envelope's viewpoint step: a viewpoint other than the one in force
// is remembered and printed as a VIEWPOINT block.
Viewpoint viewpointStep(BlockContext& context, const MenuRows& rows, std::string& scratch) {
    const float v[3] = {readFloat(rows.at(structure::kX), scratch),
                        readFloat(rows.at(structure::kY), scratch),
                        readFloat(rows.at(structure::kZ), scratch)};
    // Tested before the comparison with the remembered viewpoint, so 0,0,0 is refused whatever is
    // in force. Since unreadable text reads as 0, a row with three such cells ends here too.
    if (v[0] == 0.0f && v[1] == 0.0f && v[2] == 0.0f) return Viewpoint::Invalid;
    float* remembered = context.conversion.writer.frequencyDomain.viewpoint;
    // The numbers are compared, not the texts: "1" after "1.0" is the same viewpoint and prints no
    // new block.
    if (v[0] == remembered[0] && v[1] == remembered[1] && v[2] == remembered[2])
        return Viewpoint::Unchanged;
    for (int i = 0; i < 3; ++i) remembered[i] = v[i];
    // The cells are printed as they were entered; the floats serve only the comparison and never
    // reach the file.
    putTexts(context.out, "\n*VIEWPOINT\n ", rows.at(structure::kX), " ", rows.at(structure::kY), " ",
             rows.at(structure::kZ), "\n");
    return Viewpoint::New;
}

// A row gives " TYPE=MOTION,SET=<set>", then " <DOF> <scale> UNITS=<units>", then its figure line.
// The keyword line is printed once, above the first row.
bool writeMotionEnvelopes(BlockContext& context) {
    TextFile& out = context.out;
    return writeFigureRows(context, menu::kEnvelopesMotion_12001, "\n*ENVELOPE\n", envelope::kFigTitle,
                           [&](const MenuRows& v) {
                               putTexts(out, " TYPE=MOTION,SET=", v.at(envelope::kSetName), "\n ",
                                        v.at(envelope::kDOF), " ", v.at(envelope::kScale), " UNITS=",
                                        v.at(envelope::kUnits), "\n");
                           });
}

// Unlike the motion form, the scale comes first here and the degree of freedom follows as VAR=.
bool writeForceEnvelopes(BlockContext& context) {
    TextFile& out = context.out;
    return writeFigureRows(context, menu::kEnvelopesForce_12002, "\n*ENVELOPE\n", envelope::kFigTitle,
                           [&](const MenuRows& v) {
                               putTexts(out, " TYPE=FORCE,SET=", v.at(envelope::kSetName), "\n ",
                                        v.at(envelope::kScale), " VAR=", v.at(envelope::kDOF), " UNITS=",
                                        v.at(envelope::kUnits), "\n");
                           });
}

// Has its own loop instead of writeFigureRows because a row may need a VIEWPOINT block in front of
// it, and the *ENVELOPE line must then be printed again. For viewpoints A, A, B, with A not yet in
// force, the output is VIEWPOINT A, *ENVELOPE, row 1, row 2, VIEWPOINT B, *ENVELOPE, row 3.
bool writeStructureEnvelopes(BlockContext& context) {
    const Menu* found = findMenu(context.conversion, menu::kEnvelopesStructure_12003);
    if (!holdsData(context.conversion, found)) return true;
    MenuRows rows(context.conversion, *found);
    if (!rows.ok()) return false;
    TextFile& out = context.out;
    std::string scratch;
    bool headed = false;
    for (std::size_t r = 0; rows.next(); ++r) {
        // Must run before the header is printed, so that the VIEWPOINT block of the first row
        // stands above *ENVELOPE and not inside it.
        Viewpoint viewpoint = viewpointStep(context, rows, scratch);
        if (!headed) {
            out.put("\n*ENVELOPE\n");
            headed = true;
            // The header just printed already follows the new viewpoint. Without this change of
            // state the test below would print a second *ENVELOPE line for the first row.
            if (viewpoint == Viewpoint::New) viewpoint = Viewpoint::Unchanged;
        }
        if (viewpoint == Viewpoint::New) {
            // A VIEWPOINT block has just interrupted the envelope block, so the keyword is opened
            // again for the rows that follow.
            out.put("\n*ENVELOPE\n");
        } else if (viewpoint == Viewpoint::Invalid) {
            // `r` counts from 0 and the message counts rows from 1. The first invalid viewpoint
            // ends the block; later rows are not looked at.
            context.log().error(*found, static_cast<int>(r) + 1, "0,0,0 is an invalid viewpoint.");
            return false;
        }
        putTexts(out, " TYPE=STRUCTURE,SET=", rows.at(structure::kSetName), "\n UNITS=",
                 rows.at(structure::kUnits), "\n");
        printFigure(context, rows.at(structure::kFigTitle));
    }
    return true;
}

// Same shape as the motion envelopes, with the statistics parameter added as PARA= between scale
// and units.
bool writeMotionStatistics(BlockContext& context) {
    TextFile& out = context.out;
    return writeFigureRows(context, menu::kStatisticsMotion_12004, "\n*STATISTICS\n", statistics::kFigTitle,
                           [&](const MenuRows& v) {
                               putTexts(out, " TYPE=MOTION,SET=", v.at(statistics::kSetName), "\n ",
                                        v.at(statistics::kDOF), " ", v.at(statistics::kScale), " PARA=",
                                        v.at(statistics::kParameter), " UNITS=", v.at(statistics::kUnits),
                                        "\n");
                           });
}

bool writeForceStatistics(BlockContext& context) {
    TextFile& out = context.out;
    return writeFigureRows(context, menu::kStatisticsForce_12005, "\n*STATISTICS\n", statistics::kFigTitle,
                           [&](const MenuRows& v) {
                               putTexts(out, " TYPE=FORCE,SET=", v.at(statistics::kSetName), "\n ",
                                        v.at(statistics::kScale), " VAR=", v.at(statistics::kDOF), " PARA=",
                                        v.at(statistics::kParameter), " UNITS=", v.at(statistics::kUnits),
                                        "\n");
                           });
}

// Uses only the scale factor of the first row. It prints no figure line, so the figure counter
// does not move.
bool writeReactionStatistics(BlockContext& context) {
    const Menu* found = findMenu(context.conversion, menu::kStatisticsReaction);
    if (!holdsData(context.conversion, found)) return true;
    MenuRows rows(context.conversion, *found);
    if (!rows.ok()) return false;
    rows.next();  // the first row: every column of a menu that passed its check has one
    putTexts(context.out, "\n*STATISTICS\n TYPE=REACTION\n ",
             rows.at(column::StatisticsReaction::kScaleFactor), "\n");
    return true;
}

// The four RAO writers: a TYPE line, then per row its line and its figure.
bool writeMotionRAOs(BlockContext& context) {
    // The header is only a TYPE line, because writeFrequencyDomainRAOs has already opened the *RAO
    // block that the four writers share.
    TextFile& out = context.out;
    return writeFigureRows(context, menu::kRAOsMotion, " TYPE=MOTION\n", rao::kFigTitle,
                           [&](const MenuRows& v) {
                               putTexts(out, " ", v.at(rao::kNode), " ", v.at(rao::kDOF), " ",
                                        v.at(rao::kScale), " ", v.at(rao::kPhase), " UNITS=",
                                        v.at(rao::kUnits), "\n");
                           });
}

// Prints its own TYPE=MOTION line even when writeMotionRAOs has printed one. Its rows differ in
// naming a floating body, in quotes, where the other has a node.
bool writeFloatingBodyRAOs(BlockContext& context) {
    TextFile& out = context.out;
    return writeFigureRows(context, menu::kRAOsFloatingBodyMotion, " TYPE=MOTION\n", rao::kFigTitle,
                           [&](const MenuRows& v) {
                               putTexts(out, " FLOATING BODY=\"", v.at(rao::kNode), "\" ", v.at(rao::kDOF),
                                        " ", v.at(rao::kScale), " ", v.at(rao::kPhase), " UNITS=",
                                        v.at(rao::kUnits), "\n");
                           });
}

// This menu has a layout of its own, with an element and a local node in place of a node, hence
// the separate force_rao positions.
bool writeForceRAOs(BlockContext& context) {
    TextFile& out = context.out;
    return writeFigureRows(context, menu::kRAOsForce, " TYPE=FORCE\n", force_rao::kFigTitle,
                           [&](const MenuRows& v) {
                               putTexts(out, " ", v.at(force_rao::kElement), " ", v.at(force_rao::kLocalNode),
                                        " ", v.at(force_rao::kScale), " VAR=", v.at(force_rao::kDof), " ",
                                        v.at(force_rao::kPhase), " UNITS=", v.at(force_rao::kUnits), "\n");
                           });
}

bool writeReactionRAOs(BlockContext& context) {
    TextFile& out = context.out;
    return writeFigureRows(context, menu::kRAOsReaction, " TYPE=REACTION\n", rao::kFigTitle,
                           [&](const MenuRows& v) {
                               putTexts(out, " ", v.at(rao::kNode), " ", v.at(rao::kDOF), " ",
                                        v.at(rao::kScale), " ", v.at(rao::kPhase), " UNITS=",
                                        v.at(rao::kUnits), "\n");
                           });
}

}  // namespace

// Prints the sets but does not build the set table; the file's settings name the same menu for
// that, and the table is built before the first block.
bool writeFrequencyDomainElementSets(BlockContext& context) {
    const Menu* sets = context.menu(menu::kDefineElementSets);
    if (!holdsData(context.conversion, sets)) return true;
    context.out.print("\n*%s\n", "ELEMENT SETS");
    return printElementSetBlock(context.conversion, context.out, *sets);
}

bool writeFrequencyDomainIndependentVariable(BlockContext& context) {
    const Menu* found = findMenu(context.conversion, menu::kPlotData);
    if (!holdsData(context.conversion, found)) return true;
    MenuRows rows(context.conversion, *found);
    if (!rows.ok()) return false;
    // The step is needed even for a single row, because at() reads from the row that next() has
    // moved to.
    rows.next();  // the first row: every column of a menu that passed its check has one
    TextFile& out = context.out;
    out.put("\n*INDEPENDENT VARIABLE\n");
    const std::string_view units = rows.at(plot_data::kUnits);
    // Empty units drop the whole ", UNITS=" part, so that no keyword is left without a value.
    if (!units.empty())
        putTexts(out, " ", rows.at(plot_data::kIVAxis), ", UNITS=", units, "\n");
    else
        putTexts(out, " ", rows.at(plot_data::kIVAxis), "\n");
    return true;
}

bool writeFrequencyDomainEnvelopes(BlockContext& context) {
    if (!anyHoldsData(context, {menu::kEnvelopesMotion_12001, menu::kEnvelopesForce_12002,
                                menu::kEnvelopesStructure_12003}))
        return true;
    // The figures are numbered in this order: with two motion rows and one force row, the first
    // structure row gets the fourth number of the group.
    return runBlocks(context, {writeMotionEnvelopes,
                               writeForceEnvelopes,
                               writeStructureEnvelopes});
}

// Also the place where envelopes are checked against the other two groups. Statistics together
// with extrema pass.
bool writeFrequencyDomainStatistics(BlockContext& context) {
    const bool envelopes = anyHoldsData(context, {menu::kEnvelopesMotion_12001, menu::kEnvelopesForce_12002,
                                                  menu::kEnvelopesStructure_12003});
    const bool statistics = anyHoldsData(context, {menu::kStatisticsMotion_12004, menu::kStatisticsForce_12005,
                                                   menu::kStatisticsReaction});
    // Envelopes cannot be combined with statistics or extrema: the file fails
    // without a message and no statistics are written.
    if (envelopes && (statistics || anyHoldsData(context, {menu::kExtremaDefine}))) return false;
    // Comes after the conflict test on purpose: envelopes with extrema must fail even when there
    // are no statistics to write.
    if (!statistics) return true;
    return runBlocks(context, {writeMotionStatistics,
                               writeForceStatistics,
                               writeReactionStatistics});
}

// Does not look for envelopes itself; writeFrequencyDomainStatistics, which stands earlier in the
// block list, makes that check.
bool writeFrequencyDomainExtrema(BlockContext& context) {
    return writeOptionalBlock(context, menu::kExtremaDefine, "EXTREMA");
}

// Prints the *RAO and PLOT lines once for the four RAO menus, provided at least one of them holds
// data. The writers then add their TYPE sections beneath.
bool writeFrequencyDomainRAOs(BlockContext& context) {
    if (!anyHoldsData(context, {menu::kRAOsMotion, menu::kRAOsFloatingBodyMotion, menu::kRAOsForce,
                                menu::kRAOsReaction}))
        return true;
    const int type = context.option(option::kRAOPhasesType);
    // The phases option picks the keyword variant: Hertz gives OPTION=H, radians per second
    // OPTION=R, and any other value the plain keyword.
    const char* header = type == phases::kHertz                       ? "RAO,OPTION=H"
                         : type == phases::kCircularFrequencyRadiansS ? "RAO,OPTION=R"
                                                                      : "RAO";
    context.out.print("\n*%s\n", header);
    // Only an explicit yes turns plotting on; every other value prints PLOT=NO.
    context.out.put(context.option(option::kRAOPlotYesNo) == plot::kYes ? " PLOT=YES\n" : " PLOT=NO\n");
    return runBlocks(context, {writeMotionRAOs,
                               writeFloatingBodyRAOs,
                               writeForceRAOs,
                               writeReactionRAOs});
}

// One SET line and one line of values per row, without a figure line, so writeFigureRows does not
// fit here.
bool writeFrequencyDomainProperties(BlockContext& context) {
    const Menu* found = findMenu(context.conversion, menu::kSectionProperties);
    if (!holdsData(context.conversion, found)) return true;
    MenuRows rows(context.conversion, *found);
    if (!rows.ok()) return false;
    TextFile& out = context.out;
    out.put("\n*PROPERTIES\n OPTION=NEW\n");
    while (rows.next()) {
        // "Iyy" stands for the row's own Iyy value.
        const std::string_view izz = rows.at(properties::kIzz);
        // The comparison ignores letter case: with Iyy 0.02 and Izz "IYY" the row ends in "0.02,
        // 0.02". Any other Izz text is printed unchanged.
        putTexts(out, " SET=", rows.at(properties::kSetName), "\n ", rows.at(properties::kDo), ", ",
                 rows.at(properties::kDi), ", ", rows.at(properties::kA), ", ", rows.at(properties::kIyy),
                 ", ", equalsNoCase(izz, "Iyy") ? rows.at(properties::kIyy) : izz, "\n");
    }
    return true;
}

bool writeFrequencyDomainBlocks(BlockContext& context) {
    // Must come before the blocks: the state sits in the conversion, and without the reset the
    // figure numbers and the remembered viewpoint of an earlier run would carry into this file.
    context.conversion.writer.frequencyDomain = FrequencyDomainFileState{};
    context.out.put("\n*ANALYSIS TYPE\n TYPE=FREQUENCY DOMAIN\n");
    // The sequence is part of the result, since envelopes, statistics and RAOs draw their figure
    // numbers from one counter.
    return runBlocks(context, {writeFrequencyDomainElementSets,
                               writeFrequencyDomainIndependentVariable,
                               writeFrequencyDomainEnvelopes,
                               writeFrequencyDomainStatistics,
                               writeFrequencyDomainExtrema,
                               writeFrequencyDomainRAOs,
                               writeFrequencyDomainProperties});
}

}  // namespace kv3d
