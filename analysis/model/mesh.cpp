#include "analysis/model/mesh.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/text.h"
#include "entry/conversion.h"
#include "platform/text_file.h"
#include "writer_common/menu_access.h"

namespace kv3d {

namespace {

constexpr const char* kDataMustBeSpecified = "Data must be specified.";
constexpr const char* kCablesFirst = "You must define cables before you can use this option.";
constexpr int kItemsPerLine = 20;

// A mandatory table with its generation lines under it (NODE, ELEMENT).
bool writeMeshTable(Conversion& conversion, TextFile& out, int directId, int generateId,
                    const char* keyword) {
    const Menu* direct = findMenu(conversion, directId);
    if (!holdsData(conversion, direct)) {
        conversion.log.error(direct, kDataMustBeSpecified);
        return false;
    }
    out.print("\n*%s\n", keyword);
    if (!printRows(conversion, out, nullptr, *direct)) return false;
    const Menu* generate = findMenu(conversion, generateId);
    if (holdsData(conversion, generate)) return printRows(conversion, out, "GEN=", *generate);
    return true;
}

// An optional table printed row by row under its keyword.
bool writeOptionalTable(Conversion& conversion, TextFile& out, int menuId, const char* keyword) {
    const Menu* menu = findMenu(conversion, menuId);
    if (!holdsData(conversion, menu)) return true;
    out.print("\n*%s\n", keyword);
    return printRows(conversion, out, nullptr, *menu);
}

// The items of an element list: cut at every comma and every blank; runs of
// separators yield no empty items.
std::vector<std::string_view> splitItems(std::string_view text) {
    std::vector<std::string_view> items;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = text.find_first_of(", ", begin);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        if (stop > begin) items.push_back(text.substr(begin, stop - begin));
        begin = stop + 1;
    }
    return items;
}

bool isRange(std::string_view item) { return item.find('-') != std::string_view::npos; }

// Auxiliary item printer: a single item as " %s"; a range "a-b" as the line
// " GEN=a, b" and "a-b-c" as " GEN=a, b, c".
void printAuxiliaryItem(TextFile& out, std::string_view item) {
    const std::size_t first = item.find('-');
    if (first == std::string_view::npos) {
        out.put(" ");
        out.put(item);
        return;
    }
    out.put(" GEN=");
    out.put(item.substr(0, first));
    std::string_view rest = item.substr(first + 1);
    const std::size_t second = rest.find('-');
    out.put(",");
    if (second != std::string_view::npos) {
        out.put(" ");
        out.put(rest.substr(0, second));
        out.put(",");
        rest = rest.substr(second + 1);
    }
    out.put(" ");
    out.put(rest);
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
bool writeBodyList(Conversion& conversion, TextFile& out, int menuId, const char* keyword,
                   ListForm form) {
    const Menu* menu = findMenu(conversion, menuId);
    if (!holdsData(conversion, menu)) return true;
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;

    out.print("\n*%s\n", keyword);
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& name = values.at(0, r);
        if (!name.empty()) {  // an unnamed row continues the body above
            const std::string upper = toUpper(name);
            if (form == ListForm::Panel)
                out.print(" BODY=%s, COLOUR=%d\n", upper.c_str(), colourValue(values.at(2, r)));
            else
                out.print(" BODY=%s\n", upper.c_str());
        }
        printElementList(out, values.at(1, r), form);
    }
    return true;
}

}  // namespace

bool writeNodes(Conversion& conversion, TextFile& out) {
    return writeMeshTable(conversion, out, 1000, 1001, "NODE");
}

bool writeEquivalences(Conversion& conversion, TextFile& out) {
    return writeOptionalTable(conversion, out, 1026, "EQUIVALENT");
}

bool writeCables(Conversion& conversion, TextFile& out) {
    const Menu* cables = findMenu(conversion, 1004);
    const Menu* nodes = findMenu(conversion, 1005);
    const Menu* generated = findMenu(conversion, 1006);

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
    // Columns: start node, end node, cable number, node increment; the cable comes last.
    for (std::size_t r = 0; r < values.rows(); ++r) {
        out.put(" CURV=");
        out.print(" %s %s", values.at(0, r).c_str(), values.at(1, r).c_str());
        const std::string& increment = values.at(3, r);
        if (!increment.empty()) out.print(" %s", increment.c_str());
        out.print(" CABLE=%s\n", values.at(2, r).c_str());
    }
    return true;
}

bool writeElements(Conversion& conversion, TextFile& out) {
    return writeMeshTable(conversion, out, 1002, 1003, "ELEMENT");
}

bool writeAuxiliaryNodes(Conversion& conversion, TextFile& out) {
    return writeOptionalTable(conversion, out, 1027, "NODE,AUXILIARY");
}

bool writeAuxiliaryElements(Conversion& conversion, TextFile& out) {
    return writeOptionalTable(conversion, out, 1028, "ELEMENT,AUXILIARY");
}

bool writeAuxiliaryBodies(Conversion& conversion, TextFile& out) {
    return writeBodyList(conversion, out, 1029, "AUXILIARY", ListForm::Auxiliary);
}

bool writeAuxiliaryPanels(Conversion& conversion, TextFile& out) {
    return writeOptionalTable(conversion, out, 1106, "PANEL,AUXILIARY");
}

bool writePanelSections(Conversion& conversion, TextFile& out) {
    return writeBodyList(conversion, out, 1107, "PANEL SECTIONS,AUXILIARY", ListForm::Panel);
}

}  // namespace kv3d
