#include "postprocessing/frequency_domain_import.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/reader/import_access.h"
#include "catalogue/tables/ids.h"
#include "conversion/conversion.h"
#include "writer_common/menu_access.h"

namespace kv3d {

namespace menu = ids::frequency_domain_extraction::menu;
namespace option = ids::frequency_domain_extraction::option;
namespace value = ids::frequency_domain_extraction::value;

namespace {

// A legacy menu moved into its current menu: the columns copied by name (both
// menus name them alike); the legacy figure numbers are dropped.
struct LegacyMove {
    int from;
    int to;
    std::vector<const char*> columns;
    bool parameter;  // a statistics menu: its free-text "Parameter" becomes a keyword
};

const LegacyMove kMoves[] = {
    {menu::kEnvelopesMotion_12036, menu::kEnvelopesMotion_12001,
     {"Set Name", "DOF", "Scale", "Units", "Fig. Title"}, false},
    {menu::kEnvelopesForce_12037, menu::kEnvelopesForce_12002,
     {"Set Name", "dof", "Scale", "Units", "Fig. Title"}, false},
    {menu::kEnvelopesStructure_12038, menu::kEnvelopesStructure_12003,
     {"Set Name", "X", "Y", "Z", "Units", "Fig. Title"}, false},
    {menu::kStatisticsMotion_12039, menu::kStatisticsMotion_12004,
     {"Set Name", "DOF", "Scale", "Units", "Fig. Title"}, true},
    {menu::kStatisticsForce_12040, menu::kStatisticsForce_12005,
     {"Set Name", "dof", "Scale", "Units", "Fig. Title"}, true},
};

constexpr const char* kParameter = "Parameter";

// The words a legacy statistics parameter text is searched for (letter case
// significant), in this order, and the keywords they stand for.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kParameterWords = {{
    {"Mean", "M"}, {"Deviation", "S"}, {"RMS", "R"}, {"Extreme", "E"}}};
constexpr std::string_view kMeanKeyword = "M";

// Exactly one keyword per row: that of the first word (in the order above) the
// text holds, or Mean, the column's default, when it holds none, so that every
// row keeps its own parameter.
std::string_view parameterKeyword(std::string_view text) {
    for (const auto& [word, keyword] : kParameterWords)
        if (text.find(word) != std::string_view::npos) return keyword;
    return kMeanKeyword;
}

bool findColumn(const Menu& menu, std::string_view name, std::size_t& position) {
    for (std::size_t c = 0; c < menu.columns.size(); ++c) {
        if (name == menu.columns[c].name) {
            position = c;
            return true;
        }
    }
    return false;
}

bool moveLegacyMenu(Conversion& conversion, const LegacyMove& move) {
    const Menu* legacy = findMenu(conversion, move.from);
    if (!holdsData(conversion, legacy)) return true;
    MenuValues values;
    if (!menuData(conversion, *legacy, values)) return false;

    // Columns are found once, not for every row.
    struct Copy {
        std::size_t from;
        ImportColumn to;
    };
    std::vector<Copy> copies;
    for (const char* name : move.columns) {
        Copy copy{0, importColumn(conversion, move.to, name)};
        if (findColumn(*legacy, name, copy.from) && copy.to) copies.push_back(copy);
    }
    std::size_t parameterFrom = 0;
    const bool parameter = move.parameter && findColumn(*legacy, kParameter, parameterFrom);
    const ImportColumn parameterTo = importColumn(conversion, move.to, kParameter);

    for (std::size_t r = 0; r < values.rows(); ++r) {
        for (const Copy& copy : copies)
            setImportCell(conversion, copy.to, std::string_view(values.at(copy.from, r)));
        if (parameter)
            setImportCell(conversion, parameterTo, parameterKeyword(values.at(parameterFrom, r)));
    }
    emptyMenu(conversion, *legacy);
    return true;
}

// The legacy RAO options. The reader recognises legacy options but does not record
// them, so these two always stand at their first values here and change nothing;
// the step is kept for files whose options do reach the catalogue.
void convertLegacyOptions(Conversion& conversion) {
    const Catalogue& catalogue = conversion.catalogue;
    if (catalogue.optionValue(option::kRAOPlot) == value::RAOPlot::kNo)
        setImportOption(conversion, option::kRAOPlotYesNo, value::RAOPlotYesNo::kNo);
    const int raos = catalogue.optionValue(option::kRaos);
    if (raos == value::Raos::kHertz)
        setImportOption(conversion, option::kRAOPhasesType, value::RAOPhasesType::kHertz);
    else if (raos == value::Raos::kRadians)
        setImportOption(conversion, option::kRAOPhasesType, value::RAOPhasesType::kCircularFrequencyRadiansS);
}

}  // namespace

bool convertFrequencyDomainImports(Conversion& conversion) {
    setConversionMenus(conversion, conversion.catalogue.menus());
    convertLegacyOptions(conversion);
    bool ok = true;
    for (const LegacyMove& move : kMoves) ok = moveLegacyMenu(conversion, move) && ok;
    equaliseRowCounts(conversion);
    return ok;
}

}  // namespace kv3d
