// The named ids that writers use: every name stands for a menu, option or option
// value of its module's table with exactly that text, every column position for
// the column of that name at that place of its menu, and every entry of the tables
// has a name.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "catalogue/tables/ids.h"
#include "catalogue/tables/tables.h"

namespace kv3d {
namespace {

// Checks the named ids against the catalogue tables they stand for. The id lists are macros that
// take another macro as their argument; here they are expanded into rows holding each name as text
// beside its id and its expected text. allIds() gathers these rows for each listed module, and the
// first two tests walk them in step with the tables. Since both sides must agree in order and in
// count, a missing, extra or swapped name fails. The last test pins a few names at compile time.
struct Named {
    const char* name;
    int option;  // 0 for menus and options
    int id;
    const char* text;
};

// The trailing comma lets a list expand straight into a braced initializer, and #name keeps the
// identifier as text for the failure messages.
#define KV3D_NAMED(name, id, text) Named{#name, 0, id, text},
#define KV3D_NAMED_VALUE(name, option, id, text) Named{#name, option, id, text},

// One column name, with its menu given both by name and by id, so that a column listed under the
// wrong menu is noticed.
struct NamedColumn {
    const char* menu;  // the menu's name without its k
    const char* name;
    int menuId;
    std::size_t position;
    const char* text;
};

#define KV3D_NAMED_COLUMN(menu, name, menuId, position, text) \
    NamedColumn{#menu, #name, menuId, position, text},

// The names of one module beside its table, which is only pointed to. Values and columns are flat
// lists over the whole module, not split by option or menu.
struct ModuleIds {
    const char* label;
    const ModuleCatalogue* tables;
    std::vector<Named> menus;
    std::vector<Named> options;
    std::vector<Named> values;
    std::vector<NamedColumn> columns;
};

const std::vector<ModuleIds>& allIds() {
    // Built on the first call and kept. Each row pastes a suffix to its prefix: KV3D_MODES gives
    // KV3D_MODES_MENUS(KV3D_NAMED) and so on. A module is checked only if it has a row here.
    static const std::vector<ModuleIds> ids = {
#define KV3D_MODULE(label, table, macro)                                     \
    ModuleIds{label, &tables::table, {macro##_MENUS(KV3D_NAMED)}, {macro##_OPTIONS(KV3D_NAMED)}, \
              {macro##_VALUES(KV3D_NAMED_VALUE)}, {macro##_COLUMNS(KV3D_NAMED_COLUMN)}},
        KV3D_MODULE("analysis", kAnalysis, KV3D_ANALYSIS)
        KV3D_MODULE("database_extraction", kDatabaseExtraction, KV3D_DATABASE_EXTRACTION)
        KV3D_MODULE("timetrace_postprocessor", kTimetracePostprocessor, KV3D_TIMETRACE_POSTPROCESSOR)
        KV3D_MODULE("frequency_domain_extraction", kFrequencyDomainExtraction,
                    KV3D_FREQUENCY_DOMAIN_EXTRACTION)
        KV3D_MODULE("parameter_study", kParameterStudy, KV3D_PARAMETER_STUDY)
        KV3D_MODULE("modes", kModes, KV3D_MODES)
        KV3D_MODULE("modes_postprocessing", kModesPostprocessing, KV3D_MODES_POSTPROCESSING)
        KV3D_MODULE("clearance", kClearance, KV3D_CLEARANCE)
        KV3D_MODULE("lifetime", kLifeTime, KV3D_LIFETIME)
        KV3D_MODULE("life_frequency", kLifeFrequency, KV3D_LIFE_FREQUENCY)
        KV3D_MODULE("histogram", kHistogram, KV3D_HISTOGRAM)
#undef KV3D_MODULE
    };
    return ids;
}

TEST(NamedIds, EveryNameMatchesItsTableEntryAndEveryEntryIsNamed) {
    for (const ModuleIds& module : allIds()) {
        // The sizes must agree before anything is indexed. A failed ASSERT leaves the whole test,
        // so the modules after it are not looked at.
        SCOPED_TRACE(module.label);
        // Menus: in table order, one name per menu.
        ASSERT_EQ(module.menus.size(), module.tables->menus.size());
        for (std::size_t i = 0; i < module.menus.size(); ++i) {
            EXPECT_EQ(module.menus[i].id, module.tables->menus[i].id) << module.menus[i].name;
            EXPECT_STREQ(module.menus[i].text, module.tables->menus[i].name) << module.menus[i].name;
        }
        ASSERT_EQ(module.options.size(), module.tables->options.size());
        // Runs on across the options of the module: if the first has three values, those of the
        // second start at index 3.
        std::size_t values = 0;
        for (std::size_t i = 0; i < module.options.size(); ++i) {
            const Option& option = module.tables->options[i];
            EXPECT_EQ(module.options[i].id, option.id) << module.options[i].name;
            EXPECT_STREQ(module.options[i].text, option.name) << module.options[i].name;
            for (const OptionValue& value : option.values) {
                // Stops before reading past the end when the table has more values than there are
                // names.
                ASSERT_LT(values, module.values.size());
                const Named& named = module.values[values++];
                // Ties the value to its option, so a value listed under a neighbouring option
                // fails even if its own id is right.
                EXPECT_EQ(named.option, option.id) << named.name;
                EXPECT_EQ(named.id, value.id) << named.name;
                EXPECT_STREQ(named.text, value.text) << named.name;
            }
        }
        // Names left over at the end stand for no table entry.
        EXPECT_EQ(values, module.values.size());
    }
}

TEST(NamedIds, EveryColumnPositionMatchesItsTableColumnAndEveryColumnIsNamed) {
    for (const ModuleIds& module : allIds()) {
        SCOPED_TRACE(module.label);
        // Checked here as well, because the menu names are indexed below and this test can run
        // without the other.
        ASSERT_EQ(module.menus.size(), module.tables->menus.size());
        // Columns: menu by menu in table order, each menu's columns in order.
        std::size_t named = 0;
        for (std::size_t m = 0; m < module.tables->menus.size(); ++m) {
            const Menu& menu = module.tables->menus[m];
            // Drops the leading k to match the form the column rows use: kOceanProperties becomes
            // OceanProperties.
            const std::string scope = std::string(module.menus[m].name).substr(1);
            for (std::size_t c = 0; c < menu.columns.size(); ++c) {
                ASSERT_LT(named, module.columns.size()) << menu.name;
                const NamedColumn& column = module.columns[named++];
                const std::string label = std::string(column.menu) + "::" + column.name;
                // One side is a std::string, so this compares the characters and not the pointers.
                EXPECT_EQ(column.menu, scope) << label;
                EXPECT_EQ(column.menuId, menu.id) << label;
                // Positions count from 0 within each menu, while the index into the rows runs on
                // from menu to menu.
                EXPECT_EQ(column.position, c) << label;
                EXPECT_STREQ(column.text, menu.columns[c].name) << label;
            }
        }
        EXPECT_EQ(named, module.columns.size());
    }
}

TEST(NamedIds, NamesReadAsTheirTexts) {
    using namespace ids::analysis;
    // A wrong number here stops the build; at run time nothing is left to check.
    static_assert(menu::kOceanProperties == 1047);
    static_assert(option::kAnalysisType == 1006);
    static_assert(value::AnalysisType::kFrequencyDomainDynamic == 1185);
    static_assert(ids::life_frequency::value::ModeOfOperation_9029::kPostprocessorWithRAOsMode == 9019);
    // Position 5 is the sixth column of the menu.
    static_assert(column::Slugs::kTimeLag == 5);
    SUCCEED();
}

}  // namespace
}  // namespace kv3d
