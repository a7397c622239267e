#include "common/word_check.h"

#include "common/program_state.h"
#include "common/word_case.h"
#include "platform/codepage.h"

#include <algorithm>
#include <cstring>

namespace vx {
namespace {

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool passes(const ProgramState& st, int record)
{
    return Passes_Search_Test(st.ignore.bytes[static_cast<size_t>(record)], st.searchMode);
}

// Copies text over a string's contents, keeping its room: cheaper than
// assign(), which also allows for the text lying inside the string.
void copyOver(std::string& out, std::string_view text)
{
    out.resize(text.size());
    std::memcpy(out.data(), text.data(), text.size());
}

// A member of the found group from its lexicon line: the word before the
// first "=" less its last character, cut to the alternative slot; the usage
// after the "=" up to the line feed, so it keeps the blank after the "=" and
// the CR, fitted to the usage slot.
void takeMember(std::string_view line, FoundMember& member)
{
    const size_t eq = line.find('=');
    std::string_view word = line.substr(0, eq);
    if (eq != std::string_view::npos && !word.empty())
        word.remove_suffix(1);
    copyOver(member.word, word.substr(0, static_cast<size_t>(kAlternativeSlot)));
    std::string& usage = member.usage;
    if (eq == std::string_view::npos) {
        copyOver(usage, "\r");
        return;
    }
    std::string_view text = line.substr(eq + 1);
    const size_t lf = text.find('\n');
    if (lf != std::string_view::npos)
        text = text.substr(0, lf);
    copyOver(usage, text);
    if (usage.empty() || usage.back() != '\r')
        usage += '\r';  // a last line without its line end still shows whole
    if (usage.size() > static_cast<size_t>(kUsageSlot))
        usage = Fit_Usage_To_Slot(usage);
}

// Whether the record's word has a model: only then is its sentence worth
// fetching from the document.
bool hasModel(ProgramState& st, int record)
{
    return st.contextModel && record < st.lexicon.wordCount() &&
           st.groupTokens.of(st.lexicon, *st.contextModel, record).modelled;
}

void logFoundWord(ProgramState& st, std::string_view word, int record)
{
    CheckingState& c = st.checking;
    c.foundWordLogged = false;
    if (c.log.size() >= static_cast<size_t>(kSearchLogCapacity))
        return;
    SearchLogEntry entry;
    entry.word = std::string(word.substr(0, 32));
    entry.ignoreState = st.ignore.bytes[static_cast<size_t>(record)];
    entry.found = 1;
    c.log.push_back(std::move(entry));
    c.foundWordLogged = true;
}

}  // namespace

bool First_Character_Check(ProgramState& st, std::string_view word)
{
    st.checking.capitalFlag = 0;
    if (word.empty())
        return false;
    const char first = word.front();
    if (isUpper(first))
        st.checking.capitalFlag = 1;
    return isUpper(first) || isLower(first) || isDigit(first);
}

int Find_Lexicon_Record(ProgramState& st, std::string_view word)
{
    for (const std::uint16_t record : st.lookupIndex.candidates(st.lexicon, word))
        if (passes(st, record))
            return record;
    return -1;
}

int Find_Lexicon_Record_Linear(ProgramState& st, std::string_view word)
{
    const WordCollator& collator = st.lookupIndex.collator();
    std::u16string wide, recordWide;
    const std::u16string_view w = Cp1252_To_Utf16(word, wide);
    const int n = st.lexicon.wordCount();
    for (int i = 0; i < n; ++i) {
        if (!passes(st, i))
            continue;
        if (collator.equal(w, Cp1252_To_Utf16(st.lexicon.groups[static_cast<size_t>(i)].word, recordWide)))
            return i;
    }
    return -1;
}

std::string Fit_Usage_To_Slot(std::string_view usage)
{
    if (usage.size() <= static_cast<size_t>(kUsageSlot))
        return std::string(usage);
    std::string_view text = usage;
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    // Room left for the text: the slot less the ellipsis and the CR.
    const size_t room = kUsageSlot - 2;
    std::string_view cut = text.substr(0, room);
    if (text[room] != ' ') {
        const size_t blank = cut.find_last_of(' ');
        if (blank != std::string_view::npos && blank > 1)
            cut = cut.substr(0, blank);
    }
    while (cut.size() > 1 && cut.back() == ' ')
        cut.remove_suffix(1);
    std::string out(cut);
    out += kEllipsis;
    out += '\r';
    return out;
}

void Take_Found_Group(ProgramState& st, int record)
{
    CheckingState& c = st.checking;
    const GroupRecord& group = st.lexicon.groups[static_cast<size_t>(record)];
    c.foundIndex = record;
    // The members are written over the last group's, whose strings keep
    // their room, so that a found word costs no allocation.
    size_t taken = 0;
    const int count = std::min<int>(group.count, kMaxGroupMembers);
    for (int m = 0; m < count; ++m) {
        const std::uint16_t index = group.members[static_cast<size_t>(m)];
        if (index >= st.lexicon.wordCount())
            continue;  // a damaged link shows nothing rather than another word's line
        if (taken == c.foundGroup.size())
            c.foundGroup.emplace_back();
        FoundMember& member = c.foundGroup[taken++];
        takeMember(st.lexicon.lines[index], member);
        member.index = index;
    }
    c.foundGroup.resize(taken);
}

void Refresh_Found_Group(ProgramState& st)
{
    std::vector<FoundMember>& group = st.checking.foundGroup;
    size_t kept = 0;
    for (FoundMember& member : group) {
        const int index = Find_Word_Ignoring_Case(st, member.word);
        if (index < 0)
            continue;  // deleted from the lexicon
        FoundMember& current = group[kept++];
        if (&current != &member)
            current = std::move(member);
        takeMember(st.lexicon.lines[static_cast<size_t>(index)], current);
        current.index = static_cast<std::uint16_t>(index);
    }
    group.resize(kept);
}

namespace {

void takeFoundWord(ProgramState& st, std::string_view word, int record, const context::Judgement& judgement)
{
    logFoundWord(st, word, record);
    Take_Found_Group(st, record);
    st.checking.suggestion = judgement.suggest ? judgement.best : -1;
    st.checking.confidence = judgement.judged ? judgement.confidence : 0;
}

}  // namespace

int Find_Lexicon_Word(ProgramState& st, std::string_view word)
{
    Push_Module(st, kModProcword);
    const int record = Find_Lexicon_Record(st, word);
    if (record < 0)
        return 0;
    takeFoundWord(st, word, record, {});
    return 1;
}

context::Judgement Judge_Found_Record(ProgramState& st, int record, std::u16string_view sentence, std::size_t offset)
{
    if (!st.contextModel || record < 0 || record >= st.lexicon.wordCount())
        return {};
    context::JudgeScratch& s = st.judgeScratch;
    if (!context::Tokenize_Sentence(sentence, offset, s.sentence))
        return {};
    // The members as tokens, in the order Take_Found_Group gives them.
    const GroupTokens::Group& group = st.groupTokens.of(st.lexicon, *st.contextModel, record);
    // The word as written is the member that the sentence holds at the offset
    // (the lookup ignores case and symbols; the judgement does not).
    const std::string_view target = s.sentence.token(s.sentence.target);
    int written = -1;
    for (size_t k = 0; k < group.views.size() && written < 0; ++k)
        if (group.views[k] == target)
            written = static_cast<int>(k);
    if (written < 0)
        return {};
    return st.contextModel->judge(s.sentence, group.views, written, s);
}

void Load_Context_Model(ProgramState& st)
{
    st.contextModel = context::ContextModel::Open(st.folders.programFolder + "/" + context::kModelFile);
}

CheckedWord Check_Document_Word(ProgramState& st, std::u16string_view documentWord, SentenceSource* sentence)
{
    CheckedWord out;
    const size_t blank = documentWord.find(u' ');
    const std::u16string_view cut = documentWord.substr(0, blank);
    const bool lossless = cp1252::fromUtf16Into(cut, out.word);
    const size_t length = out.word.size();
    if (!lossless || length == 0 || length >= static_cast<size_t>(kLookupLengthLimit))
        return out;
    if (!First_Character_Check(st, out.word))
        return out;
    out.lookedUp = true;
    RunMemory& run = st.checking.run;
    run.noteWord(out.word);
    Push_Module(st, kModProcword);
    const int record = Find_Lexicon_Record(st, out.word);
    if (record < 0)
        return out;
    context::Judgement judgement;
    std::u16string_view text;
    std::size_t offset = 0;
    if (sentence && hasModel(st, record) && sentence->sentence(text, offset))
        judgement = Judge_Found_Record(st, record, text, offset);
    if (st.searchMode == kLikelyErrors && !judgement.suggest)
        return out;
    // A word the user chose to ignore for this document is no stop; it counts
    // as a stop skipped.
    if (!run.ignoredWords().empty() && run.isIgnored(out.word)) {
        run.countSkipped(out.word);
        out.ignored = true;
        return out;
    }
    const size_t logged = st.checking.log.size();
    takeFoundWord(st, out.word, record, judgement);
    out.found = true;
    out.logged = st.checking.log.size() > logged;
    return out;
}

}  // namespace vx
