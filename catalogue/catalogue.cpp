/*
 * Holds the texts of a module's columns and finds menus, options and cells through the module's
 * tables. A cell list keeps its rows in three stretches, in this order: lines viewed in a shared
 * input buffer, owned texts packed in one block with the position of each closing NUL, and a bare
 * count of empty rows. Line rows are reached by walking forward from a known start, later ones by
 * arithmetic. The catalogue keeps the lists of all menus in one flat array addressed by a menu's
 * place in the installed table, so a module must be installed before cells are asked for.
 */
#include "catalogue/catalogue.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "base/text.h"

namespace kv3d {

std::vector<std::string> CellList::texts() const {
    std::vector<std::string> result;
    result.reserve(size());
    // The cursor keeps its own place, so the list's marks and last row stay untouched.
    Cursor cursor(*this);
    for (std::size_t i = 0; i < size(); ++i) result.emplace_back(cursor.next());
    return result;
}

std::string_view CellList::line(std::size_t i) const {
    // The walk starts at the nearest start known before the row: its mark, the
    // last mark made when the walks have not come that far yet, or the row read
    // last when that is nearer.
    if (marks_.empty()) marks_.push_back(lines_);
    // Row 200 with marks for rows 0, 64 and 128 gives min(3, 2) = 2: the walk starts at row 128,
    // takes 72 steps and adds the mark for row 192 on its way.
    const std::size_t mark = std::min(i / kMarkEvery, marks_.size() - 1);
    const char* p = marks_[mark];
    std::size_t row = mark * kMarkEvery;  // the row starting at p
    // The walk only goes forward, so the row read last helps only when it is not past `i`.
    if (lastRow_ != kNone && lastRow_ <= i && lastRow_ > row) {
        p = last_;
        row = lastRow_;
    }
    const char* next = p;
    for (; row < i; ++row) {
        lineAt(p, next, end_);
        p = next;
        // The walk marks the rows it passes that have no mark yet.
        if ((row + 1) % kMarkEvery == 0 && (row + 1) / kMarkEvery == marks_.size()) marks_.push_back(p);
    }
    lastRow_ = i;
    last_ = p;
    return std::string_view(p, lineAt(p, next, end_));
}

std::string_view CellList::operator[](std::size_t i) const {
    return i < lineRows_ ? line(i) : ownedOrPad(i);
}

const char* CellList::c_str(std::size_t i) const {
    if (i >= lineRows_) return ownedOrPad(i).data();  // owned texts are C texts
    // A line in the buffer is followed by its line end, not by a NUL, so its text has to be copied
    // out.
    cText_.assign(line(i));
    return cText_.c_str();
}

void CellList::clear() {
    lines_ = nullptr;
    end_ = nullptr;
    lineRows_ = 0;
    linesPast_ = nullptr;
    linesChecked_ = false;
    lastRow_ = kNone;
    last_ = nullptr;
    wide_ = false;
    padRows_ = 0;
    firstEmpty_ = kNone;
    // Most lists of a catalogue never hold a row, and a catalogue is emptied
    // whole: only what a list holds is freed.
    if (input_) input_.reset();
    // Swapping with a temporary gives the memory back; the vector's own clear() would keep the
    // capacity.
    if (marks_.capacity() != 0) std::vector<const char*>().swap(marks_);
    if (text_.room() != 0) text_.release();
    if (ends_.capacity() != 0) std::vector<std::uint32_t>().swap(ends_);
    if (wideEnds_.capacity() != 0) std::vector<std::uint64_t>().swap(wideEnds_);
}

void CellList::assign(const std::vector<std::string>& values) {
    clear();
    std::size_t bytes = 0;
    for (const std::string& value : values) bytes += value.size();
    reserve(values.size(), bytes);
    for (const std::string& value : values) append(value);
}

void CellList::assign(std::initializer_list<std::string_view> values) {
    // The old texts are freed before the values are read, so `values` must not view owned texts of
    // this list.
    clear();
    std::size_t bytes = 0;
    for (std::string_view value : values) bytes += value.size();
    reserve(values.size(), bytes);
    for (std::string_view value : values) append(value);
}

void CellList::assignLines(std::shared_ptr<const char[]> owner, const char* first, const char* end,
                           std::size_t rows, std::size_t firstEmpty, const char* past, bool checked) {
    clear();
    if (rows == 0) return;
    input_ = std::move(owner);
    lines_ = first;
    end_ = end;
    lineRows_ = rows;
    linesPast_ = past;
    linesChecked_ = checked;
    // An empty row at or past `rows` is not in the list: 7 with 5 rows becomes kNone.
    firstEmpty_ = firstEmpty < rows ? firstEmpty : kNone;
}

void CellList::assignLinesOf(const CellList& other, bool checked) {
    // For the list itself only the flag changes; its marks and rows stay.
    if (&other == this) {
        linesChecked_ = checked;
        return;
    }
    assignLines(other.input_, other.lines_, other.end_, other.lineRows_, other.firstEmpty_, other.linesPast_,
                checked);
}

void CellList::appendLinesOf(const CellList& other) {
    if (&other == this || other.lineRows_ == 0) return;
    // Owned rows come before padded ones, so the pads must become owned first or the new rows
    // would land ahead of them.
    if (padRows_ != 0) padOut();
    // Lines that each end in an LF, with no CR and no NUL among them, are copied
    // in one piece: every row's LF then becomes the NUL that ends its text.
    const std::size_t span = other.linesPast_ != nullptr && other.linesPast_ > other.lines_
                                 ? static_cast<std::size_t>(other.linesPast_ - other.lines_)
                                 : 0;
    // A CR or NUL would make a text shorter than its line, so such lines go row by row. The size
    // limit keeps each new end within the 32-bit table.
    if (span != 0 && !wide_ && text_.size() + span <= UINT32_MAX && other.linesPast_[-1] == '\n' &&
        !std::memchr(other.lines_, '\r', span) && !std::memchr(other.lines_, '\0', span)) {
        const std::size_t base = text_.size();
        const std::size_t heldEnds = ends_.size();
        const std::size_t heldEmpty = firstEmpty_;
        ends_.reserve(heldEnds + other.lineRows_);
        char* const copy = text_.appendBytes(other.lines_, span);
        const char* line = other.lines_;
        std::size_t row = 0;
        for (; row < other.lineRows_; ++row) {
            const char* const stop = findLineStop(line);  // in `other`'s text: the read ahead is there
            if (*stop != '\n') break;
            const std::size_t at = static_cast<std::size_t>(stop - other.lines_);
            // Noted before the end is pushed, while size() is still the index of this row.
            if (stop == line) noteEmpty(size());
            copy[at] = '\0';
            // With base 10 and the lines "ab", "" and "c", the LFs are at 2, 3 and 5 and the ends
            // become 12, 13 and 15.
            ends_.push_back(static_cast<std::uint32_t>(base + at));
            line = stop + 1;
        }
        if (row == other.lineRows_) {
            // resize() can drop line rows without moving linesPast_, so the span may reach beyond
            // the last row taken; that surplus is cut off here.
            text_.truncate(base + static_cast<std::size_t>(line - other.lines_));
            return;
        }
        // The lines ended before the rows did (not met): row by row below.
        text_.truncate(base);
        // The ends and the first empty row go back to what they were, or the rows added so far
        // would be counted twice.
        ends_.resize(heldEnds);
        firstEmpty_ = heldEmpty;
    }
    // A row takes its text and a NUL: no more than its line and line end.
    if (other.linesPast_ != nullptr && other.linesPast_ >= other.lines_)
        text_.reserve(text_.size() + static_cast<std::size_t>(other.linesPast_ - other.lines_));
    if (wide_) wideEnds_.reserve(wideEnds_.size() + other.lineRows_);
    else ends_.reserve(ends_.size() + other.lineRows_);
    // The cursor's texts are already cut at a NUL, so appendWhole() can take them unsearched.
    Cursor rows(other);
    for (std::size_t i = 0; i < other.lineRows_; ++i) appendWhole(rows.next());
}

bool CellList::linesMayHold(char c) const {
    if (lineRows_ == 0) return false;
    // Without a known end there is nothing to bound the scan, so the answer must be the cautious
    // one.
    if (linesPast_ == nullptr || linesPast_ < lines_) return true;
    // The scan also covers line ends, text behind a NUL and rows dropped by resize(), so a hit
    // does not prove that a row holds `c`.
    return std::memchr(lines_, c, static_cast<std::size_t>(linesPast_ - lines_)) != nullptr;
}

void CellList::TextBlock::setRoom(std::size_t room) {
    // A failed realloc leaves the old block alive, so data_ is replaced only after the check and
    // the list still owns its texts when this throws.
    void* block = std::realloc(data_, room);
    if (block == nullptr) throw std::bad_alloc();
    data_ = static_cast<char*>(block);
    room_ = room;
}

void CellList::reserve(std::size_t rows, std::size_t bytes) {
    // Each row needs one byte more for its NUL: 3 rows with 10 characters in all take 13 bytes.
    text_.reserve(text_.size() + bytes + rows);
    if (wide_) wideEnds_.reserve(wideEnds_.size() + rows);
    else ends_.reserve(ends_.size() + rows);
}

void CellList::padOut() {
    const std::size_t pads = padRows_;
    // Cleared before appending, because appendWhole() calls padOut() again while pads remain.
    padRows_ = 0;
    reserve(pads, 0);
    for (std::size_t i = 0; i < pads; ++i) append(std::string_view());
}

void CellList::append(std::string_view value) {
    // An empty view may hold a null pointer, which memchr must not be given. A value of "ab", NUL,
    // "c" is kept as "ab".
    if (const void* nul = value.empty() ? nullptr : std::memchr(value.data(), '\0', value.size()))
        value = value.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - value.data()));
    appendWhole(value);
}

void CellList::pushWideEnd(std::size_t end) {
    // ownedRows() and end() read one table, chosen by wide_, so the ends held so far move over
    // before the first wide one is added. The list then stays wide until clear() or a resize()
    // that leaves only line rows.
    if (!wide_) {
        wideEnds_.assign(ends_.begin(), ends_.end());
        std::vector<std::uint32_t>().swap(ends_);
        wide_ = true;
    }
    wideEnds_.push_back(end);
}

void CellList::resize(std::size_t rows) {
    const std::size_t held = size();
    if (rows >= held) {
        // The first padded row gets index `held`; noteEmpty() ignores it when an earlier row is
        // empty.
        if (rows > held) noteEmpty(held);
        padRows_ += rows - held;
        return;
    }
    if (rows == 0) {
        clear();
        return;
    }
    if (firstEmpty_ != kNone && firstEmpty_ >= rows) firstEmpty_ = kNone;
    if (rows <= lineRows_) {
        lineRows_ = rows;
        // Keeps just the marks of rows still held: 130 rows keep three (0, 64, 128), 128 rows keep
        // two.
        marks_.resize(std::min(marks_.size(), (rows + kMarkEvery - 1) / kMarkEvery));
        if (lastRow_ != kNone && lastRow_ >= rows) lastRow_ = kNone;
        text_.release();
        std::vector<std::uint32_t>().swap(ends_);
        std::vector<std::uint64_t>().swap(wideEnds_);
        wide_ = false;
        padRows_ = 0;
        return;
    }
    const std::size_t owned = ownedRows();
    if (rows <= lineRows_ + owned) {
        const std::size_t keep = rows - lineRows_;
        // The cut falls after the NUL of the last row kept: with ends 12, 13 and 15, keeping two
        // rows leaves 14 bytes.
        text_.truncate(keep == 0 ? 0 : end(keep - 1) + 1);
        if (wide_) wideEnds_.resize(keep);
        else ends_.resize(keep);
        padRows_ = 0;
        return;
    }
    // Only pads are dropped here: 2 lines, 3 owned rows and 10 pads cut to 8 rows leave 3 pads.
    padRows_ = rows - lineRows_ - owned;
}

void CellList::shrink() {
    text_.shrink();
    ends_.shrink_to_fit();
    wideEnds_.shrink_to_fit();
    marks_.shrink_to_fit();
}

int findCellIndex(const CellList& list, std::string_view text) {
    // Rows are asked for in rising order, so each line is one step from the row before.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (equalsNoCase(list[i], text)) return static_cast<int>(i);
    return -1;
}

namespace {
unsigned char lowered(char c) {
    // tolower() is undefined for negative values other than EOF, which a plain char above 127 may
    // be, hence the cast.
    return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
}

// The name index's hash of a name without regard to case and a version (FNV-1a).
std::size_t nameHash(std::string_view name, int version) {
    std::uint64_t h = 14695981039346656037ull;
    // Folds case through lowered(), as sameNameNoCase() does, so names that compare equal start at
    // the same slot.
    for (const char c : name) h = (h ^ lowered(c)) * 1099511628211ull;
    h = (h ^ static_cast<std::uint32_t>(version)) * 1099511628211ull;
    // Only the low bits pick a slot, so the high half is mixed into them.
    return static_cast<std::size_t>(h ^ (h >> 32));
}

bool sameNameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowered(a[i]) != lowered(b[i])) return false;
    return true;
}
}  // namespace

void Catalogue::install(const ModuleCatalogue& module) {
    if (module_ == &module) {
        // The same tables again: their layout and name index stay as they are.
        empty();
        return;
    }
    // Only the address is kept: the module must outlive its installation.
    module_ = &module;
    name_ = module.name ? module.name : "";
    firstColumn_.clear();
    firstColumn_.reserve(module.menus.size());
    std::size_t total = 0;
    for (const Menu& menu : module.menus) {
        // Menus with 3, 0 and 2 columns start at 0, 3 and 3, with a total of 5.
        firstColumn_.push_back(total);
        total += menu.columns.size();
    }
    // Clearing first frees the old lists; resize() alone would carry them over to the new module.
    cells_.clear();
    cells_.resize(total);
    selected_.assign(module.options.size(), 0);
    byName_.clear();
}

// Open addressing, at most half full: a slot holds 1 + the index of a menu, or 0.
void Catalogue::buildNameIndex() const {
    const std::span<const Menu> all = menus();
    // A power of two lets the mask replace a division: 20 menus need 40 slots and get 64. The
    // slots left empty are what ends a probe.
    std::size_t slots = 16;
    while (slots < 2 * all.size()) slots *= 2;
    byName_.assign(slots, 0);
    const std::size_t mask = slots - 1;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Menu& menu = all[i];
        for (std::size_t slot = nameHash(menu.name, menu.version) & mask;; slot = (slot + 1) & mask) {
            std::uint32_t& entry = byName_[slot];
            if (entry == 0) {
                entry = static_cast<std::uint32_t>(i + 1);
                break;
            }
            const Menu& held = all[entry - 1];
            if (held.version == menu.version && sameNameNoCase(held.name, menu.name)) break;  // the first stays
        }
    }
}

const Menu* Catalogue::findMenu(std::string_view name, int version) const {
    const std::span<const Menu> all = menus();
    if (all.empty()) return nullptr;
    // The index is built at the first lookup by name: a module installed and
    // replaced before the input is read costs none.
    if (byName_.empty()) buildNameIndex();
    const std::size_t mask = byName_.size() - 1;
    for (std::size_t slot = nameHash(name, version) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t entry = byName_[slot];
        // Entries are never removed one by one, so an empty slot proves the name is not further
        // along.
        if (entry == 0) return nullptr;
        const Menu& menu = all[entry - 1];
        if (menu.version == version && sameNameNoCase(menu.name, name)) return &menu;
    }
}

void Catalogue::empty() {
    // The slots themselves stay, as firstColumn_ still points into them; references got from the
    // non-const cells() end here.
    for (std::unique_ptr<CellList>& list : cells_) list.reset();
    for (int& index : selected_) index = 0;
}

void Catalogue::uninstall() {
    // Dropping the lists frees them: no need to empty each first.
    module_ = nullptr;
    name_.clear();
    firstColumn_.clear();
    cells_.clear();
    selected_.clear();
    byName_.clear();
}

std::span<const Menu> Catalogue::menus() const {
    return module_ ? module_->menus : std::span<const Menu>{};
}

std::span<const Option> Catalogue::options() const {
    return module_ ? module_->options : std::span<const Option>{};
}

const Menu* Catalogue::findMenu(int id) const {
    for (const Menu& menu : menus())
        if (menu.id == id) return &menu;
    return nullptr;
}

const Option* Catalogue::findOption(int id) const {
    for (const Option& option : options())
        if (option.id == id) return &option;
    return nullptr;
}

int Catalogue::optionValue(int optionId) const {
    const Option* option = findOption(optionId);
    if (!option) return 0;
    const int index = selected(*option);
    // select() stores an index unchecked, so the range is tested here.
    if (index < 0 || static_cast<std::size_t>(index) >= option->values.size()) return 0;
    return option->values[static_cast<std::size_t>(index)].id;
}

std::size_t Catalogue::menuIndex(const Menu& menu) const {
    // Works by address: `menu` must be an element of the installed table, not a copy of one.
    return static_cast<std::size_t>(&menu - module_->menus.data());
}

std::size_t Catalogue::optionIndex(const Option& option) const {
    return static_cast<std::size_t>(&option - module_->options.data());
}

CellList& Catalogue::cells(const Menu& menu, std::size_t column) {
    // `column` must be below the menu's column count, since the next menu's lists follow directly.
    std::unique_ptr<CellList>& list = cells_[firstColumn_[menuIndex(menu)] + column];
    if (!list) list = std::make_unique<CellList>();
    return *list;
}

const CellList& Catalogue::cells(const Menu& menu, std::size_t column) const {
    const std::unique_ptr<CellList>& list = cells_[firstColumn_[menuIndex(menu)] + column];
    // A reference to absent_ does not turn into the column's list when one is made later.
    return list ? *list : absent_;
}

void Catalogue::shrinkLists() {
    for (std::unique_ptr<CellList>& list : cells_)
        if (list) list->shrink();
}

bool Catalogue::holdsData(const Menu& menu) const {
    // This const lookup makes no lists, and a list made but holding no rows does not count as
    // data.
    for (std::size_t c = 0; c < menu.columns.size(); ++c)
        if (cells(menu, c).present()) return true;
    return false;
}

}  // namespace kv3d
