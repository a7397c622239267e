// The lexicon store's file operations: load, first-run preparation, insert,
// delete, rewrite and group saving.
#include "common/data_codes.h"
#include "common/file_transaction.h"
#include "common/lexicon_sort.h"
#include "common/lexicon_store.h"
#include "common/program_state.h"
#include "common/word_case.h"
#include "platform/file_ops.h"

#include <algorithm>
#include <unordered_map>

namespace vx {
namespace {

// Text limit of a line without its CR LF: 133 characters. Split_Lexicon_Lines cuts lines to it,
// and Check_Word_Entry measures word, " = " and usage against it.
constexpr size_t kMaxLineText = kMaxLineChars - 2;  // without CR LF

// Each line already ends in CR LF, so plain concatenation gives the file content; reserving the
// total size first lets the appends run without regrowth.
std::string joinLines(const std::vector<std::string>& lines)
{
    size_t total = 0;
    for (const std::string& l : lines)
        total += l.size();
    std::string out;
    out.reserve(total);
    for (const std::string& l : lines)
        out += l;
    return out;
}

// Records may be a vector or the store's fixed array. Only the first count records are encoded,
// each into its own 50-byte slot, so a lexicon of n words gives a group file of n × 50 bytes.
template <typename Records>
std::string encodeGroups(const Records& records, size_t count)
{
    std::string bytes(count * kGroupRecordSize, '\0');
    for (size_t i = 0; i < count; ++i)
        records[i].encode(reinterpret_cast<std::uint8_t*>(bytes.data()) + i * kGroupRecordSize);
    return bytes;
}

// Writes the new lines and group records to the lexicon and group files as
// one change, then takes them into the tables; on failure neither changes.
int commitLexicon(ProgramState& st, std::vector<std::string> lines, const std::vector<GroupRecord>& groups)
{
    // A failed write returns -107 before commit is reached. The tables are touched only after
    // commit returns 0, so memory never runs ahead of the files.
    AtomicFileScope scope(st);
    if (!Write_Data_File(st, Lexicon_File_Path(st), joinLines(lines)) ||
        !Write_Data_File(st, Group_File_Path(st), encodeGroups(groups, groups.size())))
        return -107;
    if (const int rc = scope.commit(); rc != 0)
        return rc;
    LexiconStore& lex = st.lexicon;
    lex.lines = std::move(lines);
    lex.changed();
    // groups holds one record per line, and only that many slots of the fixed array are
    // overwritten. After a delete, the slot past the new count still holds the old last record
    // until Delete_Word clears it.
    std::copy(groups.begin(), groups.end(), lex.groups.begin());
    return 0;
}

// Reads a lexicon text file that must be open for update: a missing file, a
// folder, a read-only file or an over-long path cannot be. Reading commands
// open it for reading only.
bool readUpdatable(const ProgramState& st, const std::string& path, std::string& out)
{
    // With readOnlyAccess set, a read-only file is still read; only the path length limit applies
    // then.
    if (path.size() > static_cast<size_t>(kMaxPathChars) || (!st.readOnlyAccess && files::isReadOnly(path)))
        return false;
    return Read_Data_File(st, path, out);
}

// A record is usable when its count is 1 to 8, its word equals the line's word cut to 32
// characters, and each listed member is below the word count. Slots past count are not checked.
bool usableRecord(const GroupRecord& r, const std::string& line, int wordCount)
{
    if (r.count < 1 || r.count > kMaxGroupMembers)
        return false;
    if (r.word != Record_Word(Line_Word(line)))
        return false;
    for (int k = 0; k < r.count; ++k)
        if (r.members[k] >= wordCount)
            return false;
    return true;
}

void loadGroups(ProgramState& st)
{
    Push_Module(st, kModFilemngr);
    std::string bytes;
    Read_Data_File(st, Group_File_Path(st), bytes);
    LexiconStore& lex = st.lexicon;
    const int n = lex.wordCount();
    lex.repairedGroups = 0;
    for (int i = 0; i < n; ++i) {
        // A group file shorter than the lexicon leaves the default record (count 0), which
        // usableRecord rejects. For example, a 100-byte file with three words decodes records 0
        // and 1 and repairs record 2.
        const size_t at = static_cast<size_t>(i) * kGroupRecordSize;
        GroupRecord r;
        if (at + kGroupRecordSize <= bytes.size())
            r = GroupRecord::decode(reinterpret_cast<const std::uint8_t*>(bytes.data()) + at);
        if (!usableRecord(r, lex.lines[i], n)) {
            r = Own_Group(Line_Word(lex.lines[i]), i);
            ++lex.repairedGroups;
        }
        lex.groups[i] = r;
    }
}

// The group of one factory block: the head word first, the others in sort
// order; the words' records all get the same members. Words found in no
// record are left out, words beyond the eighth stay groups of their own.
void linkBlock(ProgramState& st, std::vector<std::string> words,
               const std::unordered_map<std::string, int>& firstRecord)
{
    if (words.size() > static_cast<size_t>(kMaxGroupMembers))
        words.resize(kMaxGroupMembers);
    // The first word is the block's head and stays in front; with two words there is nothing
    // behind it to sort. The sort is stable, so words that fold alike keep their block order.
    if (words.size() > 2)
        std::stable_sort(words.begin() + 1, words.end(),
                         [](const std::string& a, const std::string& b) { return Compare_Folded(a, b) < 0; });
    std::vector<int> found;
    for (const std::string& w : words) {
        // Words are matched by their folded 32-character record form to the first record holding
        // it. A word listed twice, or two words that fold alike, therefore give one member only.
        const auto it = firstRecord.find(Folded_1252(Record_Word(w)));
        if (it != firstRecord.end() && std::find(found.begin(), found.end(), it->second) == found.end())
            found.push_back(it->second);
    }
    if (found.empty())
        return;
    // found[0] is the head's index when the head was found, otherwise the first found word after
    // it. Every member's record receives the same member list.
    GroupRecord& head = st.lexicon.groups[found[0]];
    head.count = static_cast<std::uint8_t>(found.size());
    head.members.fill(0);
    for (size_t m = 0; m < found.size(); ++m)
        head.members[m] = static_cast<std::uint16_t>(found[m]);
    for (size_t m = 1; m < found.size(); ++m) {
        GroupRecord& r = st.lexicon.groups[found[m]];
        r.count = head.count;
        r.members = head.members;
    }
}

}  // namespace

std::string Record_Word(std::string_view word)
{
    return std::string(word.substr(0, std::min(word.size(), static_cast<size_t>(kGroupWordChars))));
}

// Member slots past the first stay 0 from the default record.
GroupRecord Own_Group(std::string_view word, int index)
{
    GroupRecord r;
    r.word = Record_Word(word);
    r.count = 1;
    r.members[0] = static_cast<std::uint16_t>(index);
    return r;
}

std::vector<std::string> Split_Lexicon_Lines(std::string_view content, size_t maxLines, bool dropEmpty)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // maxLines counts only the lines kept. Content ending in a line feed gives no extra empty
    // line, because the loop stops once start reaches the end. Example: "a = b\r\n\r\nc" gives "a
    // = b\r\n", "\r\n" and "c\r\n"; with dropEmpty the middle line is skipped.
    while (start < content.size() && lines.size() < maxLines) {
        size_t end = content.find('\n', start);
        const size_t next = end == std::string_view::npos ? content.size() : end + 1;
        if (end == std::string_view::npos)
            end = content.size();
        std::string_view text = content.substr(start, end - start);
        // Only one trailing CR is removed, so bare LF line ends are accepted as well.
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        start = next;
        if (text.empty() && dropEmpty)
            continue;
        if (text.size() > kMaxLineText)
            text = text.substr(0, kMaxLineText);
        std::string line(text);
        line += "\r\n";
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string Lexicon_File_Path(const ProgramState& st)
{
    std::string path;
    // Make_File_Name puts the data folder path into path, and the file name is appended to it.
    Make_File_Name(st, path, kDataFolder);
    return path + st.records.user.lexiconFile;
}

std::string Factory_Lexicon_Path(const ProgramState& st)
{
    std::string path;
    Make_File_Name(st, path, kDataFolder);
    // The factory copy has the same file name as the user's lexicon, inside backup/.
    return path + kFactoryFolder + st.records.user.lexiconFile;
}

std::string Group_File_Path(const ProgramState& st)
{
    std::string path;
    Make_File_Name(st, path, kDataFolder);
    return path + kGroupLexiconFile;
}

std::string Old_Lexicon_Path(const ProgramState& st)
{
    std::string path;
    Make_File_Name(st, path, kDataFolder);
    return path + kOldLexiconFile;
}

int Check_Word_Entry(std::string_view word, std::string_view usage)
{
    if (word.empty() || word.size() > static_cast<size_t>(kGroupWordChars))
        return kBadWordEntry;
    // The explicit length 4 keeps NUL in the set; a plain literal would end at it.
    if (word.find_first_of(std::string_view("=\r\n\0", 4)) != std::string_view::npos)
        return kBadWordEntry;
    if (usage.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
        return kBadWordEntry;
    // Line length check: a 32-character word leaves 98 characters for the usage (32 + 3 + 98 =
    // 133).
    if (word.size() + 3 + usage.size() > kMaxLineText)
        return kBadWordEntry;
    return 0;
}

int Check_New_Word(const ProgramState& st, std::string_view word, std::string_view usage)
{
    // Checks run in this order: entry shape, then capacity (2499 words), then a case-insensitive
    // duplicate.
    if (const int rc = Check_Word_Entry(word, usage); rc != 0)
        return rc;
    if (st.lexicon.wordCount() >= kMaxWords)
        return kLexiconFull;
    if (Find_Word_Ignoring_Case(st, word) >= 0)
        return kDuplicateWord;
    return 0;
}

int Load_Lexicon(ProgramState& st)
{
    Push_Module(st, kModAlphadct);
    if (!st.transaction)
        Finish_Pending_Change(st);
    if (st.lexiconPrepared == 0)
        Prepare_Lexicon(st);
    std::string content;
    if (!readUpdatable(st, Lexicon_File_Path(st), content))
        return -107;
    // Empty lines are kept and at most 2500 lines are taken, so line i stays word i and matches
    // group record i.
    st.lexicon.lines = Split_Lexicon_Lines(content, kWordSlots, false);
    st.lexicon.changed();
    loadGroups(st);
    return 0;
}

void Prepare_Lexicon(ProgramState& st)
{
    Push_Module(st, kModAlphadct);
    // The tables are emptied before the factory lexicon is copied over both the lexicon file and
    // Old_Lexicon.dct.
    st.lexicon.lines.clear();
    st.lexicon.changed();
    const std::string factory = Factory_Lexicon_Path(st);
    Copy_Data_File(st, factory, Lexicon_File_Path(st));
    Copy_Data_File(st, factory, Old_Lexicon_Path(st));
    Alphabetise_Lexicon(st);
    st.lexiconPrepared = 1;
    st.parameters.setLexiconPrepared(1);
    // Without Old_Lexicon.dct the words stay groups of their own; the group
    // file is written anew either way, so that it matches the new lexicon
    // file and no record of an earlier lexicon outlives it.
    Write_Data_File(st, Group_File_Path(st), "");
    // Link_Groups returns -107 when Old_Lexicon.dct cannot be read, or the group save's code. On
    // either, the own-word groups left by Alphabetise_Lexicon are saved instead.
    if (Link_Groups(st) != 0)
        Save_Group_Table(st);
}

int Alphabetise_Lexicon(ProgramState& st)
{
    Push_Module(st, kModAlphadct);
    const std::string path = Lexicon_File_Path(st);
    std::string content;
    if (!readUpdatable(st, path, content))
        return -107;
    // Dropping empty lines removes the factory lexicon's block separators before sorting.
    const std::vector<std::string> lines = Split_Lexicon_Lines(content, kWordSlots, true);
    std::vector<std::string> words;
    words.reserve(lines.size());
    for (const std::string& l : lines)
        words.push_back(Line_Word(l));
    // Equal words are ordered by their old position as decimal text. For example, at positions 9
    // and 10, "x =10" sorts before "x =9".
    const std::vector<size_t> order = Sorted_Order(words);
    std::vector<std::string> sorted;
    sorted.reserve(lines.size());
    for (size_t j = 0; j < order.size(); ++j)
        sorted.push_back(lines[order[j]]);
    // The file is written before the tables change, so a failed write leaves the tables as they
    // were.
    if (!Write_Data_File(st, path, joinLines(sorted)))
        return -107;
    for (size_t j = 0; j < order.size(); ++j)
        st.lexicon.groups[j] = Own_Group(words[order[j]], static_cast<int>(j));
    st.lexicon.lines = std::move(sorted);
    st.lexicon.changed();
    return 0;
}

int Link_Groups(ProgramState& st)
{
    Push_Module(st, kModAlphadct);
    std::string content;
    if (!readUpdatable(st, Old_Lexicon_Path(st), content))
        return -107;
    std::unordered_map<std::string, int> firstRecord;
    const int n = st.lexicon.wordCount();
    for (int i = 0; i < n; ++i)
        firstRecord.emplace(Folded_1252(st.lexicon.groups[i].word), i);

    std::vector<std::string> block;
    // There is no line limit here, and empty lines are kept because they end blocks. Example:
    // "cold = x\r\nchilly = y\r\n\r\nhot = z\r\n" gives the blocks {cold, chilly} and {hot}.
    for (const std::string& line : Split_Lexicon_Lines(content, SIZE_MAX, false)) {
        if (line == "\r\n") {
            linkBlock(st, std::move(block), firstRecord);
            block.clear();
        } else {
            block.push_back(Line_Word(line));
        }
    }
    // A last block without its closing empty line is still a block.
    if (!block.empty())
        linkBlock(st, std::move(block), firstRecord);
    return Save_Group_Table(st);
}

int Insert_Word(ProgramState& st)
{
    Push_Module(st, kModAlphadct);
    LexiconStore& lex = st.lexicon;
    WordEntry& e = lex.entry;
    if (const int rc = Check_New_Word(st, e.word, e.usage); rc != 0)
        return rc;
    const int n = lex.wordCount();
    const std::string line = e.word + " = " + e.usage + "\r\n";

    // The sorted place: before the first line whose sort text is greater. The
    // other lines keep their order, so every per-word table stays aligned.
    const std::string key = Sort_Text(e.word, static_cast<size_t>(n));
    int p = n;
    for (int i = 0; i < n; ++i) {
        if (Compare_Folded(Sort_Text(Line_Word(lex.lines[i]), static_cast<size_t>(i)), key) > 0) {
            p = i;
            break;
        }
    }

    std::vector<std::string> lines = lex.lines;
    lines.insert(lines.begin() + p, line);
    std::vector<GroupRecord> groups(lex.groups.begin(), lex.groups.begin() + n);
    // Every member index at or after p moves up by one. With p = 1, members {0, 1} become {0, 2},
    // and the new record at 1 lists only {1}.
    for (GroupRecord& r : groups)
        for (int k = 0; k < r.count && k < kMaxGroupMembers; ++k)
            if (r.members[k] >= p)
                ++r.members[k];
    groups.insert(groups.begin() + p, Own_Group(Line_Word(line), p));

    if (const int rc = commitLexicon(st, std::move(lines), groups); rc != 0)
        return rc;
    // The entry's index is set only once both files are committed.
    e.index = p;
    return 0;
}

int Delete_Word(ProgramState& st, int d)
{
    Push_Module(st, kModAlphadct);
    LexiconStore& lex = st.lexicon;
    const int n = lex.wordCount();
    if (d < 0 || d >= n)
        return kBadWordIndex;

    std::vector<std::string> lines = lex.lines;
    lines.erase(lines.begin() + d);
    std::vector<GroupRecord> groups;
    groups.reserve(static_cast<size_t>(n - 1));
    for (int i = 0; i < n; ++i) {
        if (i == d)
            continue;
        GroupRecord r = lex.groups[i];
        // Take d out of the group, moving the later members forward.
        for (int k = 0; r.count > 1 && k < r.count && k < kMaxGroupMembers;) {
            if (r.members[k] != d) {
                ++k;
                continue;
            }
            for (int j = k; j + 1 < r.count && j + 1 < kMaxGroupMembers; ++j)
                r.members[j] = r.members[j + 1];
            --r.count;
            r.members[r.count] = 0;
        }
        bool stillListsD = false;
        for (int k = 0; k < r.count && k < kMaxGroupMembers; ++k) {
            if (r.members[k] == d)
                stillListsD = true;
            else if (r.members[k] > d)
                --r.members[k];
        }
        // A record whose only member was the deleted word names its own word.
        if (stillListsD)
            r = Own_Group(r.word, static_cast<int>(groups.size()));
        groups.push_back(r);
    }

    if (const int rc = commitLexicon(st, std::move(lines), groups); rc != 0)
        return rc;
    // The slot past the new count still held the old last record, because commitLexicon copied one
    // record fewer than before.
    lex.groups[groups.size()] = GroupRecord{};
    return 0;
}

int Rewrite_Lexicon(ProgramState& st)
{
    LexiconStore& lex = st.lexicon;
    const WordEntry& e = lex.entry;
    if (e.index < 0 || e.index >= lex.wordCount())
        return kBadWordIndex;
    // Only the usage changes here: the word keeps its group record.
    if (Check_Word_Entry(e.word, e.usage) != 0 || e.word != Line_Word(lex.lines[e.index]))
        return kBadWordEntry;
    std::vector<std::string> lines = lex.lines;
    lines[e.index] = e.word + " = " + e.usage + "\r\n";
    AtomicFileScope scope(st);
    if (!Write_Data_File(st, Lexicon_File_Path(st), joinLines(lines)))
        return -107;
    if (const int rc = scope.commit(); rc != 0)
        return rc;
    lex.lines = std::move(lines);
    lex.changed();
    return 0;
}

int Save_Group_Table(ProgramState& st)
{
    // Only the first wordCount records of the fixed array are encoded. A nonzero transfer code
    // returns before commit.
    std::string bytes = encodeGroups(st.lexicon.groups, st.lexicon.wordCount());
    AtomicFileScope scope(st);
    if (const int rc = Transfer_Data_Block(st, kTransferWrite, bytes.data(), bytes.size(), Group_File_Path(st)); rc != 0)
        return rc;
    return scope.commit();
}

}  // namespace vx
