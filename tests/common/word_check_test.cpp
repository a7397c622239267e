// The per-word checking step: cutting, the first-character rule, the lookup
// through the collation index (held to the same answer as a comparison with
// every record), the found group and the search results log.
#include "common/program_state.h"
#include "common/word_check.h"
#include "platform/codepage.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <tuple>

namespace vx {
namespace {

using Group = std::vector<std::pair<std::string, std::string>>;  // word, usage

// Fills the word and group tables with the groups given, in the order given;
// every word's record lists its whole group.
void useLexicon(ProgramState& st, const std::vector<Group>& groups)
{
    // Only the lines are cleared; group records are overwritten just for the new words.
    st.lexicon.lines.clear();
    for (const Group& group : groups) {
        // Index of the group's first line, e.g. 5 for the fixture's third group after groups of
        // three and two words.
        const auto first = static_cast<std::uint16_t>(st.lexicon.lines.size());
        for (const auto& [word, usage] : group)
            st.lexicon.lines.push_back(word + " = " + usage + "\r\n");
        // Records are filled after the whole group is pushed, so affect and effect at 5 and 6 both
        // get count 2 and members 5, 6.
        for (std::uint16_t i = first; i < st.lexicon.lines.size(); ++i) {
            GroupRecord& r = st.lexicon.groups[i];
            // The record word is read back from the stored line with Line_Word.
            r.word = Line_Word(st.lexicon.lines[i]);
            r.count = static_cast<std::uint8_t>(group.size());
            for (size_t m = 0; m < group.size(); ++m)
                r.members[m] = static_cast<std::uint16_t>(first + m);
        }
    }
    st.ignore.bytes.fill(0);
    // Marks the change so the lookup index follows it; the tests below expect one rebuild however
    // many lookups come after.
    st.lexicon.changed();
}

// The factory lexicon of the installation: blocks of lines, one per group.
std::vector<Group> factoryGroups()
{
    std::istringstream in(test::readFile(test::stageDir() + "/Data/backup/American_Standard.lex"));
    std::vector<Group> groups(1);
    for (std::string line; std::getline(in, line);) {
        // Dropping the carriage return lets a line holding only one count as blank.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty()) {
            // Several blank lines in a row open only one group.
            if (!groups.back().empty())
                groups.emplace_back();
            continue;
        }
        groups.back().push_back({Line_Word(line), Line_Usage(line)});
    }
    // A trailing empty group, from blank lines at the end or an empty file, is dropped.
    if (groups.back().empty())
        groups.pop_back();
    return groups;
}

std::string cp(const char* utf8) { return cp1252::fromUtf8(utf8); }

TEST(WordCollation, IgnoresCaseAndSymbolsButNotAccents)
{
    WordCollator collator;
    ASSERT_TRUE(collator.valid());
    struct Case {
        const char16_t* a;
        const char16_t* b;
        bool equal;
    } cases[] = {
        {u"there,", u"there", true}, {u"THERE", u"there", true}, {u"There.", u"tHeRe", true},
        {u"it's", u"its", true},     {u"a.b", u"ab", true},      {u"co-op", u"coop", true},
        {u"$5", u"5", true},         {u"café", u"cafe", false},  {u"there", u"their", false},
        {u"form", u"from", false},   {u"", u"", true},
    };
    // Case and symbols make no difference, accents do, and two empty words are equal.
    for (const Case& c : cases)
        EXPECT_EQ(collator.equal(c.a, c.b), c.equal) << cp1252::fromUtf16(c.a) << " / " << cp1252::fromUtf16(c.b);
}

TEST(WordCollation, ReadsCp1252WithoutAConverter)
{
    const std::string all = [] {
        std::string s;
        for (int b = 1; b < 256; ++b)
            s += static_cast<char>(b);
        return s;
    }();
    std::u16string buffer;
    // The converter-free Cp1252_To_Utf16 must match the cp1252 helper for every byte from 1 to
    // 255.
    EXPECT_EQ(std::u16string(Cp1252_To_Utf16(all, buffer)), cp1252::toUtf16(all));
}

TEST(FirstCharacterCheck, LettersAndDigitsPassAndCapitalsSetTheFlag)
{
    test::TestState t;
    struct Case {
        std::string word;
        bool passes;
        int capital;
    } cases[] = {
        {"The", true, 1}, {"the", true, 0}, {"9am", true, 0}, {"Z", true, 1},
        {"'tis", false, 0}, {"-ish", false, 0}, {cp("Émile"), false, 0}, {"", false, 0},
    };
    for (const Case& c : cases) {
        // Preset to 7 so each case shows the call writes the flag: 1 for a capital first letter,
        // otherwise 0, failing cases included.
        t.st.checking.capitalFlag = 7;
        EXPECT_EQ(First_Character_Check(t.st, c.word), c.passes) << c.word;
        EXPECT_EQ(t.st.checking.capitalFlag, c.capital) << c.word;
    }
}

class WordCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Build_Module_Table(st);
        // Records: their 0, there 1, they're 2, it's 3, its 4, affect 5, effect 6.
        useLexicon(st, {{{"their", "belonging to them"}, {"there", "in that place"}, {"they're", "they are"}},
                        {{"it's", "it is"}, {"its", "belonging to it"}},
                        {{"affect", "to influence"}, {"effect", "a result"}}});
    }
    test::TestState t;
    ProgramState& st = t.st;
};

TEST_F(WordCheckTest, CutsTheWordAndLooksUpOnlyWhatPassesTheTests)
{
    struct Case {
        std::u16string documentWord;
        std::string word;
        bool lookedUp;
        bool found;
    } cases[] = {
        {u"there  ", "there", true, true},
        {u"THEIR ", "THEIR", true, true},
        {u"their, ", "their,", true, true},
        {u"thereafter ", "thereafter", true, false},
        {u", ", ",", false, false},
        {u"", "", false, false},
        {std::u16string(29, u'a'), std::string(29, 'a'), true, false},
        {std::u16string(30, u'a'), std::string(30, 'a'), false, false},
        {u"thęre", "", false, false},  // ę has no cp1252 form
    };
    // Trailing blanks are cut and punctuation kept, so "their, " gives "their," and is found;
    // punctuation alone, 30 letters or a character without a cp1252 form is not looked up, while
    // 29 letters are.
    for (const Case& c : cases) {
        const CheckedWord r = Check_Document_Word(st, c.documentWord);
        // An empty expected word skips the word comparison.
        if (!c.word.empty()) {
            EXPECT_EQ(r.word, c.word);
        }
        EXPECT_EQ(r.lookedUp, c.lookedUp) << c.word;
        EXPECT_EQ(r.found, c.found) << c.word;
    }
}

TEST_F(WordCheckTest, AMatchLogsTheWordAsWrittenAndTakesItsGroup)
{
    // Record 1 gets a state so the log entry can show it copies the matched record's state.
    st.ignore.bytes[1] = kIgnoreExpedited;
    ASSERT_EQ(Find_Lexicon_Word(st, "THERE"), 1);
    EXPECT_EQ(st.checking.foundIndex, 1);
    ASSERT_EQ(st.checking.log.size(), 1u);
    EXPECT_EQ(st.checking.log[0].word, "THERE");
    EXPECT_EQ(st.checking.log[0].ignoreState, kIgnoreExpedited);
    EXPECT_EQ(st.checking.log[0].found, 1);
    ASSERT_EQ(st.checking.foundGroup.size(), 3u);
    EXPECT_EQ(st.checking.foundGroup[0].word, "their");
    // The usage runs from after the equals sign to the line feed, keeping the leading blank and
    // the carriage return.
    EXPECT_EQ(st.checking.foundGroup[0].usage, " belonging to them\r");
    EXPECT_EQ(st.checking.foundGroup[2].word, "they're");
    EXPECT_EQ(st.checking.foundGroup[2].index, 2);
    // The last trace code is 1000 plus this step's module number.
    EXPECT_EQ(st.trace.codes[st.trace.count - 1], 1000 + kModProcword);
}

// Each match takes its own group whole, whatever the group before it held
// (more members, fewer, longer or shorter words and usages).
TEST_F(WordCheckTest, EachMatchTakesItsWholeGroupOverTheLastOne)
{
    using Members = std::vector<std::tuple<std::string, std::string, int>>;
    // Group sizes go three, two, two, three, so each group is taken after a larger or smaller one;
    // Effect takes the affect group with case ignored.
    const std::pair<const char*, Members> cases[] = {
        {"they're", {{"their", " belonging to them\r", 0}, {"there", " in that place\r", 1}, {"they're", " they are\r", 2}}},
        {"its", {{"it's", " it is\r", 3}, {"its", " belonging to it\r", 4}}},
        {"Effect", {{"affect", " to influence\r", 5}, {"effect", " a result\r", 6}}},
        {"their", {{"their", " belonging to them\r", 0}, {"there", " in that place\r", 1}, {"they're", " they are\r", 2}}},
    };
    for (const auto& [word, expected] : cases) {
        ASSERT_EQ(Find_Lexicon_Word(st, word), 1) << word;
        Members taken;
        for (const FoundMember& m : st.checking.foundGroup)
            taken.emplace_back(m.word, m.usage, m.index);
        EXPECT_EQ(taken, expected) << word;
    }
}

TEST_F(WordCheckTest, TheSearchTestDecidesWhichRecordMatches)
{
    // it's (record 3) and its (record 4) are equal when symbols are ignored:
    // the first that passes the search test is the match.
    struct Case {
        // itsState goes to record 3, it's, and itState to record 4, its.
        std::uint8_t itsState;
        std::uint8_t itState;
        int searchMode;
        int expected;
    } cases[] = {
        {kNeverIgnore, kNeverIgnore, kExtended, 3},
        {kIgnoreExpedited, kNeverIgnore, kExtended, 3},
        {kIgnoreExpedited, kNeverIgnore, kExpedited, 4},
        {kAlwaysIgnore, kIgnoreExpedited, kExtended, 4},
        {kAlwaysIgnore, kIgnoreExpedited, kExpedited, -1},
        {kUserAlwaysIgnore, kUserNeverIgnore, kExpedited, 4},
        {kUserIgnoreExpedited, kUserAlwaysIgnore, kExtended, 3},
    };
    // In extended mode records with kAlwaysIgnore are passed over; in expedited mode
    // kIgnoreExpedited ones too, and the user states in these rows act like the plain ones. Row
    // three: record 3 is passed over, so its at 4 matches; row five: both are, giving -1.
    for (const Case& c : cases) {
        st.ignore.bytes[3] = c.itsState;
        st.ignore.bytes[4] = c.itState;
        st.searchMode = c.searchMode;
        EXPECT_EQ(Find_Lexicon_Record(st, "its"), c.expected);
        EXPECT_EQ(Find_Lexicon_Record(st, "It's"), c.expected);
        EXPECT_EQ(Find_Lexicon_Record_Linear(st, "its"), c.expected);
    }
    // The index is built once though states and mode change every case, so the search test is
    // applied at lookup.
    EXPECT_EQ(st.lookupIndex.rebuildCount(), 1) << "state changes must not rebuild the index";
}

TEST_F(WordCheckTest, TheIndexFollowsEveryChangeOfTheLexicon)
{
    EXPECT_EQ(Find_Lexicon_Record(st, "effect"), 6);
    // A new word in front shifts every record; the generation tells the index.
    st.lexicon.lines.insert(st.lexicon.lines.begin(), "effects = results\r\n");
    // Moved from the top down so each record is copied before its slot is overwritten.
    for (int i = st.lexicon.wordCount() - 1; i > 0; --i)
        st.lexicon.groups[i] = st.lexicon.groups[i - 1];
    st.lexicon.groups[0] = GroupRecord{"effects", 1, {0}};
    // Marking the change is what the index follows; effect is then expected at 7.
    st.lexicon.changed();
    EXPECT_EQ(Find_Lexicon_Record(st, "effect"), 7);
    // Effects finds the new record 0, not effect: a trailing s still counts.
    EXPECT_EQ(Find_Lexicon_Record(st, "Effects"), 0);
    // Same word count, different words: a reload still rebuilds.
    useLexicon(st, {{{"lead", "a metal"}, {"led", "guided"}}, {{"lose", "to mislay"}, {"loose", "not tight"}},
                    {{"than", "compared with"}, {"then", "at that time"}, {"thin", "narrow"}}});
    // Still seven words: effect is gone and LOOSE is record 3, after lead, led and lose.
    EXPECT_EQ(Find_Lexicon_Record(st, "effect"), -1);
    EXPECT_EQ(Find_Lexicon_Record(st, "LOOSE"), 3);
}

TEST_F(WordCheckTest, The401stFoundWordIsNotLogged)
{
    for (int i = 0; i < kSearchLogCapacity; ++i)
        ASSERT_EQ(Find_Lexicon_Word(st, i % 2 ? "there" : "Affect"), 1);
    EXPECT_TRUE(st.checking.foundWordLogged);
    // One find past capacity still matches, but the log keeps its size and last entry, and the
    // logged flag goes false.
    ASSERT_EQ(Find_Lexicon_Word(st, "effect"), 1);
    EXPECT_EQ(st.checking.log.size(), static_cast<size_t>(kSearchLogCapacity));
    EXPECT_EQ(st.checking.log.back().word, "there");
    EXPECT_FALSE(st.checking.foundWordLogged);
    EXPECT_EQ(st.checking.foundIndex, 6) << "the word is still found and shown";
}

TEST(FoundGroup, ALongUsageIsCutAtAWordBoundaryWithAnEllipsis)
{
    const std::string words = "a usage that runs on and on well past the place where the found group has room for it";
    const std::string longUsage = " " + words + " and then some more words again\r";
    ASSERT_GT(longUsage.size(), static_cast<size_t>(kUsageSlot));
    const std::string cut = Fit_Usage_To_Slot(longUsage);
    EXPECT_LE(cut.size(), static_cast<size_t>(kUsageSlot));
    // The cut ends with the two marker bytes shown, after a prefix of the original.
    EXPECT_EQ(cut.substr(cut.size() - 2), std::string("\x85\r"));
    const std::string text = cut.substr(0, cut.size() - 2);
    EXPECT_EQ(longUsage.compare(0, text.size(), text), 0);
    // The original has a blank right after the kept text, so the cut fell between words.
    EXPECT_EQ(longUsage[text.size()], ' ') << "cut between two words";

    EXPECT_EQ(Fit_Usage_To_Slot(" short\r"), " short\r");
    const std::string exact = " " + std::string(100, 'x') + "\r";
    // A blank, 100 letters and a carriage return, 102 bytes in all, come back whole.
    EXPECT_EQ(Fit_Usage_To_Slot(exact), exact);
    const std::string oneWord = " " + std::string(150, 'x') + "\r";
    // One 150-letter word has no blank to cut at, yet the result still fills the slot exactly.
    EXPECT_EQ(Fit_Usage_To_Slot(oneWord).size(), static_cast<size_t>(kUsageSlot));
}

// The index must give exactly the answer of the comparison with every record:
// for every word of the lexicon and of a set of words that collate together,
// written as they stand, capitalised, upper-cased and with punctuation, in
// both search modes under mixed ignore states. With ASCII record words only,
// ASCII words are looked up by their folded form; a single non-ASCII record
// word sends every lookup through the sort keys. Both are held to the
// comparison, on words that would catch a wrong folding.
void expectIndexAgreesWithLinearPass(const std::vector<Group>& groups, bool folded)
{
    test::TestState t;
    ProgramState& st = t.st;
    Build_Module_Table(st);
    useLexicon(st, groups);

    std::vector<std::string> probes;
    for (int i = 0; i < st.lexicon.wordCount(); ++i) {
        // Ten probes per record word: as is, upper-cased, capitalised, with comma, period, leading
        // quote, 's or s, last letter dropped, and doubled around a hyphen.
        std::string w = st.lexicon.groups[i].word;
        std::string upper = w, capital = w;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
        for (const std::string& v : {w, upper, capital, w + ",", w + ".", "\"" + w, w + "'s", w + "s",
                                     w.substr(0, w.size() - 1), w + "-" + w})
            probes.push_back(v);
    }
    for (const char* p : {"nothing", "", "a.b", "ab", "THERE,", "there", "th-ere", "t.h.e.r.e", "1st", "1-st", "1ST",
                          "01st", "2nd", "...", "--", "a\x01" "b", "a\tm", "AM", "a.m.", "x$y", "xy", "co~op", "ij",
                          "i-j"})
        probes.push_back(p);
    for (const char* p : {"café", "cafe", "CAFÉ", "résumé", "æther", "aether", "Æther", "it’s", "it\u00ADs", "naïve"})
        probes.push_back(cp(p));

    const std::uint8_t states[] = {kNeverIgnore, kIgnoreExpedited, kAlwaysIgnore,
                                   kUserNeverIgnore, kUserIgnoreExpedited, kUserAlwaysIgnore};
    // A fixed seed gives the same ignore states on every run, so a failure repeats.
    std::mt19937 random(20240611);
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < st.lexicon.wordCount(); ++i)
            st.ignore.bytes[i] = round == 0 ? std::uint8_t{kNeverIgnore} : states[random() % 6];
        for (int mode : {kExtended, kExpedited}) {
            st.searchMode = mode;
            for (const std::string& p : probes)
                ASSERT_EQ(Find_Lexicon_Record(st, p), Find_Lexicon_Record_Linear(st, p))
                    << "word " << p << " round " << round << " mode " << mode;
        }
    }
    // Four rounds, two modes and every probe still build the index once.
    EXPECT_EQ(st.lookupIndex.rebuildCount(), 1);
    EXPECT_EQ(st.lookupIndex.foldsAsciiWords(), folded);
}

TEST(IndexedLookup, GivesTheSameRecordAsTheLinearPass)
{
    std::vector<Group> groups = factoryGroups();
    // Words that collate together, so several records tie for one probe and the search test picks
    // among them.
    groups.push_back({{"co-op", "u"}, {"coop", "u"}, {"Coop", "u"}});
    groups.push_back({{"polish", "u"}, {"Polish", "u"}, {"a.m.", "u"}, {"am", "u"}});
    groups.push_back({{"1st", "u"}, {"first", "u"}, {"aether", "u"}, {"ab", "u"}, {"ij", "u"}, {"xy", "u"}});
    // The root rules fold ASCII; another locale's rules may not.
    const bool rootRules = WordCollator::collationLocale().empty();
    if (rootRules) {
        EXPECT_TRUE(WordCollator().foldsAscii());
    }
    expectIndexAgreesWithLinearPass(groups, rootRules);

    // One non-ASCII record word turns the folding off, so the same probes go through the sort
    // keys.
    groups.push_back({{"cafe", "u"}, {cp("café"), "u"}, {"resume", "u"}, {cp("résumé"), "u"}, {cp("æther"), "u"}});
    expectIndexAgreesWithLinearPass(groups, false);
}

}  // namespace
}  // namespace vx
