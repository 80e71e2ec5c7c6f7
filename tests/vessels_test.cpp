// Vessels, floating bodies, seabed surfaces and vessel motions: GUI input files
// with the data files they name beside them, converted with the frame's own rows
// of these families, and compared byte for byte with keyword files written by
// hand. "@DIR@/" in an expected file stands for the input's folder and the
// separator. Error cases are small jobs built in the test.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "analysis/model/frame.h"
#include "catalogue/reader/reader.h"
#include "conversion/conversion.h"
#include "entry/driver.h"
#include "entry/modules.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace kv3d {
namespace {

// The rows of the families under test, as the frame holds them.
const std::set<std::string_view> kModelLabels = {
    "RIGID SURFACE", "ELASTIC SURFACE",   "ELEMENT SETS", "VESSEL",       "CALM MODEL",
    "MOORED VESSEL", "FLOATING BODY",     "WAMIT",        "ADDED MASS",   "RADIATION DAMPING",
    "VISCOUS DRAG",  "HYDRODYNAMIC COUPLING", "RAO FORMAT"};
const std::set<std::string_view> kLoadCaseLabels = {
    "RAO,LOAD",      "RAO",           "OFFSET",       "CALM LOAD",   "DRIFT",
    "VESSEL TIMETRACE", "VESSEL VELOCITY", "NO FRICTION or FRICTION", "QTF", "WIND COEFF",
    "CURRENT COEFF", "WIND",          "THRUSTER",     "MOMENTS",     "FORCE RAO",
    "WIND COEFF FB", "CURRENT COEFF FB", "QTF FB",    "QTF CALIBRATION FB"};

std::vector<BlockRow> rowsOf(std::span<const BlockRow> rows, const std::set<std::string_view>& labels) {
    std::vector<BlockRow> chosen;
    for (const BlockRow& row : rows)
        if (labels.count(row.label)) chosen.push_back(row);
    return chosen;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

struct Written {
    bool result = false;
    std::string text;
};

class VesselFileTest : public test::ScratchTest {
protected:
    // Converts the job `name`.kv3 of the scratch folder with the rows under test,
    // as the driver would: from the input's folder, with out.KEY as the output.
    Written convert(const std::string& name) {
        auto conversion = std::make_unique<Conversion>();
        selectModule(*conversion, *findModule(1));
        const fs::path input = path(name + ".kv3");
        std::FILE* f = std::fopen(input.string().c_str(), "r");
        EXPECT_NE(f, nullptr);
        if (!f) return {};
        readGuiFile(*conversion, f);
        std::fclose(f);
        conversion->fullPath = input.string();
        conversion->folder = dir().string();
        platform::setCurrentDirectory(conversion->folder);

        const fs::path output = path("out.KEY");
        conversion->outputPaths.push_back(output.string());
        TextFile file;
        EXPECT_TRUE(file.create(output.string()));
        Written w;
        w.result = writeAnalysisFile(*conversion, file, rowsOf(modelBlockRows(), kModelLabels),
                                     rowsOf(loadCaseBlockRows(), kLoadCaseLabels));
        EXPECT_TRUE(file.close());
        w.text = test::readFile(output);
        return w;
    }

    // Copies the fixture folder vessels/<name>/ into the scratch folder.
    void place(const std::string& name) {
        for (const auto& entry : fs::directory_iterator(test::fixture("vessels/" + name)))
            write(entry.path().filename().string(), test::readFile(entry.path()));
    }

    // An expected text with its folder placeholder filled in.
    std::string expected(std::string text) const {
        return replaceAll(std::move(text), "@DIR@/", dir().string() + platform::separator());
    }
};

// ---------------------------------------------------------------------------
// Whole files from fixtures.

struct FixtureCase {
    const char* name;
    bool result;
};
void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.name; }

class VesselFixtureTest : public VesselFileTest, public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(VesselFixtureTest, WritesTheExpectedBlocks) {
    const FixtureCase& c = GetParam();
    place(c.name);
    const Written w = convert(c.name);
    EXPECT_EQ(w.text, expected(test::readFixture("vessels/" + std::string(c.name) + "/" + c.name + ".KEY")));
    EXPECT_EQ(w.result, c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, VesselFixtureTest,
    ::testing::Values(
        // Element sets and a set in two geometric menus, vessels forced to large
        // angles by moonpool data, a CALM matrix file, an incomplete moored vessel,
        // RAO conventions found, defaulted and missing.
        FixtureCase{"vessel_model", false},
        // Bodies in other orders and letter cases, WAMIT files overriding added mass
        // and force RAO rows, cut-off files, type conflicts, couplings with and
        // without their radiation-damping partner, file blocks and a missing file.
        FixtureCase{"floating_bodies", false},
        // A rigid surface from a CR LF surface file; RAO files found by their
        // extensions, a REFERENCE line dropped; the vessel-load RAO file found
        // upper-cased; drift by the option, vessel motions, friction, moored-vessel
        // coefficient files (one missing), wind, thrusters (a bad time) and moments.
        FixtureCase{"seabed_motions", false}),
    [](const ::testing::TestParamInfo<FixtureCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv3d
