// Run-time state of the keyword file being written: the element-set table and the
// state of the range-item printer. It belongs to the conversion in progress and is
// reset for every keyword file.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/text_keys.h"
#include "catalogue/model.h"

namespace kv3d {

// Resolved values of a whole menu: one list of texts per column, one text per row.
struct MenuValues {
    std::vector<std::vector<std::string>> columns;

    std::size_t rows() const { return columns.empty() ? 0 : columns.front().size(); }
    // The value of column `c` in row `r` (0-based); the empty text past a short
    // column or past the last column.
    const std::string& at(std::size_t c, std::size_t r) const {
        if (c < columns.size() && r < columns[c].size()) return columns[c][r];
        return empty();
    }
    void clear() { columns.clear(); }

private:
    static const std::string& empty();
};

// The set names of menu 1007 as the set-defined check sees them, resolved once per
// keyword file instead of on every call.
struct DefinedSetNames {
    const Menu* menu = nullptr;                 // the menu the names were resolved from
    bool resolved = false;                      // false: resolve on the next call
    bool ok = false;                            // the menu-data check passed
    std::string failure;                        // its ERROR text when it failed (logged again per call)
    std::unordered_set<std::string, NoCaseHash, NoCaseEqual> names;  // one per row, any letter case
};

// The set table's text holds less than 4 GiB (a menu holding more is refused
// when it is registered), so its offsets and lengths, its row numbers and the
// counts of recorded parts and expansions, which never exceed its bytes, are
// 32-bit values below the codes that follow.
inline constexpr std::size_t kSetTableTextMost = std::size_t{UINT32_MAX} - 15;
inline constexpr std::uint32_t kItemsOfRows = UINT32_MAX - 1;

// The recorded expansion of a set: an index into ElementSetState::recorded or one
// of these.
inline constexpr std::uint32_t kNotExpanded = UINT32_MAX;  // none (one reaching a circular definition never has)
inline constexpr std::uint32_t kOwnItems = UINT32_MAX - 1;  // the set's element items, printed from its own rows
inline constexpr std::uint32_t kPrintsNothing = UINT32_MAX - 2;  // it prints and logs nothing

// One piece of a set's recorded expansion: a run of element items of one member
// text (printed again from the text), an undefined set's name (warned about
// again), or the expansion of a set it holds.
struct ExpansionPart {
    enum class Kind : unsigned char { Items, Undefined, Set };
    std::uint32_t start = 0;       // Items, Undefined: offset in the set table's text; Set: the nested set's first row
    std::uint32_t size = 0;        // Items, Undefined: length
    Kind kind = Kind::Items;
    unsigned char itemsLeft = 20;  // Items: plain items that fit on the line as the run starts
};

// What expanding one defined set prints and logs, recorded the first time the set
// is expanded in a keyword file and replayed wherever it is reached again: parts
// [first, first + count) of ElementSetState::parts, or, with `first` kItemsOfRows,
// the element items of the set whose first row is `count`. A set holding element
// items only keeps no parts: printing its member texts again is what replaying
// their runs would print.
struct SetExpansion {
    std::uint32_t first = 0;
    std::uint32_t count = 0;  // 0 (with parts): prints and logs nothing
};

// A set being expanded for the first time: the row whose member text is being cut
// into items, the position of the next item in it, and where its parts start among
// the parts of the sets being expanded.
struct ExpansionFrame {
    std::uint32_t entry = 0;       // the set's first row
    std::uint32_t row = 0;
    std::uint32_t pos = 0;
    std::uint32_t partsBegin = 0;  // in ElementSetState::pending
    unsigned char itemsLeft = 20;  // as the set's items move it
    bool inRun = false;            // the last part is a run the next element item continues
    bool itemsOnly = true;         // no set name met yet
};

// Per row of the set table, one byte of these marks.
enum SetRowMark : unsigned char {
    kRowOnPath = 1,   // its set is being expanded
    kRowUsed = 2,     // a first row of a name: reached by expansion
    kRowPrinted = 4,  // a first row of a name: printed in this file
    kRowRepeats = 8,  // an earlier row has its name
    kRowKept = 16,    // a first row of a name: its set's expansion is recorded
};

struct ElementSetState {
    const Menu* setMenu = nullptr;                          // registered set menu, or none
    // The resolved set menu, row by row: row r is texts[rowStarts[r], rowStarts[r + 1]),
    // the length of its name (7 bits a byte, low bits first, the high bit set on
    // every byte but the last), the name, then its member text.
    std::string texts;
    std::vector<std::uint32_t> rowStarts;
    std::size_t rows = 0;  // of the table
    // Open addressing over the named rows: a slot holds a name's first row + 1, or 0.
    std::vector<std::uint32_t> nameSlots;
    // Names printed in this file other than sets of the table, in any letter case.
    std::unordered_set<std::string, NoCaseHash, NoCaseEqual> printed;
    bool anyUsed = false;                                   // some set, defined or not, was reached
    std::vector<unsigned char> marks;                       // per row: SetRowMark bits
    // Per first row of a name marked kRowKept: its recorded expansion. None while
    // every set recorded holds element items only (each is kOwnItems then).
    std::vector<std::uint32_t> expansions;
    // The expansions of sets holding other sets, and of sets of element items
    // shared by a set holding nothing else.
    std::vector<SetExpansion> recorded;
    std::vector<ExpansionPart> parts;                       // the parts of the recorded expansions
    std::deque<ExpansionFrame> frames;                      // the sets being expanded for the first time
    std::vector<ExpansionPart> pending;                     // their parts so far
    bool tableOk = false;                                   // the table holds the resolved set menu
    bool tooLarge = false;                                  // the menu was refused: no set can be expanded
    bool emptyName = false;                                 // a row of the table has no name
    const Menu* qualifying = nullptr;                       // menu qualifying the expander's messages
    bool lineOpen = false;                                  // plain items printed on the open line
    int itemsLeft = 20;                                     // plain items that still fit on the line
    DefinedSetNames defined;                                // cache of the set-defined check
};

// The names of one curve menu (or of the vessel menu) as the curve-name lookups
// see them: resolved the first time a lookup reads the menu in a keyword file.
struct CurveNames {
    bool ok = false;                        // the menu held data and passed its check
    std::unordered_set<std::string> names;  // upper-cased first-column values
};

// State of the analysis file being written, read by the frame's row conditions.
struct AnalysisFileState {
    bool dampingHeld = true;  // the damping check's result; true until it has run
};

// State of the database extraction file being written, shared by its figure
// blocks; set back to these values at the start of every such file.
struct ExtractionFileState {
    int figure = 1;            // number of the next figure line
    double start = -1.0;       // time window last printed by a timetrace figure;
    double end = -1.0;         // -1.0: no bound remembered
    bool horizontal = true;    // the independent variable in force is the horizontal axis
    std::array<double, 3> viewpoint = {0.0, 0.0, 1.0};  // last viewpoint of structure snapshots
};

// State of the frequency domain extraction file, set at its start: the number the
// next figure takes and the viewpoint last in force for structure envelopes.
struct FrequencyDomainFileState {
    int figure = 1;
    float viewpoint[3] = {0.0f, 0.0f, 1.0f};
};

struct WriterState {
    ElementSetState sets;
    AnalysisFileState analysis;
    ExtractionFileState extraction;
    FrequencyDomainFileState frequencyDomain;
    std::unordered_map<int, CurveNames> curves;  // by menu id, once a lookup has read it
};

}  // namespace kv3d
