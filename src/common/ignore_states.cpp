/*
 * Keeps the ignore states, one byte per word, in `st.ignore.bytes`, with the current-search file
 * holding the active mode's array and each mode's coverage file a stored copy. Saving writes the
 * array and copies the current-search file over a coverage file; retrieving copies a coverage file
 * back and reads it into memory. Word inserts and deletes shift the array and then every other
 * mode's file, by loading each mode in turn, shifting, writing and saving it, and finally
 * reloading the active mode. This all runs inside an AtomicFileScope, so the files reach the disk
 * together, and mode activation, mode names and single-state changes build on the same steps.
 */
#include "common/ignore_states.h"

#include "common/data_codes.h"
#include "common/file_transaction.h"
#include "common/program_state.h"

#include <algorithm>
#include <cstring>

namespace vx {
namespace {

// Modes 1 to 10 can be saved and retrieved; only 1 to 8 can be made active, so the default copies
// 9 and 10 are only stored.
bool validMode(int mode) { return mode >= kFirstMode && mode <= kModeCount; }
bool activatable(int mode) { return mode >= kFirstMode && mode <= kLastActiveMode; }

void checkmarkOrFatal(ProgramState& st, int direction)
{
    if (const int rc = Transfer_Checkmark_Data(st, direction); rc != 0)
        Fatal_Error_Box(st, rc);
}

// Insert walks downward, so each byte is moved before it is overwritten; for start 3 and length 2,
// byte 5 takes byte 4, byte 4 takes byte 3, and byte 3 becomes 4. The last array byte drops off
// when the range reaches the end. Delete walks upward, and a start outside the array changes
// nothing.
void shiftBytes(std::array<std::uint8_t, kIgnoreArraySize>& bytes, int kind, int end, int length, int start)
{
    if (start < 0 || start >= kIgnoreArraySize)
        return;
    if (kind == kShiftInsert) {
        for (int i = std::min(start + length - 1, kIgnoreArraySize - 2); i >= start; --i)
            bytes[i + 1] = bytes[i];
        bytes[start] = kUserNeverIgnore;
    } else if (kind == kShiftDelete) {
        for (int i = start; i < end && i + 1 < kIgnoreArraySize; ++i)
            bytes[i] = bytes[i + 1];
    }
}

}  // namespace

std::string Coverage_File_Name(int mode)
{
    switch (mode) {
    case 9: return "Coverage_Default_Robust_Checkmark_Status.dat";
    case 10: return "Coverage_Default_Speedy_Checkmark_Status.dat";
    default:
        // For example, mode 3 gives "Coverage_3_Checkmark_Status.dat"; 0, 11 and negative modes
        // give an empty name.
        return activatable(mode) ? "Coverage_" + std::to_string(mode) + "_Checkmark_Status.dat" : std::string();
    }
}

std::string Coverage_File_Path(const ProgramState& st, int mode)
{
    std::string path;
    Make_File_Name(st, path, kConfigurationFolder);
    return path + Coverage_File_Name(mode);
}

std::string Current_Search_Path(const ProgramState& st)
{
    std::string path;
    Make_File_Name(st, path, kConfigurationFolder);
    return path + kCurrentSearchFile;
}

std::string Program_Parameters_Path(const ProgramState& st)
{
    std::string path;
    Make_File_Name(st, path, kConfigurationFolder);
    return path + kProgramParametersFile;
}

bool Coverage_File_Usable(const ProgramState& st, int mode)
{
    if (!validMode(mode))
        return false;
    std::string bytes;
    // Read_Data_File sees staged content, so inside an open scope a coverage file written earlier
    // in the same change already counts as usable.
    return Read_Data_File(st, Coverage_File_Path(st, mode), bytes) && bytes.size() >= kIgnoreArraySize;
}

int Transfer_Checkmark_Data(ProgramState& st, int direction)
{
    Push_Module(st, kModTransferCheckmarkData);
    // The module is pushed before the direction is checked, so a bad direction still leaves it
    // pushed while returning -101.
    int mode;
    if (direction == 1)
        mode = kTransferWrite;
    else if (direction == 0)
        mode = kTransferRead;
    else
        return -101;
    // The current-search file goes first; when it fails, the parameters are neither read nor
    // written.
    if (const int rc = Transfer_Data_Block(st, mode, st.ignore.bytes.data(), kIgnoreArraySize, Current_Search_Path(st));
        rc != 0)
        return rc;
    const int rc = Transfer_Data_Block(st, mode, st.parameters.bytes.data(), ProgramParameters::size,
                                       Program_Parameters_Path(st));
    // A lexicon prepared in this run stays prepared. Its flag reaches the file
    // only with the next save; a read before that (the lexicon pages read the
    // parameters when they open) must not take it back, or the next start
    // would prepare the lexicon again and throw away every user word.
    if (rc == 0 && direction == 0 && st.lexiconPrepared == 1)
        st.parameters.setLexiconPrepared(1);
    return rc;
}

void Count_Ignore_States(ProgramState& st)
{
    IgnoreStates& s = st.ignore;
    // The counts cover at most the array size; for 5 words with bytes 9, 1, 0, 13, 5 the result is
    // 2 always (9 and 13 carry bit 8), 2 expedited (1 and 5) and 1 never.
    const int n = std::min<int>(st.lexicon.wordCount(), kIgnoreArraySize);
    s.alwaysCount = 0;
    s.expeditedCount = 0;
    for (int i = 0; i < n; ++i) {
        if (s.bytes[i] & kRedXBit)
            ++s.alwaysCount;
        else if (s.bytes[i] & kCheckBit)
            ++s.expeditedCount;
    }
    s.neverCount = n - s.alwaysCount - s.expeditedCount;
}

bool Lexicon_Mode_Inoperable(const ProgramState& st)
{
    const int n = st.lexicon.wordCount();
    const int c = st.ignore.expeditedCount;
    const int x = st.ignore.alwaysCount;
    // An empty lexicon gives n == x == 0 and so counts as inoperable in either search mode.
    return (st.searchMode == kExpedited && (n == c || c + x == n)) || n == x;
}

int Save_Coverage(ProgramState& st, int n)
{
    if (!validMode(n))
        return kBadModeNumber;
    // The in-memory array is written to the current-search file first, so the copy stores the
    // states as they are now.
    checkmarkOrFatal(st, 1);
    Copy_Data_File(st, Current_Search_Path(st), Coverage_File_Path(st, n));
    return 0;
}

int Retrieve_Coverage(ProgramState& st, int n)
{
    if (!validMode(n))
        return kBadModeNumber;
    // The check comes before the copy, so an unusable coverage file leaves the current-search file
    // and the array as they were.
    if (!Coverage_File_Usable(st, n))
        return kCoverageFileUnusable;
    Copy_Data_File(st, Coverage_File_Path(st, n), Current_Search_Path(st));
    checkmarkOrFatal(st, 0);
    return 0;
}

void Switch_Coverage(ProgramState& st)
{
    // This expects the current-search file to still hold the previous mode's states, as
    // Activate_Lexicon_Mode writes them just before calling it.
    if (activatable(st.previousMode))
        Copy_Data_File(st, Current_Search_Path(st), Coverage_File_Path(st, st.previousMode));
    if (activatable(st.activeMode) && Coverage_File_Usable(st, st.activeMode))
        Copy_Data_File(st, Coverage_File_Path(st, st.activeMode), Current_Search_Path(st));
}

int Shift_Coverage(ProgramState& st, int kind, int end, int length, int start)
{
    // Called from Make_Room_For_Word or Close_Gap_For_Word, this scope joins theirs, so its commit
    // returns 0 and the outer one brings everything to disk.
    AtomicFileScope scope(st);
    const int active = st.activeMode;
    Save_Coverage(st, active);
    for (int m = kFirstMode; m <= kModeCount; ++m) {
        if (m == active || !Coverage_File_Usable(st, m))
            continue;
        // Each other mode passes through the current-search file: its states are loaded, shifted
        // in memory, written back and copied over its own coverage file.
        Retrieve_Coverage(st, m);
        shiftBytes(st.ignore.bytes, kind, end, length, start);
        checkmarkOrFatal(st, 1);
        Save_Coverage(st, m);
    }
    // Reloading the active mode leaves both the array and the current-search file with its
    // (already shifted) states again.
    st.activeMode = active;
    Retrieve_Coverage(st, active);
    return scope.commit();
}

int Make_Room_For_Word(ProgramState& st, int p)
{
    AtomicFileScope scope(st);
    const int c = st.lexicon.wordCount();
    // With the count already raised to c, bytes p to c move up one; for c 10 and p 3, length 8
    // moves bytes 3 to 10 to 4 to 11 and byte 3 becomes kUserNeverIgnore.
    shiftBytes(st.ignore.bytes, kShiftInsert, c, c - p + 1, p);
    checkmarkOrFatal(st, 1);
    if (const int rc = Shift_Coverage(st, kShiftInsert, c, c - p + 1, p); rc != 0)
        return rc;
    return scope.commit();
}

int Close_Gap_For_Word(ProgramState& st, int d)
{
    AtomicFileScope scope(st);
    const int c = st.lexicon.wordCount();
    // The length is unused for a delete; for c 9 and d 2, bytes 2 to 8 each take the byte after
    // them.
    shiftBytes(st.ignore.bytes, kShiftDelete, c, 0, d);
    checkmarkOrFatal(st, 1);
    if (const int rc = Shift_Coverage(st, kShiftDelete, c, 0, d); rc != 0)
        return rc;
    return scope.commit();
}

int Activate_Lexicon_Mode(ProgramState& st, int m)
{
    if (!activatable(m))
        return kBadModeNumber;
    if (!Coverage_File_Usable(st, m))
        return kCoverageFileUnusable;
    // The old mode, parameters and array are copied before anything changes, so that a failed
    // commit can put memory back.
    const int oldActive = st.activeMode, oldPrevious = st.previousMode;
    const ProgramParameters oldParameters = st.parameters;
    const auto oldBytes = st.ignore.bytes;

    AtomicFileScope scope(st);
    st.previousMode = st.activeMode;
    st.activeMode = m;
    st.parameters.setActiveMode(m);
    // This writes the old mode's array and the parameters, now naming m as active, so that
    // Switch_Coverage copies the old states into the previous mode's file before m's file replaces
    // the current-search file and is read back.
    checkmarkOrFatal(st, 1);
    Switch_Coverage(st);
    checkmarkOrFatal(st, 0);
    if (const int rc = scope.commit(); rc != 0) {
        // Nothing reached the disk: keep the old mode in memory too.
        st.activeMode = oldActive;
        st.previousMode = oldPrevious;
        st.parameters = oldParameters;
        st.ignore.bytes = oldBytes;
        return rc;
    }
    Count_Ignore_States(st);
    return 0;
}

int Read_Mode_Names(ProgramState& st, ModeNames& names)
{
    // The zeroed block makes every name empty when the read fails; the code is still returned.
    std::array<char, kModeNamesSize> block{};
    std::string path;
    Make_File_Name(st, path, kConfigurationFolder);
    const int rc = Transfer_Block(st, kTransferRead, block.data(), block.size(), path + kModeNamesFile);
    for (int n = 0; n < kModeCount; ++n) {
        const char* slot = block.data() + n * kModeNameSlot;
        // strnlen stops at 19 bytes, so a slot without a NUL still yields at most 19 characters.
        names.names[n].assign(slot, strnlen(slot, kModeNameSlot - 1));
    }
    return rc;
}

int Write_Mode_Names(ProgramState& st, const ModeNames& names)
{
    std::array<char, kModeNamesSize> block{};
    for (int n = 0; n < kModeCount; ++n) {
        const std::string& name = names.names[n];
        // At most 19 bytes are copied into the zeroed block, so byte 19 of each slot stays NUL; a
        // 25-character name keeps its first 19.
        std::memcpy(block.data() + n * kModeNameSlot, name.data(),
                    std::min(name.size(), static_cast<size_t>(kModeNameSlot - 1)));
    }
    std::string path;
    Make_File_Name(st, path, kConfigurationFolder);
    return Transfer_Data_Block(st, kTransferWrite, block.data(), block.size(), path + kModeNamesFile);
}

int Set_Ignore_State(ProgramState& st, int index, std::uint8_t state)
{
    if (index < 0 || index >= st.lexicon.wordCount() || index >= kIgnoreArraySize)
        return kBadWordIndex;
    std::uint8_t& byte = st.ignore.bytes[static_cast<size_t>(index)];
    // The old user bit survives; an old byte of 5 set to state 9 becomes 13.
    byte = static_cast<std::uint8_t>(state | (byte & kUserBit));
    Count_Ignore_States(st);
    // kBadModeNumber comes back when the active mode lies outside 1 to 10.
    return Save_Coverage(st, st.activeMode);
}

}  // namespace vx
