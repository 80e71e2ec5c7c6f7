// The parameter-study file: the model the study names is read, checked and written
// as its own keyword file, then the ".LPT" blocks; every preparation failure is
// told in the ".LPT" file's error block.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kv3d/kv3d.hpp"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace kv3d {
namespace {

// The bundled example: sets TOUCHDOWN (1-20), SAGBEND (21-50), HANGOFF (51-60),
// node 61 held in dof 2 by a constant boundary; it converts without a message.
std::string exampleModel() {
    // The path climbs two levels out of the fixture folder to the example itself, so an edit to
    // that example's sets or to node 61 changes what the tests below must expect.
    return test::readFile(fs::path(KV3D_FIXTURES) / ".." / ".." / "examples" / "riser.kv3");
}

// Opens the error block. The expected texts add their messages to it and then a closing "C" line.
const char* kErrorHead = "C\nC Errors encountered during file generation:\nC\n";

// Each test writes the model and the study into one scratch folder and converts only the study.
// The model has to be there first, under the name the study gives, because converting the study
// opens it.
class ParameterStudyTest : public test::ScratchTest {
protected:
    // A study of the offset at node `node` of model `model`, riser set `riser`.
    test::GuiFile study(const std::string& model, const std::string& riser, const std::string& node = "61") {
        test::GuiFile gui("Parameter Study");
        // Each list is one column and each position in it one row, so the plots menu holds two
        // rows: Offset alone titled "Angle", and Offset with Top Tension and no title.
        gui.menu("Analysis Title", {{"Title", {"SCR offset study"}}})
            .menu("Kelvane Model", {{"Kelvane Model File", {model}}, {"Riser Element Set", {riser}}})
            .menu("Input Parameter - Offset", {{"Minimum Value", {"0"}},
                                               {"Maximum Value", {"50"}},
                                               {"Increment", {"10"}},
                                               {"Node of Application", {node}}})
            .menu("Postprocessing - Plots", {{"Output", {"Lower Ball Joint Angle", "Effective Tension at LBJ"}},
                                             {"Parameter 1", {"Offset", "Offset"}},
                                             {"Parameter 2", {"None", "None"}},
                                             {"Parameter 3", {"None", "Top Tension"}},
                                             {"Title", {"Angle", ""}}});
        return gui;
    }

    // The study always has the same file name, so each call overwrites study.LPT and lpt() gives
    // the text of the latest conversion.
    Result convertStudy(const std::string& gui) { return convert(write("study.lp3", gui).string()); }
    std::string lpt() { return test::readFile(path("study.LPT")); }
};

TEST_F(ParameterStudyTest, WritesTheModelsKeywordFileThenTheStudy) {
    write("riser.kv3", exampleModel());
    // The first name lacks the extension and the second differs in case from the file on disk.
    // Both must find riser.kv3, while the output keeps the study's own spelling without its
    // extension: "riser" and "RISER".
    for (const char* name : {"riser", "RISER.Kv3"}) {
        SCOPED_TRACE(name);
        const Result result = convertStudy(study(name, "Sagbend").text());
        const std::string base = std::string(name) == "riser" ? "riser" : "RISER";
        // "Sagbend" finds the set SAGBEND and gives its range, 21 to 50. Parameters without data
        // still get their keyword with an empty body. In the second plot Parameter 2 is "None", so
        // Top Tension, given as Parameter 3, moves up and is written as PARAMETER2.
        EXPECT_EQ(lpt(),
                  "\n*STUDY TITLE\n SCR offset study\n"
                  "\n*MODEL\n " + base + "\n"
                  "\n*RISER\n GEN=21 50\n"
                  "\n*OFFSET\n 0, 50, 10, 61\n"
                  "\n*MUD WEIGHT\n\n\n"
                  "\n*TOP TENSION\n\n"
                  "\n*PLOT\nOUTPUT=LBJ ANGLE\nPARAMETER1=OFFSET\nTITLE=Angle\n"
                  "\n*PLOT\nOUTPUT=TEFF@LBJ\nPARAMETER1=OFFSET\nPARAMETER2=TOP TENSION\nTITLE=\n");
        // The model's keyword file beside the model is the model's own conversion,
        // reported as a side output; the study reports one output.
        ASSERT_EQ(result.outputs.size(), 2u);
        EXPECT_FALSE(result.outputs[0].sideEffect);
        EXPECT_EQ(result.outputs[0].path, path("study.LPT").string());
        EXPECT_TRUE(result.outputs[1].sideEffect);
        EXPECT_TRUE(result.outputs[1].written);
        // Converted for a study, the model gets the extension ".key"; converted on its own below,
        // it gets ".KEY". The difference matters where file names are case-sensitive.
        EXPECT_EQ(result.outputs[1].path, path(base + ".key").string());
        const std::string key = test::readFile(path(base + ".key"));
        EXPECT_EQ(result.errors(), 0);
        const Result alone = convert(write("alone.kv3", exampleModel()).string());
        EXPECT_EQ(key, test::readFile(path("alone.KEY")));
        // The count leaves the side output out: two outputs above, one here.
        EXPECT_EQ(test::generate(path("study.lp3")).count, 1);
    }
}

TEST_F(ParameterStudyTest, EveryPreparationFailureIsToldInTheStudyFile) {
    write("riser.kv3", exampleModel());
    test::GuiFile noModel("Parameter Study");
    noModel.menu("Analysis Title", {{"Title", {"T"}}});
    test::GuiFile noParameter("Parameter Study");
    noParameter.menu("Kelvane Model", {{"Kelvane Model File", {"riser"}}, {"Riser Element Set", {"all"}}});
    struct Case {
        const char* label;
        std::string gui;
        // The lines expected between the error heading and the closing "C" line. A case without
        // messages is one that must convert.
        std::string messages;
    };
    const Case cases[] = {
        {"no model named", noModel.text(),
         "C Kelvane Model: ERROR: No values have been specified in 'Kelvane File'.\n"},
        {"model missing", study("none", "ALL").text(),
         "C Kelvane Model: ERROR: Error : Unable to open Kelvane Model file 'none.kv3'.\n"},
        {"riser set unknown", study("riser.kv3", "RISER").text(),
         "C Define Element Sets: ERROR: The specified Riser Element Set was not found in Kelvane model.\n"},
        {"offset node not held in dof 2", study("riser", "ALL", "1").text() /* node 1 is, in dof 1 to 6 */, ""},
        {"offset node not in the model", study("riser", "ALL", "5").text(),
         "C Boundary - Constant: ERROR: The Offset Node of Application data is not correct in the Kelvane "
         "model.\nC \n"},
        {"no parameter", noParameter.text(),
         "C ERROR: Data must be entered for at least one Parameter i.e. Offset, Internal Fluid or Top "
         "Tension.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one folder, and the one that converts leaves a riser.key behind. Without
        // this removal the cases after it would find that file and fail the check that none was
        // written.
        fs::remove(path("riser.key"));
        const Result result = convertStudy(c.gui);
        if (c.messages.empty()) {
            EXPECT_TRUE(fs::exists(path("riser.key")));
            // Searching backwards from position 0 can match only at the very start, so this asks
            // whether the file begins with the title block instead of the error heading.
            EXPECT_EQ(lpt().rfind("\n*STUDY TITLE\n", 0), 0u);
            continue;
        }
        EXPECT_EQ(lpt(), kErrorHead + c.messages + "C\n");
        EXPECT_FALSE(fs::exists(path("riser.key")));
        // Only the study itself is reported: preparation failed before the model's keyword file
        // was written, so there is no side output.
        ASSERT_EQ(result.outputs.size(), 1u);
        EXPECT_GT(result.outputs[0].errors(), 0);
    }
}

TEST_F(ParameterStudyTest, AModelWithErrorsFailsTheStudy) {
    std::string model = exampleModel();
    // 15 is the length of "Title - Specify". If the example no longer held that text, find would
    // give npos and replace would throw, so the test cannot pass on an unchanged model.
    model.replace(model.find("Title - Specify"), 15, "Unknown Menu");  // the model loses its title
    write("riser.kv3", model);
    const Result result = convertStudy(study("riser", "ALL").text());
    // Here the model's keyword file does exist, with its own errors in it, and the study's message
    // points to it by full path. In the failures of the previous test no such file is written.
    EXPECT_EQ(lpt(), std::string(kErrorHead) + "C Kelvane Model: ERROR: The model keyword file " +
                         path("riser.key").string() + " has errors.\nC\n");
    ASSERT_EQ(result.outputs.size(), 2u);
    EXPECT_TRUE(result.outputs[1].written);
    EXPECT_GT(result.outputs[1].errors(), 0);
}

TEST_F(ParameterStudyTest, RangeChecksAndPlotClashes) {
    write("riser.kv3", exampleModel());
    test::GuiFile gui("Parameter Study");
    gui.menu("Analysis Title", {{"Title", {"T"}}})
        .menu("Kelvane Model", {{"Kelvane Model File", {"riser"}}, {"Riser Element Set", {"hangoff"}}})
        .menu("Input Parameter - Offset", {{"Minimum Value", {"0"}},
                                           {"Maximum Value", {"10"}},
                                           {"Increment", {"-1"}},
                                           {"Node of Application", {"61"}}})
        .menu("Postprocessing - Plots", {{"Parameter 1", {"None"}}, {"Parameter 2", {"None"}}});
    convertStudy(gui.text());
    // These errors do not replace the file as a preparation failure does: the blocks are written
    // first and the error block follows them. The range 0 to 10 runs upwards against an increment
    // of -1, yet its values are still written. Two parameters of "None" count as equal, and that
    // row gives no plot block.
    EXPECT_EQ(lpt(),
              "\n*STUDY TITLE\n T\n\n*MODEL\n riser\n\n*RISER\n GEN=51 60\n"
              "\n*OFFSET\n 0, 10, -1, 61\n\n*MUD WEIGHT\n\n\n\n*TOP TENSION\n\n" + std::string(kErrorHead) +
                  "C Input Parameter - Offset: ERROR: The maximum value must be less than the minimum value "
                  "when the increment value is negative\n"
                  "C Postprocessing - Plots: ERROR: Parameter Two cannot be the same as parameter One.\nC\n");
}

TEST_F(ParameterStudyTest, ALegacyStudyNamesItsModelInTheOlderMenu) {
    write("riser.kv3", exampleModel());
    test::GuiFile gui("Parameter Study");
    gui.menu("Analysis Title", {{"Title", {"T"}}})
        .menu("Kelvane-3D Model", {{"Kelvane-3D Model File", {"riser"}}, {"Riser Element Set", {"TOUCHDOWN"}}})
        .menu("Input Parameter - Top Tension", {{"Minimum Value", {"1"}},
                                                {"Maximum Value", {"2"}},
                                                {"Increment", {"1"}},
                                                {"Node of Application", {"61"}}})
        .menu("Postprocessing - Plots", {{"Parameter 1", {"Top Tension"}}});
    // The failure expected below comes from a check on the model's point loads, so reaching it
    // shows that the model was found through the older menu.
    convertStudy(gui.text());
    // Node 61 carries no point load in direction 1 in the model.
    EXPECT_EQ(lpt(), std::string(kErrorHead) +
                         "C Constant Loads - Point: ERROR: The Top Tension Node of Application Data is incorrect "
                         "in the Kelvane model.\nC\n");
}

}  // namespace
}  // namespace kv3d
