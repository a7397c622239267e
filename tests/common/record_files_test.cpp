/*
 * Tests the record-file layer on real files in a fresh folder. Read_Line_File fills a fixed
 * LineBuffer from a line file. It skips leading comment lines up to a limit and a single comment
 * after data, and it splits long lines into 79-character pieces. Failures give negative codes and
 * sometimes a message box. Transfer_Block reads, writes or appends a raw block, each mode with its
 * own codes. Read_Whereis fills a locator buffer and creates the file when it is missing.
 * CTextFile reads text with every line end turned into the one it is given.
 */
#include "common/file_rdwr/record_files.h"
#include "support/test_support.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vx {
namespace {

class RecordFiles : public ::testing::Test {
protected:
    test::TempProgramFolder folder{false};
    test::TestState t;
    LineBuffer lines;

    std::string file(const std::string& name) const { return folder.root() + "/" + name; }

    // Every slot is cleared first, so lines from an earlier call cannot satisfy a later check.
    int readLines(const std::string& content)
    {
        test::writeFile(file("record.dat"), content);
        lines.fill(std::string());
        return Read_Line_File(t.st, file("record.dat"), lines);
    }
};

std::string commentLines(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "* comment " + std::to_string(i) + "\r\n";
    return s;
}

TEST_F(RecordFiles, LineFileCommentRules)
{
    EXPECT_EQ(readLines(commentLines(100) + "data\r\n"), 0);
    EXPECT_EQ(lines[0], "data");

    // 100 leading comment lines are allowed, and 101 fail with -401.
    EXPECT_EQ(readLines(commentLines(101) + "data\r\n"), -401);

    // One comment after a data line is skipped; a second one is data.
    EXPECT_EQ(readLines("* head\r\nalpha\r\n* first\r\n* second\r\nbeta\r\n"), 0);
    EXPECT_EQ(lines[0], "alpha");
    EXPECT_EQ(lines[1], "* second");
    EXPECT_EQ(lines[2], "beta");
    // Slots after the last data line stay empty.
    EXPECT_EQ(lines[3], "");
}

TEST_F(RecordFiles, LineFileWithoutAnEndedDataLineGivesTheReadError)
{
    // An empty file and a single line with no line end both count as having no ended data line.
    for (const std::string& content : {std::string(), std::string("only")}) {
        t.boxes.shown.clear();
        EXPECT_EQ(readLines(content), -401);
        ASSERT_EQ(t.boxes.shown.size(), 1u);
        EXPECT_EQ(t.boxes.shown[0].text, "Error in reading file " + file("record.dat"));
    }
}

TEST_F(RecordFiles, LineFileOfCommentsOnlyEndsWithoutTheReadError)
{
    for (const std::string& content : {commentLines(1), commentLines(3), commentLines(100), commentLines(2) + "* last"}) {
        t.boxes.shown.clear();
        // A file of only comments returns the same code as a failed read but shows no box.
        EXPECT_EQ(readLines(content), -401) << content;
        EXPECT_TRUE(t.boxes.shown.empty()) << content;
    }
}

TEST_F(RecordFiles, ReadErrorNamesAPathWithNonAsciiLettersAsItIs)
{
    const std::string home = file("zo\xC3\xAB");  // "zoë" in UTF-8, as the file system holds it
    std::filesystem::create_directories(home);
    const std::string path = home + "/record.dat";
    test::writeFile(path, "");
    EXPECT_EQ(Read_Line_File(t.st, path, lines), -401);
    ASSERT_EQ(t.boxes.shown.size(), 1u);
    EXPECT_EQ(t.boxes.shown[0].text, "Error in reading file " + path);
    // The path reaches the box byte for byte, with no change of encoding.
    EXPECT_NE(t.boxes.shown[0].text.find("zo\xC3\xAB/"), std::string::npos);
}

TEST_F(RecordFiles, OddLineFilesNeverOverflow)
{
    // A 10,000-character line fills the 20 slots with 79-character pieces.
    EXPECT_EQ(readLines(std::string(10000, 'x') + "\r\n"), 0);
    for (const std::string& l : lines)
        EXPECT_EQ(l, std::string(79, 'x'));

    // 79 characters are one line, 80 are two.
    EXPECT_EQ(readLines(std::string(79, 'a') + "\r\n" + std::string(80, 'b') + "\r\nc\r\n"), 0);
    EXPECT_EQ(lines[0], std::string(79, 'a'));
    EXPECT_EQ(lines[1], std::string(79, 'b'));
    EXPECT_EQ(lines[2], "b");
    EXPECT_EQ(lines[3], "c");

    // Binary bytes and CR-only line ends are data, read without a crash.
    std::string binary;
    for (int i = 0; i < 256; ++i)
        binary.push_back(static_cast<char>(i));
    EXPECT_EQ(readLines(binary + binary + "\n"), 0);
    // A lone CR is no line end, so it stays inside the line.
    EXPECT_EQ(readLines("one\rtwo\rthree\r\n"), 0);
    EXPECT_EQ(lines[0], "one\rtwo\rthree");
}

TEST_F(RecordFiles, LineFileThatCannotBeOpened)
{
    lines.fill(std::string());
    // A missing file, a read-only file and an overlong name all give -107.
    EXPECT_EQ(Read_Line_File(t.st, file("missing.dat"), lines), -107);
    test::writeFile(file("readonly.dat"), "data\r\n");
    chmod(file("readonly.dat").c_str(), 0444);
    EXPECT_EQ(Read_Line_File(t.st, file("readonly.dat"), lines), -107);
    EXPECT_EQ(Read_Line_File(t.st, folder.root() + "/" + std::string(300, 'p'), lines), -107);
}

TEST_F(RecordFiles, WriteKeepsTheTailOfALongerFile)
{
    std::string old(60, 'o');
    test::writeFile(file("block.dat"), old);
    std::uint8_t block[51];
    std::fill(std::begin(block), std::end(block), 'n');
    EXPECT_EQ(Transfer_Block(t.st, kTransferWrite, block, sizeof block, file("block.dat")), 0);
    // Writing 51 bytes over 60 does not shorten the file, so the last 9 old bytes remain.
    EXPECT_EQ(test::readFile(file("block.dat")), std::string(51, 'n') + std::string(9, 'o'));
}

TEST_F(RecordFiles, BlockTransferCodes)
{
    std::uint8_t block[2510] = {};
    test::writeFile(file("short.dat"), std::string(100, 'x'));
    // Reading 2510 bytes from a 100-byte file gives -104, yet the first 100 bytes are copied.
    EXPECT_EQ(Transfer_Block(t.st, kTransferRead, block, 2510, file("short.dat")), -104);
    EXPECT_EQ(block[99], 'x');  // filled as far as the file reaches
    EXPECT_EQ(Transfer_Block(t.st, kTransferRead, block, 10, file("missing.dat")), -101);
    EXPECT_EQ(Transfer_Block(t.st, kTransferWrite, block, 10, folder.root() + "/no/such/folder.dat"), -107);
    // A block of length zero is refused with its own code.
    EXPECT_EQ(Transfer_Block(t.st, kTransferWrite, block, 0, file("empty.dat")), -108);
    EXPECT_EQ(Transfer_Block(t.st, kTransferAppend, block, 10, file("append.dat")), 0);
    // Each append adds to the end, so two appends of 10 make 20 bytes.
    EXPECT_EQ(Transfer_Block(t.st, kTransferAppend, block, 10, file("append.dat")), 0);
    EXPECT_EQ(test::readFile(file("append.dat")).size(), 20u);
    // Mode 7 is none of the transfer modes and gets the same code as a missing file.
    EXPECT_EQ(Transfer_Block(t.st, 7, block, 10, file("append.dat")), -101);
    EXPECT_EQ(t.st.trace.codes[t.st.trace.count - 1], 1022);
}

TEST_F(RecordFiles, WhereisIsCreatedWhenMissing)
{
    std::filesystem::create_directories(file("Configurations"));
    const std::string path = file("Configurations/whereis.dat");
    LineBuffer locator;
    // The missing file is created, and all slots are left empty.
    EXPECT_EQ(Read_Whereis(t.st, path, locator), 0);
    EXPECT_TRUE(std::filesystem::exists(path));
    for (const std::string& l : locator)
        EXPECT_EQ(l, "");
}

TEST_F(RecordFiles, WhereisLinesAndLimits)
{
    std::string content;
    for (int i = 1; i <= 50; ++i)
        content += "line" + std::to_string(i) + "\r\n";
    test::writeFile(file("whereis.dat"), content);
    LineBuffer locator;
    EXPECT_EQ(Read_Whereis(t.st, file("whereis.dat"), locator), 0);
    EXPECT_EQ(locator[0], "line1");
    // Only the first 20 lines are kept, because the buffer holds 20 slots.
    EXPECT_EQ(locator[19], "line20");

    chmod(file("whereis.dat").c_str(), 0444);
    // Once the file is read-only, the call fails with -109.
    EXPECT_EQ(Read_Whereis(t.st, file("whereis.dat"), locator), -109);
}

TEST_F(RecordFiles, WhereisLineOfExactly79CharactersKeepsTheLaterLinesInTheirSlots)
{
    // Exactly one slot long, so it must not be split and push the later lines down.
    const std::string longFolder = std::string(78, 'd') + "\\";  // 79 characters
    test::writeFile(file("whereis.dat"), "Data\\\r\n" + longFolder + "\r\nrecord3.dat\r\n" + std::string(80, 'x') +
                                             "\r\nrecord5.dat\r\n");
    LineBuffer locator;
    ASSERT_EQ(Read_Whereis(t.st, file("whereis.dat"), locator), 0);
    EXPECT_EQ(locator[0], "Data\\");
    EXPECT_EQ(locator[1], longFolder);
    EXPECT_EQ(locator[2], "record3.dat");
    // A longer line is still read as two.
    EXPECT_EQ(locator[3], std::string(79, 'x'));
    EXPECT_EQ(locator[4], "x");
    EXPECT_EQ(locator[5], "record5.dat");
}

TEST_F(RecordFiles, TextFileHelperReadsLinesWithTheLineEnd)
{
    test::writeFile(file("panel.rtf"), "{\\rtf1\r\nhello}\n");
    // "\r\n" is the line end to write. The lone "\n" in the file comes back as CR LF, and the
    // existing CR LF stays as one.
    CTextFile reader({}, "\r\n");
    std::string out;
    EXPECT_TRUE(reader.Read(file("panel.rtf"), out));
    EXPECT_EQ(out, "{\\rtf1\r\nhello}\r\n");
    EXPECT_FALSE(reader.Read(file("missing.rtf"), out));
    EXPECT_FALSE(reader.LastError().empty());
    // A failed read empties the output and leaves a message in LastError.
    EXPECT_EQ(out, "");
}

}  // namespace
}  // namespace vx
