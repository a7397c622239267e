/*
 * Adds or deletes a user word as one change. Each call checks its input, takes a snapshot of the
 * in-memory tables, opens an AtomicFileScope and runs the single edit steps, then lets finish
 * commit the files. If any step or the commit fails, the snapshot is put back, so the tables match
 * the unchanged files. After a successful commit, the ignore states are recounted.
 */
#include "common/user_words.h"

#include "common/data_codes.h"
#include "common/file_transaction.h"
#include "common/ignore_states.h"
#include "common/lexicon_store.h"
#include "common/program_state.h"

#include <algorithm>

namespace vx {
namespace {

// What a failed change must give back: the tables as they were.
class TableSnapshot {
public:
    // Only the group records from the first up to one past the last word are kept, and never more
    // than kWordSlots. For example, 100 words copy 101 records; restore writes them back over the
    // start of the table.
    explicit TableSnapshot(const ProgramState& st)
        : lines_(st.lexicon.lines),
          groups_(st.lexicon.groups.begin(),
                st.lexicon.groups.begin() + std::min<int>(st.lexicon.wordCount() + 1, kWordSlots)),
          entry_(st.lexicon.entry),
          bytes_(st.ignore.bytes),
          activeMode_(st.activeMode)
    {
    }

    void restore(ProgramState& st) const
    {
        st.lexicon.lines = lines_;
        st.lexicon.changed();
        std::copy(groups_.begin(), groups_.end(), st.lexicon.groups.begin());
        st.lexicon.entry = entry_;
        st.ignore.bytes = bytes_;
        st.activeMode = activeMode_;
    }

private:
    std::vector<std::string> lines_;
    std::vector<GroupRecord> groups_;
    WordEntry entry_;
    std::array<std::uint8_t, kIgnoreArraySize> bytes_;
    int activeMode_;
};

// Three outcomes: a test stop returns as is, any other failure restores the snapshot and passes on
// the code, and success recounts the ignore states and returns 0.
int finish(ProgramState& st, AtomicFileScope& scope, const TableSnapshot& before, int stopAfterStep)
{
    const int rc = scope.commit(stopAfterStep);
    if (rc == kStoppedForTest)
        return rc;  // the "killed" process's memory no longer matters
    if (rc != 0) {
        before.restore(st);
        return rc;
    }
    Count_Ignore_States(st);
    return 0;
}

}  // namespace

int Add_User_Word(ProgramState& st, const std::string& word, const std::string& usage, int stopAfterStep)
{
    if (const int rc = Check_New_Word(st, word, usage); rc != 0)
        return rc;
    const TableSnapshot before(st);
    AtomicFileScope scope(st);
    // The index starts at 0, and Insert_Word leaves the new word's sorted place in it, which
    // Make_Room_For_Word then uses to shift the states.
    st.lexicon.entry.index = 0;
    st.lexicon.entry.word = word;
    st.lexicon.entry.usage = usage;
    if (const int rc = Insert_Word(st); rc != 0) {
        before.restore(st);
        return rc;
    }
    Make_Room_For_Word(st, st.lexicon.entry.index);
    return finish(st, scope, before, stopAfterStep);
}

int Delete_User_Word(ProgramState& st, int index, int stopAfterStep)
{
    // The range is checked before any snapshot or file scope is made, so a bad index changes
    // nothing.
    if (index < 0 || index >= st.lexicon.wordCount())
        return kBadWordIndex;
    const TableSnapshot before(st);
    AtomicFileScope scope(st);
    if (const int rc = Delete_Word(st, index); rc != 0) {
        before.restore(st);
        return rc;
    }
    Close_Gap_For_Word(st, index);
    return finish(st, scope, before, stopAfterStep);
}

}  // namespace vx
