#pragma once
// Result codes of the data layer beyond those of the record file routines
// (-101, -104, -107, -108, -109, -401). Every routine returns 0 or one of these.

namespace vx {

// Insert_Word / Add_User_Word: 2499 words are already stored, so the table
// has only its spare slot left.
inline constexpr int kLexiconFull = -110;
// Insert_Word / Add_User_Word: the word is already in the lexicon (compared
// ignoring case; punctuation counts).
inline constexpr int kDuplicateWord = -111;
// Insert_Word / Rewrite_Lexicon / Add_User_Word: the word is empty, longer
// than 32 characters or holds "=", a line end or NUL; the usage holds a line
// end or NUL; or the line would not fit its 135 characters.
inline constexpr int kBadWordEntry = -112;
// Delete_Word / Rewrite_Lexicon / Delete_User_Word: no word at that index.
inline constexpr int kBadWordIndex = -113;

// Activate_Lexicon_Mode / Retrieve_Coverage: the mode's coverage file is
// missing or holds fewer than 2510 bytes; nothing was changed.
inline constexpr int kCoverageFileUnusable = -120;
// Activate_Lexicon_Mode: the mode is not 1 to 8 (Retrieve_Coverage: 1 to 10).
inline constexpr int kBadModeNumber = -121;

// Test seam only: a change was stopped after the step asked for, leaving the
// files exactly as a process killed at that point would.
inline constexpr int kStoppedForTest = -199;

}  // namespace vx

namespace vx {

// The lexicon, group and ignore-state files disagree (ProgramState::damage
// names the file); nothing is changed until the last good set is restored.
inline constexpr int kDataDamaged = -130;
// Restore_Last_Good: no last good set has been kept yet.
inline constexpr int kNoLastGoodSet = -131;
// Restore_Last_Good: the kept set is not whole either.
inline constexpr int kLastGoodSetDamaged = -132;

}  // namespace vx
