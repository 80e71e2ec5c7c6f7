#include "analysis/loadcase/boundary.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analysis/loadcase/analysis_kind.h"
#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "validation/value_check.h"
#include "writer_common/items.h"
#include "writer_common/menu_access.h"

namespace kv3d {

using namespace ids::analysis;

namespace {

constexpr std::string_view kRelative = "FIXATION=RELATIVE";

// The single value of a one-row file-name menu; false when it cannot be resolved
// (its ERROR is logged). An empty value stays empty.
bool singleValue(Conversion& conversion, const Menu& menu, std::string& value) {
    constexpr std::size_t kFileColumn = column::BoundarySubroutineFile::kSubroutineFile;
    static_assert(column::VesselMotionDriftSubroutineFile::kSubroutineFile == kFileColumn);
    const std::optional<ValueList> values = resolveColumn(conversion, menu, kFileColumn);
    if (!values) return false;
    value = values->empty() ? std::string() : values->front();
    return true;
}

// One constant row's tail and line ending.
struct ConstantTail {
    const std::string& dof;
    const std::string& displacement;
    bool relative;
};

void endConstantLine(TextFile& out, const ConstantTail& tail) {
    if (tail.relative) out.print(", %s\n", kRelative.data());
    else out.put("\n");
}

// A node range: its text split at every dash, each dash ending one part, at most
// four parts kept. The step of a range written first-last--step is its fourth
// part and is printed with a leading minus sign.
void printRangeLine(TextFile& out, std::string_view item, const ConstantTail& tail) {
    RangeParts range;
    parseRange(item, range);
    const std::string first(range.first);
    const std::string second(range.second);
    if (!range.hasThird) {
        out.print(" GEN=%s, %s, , %s, %s", first.c_str(), second.c_str(), tail.dof.c_str(),
                  tail.displacement.c_str());
    } else {
        // The third part ends at the next dash; a fourth part, when there is one,
        // at the dash after it.
        const std::string_view rest = range.third;
        const std::size_t dash = rest.find('-');
        if (dash == std::string_view::npos) {
            const std::string third(rest);
            out.print(" GEN=%s, %s, %s, %s, %s", first.c_str(), second.c_str(), third.c_str(),
                      tail.dof.c_str(), tail.displacement.c_str());
        } else {
            const std::string_view after = rest.substr(dash + 1);
            const std::string fourth(after.substr(0, after.find('-')));
            out.print(" GEN=%s, %s, -%s, %s, %s", first.c_str(), second.c_str(), fourth.c_str(),
                      tail.dof.c_str(), tail.displacement.c_str());
        }
    }
    endConstantLine(out, tail);
}

// A range item needs a first and a last part: "10-", "10--" and "-5" are refused
// with an ERROR of the row that quotes the item. An empty part inside ("10-20--2")
// is the step's minus sign and stays valid.
bool rangeItemValid(Conversion& conversion, const Menu& menu, int row, std::string_view item) {
    if (item.front() != '-' && item.back() != '-') return true;
    conversion.log.error(menu, row,
                         format("The node range \"%s\" must have a first and a last node.",
                                std::string(item).c_str()));
    return false;
}

// A range item, checked, then printed as its GEN line.
bool printRangeItem(Conversion& conversion, TextFile& out, const Menu& menu, int row,
                    std::string_view item, const ConstantTail& tail) {
    if (!rangeItemValid(conversion, menu, row, item)) return false;
    printRangeLine(out, item, tail);
    return true;
}

// Constant row writer: node lists become one line per node, node ranges GEN lines.
// False when the menu cannot be resolved or an item was refused.
bool writeConstantRows(Conversion& conversion, TextFile& out, const Menu& menu) {
    MenuValues values;
    if (!menuData(conversion, menu, values)) return false;
    bool ok = true;
    std::string nodes;
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const int row = static_cast<int>(r) + 1;
        const std::string& entered = values.at(column::BoundaryConstant::kNode, r);
        const ConstantTail tail{values.at(column::BoundaryConstant::kDOF, r),
                                values.at(column::BoundaryConstant::kDisplacement, r),
                                values.at(column::BoundaryConstant::kFixation, r) == kRelative};
        nodes = entered;
        normaliseBlanks(nodes);
        if (nodes.find(',') != std::string::npos) {
            std::size_t pos = 0;
            std::string_view item;
            while (nextItem(nodes, pos, item)) {
                if (item.find('-') != std::string_view::npos) {
                    ok = printRangeItem(conversion, out, menu, row, item, tail) && ok;
                    continue;
                }
                const std::string node(item);
                out.print(" %s, %s, %s", node.c_str(), tail.dof.c_str(), tail.displacement.c_str());
                endConstantLine(out, tail);
            }
        } else if (nodes.find('-') != std::string::npos) {
            ok = printRangeItem(conversion, out, menu, row, nodes, tail) && ok;
        } else {
            out.print(" %s, %s, %s", entered.c_str(), tail.dof.c_str(), tail.displacement.c_str());
            endConstantLine(out, tail);
        }
    }
    return ok;
}

// Prints the values of columns `from` onwards as " %s" with "," after all but the
// last, then the line end.
void printRowFrom(TextFile& out, const MenuValues& values, std::size_t row, std::size_t from) {
    const std::size_t columns = values.columns.size();
    for (std::size_t c = from; c < columns; ++c)
        out.print(" %s%s", values.at(c, row).c_str(), c + 1 < columns ? "," : "");
    out.put("\n");
}

// Vessel row writer: one group per vessel, in the order in which each vessel first
// occurs (names compared exactly), each with the drift subroutine file when given.
bool writeVesselRows(BlockContext& context, const Menu& menu) {
    namespace vesselColumn = column::BoundaryVessel_1086;
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    std::string user;
    const Menu* driftFile = context.menu(menu::kVesselMotionDriftSubroutineFile);
    if (holdsData(conversion, driftFile) && !singleValue(conversion, *driftFile, user)) return false;

    MenuValues values;
    if (!menuData(conversion, menu, values)) return false;
    std::vector<std::string_view> order;                                 // vessels, first occurrence first
    std::unordered_map<std::string_view, std::vector<std::size_t>> rows;  // vessel -> its rows
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& vessel = values.at(vesselColumn::kVessel, r);
        auto [it, added] = rows.try_emplace(vessel);
        if (added) order.push_back(vessel);
        it->second.push_back(r);
    }
    for (const std::string_view vessel : order) {
        const std::string name(vessel);
        out.print(" TYPE=VESSEL, VESSEL=%s", name.c_str());
        if (!user.empty()) out.print(",USER=%s\n", user.c_str());
        else out.put("\n");
        for (const std::size_t r : rows[vessel]) printRowFrom(out, values, r, vesselColumn::kNode);
    }
    return true;
}

// Timetrace row writer: consecutive rows of one file share a " TYPE=" line.
bool writeTimetraceRows(Conversion& conversion, TextFile& out, const Menu& menu, const char* type) {
    // The displacement and reference-point menus: the file, then the node and the rest.
    namespace timetraceColumn = column::BoundaryTimetraceDisplacement;
    static_assert(column::BoundaryTimetraceReferencePoint::kReferencePointFile ==
                      timetraceColumn::kDisplacementFile &&
                  column::BoundaryTimetraceReferencePoint::kNode == timetraceColumn::kNode);
    MenuValues values;
    if (!menuData(conversion, menu, values)) return false;
    std::string previous = " ";
    for (std::size_t r = 0; r < values.rows(); ++r) {
        const std::string& file = values.at(timetraceColumn::kDisplacementFile, r);
        if (file != previous) {
            out.print(" TYPE=%s, USER=%s\n", type, file.c_str());
            previous = file;
        }
        printRowFrom(out, values, r, timetraceColumn::kNode);
    }
    return true;
}

}  // namespace

bool writeBoundary(BlockContext& context) {
    Conversion& conversion = context.conversion;
    TextFile& out = context.out;
    const bool frequencyDomain = isFrequencyDomain(conversion);

    const Menu* constant = context.menu(menu::kBoundaryConstant);
    const Menu* vessel = context.menu(menu::kBoundaryVessel_1086);
    const Menu* subroutine = context.menu(menu::kBoundarySubroutine);
    const Menu* subroutineFile = context.menu(menu::kBoundarySubroutineFile);
    const Menu* sinusoidal = context.menu(menu::kBoundarySinusoidal_1092);
    const Menu* harmonic = context.menu(menu::kBoundaryHarmonic);
    const Menu* displacement = context.menu(menu::kBoundaryTimetraceDisplacement);
    const Menu* reference = context.menu(menu::kBoundaryTimetraceReferencePoint);

    // Harmonic rows alone open the block only in a frequency-domain analysis.
    bool any = false;
    for (const Menu* menu : {constant, vessel, displacement, reference, subroutine, sinusoidal})
        any = any || holdsData(conversion, menu);
    if (frequencyDomain) any = any || holdsData(conversion, harmonic);
    if (!any) return true;

    out.print("\n*%s\n", "BOUNDARY");
    bool ok = true;

    std::string user;
    if (holdsData(conversion, subroutineFile) && !singleValue(conversion, *subroutineFile, user))
        ok = false;

    if (holdsData(conversion, constant)) {
        out.put(" TYPE=CONSTANT\n");
        ok = writeConstantRows(conversion, out, *constant) && ok;
    }

    if (holdsData(conversion, vessel)) ok = writeVesselRows(context, *vessel) && ok;

    if (holdsData(conversion, subroutine)) {
        out.put(" TYPE=SUBROUTINE");
        if (user.empty()) {
            conversion.log.error(subroutineFile,
                                 "You must specify a boundary subroutine file because there are "
                                 "subroutine boundary conditions.");
            ok = false;
        }
        out.print(",USER=%s\n", user.c_str());
        ok = printRows(conversion, out, nullptr, *subroutine) && ok;
    } else if (!user.empty()) {
        conversion.log.warning(subroutineFile,
                               format("Boundary subroutine file \"%s\" will be ignored because "
                                      "there are no subroutine boundary conditions.",
                                      user.c_str()));
    }

    // Sinusoidal rows are dropped in a frequency-domain analysis, harmonic rows in
    // any other.
    if (holdsData(conversion, sinusoidal) && !frequencyDomain) {
        out.put(" TYPE=SINUSOIDAL\n");
        ok = printRows(conversion, out, nullptr, *sinusoidal) && ok;
    }
    if (holdsData(conversion, harmonic) && frequencyDomain) {
        out.put(" TYPE=HARMONIC\n");
        ok = printRows(conversion, out, nullptr, *harmonic) && ok;
    }

    if (holdsData(conversion, displacement))
        ok = writeTimetraceRows(conversion, out, *displacement, "FILE") && ok;
    if (holdsData(conversion, reference))
        ok = writeTimetraceRows(conversion, out, *reference, "REFERENCE") && ok;
    return ok;
}

}  // namespace kv3d
