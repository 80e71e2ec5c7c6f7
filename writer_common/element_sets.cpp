// Element sets and generation ranges: the per-file set table, the set expander,
// the range-item printer, the element-set block printer and the set checks.
#include "writer_common/element_sets.h"

#include <cctype>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "writer_common/items.h"
#include "conversion/conversion.h"
#include "platform/text_file.h"
#include "validation/value_check.h"
#include "writer_common/menu_access.h"

namespace kv3d {

namespace {

constexpr int kSetMenuId = ids::analysis::menu::kDefineElementSets;

// Everything of the set state goes back to its state at the start of a file.
void resetSets(ElementSetState& sets) { sets = ElementSetState{}; }

void closeLine(ElementSetState& sets, TextFile& out) {
    if (sets.lineOpen) out.put("\n");
    sets.lineOpen = false;
    sets.itemsLeft = kItemsPerLine;
}

bool startsWithDigit(std::string_view text) {
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text.front()));
}

// One set being expanded: the row whose member text is being cut into items, the
// normalised copy of that text and the position of the next item in it.
struct Frame {
    std::size_t row;
    std::string text;
    std::size_t pos = 0;
};

void loadRow(ElementSetState& sets, Frame& frame) {
    frame.text = sets.table.at(1, frame.row);
    frame.pos = 0;
    sets.itemsLeft = kItemsPerLine;
    normaliseBlanks(frame.text);
}

// A set name met a second time among the property rows: logs the row's ERROR.
bool noteSetName(Conversion& conversion, std::unordered_set<std::string>& seen, const Menu& menu,
                 int row, const std::string& name) {
    if (seen.insert(toUpper(name)).second) return true;
    conversion.log.error(
        menu, row, format("The set name %s has already got properties assigned to it.", name.c_str()));
    return false;
}

// Expands `name` with its nested sets in place. The path of sets being expanded
// is the expansion stack: a name already on it is a circular definition, and a
// name leaves it when its own expansion ends, so a set reached twice through
// different branches is no cycle. The walk keeps its own stack of frames, so a
// long chain of nested sets cannot exhaust the call stack.
bool expandName(Conversion& conversion, TextFile& out, const std::string& name) {
    ElementSetState& sets = conversion.writer.sets;
    std::vector<Frame> frames;

    // Enters a set: false on a circular definition; an undefined set is warned
    // about and left at once.
    auto enter = [&](const std::string& setName) {
        std::string upper = toUpper(setName);
        if (sets.onPath.count(upper)) {
            conversion.log.error(sets.qualifying,
                 format("Set %s has a circular definition.", sets.stack.front().c_str()));
            return false;
        }
        sets.used.insert(upper);
        const auto found = sets.firstRow.find(upper);
        if (found == sets.firstRow.end()) {
            conversion.log.warning(sets.qualifying, format("Set %s is not defined.", setName.c_str()));
            return true;
        }
        sets.stack.push_back(setName);
        sets.onPath.insert(std::move(upper));
        frames.push_back(Frame{found->second, std::string()});
        loadRow(sets, frames.back());
        return true;
    };

    if (!enter(name)) return false;
    std::string_view piece;
    while (!frames.empty()) {
        Frame& frame = frames.back();
        if (nextItem(frame.text, frame.pos, piece)) {
            if (startsWithDigit(piece)) {
                printRangeItem(conversion, out, piece);
            } else if (!enter(std::string(piece))) {
                return false;
            }
            continue;
        }
        sets.itemsLeft = kItemsPerLine;
        const std::size_t next = frame.row + 1;
        if (next < sets.table.rows() && sets.table.at(0, next).empty()) {
            frame.row = next;
            loadRow(sets, frame);
            continue;
        }
        sets.onPath.erase(toUpper(sets.stack.back()));
        sets.stack.pop_back();
        frames.pop_back();
    }
    return true;
}

}  // namespace

bool registerElementSets(Conversion& conversion, const Menu* setMenu) {
    ElementSetState& sets = conversion.writer.sets;
    resetSets(sets);
    sets.setMenu = setMenu;
    if (!holdsData(conversion, setMenu)) return true;
    if (!menuData(conversion, *setMenu, sets.table)) return false;
    for (std::size_t r = 0; r < sets.table.rows(); ++r) {
        const std::string& name = sets.table.at(0, r);
        if (!name.empty()) sets.firstRow.emplace(toUpper(name), r);
    }
    return true;
}

void reportUnusedSets(Conversion& conversion, bool ok) {
    ElementSetState& sets = conversion.writer.sets;
    if (ok && !sets.used.empty() && sets.setMenu) {
        for (std::size_t r = 0; r < sets.table.rows(); ++r) {
            const std::string& name = sets.table.at(0, r);
            if (name.empty() || sets.used.count(toUpper(name))) continue;
            conversion.log.warning(*sets.setMenu,
                                   format("Element set %s is not used.", name.c_str()));
        }
    }
    resetSets(sets);
}

bool expandSet(Conversion& conversion, TextFile& out, const Menu* qualifying,
               std::string_view name) {
    ElementSetState& sets = conversion.writer.sets;
    sets.stack.clear();
    sets.onPath.clear();
    sets.qualifying = qualifying;
    const bool result = expandName(conversion, out, std::string(name));
    sets.qualifying = nullptr;
    sets.stack.clear();
    sets.onPath.clear();
    return result;
}

bool printRangeItem(Conversion& conversion, TextFile& out, std::string_view item) {
    ElementSetState& sets = conversion.writer.sets;
    RangeParts range;
    if (parseRange(item, range)) {
        closeLine(sets, out);
        out.put(" GEN=");
        out.put(range.first);
        out.put(' ');
        out.put(range.second);
        if (range.hasThird) {
            out.put(' ');
            out.put(range.third);
        }
        out.put('\n');
        return true;
    }
    out.put(' ');
    out.put(item);
    sets.lineOpen = true;
    if (--sets.itemsLeft < 1) {
        out.put("\n");
        sets.lineOpen = false;
        sets.itemsLeft = kItemsPerLine;
    }
    return true;
}

void endItemLine(Conversion& conversion, TextFile& out) { closeLine(conversion.writer.sets, out); }

void startItemLine(Conversion& conversion) {
    ElementSetState& sets = conversion.writer.sets;
    sets.lineOpen = false;
    sets.itemsLeft = kItemsPerLine;
}

bool printElementSetBlock(Conversion& conversion, TextFile& out, const Menu& menu) {
    if (!conversion.catalogue.holdsData(menu)) return true;
    const std::optional<ValueList> names = resolveColumn(conversion, menu, 0);
    if (!names) return false;
    ElementSetState& sets = conversion.writer.sets;
    std::unordered_set<std::string> seen;
    bool result = true;
    for (std::size_t i = 0; i < names->size() && result; ++i) {
        const std::string& name = (*names)[i];
        if (name.empty()) continue;
        if (!noteSetName(conversion, seen, menu, static_cast<int>(i) + 1, name)) result = false;
        const std::string upper = toUpper(name);
        if (!sets.printed.count(upper)) {
            out.print(" SET=%s\n", name.c_str());
            sets.printed.insert(upper);
            if (upper == "ALL") break;
            sets.lineOpen = false;
            sets.itemsLeft = kItemsPerLine;
            result = expandSet(conversion, out, &menu, name) && result;
        }
        closeLine(sets, out);
    }
    return result;
}

bool setDefined(Conversion& conversion, std::string_view name, const Menu& menu, int row) {
    if (equalsNoCase(name, "ALL")) return true;
    const Menu* setMenu = findMenu(conversion, kSetMenuId);
    if (!holdsData(conversion, setMenu)) return false;

    // Menu 1007 is resolved once per keyword file; a failed resolution is logged
    // again on every call, as a fresh check would.
    DefinedSetNames& defined = conversion.writer.sets.defined;
    if (!defined.resolved || defined.menu != setMenu) {
        defined = DefinedSetNames{};
        defined.menu = setMenu;
        defined.resolved = true;
        MenuValues values;
        defined.ok = menuDataQuiet(conversion, *setMenu, values, defined.failure);
        for (std::size_t r = 0; defined.ok && r < values.rows(); ++r)
            defined.names.insert(toUpper(values.at(0, r)));
    }
    if (!defined.ok) {
        conversion.log.error(*setMenu, defined.failure);
        return false;
    }
    if (defined.names.count(toUpper(name))) return true;
    conversion.log.error(menu, row,
                         format("The set '%s' is not defined in the menu '%s'.",
                                std::string(name).c_str(), setMenu->name));
    return false;
}

bool setPropertiesUnique(Conversion& conversion, std::span<const Menu* const> menus) {
    std::unordered_set<std::string> seen;
    bool result = true;
    for (const Menu* menu : menus) {
        if (!result) break;
        if (!holdsData(conversion, menu)) continue;
        const std::optional<ValueList> names = resolveColumn(conversion, *menu, 0);
        if (!names) {
            result = false;
            break;
        }
        for (std::size_t i = 0; i < names->size() && result; ++i) {
            const std::string& name = (*names)[i];
            if (name.empty()) continue;
            const int row = static_cast<int>(i) + 1;
            setDefined(conversion, name, *menu, row);
            if (!noteSetName(conversion, seen, *menu, row, name)) result = false;
        }
    }
    return result;
}

}  // namespace kv3d
