/*
 * Reduces an analysis job's catalogue to what a picture needs: title, water depth, vessel
 * positions, nodes, and elements as pairs of node indices, all within a point budget. The order of
 * reading matters: directly defined nodes come first, then the generation lines that look up their
 * ends among them, then the elements, which need both. Nodes knows the whole model, KeptNodes only
 * the part copied to the summary. Generated nodes are not stored one by one; their positions are
 * computed from their line on request. Node, line and element rows that cannot be used are counted
 * in the summary.
 */
#include "entry/model_summary.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalogue/tables/ids.h"
#include "writer_common/menu_access.h"

namespace kv3d {

using namespace ids::analysis;

namespace {

using Numbers = std::vector<std::optional<double>>;

// A number as the job spells it: blanks around it allowed, a Fortran exponent
// ("1.5D3") read as one.
std::optional<double> number(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    // std::from_chars does not accept a leading plus sign, so it is dropped here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    char buffer[64];
    // Text of 64 characters or more counts as unreadable, which keeps the copy below inside the
    // buffer.
    if (text.empty() || text.size() >= sizeof buffer) return std::nullopt;
    std::size_t n = 0;
    for (char c : text) buffer[n++] = (c == 'd' || c == 'D') ? 'e' : c;
    double value = 0;
    const auto [end, ec] = std::from_chars(buffer, buffer + n, value);
    // The whole text must be used up, so "12abc" is no number. The finite test turns away "inf"
    // and "nan", which std::from_chars accepts.
    if (ec != std::errc() || end != buffer + n || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Lets a whole number through however it was spelled: "5.0" and "5D0" give 5, while 5.5 or a
// missing value gives none.
std::optional<long> integer(const std::optional<double>& value) {
    if (!value || std::fabs(*value) > 1e15 || std::floor(*value) != *value) return std::nullopt;
    return static_cast<long>(*value);
}

// A column's resolved values read as numbers, with the column's default for rows
// past its end; none when the column does not resolve.
struct NumberColumn {
    // One entry per row; a cell that is not a number is kept as none, so that the index still
    // matches the row.
    Numbers values;
    std::optional<double> past;  // the value of a row past the column's end
    // To be checked before the values are used: false when the column did not resolve.
    bool ok = false;

    // Any row may be asked for. Past the end the answer is the column's default, or none if it has
    // no readable default.
    std::optional<double> operator[](std::size_t row) const {
        return row < values.size() ? values[row] : past;
    }
};

NumberColumn readNumbers(const Conversion& conversion, const Menu& menu, std::size_t position) {
    NumberColumn column;
    column.ok = visitResolvedColumn(conversion, menu, position,
                                    [&](std::string_view value) { column.values.push_back(number(value)); });
    if (column.ok && menu.columns[position].defaultText) column.past = number(menu.columns[position].defaultText);
    return column;
}

// Counts by the longest column, so a row is not lost because one of its columns is shorter;
// readNumbers() supplies the default for the cells that column lacks.
std::size_t rowsOf(const Conversion& conversion, const Menu& menu) {
    std::size_t rows = 0;
    for (std::size_t c = 0; c < menu.columns.size(); ++c)
        rows = std::max(rows, conversion.catalogue.cells(menu, c).size());
    return rows;
}

// Null also for a menu that holds no data, which leaves callers a single test.
const Menu* menuWithData(const Conversion& conversion, int id) {
    const Menu* menu = findMenu(conversion, id);
    return holdsData(conversion, menu) ? menu : nullptr;
}

struct Point {
    double x = 0, y = 0, z = 0;
};

// A generation line whose end nodes are defined directly: the nodes start + k *
// step for 0 < k < intervals, placed evenly between the end nodes.
struct Line {
    // A line from 10 with step 5 and 4 intervals ends at 30 and generates 15, 20 and 25. The step
    // may be negative but not 0, and there is at least one interval: at() divides by the intervals
    // and Nodes::locate() by the step. readNodeLines() checks both before it builds a line.
    long start = 0;
    long step = 1;
    long intervals = 0;
    Point from, to;

    // With a negative step the start is the higher end: from 30 with step -5 and 4 intervals,
    // low() is 10 and high() is 30.
    long low() const { return std::min(start, start + step * intervals); }
    long high() const { return std::max(start, start + step * intervals); }
    long numberAt(long k) const { return start + step * k; }
    Point at(long k) const {
        const double t = static_cast<double>(k) / static_cast<double>(intervals);
        return Point{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
    }
};

// All nodes of the model, direct ones by number and generated ones by their lines. index() has to
// run after the last addLine() and before locate(), which searches the sorted order and not the
// lines themselves.
class Nodes {
public:
    // The first definition of a number stands. For a repeated number emplace() inserts nothing,
    // and the point is dropped so that the two vectors stay in step with the map.
    void define(long number, Point point) {
        if (direct_.emplace(number, directPoints_.size()).second) {
            directPoints_.push_back(point);
            directNumbers_.push_back(number);
        }
    }
    std::size_t directCount() const { return directPoints_.size(); }
    long directNumber(std::size_t i) const { return directNumbers_[i]; }
    const Point& directPoint(std::size_t i) const { return directPoints_[i]; }
    std::optional<Point> direct(long number) const {
        const auto it = direct_.find(number);
        if (it == direct_.end()) return std::nullopt;
        return directPoints_[it->second];
    }
    bool isDirect(long number) const { return direct_.count(number) != 0; }

    void addLine(const Line& line) { lines_.push_back(line); }
    const std::vector<Line>& lines() const { return lines_; }
    // Sorts indices rather than the lines, because lines() must keep the order of the input for
    // the node sequence in summarizeModel().
    void index() {
        byLow_.resize(lines_.size());
        for (std::size_t i = 0; i < lines_.size(); ++i) byLow_[i] = i;
        std::sort(byLow_.begin(), byLow_.end(),
                  [&](std::size_t a, std::size_t b) { return lines_[a].low() < lines_[b].low(); });
    }

    // Where node `number` stands: defined directly, or generated on a line (the
    // first of the nearest lines that starts below it and holds it).
    std::optional<Point> locate(long number, bool& generated) const {
        generated = false;
        if (auto point = direct(number)) return point;
        // Finds the first line that starts above `number`. The candidates are those before it, and
        // walking backwards tries the nearest start first.
        auto it = std::upper_bound(byLow_.begin(), byLow_.end(), number,
                                   [&](long n, std::size_t i) { return n < lines_[i].low(); });
        // At most 16 lines are tried, which bounds the cost of a lookup where many lines overlap.
        // A node held only by a line further back is reported as not found.
        for (int tried = 0; it != byLow_.begin() && tried < 16; ++tried) {
            const Line& line = lines_[*--it];
            // The ends are left out because they are direct nodes, already answered above.
            if (number <= line.low() || number >= line.high()) continue;
            const long offset = number - line.start;
            // On the line from 10 with step 5, node 17 has offset 7 and is not generated, while
            // node 20 has offset 10 and is k = 2. With a negative step both signs cancel: 20 seen
            // from 30 with step -5 gives -10 / -5 = 2.
            if (offset % line.step != 0) continue;
            generated = true;
            return line.at(offset / line.step);
        }
        return std::nullopt;
    }

private:
    // Node number to its index, valid in both directPoints_ and directNumbers_.
    std::unordered_map<long, std::size_t> direct_;
    std::vector<Point> directPoints_;
    std::vector<long> directNumbers_;
    std::vector<Line> lines_;
    // Indices into lines_, ordered by low(); filled by index().
    std::vector<std::size_t> byLow_;
};

// The summary's nodes, each number once.
class KeptNodes {
public:
    explicit KeptNodes(ModelSummary& summary) : summary_(summary) {}
    // Returns the node's index in summary.nodes, which is what the elements store. A number
    // already present keeps its first point and flag. While this object is in use, summary.nodes
    // must grow only through here, or the indices no longer match.
    std::size_t add(long number, const Point& p, bool generated) {
        const auto [it, inserted] = index_.emplace(number, summary_.nodes.size());
        if (inserted) summary_.nodes.push_back(ModelNode{number, p.x, p.y, p.z, generated});
        return it->second;
    }
    bool has(long number) const { return index_.count(number) != 0; }
    // Throws for a number that was not added, so ask has() first.
    std::size_t at(long number) const { return index_.at(number); }

private:
    ModelSummary& summary_;
    std::unordered_map<long, std::size_t> index_;
};

// The name column sets the number of rows. If any of the four columns does not resolve there are
// no vessels at all, and nothing is counted; a single row with an unreadable coordinate is skipped
// and counted.
void readVessels(const Conversion& conversion, ModelSummary& summary) {
    const Menu* menu = menuWithData(conversion, menu::kVesselInitialPosition);
    if (!menu) return;
    std::vector<std::string> names;
    if (!visitResolvedColumn(conversion, *menu, column::VesselInitialPosition::kVessel,
                             [&](std::string_view name) { names.emplace_back(name); }))
        return;
    const NumberColumn x = readNumbers(conversion, *menu, column::VesselInitialPosition::kX);
    const NumberColumn y = readNumbers(conversion, *menu, column::VesselInitialPosition::kY);
    const NumberColumn z = readNumbers(conversion, *menu, column::VesselInitialPosition::kZ);
    if (!x.ok || !y.ok || !z.ok) return;
    for (std::size_t r = 0; r < names.size(); ++r) {
        if (!x[r] || !y[r] || !z[r]) {
            ++summary.unreadableRows;
            continue;
        }
        summary.vessels.push_back(VesselPosition{names[r], *x[r], *y[r], *z[r]});
    }
}

void readDirectNodes(const Conversion& conversion, ModelSummary& summary, Nodes& nodes) {
    const Menu* menu = menuWithData(conversion, menu::kNodesDefineDirectly);
    if (!menu) return;
    const NumberColumn number = readNumbers(conversion, *menu, column::NodesDefineDirectly::kNode);
    const NumberColumn x = readNumbers(conversion, *menu, column::NodesDefineDirectly::kXCoordinate);
    const NumberColumn y = readNumbers(conversion, *menu, column::NodesDefineDirectly::kYCoordinate);
    const NumberColumn z = readNumbers(conversion, *menu, column::NodesDefineDirectly::kZCoordinate);
    const std::size_t rows = rowsOf(conversion, *menu);
    // Counts every row of the menu, including those found unreadable below and those that repeat a
    // number.
    summary.nodesDefined = static_cast<long>(rows);
    if (!number.ok || !x.ok || !y.ok || !z.ok) {
        summary.unreadableRows += static_cast<long>(rows);
        return;
    }
    for (std::size_t r = 0; r < rows; ++r) {
        const std::optional<long> n = integer(number[r]);
        if (!n || !x[r] || !y[r] || !z[r]) {
            ++summary.unreadableRows;
            continue;
        }
        nodes.define(*n, Point{*x[r], *y[r], *z[r]});
    }
}

// Needs the direct nodes to be complete, since a line's ends are looked up among them.
void readNodeLines(const Conversion& conversion, ModelSummary& summary, Nodes& nodes) {
    const Menu* menu = menuWithData(conversion, menu::kNodesGenerateOnALine);
    if (!menu) return;
    const NumberColumn start = readNumbers(conversion, *menu, column::NodesGenerateOnALine::kStartNode);
    const NumberColumn end = readNumbers(conversion, *menu, column::NodesGenerateOnALine::kEndNode);
    const NumberColumn step = readNumbers(conversion, *menu, column::NodesGenerateOnALine::kIncrement);
    const std::size_t rows = rowsOf(conversion, *menu);
    if (!start.ok || !end.ok || !step.ok) {
        summary.nodeLinesNotPlaced += static_cast<long>(rows);
        return;
    }
    for (std::size_t r = 0; r < rows; ++r) {
        const std::optional<long> a = integer(start[r]);
        const std::optional<long> b = integer(end[r]);
        const std::optional<long> s = integer(step[r]);
        // Only direct nodes serve as ends: a line that ends on a node generated by another line is
        // counted as not placed.
        const std::optional<Point> from = a ? nodes.direct(*a) : std::nullopt;
        const std::optional<Point> to = b ? nodes.direct(*b) : std::nullopt;
        // The zero test must come before the division. From 10 to 30 with step 5 there are 4
        // intervals. From 10 to 32 leaves a remainder and is rejected, and so is 30 to 10 with
        // step 5, whose quotient of -4 shows a step leading away from the end. Equal ends give 0
        // and fail too.
        if (!from || !to || !s || *s == 0 || (*b - *a) % *s != 0 || (*b - *a) / *s < 1) {
            ++summary.nodeLinesNotPlaced;
            continue;
        }
        Line line{*a, *s, (*b - *a) / *s, *from, *to};
        summary.nodesGenerated += line.intervals - 1;
        nodes.addLine(line);
    }
    nodes.index();
}

struct ElementRow {
    long number, first, last;
};

// Returns the elements whose two end nodes can both be found, still as node numbers. The positions
// are dropped here and looked up again for the elements that are drawn, because which nodes are
// kept is decided later.
std::vector<ElementRow> readElements(const Conversion& conversion, ModelSummary& summary, const Nodes& nodes) {
    std::vector<ElementRow> placed;
    const Menu* menu = menuWithData(conversion, menu::kElementsDefineDirectly);
    if (!menu) return placed;
    const NumberColumn number = readNumbers(conversion, *menu, column::ElementsDefineDirectly::kElement);
    const NumberColumn first = readNumbers(conversion, *menu, column::ElementsDefineDirectly::kFirstNode);
    const NumberColumn last = readNumbers(conversion, *menu, column::ElementsDefineDirectly::kLastNode);
    const std::size_t rows = rowsOf(conversion, *menu);
    summary.elementsDefined = static_cast<long>(rows);
    if (!number.ok || !first.ok || !last.ok) {
        summary.unreadableRows += static_cast<long>(rows);
        return placed;
    }
    for (std::size_t r = 0; r < rows; ++r) {
        const std::optional<long> e = integer(number[r]);
        const std::optional<long> a = integer(first[r]);
        const std::optional<long> b = integer(last[r]);
        if (!e || !a || !b) {
            ++summary.unreadableRows;
            continue;
        }
        bool generated = false;
        if (!nodes.locate(*a, generated) || !nodes.locate(*b, generated)) {
            ++summary.elementsNotPlaced;
            continue;
        }
        placed.push_back(ElementRow{*e, *a, *b});
    }
    return placed;
}

}  // namespace

ModelSummary summarizeModel(const Conversion& conversion, std::size_t maxPoints) {
    ModelSummary summary;
    if (const Menu* title = menuWithData(conversion, menu::kTitleSpecify))
        visitResolvedColumn(conversion, *title, column::TitleSpecify::kTitle, [&](std::string_view text) {
            // Takes the first title line that is not empty.
            if (summary.title.empty()) summary.title = text;
        });
    if (const Menu* ocean = menuWithData(conversion, menu::kOceanProperties)) {
        const NumberColumn depth = readNumbers(conversion, *ocean, column::OceanProperties::kWaterDepth);
        // The depth is taken from the first row, or from the column's default when there is no
        // such row.
        if (depth.ok && depth[0]) summary.waterDepth = *depth[0];
    }
    readVessels(conversion, summary);
    if (const Menu* cables = menuWithData(conversion, menu::kCablesDefineCables))
        summary.cables = static_cast<long>(rowsOf(conversion, *cables));
    if (const Menu* generate = menuWithData(conversion, menu::kElementsGenerate))
        summary.elementGenerationRows = static_cast<long>(rowsOf(conversion, *generate));

    Nodes nodes;
    readDirectNodes(conversion, summary, nodes);
    readNodeLines(conversion, summary, nodes);
    const std::vector<ElementRow> elements = readElements(conversion, summary, nodes);

    // The nodes in order: defined directly, then each line's generated nodes. When
    // they are more than the points allowed, every k-th is kept (half the points),
    // and the other half goes to the nodes of every m-th element.
    const std::size_t budget = std::max<std::size_t>(maxPoints, 4);
    // The length of the whole node sequence. A generated number that is also defined directly
    // counts twice here, though it is kept once at most.
    const double total = static_cast<double>(nodes.directCount()) + static_cast<double>(summary.nodesGenerated);
    const bool thinNodes = total > static_cast<double>(budget);
    const std::size_t markBudget = thinNodes ? budget / 2 : budget;
    // Rounded up, so that no more than `markBudget` positions fall on the stride. With 5000 nodes
    // and a budget of 1000, half is 500 and every 10th node is kept.
    const long stride = thinNodes ? static_cast<long>(std::ceil(total / static_cast<double>(markBudget))) : 1;

    KeptNodes kept(summary);
    long position = 0;  // in the whole sequence
    for (std::size_t i = 0; i < nodes.directCount(); ++i, ++position)
        if (position % stride == 0) kept.add(nodes.directNumber(i), nodes.directPoint(i), false);
    for (const Line& line : nodes.lines()) {
        const long count = line.intervals - 1;
        // Continues the stride across line ends. With stride 10 and 23 nodes already passed, k is
        // 7, which is position 30. The outer remainder gives 0 instead of a full stride when the
        // line begins exactly on it.
        long k = (stride - position % stride) % stride;  // first k (0-based) on the stride
        for (; k < count && summary.nodes.size() < budget; k += stride) {
            const long n = line.numberAt(k + 1);
            // A direct definition takes precedence over a generated node of the same number.
            if (!nodes.isDirect(n)) kept.add(n, line.at(k + 1), true);
        }
        // Advances by the whole line, whether or not its nodes were kept, so that the next line
        // starts at its true position.
        position += count;
    }

    // What the budget leaves for end nodes not kept so far.
    const std::size_t room = budget > summary.nodes.size() ? budget - summary.nodes.size() : 0;
    const bool thinElements = thinNodes || elements.size() > budget;
    // An element can add two nodes, so half the room is the number that surely fits. At least 1,
    // because the next step divides by it.
    const std::size_t elementBudget = thinElements ? std::max<std::size_t>(room / 2, 1) : elements.size();
    // Division rounded up: 2000 elements with room for 500 nodes give a budget of 250 and so every
    // 8th element.
    const std::size_t every =
        elements.empty() ? 1 : (elements.size() + elementBudget - 1) / elementBudget;
    for (std::size_t i = 0; i < elements.size(); i += every) {
        const ElementRow& e = elements[i];
        std::size_t ends[2];
        const long numbers[2] = {e.first, e.last};
        bool ok = true;
        for (int j = 0; j < 2 && ok; ++j) {
            // A node already kept costs nothing, so such an element can still be added when the
            // budget is used up.
            if (kept.has(numbers[j])) {
                ends[j] = kept.at(numbers[j]);
                continue;
            }
            bool generated = false;
            const std::optional<Point> p = nodes.locate(numbers[j], generated);
            // Once the budget is full, an element that needs a new node is left out. If only its
            // second end fails, the first stays in the summary as a plain node.
            ok = p && summary.nodes.size() < budget;
            if (ok) ends[j] = kept.add(numbers[j], *p, generated);
        }
        if (ok) summary.elements.push_back(ModelElement{e.number, ends[0], ends[1]});
    }
    // The last comparison catches elements left out for lack of room even though every one was
    // tried.
    summary.thinned = thinNodes || every > 1 || summary.elements.size() < elements.size();
    return summary;
}

}  // namespace kv3d
