// The catalogue tables of the eleven modules: their sizes, the catalogue notation
// printed back from them (compared byte for byte with the documented catalogue
// lines in tests/fixtures/catalogue/module_N.txt) and spot checks of exact texts.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "catalogue/notation.h"
#include "catalogue/tables/tables.h"

namespace kv3d {
namespace {

// Expected name and exact sizes of one module. Adding or removing a menu or option means changing
// the counts here as well as the documented text that PrintBackAsDocumented compares.
struct ModuleCase {
    int id;
    const ModuleCatalogue* module;
    const char* name;
    std::size_t menus;
    std::size_t options;
};

std::ostream& operator<<(std::ostream& os, const ModuleCase& c) { return os << "module " << c.id; }

const ModuleCase kModuleCases[] = {
    {1, &tables::kAnalysis, "Analysis", 273, 33},
    {2, &tables::kDatabaseExtraction, "Database Extraction", 48, 4},
    {3, &tables::kTimetracePostprocessor, "Timetrace Postprocessor", 8, 2},
    {4, &tables::kFrequencyDomainExtraction, "Frequency Domain Extraction", 20, 4},
    {5, &tables::kParameterStudy, "Parameter Study", 7, 0},
    {6, &tables::kModes, "Modes", 45, 2},
    {7, &tables::kModesPostprocessing, "Modes postprocessing", 5, 0},
    {8, &tables::kClearance, "Clear", 5, 1},
    {9, &tables::kLifeTime, "LifeTime", 19, 3},
    {10, &tables::kLifeFrequency, "LifeFrequency", 17, 7},
    {11, &tables::kHistogram, "Histogram", 10, 2},
};

// Opened in binary mode so that line ends reach the byte comparison untranslated. A missing file
// is recorded as a failure and gives an empty string.
std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(KV3D_FIXTURES) + "/catalogue/" + name, std::ios::binary);
    EXPECT_TRUE(in) << "missing fixture " << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns a pointer to the table's own entry, not to a copy, so two results can be compared for
// their order in the table. Null means no such id, which callers assert on before use.
const Menu* menuById(const ModuleCatalogue& module, int id) {
    for (const Menu& menu : module.menus)
        if (menu.id == id) return &menu;
    return nullptr;
}

// Exact comparison, trailing blanks and letter case included: "Element" does not find "Element ".
// Some tests rely on the null this gives.
const Column* columnByName(const Menu& menu, const char* name) {
    for (const Column& column : menu.columns)
        if (std::strcmp(column.name, name) == 0) return &column;
    return nullptr;
}

// Searches by the display text, not the keyword, and gives the first match or null.
const Choice* choiceByText(const Column& column, const char* text) {
    for (const Choice& choice : column.choices)
        if (std::strcmp(choice.text, text) == 0) return &choice;
    return nullptr;
}

class ModuleTables : public ::testing::TestWithParam<ModuleCase> {};

TEST_P(ModuleTables, HaveTheRegisteredNameAndSizes) {
    const ModuleCase& c = GetParam();
    EXPECT_STREQ(c.module->name, c.name);
    EXPECT_EQ(c.module->menus.size(), c.menus);
    EXPECT_EQ(c.module->options.size(), c.options);
}

// Writers and conversions address menus and options by id: ids are unique within
// a module (the same id may recur in another module).
TEST_P(ModuleTables, MenuAndOptionIdsAreUniqueWithinTheModule) {
    // insert() reports false in second when the id is already there, so each repeat is reported by
    // its id and the loop goes on to find the others. The sets are separate: a menu and an option
    // may share an id.
    const ModuleCatalogue& module = *GetParam().module;
    std::set<int> menuIds, optionIds;
    for (const Menu& menu : module.menus) EXPECT_TRUE(menuIds.insert(menu.id).second) << menu.id;
    for (const Option& option : module.options)
        EXPECT_TRUE(optionIds.insert(option.id).second) << option.id;
}

TEST_P(ModuleTables, PrintBackAsDocumented) {
    const ModuleCase& c = GetParam();
    const std::string expected = readFixture("module_" + std::to_string(c.id) + ".txt");
    const std::string actual = catalogueText(*c.module);
    EXPECT_EQ(actual, expected);
    // Point at the first differing line, which the whole-text comparison buries.
    std::istringstream a(actual), e(expected);
    std::string la, le;
    // Runs over the expected lines and stops at the first difference. Extra lines at the end of
    // the output do not show here, only in the whole-text comparison above.
    for (int line = 1; std::getline(e, le); ++line) {
        if (!std::getline(a, la)) {
            ADD_FAILURE() << "output ends before line " << line;
            break;
        }
        if (la != le) {
            ADD_FAILURE() << "line " << line << " differs:\n  got      " << la << "\n  expected " << le;
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllModules, ModuleTables, ::testing::ValuesIn(kModuleCases));

TEST(CatalogueNotation, WritesEachFieldInItsForm) {
    // The three keyword forms: equal to the text, empty, and one blank. Only the first is printed
    // without an arrow; the other two appear as -> "" and -> " ", so they can be told apart.
    static constexpr Choice kChoices[] = {{"Same", "Same"}, {"Empty", ""}, {"Blank", " "}};
    // "Plain" gives no default and prints none, while "Trailing " has an empty one and prints
    // default "". The three numbers come out joined by slashes, as in 6/11/0.
    static constexpr Column kColumns[] = {
        {"Plain", 6, 11, 0},
        {"Trailing ", 8, 10, 3, ""},
        {"Path", 10, 10, 1, "C:\\Dir\\a \"b\""},
        {"Pick", 9, 9, 2, nullptr, kChoices},
    };
    const Menu menu{7, "A \"quoted\" menu", 2, 5, kColumns};
    // The notation puts a backslash before each quote and each backslash of a text, and this C++
    // literal escapes the result once more. The path held as C:\Dir\a is therefore printed as
    // C:\\Dir\\a and written here with four backslashes at each place.
    EXPECT_EQ(menuLine(menu),
              "- **7** \"A \\\"quoted\\\" menu\" (version 2, kind 5): \"Plain\" 6/11/0; "
              "\"Trailing \" 8/10/3 default \"\"; \"Path\" 10/10/1 default \"C:\\\\Dir\\\\a \\\"b\\\"\"; "
              "\"Pick\" 9/9/2 [\"Same\", \"Empty\" -> \"\", \"Blank\" -> \" \"]");

    static constexpr OptionValue kValues[] = {{3, "One"}, {0, "<unread>"}};
    // An option's values print with the number first and the text in quotes; the flag chooses
    // between active and legacy, and an empty value list prints as "no values".
    EXPECT_EQ(optionLine(Option{12, "Opt", true, kValues}), "- **12** \"Opt\" active: 3 \"One\", 0 \"<unread>\"");
    EXPECT_EQ(optionLine(Option{13, "Old", false, {}}), "- **13** \"Old\" legacy: no values");

    const Menu menus[] = {menu};
    const Option options[] = {Option{13, "Old", false, {}}};
    // Menus come before options, each on a line of its own that ends in a line break, the last one
    // included. The module's name "M" does not appear.
    EXPECT_EQ(catalogueText(ModuleCatalogue{"M", menus, options}),
              menuLine(menu) + "\n" + optionLine(options[0]) + "\n");
}

// Texts are kept exactly, blanks included.
TEST(CatalogueTexts, ColumnNamesKeepTheirTrailingBlank) {
    const Menu* spectrumForce = menuById(tables::kDatabaseExtraction, 2010);
    ASSERT_NE(spectrumForce, nullptr);
    EXPECT_STREQ(spectrumForce->name, "Spectrum - Force");
    EXPECT_STREQ(spectrumForce->columns[0].name, "Element ");
    // The lookup without the blank must fail; a table entry that had lost its blank would be found
    // here.
    EXPECT_EQ(columnByName(*spectrumForce, "Element"), nullptr);

    const Menu* progression = menuById(tables::kAnalysis, 1535);
    ASSERT_NE(progression, nullptr);
    EXPECT_NE(columnByName(*progression, "Geometric Progression Factor "), nullptr);
    EXPECT_EQ(columnByName(*progression, "Geometric Progression Factor"), nullptr);
}

TEST(CatalogueTexts, EmptyAndBlankKeywordsAndDefaults) {
    const Menu* geometric = menuById(tables::kAnalysis, 1008);
    ASSERT_NE(geometric, nullptr);
    const Column* buoyancy = columnByName(*geometric, "Buoyancy");
    ASSERT_NE(buoyancy, nullptr);
    const Choice* byDefault = choiceByText(*buoyancy, "Default");
    ASSERT_NE(byDefault, nullptr);
    // EXPECT_STREQ treats a null pointer and "" as different, so an empty keyword has to be
    // present as an empty string, not left out.
    ASSERT_NE(byDefault->keyword, nullptr);
    EXPECT_STREQ(byDefault->keyword, "");
    EXPECT_STREQ(choiceByText(*buoyancy, "Distributed")->keyword, "BUOYANCY=DISTRIBUTED");

    const Menu* kinematics = menuById(tables::kAnalysis, 1096);
    ASSERT_NE(kinematics, nullptr);
    const Column* type = columnByName(*kinematics, "Type");
    ASSERT_NE(type, nullptr);
    EXPECT_STREQ(choiceByText(*type, "Superposition Stretching")->keyword, " ");
    // The leading blank belongs to the keyword, so trimming it in the table would fail here.
    EXPECT_STREQ(choiceByText(*type, "MWL Values Above MWL")->keyword, " OPTION=MWL");

    // default "" is an empty default; a column without default has none.
    const Menu* reynolds = menuById(tables::kAnalysis, 1011);
    ASSERT_NE(reynolds, nullptr);
    // Null and "" mean different things in defaultText: "Ca Normal" has a default that is empty,
    // "Set Name" has no default at all.
    ASSERT_NE(columnByName(*reynolds, "Ca Normal")->defaultText, nullptr);
    EXPECT_STREQ(columnByName(*reynolds, "Ca Normal")->defaultText, "");
    EXPECT_EQ(columnByName(*reynolds, "Set Name")->defaultText, nullptr);

    // A keyword equal to its display text (a list mixing both forms).
    const Menu* storage = menuById(tables::kAnalysis, 1161);
    ASSERT_NE(storage, nullptr);
    const Column* format = columnByName(*storage, "Storage Format");
    ASSERT_NE(format, nullptr);
    EXPECT_STREQ(choiceByText(*format, "ASCII")->keyword, "ASCII");
    EXPECT_STREQ(choiceByText(*format, "Binary")->keyword, "BINARY");

    // A backslash stands for itself.
    const Menu* viv = menuById(tables::kAnalysis, 1254);
    ASSERT_NE(viv, nullptr);
    // In the raw literal each backslash is a single character, so this is the text as it is held,
    // before catalogueText doubles the backslashes.
    EXPECT_STREQ(columnByName(*viv, "Shear7 Installed Directory")->defaultText, R"(C:\Shear7\Bin\Shear7.exe)");
}

TEST(CatalogueTexts, NamesOccurringTwiceKeepBothEntriesInTableOrder) {
    const Menu* current = menuById(tables::kAnalysis, 1068);
    const Menu* legacy = menuById(tables::kAnalysis, 1536);
    ASSERT_NE(current, nullptr);
    ASSERT_NE(legacy, nullptr);
    EXPECT_STREQ(current->name, "Wave - User Specified");
    EXPECT_STREQ(legacy->name, "Wave - User Specified");
    EXPECT_EQ(current->version, 2);
    EXPECT_EQ(legacy->version, 1);
    // Both pointers lead into the same menus table, so the smaller one is the earlier entry: 1068
    // comes before 1536.
    EXPECT_LT(current, legacy);

    const auto& options = tables::kLifeFrequency.options;
    // Pairs of id and active flag, collected in table order. Comparing whole vectors checks the
    // number of namesakes, their flags and that the active one comes first, which the reading of
    // options depends on.
    std::vector<std::pair<int, bool>> modeOfOperation, spectrum;
    for (const Option& option : options) {
        if (std::strcmp(option.name, "Mode of Operation") == 0) modeOfOperation.emplace_back(option.id, option.active);
        if (std::strcmp(option.name, "Spectrum") == 0) spectrum.emplace_back(option.id, option.active);
    }
    EXPECT_EQ(modeOfOperation, (std::vector<std::pair<int, bool>>{{9029, true}, {9032, false}}));
    EXPECT_EQ(spectrum, (std::vector<std::pair<int, bool>>{{9031, true}, {9033, false}}));
}

}  // namespace
}  // namespace kv3d
