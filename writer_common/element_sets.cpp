// Element sets and generation ranges: the per-file set table, the set expander,
// the range-item printer, the element-set block printer and the set checks.
#include "writer_common/element_sets.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/text_keys.h"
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
constexpr const char* kTooLarge =
    "The set names and member texts take 4 GiB or more: the element sets cannot be expanded.";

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

// Prints one element item and moves the line state on: a range (`range` its
// parts, null for a plain item) is a GEN line of its own, ending an open line
// first; plain items share a line, twenty to it.
inline void putItem(TextFile& out, std::string_view item, const RangeParts* range, bool& open,
                    int& itemsLeft) {
    if (range) {
        if (open) out.put('\n');
        open = false;
        itemsLeft = kItemsPerLine;
        out.put(" GEN=");
        out.put(range->first);
        out.put(' ');
        out.put(range->second);
        if (range->hasThird) {
            out.put(' ');
            out.put(range->third);
        }
        out.put('\n');
        return;
    }
    out.put(' ');
    out.put(item);
    open = true;
    if (--itemsLeft < 1) {
        out.put('\n');
        open = false;
        itemsLeft = kItemsPerLine;
    }
}

inline void putItem(TextFile& out, std::string_view item, bool& open, int& itemsLeft) {
    RangeParts range;
    putItem(out, item, parseRange(item, range) ? &range : nullptr, open, itemsLeft);
}

// The bytes that the length `n` of a name takes in the table's text.
std::size_t lengthBytes(std::size_t n) {
    std::size_t bytes = 1;
    for (; n >= 0x80; n >>= 7) ++bytes;
    return bytes;
}

void appendLength(std::string& text, std::size_t n) {
    for (; n >= 0x80; n >>= 7) text.push_back(static_cast<char>(0x80 | (n & 0x7F)));
    text.push_back(static_cast<char>(n));
}

// Row `row` of the set table: its name, and where its member text starts.
std::string_view nameAt(const ElementSetState& sets, std::size_t row, const char*& members) {
    const char* at = sets.texts.data() + sets.rowStarts[row];
    std::size_t n = static_cast<unsigned char>(*at++);
    if (n >= 0x80) {  // a name of 128 characters or more
        n &= 0x7F;
        for (int shift = 7;; shift += 7) {
            const std::size_t byte = static_cast<unsigned char>(*at++);
            n |= (byte & 0x7F) << shift;
            if (byte < 0x80) break;
        }
    }
    members = at + n;
    return std::string_view(at, n);
}
std::string_view nameOf(const ElementSetState& sets, std::size_t row) {
    const char* members;
    return nameAt(sets, row, members);
}
std::string_view membersOf(const ElementSetState& sets, std::size_t row) {
    const char* members;
    nameAt(sets, row, members);
    const char* end = sets.texts.data() + sets.rowStarts[row + 1];
    return std::string_view(members, static_cast<std::size_t>(end - members));
}
// The offset in the table's text of a view into it.
std::uint32_t offsetOf(const ElementSetState& sets, const char* at) {
    return static_cast<std::uint32_t>(at - sets.texts.data());
}

bool hasMark(const ElementSetState& sets, std::size_t row, SetRowMark mark) {
    return (sets.marks[row] & mark) != 0;
}
void setMark(ElementSetState& sets, std::size_t row, SetRowMark mark) { sets.marks[row] |= mark; }
void clearMark(ElementSetState& sets, std::size_t row, SetRowMark mark) {
    sets.marks[row] &= static_cast<unsigned char>(~mark);
}

// The slot of `name` in the name index: the one holding its first row, or the empty
// slot where that row goes. The index has half as many slots again as the table
// has named rows (fewer than 2^32), so it is never more than two thirds full.
std::size_t slotOf(const ElementSetState& sets, std::string_view name) {
    const std::uint64_t slots = sets.nameSlots.size();
    // The slot is the high half of the hash times 2^64 over the golden ratio, which
    // every bit of the hash moves, scaled to the slots: names differing only in
    // their last letters land far apart.
    const std::uint64_t mixed = static_cast<std::uint64_t>(NoCaseHash{}(name)) * 0x9E3779B97F4A7C15ull;
    std::size_t slot = static_cast<std::size_t>(((mixed >> 32) * slots) >> 32);
    while (sets.nameSlots[slot] != 0 && !NoCaseEqual{}(nameOf(sets, sets.nameSlots[slot] - 1), name))
        if (++slot == slots) slot = 0;
    return slot;
}

// The first row of the set named `name` (any letter case), or kNoRow.
std::size_t firstRowOf(const ElementSetState& sets, std::string_view name) {
    if (sets.nameSlots.empty()) return kNoRow;
    const std::uint32_t held = sets.nameSlots[slotOf(sets, name)];
    return held == 0 ? kNoRow : held - 1;
}

// The first row of the name of row `row`.
std::size_t firstOfRow(const ElementSetState& sets, std::size_t row) {
    return hasMark(sets, row, kRowRepeats) ? firstRowOf(sets, nameOf(sets, row)) : row;
}

void loadRow(ExpansionFrame& frame) {
    frame.pos = 0;
    frame.itemsLeft = kItemsPerLine;
    frame.inRun = false;
}

// An element item is printed and joins the run of items before it, or starts one.
void printItem(ElementSetState& sets, TextFile& out, ExpansionFrame& frame, std::string_view item) {
    if (!frame.inRun) {
        ExpansionPart part;
        part.itemsLeft = frame.itemsLeft;
        part.start = offsetOf(sets, item.data());
        sets.pending.push_back(part);
        frame.inRun = true;
    }
    ExpansionPart& run = sets.pending.back();
    run.size = offsetOf(sets, item.data() + item.size()) - run.start;
    int itemsLeft = frame.itemsLeft;
    putItem(out, item, sets.lineOpen, itemsLeft);
    frame.itemsLeft = static_cast<unsigned char>(itemsLeft);
}

void recordUndefined(ElementSetState& sets, ExpansionFrame& frame, std::string_view name) {
    frame.inRun = false;
    frame.itemsOnly = false;
    ExpansionPart part;
    part.kind = ExpansionPart::Kind::Undefined;
    part.start = offsetOf(sets, name.data());
    part.size = static_cast<std::uint32_t>(name.size());
    sets.pending.push_back(part);
}

// The code of the recorded expansion of the set whose first row is `row`.
std::uint32_t codeOf(const ElementSetState& sets, std::size_t row) {
    if (!hasMark(sets, row, kRowKept)) return kNotExpanded;
    return sets.expansions.empty() ? kOwnItems : sets.expansions[row];
}

// Records `code` as the expansion of the set whose first row is `row`. The codes
// are kept per row from the first that is not kOwnItems on.
void setCode(ElementSetState& sets, std::size_t row, std::uint32_t code) {
    setMark(sets, row, kRowKept);
    if (sets.expansions.empty()) {
        if (code == kOwnItems) return;
        sets.expansions.assign(sets.rows, kOwnItems);
    }
    sets.expansions[row] = code;
}

// The recorded expansion of the set whose first row is `row`.
SetExpansion expansionOf(const ElementSetState& sets, std::size_t row) {
    const std::uint32_t code = codeOf(sets, row);
    if (code == kOwnItems) return SetExpansion{kItemsOfRows, static_cast<std::uint32_t>(row)};
    if (code == kPrintsNothing) return SetExpansion{};
    return sets.recorded[code];
}

// The set's items go on after a nested set with a whole line of items left, as
// when the nested set was expanded in place. A nested set that prints and logs
// nothing leaves no part.
void recordSet(ElementSetState& sets, ExpansionFrame& frame, std::size_t row) {
    frame.inRun = false;
    frame.itemsOnly = false;
    frame.itemsLeft = kItemsPerLine;
    if (codeOf(sets, row) == kPrintsNothing) return;
    ExpansionPart part;
    part.kind = ExpansionPart::Kind::Set;
    part.start = static_cast<std::uint32_t>(row);
    sets.pending.push_back(part);
}

// Keeps a finished set's expansion for the rest of the file and drops its parts
// from the pending ones. A set of element items only is replayed from its rows. A
// set that holds nothing but one other set's expansion shares it, so that a chain
// of sets, each holding only the next, is replayed as its last set (a set of
// element items only that is shared gets a recorded expansion of its rows, which
// it takes itself). Each part kept stands for an item of a member text (a run for
// its first item), and each set's parts are kept once, so the parts never
// outnumber the bytes of the table's text; each set adds one recorded expansion
// at most.
std::uint32_t keepExpansion(ElementSetState& sets, const ExpansionFrame& frame) {
    const auto first = sets.pending.begin() + static_cast<std::ptrdiff_t>(frame.partsBegin);
    const std::size_t count = sets.pending.size() - frame.partsBegin;
    std::uint32_t kept;
    if (count == 0) {
        kept = kPrintsNothing;
    } else if (frame.itemsOnly) {
        kept = kOwnItems;
    } else if (count == 1 && first->kind == ExpansionPart::Kind::Set) {
        kept = codeOf(sets, first->start);
        if (kept == kOwnItems) {
            kept = static_cast<std::uint32_t>(sets.recorded.size());
            sets.recorded.push_back(SetExpansion{kItemsOfRows, first->start});
            setCode(sets, first->start, kept);
        }
    } else {
        kept = static_cast<std::uint32_t>(sets.recorded.size());
        sets.recorded.push_back(
            SetExpansion{static_cast<std::uint32_t>(sets.parts.size()), static_cast<std::uint32_t>(count)});
        sets.parts.insert(sets.parts.end(), first, sets.pending.end());
    }
    sets.pending.erase(first, sets.pending.end());
    return kept;
}

// Prints the element items of the set whose first row is `entry` from its member
// texts, each row's run starting with a whole line of items left, as the runs of
// its first expansion were recorded.
void replayRows(ElementSetState& sets, TextFile& out, std::size_t entry) {
    std::string_view item;
    for (std::size_t row = entry; row < sets.rows && (row == entry || nameOf(sets, row).empty());
         ++row) {
        const std::string_view members = membersOf(sets, row);
        bool runStarted = false;
        for (std::size_t pos = 0; nextItem(members, pos, item);) {
            if (!std::exchange(runStarted, true)) sets.itemsLeft = kItemsPerLine;
            putItem(out, item, sets.lineOpen, sets.itemsLeft);
        }
    }
}

// Prints and logs a recorded expansion with the nested expansions it names, from
// the line state as it is: a run of items is printed from its member text as it
// was the first time, so it ends an open line before a GEN line when that line is
// open now. The walk keeps its own stack, so deep nesting needs no deep call
// stack; every expansion it enters holds a run or a warning, or two nested
// expansions or more, so the walk costs what it prints and logs.
void replay(Conversion& conversion, TextFile& out, const SetExpansion& expansion) {
    ElementSetState& sets = conversion.writer.sets;
    if (expansion.first == kItemsOfRows) {
        replayRows(sets, out, expansion.count);
        return;
    }
    std::vector<std::pair<const ExpansionPart*, const ExpansionPart*>> open;
    open.emplace_back(sets.parts.data() + expansion.first,
                      sets.parts.data() + expansion.first + expansion.count);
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
                const std::string_view run(sets.texts.data() + part.start, part.size);
                sets.itemsLeft = part.itemsLeft;
                for (std::size_t pos = 0; nextItem(run, pos, item);)
                    putItem(out, item, sets.lineOpen, sets.itemsLeft);
                break;
            }
            case ExpansionPart::Kind::Undefined:
                conversion.log.warning(sets.qualifying,
                                       format("Set %s is not defined.",
                                              std::string(sets.texts, part.start, part.size).c_str()));
                break;
            case ExpansionPart::Kind::Set: {
                const SetExpansion nested = expansionOf(sets, part.start);
                if (nested.first == kItemsOfRows) {
                    replayRows(sets, out, nested.count);
                    break;
                }
                open.emplace_back(sets.parts.data() + nested.first,
                                  sets.parts.data() + nested.first + nested.count);
                break;
            }
        }
    }
}

// A set name met a second time among the property rows: logs the row's ERROR.
bool noteSetName(Conversion& conversion, std::unordered_set<std::string, NoCaseHash, NoCaseEqual>& seen,
                 const Menu& menu, int row, const std::string& name) {
    if (seen.insert(name).second) return true;
    conversion.log.error(
        menu, row, format("The set name %s has already got properties assigned to it.", name.c_str()));
    return false;
}

// Expands `name` with its nested sets in place. The sets being expanded form the
// path: a name already on it is a circular definition, and a name leaves it when
// its own expansion ends, so a set reached twice through different branches is no
// cycle. The first expansion prints and logs as it goes, and each set's expansion
// is recorded as it ends and replayed from then on. Replaying it is what
// expanding it afresh would print and log: a set whose expansion ended reaches no
// set of a circular definition, so it cannot reach a set on any later path
// either. A set reaching a circular definition is never recorded; the expansion
// stops there, as the first expansion of each keyword file's block printer that
// meets one stops its block.
bool expandName(Conversion& conversion, TextFile& out, std::string_view name, std::size_t first) {
    ElementSetState& sets = conversion.writer.sets;
    sets.anyUsed = true;
    if (first == kNoRow) {
        conversion.log.warning(sets.qualifying, format("Set %s is not defined.", std::string(name).c_str()));
        return true;
    }
    setMark(sets, first, kRowUsed);
    if (hasMark(sets, first, kRowKept)) {
        replay(conversion, out, expansionOf(sets, first));
        sets.itemsLeft = kItemsPerLine;
        return true;
    }

    std::deque<ExpansionFrame>& frames = sets.frames;
    std::string_view text;  // the member text of the innermost set's row
    auto enter = [&](std::size_t row) {
        setMark(sets, row, kRowOnPath);
        ExpansionFrame& frame = frames.emplace_back();
        frame.entry = static_cast<std::uint32_t>(row);
        frame.row = static_cast<std::uint32_t>(row);
        frame.partsBegin = static_cast<std::uint32_t>(sets.pending.size());
        loadRow(frame);
        text = membersOf(sets, row);
    };
    enter(first);
    std::string_view piece;
    while (!frames.empty()) {
        ExpansionFrame& frame = frames.back();
        std::size_t pos = frame.pos;
        if (nextItem(text, pos, piece)) {
            frame.pos = static_cast<std::uint32_t>(pos);
            if (startsWithDigit(piece)) {
                printItem(sets, out, frame, piece);
                continue;
            }
            const std::size_t found = firstRowOf(sets, piece);
            if (found != kNoRow && hasMark(sets, found, kRowOnPath)) {
                // What the sets on the path printed and logged up to here stays,
                // then the error naming the outermost set.
                for (const ExpansionFrame& open : frames) clearMark(sets, open.entry, kRowOnPath);
                sets.itemsLeft = frames.back().itemsLeft;
                frames.clear();
                sets.pending.clear();
                conversion.log.error(sets.qualifying,
                                     format("Set %s has a circular definition.", std::string(name).c_str()));
                return false;
            }
            sets.anyUsed = true;
            if (found == kNoRow) {
                recordUndefined(sets, frame, piece);
                conversion.log.warning(sets.qualifying,
                                       format("Set %s is not defined.", std::string(piece).c_str()));
                continue;
            }
            setMark(sets, found, kRowUsed);
            if (hasMark(sets, found, kRowKept)) {
                recordSet(sets, frame, found);
                replay(conversion, out, expansionOf(sets, found));
            } else {
                enter(found);
            }
            continue;
        }
        const std::size_t next = frame.row + std::size_t{1};
        if (next < sets.rows && nameOf(sets, next).empty()) {
            frame.row = static_cast<std::uint32_t>(next);
            loadRow(frame);
            text = membersOf(sets, next);
            continue;
        }
        const std::size_t entry = frame.entry;
        clearMark(sets, entry, kRowOnPath);
        setCode(sets, entry, keepExpansion(sets, frame));
        frames.pop_back();
        if (!frames.empty()) {
            recordSet(sets, frames.back(), entry);
            text = membersOf(sets, frames.back().row);
        }
    }
    sets.itemsLeft = kItemsPerLine;
    return true;
}

// Room in `text` for `more` characters of row `row` of `rows`: when it runs out,
// room for every row at the mean length of the rows so far, so that a table of
// rows alike is copied once. The room grows by half at least (O(1) amortised
// appends), and by 64 MiB at most on a projection, so a few long first rows
// cannot reserve room for many more.
void reserveText(std::string& text, std::size_t more, std::size_t row, std::size_t rows) {
    constexpr std::size_t kProjectedAtMost = std::size_t{64} << 20;
    const std::size_t needed = text.size() + more;
    if (needed <= text.capacity()) return;
    const std::size_t mean = (needed + row) / (row + 1);  // rounded up
    const std::size_t most = needed + kProjectedAtMost;
    const std::size_t projected = mean > most / rows ? most : mean * rows;
    text.reserve(std::max({needed, projected, text.capacity() + text.capacity() / 2}));
}

}  // namespace

bool registerElementSets(Conversion& conversion, const Menu* setMenu) {
    ElementSetState& sets = conversion.writer.sets;
    resetSets(sets);
    sets.setMenu = setMenu;
    if (!holdsData(conversion, setMenu)) return true;
    // The names and member texts are kept as they resolve, row by row: member texts
    // are cut into items at commas and blanks, so runs of them need no normalising.
    MenuRows rows(conversion, *setMenu);
    if (!rows.ok()) return false;
    const std::size_t count = rows.rows();
    sets.rowStarts.reserve(count + 1);
    std::size_t named = 0;
    for (std::size_t r = 0; rows.next(); ++r) {
        const std::string_view name = rows.at(0);
        const std::string_view members = rows.at(1);
        const std::size_t more = lengthBytes(name.size()) + name.size() + members.size();
        if (more > kSetTableTextMost - sets.texts.size()) {
            resetSets(sets);
            sets.setMenu = setMenu;
            sets.tooLarge = true;
            conversion.log.error(*setMenu, kTooLarge);
            return false;
        }
        reserveText(sets.texts, more, r, count);
        sets.rowStarts.push_back(static_cast<std::uint32_t>(sets.texts.size()));
        appendLength(sets.texts, name.size());
        sets.texts.append(name);
        sets.texts.append(members);
        if (name.empty()) sets.emptyName = true;
        else ++named;
    }
    sets.rowStarts.push_back(static_cast<std::uint32_t>(sets.texts.size()));
    sets.rows = sets.rowStarts.size() - 1;
    sets.marks.assign(sets.rows, 0);
    // Every row takes a byte of the text at least, a named row two, so the slots
    // number fewer than 2^32.
    if (named != 0) sets.nameSlots.assign(named + named / 2 + 1, 0);
    for (std::size_t r = 0; r < sets.rows; ++r) {
        const std::string_view name = nameOf(sets, r);
        if (name.empty()) continue;
        std::uint32_t& slot = sets.nameSlots[slotOf(sets, name)];
        if (slot == 0) slot = static_cast<std::uint32_t>(r + 1);
        else setMark(sets, r, kRowRepeats);
    }
    sets.tableOk = true;
    return true;
}

void reportUnusedSets(Conversion& conversion, bool ok) {
    ElementSetState& sets = conversion.writer.sets;
    if (ok && sets.anyUsed && sets.setMenu) {
        for (std::size_t r = 0; r < sets.rows; ++r) {
            const std::string_view name = nameOf(sets, r);
            if (name.empty() || hasMark(sets, firstOfRow(sets, r), kRowUsed)) continue;
            conversion.log.warning(*sets.setMenu,
                                   format("Element set %s is not used.", std::string(name).c_str()));
        }
    }
    resetSets(sets);
}

bool expandSet(Conversion& conversion, TextFile& out, const Menu* qualifying,
               std::string_view name) {
    ElementSetState& sets = conversion.writer.sets;
    if (sets.tooLarge) return false;  // its ERROR is logged already
    sets.qualifying = qualifying;
    // The expansion leaves no row marked on the path, however it ends.
    const bool result = expandName(conversion, out, name, firstRowOf(sets, name));
    sets.qualifying = nullptr;
    return result;
}

bool printRangeItem(Conversion& conversion, TextFile& out, std::string_view item) {
    ElementSetState& sets = conversion.writer.sets;
    putItem(out, item, sets.lineOpen, sets.itemsLeft);
    return true;
}

void printRangeItem(Conversion& conversion, TextFile& out, std::string_view item,
                    const RangeParts* range) {
    ElementSetState& sets = conversion.writer.sets;
    putItem(out, item, range, sets.lineOpen, sets.itemsLeft);
}

void endItemLine(Conversion& conversion, TextFile& out) { closeLine(conversion.writer.sets, out); }

void startItemLine(Conversion& conversion) {
    ElementSetState& sets = conversion.writer.sets;
    sets.lineOpen = false;
    sets.itemsLeft = kItemsPerLine;
}

namespace {

// True when the set whose first row is `first` was printed in this file before;
// it counts as printed from now on.
bool printedBefore(ElementSetState& sets, std::size_t first) {
    if (hasMark(sets, first, kRowPrinted)) return true;
    setMark(sets, first, kRowPrinted);
    return false;
}

// The " SET=" line of a set not printed yet and its expansion (`result` false
// when the expansion fails); false for the set "All", after which the block
// prints nothing more.
bool printSet(Conversion& conversion, TextFile& out, const Menu& menu, std::string_view name,
              std::size_t first, bool& result) {
    ElementSetState& sets = conversion.writer.sets;
    out.put(" SET=");
    out.put(name);
    out.put('\n');
    if (equalsNoCase(name, "ALL")) return false;
    sets.lineOpen = false;
    sets.itemsLeft = kItemsPerLine;
    sets.qualifying = &menu;
    result = expandName(conversion, out, name, first) && result;
    sets.qualifying = nullptr;
    return true;
}

}  // namespace

bool printElementSetBlock(Conversion& conversion, TextFile& out, const Menu& menu) {
    if (!conversion.catalogue.holdsData(menu)) return true;
    ElementSetState& sets = conversion.writer.sets;
    if (sets.tooLarge) return false;  // its ERROR is logged already
    // The registered set menu's names are the set table's (the same menu, resolved
    // alike): each row's first row of its name is known, so no name is looked up.
    if (sets.tableOk && sets.setMenu == &menu) {
        bool result = true;
        for (std::size_t i = 0; i < sets.rows && result; ++i) {
            const std::string_view name = nameOf(sets, i);
            if (name.empty()) continue;
            std::size_t first = i;
            if (hasMark(sets, i, kRowRepeats)) {
                first = firstRowOf(sets, name);
                result = false;
                conversion.log.error(menu, static_cast<int>(i) + 1,
                                     format("The set name %s has already got properties assigned to it.",
                                            std::string(name).c_str()));
            }
            if (!printedBefore(sets, first) && !printSet(conversion, out, menu, name, first, result)) break;
            closeLine(sets, out);
        }
        return result;
    }
    const std::optional<ValueList> names = resolveColumn(conversion, menu, 0);
    if (!names) return false;
    std::unordered_set<std::string_view, NoCaseHash, NoCaseEqual> seen;
    seen.reserve(names->size());
    bool result = true;
    for (std::size_t i = 0; i < names->size() && result; ++i) {
        const std::string& name = (*names)[i];
        if (name.empty()) continue;
        const int row = static_cast<int>(i) + 1;
        if (!seen.insert(name).second) {
            result = false;
            conversion.log.error(menu, row,
                                 format("The set name %s has already got properties assigned to it.",
                                        name.c_str()));
        }
        const std::size_t first = firstRowOf(sets, name);
        // A set of the table is marked printed by its first row, any other name in
        // the printed names.
        bool fresh = false;
        if (first != kNoRow) {
            fresh = !printedBefore(sets, first);
        } else if (!sets.printed.contains(name)) {
            sets.printed.insert(name);
            fresh = true;
        }
        if (fresh && !printSet(conversion, out, menu, name, first, result)) break;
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
        if (name.empty() ? sets.emptyName : firstRowOf(sets, name) != kNoRow) return true;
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
        ValueList names;
        defined.ok = menuColumnQuiet(conversion, *setMenu, 0, names, defined.failure);
        if (defined.ok) defined.names.reserve(names.size());
        for (std::size_t r = 0; defined.ok && r < names.size(); ++r)
            defined.names.insert(std::move(names[r]));
    }
    if (!defined.ok) {
        conversion.log.error(*setMenu, defined.failure);
        return false;
    }
    if (defined.names.contains(name)) return true;
    conversion.log.error(menu, row,
                         format("The set '%s' is not defined in the menu '%s'.",
                                std::string(name).c_str(), setMenu->name));
    return false;
}

bool setPropertiesUnique(Conversion& conversion, std::span<const Menu* const> menus) {
    std::unordered_set<std::string, NoCaseHash, NoCaseEqual> seen;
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
