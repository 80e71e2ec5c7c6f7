// The fatigue files: whole ".FAT", ".SEA", ".FIL", model ".KEY", ".HIS" and ".LFK"
// files converted from small GUI input files through the driver and compared byte
// for byte with expected files written by hand; the returned count and slots; the
// legacy layouts each module's conversion moves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "entry/driver.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace kv3d {
namespace {

struct FatigueCase {
    const char* name;                   // fixture fatigue/<name>.<input extension>
    const char* input;                  // input extension
    // Per slot: the output's extension; "" for an empty slot and no file; "!" before
    // the extension for a file written but not reported (an empty slot).
    std::vector<const char*> outputs;
    std::vector<const char*> extra = {};  // further fixtures copied beside the input
    // Per slot: the fixture holding the expected text, when it is not <name><extension>.
    std::vector<const char*> expected = {};
};
void PrintTo(const FatigueCase& c, std::ostream* os) { *os << c.name; }

class FatigueFixtureTest : public test::ScratchTest, public ::testing::WithParamInterface<FatigueCase> {};

TEST_P(FatigueFixtureTest, WritesTheExpectedFiles) {
    const FatigueCase& c = GetParam();
    const std::string name = c.name;
    const fs::path input = write(name + c.input, test::readFixture("fatigue/" + name + c.input));
    for (const char* extra : c.extra) write(extra, test::readFixture(std::string("fatigue/") + extra));

    const ConversionOutcome outcome = convertFile(input.string());
    ASSERT_EQ(outcome.count, static_cast<int>(c.outputs.size()));
    for (std::size_t slot = 0; slot < c.outputs.size(); ++slot) {
        std::string extension = c.outputs[slot];
        if (extension.empty()) {
            EXPECT_EQ(outcome.names[slot], "") << "slot " << slot + 1;
            continue;
        }
        if (extension[0] == '!') {
            extension.erase(0, 1);
            EXPECT_EQ(outcome.names[slot], "") << "slot " << slot + 1;
        } else {
            EXPECT_EQ(outcome.names[slot], path(name + extension).string()) << "slot " << slot + 1;
        }
        const std::string expected = slot < c.expected.size() && c.expected[slot][0]
                                         ? test::readFixture(std::string("fatigue/") + c.expected[slot])
                                         : test::readFixture("fatigue/" + name + extension);
        EXPECT_EQ(test::readFile(path(name + extension)), expected) << name << extension;
    }
    for (std::size_t slot = c.outputs.size(); slot < 3; ++slot) EXPECT_EQ(outcome.names[slot], "");
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, FatigueFixtureTest,
    ::testing::Values(
        // Stand-alone, one seastate: hot spots with and without OUTPUT, every S-N curve
        // menu, properties matched without regard to case, UNITS; the model named
        // without folder or extension is read and written as an analysis file.
        FatigueCase{"standalone", ".lf3", {".FAT", ".KEY", ".SEA"}, {"riser.kv3"},
                    {"", "../analysis/qa_only.KEY", ""}},
        // Stress-spectra mode: the hot-spot set without properties ends its line, an
        // empty curve name matches no curve, "All" properties then another set; the
        // analysis list with a total of 101 and its row errors.
        FatigueCase{"fat_faults", ".lf3", {".FAT", ".FIL"}},
        // Selected seastates: two reference blocks, a marker that ends a block; no
        // model named (empty slot 2); a direction without RAO file and a total of 101.
        FatigueCase{"selected", ".lf3", {".FAT", "", ".SEA"}, {}, {"empty.FAT"}},
        // RAO mode, all seastates: reference lines per direction with their pre-run
        // analyses, one missing; a ninth direction row ignored with a warning; TZ axis.
        FatigueCase{"rao", ".lf3", {".FAT", ".SEA"}, {}, {"empty.FAT"}},
        // RAO mode without pre-run analyses: one ERROR for the file, not one per line.
        FatigueCase{"rao_no_prerun", ".lf3", {".FAT", ".SEA"}, {}, {"empty.FAT"}},
        // Legacy model name: the model is read and written.
        FatigueCase{"legacy_model", ".lf3", {".FAT", ".KEY", ".SEA"}, {"riser.kv3"},
                    {"empty.FAT", "../analysis/qa_only.KEY", "empty.SEA"}},
        // Legacy pre-run analyses.
        FatigueCase{"legacy_list", ".lf3", {".FAT", ".FIL"}, {}, {"empty.FAT"}},
        // Legacy pre-run analyses with RAOs, their direction turned back into its
        // text; one seastate in RAO mode.
        FatigueCase{"legacy_rao", ".lf3", {".FAT", ".SEA"}, {}, {"empty.FAT"}},
        // Lifetime mode 1: every block, curves of all three kinds, threshold
        // thickness, element tokens dropped, histogram data, row-qualified errors.
        FatigueCase{"mode1", ".lft", {".SEA", ".LFK"}},
        // Mode 1 with nothing given: the stress-spectra ERROR three times.
        FatigueCase{"mode1_empty", ".lft", {".SEA", ".LFK"}},
        // Mode 2: file type, channels and bin sets grouped in the order of their first rows.
        FatigueCase{"mode2", ".lft", {".SEA", ".LFK"}},
        // Legacy curves, stress data for every converted hot spot the fatigue data
        // lack, hot spots with and without properties.
        FatigueCase{"legacy_mode1", ".lft", {".SEA", ".LFK"}},
        // Legacy channels: they and the mode-1 bins move to bin set "Default".
        FatigueCase{"legacy_mode2", ".lft", {".SEA", ".LFK"}},
        // Legacy stress data without hot spots: not used, with a warning in the first file.
        FatigueCase{"legacy_stress_only", ".lft", {".SEA", ".LFK"}},
        // Histogram: every parameter kind (stress with and without section data),
        // direct bins, automatic PDF; the analysis list totalling 99.
        FatigueCase{"full", ".hs3", {".HIS", ".FIL"}},
        // No parameters, empty max/min bins; an analysis list that fails is written
        // but not reported.
        FatigueCase{"errors", ".hs3", {".HIS", "!.FIL"}},
        // The legacy analysis list.
        FatigueCase{"legacy", ".hs3", {".HIS", ".FIL"}}),
    [](const ::testing::TestParamInfo<FatigueCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv3d
