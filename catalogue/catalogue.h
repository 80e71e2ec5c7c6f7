// The installed catalogue of the conversion in progress: the static tables of one
// module plus the run-time cells of every column and the selected index of every
// option. One Catalogue belongs to one conversion; nothing here is global.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/short_copy.h"
#include "catalogue/model.h"

namespace kv3d {

// The values of one column, one text per row, first row first. A list without
// cells is no list: the column then has no rows and does not count as data. A
// cell holding the empty text is a row like any other.
//
// The rows a file gave stay in the reader's buffer as the consecutive lines the
// file holds them in (a column of a million rows costs no allocation per row and
// no table of where each row starts; a mark every 64 rows is made for random
// access, as far as rows were asked for): a row is its line without the line end
// (LF, or CR LF), cut at a NUL.
// Rows set later (appended, assigned) are owned texts in one buffer of their own
// after them, and empty rows padded at the end cost nothing. A text is a C text:
// it ends at its first NUL. Rows are best read in order with a Cursor;
// operator[] costs the walk from the nearest mark, or one step after the row
// read before.
class CellList {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    static constexpr std::size_t kMarkEvery = 64;

    CellList() = default;
    CellList(std::initializer_list<std::string_view> values) { assign(values); }

    bool present() const { return size() != 0; }
    std::size_t size() const { return lineRows_ + ownedRows() + padRows_; }
    // The text of row `i` (0-based).
    std::string_view operator[](std::size_t i) const;
    // The same as a C text, valid until the next call of c_str() on the list.
    const char* c_str(std::size_t i) const;
    // Copies of all texts, first row first.
    std::vector<std::string> texts() const;
    // The first row holding the empty text, kNone when there is none.
    std::size_t firstEmpty() const { return firstEmpty_; }

    // Frees the list: no rows.
    void clear();
    void assign(const std::vector<std::string>& values);
    void assign(std::initializer_list<std::string_view> values);
    // The list becomes `rows` consecutive lines starting at `first`, inside the
    // buffer `owner` (which the list keeps alive) whose text ends at `end`, where
    // a NUL and kReadAhead - 1 more readable bytes follow it; `firstEmpty` is the
    // first empty row (kNone: none).
    // `past` is where the text after the last row's line starts, and `checked`
    // tells that every row not empty passed the reading check of the column it
    // was read for (see linesChecked()).
    void assignLines(std::shared_ptr<const char[]> owner, const char* first, const char* end,
                     std::size_t rows, std::size_t firstEmpty, const char* past = nullptr,
                     bool checked = false);
    // The list becomes a view of the same lines as `other`, which holds no rows
    // but lines (onlyLines()): the same rows, at no cost per row. `checked` is
    // linesChecked() for this list's column, which may not be the other's.
    void assignLinesOf(const CellList& other, bool checked);
    // Appends copies of the rows of `other` (another list), which holds no rows
    // but lines: as append() of each in turn, the room found at once.
    void appendLinesOf(const CellList& other);
    // True when the list holds rows and every one is a line of a file.
    bool onlyLines() const { return lineRows_ != 0 && ownedRows() == 0 && padRows_ == 0; }
    // True when every line row that is not empty passed the reading check of the
    // column the reader read it for, with no message.
    bool linesChecked() const { return linesChecked_; }
    // False when no line row holds the character `c` (checked in one scan of the
    // lines); true when one may.
    bool linesMayHold(char c) const;
    // Room for `rows` more rows holding `bytes` more characters in all.
    void reserve(std::size_t rows, std::size_t bytes);
    // Appending costs O(1) amortised.
    void append(std::string_view value);
    // The same for a value known to hold no NUL.
    void appendWhole(std::string_view value) {
        if (padRows_ != 0) padOut();
        if (value.empty()) noteEmpty(size());
        const std::size_t end = text_.size() + value.size();
        text_.appendWithNul(value.data(), value.size());
        if (!wide_ && end <= UINT32_MAX) ends_.push_back(static_cast<std::uint32_t>(end));
        else pushWideEnd(end);
    }
    // Drops rows past `rows`, or appends empty texts up to it.
    void resize(std::size_t rows);
    // Gives back the room reserved beyond the texts held.
    void shrink();

    // Reads the rows in order, each in constant time.
    class Cursor {
    public:
        Cursor() = default;
        explicit Cursor(const CellList& list)
            : list_(&list), at_(list.lines_), end_(list.end_), lineRows_(list.lineRows_) {}
        // The next row's text; only while rows are left.
        std::string_view next() {
            const std::size_t row = row_++;
            if (row < lineRows_) {
                const char* text = at_;
                const std::size_t n = lineAt(text, at_, end_);
                return std::string_view(text, n);
            }
            return list_->ownedOrPad(row);
        }
        std::size_t row() const { return row_; }

    private:
        const CellList* list_ = nullptr;
        const char* at_ = nullptr;
        const char* end_ = nullptr;    // the list's, as it stood when the cursor was made
        std::size_t lineRows_ = 0;     // the same
        std::size_t row_ = 0;
    };

    // The row whose line starts at `line`: its length, with `next` set to the start
    // of the line after it. The text ends at `end`, where a NUL follows it.
    static std::size_t lineAt(const char* line, const char*& next, const char* end) {
        const char* stop = findLineStop(line);
        std::size_t n = static_cast<std::size_t>(stop - line);
        if (*stop == '\n' || stop == end) {
            next = stop + 1;
            if (n != 0 && line[n - 1] == '\r') --n;
        } else {  // cut at a NUL: the line goes on to its line end
            while (stop != end && *stop != '\n') ++stop;
            next = stop + 1;
        }
        return n;
    }

    // Bytes a text viewed by lines must have readable after its closing NUL: the
    // search for a line's stop reads a word at a time, up to 7 bytes past it.
    static constexpr std::size_t kReadAhead = 8;

    // The first LF or NUL at or after `p`, in a text whose NUL is followed by
    // kReadAhead readable bytes. Cells are mostly short or empty: the first byte is
    // looked at alone, then eight bytes at a time, never a word past the stop.
    static const char* findLineStop(const char* p) {
        if (*p == '\n' || *p == '\0') return p;
        if constexpr (std::endian::native == std::endian::little) {
            constexpr std::uint64_t kOnes = 0x0101010101010101ull;
            constexpr std::uint64_t kHigh = 0x8080808080808080ull;
            constexpr std::uint64_t kLf = kOnes * static_cast<unsigned char>('\n');
            for (int words = 0; words < 4; ++words, p += 8) {
                std::uint64_t word;
                std::memcpy(&word, p, sizeof word);
                const std::uint64_t lf = word ^ kLf;
                // A byte's high bit is set where the byte is NUL or LF; the lowest
                // one marks the first (higher ones may be false). Below the first,
                // no byte borrows, and a byte less one, or its LF difference less
                // one, reaches the high bit only from a byte that has it (a
                // difference from LF keeps the byte's high bit).
                const std::uint64_t hit = ((word - kOnes) | (lf - kOnes)) & ~word & kHigh;
                if (hit != 0) return p + (std::countr_zero(hit) >> 3);
            }
        } else {
            for (int i = 0; i < 32; ++i, ++p)
                if (*p == '\n' || *p == '\0') return p;
        }
#ifdef __GLIBC__
        return ::strchrnul(p, '\n');
#else
        return p + std::strcspn(p, "\n");
#endif
    }

private:
    // The owned texts: bytes in one block of malloc's, grown in place by realloc
    // where the allocator can (a large block is then moved without a copy and
    // without the old and the new block held at once).
    class TextBlock {
    public:
        TextBlock() = default;
        TextBlock(const TextBlock& other) { *this = other; }
        TextBlock& operator=(const TextBlock& other) {
            if (this == &other) return *this;
            size_ = 0;
            if (other.size_ != 0) {
                reserve(other.size_);
                std::memcpy(data_, other.data_, other.size_);
            }
            size_ = other.size_;
            return *this;
        }
        TextBlock(TextBlock&& other) noexcept
            : data_(other.data_), size_(other.size_), room_(other.room_) {
            other.data_ = nullptr;
            other.size_ = other.room_ = 0;
        }
        TextBlock& operator=(TextBlock&& other) noexcept {
            if (this != &other) {
                std::free(data_);
                data_ = other.data_;
                size_ = other.size_;
                room_ = other.room_;
                other.data_ = nullptr;
                other.size_ = other.room_ = 0;
            }
            return *this;
        }
        ~TextBlock() { std::free(data_); }

        const char* data() const { return data_; }
        std::size_t size() const { return size_; }
        std::size_t room() const { return room_; }
        // Room for `bytes` bytes in all.
        void reserve(std::size_t bytes) {
            if (bytes > room_) setRoom(bytes);
        }
        // Appends `n` bytes of `text` and a NUL; the room grows by doubling.
        void appendWithNul(const char* text, std::size_t n) {
            if (room_ - size_ <= n) setRoom(std::max(room_ * 2, std::max<std::size_t>(size_ + n + 1, 64)));
            char* out = data_ + size_;
            copyShort(out, text, n);
            out[n] = '\0';
            size_ += n + 1;
        }
        // Appends `n` bytes of `text` as they are: where the copy starts, valid
        // until the block grows again.
        char* appendBytes(const char* text, std::size_t n) {
            if (room_ - size_ < n) setRoom(std::max(room_ * 2, std::max<std::size_t>(size_ + n, 64)));
            char* out = data_ + size_;
            if (n != 0) std::memcpy(out, text, n);
            size_ += n;
            return out;
        }
        // Drops the bytes past `size` (not more than held).
        void truncate(std::size_t size) { size_ = size; }
        void release() {
            std::free(data_);
            data_ = nullptr;
            size_ = room_ = 0;
        }
        void shrink() {
            if (size_ == 0) release();
            else if (room_ > size_) setRoom(size_);
        }

    private:
        void setRoom(std::size_t room);

        char* data_ = nullptr;
        std::size_t size_ = 0;
        std::size_t room_ = 0;
    };

    std::size_t ownedRows() const { return wide_ ? wideEnds_.size() : ends_.size(); }
    std::size_t end(std::size_t i) const { return wide_ ? wideEnds_[i] : ends_[i]; }
    std::string_view owned(std::size_t i) const {
        const std::size_t begin = i == 0 ? 0 : end(i - 1) + 1;
        return std::string_view(text_.data() + begin, end(i) - begin);
    }
    std::string_view ownedOrPad(std::size_t row) const {
        const std::size_t i = row - lineRows_;
        return i < ownedRows() ? owned(i) : std::string_view("", 0);
    }
    std::string_view line(std::size_t i) const;
    void noteEmpty(std::size_t row) {
        if (firstEmpty_ == kNone) firstEmpty_ = row;
    }
    void padOut();  // turns the padded empty rows into owned ones
    void pushWideEnd(std::size_t end);  // an end once the texts pass 4 GiB, or after

    // Rows read from a file.
    std::shared_ptr<const char[]> input_;
    const char* lines_ = nullptr;
    const char* end_ = nullptr;
    std::size_t lineRows_ = 0;
    const char* linesPast_ = nullptr;  // where the text after the lines starts; null: not known
    bool linesChecked_ = false;
    // The start of rows 0, 64, 128, ... as far as operator[] went; made by the
    // first walk past them.
    mutable std::vector<const char*> marks_;
    mutable std::size_t lastRow_ = kNone;  // the line row read last by operator[]
    mutable const char* last_ = nullptr;
    mutable std::string cText_;  // the last line row given by c_str()
    // Rows set later: every text followed by a NUL, with the position of each NUL.
    TextBlock text_;
    std::vector<std::uint32_t> ends_;
    std::vector<std::uint64_t> wideEnds_;  // the same once the texts pass 4 GiB
    bool wide_ = false;
    std::size_t padRows_ = 0;  // empty rows after all others
    std::size_t firstEmpty_ = kNone;
};

// Index of the first text equal to `text` without regard to letter case, -1 when absent.
int findCellIndex(const CellList& list, std::string_view text);

class Catalogue {
public:
    Catalogue() = default;
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // Frees the previous state and installs the module's tables, all cells absent
    // and every option at index 0. The tables are fixed: installing the module
    // installed already only empties it.
    void install(const ModuleCatalogue& module);
    // Frees every cell list and resets every selected index to 0.
    void empty();
    // Empties and forgets the module.
    void uninstall();

    bool installed() const { return module_ != nullptr; }
    const std::string& name() const { return name_; }
    std::span<const Menu> menus() const;
    std::span<const Option> options() const;
    const ModuleCatalogue* module() const { return module_; }

    // Menu lookup by id: first match in table order, null when absent.
    const Menu* findMenu(int id) const;
    // The first menu whose name equals `name` without regard to case and whose
    // version is `version`; null when none. Constant time: the reader asks once per item.
    const Menu* findMenu(std::string_view name, int version) const;
    // Option lookup by id: first match, null when absent.
    const Option* findOption(int id) const;
    // The value id selected in the first option with this id; 0 when absent or valueless.
    int optionValue(int optionId) const;

    std::size_t menuIndex(const Menu& menu) const;
    std::size_t optionIndex(const Option& option) const;

    CellList& cells(const Menu& menu, std::size_t column);
    const CellList& cells(const Menu& menu, std::size_t column) const;

    // True when at least one column of the menu has a cell list.
    bool holdsData(const Menu& menu) const;
    // Every list made so far gives back the room reserved beyond its texts.
    void shrinkLists();

    int selected(const Option& option) const { return selected_[optionIndex(option)]; }
    void select(const Option& option, int index) { selected_[optionIndex(option)] = index; }

private:
    const ModuleCatalogue* module_ = nullptr;
    std::string name_;
    std::vector<std::size_t> firstColumn_;  // per menu: index of its first column in cells_
    // A column's list is made when it is first asked for to be changed: most of a
    // module's columns never are in a file. Until then it reads as `absent_`.
    std::vector<std::unique_ptr<CellList>> cells_;
    CellList absent_;
    std::vector<int> selected_;
    // The menus by name without regard to case and version, the first of the
    // table for each: built by the first lookup by name, empty until then.
    void buildNameIndex() const;
    mutable std::vector<std::uint32_t> byName_;
};

}  // namespace kv3d
