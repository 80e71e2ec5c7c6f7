/*
 * Builds the parameter line in pieces: the type first, then the solution, then the mooring mode
 * for a mooring analysis. The frequency-domain type ends its line and returns before the later
 * pieces. A quasi-static analysis without damping logs a warning, and the block is still written.
 */
#include "analysis/loadcase/analysis_type.h"

#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "writer_common/menu_access.h"

namespace kv3d {

using namespace ids::analysis;

bool writeAnalysisType(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const int solution = context.option(option::kSolution);

    out.print("\n*%s\n", "ANALYSIS TYPE");
    // Carries the mooring case past the solution switch, because the mooring mode is printed after
    // the solution.
    bool mooring = false;
    switch (context.option(option::kAnalysisType)) {
    case value::AnalysisType::kStatic: out.put(" TYPE=STATIC"); break;
    case value::AnalysisType::kDynamic: out.put(" TYPE=DYNAMIC"); break;
    case value::AnalysisType::kMooring:
        out.put(" TYPE=MOORING");
        mooring = true;
        break;
    case value::AnalysisType::kFrequencyDomainDynamic:
        // A frequency-domain analysis has no solution line.
        out.put(" TYPE=FREQUENCY DYNAMIC");
        // The early return skips the closing line end below, so the line is ended here.
        out.put("\n");
        return true;
    // Catches every type not listed above, so an unrecognised value is also written as
    // quasi-static.
    default: {  // "Quasi-static"
        out.put(" TYPE=QUASI-STATIC");
        const Menu* damping = context.menu(menu::kDamping_1154);
        if (!holdsData(conversion, damping)) {
            const char* text =
                "Quasi-Static analyses usually include damping.\n"
                "No damping has been specified in this model";
            conversion.log.warning(damping, text);
        }
        break;
    }
    }

    switch (solution) {
    case value::Solution::kNonlinear: out.put("  SOLUTION=NONLINEAR"); break;
    case value::Solution::kLinear: out.put("  SOLUTION=LINEAR"); break;
    default: out.put("\n"); break;
    }

    if (mooring) {
        switch (context.option(option::kMooringAnalysisType)) {
        case value::MooringAnalysisType::kStaticFixed: out.put("  MOORING=FIXED"); break;
        case value::MooringAnalysisType::kStaticMooring: out.put("  MOORING=STATIC"); break;
        case value::MooringAnalysisType::kDynamicMooring: out.put("  MOORING=DYNAMIC"); break;
        // Any other mooring type adds no MOORING parameter.
        default: break;
        }
    }
    out.put("\n");
    return true;
}

}  // namespace kv3d
