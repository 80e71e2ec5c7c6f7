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

// One set being expanded: the row whose member text is being cut into items (the
// table's text, normalised when the sets were registered) and the position of
// the next item in it.
struct Frame {
    std::size_t entry;  // the set's first row
    std::size_t row;
    std::string_view text;
    std::size_t pos = 0;
};

void loadRow(ElementSetState& sets, Frame& frame) {
    frame.text = sets.table.at(1, frame.row);
    frame.pos = 0;
    sets.itemsLeft = kItemsPerLine;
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
bool expandName(Conversion& conversion, TextFile& out, std::string_view name) {
    ElementSetState& sets = conversion.writer.sets;
    std::vector<Frame> frames;

    // Enters a set: false on a circular definition; an undefined set is warned
    // about and left at once.
    auto enter = [&](std::string_view setName) {
        const std::string upper = toUpper(setName);
        const auto found = sets.firstRow.find(upper);
        // Only a defined set can be on the path.
        if (found != sets.firstRow.end() && sets.rowOnPath[found->second]) {
            conversion.log.error(sets.qualifying,
                 format("Set %s has a circular definition.", sets.stack.front().c_str()));
            return false;
        }
        sets.anyUsed = true;
        if (found == sets.firstRow.end()) {
            sets.used.insert(upper);
            conversion.log.warning(sets.qualifying,
                                   format("Set %s is not defined.", std::string(setName).c_str()));
            return true;
        }
        const std::size_t row = found->second;
        sets.rowUsed[row] = 1;
        sets.stack.emplace_back(setName);
        sets.rowOnPath[row] = 1;
        frames.push_back(Frame{row, row, std::string_view()});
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
            } else if (!enter(piece)) {
                for (const Frame& open : frames) sets.rowOnPath[open.entry] = 0;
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
        sets.rowOnPath[frame.entry] = 0;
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
    // Member texts are cut into items with their blanks normalised: once here, not
    // at every expansion of a set.
    if (sets.table.columns.size() > 1)
        for (std::string& members : sets.table.columns[1]) normaliseBlanks(members);
    sets.rowOnPath.assign(sets.table.rows(), 0);
    sets.rowUsed.assign(sets.table.rows(), 0);
    sets.firstRow.reserve(sets.table.rows());
    sets.printed.reserve(sets.table.rows());
    sets.firstOf.assign(sets.table.rows(), 0);
    for (std::size_t r = 0; r < sets.table.rows(); ++r) {
        const std::string& name = sets.table.at(0, r);
        if (!name.empty()) sets.firstOf[r] = sets.firstRow.emplace(toUpper(name), r).first->second;
        else sets.emptyName = true;
    }
    sets.tableOk = true;
    return true;
}

void reportUnusedSets(Conversion& conversion, bool ok) {
    ElementSetState& sets = conversion.writer.sets;
    if (ok && sets.anyUsed && sets.setMenu) {
        for (std::size_t r = 0; r < sets.table.rows(); ++r) {
            const std::string& name = sets.table.at(0, r);
            if (name.empty() || sets.rowUsed[sets.firstOf[r]]) continue;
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
    sets.qualifying = qualifying;
    // The expansion leaves no row marked on the path, however it ends.
    const bool result = expandName(conversion, out, name);
    sets.qualifying = nullptr;
    sets.stack.clear();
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
    seen.reserve(names->size());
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
    ElementSetState& sets = conversion.writer.sets;
    if (sets.tableOk && sets.setMenu == setMenu) {
        // The set table registered for this file is this menu, resolved already:
        // its names are those of the table (an unnamed row counts as the name "").
        if (name.empty() ? sets.emptyName : sets.firstRow.count(toUpper(name)) != 0) return true;
        conversion.log.error(menu, row,
                             format("The set '%s' is not defined in the menu '%s'.",
                                    std::string(name).c_str(), setMenu->name));
        return false;
    }
    DefinedSetNames& defined = sets.defined;
    if (!defined.resolved || defined.menu != setMenu) {
        defined = DefinedSetNames{};
        defined.menu = setMenu;
        defined.resolved = true;
        MenuValues values;
        defined.ok = menuDataQuiet(conversion, *setMenu, values, defined.failure);
        if (defined.ok) defined.names.reserve(values.rows());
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
