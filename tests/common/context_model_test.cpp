// The context model as the program uses it: the installed model file read at
// start-up, asked by the checking step with the found word's sentence; a
// missing or damaged file means no judgement.
#include "common/context_model.h"
#include "common/data_test_fixture.h"
#include "common/lexicon_store.h"
#include "common/word_check.h"
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace vx::test {
namespace {

// The sentence as the document component gives it, the word at its offset.
class FixedSentence : public SentenceSource {
public:
    FixedSentence(std::u16string text, std::size_t offset) : text_(std::move(text)), offset_(offset) {}
    bool sentence(std::u16string_view& text, std::size_t& offset) override
    {
        text = text_;
        offset = offset_;
        return true;
    }

private:
    std::u16string text_;
    std::size_t offset_;
};

struct Checked {
    bool found = false;
    std::string suggestion;  // empty: none
    double confidence = 0;
};

// Checks the first whole occurrence of `word` in the sentence through the
// checking step, in the search mode.
Checked check(ProgramState& st, const std::string& sentence, const std::string& word, int searchMode)
{
    const std::u16string text = cp1252::toUtf16(sentence);
    size_t at = 0;
    for (at = text.find(cp1252::toUtf16(word)); at != std::u16string::npos; at = text.find(cp1252::toUtf16(word), at + 1)) {
        const bool startsWord = at == 0 || text[at - 1] == u' ';
        const size_t end = at + word.size();
        if (startsWord && (end == text.size() || !std::isalpha(static_cast<unsigned char>(sentence[end]))))
            break;
    }
    EXPECT_NE(at, std::u16string::npos) << word << " in " << sentence;
    FixedSentence source(text, at);
    st.searchMode = searchMode;
    Checked out;
    out.found = Check_Document_Word(st, cp1252::toUtf16(word) + u" ", &source).found;
    if (out.found && st.checking.suggestion >= 0)
        out.suggestion = st.checking.foundGroup[static_cast<size_t>(st.checking.suggestion)].word;
    out.confidence = out.found ? st.checking.confidence : 0;
    return out;
}

std::string modelPath(const DataFixture& f) { return f.folder.programFolder() + "/" + context::kModelFile; }

TEST(ContextModel, TheInstalledModelSuggestsTheMemberThatFitsTheSentence)
{
    DataFixture f;
    ASSERT_EQ(f.start(), 0);
    ASSERT_NE(f.st.contextModel, nullptr) << "the installation holds the model";
    struct Case {
        const char* sentence;
        const char* word;
        const char* suggestion;  // "" when the word as written fits
    } cases[] = {
        {"I think there going to the park later.", "there", "they're"},
        {"Their house is next to the river.", "Their", ""},
        {"They're coming home tomorrow night.", "They're", ""},
        {"The dog wagged it's tail at us.", "it's", "its"},
        {"It's raining hard outside today.", "It's", ""},
        {"The company lost its way last year.", "its", ""},
        {"She is much taller then her brother.", "then", "than"},
        {"We ate dinner and then we went home.", "then", ""},
        {"Your going to love this new song.", "Your", "you're"},
        {"Is this your coat on the chair?", "your", ""},
        {"The new law will have a big affect on taxes.", "affect", "effect"},
        {"The effect of the drug was clear.", "effect", ""},
        {"We went too the store for milk.", "too", "to"},
        {"It is too hot to go outside.", "too", ""},
        {"It is too hot to go outside.", "to", ""},
        {"You will loose the game if you wait.", "loose", "lose"},
        {"We did not want to lose the game.", "lose", ""},
        {"He tied a loose knot in the rope.", "loose", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sentence) + " [" + c.word + "]");
        const Checked extended = check(f.st, c.sentence, c.word, kExtended);
        EXPECT_TRUE(extended.found);
        EXPECT_EQ(extended.suggestion, c.suggestion);
        EXPECT_GT(extended.confidence, 0.0) << "the word is judged";
        EXPECT_LE(extended.confidence, 1.0);
        // Likely Errors stops only where something is suggested.
        const Checked likely = check(f.st, c.sentence, c.word, kLikelyErrors);
        EXPECT_EQ(likely.found, *c.suggestion != '\0');
        EXPECT_EQ(likely.suggestion, c.suggestion);
    }
}

TEST(ContextModel, WordsWithoutAModelAreNotJudgedAndAlwaysIgnoreStillApplies)
{
    DataFixture f;
    ASSERT_EQ(f.start(), 0);
    ProgramState& st = f.st;
    // "quay" has too little text for a model: not judged, and never a Likely Errors stop.
    const Checked quay = check(st, "The boat was tied up at the quay for the night.", "quay", kExtended);
    ASSERT_TRUE(quay.found) << "quay is a lexicon word";
    EXPECT_EQ(quay.suggestion, "");
    EXPECT_EQ(quay.confidence, 0.0);
    EXPECT_FALSE(check(st, "The boat was tied up at the quay for the night.", "quay", kLikelyErrors).found);

    // Without its sentence a word is found as before, with nothing suggested.
    st.searchMode = kExtended;
    ASSERT_TRUE(Check_Document_Word(st, u"there ").found);
    EXPECT_EQ(st.checking.suggestion, -1);
    st.searchMode = kLikelyErrors;
    EXPECT_FALSE(Check_Document_Word(st, u"there ").found);

    // An Always Ignore word is never stopped at, however wrong it looks.
    const auto records = st.lookupIndex.candidates(st.lexicon, "there");
    ASSERT_FALSE(records.empty());
    st.ignore.bytes[records.front()] = 9;
    EXPECT_FALSE(check(st, "I think there going to the park later.", "there", kLikelyErrors).found);
    EXPECT_FALSE(check(st, "I think there going to the park later.", "there", kExtended).found);
}

// The model is keyed by word: a group whose members changed since training
// is judged among the members that have a model; the others are not judged.
TEST(ContextModel, AGroupWhoseMembersChangedIsJudgedAmongItsModelledMembers)
{
    DataFixture f;
    f.writeFactory({{"than", "then", "thon"}, {"its", "it's", "itz", "iz"}});
    f.setPrepared(0);
    ASSERT_EQ(f.start(), 0);
    struct Case {
        const char* sentence;
        const char* word;
        const char* suggestion;
        bool judged;
    } cases[] = {
        {"She is much taller then her brother.", "then", "than", true},
        {"We ate dinner and then we went home.", "then", "", true},
        {"She is much taller thon her brother.", "thon", "", false},
        {"The dog wagged it's tail at us.", "it's", "its", true},
        {"The dog wagged itz tail at us.", "itz", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sentence) + " [" + c.word + "]");
        const Checked checked = check(f.st, c.sentence, c.word, kExtended);
        ASSERT_TRUE(checked.found);
        EXPECT_EQ(checked.suggestion, c.suggestion);
        EXPECT_EQ(checked.confidence > 0, c.judged);
    }
}

// A group changed while the program runs is judged as it is now.
TEST(ContextModel, AGroupChangedWhileRunningIsJudgedAsItIsNow)
{
    DataFixture f;
    f.writeFactory({{"than", "then"}, {"its", "it's"}});
    f.setPrepared(0);
    ASSERT_EQ(f.start(), 0);
    const char* sentence = "She is much taller than her brother.";
    EXPECT_GT(check(f.st, sentence, "than", kExtended).confidence, 0.0);
    const auto then = f.st.lookupIndex.candidates(f.st.lexicon, "then");
    ASSERT_EQ(then.size(), 1u);
    ASSERT_EQ(Delete_Word(f.st, then.front()), 0);
    // Alone in its group, "than" has nothing to be judged against.
    const Checked alone = check(f.st, sentence, "than", kExtended);
    EXPECT_TRUE(alone.found);
    EXPECT_EQ(alone.confidence, 0.0);
    const char* tail = "The dog wagged it's tail at us.";
    EXPECT_EQ(check(f.st, tail, "it's", kExtended).suggestion, "its");
    // A member taken out of a group in place, as the word groups page does.
    const int record = f.st.lookupIndex.candidates(f.st.lexicon, "it's").front();
    GroupRecord& group = f.st.lexicon.groups[static_cast<size_t>(record)];
    ASSERT_EQ(group.count, 2);
    group.members[0] = static_cast<std::uint16_t>(record);
    group.members[1] = 0;
    group.count = 1;
    ASSERT_EQ(Save_Group_Table(f.st), 0);
    const Checked taken = check(f.st, tail, "it's", kExtended);
    EXPECT_TRUE(taken.found);
    EXPECT_EQ(taken.suggestion, "");
    EXPECT_EQ(taken.confidence, 0.0);
}

TEST(ContextModel, AMissingOrDamagedModelFileMeansNoJudgement)
{
    const std::string good = readFile(stageDir() + "/" + context::kModelFile);
    ASSERT_NE(context::ContextModel::Parse(good), nullptr);
    // A file whose checksum is right but whose header lies about its sections.
    const auto withHeaderField = [&](size_t at, std::uint32_t value) {
        std::string bytes = good;
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
        return bytes;
    };
    struct Case {
        const char* name;
        std::function<std::string()> bytes;  // nullptr: no file at all
    } cases[] = {
        {"missing", nullptr},
        {"empty", [] { return std::string(); }},
        {"header only", [&] { return good.substr(0, context::kModelHeaderSize); }},
        {"cut short by one byte", [&] { return good.substr(0, good.size() - 1); }},
        {"one byte too many", [&] { return good + '\0'; }},
        {"a weight changed", [&] {
             std::string b = good;
             b[b.size() - 1000] ^= 0x40;
             return b;
         }},
        {"another magic", [&] {
             std::string b = good;
             b[0] = 'X';
             return b;
         }},
        {"a later version", [&] { return withHeaderField(8, 2); }},
        {"a word count beyond the file", [&] { return withHeaderField(44, 0x7FFFFFFF); }},
        {"an impossible table size", [&] { return withHeaderField(40, 40); }},
        {"not a model at all", [] { return std::string(5000, 'x'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFixture f;
        if (c.bytes)
            writeFile(modelPath(f), c.bytes());
        else
            std::filesystem::remove(modelPath(f));
        std::string why;
        EXPECT_EQ(context::ContextModel::Open(modelPath(f), &why), nullptr);
        EXPECT_FALSE(why.empty());
        ASSERT_EQ(f.start(), 0) << "the program starts as before";
        EXPECT_EQ(f.st.contextModel, nullptr);
        const Checked extended = check(f.st, "I think there going to the park later.", "there", kExtended);
        EXPECT_TRUE(extended.found);
        EXPECT_EQ(extended.suggestion, "");
        EXPECT_FALSE(check(f.st, "I think there going to the park later.", "there", kLikelyErrors).found);
    }
}

TEST(ContextModel, AStoredSearchModeOutsideZeroToTwoReadsAsExtended)
{
    struct Case {
        int stored, read;
    } cases[] = {{0, kExpedited}, {1, kExtended}, {2, kLikelyErrors}, {3, kExtended}, {-1, kExtended}, {99, kExtended}};
    for (const Case& c : cases) {
        DataFixture f;
        f.editParameters([&](ProgramParameters& p) { p.setSearchMode(c.stored); });
        ASSERT_EQ(f.start(), 0);
        EXPECT_EQ(f.st.searchMode, c.read) << c.stored;
    }
}

}  // namespace
}  // namespace vx::test
