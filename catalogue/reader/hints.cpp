/*
 * Suggests replacements for a name that was not recognised, working only on the names and menus
 * passed in. nearestName() ranks candidates: 0 for a name that differs in blanks alone, otherwise
 * the capped edit distance; didYouMean() puts its answer into words. otherVersions() stands apart
 * and collects the versions of menus bearing the same name. An empty result from any of them means
 * there is nothing to suggest.
 */
#include "catalogue/reader/hints.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "base/text.h"

namespace kv3d {

namespace {

constexpr std::size_t kMostEdits = 2;

// The cast to unsigned char matters: std::toupper is undefined for negative values, which a plain
// char above 127 may hold.
char folded(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string withoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\t') out += folded(c);
    return out;
}

// The edit distance of a and b (letter case aside) when it is at most
// kMostEdits, else kMostEdits + 1: a band of the table around its diagonal.
std::size_t distance(std::string_view a, std::string_view b) {
    const std::size_t far = kMostEdits + 1;
    // Each edit changes the length by at most one, so lengths 4 and 7 need three edits and are out
    // of reach. Past this test the band of the last row reaches b.size().
    if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > kMostEdits) return far;
    std::vector<std::size_t> previous(b.size() + 1), current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        const std::size_t from = i > kMostEdits ? i - kMostEdits : 1;
        const std::size_t to = std::min(b.size(), i + kMostEdits);
        // Cells outside the band must read as out of reach, and after the swap this row still
        // holds older values.
        current.assign(b.size() + 1, far);
        current[0] = i;
        std::size_t best = current[0];
        for (std::size_t j = from; j <= to; ++j) {
            const std::size_t substitute = previous[j - 1] + (folded(a[i - 1]) == folded(b[j - 1]) ? 0 : 1);
            current[j] = std::min({substitute, previous[j] + 1, current[j - 1] + 1, far});
            best = std::min(best, current[j]);
        }
        // Later rows build on this one and costs never shrink, so no path can come back under the
        // limit.
        if (best >= far) return far;
        previous.swap(current);
    }
    return std::min(previous[b.size()], far);
}

}  // namespace

std::string nearestName(std::string_view name, std::span<const char* const> names) {
    const std::string bare = withoutBlanks(name);
    std::string best;
    std::size_t bestDistance = kMostEdits + 1;
    for (const char* candidate : names) {
        if (!candidate || equalsNoCase(candidate, name)) continue;
        // "Node  Set" against "NodeSet" gives 0 here; distance() counts each blank as an edit.
        std::size_t d = withoutBlanks(candidate) == bare ? 0 : distance(name, candidate);
        if (d < bestDistance) {
            bestDistance = d;
            best = candidate;
        }
    }
    return best;
}

std::string didYouMean(std::string_view name, std::span<const char* const> names) {
    const std::string nearest = nearestName(name, names);
    return nearest.empty() ? std::string() : "did you mean \"" + nearest + "\"?";
}

std::string otherVersions(std::string_view name, std::span<const Menu> menus) {
    std::vector<int> versions;
    for (const Menu& menu : menus)
        if (equalsNoCase(menu.name, name)) versions.push_back(menu.version);
    if (versions.empty()) return {};
    // std::unique drops only neighbouring duplicates, so the sort must come first.
    std::sort(versions.begin(), versions.end());
    versions.erase(std::unique(versions.begin(), versions.end()), versions.end());
    std::string list;
    for (std::size_t i = 0; i < versions.size(); ++i) {
        // Versions 1, 2 and 3 give "1, 2 and 3".
        if (i > 0) list += i + 1 == versions.size() ? " and " : ", ";
        list += std::to_string(versions[i]);
    }
    return std::string("the catalogue has it in version") + (versions.size() > 1 ? "s " : " ") + list;
}

}  // namespace kv3d
