#include "analysis/loadcase/analysis_type.h"

#include "entry/conversion.h"
#include "platform/text_file.h"
#include "writer_common/menu_access.h"

namespace kv3d {

bool writeAnalysisType(Conversion& conversion, TextFile& out) {
    const Catalogue& catalogue = conversion.catalogue;
    const int solution = catalogue.optionValue(1005);

    out.print("\n*%s\n", "ANALYSIS TYPE");
    bool mooring = false;
    switch (catalogue.optionValue(1006)) {
    case 1139: out.put(" TYPE=STATIC"); break;
    case 1140: out.put(" TYPE=DYNAMIC"); break;
    case 1142:
        out.put(" TYPE=MOORING");
        mooring = true;
        break;
    case 1185:
        // A frequency-domain analysis has no solution line.
        out.put(" TYPE=FREQUENCY DYNAMIC");
        out.put("\n");
        return true;
    default: {  // 1141 "Quasi-static"
        out.put(" TYPE=QUASI-STATIC");
        const Menu* damping = findMenu(conversion, 1154);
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
    case 1143: out.put("  SOLUTION=NONLINEAR"); break;
    case 1144: out.put("  SOLUTION=LINEAR"); break;
    default: out.put("\n"); break;
    }

    if (mooring) {
        switch (catalogue.optionValue(1007)) {
        case 1145: out.put("  MOORING=FIXED"); break;
        case 1146: out.put("  MOORING=STATIC"); break;
        case 1147: out.put("  MOORING=DYNAMIC"); break;
        default: break;
        }
    }
    out.put("\n");
    return true;
}

}  // namespace kv3d
