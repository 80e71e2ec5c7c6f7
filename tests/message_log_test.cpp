// The message log: line forms, the dof filter, the success flag and the error block.
#include <gtest/gtest.h>

#include <cstdio>

#include "catalogue/model.h"
#include "diagnostics/message_log.h"
#include "platform/text_file.h"
#include "tests/test_support.h"

namespace kv3d {
namespace {

// Feeds warnings and errors to an opened log and compares the text that errorBlock appends to a
// scratch file, character for character. The helper block() carries every such comparison: it
// creates the file, writes one line of its own, hands the file to the log and reads the result
// back. The log keeps its messages and a success flag between calls, so a test that wants a fresh
// start opens it again.
class MessageLogTest : public test::ScratchTest {
protected:
    std::string block(MessageLog& log, bool* result = nullptr) {
        const auto p = path("out.txt");
        TextFile out;
        EXPECT_TRUE(out.create(p.string()));
        out.put("head\n");
        // The line put first shows that the block is appended, and that a log without messages
        // adds nothing. The flag is passed on only when the caller gave a pointer.
        const bool r = log.errorBlock(&out);
        if (result) *result = r;
        out.close();
        return test::readFile(p);
    }
};

TEST_F(MessageLogTest, LineFormsAndErrorBlock) {
    static constexpr Menu kNodes = {1000, "Nodes - Define Directly", 1, 2, {}};
    MessageLog log;
    ASSERT_TRUE(log.open());
    EXPECT_TRUE(tempFilesLeft().empty()) << "the log is kept in memory";
    log.warning("plain warning");
    log.warning(kNodes, "menu warning");
    log.warning(kNodes, 3, "row warning");
    // Rows count from 1 here: a row of 0 drops the ", row N" part and leaves the menu name alone.
    log.warning(kNodes, 0, "row 0 is no row");
    // A line feed inside a message starts a new "C " line, without repeating the ERROR prefix.
    log.error("two\nlines");
    log.error(kNodes, "data required in empty menu \"Nodes - Define Directly\".");
    // The closing line feed leaves an empty last piece, printed as "C " before the bare "C" that
    // ends the block.
    log.error(kNodes, 2, "ends in a line feed\n");
    // Starts as the opposite of what is expected, so the false must come from errorBlock.
    bool result = true;
    EXPECT_EQ(block(log, &result),
              "head\n"
              "C\n"
              "C Errors encountered during file generation:\n"
              "C\n"
              "C WARNING: plain warning\n"
              "C Nodes - Define Directly: WARNING: menu warning\n"
              "C Nodes - Define Directly, row 3: WARNING: row warning\n"
              "C Nodes - Define Directly: WARNING: row 0 is no row\n"
              "C ERROR: two\n"
              "C lines\n"
              "C Nodes - Define Directly: ERROR: data required in empty menu \"Nodes - Define Directly\".\n"
              "C Nodes - Define Directly, row 2: ERROR: ends in a line feed\n"
              "C \n"
              "C\n");
    EXPECT_FALSE(result);
    EXPECT_TRUE(log.success()) << "the error block sets the flag true again";
    EXPECT_TRUE(tempFilesLeft().empty());
}

TEST_F(MessageLogTest, DofWarningsAreFiltered) {
    const std::string dof = "dof must be a number between 1 and 6.\n\"9\" is an invalid value.";
    MessageLog log;
    ASSERT_TRUE(log.open());
    log.warning(dof);
    // The filter also holds when a menu name and a row come with the text.
    log.warning("Menu", 2, dof);
    log.warning("DOF must be a number between 1 and 6.");
    // The same text as an error is kept, and its second line is printed too.
    log.error(dof);
    bool result = true;
    EXPECT_EQ(block(log, &result),
              "head\nC\nC Errors encountered during file generation:\nC\n"
              "C WARNING: DOF must be a number between 1 and 6.\n"
              "C ERROR: dof must be a number between 1 and 6.\n"
              "C \"9\" is an invalid value.\n"
              "C\n");
    EXPECT_FALSE(result);
}

TEST_F(MessageLogTest, WarningsOnlyAndEmptyLogs) {
    MessageLog log;
    ASSERT_TRUE(log.open());
    log.warning("only a warning");
    bool result = false;
    // Messages alone bring the block out; the result stays true because no error is among them.
    EXPECT_EQ(block(log, &result),
              "head\nC\nC Errors encountered during file generation:\nC\nC WARNING: only a warning\nC\n");
    EXPECT_TRUE(result);
    // Opening again drops the earlier warning, so the next block is empty.
    ASSERT_TRUE(log.open());
    EXPECT_EQ(block(log, &result), "head\n") << "no diagnostics, no block";
    EXPECT_TRUE(result);
    // An ERROR clears the flag until the next open.
    ASSERT_TRUE(log.open());
    log.error("bad");
    EXPECT_FALSE(log.success());
    ASSERT_TRUE(log.open());
    EXPECT_TRUE(log.success());
    log.discard();
    EXPECT_TRUE(tempFilesLeft().empty());
}

// The log needs no temporary folder: without one it opens and gives the same block.
TEST_F(MessageLogTest, NoTemporaryFolderChangesNothing) {
#ifndef _WIN32
    ::setenv("TMPDIR", path("does-not-exist").c_str(), 1);
#endif
    // On Windows the variable is left alone, and the test runs with the usual folder.
    MessageLog log;
    EXPECT_TRUE(log.open());
    log.error("kept");
    bool result = true;
    EXPECT_EQ(block(log, &result), "head\nC\nC Errors encountered during file generation:\nC\nC ERROR: kept\nC\n");
    EXPECT_FALSE(result);
}

}  // namespace
}  // namespace kv3d
