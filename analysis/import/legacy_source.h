// What every analysis import conversion shares: reading its legacy source menu
// through the menu-data check, and reading numbers out of resolved texts.
#pragma once

#include <string>

#include "conversion/writer_state.h"
#include "validation/value_check.h"

namespace kv3d {

struct Conversion;
struct Menu;

enum class SourceState {
    NoData,    // the legacy menu holds no data: nothing to convert
    Failed,    // the menu-data check failed and logged its ERROR: the menu keeps its data
    Resolved,  // `values` holds the resolved rows
};

struct LegacySource {
    const Menu* menu = nullptr;
    MenuValues values;
};

SourceState readLegacySource(Conversion& conversion, int menuId, LegacySource& source);
// Empties the source menu once its data has been moved.
void finishLegacySource(Conversion& conversion, const LegacySource& source);

// A text read by its leading number as the C library reads it; 0 when it has none
// (the real: leadingReal of validation/value_check.h).
long long leadingInteger(const std::string& text);

}  // namespace kv3d
