/*
 * Turns the winch, wake and VIV menus into input blocks, one writer per block, and reports bad
 * entries in the conversion log. A writer whose menu holds no data returns true and prints
 * nothing, so a false result means that data was present but could not be read or used. WAKE
 * INTERFERENCE is driven by two menus: the upstream one decides whether the block appears at all,
 * and an option picks the formulation menu. For the user formulation, drag and lift tables are
 * first gathered into a regular grid in memory and then printed as a matrix with its axes.
 */
#include "analysis/loadcase/winches_viv.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/loadcase/analysis_kind.h"
#include "base/text.h"
#include "catalogue/tables/ids.h"
#include "platform/text_file.h"
#include "writer_common/menu_access.h"

namespace kv3d {

namespace {

using namespace ids::analysis;

namespace winch = column::WinchElements_1036;
// Columns of the coefficient tables "Drag Coefficients - Specify" and "Lift
// Coefficients - Specify".
namespace table {
using namespace column::DragCoefficientsSpecify;
namespace lift = column::LiftCoefficientsSpecify;
// writeCoefficientTable reads the drag and the lift menu through the drag column numbers. If the
// two layouts ever drift apart, the build stops here instead of lift values being taken from the
// wrong columns.
static_assert(lift::kNewBlock == kNewBlock && lift::kLValue == kLValue && lift::kTValue == kTValue &&
              lift::kValue == kValue);
}  // namespace table
// Columns of the three wake formulation menus: the set name, then (Huse's and
// Blevins') three coefficients.
namespace wake {
namespace huse = column::HuseSFormulationDataSpecify;
namespace blevins = column::BlevinsFormulationDataSpecify;
// The Huse numbers stand in for all the formulation menus, so writeWakeInterference can read
// whichever menu was chosen with one set of names. The user-defined menu shares the set name
// column only, which is why the coefficients are read just for the other two.
constexpr std::size_t kSetName = huse::kSetName;
constexpr std::size_t kFirst = huse::kK1, kSecond = huse::kK2, kThird = huse::kK3;
static_assert(blevins::kSetName == kSetName && column::UserDefinedDataSpecify::kSetName == kSetName &&
              blevins::kA1 == kFirst && blevins::kA2 == kSecond && blevins::kA3 == kThird);
}  // namespace wake
namespace upstream = column::UpstreamStructureDataSpecify;

// Grids larger than this are refused: a table of a few rows must not ask for an
// unbounded amount of memory and output.
constexpr double kMostGridCells = 1e7;

// Static writes added lengths. The two dynamic modes print identical lines of velocity and ramps,
// and differ only in that DynamicMooring warns when an added length was filled in.
enum class WinchMode { Static, Dynamic, DynamicMooring };

// A mooring analysis needs a second option to decide: its fixed and mooring static variants count
// as static, and its other variants as dynamic.
WinchMode winchMode(const BlockContext& context) {
    switch (context.option(option::kAnalysisType)) {
    case value::AnalysisType::kStatic: return WinchMode::Static;
    case value::AnalysisType::kDynamic:
    case value::AnalysisType::kQuasiStatic: return WinchMode::Dynamic;
    case value::AnalysisType::kMooring: {
        const int mooring = context.option(option::kMooringAnalysisType);
        if (mooring == value::MooringAnalysisType::kStaticFixed ||
            mooring == value::MooringAnalysisType::kStaticMooring)
            return WinchMode::Static;
        return WinchMode::DynamicMooring;
    }
    // An analysis type not listed above gets the dynamic form of the block.
    default: return WinchMode::Dynamic;
    }
}

// Text that does not begin with a number, the empty text included, gives 0, and anything after the
// number is ignored. The ramp check in writeWinch depends on this for cells left blank.
double decimal(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// The three header rows of a coefficient table and the grid they span.
//
// A point (L, T) goes to row i = trunc((L - L0) / dL + 1.5) and column j = the
// rounding of (T - T0) / dT + 1; the grid is sized by the same rule, one row past
// the row a point at Lmax gets and one column past the column of Tmax, so that
// every point inside the header's range has its cell and every other point is
// known to lie outside.
struct CoefficientGrid {
    // Lowest values, highest values and steps of the two axes, in single precision like the cells,
    // so points and limits are rounded alike when they are turned into indices.
    float l0 = 0, t0 = 0, lMax = 0, tMax = 0, dL = 0, dT = 0;
    long rows = 0, columns = 0;  // nL and nT: row 0 and column 0 hold the axes
    std::vector<float> cells;    // rows x columns, row by row

    // The index a value gets on an axis, or false when it is far outside any grid
    // (not a number, or beyond what a long can hold).
    static bool rowIndex(float value, float low, float step, long& index) {
        // With L0 = 0 and dL = 0.5, L = 1.2 gives 2.4 + 1.5 = 3.9 and so row 3, whose axis value
        // is 1.0; L = 1.3 gives 4.1 and row 4, at 1.5. A value up to half a step below L0 still
        // lands in row 1.
        const double x = static_cast<double>((value - low) / step) + 1.0 + 0.5;
        // This has to come before the cast, because converting a NaN or an infinite double to an
        // integer is undefined behaviour in C++.
        if (!std::isfinite(x) || std::fabs(x) > 1e15) return false;
        index = static_cast<long>(std::trunc(x));
        return true;
    }
    static bool columnIndex(float value, float low, float step, long& index) {
        // With T0 = 10 and dT = 5, T = 22 gives 2.4 + 1 = 3.4 and so column 3, whose axis value is
        // 20.
        const double x = static_cast<double>((value - low) / step) + 1.0;
        if (!std::isfinite(x) || std::fabs(x) > 1e15) return false;
        index = static_cast<long>(std::round(x));
        return true;
    }
    // There is no bounds check: callers must keep i below rows and j below columns, neither of
    // them negative. With 3 columns, row 2 and column 1 is cell 2 * 3 + 1 = 7.
    float& at(long i, long j) { return cells[static_cast<std::size_t>(i * columns + j)]; }
};

// Reads up to six header numbers as "%f" does, stopping at the first that does not
// parse; the numbers not read stay 0.
void readHeader(const std::vector<std::string_view>& texts, float* numbers) {
    // The array behind numbers needs room for as many floats as there are texts. An empty cell
    // ends the reading too, since sscanf then returns EOF and not 1, and so every number after a
    // gap keeps its initial 0.
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const std::string text(texts[k]);
        if (std::sscanf(text.c_str(), "%f", &numbers[k]) != 1) return;
    }
}

// The coefficient table of menu `id` under the user-defined wake formulation:
// its TYPE line and the grid up to the highest filled row and column.
bool writeCoefficientTable(BlockContext& context, int id, const char* type) {
    Conversion& conversion = context.conversion;
    const Menu* menu = context.menu(id);
    // A drag or lift table that was not filled in is no error, and no TYPE line is printed for it.
    if (!holdsData(conversion, menu)) return true;
    const Catalogue& catalogue = conversion.catalogue;
    const CellList& blocks = catalogue.cells(*menu, table::kNewBlock);
    const CellList& ls = catalogue.cells(*menu, table::kLValue);
    const CellList& ts = catalogue.cells(*menu, table::kTValue);
    const CellList& vs = catalogue.cells(*menu, table::kValue);
    std::size_t rows = 0;
    // The four columns can differ in length, so the longest one sets the row count and the helper
    // below yields an empty text where a shorter column has ended.
    for (const CellList* list : {&blocks, &ls, &ts, &vs})
        if (list->size() > rows) rows = list->size();
    const auto cell = [](const CellList& list, std::size_t r) {
        return r < list.size() ? list[r] : std::string_view();
    };

    // Rows above the first ArrayInfo row are skipped. When there is no such row, header ends up
    // equal to rows and the next test reports it.
    std::size_t header = 0;
    while (header < rows && cell(blocks, header) != "ArrayInfo") ++header;
    // The header row and the two after it must exist. With 5 rows, a header at index 2 passes,
    // although no data rows follow it, while one at index 3 fails because 3 + 2 reaches 5.
    if (header + 2 >= rows) {
        conversion.log.error(*menu,
                             "The coefficient table needs its three ArrayInfo rows: lowest values, "
                             "highest values and steps.");
        return false;
    }
    CoefficientGrid grid;
    float numbers[6] = {};
    // The steps come last in this list, so a gap anywhere in the six cells leaves at least dT at
    // 0, and the zero test below catches it.
    readHeader({cell(ls, header), cell(ts, header), cell(ls, header + 1), cell(ts, header + 1),
                cell(ls, header + 2), cell(ts, header + 2)},
               numbers);
    grid.l0 = numbers[0];
    grid.t0 = numbers[1];
    grid.lMax = numbers[2];
    grid.tMax = numbers[3];
    grid.dL = numbers[4];
    grid.dT = numbers[5];
    // Both steps are divisors in the index rules, so this must be settled before rowIndex and
    // columnIndex are called.
    if (grid.dL == 0 || grid.dT == 0) {
        conversion.log.error(*menu, "The steps of the coefficient table must not be zero.");
        return false;
    }
    long lastRow = 0, lastColumn = 0;
    // The size is multiplied in double so that a huge grid cannot overflow before it is compared
    // with the limit. The short-circuit order matters as well: lastRow and lastColumn are
    // meaningful only once both index calls have succeeded.
    if (!CoefficientGrid::rowIndex(grid.lMax, grid.l0, grid.dL, lastRow) ||
        !CoefficientGrid::columnIndex(grid.tMax, grid.t0, grid.dT, lastColumn) ||
        static_cast<double>(lastRow < 0 ? 1 : lastRow + 1) *
                static_cast<double>(lastColumn < 0 ? 1 : lastColumn + 1) >
            kMostGridCells) {
        conversion.log.error(*menu,
                             "The ArrayInfo rows of the coefficient table do not give a grid of "
                             "at most 10000000 cells.");
        return false;
    }
    // With L0 = 0, Lmax = 10 and dL = 0.5, Lmax gets row trunc(21.5) = 21, so there are 22 rows:
    // the axis row and one for each of 0, 0.5 up to 10. A highest value far below the lowest gives
    // a negative index and leaves just the axis row, so no point fits.
    grid.rows = lastRow < 0 ? 1 : lastRow + 1;
    grid.columns = lastColumn < 0 ? 1 : lastColumn + 1;
    // Cells that no data row fills keep this 0 and are printed as 0 if they lie within the printed
    // part.
    grid.cells.assign(static_cast<std::size_t>(grid.rows * grid.columns), 0.0f);
    // Row 1 stands for L0 itself, hence i - 1. The corner cell (0, 0) belongs to neither axis and
    // is not printed.
    for (long i = 1; i < grid.rows; ++i) grid.at(i, 0) = grid.l0 + static_cast<float>(i - 1) * grid.dL;
    for (long j = 1; j < grid.columns; ++j) grid.at(0, j) = grid.t0 + static_cast<float>(j - 1) * grid.dT;

    // Data rows follow the step row; only rows with a value are points.
    bool ok = true;
    // Points have indices of 1 and up, so 0 in both means that no point has been placed yet.
    long highestRow = 0, highestColumn = 0;
    for (std::size_t r = header + 3; r < rows; ++r) {
        const std::string_view valueText = cell(vs, r);
        if (valueText.empty()) continue;
        const float l = static_cast<float>(decimal(std::string(cell(ls, r))));
        const float t = static_cast<float>(decimal(std::string(cell(ts, r))));
        long i = 0, j = 0;
        // The index calls come first so that i and j are set before their range is tested. Index 0
        // is refused along with negative ones, because a point there would overwrite an axis
        // value.
        if (!CoefficientGrid::rowIndex(l, grid.l0, grid.dL, i) ||
            !CoefficientGrid::columnIndex(t, grid.t0, grid.dT, j) || i < 1 || i >= grid.rows ||
            j < 1 || j >= grid.columns) {
            conversion.log.error(*menu, static_cast<int>(r) + 1,
                                 format("The point at L %s, T %s lies outside the grid of the "
                                        "ArrayInfo rows.",
                                        std::string(cell(ls, r)).c_str(),
                                        std::string(cell(ts, r)).c_str()));
            // The loop carries on after a bad point, so one run reports all of them and the good
            // points are still printed.
            ok = false;
            continue;
        }
        // Two points that round to the same cell do not add up: the lower row of the menu replaces
        // the earlier value.
        grid.at(i, j) = static_cast<float>(decimal(std::string(valueText)));
        if (i > highestRow) highestRow = i;
        if (j > highestColumn) highestColumn = j;
    }
    // With no point placed, the TYPE line is left out too. The result is still false if rows with
    // values were refused.
    if (highestRow == 0 && highestColumn == 0) return ok;

    TextFile& out = context.out;
    out.put(type);
    // The print stops at the highest filled row and column, not at Lmax and Tmax. The first line
    // starts at column 1 and so has one number fewer than the rest: with two T columns it reads
    // T1, T2, and each later line reads L, value, value.
    for (long i = 0; i <= highestRow; ++i) {
        for (long j = i == 0 ? 1 : 0; j <= highestColumn; ++j) {
            if (j > (i == 0 ? 1 : 0)) out.put(',');
            out.print(" %g", static_cast<double>(grid.at(i, j)));
        }
        out.put("\n");
    }
    return ok;
}

}  // namespace

bool writeWinch(BlockContext& context) {
    Conversion& conversion = context.conversion;
    if (isFrequencyDomain(conversion)) return true;
    const Menu* menu = context.menu(menu::kWinchElements_1036);
    if (!holdsData(conversion, menu)) return true;
    // Printed row by row from the cells, without a copy of the menu.
    MenuRows rows(conversion, *menu);
    // Tested before the header is printed, so that unreadable rows do not leave an empty WINCH
    // block behind.
    if (!rows.ok()) return false;
    const WinchMode mode = winchMode(context);
    TextFile& out = context.out;
    out.print("\n*%s\n", "WINCH");

    if (mode == WinchMode::Static) {
        // Collected over the rows and reported after the loop, so the menu gets a single warning
        // however many rows are affected.
        bool dynamicData = false;
        while (rows.next()) {
            out.put(" SET=");
            out.put(rows.at(winch::kSetName));
            out.put("\n LENGTH=");
            out.put(rows.at(winch::kAddedLength));
            out.put('\n');
            if (!rows.at(winch::kVelocity).empty() || !rows.at(winch::kRampUpStart).empty() ||
                !rows.at(winch::kRampUpEnd).empty() || !rows.at(winch::kRampDownStart).empty())
                dynamicData = true;
        }
        if (dynamicData)
            conversion.log.warning(*menu,
                                   "Velocity, Ramp Up and Ramp Down entries only applicable to "
                                   "dynamic analyses.\nThis data will be ignored.");
        return true;
    }

    bool addedLength = false;
    // r only supplies the row number for the message and has to advance together with rows.next().
    for (std::size_t r = 0; rows.next(); ++r) {
        out.put(" SET=");
        out.put(rows.at(winch::kSetName));
        out.put('\n');
        // Equal times pass, and so do two blank cells, which both count as 0. A start of 5 with a
        // blank end is refused, since 5 is greater than 0.
        if (decimal(std::string(rows.at(winch::kRampUpStart))) > decimal(std::string(rows.at(winch::kRampUpEnd)))) {
            conversion.log.error(*menu, static_cast<int>(r) + 1,
                                 "End Time of Ramp-up must be greater than or equal to Start Time "
                                 "of Ramp-Up");
            return false;
        }
        out.put(' ');
        out.put(rows.at(winch::kVelocity));
        // An empty ramp cell still gets its comma, so the later times keep their positions on the
        // line.
        for (const std::size_t column : {winch::kRampUpStart, winch::kRampUpEnd, winch::kRampDownStart,
                                         winch::kRampDownEnd}) {
            out.put(", ");
            out.put(rows.at(column));
        }
        out.put('\n');
        if (!rows.at(winch::kAddedLength).empty()) addedLength = true;
    }
    if (mode == WinchMode::DynamicMooring && addedLength)
        conversion.log.warning(*menu,
                               "Added Length entry only applicable to static analyses.\nThis data "
                               "will be ignored.");
    return true;
}

bool writeWakeInterference(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* upstream = context.menu(menu::kUpstreamStructureDataSpecify);
    if (!holdsData(conversion, upstream)) return true;
    MenuValues upstreamValues;
    if (!menuData(conversion, *upstream, upstreamValues)) return false;
    // These are references into upstreamValues, which therefore has to stay alive and unchanged
    // until the block is written.
    const std::string& upstreamFile = upstreamValues.at(upstream::kKelvaneFile, 0);
    const std::string& upstreamSet = upstreamValues.at(upstream::kSetName, 0);

    const int formulationOption = context.option(option::kWakeInterferenceOptions);
    const bool huse = formulationOption == value::WakeInterferenceOptions::kHuseSFormulation;
    const bool blevins = formulationOption == value::WakeInterferenceOptions::kBlevinsFormulation;
    // An option value that is neither Huse nor Blevins selects the user-defined menu, matching the
    // MODEL=USER branch at the end.
    const Menu* formulation = context.menu(huse      ? menu::kHuseSFormulationDataSpecify
                                           : blevins ? menu::kBlevinsFormulationDataSpecify
                                                     : menu::kUserDefinedDataSpecify);
    const bool hasFormulation = holdsData(conversion, formulation);
    MenuValues formulationValues;
    if (hasFormulation && !menuData(conversion, *formulation, formulationValues)) return false;
    const std::string& wakeSet = formulationValues.at(wake::kSetName, 0);

    // Without a Kelvane file the two sets must be named and distinct, so an empty wake set is
    // refused just like All. With a file, none of these three tests applies. Names are compared
    // without regard to case, so "Riser" and "RISER" count as the same set.
    if (upstreamFile.empty()) {
        if (equalsNoCase(upstreamSet, "All")) {
            conversion.log.error(*upstream,
                                 "The set name 'All' is not valid for Upstream Structure unless you "
                                 "specify a Kelvane file.");
            return false;
        }
        if (equalsNoCase(wakeSet, "All") || wakeSet.empty()) {
            conversion.log.error(formulation,
                                 "The set name 'All' is not valid for Wake Interference unless you "
                                 "specify a Kelvane file in the Upstream Structure dialog.");
            return false;
        }
        if (equalsNoCase(wakeSet, upstreamSet)) {
            conversion.log.error(*upstream,
                                 "The set name specified for Upstream Structure is not valid as it "
                                 "matches the Wake Interference set name");
            return false;
        }
    }

    // Printed only after the set names have been checked, so a refused combination leaves no
    // header in the output.
    TextFile& out = context.out;
    out.print("\n*%s\n", "WAKE INTERFERENCE");
    const char* output =
        context.option(option::kWakeOutputOptions) == value::WakeOutputOptions::kYes
            ? ", OUTPUT=YES\n"
            : ", OUTPUT=NO\n";
    if (huse || blevins) {
        out.put(huse ? " MODEL=HUSE" : " MODEL=BLEVINS");
        out.put(output);
        // An empty formulation menu means the default coefficients below, applied to all elements.
        // This point is reached only with a Kelvane file, because without one the missing set name
        // was refused above.
        if (!hasFormulation) {
            out.put(" SET=All\n");
            out.put(huse ? " 0.25, 1, 0.693\n" : " 1, 4.5, -10.6\n");
        } else if (!wakeSet.empty()) {
            out.print(" SET=%s\n", wakeSet.c_str());
            out.print(" %s, %s, %s\n", formulationValues.at(wake::kFirst, 0).c_str(),
                      formulationValues.at(wake::kSecond, 0).c_str(), formulationValues.at(wake::kThird, 0).c_str());
        }
        return true;
    }
    out.put(" MODEL=USER");
    out.put(output);
    if (!hasFormulation) out.put(" SET=All\n");
    else if (!wakeSet.empty()) out.print(" SET=%s\n", wakeSet.c_str());
    // Both results are stored before they are combined. Joining the two calls directly with &&
    // would skip the lift table, and its error messages, whenever the drag table failed.
    const bool drag = writeCoefficientTable(context, menu::kDragCoefficientsSpecify, " TYPE=DRAG\n");
    const bool lift = writeCoefficientTable(context, menu::kLiftCoefficientsSpecify, " TYPE=LIFT\n");
    return drag && lift;
}

bool writeUpstreamStructure(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* menu = context.menu(menu::kUpstreamStructureDataSpecify);
    if (!holdsData(conversion, menu)) return true;
    TextFile& out = context.out;
    out.print("\n*%s\n", "UPSTREAM STRUCTURE");
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;
    const std::string& file = values.at(upstream::kKelvaneFile, 0);
    const std::string& set = values.at(upstream::kSetName, 0);
    // The file and the set are independent of each other: either line can appear alone, or both
    // together.
    if (!file.empty()) out.print(" FILE=\"%s\"\n", file.c_str());
    if (!set.empty()) out.print(" SET=%s\n", set.c_str());
    if (file.empty() && set.empty())
        conversion.log.error(*menu,
                             "You must supply either the file of the Upstream Structure or the set "
                             "specifying the Upstream Structure data.");
    return true;
}

bool writeVivEffects(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* menu = context.menu(menu::kVIVEffectsDataSpecify);
    if (!holdsData(conversion, menu)) return true;
    TextFile& out = context.out;
    out.print("\n*%s\n", "VIV EFFECTS");
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;
    // The modes file line is printed even if its cell is empty, whereas the Shear7 path line
    // appears only when a directory was given.
    out.print(" MODES FILE=\"%s\"\n", values.at(column::VIVEffectsDataSpecify::kModesFile, 0).c_str());
    const std::string& path = values.at(column::VIVEffectsDataSpecify::kShear7InstalledDirectory, 0);
    if (!path.empty()) out.print(" SHEAR7 PATH=\"%s\"\n", path.c_str());
    return true;
}

bool writeVivDrag(BlockContext& context) {
    Conversion& conversion = context.conversion;
    const Menu* menu = context.menu(menu::kVIVDragDataSpecify);
    if (!holdsData(conversion, menu)) return true;
    TextFile& out = context.out;
    out.print("\n*%s\n", "VIV DRAG");
    MenuValues values;
    if (!menuData(conversion, *menu, values)) return false;
    const std::string& file = values.at(column::VIVDragDataSpecify::kShear7File, 0);
    // The extension is looked for in the last component of the name only: the
    // folders before it may hold dots ("../runs/drag").
    const std::size_t separator = file.find_last_of("/\\");
    // For "../runs/drag" the last separator is at index 7 and the part looked at is "drag". The
    // substring is taken from a string_view on purpose: substr on the std::string would create a
    // temporary, and the view would outlive it.
    const std::string_view last =
        separator == std::string::npos ? std::string_view(file) : std::string_view(file).substr(separator + 1);
    // A dot anywhere in the last component is refused, whatever follows it, so "drag.v2" fails
    // just as "drag.plt" does.
    if (last.find('.') != std::string_view::npos) {
        conversion.log.error(*menu, "The Shear7 File must be specified without an extension (.plt)");
        return false;
    }
    out.print(" FILE=\"%s\"\n", file.c_str());
    const std::string& set = values.at(column::VIVDragDataSpecify::kSetName, 0);
    if (!set.empty()) out.print(" SET=%s\n", set.c_str());
    return true;
}

}  // namespace kv3d
