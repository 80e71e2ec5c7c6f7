// What the reader finds in an input reaches the caller: each finding with its
// severity, menu and row, text, file, line and hint, beside the outputs'
// diagnostics and never inside a keyword file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kv3d/kv3d.hpp"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace kv3d {
namespace {

// One expected reader finding. The file is left out, because it is the same for a whole case and
// is checked on each Diagnostic by itself. An empty menu with row 0 stands for a finding not tied
// to a stored cell; among the cases below only the value failing its check names a menu and a row.
struct Finding {
    Severity severity;
    std::string menu;
    int row;
    std::string text;
    long line;
    std::string hint;
};

// Puts the compared fields in one text, so a mismatch shows the whole finding and not one field of
// it. The file is not printed, so it needs its own check wherever it matters.
std::string describe(const Diagnostic& d) {
    return std::string(d.severity == Severity::Error ? "ERROR" : "WARNING") + " [" + d.menu + "," +
           std::to_string(d.row) + "] line " + std::to_string(d.line) + ": " + d.text + " {" + d.hint + "}";
}

// Goes through the Diagnostic overload so that both sides of a comparison are formatted by the
// same code. The values are given by position and most of them are strings, so a change in
// Diagnostic's field order has to be followed here.
std::string describe(const Finding& f) {
    return describe(Diagnostic{f.severity, f.menu, f.row, f.text, "", f.line, f.hint});
}

class InputDiagnosticsTest : public test::ScratchTest {};

constexpr const char* kHead = "OBX GUI file\nKelvane-3D\n7.3\n3D\nAnalysis\n";
constexpr Severity W = Severity::Warning;
constexpr Severity E = Severity::Error;

// Each kind of finding, with the line it stands on: a value's own line, an item's
// name line, the header's line, the last line read at an end of file.
TEST_F(InputDiagnosticsTest, EachFindingWithItsLine) {
    struct Case {
        const char* what;
        // A std::string and not a C string, because one case holds a NUL that must reach the file
        // together with the text after it.
        std::string text;  // the whole file
        std::vector<Finding> findings;
    };
    const std::string head = kHead;
    const Case cases[] = {
        {"a misspelt menu",
         head + "1\n***** MENU *****\nBoundary - Constnat\n2 1\nNode\n1\n",
         {{W, "", 0, "\"Boundary - Constnat\" ignored.", 8, "did you mean \"Boundary - Constant\"?"}}},
        {"a menu of a version the catalogue lacks",
         head + "1\n***** MENU *****\nNodes - Define Directly\n2 1 5\nNode\n1\n",
         {{W, "", 0, "\"Nodes - Define Directly\" ignored.", 8, "the catalogue has it in version 1"}}},
        {"a menu name unlike any",
         head + "1\n***** MENU *****\nSomething Else Entirely\n2 1\nNode\n1\n",
         {{W, "", 0, "\"Something Else Entirely\" ignored.", 8, ""}}},
        {"a value that fails its check",
         head + "1\n***** MENU *****\nNodes - Define Directly\n3 2\nNode\n1\n2\nX Coordinate\n0.0\nabc\n",
         {{W, "Nodes - Define Directly", 2, "X Coordinate must be a real number.\n\"abc\" is an invalid value.",
           15, ""}}},
        {"an unknown column",
         head + "1\n***** MENU *****\nNodes - Define Directly\n2 2\nNode\n1\nX Coordinat\n0.0\n",
         {{W, "", 0, "\"Nodes - Define Directly\" column \"X Coordinat\" ignored.", 12,
           "did you mean \"X Coordinate\"?"}}},
        {"a column name but for blanks",
         head + "1\n***** MENU *****\nNodes - Define Directly\n2 1\nXCoordinate\n0.0\n",
         {{W, "", 0, "\"Nodes - Define Directly\" column \"XCoordinate\" ignored.", 10,
           "did you mean \"X Coordinate\"?"}}},
        {"an unknown option",
         head + "1\n***** OPTION *****\nAnalysis Typ\n1 1\nStatic\n",
         {{W, "", 0, "Option \"Analysis Typ Static\" ignored.", 8, "did you mean \"Analysis Type\"?"}}},
        {"an option value that matches none",
         head + "1\n***** OPTION *****\nAnalysis Type\n1 1\nStatc\n",
         {{W, "", 0, "Option \"Analysis Type Statc\" ignored.", 8, "did you mean \"Static\"?"}}},
        {"an unrecognised data type",
         head + "1\n***** TABLE *****\nFoo\n2 1\na\nb\n",
         {{W, "", 0, "Unrecognised data type \"***** TABLE *****\"", 8, ""},
          {W, "", 0, "\"Foo\" ignored.", 8, ""}}},
        {"a NUL that cuts a line",
         head + "1\n***** MENU *****\nNodes - Define Directly\n3 1\nNode\n1\n2" + std::string(1, '\0') + "x\n",
         {{W, "", 0, "Line 12 holds a NUL character: the text after it is ignored.", 12, ""}}},
        {"the end of the file inside an item",
         head + "1\n***** MENU *****\nNodes - Define Directly\n4 1\nNode\n1\n",
         {{W, "", 0, "End of file inside the item \"Nodes - Define Directly\": the values missing read as "
                     "empty texts.",
           11, ""}}},
        {"the end of the file inside a skipped item",
         head + "1\n***** MENU *****\nNo Such Menu\n4 1\nNode\n1\n",
         {{W, "", 0, "\"No Such Menu\" ignored.", 8, ""}, {E, "", 0, "Error reading data.\n", 11, ""}}},
        {"the end of the file before an item header",
         head + "2\n***** OPTION *****\nAnalysis Type\n1 1\nStatic\n",
         {{E, "", 0, "End of file reading item header", 10, ""}}},
        {"an item header of another kind",
         head + "1\nMENU\n", {{E, "", 0, "Invalid item header: \"MENU\"", 7, ""}}},
        {"a dims line without numbers",
         head + "1\n***** MENU *****\nNodes - Define Directly\nx\n",
         {{E, "", 0, "Error reading \"Nodes - Define Directly\".\nLine 2: expected 2 or 3 values, found 0", 9,
           ""}}},
        {"a bad magic line", "OBX GUI fil\nKelvane-3D\n7.3\n3D\nAnalysis\n0\n",
         {{E, "", 0, "Invalid header information", 1, ""}}},
        {"a count that is no number", head + "many\n", {{E, "", 0, "Invalid header information", 6, ""}}},
        {"another program, a 2D file, another module",
         "OBX GUI file\nOther\n7.3\n2D\nHistogram\n0\n",
         {{W, "", 0, "This file was written by Other version 7.3\n", 2, ""},
          {W, "", 0, "This file was written by a 2D program.\n", 4, ""},
          {W, "", 0, "This is a Histogram file.\n", 5, ""}}},
    };
    // Numbers the inputs job1.kv3, job2.kv3 and so on, so no case reads or overwrites the files of
    // another in the shared scratch folder.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path input = write("job" + std::to_string(++n) + ".kv3", c.text);
        const Result result = convert(input.string(), {.restoreCurrentDirectory = true});
        // Opened is expected even for the cases that end in an ERROR: it tells that the file could
        // be opened, not that its contents could be read.
        ASSERT_TRUE(result.opened);
        std::vector<std::string> got, expected;
        for (const Diagnostic& d : result.inputDiagnostics) {
            got.push_back(describe(d));
            EXPECT_EQ(d.file, fs::absolute(input).string());
        }
        for (const Finding& f : c.findings) expected.push_back(describe(f));
        // Comparing whole lists also pins the order and the number of findings, so an extra one
        // fails the case just as a missing one does.
        EXPECT_EQ(got, expected);
        // The keyword file is as the writers make it: no finding enters its counts.
        ASSERT_FALSE(result.outputs.empty());
        const std::string key = test::readFile(result.outputs[0].path);
        // Only the first 20 characters are looked for, as in "Invalid header infor", so a text
        // broken further on would still be found. A shorter text such as "Foo" ignored. is
        // searched for whole.
        for (const Finding& f : c.findings)
            EXPECT_EQ(key.find(f.text.substr(0, 20)), std::string::npos) << "a finding in the keyword file";
    }
}

// A model that a job names is read by the same reader: its findings name its file.
TEST_F(InputDiagnosticsTest, AModelsFindingsNameTheModel) {
    const fs::path examples = test::fixture("../../examples");
    write("life_frequency.lf3", test::readFile(examples / "life_frequency.lf3"));
    std::string model = test::readFile(examples / "riser.kv3");
    // The line feeds on both sides make the search match a whole line, not a longer menu name that
    // merely contains this one.
    const std::string name = "\nBoundary - Constant\n";
    const std::size_t at = model.find(name);
    ASSERT_NE(at, std::string::npos);
    model.replace(at, name.size(), "\nBoundary - Constnat\n");
    // The match begins at the line feed that ends the previous line, and the loop counts that one
    // too, so the result is the line of the misspelt name. In "a\nb\nName\n" the match for Name is
    // at index 3, two line feeds are counted and the line is 3.
    long line = 1;
    for (std::size_t i = 0; i <= at; ++i) line += model[i] == '\n';
    write("riser.kv3", model);

    const Result result = convert(path("life_frequency.lf3").string(), {.restoreCurrentDirectory = true});
    ASSERT_TRUE(result.opened);
    bool found = false;
    // The model may give other findings as well, so the loop picks out the one planted here, and
    // the flag makes sure it was met at all.
    for (const Diagnostic& d : result.inputDiagnostics) {
        if (d.text != "\"Boundary - Constnat\" ignored.") continue;
        found = true;
        EXPECT_EQ(d.file, path("riser.kv3").string());
        EXPECT_EQ(d.line, line);
        EXPECT_EQ(d.hint, "did you mean \"Boundary - Constant\"?");
    }
    EXPECT_TRUE(found);
    for (const Output& output : result.outputs) EXPECT_EQ(output.warnings(), 0) << output.path;
}

}  // namespace
}  // namespace kv3d
