#include "writer_common/mode_ranges.h"

#include <string>

#include "base/text.h"
#include "conversion/conversion.h"
#include "platform/text_file.h"
#include "writer_common/element_sets.h"
#include "writer_common/items.h"

namespace kv3d {

namespace {

// A range first-last or first-last-step with no part left empty.
bool wellFormed(const RangeParts& parts) {
    if (parts.first.empty() || parts.second.empty()) return false;
    if (!parts.hasThird) return true;
    return !parts.third.empty() && parts.third.find('-') == std::string_view::npos;
}

}  // namespace

bool printModeRanges(Conversion& conversion, TextFile& out, std::string_view text,
                     const Menu& menu, int row) {
    // Items are cut at every comma and blank, so runs of them need no normalising.
    bool result = true;
    std::size_t pos = 0;
    std::string_view item;
    RangeParts parts;
    while (nextItem(text, pos, item)) {
        const bool range = parseRange(item, parts);
        if (range && !wellFormed(parts)) {
            conversion.log.error(menu, row,
                                 format("'%s' is not a valid mode range.", std::string(item).c_str()));
            result = false;
            continue;
        }
        printRangeItem(conversion, out, item, range ? &parts : nullptr);
    }
    return result;
}

}  // namespace kv3d
