/*
 * Carries out the command line's lexicon commands on the ProgramState held by a Session. The
 * commands list the words, show a word's group, add and delete user words, change a user word's
 * usage, and export or import user words as tab-separated text. Words and usages come in and go
 * out as UTF-8 but are stored as cp1252, so each command converts at its edges. Input is checked
 * first with the word and usage rule functions. Only then does the common code write the lexicon
 * or group files. Every refusal or write failure is thrown as a CliError with a message for the
 * user.
 */
#include "cli/cli_lexicon.h"

#include "cli/cli_session.h"
#include "common/data_codes.h"
#include "common/ignore_states.h"
#include "common/lexicon_store.h"
#include "common/user_words.h"
#include "common/word_case.h"
#include "common/word_rules.h"
#include "platform/codepage.h"
#include "platform/file_ops.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace vx::cli {
namespace {

std::string utf8(std::string_view cp1252Text) { return cp1252::toUtf8(cp1252Text); }

// Message texts of the Word Editor carry line breaks for a dialog; on one
// line they read better without them.
std::string oneLine(std::string text)
{
    // Drops each newline without putting a space in its place, so "a", newline, "b" becomes "ab".
    std::string out;
    for (char c : text) {
        if (c == '\n')
            continue;
        out.push_back(c);
    }
    return out;
}

std::string lowerAscii(std::string text)
{
    // Only ASCII A to Z are lowered; the bytes of multi-byte UTF-8 characters pass unchanged.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Looks the word up in cp1252 regardless of case, and turns a miss, a negative index, into a
// CliError.
int wordIndex(Session& session, const std::string& wordUtf8)
{
    ProgramState& st = session.state();
    const int index = Find_Word_Ignoring_Case(st, cp1252::fromUtf8(wordUtf8));
    if (index < 0)
        throw CliError("The word \"" + wordUtf8 + "\" is not in the lexicon.");
    return index;
}

// A word is a user word when kUserBit is set in its ignore-state byte; words without it are
// refused as coming with the lexicon.
bool isUserWord(const ProgramState& st, int index) { return (st.ignore.bytes[index] & kUserBit) != 0; }

void requireUserWord(const ProgramState& st, int index, const std::string& wordUtf8, const char* what)
{
    if (!isUserWord(st, index))
        throw CliError("\"" + wordUtf8 + "\" came with the lexicon; only user words can be " + what + ".");
}

// Checks a usage the way the Word Editor and Change Usage do; returns it in cp1252.
std::string checkedUsage(const std::string& usageUtf8)
{
    // The usage rules run on the UTF-8 text, but the length limit applies to the cp1252 text,
    // where each character is one byte.
    if (const std::string problem = Usage_Problem(usageUtf8); !problem.empty())
        throw CliError(oneLine(problem));
    const std::string usage = cp1252::fromUtf8(usageUtf8);
    if (usage.size() > static_cast<size_t>(kStoredUsageChars))
        throw CliError("The usage is longer than " + std::to_string(kStoredUsageChars) + " characters.");
    return usage;
}

// Validates a new word and usage under the Word Editor's rules and the
// lexicon's limits; returns the word in cp1252. Throws with the reason.
std::string checkedNewWord(Session& session, const std::string& wordUtf8, const std::string& usage)
{
    // The word is lowered before any check, so "Cat" is checked and stored as "cat". Every rule
    // problem is joined into one message.
    const std::string lowered = lowerAscii(wordUtf8);
    const std::vector<std::string> problems = Word_Entry_Problems(lowered);
    if (!problems.empty()) {
        std::string reason;
        for (const std::string& p : problems)
            reason += (reason.empty() ? "" : " ") + oneLine(p);
        throw CliError(reason);
    }
    // This limit counts UTF-8 bytes, before the conversion to cp1252.
    if (lowered.size() > static_cast<size_t>(kStoredWordChars))
        throw CliError("The word is longer than " + std::to_string(kStoredWordChars) + " characters.");
    const std::string word = cp1252::fromUtf8(lowered);
    // A return of 0 means the word can be added. The two known codes get their own messages, and
    // any other code gets a general refusal.
    switch (Check_New_Word(session.state(), word, usage)) {
    case 0:
        return word;
    case kDuplicateWord:
        throw CliError("\"" + lowered + "\" is already in the lexicon. Duplicate words are not allowed.");
    case kLexiconFull:
        throw CliError("Adding this new word will exceed the maximum allowed words in your Lexicon. To add a new "
                       "word, you must first delete a word from your Lexicon.");
    default:
        throw CliError("\"" + lowered + "\" cannot be stored as a lexicon word.");
    }
}

int addChecked(Session& session, const std::string& word, const std::string& usage)
{
    ProgramState& st = session.state();
    const int rc = Add_User_Word(st, word, usage);
    if (rc != 0)
        throw CliError("Cannot add the word: the lexicon files could not be written (error " + std::to_string(rc) +
                       "). Nothing was changed.");
    return st.lexicon.entry.index;
}

std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    // getline drops a trailing empty field, so it is added back. A line of a, tab, b, tab gives
    // three fields, the last empty, while a, tab, b gives two.
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    if (!line.empty() && line.back() == '\t')
        fields.emplace_back();
    return fields;
}

std::vector<std::string> splitCommas(const std::string& text)
{
    std::vector<std::string> out;
    std::string item;
    std::istringstream in(text);
    // Empty items are skipped, so "x,,y," gives x and y. Spaces around a name are kept.
    while (std::getline(in, item, ','))
        if (!item.empty())
            out.push_back(item);
    return out;
}

// Gives the record of the word at index the listed members that exist, its
// own word included (first when the list leaves it out), at most eight.
// Returns what was left out, and why.
std::vector<std::string> setGroup(ProgramState& st, int index, const std::vector<std::string>& membersUtf8)
{
    std::vector<std::string> leftOut;
    std::vector<std::uint16_t> members;
    const std::string own = utf8(Line_Word(st.lexicon.lines[index]));
    for (const std::string& m : membersUtf8) {
        // Each member is lowered and looked up regardless of case. An unknown member is noted, and
        // a repeat is dropped silently.
        const int i = Find_Word_Ignoring_Case(st, cp1252::fromUtf8(lowerAscii(m)));
        if (i < 0)
            leftOut.push_back("\"" + m + "\" is not in the lexicon; it was left out of the group of \"" + own + "\".");
        else if (std::find(members.begin(), members.end(), i) == members.end())
            members.push_back(static_cast<std::uint16_t>(i));
    }
    // When the list leaves out the word itself, the word is put first. A list naming nine other
    // words therefore keeps the word plus seven of them.
    if (std::find(members.begin(), members.end(), index) == members.end())
        members.insert(members.begin(), static_cast<std::uint16_t>(index));
    if (members.size() > static_cast<size_t>(kMaxGroupMembers)) {
        for (size_t m = kMaxGroupMembers; m < members.size(); ++m)
            leftOut.push_back("\"" + utf8(Line_Word(st.lexicon.lines[members[m]])) + "\" was left out of the group of \"" +
                              own + "\": a group holds at most " + std::to_string(kMaxGroupMembers) + " words.");
        members.resize(kMaxGroupMembers);
    }
    // All member slots are cleared before the copy, so no member of an earlier, longer group
    // lingers past count.
    GroupRecord& record = st.lexicon.groups[index];
    record.count = static_cast<std::uint8_t>(members.size());
    record.members.fill(0);
    std::copy(members.begin(), members.end(), record.members.begin());
    return leftOut;
}

}  // namespace

std::string Ignore_State_Name(std::uint8_t state)
{
    // Always Ignore takes precedence over the check bit, and a byte with neither is Never Ignore;
    // the user-word note is added on top.
    const char* name = (state & kRedXBit)    ? "Always Ignore"
                       : (state & kCheckBit) ? "Ignore on Expedited Search"
                                             : "Never Ignore";
    return std::string(name) + ((state & kUserBit) ? " (user word)" : "");
}

int List_Words(Session& session, std::ostream& out)
{
    ProgramState& st = session.state();
    // Prints one line per word: index, word, ignore state and usage, separated by tabs.
    for (int i = 0; i < st.lexicon.wordCount(); ++i) {
        const std::string& line = st.lexicon.lines[i];
        out << i << '\t' << utf8(Line_Word(line)) << '\t' << Ignore_State_Name(st.ignore.bytes[i]) << '\t'
            << utf8(Line_Usage(line)) << '\n';
    }
    return kExitClean;
}

int Show_Group(Session& session, const std::string& word, std::ostream& out)
{
    ProgramState& st = session.state();
    const GroupRecord& record = st.lexicon.groups[wordIndex(session, word)];
    // The stored count is clamped to kMaxGroupMembers, and member indexes past the word count are
    // skipped.
    for (int m = 0; m < record.count && m < kMaxGroupMembers; ++m) {
        const int member = record.members[m];
        if (member >= st.lexicon.wordCount())
            continue;
        const std::string& line = st.lexicon.lines[member];
        out << utf8(Line_Word(line)) << '\t' << utf8(Line_Usage(line)) << '\n';
    }
    return kExitClean;
}

int Add_Word(Session& session, const std::string& word, const std::string& usageUtf8, std::ostream& out)
{
    // The usage is checked before the word, so a bad usage is reported even when the word is also
    // wrong.
    const std::string usage = checkedUsage(usageUtf8);
    const std::string stored = checkedNewWord(session, word, usage);
    addChecked(session, stored, usage);
    out << "Added \"" << utf8(stored) << "\" to the lexicon.\n";
    return kExitClean;
}

int Delete_Word_Command(Session& session, const std::string& word, std::ostream& out)
{
    ProgramState& st = session.state();
    const int index = wordIndex(session, word);
    requireUserWord(st, index, word, "deleted");
    // The word's text is taken before the deletion changes the lexicon lines.
    const std::string deleted = utf8(Line_Word(st.lexicon.lines[index]));
    if (const int rc = Delete_User_Word(st, index); rc != 0)
        throw CliError("Cannot delete the word: the lexicon files could not be written (error " +
                       std::to_string(rc) + "). Nothing was changed.");
    out << "Deleted \"" << deleted << "\".\n";
    return kExitClean;
}

int Change_Usage(Session& session, const std::string& word, const std::string& usageUtf8, std::ostream& out)
{
    ProgramState& st = session.state();
    const int index = wordIndex(session, word);
    requireUserWord(st, index, word, "given a new usage");
    const std::string usage = checkedUsage(usageUtf8);
    // The change is staged in the shared entry, with index, word and new usage, before the lexicon
    // is rewritten.
    WordEntry& entry = st.lexicon.entry;
    entry.index = index;
    entry.word = Line_Word(st.lexicon.lines[index]);
    entry.usage = usage;
    if (const int rc = Rewrite_Lexicon(st); rc != 0)
        throw CliError("Cannot write the lexicon file (error " + std::to_string(rc) + ").");
    out << "Changed the usage of \"" << utf8(entry.word) << "\".\n";
    return kExitClean;
}

int Export_User_Words(Session& session, const std::string& path, std::ostream& out)
{
    ProgramState& st = session.state();
    std::string text;
    int exported = 0;
    for (int i = 0; i < st.lexicon.wordCount(); ++i) {
        if (!isUserWord(st, i))
            continue;
        const std::string& line = st.lexicon.lines[i];
        // Each line holds the word, the usage and the comma-joined group members, separated by
        // tabs, which is the form Import_User_Words reads back.
        text += utf8(Line_Word(line)) + '\t' + utf8(Line_Usage(line)) + '\t';
        const GroupRecord& record = st.lexicon.groups[i];
        for (int m = 0; m < record.count && m < kMaxGroupMembers; ++m) {
            if (record.members[m] >= st.lexicon.wordCount())
                continue;
            text += (m ? "," : "") + utf8(Line_Word(st.lexicon.lines[record.members[m]]));
        }
        text += '\n';
        ++exported;
    }
    // A failed write throws before the summary is printed.
    if (!files::writeAtomically(path, text))
        throw CliError("Cannot write " + path + ".");
    out << "Exported " << exported << " user word" << (exported == 1 ? "" : "s") << " to " << path << ".\n";
    return kExitClean;
}

int Import_User_Words(Session& session, const std::string& path, std::ostream& out, std::ostream& err)
{
    ProgramState& st = session.state();
    std::string text;
    if (!files::readWhole(path, text))
        throw CliError("Cannot read " + path + ".");
    struct Imported {
        std::string word;  // cp1252
        std::vector<std::string> members;
        int line = 0;
    };
    std::vector<Imported> imported;
    int refused = 0;
    std::istringstream lines(text);
    std::string line;
    // Lines are numbered from 1 for the messages. A trailing carriage return is removed, and blank
    // lines are skipped without being counted.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const std::vector<std::string> fields = splitTabs(line);
        // A bad line is reported as path:number: reason and counted as refused, and reading goes
        // on. Each good word is added at once, so a repeat later in the same file is refused as a
        // duplicate.
        try {
            if (fields.size() < 2 || fields.size() > 3)
                throw CliError("expected word<TAB>usage, optionally <TAB>group words");
            const std::string usage = checkedUsage(fields[1]);
            const std::string word = checkedNewWord(session, fields[0], usage);
            addChecked(session, word, usage);
            imported.push_back(
                {word, fields.size() == 3 ? splitCommas(fields[2]) : std::vector<std::string>{}, number});
        } catch (const CliError& e) {
            err << path << ":" << number << ": " << e.what() << '\n';
            ++refused;
        }
    }
    // Groups are set only after all lines were added, so a group may name words from later lines.
    // The group table is saved once, at the end.
    bool groupsChanged = false;
    for (const Imported& item : imported) {
        if (item.members.empty())
            continue;
        for (const std::string& note : setGroup(st, Find_Word_Ignoring_Case(st, item.word), item.members))
            err << path << ":" << item.line << ": " << note << '\n';
        groupsChanged = true;
    }
    if (groupsChanged) {
        if (const int rc = Save_Group_Table(st); rc != 0)
            throw CliError("Cannot write the group file (error " + std::to_string(rc) + ").");
    }
    out << "Imported " << imported.size() << " word" << (imported.size() == 1 ? "" : "s");
    if (refused)
        out << "; refused " << refused << " line" << (refused == 1 ? "" : "s");
    out << ".\n";
    // Any refused line makes the exit code kExitFound instead of kExitClean.
    return refused ? kExitFound : kExitClean;
}

}  // namespace vx::cli
