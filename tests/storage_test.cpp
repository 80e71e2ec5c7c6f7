// Storage behind the conversion's speed: a column's cells in one buffer
// (CellList) and the output file's own buffer (TextFile). Texts must come back
// exactly as stored, whatever their number, and output must reach the file
// byte for byte and in order across every buffer boundary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "platform/text_file.h"
#include "tests/test_support.h"

namespace kv3d {
namespace {

using V = std::vector<std::string>;

TEST(CellListStorage, TextsComeBackAsStored) {
    CellList list;
    EXPECT_FALSE(list.present());
    list.append("1");
    list.append("");
    list.append("a longer text, well past any small-string size");
    list.append("");
    ASSERT_EQ(list.size(), 4u);
    EXPECT_TRUE(list.present());
    EXPECT_EQ(list[0], "1");
    EXPECT_EQ(list[1], "");
    EXPECT_EQ(list[2], "a longer text, well past any small-string size");
    EXPECT_EQ(list[3], "");
    // Every text is a C text: its data ends with a NUL.
    EXPECT_STREQ(list.c_str(0), "1");
    EXPECT_STREQ(list.c_str(1), "");
    EXPECT_STREQ(list.c_str(3), "");
    EXPECT_EQ(list.texts(), (V{"1", "", "a longer text, well past any small-string size", ""}));

    // A list of empty texts only still is a list: rows that count as data.
    CellList empties;
    empties.resize(3);
    EXPECT_TRUE(empties.present());
    EXPECT_EQ(empties.texts(), (V{"", "", ""}));
}

TEST(CellListStorage, TextEndsAtItsFirstNul) {
    CellList list;
    list.append(std::string("ab\0cd", 5));
    list.append("e");
    EXPECT_EQ(list.texts(), (V{"ab", "e"}));
}

TEST(CellListStorage, ResizeAssignAndClear) {
    CellList list;
    list.assign(V{"x", "yy", "zzz"});
    list.resize(5);
    EXPECT_EQ(list.texts(), (V{"x", "yy", "zzz", "", ""})) << "growing appends empty texts";
    list.resize(2);
    EXPECT_EQ(list.texts(), (V{"x", "yy"})) << "shrinking drops the last rows";
    list.append("w");
    EXPECT_EQ(list.texts(), (V{"x", "yy", "w"})) << "appending after a shrink";
    list.assign({"only"});
    EXPECT_EQ(list.texts(), (V{"only"})) << "assigning replaces every row";
    list.resize(0);
    EXPECT_FALSE(list.present());
    list.assign(V{"a"});
    list.clear();
    EXPECT_FALSE(list.present());
    EXPECT_EQ(list.size(), 0u);
}

TEST(CellListStorage, ManyRows) {
    CellList list;
    const std::size_t rows = 300000;
    for (std::size_t i = 0; i < rows; ++i) list.append(i % 3 == 0 ? std::string() : std::to_string(i));
    list.shrink();
    ASSERT_EQ(list.size(), rows);
    EXPECT_EQ(list[0], "");
    EXPECT_EQ(list[1], "1");
    EXPECT_EQ(list[rows - 1], std::to_string(rows - 1));
    EXPECT_EQ(list[rows - 3], "");
    EXPECT_EQ(findCellIndex(list, "299998"), 299998);
}

TEST(CellListStorage, LineStopIsTheFirstLineEndOrNul) {
    // A text viewed by lines ends with a NUL and kReadAhead - 1 more readable
    // bytes; the stop is the first LF or NUL, wherever the text lies in memory.
    // Bytes next to those values (0x01, 0x0b, 0x8a with the high bit of LF, 0x80,
    // 0xff) never stop it, before or after a stop inside one word.
    struct Case {
        std::string text;  // without the closing NUL
        std::size_t stop;
    };
    const std::string a31(31, 'a'), a32(32, 'a'), a40(40, 'a');
    const Case cases[] = {
        {"", 0},
        {"\n", 0},
        {"abc\n", 3},
        {"abcdefg\n", 7},
        {"abcdefgh\n", 8},
        {"abcdefghijk", 11},
        {std::string("ab\0cd\n", 6), 2},
        {std::string("\0\n", 2), 0},
        {"\x80\x81\xff\x0b\x09\x01\n", 6},
        {"\x8a\x8a\x8a\n", 3},
        {"\x01\x01\x01\x01\x01\x01\x01\x01\x01", 9},
        {"\x0b\x0b\x0b\x0b\x0b\x0b\x0b\x0b\x0b\x0b\n", 10},
        {"\x01\n\x01\x01", 1},
        {"a\n\x0b\n", 1},
        {a31 + "\n", 31},
        {a32 + "\n", 32},
        {a40 + "\nb", 40},
        {a40, 40},
    };
    for (const Case& c : cases) {
        for (std::size_t offset = 0; offset < 8; ++offset) {
            std::string buffer = std::string(offset, 'z') + c.text;
            buffer.append(CellList::kReadAhead, '\0');
            const char* start = buffer.data() + offset;
            EXPECT_EQ(static_cast<std::size_t>(CellList::findLineStop(start) - start), c.stop)
                << "text of " << c.text.size() << " bytes at offset " << offset;
        }
    }
}

class TextFileTest : public test::ScratchTest {};

TEST_F(TextFileTest, OutputCrossesTheBufferInOrder) {
    // Small prints and puts, a print and a put each longer than the file's buffer
    // (64 KiB), and single characters, interleaved: the file holds exactly what was
    // printed, in order.
    const std::string big(150000, 'b');
    const std::string huge(70000, 'h');
    std::string expected;
    TextFile out;
    ASSERT_TRUE(out.create(path("out.txt").string()));
    for (int i = 0; i < 30000; ++i) {
        out.print(" %d,", i);
        expected += " " + std::to_string(i) + ",";
        out.put("x");
        expected += "x";
        out.put('\n');
        expected += "\n";
        if (i == 7000) {
            out.print("[%s]", huge.c_str());
            expected += "[" + huge + "]";
        }
        if (i == 20000) {
            out.put(big);
            expected += big;
        }
    }
    out.print("%s", "100% data\n");
    expected += "100% data\n";
    EXPECT_TRUE(out.close());
    EXPECT_FALSE(out.failed());
    EXPECT_EQ(test::readFile(path("out.txt")), expected);
}

TEST_F(TextFileTest, NothingHappensWithoutAFile) {
    TextFile out;
    out.print("%s", "lost");
    out.put("lost");
    out.put('x');
    EXPECT_FALSE(out.isOpen());
    EXPECT_TRUE(out.close());
}

}  // namespace
}  // namespace kv3d
