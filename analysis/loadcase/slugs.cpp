#include "analysis/loadcase/slugs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <unordered_map>

#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "writer_common/menu_access.h"

namespace kv3d {

using namespace ids::analysis;

namespace {

float readFloat(const std::string& text) { return static_cast<float>(std::strtod(text.c_str(), nullptr)); }

// One slug of the timing table.
struct Slug {
    float start = 0;
    float clear = 0;
    std::size_t group = 0;     // index of its set among the sets met
    std::size_t position = 0;  // place in its set's order (SetIndex)
};

// Overlap of slug k with an earlier slug j: k starts or clears while j is in the
// set, or k covers j entirely.
bool overlaps(const Slug& k, const Slug& j) {
    return (k.start >= j.start && k.start <= j.clear) || (k.clear >= j.start && k.clear <= j.clear) ||
           (k.start <= j.start && k.clear >= j.clear);
}

// A slug whose start or clear time is not a number overlaps nothing (every
// comparison with it fails); it stays out of the index.
bool spanKnown(const Slug& s) { return !std::isnan(s.start) && !std::isnan(s.clear); }

// The slugs of one set seen so far, for the overlap test. Every overlap of two
// slugs implies that the spans [min(start, clear), max(start, clear)] of the two
// meet, so a slug is compared only with the earlier slugs whose span meets its
// own: the set's slugs are ordered by the low end of their span once, and a tree
// of the highest high end over that order yields, for a span [a, b], every earlier
// slug whose low end is at most b and whose high end is at least a.
class SetIndex {
public:
    void add(std::size_t slug) { members_.push_back(slug); }

    // Orders the members once all are known.
    void build(std::vector<Slug>& slugs) {
        order_ = std::move(members_);
        members_.clear();
        std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
            return low(slugs[a]) < low(slugs[b]) || (low(slugs[a]) == low(slugs[b]) && a < b);
        });
        lows_.resize(order_.size());
        for (std::size_t i = 0; i < order_.size(); ++i) {
            lows_[i] = low(slugs[order_[i]]);
            slugs[order_[i]].position = i;
        }
        size_ = 1;
        while (size_ < order_.size()) size_ *= 2;
        tree_.assign(2 * size_, -std::numeric_limits<float>::infinity());
    }

    // Appends to `found` every inserted slug whose span meets the span of `slug`.
    void candidates(const Slug& slug, std::vector<std::size_t>& found) const {
        const float a = low(slug);
        const float b = high(slug);
        const std::size_t end = static_cast<std::size_t>(std::upper_bound(lows_.begin(), lows_.end(), b) - lows_.begin());
        if (end > 0) collect(1, 0, size_, end, a, found);
    }

    void insert(const Slug& value) {
        std::size_t node = value.position + size_;
        tree_[node] = high(value);
        for (node /= 2; node >= 1; node /= 2) tree_[node] = std::max(tree_[2 * node], tree_[2 * node + 1]);
    }

private:
    static float low(const Slug& s) { return std::min(s.start, s.clear); }
    static float high(const Slug& s) { return std::max(s.start, s.clear); }

    // Leaves in [0, end) of the subtree `node` (covering [from, to)) whose high end is at least a.
    void collect(std::size_t node, std::size_t from, std::size_t to, std::size_t end, float a,
                 std::vector<std::size_t>& found) const {
        if (from >= end || !(tree_[node] >= a)) return;
        if (to - from == 1) {
            found.push_back(order_[from]);
            return;
        }
        const std::size_t middle = (from + to) / 2;
        collect(2 * node, from, middle, end, a, found);
        collect(2 * node + 1, middle, to, end, a, found);
    }

    std::vector<std::size_t> members_;
    std::vector<std::size_t> order_;
    std::vector<float> lows_;
    std::size_t size_ = 1;
    std::vector<float> tree_;
};

}  // namespace

namespace {

// The timing table: start and clear time of every slug, and its set.
struct TimingTable {
    std::vector<Slug> slugs;
    std::vector<SetIndex> groups;
};

TimingTable timingTable(const std::vector<SlugRow>& rows, long long total) {
    TimingTable table;
    table.slugs.reserve(static_cast<std::size_t>(total));
    std::unordered_map<std::string, std::size_t> groupOf;  // upper-cased set name -> group
    for (const SlugRow& row : rows) {
        const float length = readFloat(row.length);
        const float speed = readFloat(row.velocity);
        const float lag = row.lag.empty() ? 0.0f : readFloat(row.lag);
        auto [it, added] = groupOf.try_emplace(toUpper(row.set), table.groups.size());
        if (added) table.groups.emplace_back();
        float start = readFloat(row.start);
        for (long long i = 0; i < row.count; ++i) {
            Slug slug;
            slug.start = start;
            slug.clear = speed != 0.0f ? start + length / speed : 1.0e10f;
            slug.group = it->second;
            if (spanKnown(slug)) table.groups[slug.group].add(table.slugs.size());
            table.slugs.push_back(slug);
            start = start + lag;
        }
    }
    for (SetIndex& group : table.groups) group.build(table.slugs);
    return table;
}

// Runs the check over the table. With a report, every row is reported; without
// one, the run stops at the first row that fails.
bool runCheck(const std::vector<SlugRow>& rows, TimingTable& table, std::string* report) {
    bool ok = true;
    std::string groupSet;
    bool groupOpen = false;
    std::size_t k = 0;
    std::vector<std::size_t> found;
    std::vector<std::size_t> overlapping;
    for (const SlugRow& row : rows) {
        const float length = readFloat(row.length);
        const float speed = readFloat(row.velocity);
        const bool still = speed == 0.0f;
        bool overlapped = false;
        if (report && !row.set.empty() && (!groupOpen || !equalsNoCase(row.set, groupSet))) {
            *report += format("\nElement set %s\n", row.set.c_str());
            *report += "Slug\t  Start\t Length\t  Speed\t  Clear\t Overlaps\n";
            groupSet = row.set;
            groupOpen = true;
        }
        for (long long i = 0; i < row.count; ++i, ++k) {
            const Slug& slug = table.slugs[k];
            if (report) {
                *report += format("%4d\t%7.3f\t%7.3f\t%7.3f\t", static_cast<int>(k + 1),
                                  static_cast<double>(slug.start), static_cast<double>(length),
                                  static_cast<double>(speed));
                if (!still) *report += format("%7.3f\t", static_cast<double>(slug.clear));
                else *report += "Infinity\t";
            }
            SetIndex& group = table.groups[slug.group];
            if (spanKnown(slug)) {
                found.clear();
                group.candidates(slug, found);
                overlapping.clear();
                for (const std::size_t j : found)
                    if (overlaps(slug, table.slugs[j])) overlapping.push_back(j);
                if (!overlapping.empty()) overlapped = true;
                if (report) {
                    std::sort(overlapping.begin(), overlapping.end());
                    for (const std::size_t j : overlapping) *report += format(" %d", static_cast<int>(j + 1));
                }
                group.insert(slug);
            }
            if (report) *report += "\n";
        }
        if (still || overlapped) {
            ok = false;
            if (!report) return false;
        }
        if (still)
            *report += "\nError:\tElement sets containing slugs must contain\n\tinternal fluid with a non-zero "
                       "velocity.\n";
        if (overlapped)
            *report += "\nError:\tSlugs in Kelvane cannot overlap with\n\tothers in the same element set.\n";
    }
    return ok;
}

}  // namespace

bool checkSlugs(const std::vector<SlugRow>& rows, std::string& report) {
    long long total = 0;
    for (const SlugRow& row : rows) total += row.count;
    report.clear();
    {
        TimingTable table = timingTable(rows, total);
        if (runCheck(rows, table, nullptr)) return true;
    }
    // A row failed: the report lists the whole table.
    report = "Errors have occurred in defining slugs. Please\ncheck the slug table below for the source of the\n"
             "problem.\n\n";
    report += format("Total number of slugs: %lld\n", total);
    TimingTable table = timingTable(rows, total);
    runCheck(rows, table, &report);
    return false;
}

bool writeSlugs(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const Menu* slugMenu = context.menu(menu::kSlugs);
    if (!holdsData(conversion, slugMenu)) return true;
    const Menu* fluidMenu = context.menu(menu::kInternalFluid_1093);
    if (!holdsData(conversion, fluidMenu)) {
        conversion.log.error(*slugMenu, "Internal Fluid data must be specified in the same analysis as Slugs.");
        return false;
    }

    out.print("\n*%s\n", "SLUG");
    MenuValues slugs;
    MenuValues fluid;
    if (!menuData(conversion, *slugMenu, slugs) || !menuData(conversion, *fluidMenu, fluid)) return false;
    // The first internal-fluid row of each set, found without regard to case.
    std::unordered_map<std::string, std::size_t> fluidRow;
    for (std::size_t r = 0; r < fluid.rows(); ++r)
        fluidRow.try_emplace(toUpper(fluid.at(column::InternalFluid_1093::kSetName, r)), r);

    bool ok = true;
    long long number = 0;  // the running slug number
    std::string velocity = "0.0";
    std::vector<SlugRow> written;
    for (std::size_t r = 0; r < slugs.rows(); ++r) {
        const int row = static_cast<int>(r) + 1;
        const std::string& set = slugs.at(column::Slugs::kSetName, r);
        const std::string& countText = slugs.at(column::Slugs::kNoOfSlugs, r);

        // A count that is not a positive integer would number the slugs backwards;
        // a row that takes the total beyond the limit is refused as well.
        long long count = 0;
        if (!leadingInteger(countText, count) || count < 1) {
            conversion.log.error(*slugMenu, row,
                                 format("The number of slugs \"%s\" is not a positive integer.", countText.c_str()));
            ok = false;
            continue;
        }
        if (count > kMaxSlugs - number) {
            conversion.log.error(*slugMenu, row,
                                 format("The number of slugs \"%s\" takes the total beyond %lld slugs.",
                                        countText.c_str(), kMaxSlugs));
            ok = false;
            continue;
        }

        if (!set.empty()) {
            const auto found = fluidRow.find(toUpper(set));
            if (found == fluidRow.end()) {
                conversion.log.error(*slugMenu,
                                     format("Element set \"%s\" does not contain internal fluid.", set.c_str()));
                return false;
            }
            out.print(" SET=%s\n", set.c_str());
            velocity = fluid.at(column::InternalFluid_1093::kVelocity, found->second);
        }
        ++number;
        out.print(" %lld, %s, %s, %s, %s", number, slugs.at(column::Slugs::kSlugLength, r).c_str(),
                  slugs.at(column::Slugs::kSlugDensity, r).c_str(), velocity.c_str(),
                  slugs.at(column::Slugs::kStartTime, r).c_str());
        if (countText != "1") {
            number += count - 1;
            out.print(", %s, %s", countText.c_str(), slugs.at(column::Slugs::kTimeLag, r).c_str());
        }
        out.put("\n");
        written.push_back(SlugRow{set, count, slugs.at(column::Slugs::kStartTime, r),
                                  slugs.at(column::Slugs::kTimeLag, r), slugs.at(column::Slugs::kSlugLength, r),
                                  velocity});
    }

    std::string report;
    if (!checkSlugs(written, report)) {
        conversion.log.error(*slugMenu, report);
        ok = false;
    }
    return ok;
}

}  // namespace kv3d
