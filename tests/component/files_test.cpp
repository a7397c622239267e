// Document files as they lie on disk: reached through a symbolic link,
// written in UTF-16 or UTF-32, named with bytes that are not UTF-8.
#include "component/component_client.h"
#include "component/document_builder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vx::test {
namespace {

namespace fs = std::filesystem;

// Each test gets its own ComponentFolder, and every file path is built with folder.path.
class FilesTest : public ::testing::Test {
protected:
    ComponentFolder folder;

    // Changes the first "their" of the open document to "there".
    static std::int16_t changeTheir(Component& c)
    {
        // Words are read from position 0 while next returns status 0; rfind at offset 0 is a
        // prefix test, so "their," also matches. The first match is replaced at the current
        // position and that status is returned; -1 means no word matched before next reported a
        // nonzero status.
        std::int32_t position = 0;
        for (Word w = c.next(position); w.status == 0; w = c.next(position))
            if (w.text.rfind("their", 0) == 0)
                return c.replace("there", position).status;
        return -1;
    }
};

TEST_F(FilesTest, AChangeThroughASymbolicLinkGoesToItsTargetAndTheLinkStays)
{
    const std::string docx = zipBytes(docxEntries(wordParagraph("We saw their dog run far away today.")));
    const struct {
        std::string name, bytes;
    } cases[] = {{"letter.txt", "We saw their dog run far away today."}, {"letter.docx", docx}};
    for (const auto& k : cases) {
        fs::create_directories(folder.path("real"));
        const std::string target = folder.path("real/" + k.name), link = folder.path("link-" + k.name);
        writeFile(target, k.bytes);
        // The link target is relative, and read_symlink must return that same text afterwards, so
        // the link itself must survive as a link rather than become a regular file.
        fs::create_symlink("real/" + k.name, link);
        Component c;
        ASSERT_EQ(c.open(link), 0) << k.name;
        EXPECT_EQ(changeTheir(c), 1) << k.name;
        EXPECT_TRUE(fs::is_symlink(link)) << k.name;
        EXPECT_EQ(fs::read_symlink(link), "real/" + k.name);
        EXPECT_NE(readFile(target), k.bytes) << k.name;
        // The backup is named stem + ".backup" + extension beside the target, e.g. "letter.docx"
        // gives "real/letter.backup.docx".
        const std::string backup = folder.path("real/letter.backup" + k.name.substr(k.name.find('.')));
        EXPECT_EQ(readFile(backup), k.bytes) << k.name;
        EXPECT_FALSE(fs::exists(folder.path("link-letter.backup" + k.name.substr(k.name.find('.'))))) << k.name;
        // The real folder and the link are removed so the next case makes them anew without a
        // leftover backup.
        fs::remove_all(folder.path("real"));
        fs::remove(link);
    }
    // Through a link to a read-only file, a document is read only (even for
    // a user who could replace it by renaming).
    fs::create_directories(folder.path("real"));
    writeFile(folder.path("real/locked.txt"), "We saw their dog run far away today.");
    // Mode 0444 leaves the file readable but not writable by its owner.
    chmod(folder.path("real/locked.txt").c_str(), 0444);
    fs::create_symlink("real/locked.txt", folder.path("link-locked.txt"));
    Component c;
    ASSERT_EQ(c.open(folder.path("link-locked.txt")), 0);
    EXPECT_EQ(changeTheir(c), com::kStatusNotReplaced);
    EXPECT_EQ(readFile(folder.path("real/locked.txt")), "We saw their dog run far away today.");
    EXPECT_TRUE(fs::is_symlink(folder.path("link-locked.txt")));
}

// The text in an encoding, with its byte order mark.
std::string encoded(const std::u16string& text, int width, bool bigEndian)
{
    std::string out;
    // put writes the low width bytes of v, lowest first unless bigEndian: the mark 0xFEFF at width
    // 2 gives FF FE little-endian and FE FF big-endian.
    auto put = [&](std::uint32_t v) {
        for (int k = 0; k < width; ++k)
            out.push_back(static_cast<char>((v >> (8 * (bigEndian ? width - 1 - k : k))) & 0xFF));
    };
    put(0xFEFF);
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t v = text[i];
        // In UTF-32 a high surrogate is joined with the next unit: U+1F642 is D83D DE42 in UTF-16,
        // and 0x10000 + (0x3D << 10) + 0x242 = 0x1F642; at width 2 the surrogates are written
        // unchanged.
        if (width == 4 && v >= 0xD800 && v < 0xDC00) {
            v = 0x10000 + ((v - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
            ++i;
        }
        put(v);
    }
    return out;
}

TEST_F(FilesTest, Utf16AndUtf32TextIsReadAndChangedInItsOwnEncoding)
{
    // Before and after differ only in their → there, so the rewritten file must equal after
    // encoded the same way, including its mark, surrogates and CRLF.
    const std::u16string before = u"We saw their dog \U0001F642 run far away today.\r\n";
    const std::u16string after = u"We saw there dog \U0001F642 run far away today.\r\n";
    const struct {
        const char* name;
        int width;
        bool bigEndian;
    } cases[] = {{"UTF-16 LE", 2, false}, {"UTF-16 BE", 2, true}, {"UTF-32 LE", 4, false}, {"UTF-32 BE", 4, true}};
    for (const auto& k : cases) {
        const std::string path = folder.path("wide.txt");
        writeFile(path, encoded(before, k.width, k.bigEndian));
        Component c;
        ASSERT_EQ(c.open(path), 0) << k.name;
        std::int32_t position = 0;
        EXPECT_EQ(c.rest(position).size(), 10u) << k.name;
        EXPECT_EQ(changeTheir(c), 1) << k.name;
        EXPECT_EQ(readFile(path), encoded(after, k.width, k.bigEndian)) << k.name;
        // The backup is removed so every encoding case starts without one.
        fs::remove(folder.path("wide.backup.txt"));
    }
}

TEST_F(FilesTest, ANameThatIsNotUtf8OpensThatVeryFile)
{
    // Byte E9 alone is not valid UTF-8, and EF BF BD is U+FFFD in UTF-8, so opening the name after
    // substituting bad bytes would land on the lookalike file.
    const std::string latin1 = folder.path("caf\xE9.txt"), lookalike = folder.path("caf\xEF\xBF\xBD.txt");
    writeFile(latin1, "The right file holds their words, all of them.");
    writeFile(lookalike, "The wrong file holds other words, none of theirs.");
    Component c;
    ASSERT_EQ(c.open(latin1), 0);
    std::int32_t position = 0;
    EXPECT_EQ(c.rest(position)[1], "right ");
    EXPECT_EQ(changeTheir(c), 1);
    EXPECT_EQ(readFile(latin1), "The right file holds there words, all of them.");
    EXPECT_EQ(readFile(lookalike), "The wrong file holds other words, none of theirs.");
    // Missing, it is named printably.
    Component missing;
    // The missing name holds byte E9 and a newline; the message is expected to spell them as the
    // escapes \xE9 and \n.
    EXPECT_EQ(missing.open(folder.path("gone\xE9\n.txt")), com::kStatusUnreadable);
    EXPECT_EQ(missing.problem(), folder.path("gone\\xE9\\n.txt") + " does not exist.");
}

}  // namespace
}  // namespace vx::test
