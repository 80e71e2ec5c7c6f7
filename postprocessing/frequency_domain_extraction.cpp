#include "postprocessing/frequency_domain_extraction.h"

#include <cstdlib>
#include <string>

#include "base/text.h"
#include "conversion/conversion.h"
#include "platform/text_file.h"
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
static_assert(force::kSetName == kSetName && force::kDof == kDOF && force::kScale == kScale &&
              force::kUnits == kUnits && force::kFigTitle == kFigTitle);
}  // namespace envelope
// Motion and force statistics (12004, 12005).
namespace statistics {
using namespace column::StatisticsMotion_12004;
namespace force = column::StatisticsForce_12005;
static_assert(force::kSetName == kSetName && force::kDof == kDOF && force::kScale == kScale &&
              force::kParameter == kParameter && force::kUnits == kUnits && force::kFigTitle == kFigTitle);
}  // namespace statistics
// Node (or floating body) RAOs (12008, 12009, 12011).
namespace rao {
using namespace column::RAOsMotion;
namespace body = column::RAOsFloatingBodyMotion;
namespace reaction = column::RAOsReaction;
static_assert(body::kFloatingBody == kNode && body::kDOF == kDOF && body::kScale == kScale &&
              body::kPhase == kPhase && body::kUnits == kUnits && body::kFigTitle == kFigTitle);
static_assert(reaction::kNode == kNode && reaction::kDOF == kDOF && reaction::kScale == kScale &&
              reaction::kPhase == kPhase && reaction::kUnits == kUnits && reaction::kFigTitle == kFigTitle);
}  // namespace rao

const char* text(const MenuValues& values, std::size_t column, std::size_t row) {
    return values.at(column, row).c_str();
}

bool anyHoldsData(const BlockContext& context, std::initializer_list<int> ids) {
    for (int id : ids)
        if (holdsData(context.conversion, context.menu(id))) return true;
    return false;
}

// " FIG=%d TITLE=%s": every figure takes the next number of the file.
void printFigure(BlockContext& context, const std::string& title) {
    context.out.print(" FIG=%d TITLE=%s\n", context.conversion.writer.frequencyDomain.figure++,
                      title.c_str());
}

// Resolves the menu; false when its check fails, true (and `values` empty) when it
// holds no data.

// A writer of one menu whose rows each end with a figure: `header` (a block
// keyword line or a TYPE line) is printed before the first row, `row` prints the
// lines of one row before its figure line.
template <class Row>
bool writeFigureRows(BlockContext& context, int id, const char* header, std::size_t title, Row row) {
    MenuValues values;
    const Menu* found = nullptr;
    if (!readIfData(context.conversion, id, found, values)) return false;
    if (values.rows() == 0) return true;
    context.out.put(header);
    for (std::size_t r = 0; r < values.rows(); ++r) {
        row(values, r);
        printFigure(context, values.at(title, r));
    }
    return true;
}

float readFloat(const std::string& value) { return std::strtof(value.c_str(), nullptr); }

enum class Viewpoint { Unchanged, New, Invalid };

// The structure envelope's viewpoint step: a viewpoint other than the one in force
// is remembered and printed as a VIEWPOINT block.
Viewpoint viewpointStep(BlockContext& context, const MenuValues& values, std::size_t r) {
    const float v[3] = {readFloat(values.at(structure::kX, r)), readFloat(values.at(structure::kY, r)),
                        readFloat(values.at(structure::kZ, r))};
    if (v[0] == 0.0f && v[1] == 0.0f && v[2] == 0.0f) return Viewpoint::Invalid;
    float* remembered = context.conversion.writer.frequencyDomain.viewpoint;
    if (v[0] == remembered[0] && v[1] == remembered[1] && v[2] == remembered[2])
        return Viewpoint::Unchanged;
    for (int i = 0; i < 3; ++i) remembered[i] = v[i];
    context.out.print("\n*VIEWPOINT\n %s %s %s\n", text(values, structure::kX, r),
                      text(values, structure::kY, r), text(values, structure::kZ, r));
    return Viewpoint::New;
}

bool writeMotionEnvelopes(BlockContext& context) {
    TextFile& out = context.out;
    return writeFigureRows(context, menu::kEnvelopesMotion_12001, "\n*ENVELOPE\n", envelope::kFigTitle,
                           [&](const MenuValues& v, std::size_t r) {
                               out.put(" TYPE=MOTION");
                               out.print(",SET=%s", text(v, envelope::kSetName, r));
                               out.print("\n %s %s UNITS=%s\n", text(v, envelope::kDOF, r),
                                         text(v, envelope::kScale, r), text(v, envelope::kUnits, r));
                           });
}

bool writeForceEnvelopes(BlockContext& context) {
    TextFile& out = context.out;
    return writeFigureRows(context, menu::kEnvelopesForce_12002, "\n*ENVELOPE\n", envelope::kFigTitle,
                           [&](const MenuValues& v, std::size_t r) {
                               out.put(" TYPE=FORCE");
                               out.print(",SET=%s", text(v, envelope::kSetName, r));
                               out.print("\n %s VAR=%s UNITS=%s\n", text(v, envelope::kScale, r),
                                         text(v, envelope::kDOF, r), text(v, envelope::kUnits, r));
                           });
}

bool writeStructureEnvelopes(BlockContext& context) {
    MenuValues values;
    const Menu* found = nullptr;
    if (!readIfData(context.conversion, menu::kEnvelopesStructure_12003, found, values)) return false;
    TextFile& out = context.out;
    bool headed = false;
    for (std::size_t r = 0; r < values.rows(); ++r) {
        Viewpoint viewpoint = viewpointStep(context, values, r);
        if (!headed) {
            out.print("\n*%s\n", "ENVELOPE");
            headed = true;
            if (viewpoint == Viewpoint::New) viewpoint = Viewpoint::Unchanged;
        }
        if (viewpoint == Viewpoint::New) {
            out.print("\n*%s\n", "ENVELOPE");
        } else if (viewpoint == Viewpoint::Invalid) {
            context.log().error(*found, static_cast<int>(r) + 1, "0,0,0 is an invalid viewpoint.");
            return false;
        }
        out.put(" TYPE=STRUCTURE");
        out.print(",SET=%s", text(values, structure::kSetName, r));
        out.put("\n");
        out.print(" UNITS=%s\n", text(values, structure::kUnits, r));
        printFigure(context, values.at(structure::kFigTitle, r));
    }
    return true;
}

bool writeMotionStatistics(BlockContext& context) {
    TextFile& out = context.out;
    return writeFigureRows(context, menu::kStatisticsMotion_12004, "\n*STATISTICS\n", statistics::kFigTitle,
                           [&](const MenuValues& v, std::size_t r) {
                               out.put(" TYPE=MOTION");
                               out.print(",SET=%s", text(v, statistics::kSetName, r));
                               out.print("\n %s %s PARA=%s UNITS=%s\n", text(v, statistics::kDOF, r),
                                         text(v, statistics::kScale, r), text(v, statistics::kParameter, r),
                                         text(v, statistics::kUnits, r));
                           });
}

bool writeForceStatistics(BlockContext& context) {
    TextFile& out = context.out;
    return writeFigureRows(context, menu::kStatisticsForce_12005, "\n*STATISTICS\n", statistics::kFigTitle,
                           [&](const MenuValues& v, std::size_t r) {
                               out.put(" TYPE=FORCE");
                               out.print(",SET=%s", text(v, statistics::kSetName, r));
                               out.print("\n %s VAR=%s PARA=%s UNITS=%s\n", text(v, statistics::kScale, r),
                                         text(v, statistics::kDOF, r), text(v, statistics::kParameter, r),
                                         text(v, statistics::kUnits, r));
                           });
}

bool writeReactionStatistics(BlockContext& context) {
    MenuValues values;
    const Menu* found = nullptr;
    if (!readIfData(context.conversion, menu::kStatisticsReaction, found, values)) return false;
    if (values.rows() == 0) return true;
    context.out.print("\n*%s\n", "STATISTICS");
    context.out.print(" TYPE=REACTION\n %s\n", text(values, column::StatisticsReaction::kScaleFactor, 0));
    return true;
}

// The four RAO writers: a TYPE line, then per row its line and its figure.
bool writeMotionRAOs(BlockContext& context) {
    TextFile& out = context.out;
    return writeFigureRows(context, menu::kRAOsMotion, " TYPE=MOTION\n", rao::kFigTitle,
                           [&](const MenuValues& v, std::size_t r) {
                               out.print(" %s %s %s %s UNITS=%s\n", text(v, rao::kNode, r),
                                         text(v, rao::kDOF, r), text(v, rao::kScale, r),
                                         text(v, rao::kPhase, r), text(v, rao::kUnits, r));
                           });
}

bool writeFloatingBodyRAOs(BlockContext& context) {
    TextFile& out = context.out;
    return writeFigureRows(context, menu::kRAOsFloatingBodyMotion, " TYPE=MOTION\n", rao::kFigTitle,
                           [&](const MenuValues& v, std::size_t r) {
                               out.print(" FLOATING BODY=\"%s\" %s %s %s UNITS=%s\n",
                                         text(v, rao::kNode, r), text(v, rao::kDOF, r),
                                         text(v, rao::kScale, r), text(v, rao::kPhase, r),
                                         text(v, rao::kUnits, r));
                           });
}

bool writeForceRAOs(BlockContext& context) {
    TextFile& out = context.out;
    return writeFigureRows(context, menu::kRAOsForce, " TYPE=FORCE\n", force_rao::kFigTitle,
                           [&](const MenuValues& v, std::size_t r) {
                               out.print(" %s %s %s VAR=%s %s UNITS=%s\n", text(v, force_rao::kElement, r),
                                         text(v, force_rao::kLocalNode, r), text(v, force_rao::kScale, r),
                                         text(v, force_rao::kDof, r), text(v, force_rao::kPhase, r),
                                         text(v, force_rao::kUnits, r));
                           });
}

bool writeReactionRAOs(BlockContext& context) {
    TextFile& out = context.out;
    return writeFigureRows(context, menu::kRAOsReaction, " TYPE=REACTION\n", rao::kFigTitle,
                           [&](const MenuValues& v, std::size_t r) {
                               out.print(" %s %s %s %s UNITS=%s\n", text(v, rao::kNode, r),
                                         text(v, rao::kDOF, r), text(v, rao::kScale, r),
                                         text(v, rao::kPhase, r), text(v, rao::kUnits, r));
                           });
}

}  // namespace

bool writeFrequencyDomainElementSets(BlockContext& context) {
    const Menu* sets = context.menu(menu::kDefineElementSets);
    if (!holdsData(context.conversion, sets)) return true;
    context.out.print("\n*%s\n", "ELEMENT SETS");
    return printElementSetBlock(context.conversion, context.out, *sets);
}

bool writeFrequencyDomainIndependentVariable(BlockContext& context) {
    MenuValues values;
    const Menu* found = nullptr;
    if (!readIfData(context.conversion, menu::kPlotData, found, values)) return false;
    if (values.rows() == 0) return true;
    context.out.print("\n*%s\n", "INDEPENDENT VARIABLE");
    const std::string& units = values.at(plot_data::kUnits, 0);
    if (!units.empty())
        context.out.print(" %s, UNITS=%s\n", text(values, plot_data::kIVAxis, 0), units.c_str());
    else
        context.out.print(" %s\n", text(values, plot_data::kIVAxis, 0));
    return true;
}

bool writeFrequencyDomainEnvelopes(BlockContext& context) {
    if (!anyHoldsData(context, {menu::kEnvelopesMotion_12001, menu::kEnvelopesForce_12002,
                                menu::kEnvelopesStructure_12003}))
        return true;
    return runBlocks(context, {writeMotionEnvelopes,
                               writeForceEnvelopes,
                               writeStructureEnvelopes});
}

bool writeFrequencyDomainStatistics(BlockContext& context) {
    const bool envelopes = anyHoldsData(context, {menu::kEnvelopesMotion_12001, menu::kEnvelopesForce_12002,
                                                  menu::kEnvelopesStructure_12003});
    const bool statistics = anyHoldsData(context, {menu::kStatisticsMotion_12004, menu::kStatisticsForce_12005,
                                                   menu::kStatisticsReaction});
    // Envelopes cannot be combined with statistics or extrema: the file fails
    // without a message and no statistics are written.
    if (envelopes && (statistics || anyHoldsData(context, {menu::kExtremaDefine}))) return false;
    if (!statistics) return true;
    return runBlocks(context, {writeMotionStatistics,
                               writeForceStatistics,
                               writeReactionStatistics});
}

bool writeFrequencyDomainExtrema(BlockContext& context) {
    return writeOptionalBlock(context, menu::kExtremaDefine, "EXTREMA");
}

bool writeFrequencyDomainRAOs(BlockContext& context) {
    if (!anyHoldsData(context, {menu::kRAOsMotion, menu::kRAOsFloatingBodyMotion, menu::kRAOsForce,
                                menu::kRAOsReaction}))
        return true;
    const int type = context.option(option::kRAOPhasesType);
    const char* header = type == phases::kHertz                       ? "RAO,OPTION=H"
                         : type == phases::kCircularFrequencyRadiansS ? "RAO,OPTION=R"
                                                                      : "RAO";
    context.out.print("\n*%s\n", header);
    context.out.put(context.option(option::kRAOPlotYesNo) == plot::kYes ? " PLOT=YES\n" : " PLOT=NO\n");
    return runBlocks(context, {writeMotionRAOs,
                               writeFloatingBodyRAOs,
                               writeForceRAOs,
                               writeReactionRAOs});
}

bool writeFrequencyDomainProperties(BlockContext& context) {
    MenuValues values;
    const Menu* found = nullptr;
    if (!readIfData(context.conversion, menu::kSectionProperties, found, values)) return false;
    if (values.rows() == 0) return true;
    TextFile& out = context.out;
    out.print("\n*%s\n", "PROPERTIES");
    out.put(" OPTION=NEW\n");
    for (std::size_t r = 0; r < values.rows(); ++r) {
        out.print(" SET=%s\n", text(values, properties::kSetName, r));
        out.print(" %s, %s, %s, %s,", text(values, properties::kDo, r), text(values, properties::kDi, r),
                  text(values, properties::kA, r), text(values, properties::kIyy, r));
        const std::string& izz = values.at(properties::kIzz, r);
        out.print(" %s\n", equalsNoCase(izz, "Iyy") ? text(values, properties::kIyy, r) : izz.c_str());
    }
    return true;
}

bool writeFrequencyDomainBlocks(BlockContext& context) {
    context.conversion.writer.frequencyDomain = FrequencyDomainFileState{};
    context.out.put("\n*ANALYSIS TYPE\n TYPE=FREQUENCY DOMAIN\n");
    return runBlocks(context, {writeFrequencyDomainElementSets,
                               writeFrequencyDomainIndependentVariable,
                               writeFrequencyDomainEnvelopes,
                               writeFrequencyDomainStatistics,
                               writeFrequencyDomainExtrema,
                               writeFrequencyDomainRAOs,
                               writeFrequencyDomainProperties});
}

}  // namespace kv3d
