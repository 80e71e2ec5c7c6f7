#include "analysis/model/mesh.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "conversion/conversion.h"
#include "platform/text_file.h"
#include "writer_common/items.h"
#include "writer_common/menu_access.h"

namespace kv3d {

using namespace ids::analysis;

namespace {

constexpr const char* kCablesFirst = "You must define cables before you can use this option.";

// A mandatory table with its generation lines under it (NODE, ELEMENT).
bool writeMeshTable(BlockContext& context, int directId, int generateId, const char* keyword) {
    if (!writeBlockOrError(context, directId, keyword, messages::kDataMustBeSpecified))
        return false;
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* generate = findMenu(conversion, generateId);
    if (holdsData(conversion, generate)) return printRows(conversion, out, "GEN=", *generate);
    return true;
}

bool isRange(std::string_view item) { return item.find('-') != std::string_view::npos; }

// Auxiliary item printer: a single item as " %s"; a range "a-b" as the line
// " GEN=a, b" and "a-b-c" as " GEN=a, b, c".
void printAuxiliaryItem(TextFile& out, std::string_view item) {
    RangeParts range;
    if (!parseRange(item, range)) {
        out.put(" ");
        out.put(item);
        return;
    }
    out.put(" GEN=");
    out.put(range.first);
    out.put(", ");
    out.put(range.second);
    if (range.hasThird) {
        out.put(", ");
        out.put(range.third);
    }
    out.put("\n");
}

enum class ListForm {
    Auxiliary,  // single items separated by blanks
    Panel,      // single items separated by commas; a continued line ends in ","
};

// Prints one row's element list: at most 20 single items to a line, each range on
// a line of its own.
void printElementList(TextFile& out, std::string_view text, ListForm form) {
    const std::vector<std::string_view> items = splitItems(text);
    int left = kItemsPerLine;
    for (std::size_t i = 0; i < items.size(); ++i) {
        printAuxiliaryItem(out, items[i]);
        if (isRange(items[i])) {  // the range ended its own line
            left = kItemsPerLine;
            continue;
        }
        --left;
        const bool last = i + 1 == items.size();
        const bool nextIsRange = !last && isRange(items[i + 1]);
        if (form == ListForm::Panel && !last) out.put(",");
        if (last || nextIsRange || left <= 0) {
            out.put("\n");
            left = kItemsPerLine;
        }
    }
}

// A panel colour: "#" and a hexadecimal number, or a decimal number.
int colourValue(const std::string& text) {
    const std::string upper = toUpper(text);
    if (!upper.empty() && upper[0] == '#')
        return static_cast<int>(static_cast<unsigned int>(std::strtoul(upper.c_str() + 1, nullptr, 16)));
    return static_cast<int>(std::strtol(upper.c_str(), nullptr, 10));
}

// AUXILIARY and PANEL SECTIONS,AUXILIARY: body rows with their element lists.
bool writeBodyList(BlockContext& context, int menuId, const char* keyword, ListForm form) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* menu = findMenu(conversion, menuId);
    if (!holdsData(conversion, menu)) return true;
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;

    // Both body menus: the body's name, its elements (or panels), then the panel colour.
    namespace Bodies = column::AuxiliaryBodiesDefine;
    namespace Panels = column::AuxiliaryPanelBodiesDefine;
    static_assert(Bodies::kBodyName == Panels::kVesselName && Bodies::kElements == Panels::kPanels);
    out.print("\n*%s\n", keyword);
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& name = values.at(Bodies::kBodyName, r);
        if (!name.empty()) {  // an unnamed row continues the body above
            const std::string upper = toUpper(name);
            if (form == ListForm::Panel)
                out.print(" BODY=%s, COLOUR=%d\n", upper.c_str(), colourValue(values.at(Panels::kPanelColour, r)));
            else
                out.print(" BODY=%s\n", upper.c_str());
        }
        printElementList(out, values.at(Bodies::kElements, r), form);
    }
    return true;
}

}  // namespace

bool writeNodes(BlockContext& context) {
    return writeMeshTable(context, menu::kNodesDefineDirectly, menu::kNodesGenerateOnALine, "NODE");
}

bool writeEquivalences(BlockContext& context) {
    return writeOptionalBlock(context, menu::kNodesEquivalent, "EQUIVALENT");
}

bool writeCables(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* cables = context.menu(menu::kCablesDefineCables);
    const Menu* nodes = context.menu(menu::kCableDefineNodes);
    const Menu* generated = context.menu(menu::kCableGenerateNodes);

    if (!holdsData(conversion, cables)) {
        bool ok = true;
        if (holdsData(conversion, nodes)) {
            conversion.log.error(nodes, kCablesFirst);
            ok = false;
        }
        if (holdsData(conversion, generated)) {
            conversion.log.error(generated, kCablesFirst);
            ok = false;
        }
        return ok;
    }

    out.print("\n*%s\n", "CABLE");
    if (!printRows(conversion, out, nullptr, *cables)) return false;
    // The curvilinear header stands whenever cables exist, even with no nodes under it.
    out.print("\n*%s\n", "NODE,CURVILINEAR");
    if (holdsData(conversion, nodes) && !printRows(conversion, out, nullptr, *nodes)) return false;
    if (!holdsData(conversion, generated)) return true;

    MenuValues values;
    if (!menuData(conversion, *generated, values)) return false;
    // The cable number is printed last.
    namespace Generated = column::CableGenerateNodes;
    for (std::size_t r = 0; r < values.rows(); ++r) {
        out.put(" CURV=");
        out.print(" %s %s", values.at(Generated::kStartNode, r).c_str(), values.at(Generated::kEndNode, r).c_str());
        const std::string& increment = values.at(Generated::kNodeIncrement, r);
        if (!increment.empty()) out.print(" %s", increment.c_str());
        out.print(" CABLE=%s\n", values.at(Generated::kCableNumber, r).c_str());
    }
    return true;
}

bool writeElements(BlockContext& context) {
    return writeMeshTable(context, menu::kElementsDefineDirectly, menu::kElementsGenerate, "ELEMENT");
}

bool writeAuxiliaryNodes(BlockContext& context) {
    return writeOptionalBlock(context, menu::kAuxiliaryNodesDefine, "NODE,AUXILIARY");
}

bool writeAuxiliaryElements(BlockContext& context) {
    return writeOptionalBlock(context, menu::kAuxiliaryElementsDefine, "ELEMENT,AUXILIARY");
}

bool writeAuxiliaryBodies(BlockContext& context) {
    return writeBodyList(context, menu::kAuxiliaryBodiesDefine, "AUXILIARY", ListForm::Auxiliary);
}

bool writeAuxiliaryPanels(BlockContext& context) {
    return writeOptionalBlock(context, menu::kAuxiliaryPanelsDefine, "PANEL,AUXILIARY");
}

bool writePanelSections(BlockContext& context) {
    return writeBodyList(context, menu::kAuxiliaryPanelBodiesDefine, "PANEL SECTIONS,AUXILIARY",
                         ListForm::Panel);
}

}  // namespace kv3d
