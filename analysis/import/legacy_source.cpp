#include "analysis/import/legacy_source.h"

#include <climits>
#include <cstdlib>

#include "catalogue/reader/import_access.h"
#include "conversion/conversion.h"
#include "writer_common/menu_access.h"

namespace kv3d {

SourceState readLegacySource(Conversion& conversion, int menuId, LegacySource& source) {
    source.menu = findMenu(conversion, menuId);
    source.values.clear();
    if (!holdsData(conversion, source.menu)) return SourceState::NoData;
    if (!menuData(conversion, *source.menu, source.values)) return SourceState::Failed;
    return SourceState::Resolved;
}

void finishLegacySource(Conversion& conversion, const LegacySource& source) {
    if (source.menu) emptyMenu(conversion, *source.menu);
}

long long leadingInteger(const std::string& text) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return value;
}

}  // namespace kv3d
