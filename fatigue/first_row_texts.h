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
#include <unordered_set>

#include "base/text.h"
#include "base/text_keys.h"

namespace kv3d {

// Names match without regard to letter case with `noCase` (as equalsNoCase
// compares), byte for byte without.
template <bool noCase, std::size_t count>
class FirstRowTexts {
public:
    using Texts = std::array<std::string_view, count>;

    FirstRowTexts() : names_(0, Hash{&buffer_}, Equal{&buffer_}) {}
    FirstRowTexts(const FirstRowTexts&) = delete;
    FirstRowTexts& operator=(const FirstRowTexts&) = delete;

    void reserve(std::size_t names) { names_.reserve(names); }

    // Keeps the texts of the row of `name` unless a row of that name came before.
    void add(std::string_view name, const Texts& texts) {
        if (names_.find(name) != names_.end()) return;
        const std::size_t at = buffer_.size();
        append(name);
        for (const std::string_view text : texts) append(text);
        names_.insert(at);
    }

    // The texts of the first row of `name`, valid until the next add(); none when
    // no row has that name.
    std::optional<Texts> find(std::string_view name) const {
        const auto found = names_.find(name);
        if (found == names_.end()) return std::nullopt;
        std::size_t at = *found;
        textAt(buffer_, at);  // the name
        Texts texts;
        for (std::string_view& text : texts) text = textAt(buffer_, at);
        return texts;
    }

private:
    // Each text is stored as its length (4 bytes) followed by its bytes.
    void append(std::string_view text) {
        const auto length = static_cast<std::uint32_t>(text.size());
        buffer_.append(reinterpret_cast<const char*>(&length), sizeof length);
        buffer_.append(text);
    }
    // The text stored at `at`; `at` moves past it.
    static std::string_view textAt(const std::string& buffer, std::size_t& at) {
        std::uint32_t length = 0;
        std::memcpy(&length, buffer.data() + at, sizeof length);
        const std::string_view text(buffer.data() + at + sizeof length, length);
        at += sizeof length + length;
        return text;
    }
    static std::string_view nameAt(const std::string& buffer, std::size_t at) {
        std::size_t position = at;
        return textAt(buffer, position);
    }

    using TextHashing = std::conditional_t<noCase, NoCaseHash, TextHash>;
    using TextEquality = std::conditional_t<noCase, NoCaseEqual, std::equal_to<>>;

    // A name is held as the offset of its entry in the buffer. (The hash is not
    // noexcept, so the set keeps each name's hash beside its offset.)
    struct Hash {
        using is_transparent = void;
        const std::string* buffer;
        std::size_t operator()(std::string_view name) const { return TextHashing()(name); }
        std::size_t operator()(std::size_t at) const { return TextHashing()(nameAt(*buffer, at)); }
    };
    struct Equal {
        using is_transparent = void;
        const std::string* buffer;
        bool operator()(std::size_t a, std::size_t b) const {
            return TextEquality()(nameAt(*buffer, a), nameAt(*buffer, b));
        }
        bool operator()(std::string_view a, std::size_t b) const { return TextEquality()(a, nameAt(*buffer, b)); }
        bool operator()(std::size_t a, std::string_view b) const { return TextEquality()(nameAt(*buffer, a), b); }
    };

    std::string buffer_;
    std::unordered_set<std::size_t, Hash, Equal> names_;
};

}  // namespace kv3d
