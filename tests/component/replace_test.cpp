// Replacing the current word: in each format only the word changes, blanks
// and punctuation stay, the original is kept as a backup, and an outside
// change is never overwritten.
#include "component/component_client.h"
#include "component/document_builder.h"

#include <gtest/gtest.h>

namespace vx::test {
namespace {

class ReplaceTest : public ::testing::Test {
protected:
    // Writes bytes under name in the test folder and returns the full path for open and readFile.
    std::string write(const std::string& name, const std::string& bytes)
    {
        const std::string path = folder.path(name);
        writeFile(path, bytes);
        return path;
    }
    // Walks to the n-th (from 1) word whose text without blanks is `word`.
    static void walkTo(Component& c, std::int32_t& position, const std::string& word, int n = 1)
    {
        // Each step calls next and compares the text up to its first blank or tab, so "their,"
        // does not match "their". After 1000 words the walk stops without failing, leaving later
        // expectations to catch a word that was never reached. ASSERT_NE ends only this helper,
        // not the test.
        for (int guard = 0; guard < 1000; ++guard) {
            const Word w = c.next(position);
            ASSERT_NE(w.status, com::kStatusNoDocument) << word;
            if (w.text.substr(0, w.text.find_first_of(" \t")) == word && --n == 0)
                return;
        }
    }
    ComponentFolder folder;
};

std::string replaceAll(std::string s, const std::string& from, const std::string& to)
{
    // The search resumes after the inserted text, so a replacement that contains from is not
    // matched again: replacing "a" with "aa" in "a" gives "aa" and stops.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

TEST_F(ReplaceTest, EachFormatChangesOnlyTheWordAndKeepsTheOriginalAsBackup)
{
    // In both documents "their" is split across formatting: the .odt puts "ir" in a bold span, and
    // the .docx splits it between a plain run "the" and a bold run "ir dog".
    const std::string odtBefore =
        "<text:p>It&apos;s the<text:span text:style-name=\"b\">ir</text:span> dog, not the cat&apos;s dish.</text:p>";
    const std::string docxBefore =
        "<w:p><w:r><w:t xml:space=\"preserve\">It&apos;s </w:t></w:r><w:r><w:t>the</w:t></w:r>"
        "<w:r><w:rPr><w:b/></w:rPr><w:t>ir dog</w:t></w:r><w:r><w:t>, not the cat&apos;s dish.</w:t></w:r></w:p>";
    // returned is what replace reports: the replacement followed by the blank that followed the
    // word, so "there" alone before the period in utf8.txt and "there " where a blank follows. For
    // .docx the first run becomes "there" and the bold run keeps " dog", now with
    // xml:space="preserve"; for .odt the span disappears.
    const struct {
        std::string name;
        std::string before;  // file bytes, or the main part for .docx / .odt
        std::string word, replacement, returned;
        std::string after;
    } cases[] = {
        {"utf8.txt", "\xEF\xBB\xBFTheir car is over their.\r\nYou lose the game, their team.\r\n", "their", "there", "there",
         "\xEF\xBB\xBFTheir car is over there.\r\nYou lose the game, their team.\r\n"},
        {"cp1252.txt", "Caf\xE9 owners affect their \x93prices\x94 more then rivals.\n", "then", "than", "than ",
         "Caf\xE9 owners affect their \x93prices\x94 more than rivals.\n"},
        {"notes.md", "# Notes\n\n*Your* form is loose; its fine.\n", "its", "it's", "it's ",
         "# Notes\n\n*Your* form is loose; it's fine.\n"},
        {"letter.docx", docxBefore, "their", "there", "there ",
         replaceAll(replaceAll(docxBefore, "<w:t>the</w:t>", "<w:t>there</w:t>"), "<w:t>ir dog</w:t>",
                    "<w:t xml:space=\"preserve\"> dog</w:t>")},
        {"letter.odt", odtBefore, "their", "there", "there ",
         replaceAll(odtBefore, "the<text:span text:style-name=\"b\">ir</text:span>", "there")},
    };
    for (const auto& k : cases) {
        const bool docx = k.name.ends_with(".docx"), odt = k.name.ends_with(".odt");
        // Plain files have no entries; their before is the file itself.
        ZipEntries entries = docx ? docxEntries(k.before) : odt ? odtEntries(k.before) : ZipEntries{};
        const std::string original = docx || odt ? zipBytes(entries) : k.before;
        const std::string path = write(k.name, original);
        Component c;
        ASSERT_EQ(c.open(path), 0) << k.name;
        std::int32_t position = 0;
        walkTo(c, position, k.word);
        // replace must leave position where walkTo left it, right after the word.
        const std::int32_t after = position;
        const Word w = c.replace(k.replacement, position);
        EXPECT_EQ(w.status, 1) << k.name;
        EXPECT_EQ(w.text, k.returned) << k.name;
        EXPECT_EQ(position, after) << k.name;

        const std::string now = readFile(path);
        if (docx || odt) {
            // Every entry other than the main part, footnotes included, must come back unchanged;
            // only the main part is rebuilt from k.after with the same wrapper.
            std::map<std::string, std::string> expected(entries.begin(), entries.end());
            expected[docx ? "word/document.xml" : "content.xml"] = docx ? docxDocumentXml(k.after) : odtContentXml(k.after);
            EXPECT_EQ(zipContents(now), expected) << k.name;
        } else {
            EXPECT_EQ(now, k.after) << k.name;
        }
        // E.g. ".../letter.docx" gives ".../letter.backup.docx".
        const std::string backup = path.substr(0, path.rfind('.')) + ".backup" + path.substr(path.rfind('.'));
        EXPECT_EQ(readFile(backup), original) << k.name;
    }
}

TEST_F(ReplaceTest, TheReplacementsBlankTakesThePlaceOfTheWordsOwn)
{
    const std::string path = write("blanks.txt", "Is their, their  house\talot here? Their end.");
    Component c;
    std::int32_t position = 0;
    c.open(path);
    walkTo(c, position, "their");
    // The word is followed by a comma, so no blank is returned.
    EXPECT_EQ(c.replace("there", position).text, "there");  // the comma stays right after it
    walkTo(c, position, "their");
    // The two blanks after this word come back with the replacement.
    EXPECT_EQ(c.replace("there", position).text, "there  ");
    // The replaced word stays current: a second choice replaces it again.
    EXPECT_EQ(c.replace("  they're  ", position).text, "they're  ");
    walkTo(c, position, "alot");
    EXPECT_EQ(c.replace("a lot", position).text, "a lot ");
    // next goes on after the replaced word, and "here" has no blank because "?" follows it.
    EXPECT_EQ(c.next(position).text, "here");
    walkTo(c, position, "Their");
    EXPECT_EQ(c.replace("There", position).text, "There ");
    EXPECT_EQ(readFile(path), "Is there, they're  house\ta lot here? There end.");
    // What cannot be put in (an empty text, a line break, a character that
    // the file's encoding lacks) is refused and changes nothing; Seek goes on
    // after the word.
    const std::int32_t afterThere = position;
    for (const std::string bad : {"", "two\nlines"}) {
        EXPECT_EQ(c.replace(bad, position).status, com::kStatusNotReplaced);
        EXPECT_EQ(position, afterThere);
    }
    EXPECT_EQ(readFile(path), "Is there, they're  house\ta lot here? There end.");
    // The lone byte E9 marks this file as a single-byte encoding, and the replacement uses a
    // two-byte UTF-8 character that this encoding cannot hold.
    const std::string latin = write("latin.txt", "Caf\xE9" " au lait, their way, every day.");
    c.open(latin);
    position = 0;
    walkTo(c, position, "their");
    EXPECT_EQ(c.replace("\xC5\x9D" "ere", position).status, com::kStatusNotReplaced);
    EXPECT_EQ(readFile(latin), "Caf\xE9" " au lait, their way, every day.");
}

TEST_F(ReplaceTest, OneBackupPerRunRefreshedByTheFirstChangeOfALaterRun)
{
    const std::string original = "Their dog lost it's bone over there.";
    const std::string path = write("dog.txt", original);
    const std::string backup = folder.path("dog.backup.txt");
    Component c;
    std::int32_t position = 0;
    c.open(path);
    walkTo(c, position, "Their");
    c.replace("There", position);
    // The first change of a run copies the file as it was before the run.
    EXPECT_EQ(readFile(backup), original);
    walkTo(c, position, "it's");
    // A second change in the same run must not copy the file again.
    c.replace("its", position);
    EXPECT_EQ(readFile(backup), original);  // still the state before this run
    const std::string afterFirstRun = readFile(path);
    EXPECT_EQ(afterFirstRun, "There dog lost its bone over there.");

    // Opening again starts a new run; its first change refreshes the backup with the file as the
    // first run left it.
    c.open(path);  // a later run
    position = 0;
    walkTo(c, position, "lost");
    c.replace("lose", position);
    EXPECT_EQ(readFile(backup), afterFirstRun);
}

TEST_F(ReplaceTest, AFileChangedBetweenTwoWordsIsReadAgainAtTheSameWordNumber)
{
    // The file is either rewritten in place or replaced through a rename; in both cases the next
    // word must come from the new text at word number 2.
    for (const bool byRename : {false, true}) {
        const std::string path = write("moving.txt", "one two three four five six seven");
        Component c;
        c.open(path);
        std::int32_t position = 0;
        c.next(position);
        EXPECT_EQ(c.next(position).text, "two ");
        const std::string edited = "uno dos tres cuatro cinco seis siete";
        if (byRename) {
            writeFile(path + ".new", edited);
            std::filesystem::rename(path + ".new", path);
        } else {
            writeFile(path, edited);
        }
        EXPECT_EQ(c.next(position).text, "tres ") << byRename;
        EXPECT_EQ(c.location(), "1:9#2") << byRename;
    }
}

// A snapshot reads the file once: a later change on disk is not read, and
// nothing is ever written. Opening the document to be watched again sees the
// change.
TEST_F(ReplaceTest, ASnapshotKeepsItsReadingAndChangesNothing)
{
    const std::string path = write("snap.txt", "one their three four five six seven");
    Component c;
    EXPECT_EQ(c.openSnapshot(path), 0);
    std::int32_t position = 0;
    c.next(position);
    EXPECT_EQ(c.next(position).text, "their ");
    // A snapshot refuses every replacement; position stays 2, right after the second word.
    EXPECT_EQ(c.replace("there", position).status, com::kStatusNotReplaced);
    EXPECT_EQ(position, 2);
    const std::string edited = "uno dos tres cuatro cinco seis siete";
    writeFile(path, edited);
    // The edit on disk is not read: the snapshot still gives the third original word.
    EXPECT_EQ(c.next(position).text, "three ");
    EXPECT_EQ(c.location(), "1:11#2");
    EXPECT_EQ(readFile(path), edited);
    EXPECT_FALSE(std::filesystem::exists(folder.path("snap.backup.txt")));

    // A watched open reads the edited file, so the same position 2 now gives "tres ".
    EXPECT_EQ(c.open(path), 0);
    position = 2;
    EXPECT_EQ(c.next(position).text, "tres ");
    EXPECT_EQ(c.openSnapshot(folder.path("missing.txt")), com::kStatusUnreadable);

    // A snapshot keeps only the text of a .docx or .odt: its words and places
    // are those of a watched reading, and it changes nothing.
    const std::string docx = write("snap.docx", zipBytes(docxEntries(wordParagraph("Then their cat ate.") +
                                                                      wordParagraph("Their dog ate more then the cat."))));
    const std::string odt = write("snap.odt", zipBytes(odtEntries("<text:p>Then their  cat ate.</text:p>"
                                                                  "<text:p>Their dog &amp; more then.</text:p>")));
    // Words and locations read while watching must match those of a snapshot of the same file,
    // including the .odt's doubled blank and &amp; entity.
    for (const std::string& file : {docx, odt}) {
        const std::string before = readFile(file);
        EXPECT_EQ(c.open(file), 0);
        std::int32_t watched = 0, read = 0;
        std::vector<std::string> places;
        for (Word w = c.next(watched); w.status != com::kStatusNoDocument; w = c.next(watched))
            places.push_back(w.text + "@" + c.location());
        EXPECT_EQ(c.openSnapshot(file), 0);
        std::vector<std::string> snapshotPlaces;
        for (Word w = c.next(read); w.status != com::kStatusNoDocument; w = c.next(read))
            snapshotPlaces.push_back(w.text + "@" + c.location());
        EXPECT_EQ(snapshotPlaces, places) << file;
        // Position 1 makes next give the second word, which is then offered for replacement and
        // refused.
        read = 1;
        c.next(read);
        EXPECT_EQ(c.replace("there", read).status, com::kStatusNotReplaced);
        EXPECT_EQ(readFile(file), before);
    }
}

TEST_F(ReplaceTest, AReplacementNeverOverwritesAnOutsideEdit)
{
    const std::string body = wordParagraph("Then their cat ate.") + wordParagraph("Their dog ate more then the cat.");
    const std::string path = write("edit.docx", zipBytes(docxEntries(body)));
    Component c;
    c.open(path);
    std::int32_t position = 0;
    walkTo(c, position, "their");
    // The position right after "their", which a refused replacement must leave unchanged.
    const std::int32_t next = position;

    // The word was changed outside: nothing is replaced, the edit stays.
    const std::string edited = zipBytes(docxEntries(wordParagraph("Then THE cat ate.") + wordParagraph("Their dog ate more then the cat.")));
    // The outside edit rewrites the very word to replace, so the replacement must fail.
    writeFile(path, edited);
    EXPECT_EQ(c.replace("there", position).status, com::kStatusNotReplaced);
    EXPECT_EQ(position, next);  // Seek goes on after the word
    EXPECT_EQ(readFile(path), edited);
    // Nothing was written, so no backup exists either.
    EXPECT_FALSE(std::filesystem::exists(folder.path("edit.backup.docx")));

    // An edit elsewhere: the word still reads the same at its place, and the
    // replacement keeps the edit.
    position = 0;
    // "Then" does not match "then", so the walk stops in the second paragraph.
    walkTo(c, position, "then");
    // This edit changes "the cat" after the word, not the word itself, so the replacement goes
    // through and keeps it.
    writeFile(path, zipBytes(docxEntries(wordParagraph("Then THE cat ate.") + wordParagraph("Their dog ate more then a cat."))));
    EXPECT_EQ(c.replace("than", position).status, 1);
    EXPECT_EQ(zipContents(readFile(path))["word/document.xml"],
              docxDocumentXml(wordParagraph("Then THE cat ate.") + wordParagraph("Their dog ate more than a cat.")));
}

TEST_F(ReplaceTest, AWordOnlyReportedByScanIsNotReplaced)
{
    const std::string text = "Your going to loose the game if you affect nothing.";
    const std::string path = write("scan.txt", text);
    Component c;
    c.open(path);
    std::int32_t position = 0, cursor = 0;
    walkTo(c, position, "loose");
    // The reported status is 1 plus the offset of "loose": "Your going to " is 14 characters, so
    // 15.
    const Context reported = c.context(cursor, 1);
    EXPECT_EQ(reported.text, text);
    EXPECT_EQ(reported.status, 1 + static_cast<int>(text.find("loose")));
    // Although walkTo reached "loose", the test expects the context call to leave no word
    // replaceable.
    EXPECT_EQ(c.replace("lose", position).status, com::kStatusNotReplaced);
    EXPECT_EQ(readFile(path), text);
}

TEST_F(ReplaceTest, InvalidUtf8AndNulBytesAreCarriedAsData)
{
    // A NUL separates words and survives a replacement next to it.
    const std::string withNul = std::string("their\0there their there their there", 36);
    const std::string txt = write("nul.txt", withNul);
    Component c;
    ASSERT_EQ(c.open(txt), 0);
    std::int32_t position = 0;
    EXPECT_EQ(c.next(position).text, "their");
    EXPECT_EQ(c.replace("there", position).status, 1);
    EXPECT_EQ(readFile(txt), std::string("there\0there their there their there", 36));

    // A broken byte in a .docx run reads as U+FFFD and stays in the file.
    const std::string body = wordParagraph("Bad \xFF byte, then their cat, their dog.");
    const std::string docx = write("broken.docx", zipBytes(docxEntries(body)));
    ASSERT_EQ(c.open(docx), 0);
    position = 0;
    c.next(position);
    // The second word is the broken byte, read as U+FFFD with its blank.
    EXPECT_EQ(c.next(position).text, "\xEF\xBF\xBD ");
    walkTo(c, position, "their");
    EXPECT_EQ(c.replace("there", position).status, 1);
    // The raw FF byte must still be in the rewritten part.
    EXPECT_EQ(zipContents(readFile(docx))["word/document.xml"],
              docxDocumentXml(wordParagraph("Bad \xFF byte, then there cat, their dog.")));
}

// Undo goes back to a replacement by its first word's number: the words there
// that read as the replacement become current, and a replacement puts the
// original back; words that read otherwise now are refused.
TEST_F(ReplaceTest, AnEarlierReplacementIsFoundByItsWordNumberAndPutBack)
{
    for (const char* name : {"undo.txt", "undo.docx"}) {
        const std::string text = "Their dog sat their on the mat all day long.";
        const bool docx = std::string(name).ends_with(".docx");
        const std::string path =
            write(name, docx ? zipBytes(docxEntries(wordParagraph(text))) : text + "\n");
        // The main part of the .docx, or the whole plain file.
        auto body = [&] { return docx ? zipContents(readFile(path))["word/document.xml"] : readFile(path); };
        std::int32_t position = 0;
        {
            Component c;
            ASSERT_EQ(c.open(path), 0);
            walkTo(c, position, "their");
            // One word becomes two, so the later word numbers of the file shift by one.
            ASSERT_EQ(c.replace("over there", position).status, 1);  // two words for one
            walkTo(c, position, "mat");
            ASSERT_EQ(c.replace("rug", position).status, 1);
        }
        EXPECT_NE(body().find("dog sat over there on the rug all"), std::string::npos) << name << body();
        {
            // This Component is never opened; selectWords is called straight away.
            Component c;
            // Counting from 0 (Their 0, dog 1, sat 2), word 3 now reads "over", so "dog" is
            // refused.
            EXPECT_EQ(c.selectWords(3, "dog"), com::kStatusNotReplaced) << "word 3 reads over";
            EXPECT_EQ(c.selectWords(3, "over"), 0);
            // Both words of the replacement, with the trailing blank, are selected together.
            ASSERT_EQ(c.selectWords(3, "over there "), 0);
            ASSERT_EQ(c.replace("their", position).status, 1);
            EXPECT_EQ(position, 4) << "Seek goes on after the word put back";
            // A number past the last word and a negative number are both refused.
            EXPECT_EQ(c.selectWords(99, "rug"), com::kStatusNotReplaced);
            EXPECT_EQ(c.selectWords(-1, "rug"), com::kStatusNotReplaced);
        }
        EXPECT_NE(body().find("dog sat their on the rug all"), std::string::npos) << name << body();
    }
}

}  // namespace
}  // namespace vx::test
