// The flat set of names matched without regard to case.
#include "base/nocase_lookup.h"

namespace kv3d {

void NoCaseNames::clear() {
    text_.clear();
    names_.clear();
    slots_.clear();
}

// Doubles from 16 to at least twice the count: 100 names need 200 slots and get 256. A table
// already that large is left alone, so nothing shrinks.
void NoCaseNames::reserve(std::size_t names) {
    names_.reserve(names);
    std::size_t slots = 16;
    while (slots < 2 * names) slots *= 2;
    if (slots > slots_.size()) rehash(slots);
}

bool NoCaseNames::insert(std::string_view name) {
    // Growing comes before the probe, since a rehash would invalidate the slot found. The ninth
    // name needs 18 slots, so 16 become 32.
    if (2 * (names_.size() + 1) > slots_.size()) rehash(slots_.empty() ? 16 : 2 * slots_.size());
    const std::size_t hash = NoCaseHash{}(name);
    const std::size_t slot = slotOf(name, hash);
    if (slots_[slot] != kEmpty) return false;
    names_.push_back({hash, text_.size(), name.size()});
    text_.append(name);
    slots_[slot] = static_cast<std::uint32_t>(names_.size());
    return true;
}

bool NoCaseNames::contains(std::string_view name) const {
    // A table without slots must not reach slotOf, whose mask would wrap round and index past the
    // end.
    return !slots_.empty() && slots_[slotOf(name, NoCaseHash{}(name))] != kEmpty;
}

// The probe ends only at a match or an empty slot, so the table must never be full.
std::size_t NoCaseNames::slotOf(std::string_view name, std::size_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t held = slots_[slot];
        if (held == kEmpty) return slot;
        const Name& entry = names_[held - 1];
        if (entry.hash == hash &&
            equalsNoCase(std::string_view(text_).substr(entry.start, entry.size), name))
            return slot;
    }
}

// The held names are already distinct, so each needs just a free slot, found from its stored hash
// without reading the text.
void NoCaseNames::rehash(std::size_t slots) {
    slots_.assign(slots, kEmpty);
    const std::size_t mask = slots - 1;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        std::size_t slot = names_[i].hash & mask;
        while (slots_[slot] != kEmpty) slot = (slot + 1) & mask;
        slots_[slot] = static_cast<std::uint32_t>(i + 1);
    }
}

}  // namespace kv3d
