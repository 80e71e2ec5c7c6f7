// Element sets in whole files, converted through the exported entry point: nested
// sets reached again and again (each time printing and logging what their first
// expansion did), a circular definition, the set-properties check that stops at
// its first failing row, and chains of nested sets far deeper than any job holds,
// which must convert in a time that follows their output. Expected files are
// written by hand from the expansion rules.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/test_support.h"

namespace kv3d {
namespace {

class ElementSetFilesTest : public test::ScratchTest {};

struct FileCase {
    const char* name;       // tests/fixtures/element_sets/<name>.<input>
    const char* input;      // extension of the GUI input file
    const char* output;     // extension of the keyword file
};

TEST_F(ElementSetFilesTest, FixturesGiveTheirKeywordFiles) {
    const FileCase cases[] = {
        // Database extraction: P reaches C three times and C reaches D, whose
        // undefined member Z is warned about on every reach; a reached set
        // starting with a GEN line ends an open line first (the second C of P, C
        // inside Y), not a closed one; R goes on after E with a whole line of
        // items left; X reaches itself through Y and ends the block; U is unused.
        {"nested_reuse", "ps3", "PST"},
        // Analysis: the hydrodynamic row naming the undefined NOPE fails the
        // set-properties check, which stops there (the undefined OTHER of row 3 is
        // not looked at), and the failed check keeps the sets All and B, which the
        // element-set block left unprinted, from being reported as unused.
        {"set_checks", "kv3", "KEY"},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string base = std::string("element_sets/") + c.name;
        const auto input =
            write(std::string(c.name) + "." + c.input, test::readFixture(base + "." + c.input));
        EXPECT_EQ(test::generate(input).count, 1);
        EXPECT_EQ(test::readFile(path(std::string(c.name) + "." + c.output)),
                  test::readFixture(base + "." + c.output));
    }
}

// ---- Deep chains --------------------------------------------------------------

constexpr int kChain = 200000;

std::string setName(int i) { return "S" + std::to_string(i); }

struct ChainCase {
    const char* label;
    bool reversed;         // the deepest set is the first row, S1 the last
    const char* last;      // the member text of the deepest set
    bool complete;         // every set is printed with the chain's members
};

// S1 holds S2, S2 holds S3, ..., the deepest holds `last`.
std::string chainFile(const ChainCase& c) {
    std::vector<std::string> names, members;
    for (int k = 0; k < kChain; ++k) {
        const int i = c.reversed ? kChain - k : k + 1;
        names.push_back(setName(i));
        members.push_back(i < kChain ? setName(i + 1) : c.last);
    }
    return test::GuiFile("Database Extraction")
        .menu("Define Element Sets", {{"Set Name", names}, {"Elements", members}}, 1)
        .text();
}

TEST_F(ElementSetFilesTest, DeepChainsConvertInTimeFollowingTheirOutput) {
    const ChainCase cases[] = {
        // Every set is printed once with the deepest set's members.
        {"chain printed from its top", false, "7, 1-3", true},
        {"chain printed from its deepest set", true, "7, 1-3", true},
        // The deepest set holds S1: the first set printed reaches itself.
        {"circular chain", false, "7, s1", false},
    };
    const std::string head = "\n*ANALYSIS TYPE\n TYPE=TIME DOMAIN\n\n*ELEMENT SETS\n";
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.label);
        const auto input = write("chain.ps3", chainFile(c));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(test::generate(input).count, 1);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        // About a second at most in any build; expanding each set afresh wherever
        // it is reached takes most of an hour.
        EXPECT_LT(took.count(), 10.0);

        std::string expected = head;
        if (c.complete) {
            for (int k = 0; k < kChain; ++k)
                expected += " SET=" + setName(c.reversed ? kChain - k : k + 1) + "\n 7\n GEN=1 3\n";
        } else {
            expected += " SET=S1\n 7\n"
                        "C\nC Errors encountered during file generation:\nC\n"
                        "C Define Element Sets: ERROR: Set S1 has a circular definition.\n"
                        "C\n";
        }
        const std::string written = test::readFile(path("chain.PST"));
        EXPECT_EQ(written.size(), expected.size());
        EXPECT_TRUE(written == expected) << written.substr(0, 400);
    }
}

}  // namespace
}  // namespace kv3d
