// Run-time state of the keyword file being written: the element-set table and the
// state of the range-item printer. It belongs to the conversion in progress and is
// reset for every keyword file.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "catalogue/model.h"

namespace kv3d {

// Resolved values of a whole menu: one list of texts per column, one text per row.
struct MenuValues {
    std::vector<std::vector<std::string>> columns;

    std::size_t rows() const { return columns.empty() ? 0 : columns.front().size(); }
    // The value of column `c` in row `r` (0-based); the empty text past a short
    // column or past the last column.
    const std::string& at(std::size_t c, std::size_t r) const;
    void clear() { columns.clear(); }
};

// The set names of menu 1007 as the set-defined check sees them, resolved once per
// keyword file instead of on every call.
struct DefinedSetNames {
    const Menu* menu = nullptr;                 // the menu the names were resolved from
    bool resolved = false;                      // false: resolve on the next call
    bool ok = false;                            // the menu-data check passed
    std::string failure;                        // its ERROR text when it failed (logged again per call)
    std::unordered_set<std::string> names;      // upper-cased set names, one per row
};

// One piece of a set's recorded expansion: a run of element items of one member
// text (printed again from the text), an undefined set's name (warned about
// again), or the expansion of a set it holds.
struct ExpansionPart {
    enum class Kind : unsigned char { Items, Undefined, Set };
    Kind kind = Kind::Items;
    unsigned char itemsLeft = 20;  // Items: plain items that fit on the line as the run starts
    const char* text = nullptr;    // Items, Undefined: start in the set table's member text
    std::size_t size = 0;          // Items, Undefined: length; Set: index into `expansions`
};

// What expanding one defined set prints and logs, recorded the first time the set
// is expanded in a keyword file and replayed wherever it is reached again: parts
// [first, first + count) of ElementSetState::parts. A set reaching a circular
// definition has no recorded expansion.
struct SetExpansion {
    std::size_t first = 0;
    std::size_t count = 0;  // 0: prints and logs nothing
};

inline constexpr std::size_t kNotExpanded = static_cast<std::size_t>(-1);

struct ElementSetState {
    const Menu* setMenu = nullptr;                          // registered set menu, or none
    MenuValues table;                                       // resolved names and member texts
    std::unordered_map<std::string, std::size_t> firstRow;  // upper-cased name -> first row
    std::unordered_set<std::string> printed;                // upper-cased names printed in this file, other than sets of `table`
    std::unordered_set<std::string> used;                   // upper-cased undefined names reached by expansion
    bool anyUsed = false;                                   // some set, defined or not, was reached
    std::vector<char> rowOnPath;                            // per row of `table`: its set is being expanded
    std::vector<char> rowUsed;                              // per first row of a name: reached by expansion
    std::vector<char> rowPrinted;                           // per first row of a name: printed in this file
    std::vector<std::size_t> firstOf;                       // per row of `table`: the first row of its name
    std::vector<std::size_t> expansionOf;                   // per first row: index into `expansions`, or kNotExpanded
    std::vector<SetExpansion> expansions;                   // expansions recorded in this file
    std::vector<ExpansionPart> parts;                       // their parts
    bool tableOk = false;                                   // `table` holds the resolved set menu
    bool emptyName = false;                                 // a row of `table` has no name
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
