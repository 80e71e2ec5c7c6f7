// The modes keyword file: whole ".KYM" files from small GUI input files compared
// byte for byte with files written by hand, and the block rules one by one.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "catalogue/reader/reader.h"
#include "conversion/conversion.h"
#include "entry/driver.h"
#include "entry/modules.h"
#include "modes/modes_file.h"
#include "platform/text_file.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace kv3d {
namespace {

struct Written {
    bool result = false;
    std::string text;
};

class ModesFileTest : public test::ScratchTest {
protected:
    using test::ScratchTest::write;

    // Reads the GUI input file and writes its modes file with the writer itself.
    Written convert(const fs::path& input) {
        auto conversion = std::make_unique<Conversion>();
        selectModule(*conversion, *findModule(6));
        std::FILE* f = std::fopen(input.string().c_str(), "r");
        EXPECT_NE(f, nullptr);
        if (!f) return {};
        readGuiFile(*conversion, f);
        std::fclose(f);
        const fs::path output = path("out.KYM");
        TextFile file;
        EXPECT_TRUE(file.create(output.string()));
        Written w;
        w.result = writeKeywordFile(*conversion, file, kModesFileSettings, writeModesBlocks);
        EXPECT_TRUE(file.close());
        w.text = test::readFile(output);
        conversion->catalogue.uninstall();
        return w;
    }

    Written convertText(const std::string& gui) { return convert(write("job.md3", gui)); }
};

struct FixtureCase {
    const char* name;
    bool result;
};
void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.name; }

class ModesFixtureTest : public ModesFileTest, public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(ModesFixtureTest, WritesTheExpectedKeywordFile) {
    const std::string name = GetParam().name;
    const std::string expected = test::readFixture("modes/" + name + ".KYM");
    const fs::path input = write(name + ".md3", test::readFixture("modes/" + name + ".md3"));

    const ConversionOutcome outcome = convertFile(input.string());
    ASSERT_EQ(outcome.count, 1);
    EXPECT_EQ(outcome.names[0], path(name + ".KYM").string());
    EXPECT_EQ(test::readFile(path(name + ".KYM")), expected);

    const Written w = convert(input);
    EXPECT_EQ(w.text, expected);
    EXPECT_EQ(w.result, GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ModesFixtureTest,
    ::testing::Values(
        // QA and comments, element sets, every load-case block of an SCR, a repeat
        // run, inclusion, exclusion and replacement; a damping ratio of 0.1 is written.
        FixtureCase{"scr", true},
        // A TTR without title and restart file: both ERRORs, every later block kept;
        // all eigenpairs; the VIV defaults.
        FixtureCase{"ttr", false}),
    [](const ::testing::TestParamInfo<FixtureCase>& info) { return std::string(info.param.name); });

// A minimal run: title, restart file and eigenpairs, plus the items of a case.
test::GuiFile minimal() {
    test::GuiFile gui("Modes");
    gui.menu("Title - Specify", {{"Title", {"T"}}})
        .menu("Restart", {{"Restart File Name", {"r"}}}, 2)
        .menu("Eigenpairs", {{"No. of Eigenpairs", {"6"}}});
    return gui;
}
const std::string kMinimalBlocks =
    "\n$MODEL\n\n$LOAD CASE\n\n*NAME\n T\n\n*DISPLACED\n LAST=\"r\"\n\n*EIGENPAIRS\n 6, 1.E-06, 50, 1\n";

TEST_F(ModesFileTest, TitleRestartAndEigenpairsOnly) {
    const Written w = convertText(minimal().text());
    EXPECT_EQ(w.text, kMinimalBlocks);
    EXPECT_TRUE(w.result);
}

TEST_F(ModesFileTest, EigenpairSelections) {
    struct Case {
        const char* pairs;
        const char* printed;  // after the SET and FACTOR lines
        const char* error;    // the error block's message line, or none
    };
    const Case cases[] = {
        {"", "\n", nullptr},
        {"all", " GEN=1, 6\n", nullptr},
        {"2-6-2 9", " GEN=2 6 2\n 9\n", nullptr},
        {"1;2", "", "C Output Options - Specify: ERROR: \"Eigenpairs\" must either be blank, \"All\" or a valid "
                    "integer range.\nC \n"},
        // A malformed range prints nothing; the items after it are still printed.
        {"5- 7", " 7\n", "C Output Options - Specify, row 1: ERROR: '5-' is not a valid mode range.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pairs);
        test::GuiFile gui = minimal();
        gui.menu("Output Options - Specify", {{"Eigenpairs", {c.pairs}}});
        const Written w = convertText(gui.text());
        std::string expected = kMinimalBlocks + "\n*OUTPUT OPTIONS\n SET=All\n FACTOR=1\n" + c.printed;
        if (c.error) expected += std::string("C\nC Errors encountered during file generation:\nC\n") + c.error + "C\n";
        EXPECT_EQ(w.text, expected);
        EXPECT_EQ(w.result, c.error == nullptr);
    }
}

TEST_F(ModesFileTest, RiserTypeLines) {
    struct Case {
        const char* type;
        const char* damping;  // none: left empty (the default "0.0")
        const char* lines;
    };
    const Case cases[] = {
        {"SCR", "0.05", " TYPE=SCR, VIV=IN-PLANE\n SET=All\n 40, 12, 0.05\n"},
        {"SCR", "1E-2", " TYPE=SCR, VIV=IN-PLANE\n SET=All\n 40, 12, 1E-2\n"},
        {"TTR", nullptr, " TYPE=TTR\n SET=All\n 40, 12, 0.0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + (c.damping ? c.damping : "default"));
        test::GuiFile gui = minimal();
        if (c.damping)
            gui.menu("VIV Data - Specify",
                     {{"No. of Modes", {"12"}}, {"No. of Segments", {"40"}}, {"Shear7 Damping Ratio", {c.damping}}},
                     2);
        else
            gui.menu("VIV Data - Specify", {{"No. of Modes", {"12"}}, {"No. of Segments", {"40"}}}, 2);
        gui.option("Modes Riser Type Options", c.type);
        const Written w = convertText(gui.text());
        EXPECT_EQ(w.text, kMinimalBlocks + "\n*RISER TYPE\n" + c.lines);
        EXPECT_TRUE(w.result);
    }
}

TEST_F(ModesFileTest, AFailedInclusionDoesNotCountAFailedReplacementDoes) {
    // An SCR without inclusion rows: no block, the result unchanged.
    test::GuiFile gui = minimal();
    gui.option("Modes Riser Type Options", "SCR");
    Written w = convertText(gui.text());
    EXPECT_EQ(w.text, kMinimalBlocks);
    EXPECT_TRUE(w.result);

    // A replacement row without its mode fails the file.
    gui = minimal();
    gui.menu("TTR Modes - Replace", {{"Replace With", {"4"}}}).option("Modes Riser Type Options", "TTR");
    w = convertText(gui.text());
    EXPECT_EQ(w.text.rfind(kMinimalBlocks + "C\nC Errors encountered during file generation:\nC\nC TTR Modes - Replace", 0), 0u)
        << w.text;
    EXPECT_FALSE(w.result);
}

}  // namespace
}  // namespace kv3d
