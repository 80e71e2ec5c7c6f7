// Module 2's conversion routine: the legacy menus of older database extraction
// files moved into the current menus, column by column and by column name.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "catalogue/reader/import_access.h"
#include "catalogue/tables/ids.h"
#include "conversion/conversion.h"
#include "postprocessing/database_extraction.h"
#include "writer_common/menu_access.h"

namespace kv3d {

namespace {

using namespace ids::database_extraction;

// One column moved: the legacy column's name, the current menu and its column.
// Legacy columns not listed are dropped.
struct ColumnMove {
    const char* from;
    int menu;
    const char* to;
};

struct LegacyMenu {
    int id;
    bool allRows;                         // every row, or the first row only
    std::span<const ColumnMove> moves;    // in the order they are set
    int extremeValues = 0;                // the value option 2000 takes; 0: left as it is
    bool weibullWarning = false;
};

constexpr ColumnMove kSpectrumDefine[] = {
    {"Start Time", menu::kSpectrumDefine_2008, "Start Time"},
    {"Ensembles", menu::kSpectrumDefine_2008, "Ensembles"},
    {"Time Step", menu::kSpectrumDefine_2008, "Time Step"},
    {"Duration", menu::kExtremeValuesRayleigh, "Storm Duration"},
    {"Probability, p", menu::kExtremeValuesRayleigh, "Probability, p"},
    {"Cutoff Frequency", menu::kSpectrumDefine_2008, "Cut-off Frequency"},
};
// "Plot Target Wave Spectrum" stays empty: its default applies.
constexpr ColumnMove kElevation[] = {
    {"Scale", menu::kElevation_2012, "Scale"},
    {"Title", menu::kElevation_2012, "Title"},
};
// "Ensembles" and "Time Step" are dropped.
constexpr ColumnMove kOchi[] = {
    {"Duration", menu::kExtremeValuesRayleigh, "Storm Duration"},
    {"Probability, p", menu::kExtremeValuesRayleigh, "Probability, p"},
    {"Start Time", menu::kExtremeValuesRayleigh, "Start Time"},
};
constexpr ColumnMove kKineticEnergy[] = {
    {"Scale", menu::kTimetraceKineticEnergy, "Scale"},
    {"Start", menu::kTimetraceKineticEnergy, "Start"},
    {"End", menu::kTimetraceKineticEnergy, "End"},
    {"Title", menu::kTimetraceKineticEnergy, "Title"},
};
// The snapshot and statistics menus lose their "Superpose" column.
constexpr ColumnMove kSnapshotMotion[] = {
    {"DOF", menu::kSnapshotMotion_2005, "DOF"},
    {"Time", menu::kSnapshotMotion_2005, "Time"},
    {"Title", menu::kSnapshotMotion_2005, "Title"},
    {"Scale", menu::kSnapshotMotion_2005, "Scale"},
    {"IV axis", menu::kSnapshotMotion_2005, "IV axis"},
    {"Element Set", menu::kSnapshotMotion_2005, "Element Set"},
};
constexpr ColumnMove kSnapshotForce[] = {
    {"dof", menu::kSnapshotForce_2006, "dof"},
    {"Time", menu::kSnapshotForce_2006, "Time"},
    {"Title", menu::kSnapshotForce_2006, "Title"},
    {"Scale", menu::kSnapshotForce_2006, "Scale"},
    {"IV axis", menu::kSnapshotForce_2006, "IV axis"},
    {"Element Set", menu::kSnapshotForce_2006, "Element Set"},
    {"Location", menu::kSnapshotForce_2006, "Location"},
};
constexpr ColumnMove kSnapshotStructure[] = {
    {"Time", menu::kSnapshotStructure_2007, "Time"},
    {"Title", menu::kSnapshotStructure_2007, "Title"},
    {"Scale", menu::kSnapshotStructure_2007, "Scale"},
    {"Element Set", menu::kSnapshotStructure_2007, "Element Set"},
    {"Aux Elements", menu::kSnapshotStructure_2007, "Aux Elements"},
    {"X", menu::kSnapshotStructure_2007, "X"},
    {"Y", menu::kSnapshotStructure_2007, "Y"},
    {"Z", menu::kSnapshotStructure_2007, "Z"},
};
constexpr ColumnMove kSnapshotSeabed[] = {
    {"Time", menu::kSnapshotSeabedClearance_2030, "Time"},
    {"Title", menu::kSnapshotSeabedClearance_2030, "Title"},
    {"Scale", menu::kSnapshotSeabedClearance_2030, "Scale"},
    {"Element Set", menu::kSnapshotSeabedClearance_2030, "Element Set"},
};
constexpr ColumnMove kStatisticsMotion[] = {
    {"Parameter", menu::kStatisticsMotion_2013, "Parameter"},
    {"DOF", menu::kStatisticsMotion_2013, "DOF"},
    {"Start Time", menu::kStatisticsMotion_2013, "Start Time"},
    {"Title", menu::kStatisticsMotion_2013, "Title"},
    {"Scale", menu::kStatisticsMotion_2013, "Scale"},
    {"IV axis", menu::kStatisticsMotion_2013, "IV axis"},
    {"Element Set", menu::kStatisticsMotion_2013, "Element Set"},
};
constexpr ColumnMove kStatisticsForce[] = {
    {"Parameter", menu::kStatisticsForce_2014, "Parameter"},
    {"dof", menu::kStatisticsForce_2014, "dof"},
    {"Start Time", menu::kStatisticsForce_2014, "Start Time"},
    {"Title", menu::kStatisticsForce_2014, "Title"},
    {"Scale", menu::kStatisticsForce_2014, "Scale"},
    {"IV axis", menu::kStatisticsForce_2014, "IV axis"},
    {"Element Set", menu::kStatisticsForce_2014, "Element Set"},
    {"Location", menu::kStatisticsForce_2014, "Location"},
};

// In the order they are converted. The legacy RAO menus and the legacy extreme
// value option are read and left alone: no writer reads them.
const LegacyMenu kLegacyMenus[] = {
    {menu::kSpectrumDefine_2500, false, kSpectrumDefine},
    {menu::kElevation_2508, false, kElevation},
    {menu::kExtremeValuesOchi, false, kOchi, value::ExtremeValueOpts::kRayleigh},
    // Weibull data of that release has no current form: nothing is moved.
    {menu::kExtremeValuesWeibull_2502, false, {}, value::ExtremeValueOpts::kWeibull, true},
    {menu::kTimetraceKineticEnegry, false, kKineticEnergy},
    {menu::kSnapshotMotion_2510, true, kSnapshotMotion},
    {menu::kSnapshotForce_2511, true, kSnapshotForce},
    {menu::kSnapshotStructure_2512, true, kSnapshotStructure},
    {menu::kSnapshotSeabedClearance_2513, true, kSnapshotSeabed},
    {menu::kStatisticsMotion_2514, true, kStatisticsMotion},
    {menu::kStatisticsForce_2515, true, kStatisticsForce},
};

bool convertLegacyMenu(Conversion& conversion, const LegacyMenu& legacy) {
    const Menu* source = conversion.catalogue.findMenu(legacy.id);
    if (!holdsData(conversion, source)) return true;
    // The values as a writer sees them: keywords, defaults and carried values.
    MenuRows values(conversion, *source);
    if (!values.ok()) return false;

    // Columns found once for the whole menu.
    const std::size_t moves = legacy.moves.size();
    std::vector<std::size_t> from(moves);
    std::vector<ImportColumn> to(moves);
    for (std::size_t m = 0; m < moves; ++m) {
        const ColumnMove& move = legacy.moves[m];
        from[m] = source->columns.size();
        for (std::size_t c = 0; c < source->columns.size(); ++c)
            if (std::string_view(move.from) == source->columns[c].name) from[m] = c;
        to[m] = importColumn(conversion, move.menu, move.to);
    }

    const std::size_t rows = legacy.allRows ? values.rows() : std::min<std::size_t>(values.rows(), 1);
    for (std::size_t r = 0; r < rows && values.next(); ++r)
        for (std::size_t m = 0; m < moves; ++m) setImportCell(conversion, to[m], values.at(from[m]));

    if (legacy.extremeValues != 0)
        setImportOption(conversion, option::kExtremeValueOpts, legacy.extremeValues);
    if (legacy.weibullWarning)
        conversion.log.warning(
            "Weibull data was created with an earlier version of Kelvane. \n"
            "These values will not be used in this version.");
    emptyMenu(conversion, *source);
    return true;
}

}  // namespace

bool convertDatabaseExtraction(Conversion& conversion) {
    setConversionMenus(conversion, conversion.catalogue.menus());
    // Every legacy menu is converted, whatever the others gave.
    bool ok = true;
    for (const LegacyMenu& legacy : kLegacyMenus) ok = convertLegacyMenu(conversion, legacy) && ok;
    equaliseRowCounts(conversion);
    return ok;
}

}  // namespace kv3d
