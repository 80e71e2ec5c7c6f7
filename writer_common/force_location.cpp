#include "writer_common/force_location.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "base/text.h"
#include "conversion/conversion.h"
#include "platform/text_file.h"

namespace kv3d {

namespace {

// A text read as an integer the way the C library reads one: leading digits after
// optional blanks and a sign, 0 when there are none.
long leadingInteger(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

// True when the whole text (after optional leading white space) is an integer
// that fits an int; the empty text is none.
bool wholeInteger(const std::string& text, long& value) {
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(start, &end, 10);
    if (end == start || *end != '\0' || errno == ERANGE) return false;
    if (v < INT_MIN || v > INT_MAX) return false;
    value = v;
    return true;
}

struct LocationRule {
    long code;
    long highest;        // the largest location the code accepts
    const char* prefix;  // the message up to the quoted value
};

constexpr LocationRule kRules[] = {
    {force_dof::kBendingStress, 8,
     "You must specify a location value between 1 and 8 for bending stress and bending strain."},
    {force_dof::kBendingStrain, 8,
     "You must specify a location value between 1 and 8 for bending stress and bending strain."},
    {force_dof::kPressure, 2,
     "You must specify a location value of 1 (Internal) or 2 (External) for Pressure Location."},
};

}  // namespace

bool checkForceLocation(Conversion& conversion, TextFile& out, const Menu& menu,
                        std::string_view dof, std::string_view location, int row) {
    if (dof.empty()) return true;
    const long code = leadingInteger(std::string(dof));
    if (code != force_dof::kBendingStress && code != force_dof::kVonMisesStress &&
        code != force_dof::kBendingStrain && code != force_dof::kPressure)
        return true;

    for (const LocationRule& rule : kRules) {
        if (rule.code != code) continue;
        const std::string text(location);
        long value = 0;
        if (text.empty()) break;  // reads as 0: accepted
        if (!wholeInteger(text, value)) {
            // A text that is not a number is quoted as it stands.
            conversion.log.error(menu, row,
                                 format("%s '%s' is an invalid value.\n", rule.prefix, text.c_str()));
            return false;
        }
        if (value > rule.highest) {
            conversion.log.error(menu, row,
                                 format("%s '%d' is an invalid value.\n", rule.prefix,
                                        static_cast<int>(value)));
            return false;
        }
        break;
    }
    out.put(", LOCATION=");
    out.put(location);
    return true;
}

}  // namespace kv3d
