/*
 * Prints guide surfaces, pipe-in-pipe data, clashing regions and embedment curves, with the rows
 * in menu order. A writer whose menus hold no data returns true and prints no heading. Guides and
 * pipe-in-pipe connections each merge two menus under one heading, but differ on failure: guides
 * stop at once, connections still go through the second menu. Guide rows are checked against sets
 * and vessels, and connection rows against the stiffness curves, while section, clashing and
 * embedment cells are copied unchecked. Embedment also depends on the elastic seabed menu.
 */
#include "analysis/model/guides.h"

#include <cstdlib>
#include <string>

#include "analysis/model/curves.h"
#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "conversion/conversion.h"
#include "platform/text_file.h"
#include "writer_common/element_sets.h"
#include "writer_common/menu_access.h"

namespace kv3d {

using namespace ids::analysis;

namespace {

// Selects the TYPE line and the layout from column 5 onwards; columns 0 to 4 mean the same for
// both kinds.
enum class GuideKind { Flat, ZeroGap };

// The set-defined check of a guide row. Where the set menu holds no data the check
// refuses a named set silently; a guide then logs the check's own ERROR, so the
// failed file says why.
bool guideSetDefined(Conversion& conversion, const std::string& name, const Menu& menu, int row) {
    if (setDefined(conversion, name, menu, row)) return true;
    // The menu may be absent, in which case the message below falls back to a fixed title. The
    // pointer must therefore be tested before its name is read.
    const Menu* sets = findMenu(conversion, menu::kDefineElementSets);
    if (!holdsData(conversion, sets)) {
        conversion.log.error(menu, row,
                             format("The set '%s' is not defined in the menu '%s'.", name.c_str(),
                                    sets ? sets->name : "Define Element Sets"));
    }
    return false;
}

// The rows of one guide menu; false at the first row with an undefined set or an
// unknown vessel. Columns: set name, vessel name, the corner coordinates, then
// flat: height, width, muLong, muTran, stiffness; zero-gap: height, muLong, preload.
bool printGuides(Conversion& conversion, TextFile& out, const Menu& menu, GuideKind kind) {
    MenuValues values;
    if (!menuData(conversion, menu, values)) return false;
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const int row = static_cast<int>(r) + 1;
        const std::string& set = values.at(0, r);
        // Both checks precede the first print of the row, so a refused guide leaves no partial
        // entry. Guides already printed stay in the output.
        if (!guideSetDefined(conversion, set, menu, row)) return false;
        const std::string& vessel = values.at(1, r);
        // An empty vessel cell is valid and becomes VESSEL=NONE below. Only a name that was filled
        // in has to exist.
        if (!vessel.empty() && !isVesselName(conversion, vessel)) {
            conversion.log.error(menu, row,
                                 format("Vessel name %s, does not exist. Please specify a valid vessel name",
                                        vessel.c_str()));
            return false;
        }
        // The pointer belongs to the cell's own string, so it may be used while values is alive
        // and unchanged, as in the print calls below.
        auto v = [&](std::size_t c) { return values.at(c, r).c_str(); };
        out.put(kind == GuideKind::Flat ? " TYPE=FLAT\n" : " TYPE=ZEROGAP\n");
        out.print(" VESSEL=%s, SET=%s\n", vessel.empty() ? "NONE" : vessel.c_str(), set.c_str());
        out.print(" %s, %s, %s\n", v(2), v(3), v(4));
        // A flat guide spans 16 columns: 2 to 10 hold three corners of three coordinates, 11 and
        // 12 height and width, and 13 to 15 the two friction values and the stiffness.
        if (kind == GuideKind::Flat) {
            out.print(" %s, %s, %s, %s, %s, %s\n", v(5), v(6), v(7), v(8), v(9), v(10));
            out.print(" %s, %s\n", v(11), v(12));
            out.print(" %s, %s, %s\n", v(13), v(14), v(15));
        } else {
            // A zero-gap guide spans 11 columns: 2 to 7 hold two corners, 8 the height, 9 the
            // friction value and 10 the preload. Column 8 is still a coordinate in a flat guide,
            // so the branches cannot share indexes.
            out.print(" %s, %s, %s\n", v(5), v(6), v(7));
            out.print(" %s\n", v(8));
            out.print(" %s, %s\n", v(9), v(10));
        }
    }
    return true;
}

// Pipe-in-pipe connections, directly defined (nodes in columns 0 and 1) or
// generated (outer start, end, increment, inner start, end, increment); the
// stiffness, in the last column, is a curve name or a non-zero number.
bool printPipConnections(Conversion& conversion, TextFile& out, const Menu& menu, bool generated) {
    MenuValues values;
    if (!menuData(conversion, menu, values)) return false;
    // The stiffness follows the node columns: six of them in a generated row, two in a direct one.
    // Adding a node column means moving this index and the print below together.
    const std::size_t stiffnessColumn = generated ? 6 : 2;
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& stiffness = values.at(stiffnessColumn, r);
        const bool curve = isPipStiffnessCurve(conversion, stiffness);
        // The curve lookup comes first because atof returns 0 for text that does not begin with a
        // number. An empty cell, "abc" and "0" are refused here unless they name a curve, while
        // "5000" passes.
        if (!curve && std::atof(stiffness.c_str()) == 0.0) {
            conversion.log.error(menu, "Stiffness must be either a valid force deflection curve name or a number");
            return false;
        }
        // A curve K1 between nodes 10 and 20 prints " 10, 20, CURVE=K1"; the number 5000 prints "
        // 10, 20, STIFFNESS=5000".
        const char* form = curve ? "CURVE" : "STIFFNESS";
        auto v = [&](std::size_t c) { return values.at(c, r).c_str(); };
        if (generated) {
            out.print(" GEN=%s, %s, %s, GEN=%s, %s, %s, %s=%s\n", v(0), v(1), v(2), v(3), v(4), v(5), form,
                      stiffness.c_str());
        } else {
            out.print(" %s, %s, %s=%s\n", v(0), v(1), form, stiffness.c_str());
        }
    }
    return true;
}

}  // namespace

bool writeGuides(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* flat = context.menu(menu::kGuideSurfacesProperties);
    const Menu* zeroGap = context.menu(menu::kZeroGapGuideSurfacesProperties);
    const bool hasFlat = holdsData(conversion, flat);
    const bool hasZeroGap = holdsData(conversion, zeroGap);
    // Tested before the heading so that a model without guides gets no empty GUIDE block.
    if (!hasFlat && !hasZeroGap) return true;
    out.print("\n*%s\n", "GUIDE");
    // A bad flat guide ends the block, so errors in the zero-gap menu do not show until the flat
    // ones are corrected.
    if (hasFlat && !printGuides(conversion, out, *flat, GuideKind::Flat)) return false;
    if (hasZeroGap && !printGuides(conversion, out, *zeroGap, GuideKind::ZeroGap)) return false;
    return true;
}

bool writePipInPipeSections(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* menu = context.menu(menu::kPipeInPipeSections);
    if (!holdsData(conversion, menu)) return true;
    MenuValues values;
    // The data are read before the heading is printed, so a failed read leaves no heading without
    // rows.
    if (!menuData(conversion, *menu, values)) return false;
    out.print("\n*%s\n", "PIP SECTION");
    for (std::size_t r = 0; r < values.rows(); ++r)
        out.print(" OUTER=%s, INNER=%s\n", values.at(0, r).c_str(), values.at(1, r).c_str());
    return true;
}

bool writePipInPipeConnections(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* direct = context.menu(menu::kDefinePipeInPipeConnections);
    const Menu* generated = context.menu(menu::kGeneratePipeInPipeConnections);
    const bool hasDirect = holdsData(conversion, direct);
    const bool hasGenerated = holdsData(conversion, generated);
    if (!hasDirect && !hasGenerated) return true;
    out.print("\n*%s\n", "PIP CONNECTION");
    bool result = true;
    if (hasDirect) result = printPipConnections(conversion, out, *direct, false);
    // The call stands to the left of && on purpose: with result first, a failure among the direct
    // connections would skip the generated ones. As it is, both menus are checked and a false from
    // either is kept.
    if (hasGenerated) result = printPipConnections(conversion, out, *generated, true) && result;
    return result;
}

bool writePipInPipeStiffness(BlockContext& context) {
    return writeCurveTable(context, {.menuId = menu::kPipeInPipeStiffness, .keyword = "PIP STIFFNESS"});
}

bool writeClashing(BlockContext& context) {
    // Columns: first set, second set, contact stiffness, contact damping.
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* menu = context.menu(menu::kClashingRegions);
    if (!holdsData(conversion, menu)) return true;
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;
    out.print("\n*%s\n", "CLASHING");
    for (std::size_t r = 0; r < values.rows(); ++r) {
        out.print(" FIRST=%s, SECOND=%s, STIFFNESS=%s", values.at(0, r).c_str(), values.at(1, r).c_str(),
                  values.at(2, r).c_str());
        // Damping is printed even when its cell is empty, so an entry has the same four keywords
        // in each row.
        out.print(" , DAMPING=%s", values.at(3, r).c_str());
        out.put("\n");
    }
    return true;
}

bool writeEmbedment(BlockContext& context) {
    // Columns: set name (an empty one adds a point to the set above), embedment
    // ratio, seabed force. The curves act only on an elastic seabed.
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* menu = context.menu(menu::kEmbedment);
    if (!holdsData(conversion, menu)) return true;
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;

    const Menu* seabed = context.menu(menu::kElasticSurface_1095);
    // Embedment data without an elastic seabed are not an error. The block is left out with a
    // warning and the result stays true, so the file does not fail on this account.
    if (!holdsData(conversion, seabed)) {
        conversion.log.warning(*menu, "An elastic seabed has not been specified. All embedment curves will be ignored.");
        return true;
    }
    MenuValues surface;
    if (!menuData(conversion, *seabed, surface)) return false;
    // A linear stiffness given as well causes a warning but no change to the output: the EMBEDMENT
    // block is still printed in full.
    if (!surface.at(0, 0).empty()) {  // "Seabed Stiffness"
        conversion.log.warning(*seabed,
                               "Both a linear stiffness and embedment curves have been specified. Where seabed "
                               "contact occurs, the embedment curves will take priority.");
    }
    out.print("\n*%s\n", "EMBEDMENT");
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& set = values.at(0, r);
        // A set line starts a curve and rows with an empty name extend it. Rows (A, 0.1, 5) and
        // (empty, 0.2, 9) print SET=A once, followed by two points, so the row order carries
        // meaning and must not be changed.
        if (!set.empty()) out.print(" SET=%s\n", set.c_str());
        out.print(" %s, %s\n", values.at(1, r).c_str(), values.at(2, r).c_str());
    }
    return true;
}

}  // namespace kv3d
