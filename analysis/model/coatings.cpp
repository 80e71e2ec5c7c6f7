/*
 * Writes the POISSON and COATINGS blocks, one menu per block, as rows listed under a set name.
 * Both functions treat a menu without data as success with no output, then print the header,
 * resolve the menu and walk its rows in menu order. They keep no state of their own; the coatings
 * block also stops at a set that is not defined.
 */
#include "analysis/model/coatings.h"

#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "writer_common/element_sets.h"
#include "writer_common/menu_access.h"

namespace kv3d {

using namespace ids::analysis;

bool writePoisson(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* poisson = context.menu(menu::kPoissonSRatio_1098);
    if (!holdsData(conversion, poisson)) return true;
    // The header goes out before the menu is resolved, so a menu that fails its check leaves a
    // bare header beside the false result.
    context.out.print("\n*%s\n", "POISSON");
    MenuValues values;
    if (!menuData(conversion, *poisson, values)) return false;
    for (std::size_t r = 0; r < values.rows(); ++r)
        context.out.print(" SET=%s\n %s\n", values.at(column::PoissonSRatio_1098::kElementSet, r).c_str(),
                          values.at(column::PoissonSRatio_1098::kPoissonSRatio, r).c_str());
    return true;
}

bool writeCoatings(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* coatings = context.menu(menu::kCoatings);
    if (!holdsData(conversion, coatings)) return true;
    out.print("\n*%s\n", "COATINGS");
    MenuValues values;
    if (!menuData(conversion, *coatings, values)) return false;
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& set = values.at(column::Coatings::kSetName, r);
        // An undefined set ends the block, and the file's result says so.
        if (!setDefined(conversion, set, *coatings, static_cast<int>(r) + 1)) return false;
        out.print(" SET=%s\n", set.c_str());
        // A row without a coating name still contributes its set line; its type, thickness and
        // density are passed over even when filled.
        if (values.at(column::Coatings::kName, r).empty()) continue;
        out.print(" %s\n", values.at(column::Coatings::kType, r).c_str());
        out.print(" NAME=%s, THICKNESS=%s, DENSITY=%s\n", values.at(column::Coatings::kName, r).c_str(),
                  values.at(column::Coatings::kThickness, r).c_str(),
                  values.at(column::Coatings::kMassDensity, r).c_str());
    }
    return true;
}

}  // namespace kv3d
