// Reading GUI input files against the catalogue tables of every module: a file
// holding every menu at its version with every column, and every option, fills the
// whole catalogue without a warning (tests/fixtures/catalogue/module_N_full.*);
// plus the exact-text cases that catch table slips: a column name with a trailing
// blank, choices with empty or blank keywords, menus told apart by version, and the
// two options of each of two names in the life-frequency module.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "catalogue/reader/reader.h"
#include "catalogue/tables/tables.h"
#include "conversion/conversion.h"

namespace kv3d {
namespace {

// Folds letter case for comparing names and texts, so "MODE OF OPERATION" and "Mode of Operation"
// give the same key. The lambda takes unsigned char because std::tolower is undefined for negative
// values, which a plain char can hold. Blanks are kept, so "Element " and "Element" stay
// different.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A conversion with the module installed and the reader's messages captured.
struct Reading {
    Conversion conversion;
    // The conversion holds the address of this string, so a Reading has to stay where it was built
    // for the messages to land here.
    std::string log;

    explicit Reading(const ModuleCatalogue& module) {
        conversion.catalogue.install(module);
        conversion.readerLog = &log;
    }

    // Puts the text through a temporary file because readGuiFile takes a stream. std::tmpfile
    // opens in binary update mode, so the reader gets the bytes as the test wrote them, and the
    // file goes away when it is closed.
    bool readText(const std::string& text) {
        std::FILE* stream = std::tmpfile();
        EXPECT_NE(stream, nullptr);
        // EXPECT_NE only records the failure and carries on, so this return is what keeps a null
        // stream from fwrite.
        if (!stream) return false;
        std::fwrite(text.data(), 1, text.size(), stream);
        // Back to the start: without this the reader would begin behind the text just written. C
        // also requires a repositioning or flush between writing and reading one stream.
        std::rewind(stream);
        const bool result = readGuiFile(conversion, stream);
        std::fclose(stream);
        return result;
    }

    // False means either that the file did not open or that the reader refused it; the recorded
    // failure with the path marks the first case.
    bool readFile(const std::string& path) {
        std::FILE* stream = std::fopen(path.c_str(), "r");
        EXPECT_NE(stream, nullptr) << path;
        if (!stream) return false;
        const bool result = readGuiFile(conversion, stream);
        std::fclose(stream);
        return result;
    }

    // Looks menus up by id because names repeat: "Wave - User Specified" is both 1068 and 1536.
    const Menu& menu(int id) const {
        const Menu* found = conversion.catalogue.findMenu(id);
        EXPECT_NE(found, nullptr) << "menu " << id;
        return *found;
    }
    // The column name is compared exactly, blanks and letter case included, so callers must spell
    // it as the table does: "Element " for menu 2010. The index found is also the index of the
    // column's cells in the catalogue. An unknown name is a test failure and gives an empty list.
    std::vector<std::string> cells(int menuId, const char* column) const {
        const Menu& m = menu(menuId);
        for (std::size_t c = 0; c < m.columns.size(); ++c)
            if (std::strcmp(m.columns[c].name, column) == 0) return conversion.catalogue.cells(m, c).texts();
        ADD_FAILURE() << "menu " << menuId << " has no column \"" << column << "\"";
        return {};
    }
    // Gives -1 for an unknown option. Value indexes start at 0, so no expected index can equal it
    // by accident.
    int selected(int optionId) const {
        const Option* option = conversion.catalogue.findOption(optionId);
        EXPECT_NE(option, nullptr) << "option " << optionId;
        return option ? conversion.catalogue.selected(*option) : -1;
    }
};

// Builds the six header lines, the fifth being the module name and the sixth the item count, and
// appends the body as it is. Nothing here counts the items, so the caller must pass the number of
// MENU and OPTION blocks in the body and end the body with a line break.
std::string guiFile(const char* module, int items, const std::string& body) {
    return "OBX GUI file\nKelvane-3D\n7.3\n3D\n" + std::string(module) + "\n" + std::to_string(items) +
           "\n" + body;
}

// ---------------------------------------------------------------------------
// The full fixtures, parsed here on their own terms so that the expected cells
// come from the file, not from the reader.

struct FixtureBlock {
    // One column as it stands in the file: its name line and the cell lines under it, trailing
    // blanks kept.
    std::string column;
    std::vector<std::string> values;
};

// One struct serves both kinds of item: the menu flag tells whether columns or value was filled;
// the other stays empty.
struct FixtureItem {
    bool menu = false;
    std::string name;
    // The numbers of the line under the item's name. For a menu, lines counts the column name
    // together with its cells, so 3 means two cells. Version keeps its 1 when the line has only
    // two numbers, as option lines do.
    int lines = 0, blocks = 0, version = 1;
    std::vector<FixtureBlock> columns;  // menus
    std::string value;                  // options
};

// Loads the whole file and then walks it line by line through next(). The module name goes out
// through the second parameter, for the caller to compare with the table. Format slips are
// recorded as failures and parsing goes on where it can.
std::vector<FixtureItem> parseFixture(const std::string& path, std::string& moduleName) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::size_t at = 0;
    // Hands out references into lines, which stay valid because lines no longer grows after
    // loading. Past the end it records a failure and returns the static empty string, so the
    // reference is valid there too.
    auto next = [&]() -> const std::string& {
        static const std::string none;
        if (at >= lines.size()) {
            ADD_FAILURE() << path << " ends early";
            return none;
        }
        return lines[at++];
    };
    EXPECT_EQ(next(), "OBX GUI file");
    EXPECT_EQ(next(), "Kelvane-3D");
    EXPECT_EQ(next(), "7.3");
    EXPECT_EQ(next(), "3D");
    moduleName = next();
    const int count = std::stoi(next());
    std::vector<FixtureItem> items;
    // The second condition ends the loop with the file, so a count that is too high does not
    // report missing lines again for each further item.
    for (int i = 0; i < count && at < lines.size(); ++i) {
        FixtureItem item;
        const std::string header = next();
        item.menu = header == "***** MENU *****";
        EXPECT_TRUE(item.menu || header == "***** OPTION *****") << header;
        item.name = next();
        // sscanf returns how many numbers it converted. Menus here must state all three, such as
        // "3 2 1" for two cells in each of two columns at version 1; options have just two, such
        // as "2 1".
        const int dims = std::sscanf(next().c_str(), "%d %d %d", &item.lines, &item.blocks, &item.version);
        EXPECT_EQ(dims, item.menu ? 3 : 2) << item.name;
        if (item.menu) {
            for (int b = 0; b < item.blocks; ++b) {
                FixtureBlock block;
                block.column = next();
                // Starts at 1 because the column name, read just above, is the first of the
                // counted lines: with lines at 3 this reads two values.
                for (int r = 1; r < item.lines; ++r) block.values.push_back(next());
                item.columns.push_back(block);
            }
        } else {
            item.value = next();
        }
        items.push_back(item);
    }
    // Lines left over mean that the item count or some item's numbers do not match the content, so
    // the expected cells could not be relied on.
    EXPECT_EQ(at, lines.size()) << path << " holds lines after its last item";
    return items;
}

// One run of the full test. The id only labels failures; the fixture is a file name inside the
// catalogue folder of the fixtures.
struct FullCase {
    int id;
    const ModuleCatalogue* module;
    const char* fixture;
};

// GoogleTest prints the parameter of a failing test with this; without it the output would be the
// raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const FullCase& c) { return os << "module " << c.id; }

const FullCase kFullCases[] = {
    {1, &tables::kAnalysis, "module_1_full.kv3"},
    {2, &tables::kDatabaseExtraction, "module_2_full.ps3"},
    {3, &tables::kTimetracePostprocessor, "module_3_full.txt"},
    {4, &tables::kFrequencyDomainExtraction, "module_4_full.pr3"},
    {5, &tables::kParameterStudy, "module_5_full.lp3"},
    {6, &tables::kModes, "module_6_full.md3"},
    {7, &tables::kModesPostprocessing, "module_7_full.pm3"},
    {8, &tables::kClearance, "module_8_full.cl3"},
    {9, &tables::kLifeTime, "module_9_full.lft"},
    {10, &tables::kLifeFrequency, "module_10_full.lf3"},
    {11, &tables::kHistogram, "module_11_full.hs3"},
};

class FullFixture : public ::testing::TestWithParam<FullCase> {};

// Compares three sources: the module's table, the fixture as parseFixture sees it, and the
// catalogue as the reader filled it. Names and versions are checked between fixture and table,
// cells between fixture and catalogue, so an error in the reader cannot hide itself.
TEST_P(FullFixture, FillsEveryColumnOfEveryMenuAndEveryOption) {
    const FullCase& c = GetParam();
    const ModuleCatalogue& module = *c.module;
    const std::string path = std::string(KV3D_FIXTURES) + "/catalogue/" + c.fixture;
    std::string fileModule;
    const std::vector<FixtureItem> items = parseFixture(path, fileModule);
    EXPECT_EQ(fileModule, module.name);

    Reading reading(module);
    EXPECT_TRUE(reading.readFile(path));
    // An empty log shows that the reader passed over no menu, column or option with a message.
    EXPECT_EQ(reading.log, "") << "the reader complained";
    const Catalogue& catalogue = reading.conversion.catalogue;

    // A menu whose name and version repeat those of an earlier menu can never be
    // read: the reader takes the first match. The fixture holds each readable
    // menu once, in table order.
    std::set<std::pair<std::string, int>> seen;
    std::vector<const Menu*> readable;
    for (const Menu& menu : module.menus) {
        // The key folds letter case, so names differing only in case count as repeats. insert()
        // reports false in second for a repeat, which must then hold no data.
        if (seen.insert({lower(menu.name), menu.version}).second)
            readable.push_back(&menu);
        else
            EXPECT_FALSE(catalogue.holdsData(menu)) << "menu " << menu.id << " is shadowed";
    }

    // Position in readable, moved on by each menu item only. Fixture and table advance together,
    // so a menu out of table order shows up as a name or version mismatch.
    std::size_t menuItems = 0;
    for (const FixtureItem& item : items) {
        if (!item.menu) continue;
        // Has to stop the test, since the next line indexes readable and surplus menu items would
        // run past its end.
        ASSERT_LT(menuItems, readable.size());
        const Menu& menu = *readable[menuItems++];
        EXPECT_EQ(item.name, menu.name);
        EXPECT_EQ(item.version, menu.version);
        // The loop below uses one index for both column lists, so their sizes must agree before it
        // starts.
        ASSERT_EQ(item.columns.size(), menu.columns.size()) << "menu " << menu.id;
        for (std::size_t col = 0; col < menu.columns.size(); ++col) {
            const FixtureBlock& block = item.columns[col];
            EXPECT_EQ(block.column, menu.columns[col].name) << "menu " << menu.id;
            EXPECT_EQ(catalogue.cells(menu, col).texts(), block.values)
                << "menu " << menu.id << " column \"" << menu.columns[col].name << "\"";
            EXPECT_EQ(catalogue.cells(menu, col).size(), static_cast<std::size_t>(item.lines - 1));
        }
        EXPECT_TRUE(catalogue.holdsData(menu)) << "menu " << menu.id;
    }
    // Catches a fixture with too few menus; the loop above would simply end early and pass.
    EXPECT_EQ(menuItems, readable.size());

    // Options: the value line is the last value of the first option of each name,
    // so an active option selects its last index; legacy ones and the later
    // namesakes stay at index 0.
    std::set<std::string> optionNames;
    for (const Option& option : module.options) {
        const bool first = optionNames.insert(lower(option.name)).second;
        // Finds the first item of that name, so options sharing a name are all matched to the same
        // item.
        const auto item = std::find_if(items.begin(), items.end(), [&](const FixtureItem& i) {
            return !i.menu && lower(i.name) == lower(option.name);
        });
        ASSERT_NE(item, items.end()) << "option " << option.id << " is not in the fixture";
        // An active option with three values is expected at index 2. The test for empty values
        // also keeps the unsigned size from wrapping below zero.
        const int expected = first && option.active && !option.values.empty()
                                 ? static_cast<int>(option.values.size()) - 1
                                 : 0;
        EXPECT_EQ(catalogue.selected(option), expected) << "option " << option.id;
        // Confirms that the fixture really holds the last value; the expected index rests on that.
        if (first && !option.values.empty()) {
            EXPECT_EQ(item->value, option.values.back().text);
        }
    }
}

// The generated test names end in the position within kFullCases, counted from 0, so module 1 runs
// as /0 and module 11 as /10.
INSTANTIATE_TEST_SUITE_P(AllModules, FullFixture, ::testing::ValuesIn(kFullCases));

// ---------------------------------------------------------------------------
// Exact texts.

TEST(CatalogueReading, ColumnNameWithTrailingBlankMatchesOnlyWithTheBlank) {
    struct Case {
        const char* column;
        std::vector<std::string> element;
        bool ignored;
    };
    // In the last row the name lacks the blank, so its values 5 and 6 are dropped. The "Element "
    // column still shows two empty cells, because the menu's other column has two rows.
    const Case cases[] = {
        {"Element ", {"5", "6"}, false},
        {"ELEMENT ", {"5", "6"}, false},  // letter case does not matter, the blank does
        {"Element", {"", ""}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("column \"") + c.column + "\"");
        Reading reading(tables::kDatabaseExtraction);
        // The numbers 3 2 1 mean two cells in each of two columns at version 1. The column dof
        // follows the tested one, so its cells come out right only if an unmatched column is
        // skipped together with its cells.
        EXPECT_TRUE(reading.readText(guiFile("Database Extraction", 1,
                                             "***** MENU *****\nSpectrum - Force\n3 2 1\n" +
                                                 std::string(c.column) + "\n5\n6\ndof\nTorque\nAxial force\n")));
        EXPECT_EQ(reading.cells(2010, "Element "), c.element);
        EXPECT_EQ(reading.cells(2010, "dof"), (std::vector<std::string>{"Torque", "Axial force"}));
        // Compares "message found" with ignored, so the rows that match also prove that no such
        // message was written.
        EXPECT_EQ(reading.log.find("\"Spectrum - Force\" column \"Element\" ignored.") != std::string::npos,
                  c.ignored)
            << reading.log;
    }
}

TEST(CatalogueReading, ChoicesWithEmptyOrBlankKeywordsAreReadAndMapAsListed) {
    struct Case {
        const ModuleCatalogue* module;
        const char* moduleName;
        int menu;
        const char* menuName;
        const char* column;
        const char* text;
        const char* keyword;
    };
    const Case cases[] = {
        {&tables::kAnalysis, "Analysis", 1008, "Geometric Properties", "Buoyancy", "Default", ""},
        {&tables::kAnalysis, "Analysis", 1008, "Geometric Properties", "Buoyancy", "Distributed",
         "BUOYANCY=DISTRIBUTED"},
        {&tables::kAnalysis, "Analysis", 1096, "Wave Kinematics", "Type", "Superposition Stretching", " "},
        {&tables::kDatabaseExtraction, "Database Extraction", 2510, "Snapshot - Motion", "Superpose", "No", " "},
        {&tables::kDatabaseExtraction, "Database Extraction", 2510, "Snapshot - Motion", "Superpose", "Yes",
         ",GRAPH=SAME"},
        {&tables::kParameterStudy, "Parameter Study", 4005, "Postprocessing - Plots", "Parameter 1", "None", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.text);
        const Menu* menu = nullptr;
        for (const Menu& m : c.module->menus)
            if (m.id == c.menu && !menu) menu = &m;
        ASSERT_NE(menu, nullptr);
        EXPECT_STREQ(menu->name, c.menuName);
        // The column count stands for "not found", since it is one past the last index; the
        // ASSERT_LT below relies on that.
        std::size_t index = menu->columns.size();
        for (std::size_t col = 0; col < menu->columns.size(); ++col)
            if (std::strcmp(menu->columns[col].name, c.column) == 0) index = col;
        ASSERT_LT(index, menu->columns.size());
        const Column& column = menu->columns[index];

        Reading reading(*c.module);
        // One column with one cell. The version is taken from the table, because an item whose
        // version matches no menu of that name is skipped.
        EXPECT_TRUE(reading.readText(guiFile(c.moduleName, 1,
                                             "***** MENU *****\n" + std::string(menu->name) + "\n2 1 " +
                                                 std::to_string(menu->version) + "\n" + c.column + "\n" +
                                                 c.text + "\n")));
        EXPECT_EQ(reading.log, "");
        const std::vector<std::string> cells = reading.conversion.catalogue.cells(*menu, index).texts();
        // The cell keeps the display text, not the keyword; the keyword is found through the
        // column's choices as a second step. The assertion must stop the test on a mismatch
        // because cells[0] is used next.
        ASSERT_EQ(cells, std::vector<std::string>{c.text});
        const auto choice = std::find_if(column.choices.begin(), column.choices.end(),
                                         [&](const Choice& ch) { return lower(ch.text) == lower(cells[0]); });
        ASSERT_NE(choice, column.choices.end());
        // Compared as strings so that "" and " " count as different keywords.
        EXPECT_EQ(std::string(choice->keyword), c.keyword);
    }
}

TEST(CatalogueReading, MenusOfOneNameAreToldApartByVersion) {
    Reading reading(tables::kAnalysis);
    // Six items: version 2 with one cell, the same name without a version, which counts as 1, and
    // the same name at version 4, which no menu has. Then come a menu with a known and an unknown
    // column, an unknown option, and the option Wave with the value Something.
    const std::string body =
        "***** MENU *****\nWave - User Specified\n2 1 2\nNumber of Harmonics\n20\n"
        "***** MENU *****\nWave - User Specified\n3 1\nNumber of Harmonics\n30\n31\n"
        "***** MENU *****\nWave - User Specified\n3 2 4\nNumber of Harmonics\n40\n41\nX\n1\n2\n"
        "***** MENU *****\nNodes - Define Directly\n2 2\nNode\n7\nNo Such Column\n1.0\n"
        "***** OPTION *****\nNo Such Option\n2 1\nSomething\n"
        "***** OPTION *****\nWave\n2 1\nSomething\n";
    EXPECT_TRUE(reading.readText(guiFile("Analysis", 6, body)));
    EXPECT_EQ(reading.cells(1068, "Number of Harmonics"), std::vector<std::string>{"20"});
    EXPECT_EQ(reading.cells(1536, "Number of Harmonics"), (std::vector<std::string>{"30", "31"}));
    // The item at version 4 was skipped whole, so the next item was read in step.
    EXPECT_EQ(reading.cells(1000, "Node"), std::vector<std::string>{"7"});
    // The item never names this column, but its Node cell gave the menu one row, so the column
    // shows one empty cell.
    EXPECT_EQ(reading.cells(1000, "X Coordinate"), std::vector<std::string>{""});
    EXPECT_NE(reading.log.find("\"Wave - User Specified\" ignored."), std::string::npos) << reading.log;
    EXPECT_NE(reading.log.find("\"Nodes - Define Directly\" column \"No Such Column\" ignored."),
              std::string::npos)
        << reading.log;
    EXPECT_NE(reading.log.find("Option \"No Such Option Something\" ignored."), std::string::npos) << reading.log;
    // A known option with this value draws no message, unlike the unknown option name above. The
    // search text stops after the name, so it would catch a message with any value.
    EXPECT_EQ(reading.log.find("Option \"Wave"), std::string::npos) << reading.log;
}

// Module 10 has an active and a legacy option of each of the names "Mode of
// Operation" and "Spectrum". The active one comes first: it takes a value it
// knows; for any other value it falls back to its first value and the legacy
// namesake then takes the item silently.
TEST(CatalogueReading, LifeFrequencyOptionsSharingANameFollowTheOptionRule) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> items;  // name, value line
        int modeOfOperation;                                      // selected index of 9029
        int spectrum;                                             // selected index of 9031
    };
    // Items apply in file order and the last one of a name decides. In the third row the first
    // item puts 9029 at index 2, then "Postprocessor mode", which it does not list, sends it back
    // to 0. An option without an item, as 9031 in the second row, stays at 0.
    const Case cases[] = {
        {{{"Mode of Operation", "Postprocessor with RAOs Mode"}, {"Spectrum", "Jonswap"}}, 2, 1},
        {{{"MODE OF OPERATION", "postprocessor with stress spectra mode"}}, 1, 0},
        // Values only the legacy options list reset the active ones to their first value.
        {{{"Mode of Operation", "Postprocessor with RAOs Mode"}, {"Mode of Operation", "Postprocessor mode"}}, 0, 0},
        {{{"Spectrum", "Jonswap"}, {"Spectrum", "Pierson"}}, 0, 0},
        {{{"Spectrum", "Jonswap"}, {"Spectrum", "No such spectrum"}}, 0, 0},
    };
    for (const Case& c : cases) {
        std::string body;
        for (const auto& [name, value] : c.items)
            body += std::string("***** OPTION *****\n") + name + "\n2 1\n" + value + "\n";
        SCOPED_TRACE(body);
        Reading reading(tables::kLifeFrequency);
        EXPECT_TRUE(reading.readText(guiFile("LifeFrequency", static_cast<int>(c.items.size()), body)));
        EXPECT_EQ(reading.selected(9029), c.modeOfOperation);
        EXPECT_EQ(reading.selected(9031), c.spectrum);
        // These two are the legacy namesakes. They stay at index 0 in every row, also where they
        // take the item.
        EXPECT_EQ(reading.selected(9032), 0);
        EXPECT_EQ(reading.selected(9033), 0);
        // Holds for the last row too, whose value "No such spectrum" still draws no message.
        EXPECT_EQ(reading.log, "");
    }
}

}  // namespace
}  // namespace kv3d
