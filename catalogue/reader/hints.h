// Hints for names the reader does not know: the nearest name the module's
// catalogue knows, as a compiler suggests one ("did you mean ...?"). A hint goes
// to the user beside a reader's finding, never into a keyword file.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "catalogue/model.h"

namespace kv3d {

// The closest of `names` to `name` within two edits (letter case aside), or one
// equal to it but for blanks; empty when none is. Of equally close names the
// first. `name` itself (without regard to case) is not a hint.
std::string nearestName(std::string_view name, std::span<const char* const> names);

// "did you mean "X"?" for the nearest name, empty when there is none.
std::string didYouMean(std::string_view name, std::span<const char* const> names);

// Where a menu of this name exists in other versions: "the catalogue has it in
// version 1" ("in versions 1 and 2", ...); empty when no menu has the name.
std::string otherVersions(std::string_view name, std::span<const Menu> menus);

}  // namespace kv3d
