// The force-location check: the codes that take a location, the bounds of bending
// stress, bending strain and pressure, texts that are not integers, and the
// message forms. Expected texts are worked out by hand from the check's rules.
#include <gtest/gtest.h>

#include <string>

#include "tests/test_support.h"
#include "writer_common/force_location.h"

namespace kv3d {
namespace {

// Runs checkForceLocation on pairs of DOF code and location text and compares its three results:
// the returned flag, the text printed to the output and the error block. All of them rest on a
// catalogue of one table menu, handed to the fixture base. A code/location pair enters through
// LocationCase, and the expected error is rebuilt from the same message pieces. For code 12,
// location 8 returns true and prints ", LOCATION=8", while 9 in row 3 returns false, prints
// nothing and logs a row error.
constexpr Column kForceColumns[] = {{"dof", 10, 10, 3}, {"Location", 10, 10, 3}};
constexpr Menu kMenus[] = {{9101, "Forces", 1, kTableMenu, kForceColumns}};
constexpr ModuleCatalogue kModule = {"Force Test", kMenus, {}};

constexpr const char* kBlockHead = "C\nC Errors encountered during file generation:\nC\n";
constexpr const char* kStressText =
    "You must specify a location value between 1 and 8 for bending stress and bending strain.";
constexpr const char* kPressureText =
    "You must specify a location value of 1 (Internal) or 2 (External) for Pressure Location.";

class ForceLocationTest : public test::WriterTest {
protected:
    ForceLocationTest() : WriterTest(kModule) {}
};

struct LocationCase {
    const char* label;
    const char* dof;
    const char* location;
    int row;
    bool result;
    const char* printed;
    std::string errors;  // the error block, empty when nothing was logged
};
// GoogleTest finds this by argument-dependent lookup and shows the label in its output instead of
// the raw bytes of the struct.
void PrintTo(const LocationCase& c, std::ostream* os) { *os << c.label; }

// Rebuilds the whole error block for one logged error, so rowError(3, kStressText, "9") gives the
// head, then "C Forces, row 3: ERROR: ", the text and '9' in quotes.
std::string rowError(int row, const char* prefix, const char* value) {
    return std::string(kBlockHead) + "C Forces, row " + std::to_string(row) + ": ERROR: " + prefix +
           " '" + value + "' is an invalid value.\nC \nC\n";
}

class ForceLocationCases : public ForceLocationTest,
                           public ::testing::WithParamInterface<LocationCase> {};

TEST_P(ForceLocationCases, PrintsOrReportsTheLocation) {
    const LocationCase& c = GetParam();
    EXPECT_EQ(checkForceLocation(conversion, out, menu(9101), c.dof, c.location, c.row), c.result);
    EXPECT_EQ(printed(), c.printed);
    EXPECT_EQ(errorBlock(), c.errors);
}

// The upper bounds are tested on both sides: 8 passes and 9 fails for code 12, 2 passes and 3
// fails for code 22. Code 13 prints even "abc" as given, while codes 1, 18 and the empty code
// print nothing.
INSTANTIATE_TEST_SUITE_P(
    Codes, ForceLocationCases,
    ::testing::Values(
        LocationCase{"no_code", "", "5", 1, true, "", ""},
        LocationCase{"axial_force_ignores_location", "1", "99", 1, true, "", ""},
        LocationCase{"bending_stress_in_range", "12", "8", 1, true, ", LOCATION=8", ""},
        LocationCase{"bending_stress_above_8", "12", "9", 3, false, "", rowError(3, kStressText, "9")},
        LocationCase{"bending_strain_above_8", "19", "12", 2, false, "",
                     rowError(2, kStressText, "12")},
        LocationCase{"bending_strain_empty_reads_0", "19", "", 1, true, ", LOCATION=", ""},
        LocationCase{"bending_stress_zero_kept", "12", "0", 1, true, ", LOCATION=0", ""},
        LocationCase{"bending_stress_negative_kept", "12", "-3", 1, true, ", LOCATION=-3", ""},
        LocationCase{"bending_stress_not_integer", "12", "abc", 4, false, "",
                     rowError(4, kStressText, "abc")},
        LocationCase{"bending_strain_trailing_text", "19", "3x", 1, false, "",
                     rowError(1, kStressText, "3x")},
        LocationCase{"pressure_in_range", "22", "2", 1, true, ", LOCATION=2", ""},
        LocationCase{"pressure_above_2", "22", "3", 5, false, "", rowError(5, kPressureText, "3")},
        LocationCase{"pressure_not_integer", "22", "2.5", 1, false, "",
                     rowError(1, kPressureText, "2.5")},
        LocationCase{"von_mises_text_as_given", "13", "abc", 1, true, ", LOCATION=abc", ""},
        LocationCase{"von_mises_empty", "13", "", 1, true, ", LOCATION=", ""},
        LocationCase{"von_mises_api_ignores_location", "18", "abc", 1, true, "", ""}));

TEST_F(ForceLocationTest, RowBelowOneQualifiesByMenuAlone) {
    // Row 0 drops the ", row N" part from the message, which is why the expected block is spelled
    // out here and not taken from rowError.
    EXPECT_FALSE(checkForceLocation(conversion, out, menu(9101), "22", "7", 0));
    EXPECT_EQ(printed(), "");
    EXPECT_EQ(errorBlock(), std::string(kBlockHead) + "C Forces: ERROR: " + kPressureText +
                                " '7' is an invalid value.\nC \nC\n");
}

}  // namespace
}  // namespace kv3d
