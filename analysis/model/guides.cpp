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
    namespace flatColumn = column::GuideSurfacesProperties;
    namespace zeroGapColumn = column::ZeroGapGuideSurfacesProperties;
    static_assert(zeroGapColumn::kSetName == flatColumn::kSetName &&
                  zeroGapColumn::kVesselName == flatColumn::kVesselName &&
                  zeroGapColumn::kX0 == flatColumn::kX0 && zeroGapColumn::kY0 == flatColumn::kY0 &&
                  zeroGapColumn::kZ0 == flatColumn::kZ0);
    MenuValues values;
    if (!menuData(conversion, menu, values)) return false;
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const int row = static_cast<int>(r) + 1;
        const std::string& set = values.at(flatColumn::kSetName, r);
        if (!guideSetDefined(conversion, set, menu, row)) return false;
        const std::string& vessel = values.at(flatColumn::kVesselName, r);
        if (!vessel.empty() && !isVesselName(conversion, vessel)) {
            conversion.log.error(menu, row,
                                 format("Vessel name %s, does not exist. Please specify a valid vessel name",
                                        vessel.c_str()));
            return false;
        }
        auto v = [&](std::size_t c) { return values.at(c, r).c_str(); };
        out.put(kind == GuideKind::Flat ? " TYPE=FLAT\n" : " TYPE=ZEROGAP\n");
        out.print(" VESSEL=%s, SET=%s\n", vessel.empty() ? "NONE" : vessel.c_str(), set.c_str());
        out.print(" %s, %s, %s\n", v(flatColumn::kX0), v(flatColumn::kY0), v(flatColumn::kZ0));
        if (kind == GuideKind::Flat) {
            out.print(" %s, %s, %s, %s, %s, %s\n", v(flatColumn::kX1), v(flatColumn::kY1), v(flatColumn::kZ1),
                      v(flatColumn::kX2), v(flatColumn::kY2), v(flatColumn::kZ2));
            out.print(" %s, %s\n", v(flatColumn::kHeight), v(flatColumn::kWidth));
            out.print(" %s, %s, %s\n", v(flatColumn::kMuLong), v(flatColumn::kMuTran),
                      v(flatColumn::kStiffness));
        } else {
            out.print(" %s, %s, %s\n", v(zeroGapColumn::kX1), v(zeroGapColumn::kY1), v(zeroGapColumn::kZ1));
            out.print(" %s\n", v(zeroGapColumn::kHeight));
            out.print(" %s, %s\n", v(zeroGapColumn::kMuLong), v(zeroGapColumn::kPreload));
        }
    }
    return true;
}

// Pipe-in-pipe connections, directly defined (nodes in columns 0 and 1) or
// generated (outer start, end, increment, inner start, end, increment); the
// stiffness, in the last column, is a curve name or a non-zero number.
bool printPipConnections(Conversion& conversion, TextFile& out, const Menu& menu, bool generated) {
    namespace directColumn = column::DefinePipeInPipeConnections;
    namespace generatedColumn = column::GeneratePipeInPipeConnections;
    MenuValues values;
    if (!menuData(conversion, menu, values)) return false;
    const std::size_t stiffnessColumn = generated ? generatedColumn::kStiffness : directColumn::kStiffness;
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& stiffness = values.at(stiffnessColumn, r);
        const bool curve = isPipStiffnessCurve(conversion, stiffness);
        if (!curve && std::atof(stiffness.c_str()) == 0.0) {
            conversion.log.error(menu, "Stiffness must be either a valid force deflection curve name or a number");
            return false;
        }
        const char* form = curve ? "CURVE" : "STIFFNESS";
        auto v = [&](std::size_t c) { return values.at(c, r).c_str(); };
        if (generated) {
            out.print(" GEN=%s, %s, %s, GEN=%s, %s, %s, %s=%s\n", v(generatedColumn::kOuterStartNode),
                      v(generatedColumn::kOuterEndNode), v(generatedColumn::kOuterIncrement),
                      v(generatedColumn::kInnerStartNode), v(generatedColumn::kInnerEndNode),
                      v(generatedColumn::kInnerIncrement), form, stiffness.c_str());
        } else {
            out.print(" %s, %s, %s=%s\n", v(directColumn::kOuterNode), v(directColumn::kInnerNode), form,
                      stiffness.c_str());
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
    if (!menuData(conversion, *menu, values)) return false;
    out.print("\n*%s\n", "PIP SECTION");
    for (std::size_t r = 0; r < values.rows(); ++r)
        out.print(" OUTER=%s, INNER=%s\n", values.at(column::PipeInPipeSections::kOuterElementSet, r).c_str(),
                  values.at(column::PipeInPipeSections::kInnerElementSet, r).c_str());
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
    namespace clash = column::ClashingRegions;
    // Columns: first set, second set, contact stiffness, contact damping.
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* menu = context.menu(menu::kClashingRegions);
    if (!holdsData(conversion, menu)) return true;
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;
    out.print("\n*%s\n", "CLASHING");
    for (std::size_t r = 0; r < values.rows(); ++r) {
        out.print(" FIRST=%s, SECOND=%s, STIFFNESS=%s", values.at(clash::kFirstElementSet, r).c_str(),
                  values.at(clash::kSecondElementSet, r).c_str(),
                  values.at(clash::kContactStiffness, r).c_str());
        out.print(" , DAMPING=%s", values.at(clash::kContactDamping, r).c_str());
        out.put("\n");
    }
    return true;
}

bool writeEmbedment(BlockContext& context) {
    namespace embedment = column::Embedment;
    // Columns: set name (an empty one adds a point to the set above), embedment
    // ratio, seabed force. The curves act only on an elastic seabed.
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* menu = context.menu(menu::kEmbedment);
    if (!holdsData(conversion, menu)) return true;
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;

    const Menu* seabed = context.menu(menu::kElasticSurface_1095);
    if (!holdsData(conversion, seabed)) {
        conversion.log.warning(*menu, "An elastic seabed has not been specified. All embedment curves will be ignored.");
        return true;
    }
    MenuValues surface;
    if (!menuData(conversion, *seabed, surface)) return false;
    if (!surface.at(column::ElasticSurface_1095::kSeabedStiffness, 0).empty()) {
        conversion.log.warning(*seabed,
                               "Both a linear stiffness and embedment curves have been specified. Where seabed "
                               "contact occurs, the embedment curves will take priority.");
    }
    out.print("\n*%s\n", "EMBEDMENT");
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& set = values.at(embedment::kSetName, r);
        if (!set.empty()) out.print(" SET=%s\n", set.c_str());
        out.print(" %s, %s\n", values.at(embedment::kEmbedmentRatio, r).c_str(),
                  values.at(embedment::kSeabedForce, r).c_str());
    }
    return true;
}

}  // namespace kv3d
