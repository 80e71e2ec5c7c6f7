// Element sets and generation ranges: the per-file set table, the set expander,
// the range-item printer, the element-set block printer and the set checks.
#include "writer_common/element_sets.h"

#include <cctype>
#include <string>
#include <unordered_set>
#include <utility>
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
constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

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

// Prints one element item through `put` (a text or a character at a time) and
// moves the line state on: a range is a GEN line of its own, ending an open line
// first; plain items share a line, twenty to it.
template <class Put>
void putItem(std::string_view item, bool& open, int& itemsLeft, Put&& put) {
    RangeParts range;
    if (parseRange(item, range)) {
        if (open) put('\n');
        open = false;
        itemsLeft = kItemsPerLine;
        put(" GEN=");
        put(range.first);
        put(' ');
        put(range.second);
        if (range.hasThird) {
            put(' ');
            put(range.third);
        }
        put('\n');
        return;
    }
    put(' ');
    put(item);
    open = true;
    if (--itemsLeft < 1) {
        put('\n');
        open = false;
        itemsLeft = kItemsPerLine;
    }
}

// A set being expanded for the first time in this file: the row whose member text
// (the table's text, normalised when the sets were registered) is being cut into
// items, the position of the next item, and what the set has printed and logged
// so far.
struct Frame {
    std::size_t entry = 0;  // the set's first row
    std::size_t row = 0;
    std::string_view text;
    std::size_t pos = 0;
    int itemsLeft = kItemsPerLine;  // as the set's items move it
    bool inRun = false;             // the last part is a run the next element item continues
    std::vector<ExpansionPart> parts;
};

void loadRow(const ElementSetState& sets, Frame& frame) {
    frame.text = sets.table.at(1, frame.row);
    frame.pos = 0;
    frame.itemsLeft = kItemsPerLine;
    frame.inRun = false;
}

// An element item joins the run of items before it, or starts one.
void recordItem(Frame& frame, std::string_view item) {
    if (!frame.inRun) {
        ExpansionPart part;
        part.itemsLeft = static_cast<unsigned char>(frame.itemsLeft);
        part.text = item.data();
        frame.parts.push_back(part);
        frame.inRun = true;
    }
    ExpansionPart& run = frame.parts.back();
    run.size = static_cast<std::size_t>(item.data() + item.size() - run.text);
    bool open = false;  // the count of items left does not depend on it
    putItem(item, open, frame.itemsLeft, [](auto) {});
}

void recordUndefined(Frame& frame, std::string_view name) {
    frame.inRun = false;
    ExpansionPart part;
    part.kind = ExpansionPart::Kind::Undefined;
    part.text = name.data();
    part.size = name.size();
    frame.parts.push_back(part);
}

// The set's items go on after a nested set with a whole line of items left, as
// when the nested set was expanded in place. A nested set that prints and logs
// nothing leaves no part.
void recordSet(const ElementSetState& sets, Frame& frame, std::size_t index) {
    frame.inRun = false;
    frame.itemsLeft = kItemsPerLine;
    if (sets.expansions[index].count == 0) return;
    ExpansionPart part;
    part.kind = ExpansionPart::Kind::Set;
    part.size = index;
    frame.parts.push_back(part);
}

// Keeps a finished set's expansion for the rest of the file. A set that holds
// nothing but one other set's expansion shares it, so that a chain of sets, each
// holding only the next, is replayed as its last set.
std::size_t keepExpansion(ElementSetState& sets, const Frame& frame) {
    if (frame.parts.size() == 1 && frame.parts.front().kind == ExpansionPart::Kind::Set)
        return frame.parts.front().size;
    sets.expansions.push_back(SetExpansion{sets.parts.size(), frame.parts.size()});
    sets.parts.insert(sets.parts.end(), frame.parts.begin(), frame.parts.end());
    return sets.expansions.size() - 1;
}

// Prints and logs the parts with the nested expansions they name, from the line
// state as it is: a run of items is printed from its member text as it was the
// first time, so it ends an open line before a GEN line when that line is open
// now. The walk keeps its own stack, so deep nesting needs no deep call stack;
// every expansion it enters holds a run or a warning, or two nested expansions or
// more, so the walk costs what it prints and logs.
void replay(Conversion& conversion, TextFile& out, const ExpansionPart* first, std::size_t count) {
    ElementSetState& sets = conversion.writer.sets;
    std::vector<std::pair<const ExpansionPart*, const ExpansionPart*>> open;
    open.emplace_back(first, first + count);
    std::string_view item;
    while (!open.empty()) {
        auto& [next, end] = open.back();
        if (next == end) {
            open.pop_back();
            continue;
        }
        const ExpansionPart& part = *next++;
        switch (part.kind) {
            case ExpansionPart::Kind::Items: {
                const std::string_view run(part.text, part.size);
                sets.itemsLeft = part.itemsLeft;
                for (std::size_t pos = 0; nextItem(run, pos, item);)
                    putItem(item, sets.lineOpen, sets.itemsLeft, [&out](auto piece) { out.put(piece); });
                break;
            }
            case ExpansionPart::Kind::Undefined:
                conversion.log.warning(sets.qualifying,
                                       format("Set %s is not defined.",
                                              std::string(part.text, part.size).c_str()));
                break;
            case ExpansionPart::Kind::Set: {
                const SetExpansion& nested = sets.expansions[part.size];
                open.emplace_back(sets.parts.data() + nested.first,
                                  sets.parts.data() + nested.first + nested.count);
                break;
            }
        }
    }
}

void replay(Conversion& conversion, TextFile& out, std::size_t index) {
    const ElementSetState& sets = conversion.writer.sets;
    const SetExpansion& expansion = sets.expansions[index];
    replay(conversion, out, sets.parts.data() + expansion.first, expansion.count);
}

// The first row of the set named `name` (any letter case), or kNoRow.
std::size_t firstRowOf(const ElementSetState& sets, std::string_view name) {
    const auto found = sets.firstRow.find(toUpper(name));
    return found == sets.firstRow.end() ? kNoRow : found->second;
}

// A set name met a second time among the property rows: logs the row's ERROR.
bool noteSetName(Conversion& conversion, std::unordered_set<std::string>& seen, const Menu& menu,
                 int row, const std::string& name) {
    if (seen.insert(toUpper(name)).second) return true;
    conversion.log.error(
        menu, row, format("The set name %s has already got properties assigned to it.", name.c_str()));
    return false;
}

// Expands `name` with its nested sets in place. The sets being expanded form the
// path: a name already on it is a circular definition, and a name leaves it when
// its own expansion ends, so a set reached twice through different branches is no
// cycle. A set's expansion is recorded the first time it ends and replayed from
// then on. Replaying it is what expanding it afresh would print and log: a set
// whose expansion ended reaches no set of a circular definition, so it cannot
// reach a set on any later path either. A set reaching a circular definition is
// never recorded; the expansion stops there, as the first expansion of each
// keyword file's block printer that meets one stops its block.
bool expandName(Conversion& conversion, TextFile& out, std::string_view name, std::size_t first) {
    ElementSetState& sets = conversion.writer.sets;
    sets.anyUsed = true;
    if (first == kNoRow) {
        sets.used.insert(toUpper(name));
        conversion.log.warning(sets.qualifying, format("Set %s is not defined.", std::string(name).c_str()));
        return true;
    }
    sets.rowUsed[first] = 1;
    if (sets.expansionOf[first] != kNotExpanded) {
        replay(conversion, out, sets.expansionOf[first]);
        sets.itemsLeft = kItemsPerLine;
        return true;
    }

    std::vector<Frame> frames;
    auto enter = [&](std::size_t row) {
        sets.rowOnPath[row] = 1;
        Frame& frame = frames.emplace_back();
        frame.entry = row;
        frame.row = row;
        loadRow(sets, frame);
    };
    enter(first);
    std::size_t expanded = kNotExpanded;
    std::string upper;
    std::string_view piece;
    while (expanded == kNotExpanded) {
        Frame& frame = frames.back();
        if (nextItem(frame.text, frame.pos, piece)) {
            if (startsWithDigit(piece)) {
                recordItem(frame, piece);
                continue;
            }
            upper = toUpper(piece);
            const auto found = sets.firstRow.find(upper);
            if (found != sets.firstRow.end() && sets.rowOnPath[found->second]) {
                // What the sets on the path printed and logged up to here, then the
                // error naming the outermost set.
                for (const Frame& open : frames) {
                    sets.rowOnPath[open.entry] = 0;
                    replay(conversion, out, open.parts.data(), open.parts.size());
                }
                sets.itemsLeft = frames.back().itemsLeft;
                conversion.log.error(sets.qualifying,
                                     format("Set %s has a circular definition.", std::string(name).c_str()));
                return false;
            }
            sets.anyUsed = true;
            if (found == sets.firstRow.end()) {
                sets.used.insert(upper);
                recordUndefined(frame, piece);
                continue;
            }
            sets.rowUsed[found->second] = 1;
            if (sets.expansionOf[found->second] != kNotExpanded)
                recordSet(sets, frame, sets.expansionOf[found->second]);
            else
                enter(found->second);
            continue;
        }
        const std::size_t next = frame.row + 1;
        if (next < sets.table.rows() && sets.table.at(0, next).empty()) {
            frame.row = next;
            loadRow(sets, frame);
            continue;
        }
        sets.rowOnPath[frame.entry] = 0;
        const std::size_t entry = frame.entry;
        const std::size_t index = keepExpansion(sets, frame);
        sets.expansionOf[entry] = index;
        frames.pop_back();
        if (frames.empty())
            expanded = index;
        else
            recordSet(sets, frames.back(), index);
    }
    replay(conversion, out, expanded);
    sets.itemsLeft = kItemsPerLine;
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
    sets.expansionOf.assign(sets.table.rows(), kNotExpanded);
    sets.rowPrinted.assign(sets.table.rows(), 0);
    sets.firstRow.reserve(sets.table.rows());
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
    sets.qualifying = qualifying;
    // The expansion leaves no row marked on the path, however it ends.
    const bool result = expandName(conversion, out, name, firstRowOf(sets, name));
    sets.qualifying = nullptr;
    return result;
}

bool printRangeItem(Conversion& conversion, TextFile& out, std::string_view item) {
    ElementSetState& sets = conversion.writer.sets;
    putItem(item, sets.lineOpen, sets.itemsLeft, [&out](auto piece) { out.put(piece); });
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
    // The registered set menu's own names are the set table's: each row's first
    // row of its name is known, so no name is looked up.
    bool ownRows = sets.tableOk && sets.setMenu == &menu && names->size() == sets.table.rows();
    for (std::size_t i = 0; ownRows && i < names->size(); ++i)
        ownRows = (*names)[i] == sets.table.at(0, i);
    std::unordered_set<std::string> seen;
    if (!ownRows) seen.reserve(names->size());
    bool result = true;
    for (std::size_t i = 0; i < names->size() && result; ++i) {
        const std::string& name = (*names)[i];
        if (name.empty()) continue;
        const int row = static_cast<int>(i) + 1;
        std::size_t first = kNoRow;
        std::string upper;
        if (ownRows) {
            first = sets.firstOf[i];
            if (first != i) result = false;
        } else {
            upper = toUpper(name);
            if (!seen.insert(upper).second) result = false;
            const auto found = sets.firstRow.find(upper);
            if (found != sets.firstRow.end()) first = found->second;
        }
        if (!result)
            conversion.log.error(menu, row,
                                 format("The set name %s has already got properties assigned to it.",
                                        name.c_str()));
        // A set of the table is marked printed by its first row, any other name in
        // the printed names.
        const bool fresh = first != kNoRow ? !std::exchange(sets.rowPrinted[first], 1)
                                           : sets.printed.insert(std::move(upper)).second;
        if (fresh) {
            out.print(" SET=%s\n", name.c_str());
            if (equalsNoCase(name, "ALL")) break;
            sets.lineOpen = false;
            sets.itemsLeft = kItemsPerLine;
            sets.qualifying = &menu;
            result = expandName(conversion, out, name, first) && result;
            sets.qualifying = nullptr;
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
    for (const Menu* menu : menus) {
        if (!holdsData(conversion, menu)) continue;
        const std::optional<ValueList> names = resolveColumn(conversion, *menu, 0);
        if (!names) return false;
        for (std::size_t i = 0; i < names->size(); ++i) {
            const std::string& name = (*names)[i];
            if (name.empty()) continue;
            const int row = static_cast<int>(i) + 1;
            // The first row that fails, an undefined set or a name given properties
            // twice, ends the check.
            if (!setDefined(conversion, name, *menu, row)) return false;
            if (!noteSetName(conversion, seen, *menu, row, name)) return false;
        }
    }
    return true;
}

}  // namespace kv3d
