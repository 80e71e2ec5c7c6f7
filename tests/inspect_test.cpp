// The inspect view: what the reader made of a file, without writing anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "kv3d/kv3d.hpp"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace kv3d {
namespace {

class InspectTest : public test::ScratchTest {
protected:
    std::set<std::string> files() const {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir()))
            names.insert(entry.path().filename().string());
        return names;
    }
};

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The header, each menu read with where each column's values come from, the
// options, the reader's findings with their lines and hints, the outputs; the
// folder and the current directory as they were.
TEST_F(InspectTest, TheViewOfAClearanceJob) {
    const fs::path input = write("clearance.cl3", test::readFixture("inspect/clearance.cl3"));
    const fs::path before = fs::current_path();
    const Inspection inspection = inspect(input.string());
    ASSERT_TRUE(inspection.opened) << inspection.problem;
    const std::string expected = replaced(replaced(test::readFixture("inspect/clearance.txt"), "INPUT", input.string()),
                                          "OUTPUT", path("clearance.CLR").string());
    EXPECT_EQ(inspection.text, expected);
    EXPECT_EQ(files(), std::set<std::string>{"clearance.cl3"});
    EXPECT_EQ(fs::current_path(), before);

    // Every row with verbose; the same facts as JSON.
    const Inspection all = inspect(input.string(), {.verbose = true});
    EXPECT_NE(all.text.find("A, B, \"\", D, E, F\n"), std::string::npos) << all.text;
    EXPECT_NE(all.text.find("1, 2, 3, 4, 5, abc\n"), std::string::npos) << all.text;
    const Inspection json = inspect(input.string(), {.json = true});
    EXPECT_NE(json.text.find("{\"id\": 8000, \"name\": \"Type\", \"value\": \"Timetrace\"}"), std::string::npos)
        << json.text;
    EXPECT_NE(json.text.find("{\"name\": \"Sets\", \"from\": \"file; empty rows: default \\\"\\\"\", \"values\": "
                             "[\"A\", \"B\", \"\", \"D\", \"E\"]}"),
              std::string::npos)
        << json.text;
    EXPECT_NE(json.text.find("\"line\": 43, \"menu\": \"\", \"row\": 0, \"text\": \"\\\"Snapshot - Dat\\\" ignored.\", "
                             "\"hint\": \"did you mean \\\"Snapshot - Data\\\"?\"}"),
              std::string::npos)
        << json.text;
    EXPECT_EQ(files(), std::set<std::string>{"clearance.cl3"});
}

TEST_F(InspectTest, AnInputThatCannotBeOpened) {
    const Inspection inspection = inspect(path("none.cl3").string());
    EXPECT_FALSE(inspection.opened);
    EXPECT_EQ(inspection.problem.rfind("cannot open \"" + path("none.cl3").string() + "\": ", 0), 0u)
        << inspection.problem;
    EXPECT_TRUE(files().empty());
}

}  // namespace
}  // namespace kv3d
