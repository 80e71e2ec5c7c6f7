// The texts a writer needs from the first row of each name of a menu, for a
// second menu that looks its names up: kept in one buffer, so a menu of many rows
// costs a few bytes per name instead of a string per cell, and looked up by view,
// so a lookup builds no string.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/text.h"
#include "base/text_keys.h"

namespace kv3d {

// Names match without regard to letter case with `noCase` (as equalsNoCase
// compares), byte for byte without. With no texts (`count` 0) it is a set of
// names.
template <bool noCase, std::size_t count>
class FirstRowTexts {
public:
    using Texts = std::array<std::string_view, count>;

    FirstRowTexts() = default;
    FirstRowTexts(const FirstRowTexts&) = delete;
    FirstRowTexts& operator=(const FirstRowTexts&) = delete;

    void reserve(std::size_t names) {
        reserved_ = names;
        if (!rising_) grow(names);
    }

    // Keeps the texts of the row of `name` unless a row of that name came before;
    // true when none did. While each name sorts after the one before (letters
    // compared as the names match), no two are the same and the table waits: it
    // is built when a name breaks that order or a lookup needs it.
    bool add(std::string_view name, const Texts& texts) {
        if (rising_ && held_ > 0 && !sortsBefore(nameAt(buffer_, lastAt_), name)) buildTable();
        if (!rising_) {
            if (2 * (held_ + 1) > slots_.size()) rehash(slots_.empty() ? 16 : 2 * slots_.size());
            const std::size_t hash = hashOf(name);
            Slot& slot = slots_[slotOf(name, hash)];
            if (slot.at != 0) return false;
            slot = {hash, buffer_.size() + 1};
        }
        lastAt_ = buffer_.size();
        ++held_;
        std::size_t size = sizeof(std::uint32_t) + name.size();
        for (const std::string_view text : texts) size += sizeof(std::uint32_t) + text.size();
        std::size_t at = buffer_.size();
        buffer_.resize(at + size);
        put(at, name);
        for (const std::string_view text : texts) put(at, text);
        return true;
    }

    bool contains(std::string_view name) const {
        buildTable();
        return !slots_.empty() && slots_[slotOf(name, hashOf(name))].at != 0;
    }

    // The texts of the first row of `name`, valid until the next add(); none when
    // no row has that name.
    std::optional<Texts> find(std::string_view name) const {
        buildTable();
        if (slots_.empty()) return std::nullopt;
        const Slot& slot = slots_[slotOf(name, hashOf(name))];
        if (slot.at == 0) return std::nullopt;
        std::size_t at = slot.at - 1;
        textAt(buffer_, at);  // the name
        return textsAt(at);
    }
    // The same for a caller that looks names up in about the order of their first
    // rows: `guess` is where its walk stands (0 at its start). The name held next
    // from there is tried before the table, and `guess` moves past it when it
    // matches.
    std::optional<Texts> find(std::string_view name, std::size_t& guess) const {
        if (guess < buffer_.size()) {
            std::size_t at = guess;
            if (TextEquality()(name, textAt(buffer_, at))) {
                Texts texts = textsAt(at);
                guess = at;
                return texts;
            }
        }
        return find(name);
    }

    // Whether `a` sorts before `b`, byte by byte (letters lower-cased with
    // `noCase`, as lowerCaseWord does), a text before the longer ones it starts.
    static bool sortsBefore(std::string_view a, std::string_view b) {
        const std::size_t n = a.size() < b.size() ? a.size() : b.size();
        for (std::size_t i = 0; i < n; ++i) {
            auto x = static_cast<unsigned char>(a[i]);
            auto y = static_cast<unsigned char>(b[i]);
            if constexpr (noCase) {
                if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x | 0x20);
                if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y | 0x20);
            }
            if (x != y) return x < y;
        }
        return a.size() < b.size();
    }

private:
    // Each text is stored as its length (4 bytes) followed by its bytes, here at
    // `at` of the buffer sized for it; `at` moves past it.
    void put(std::size_t& at, std::string_view text) {
        const auto length = static_cast<std::uint32_t>(text.size());
        std::memcpy(buffer_.data() + at, &length, sizeof length);
        if (!text.empty()) std::memcpy(buffer_.data() + at + sizeof length, text.data(), text.size());
        at += sizeof length + text.size();
    }
    // The text stored at `at`; `at` moves past it.
    static std::string_view textAt(const std::string& buffer, std::size_t& at) {
        std::uint32_t length = 0;
        std::memcpy(&length, buffer.data() + at, sizeof length);
        const std::string_view text(buffer.data() + at + sizeof length, length);
        at += sizeof length + length;
        return text;
    }
    // The texts of the entry whose name ends at `at`; `at` moves past them.
    Texts textsAt(std::size_t& at) const {
        Texts texts;
        for (std::string_view& text : texts) text = textAt(buffer_, at);
        return texts;
    }
    static std::string_view nameAt(const std::string& buffer, std::size_t at) {
        std::size_t position = at;
        return textAt(buffer, position);
    }

    using TextHashing = std::conditional_t<noCase, NoCaseHash, TextHash>;
    using TextEquality = std::conditional_t<noCase, NoCaseEqual, std::equal_to<>>;

    // The text hash with its bits mixed once more: the table takes a slot from the
    // low bits, and names that differ only in their last letters (numbered names)
    // can share those bits of the text hash, which would crowd them into a few runs
    // of slots.
    static std::size_t hashOf(std::string_view name) {
        std::uint64_t h = TextHashing()(name);
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ull;
        h ^= h >> 33;
        return static_cast<std::size_t>(h);
    }

    // A name is held as 1 + the offset of its entry in the buffer, beside its hash,
    // in an open-addressed table (at most half full, linear probing); 0 is a free
    // slot.
    struct Slot {
        std::size_t hash = 0;
        std::size_t at = 0;
    };

    // The table of the names held, built once (a cache of the buffer: lookups
    // that need it build it).
    void buildTable() const {
        if (!rising_) return;
        rising_ = false;
        grow(reserved_ > held_ ? reserved_ : held_);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = 0; at < buffer_.size();) {
            const std::size_t start = at;
            const std::size_t hash = hashOf(textAt(buffer_, at));
            textsAt(at);
            std::size_t slot = hash & mask;
            while (slots_[slot].at != 0) slot = (slot + 1) & mask;
            slots_[slot] = {hash, start + 1};
        }
    }
    void grow(std::size_t names) const {
        std::size_t slots = 16;
        while (slots < 2 * names) slots *= 2;
        if (slots > slots_.size()) rehash(slots);
    }

    // The slot holding `name`, or the free slot where it would go.
    std::size_t slotOf(std::string_view name, std::size_t hash) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const Slot& held = slots_[slot];
            if (held.at == 0 || (held.hash == hash && TextEquality()(name, nameAt(buffer_, held.at - 1))))
                return slot;
        }
    }
    void rehash(std::size_t size) const {
        std::vector<Slot> old(size);
        old.swap(slots_);
        const std::size_t mask = size - 1;
        for (const Slot& held : old) {
            if (held.at == 0) continue;
            std::size_t slot = held.hash & mask;
            while (slots_[slot].at != 0) slot = (slot + 1) & mask;
            slots_[slot] = held;
        }
    }

    std::string buffer_;
    mutable std::vector<Slot> slots_;  // a power of two in size, or none
    mutable bool rising_ = true;       // no table yet: the names so far rise
    std::size_t held_ = 0;
    std::size_t reserved_ = 0;
    std::size_t lastAt_ = 0;  // the entry of the last name held
};

// A set of names, matched as FirstRowTexts matches them.
template <bool noCase>
using NameSet = FirstRowTexts<noCase, 0>;

}  // namespace kv3d
