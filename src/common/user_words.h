#pragma once
// Adding and deleting a user word as one change: the lexicon file, the group
// file, the current-search file, the program parameters and the ten coverage
// files reach the disk together (common/file_transaction.h), so that a crash
// at any instant leaves the word either fully in or fully out, with every
// file aligned word for word. The Modify Main Lexicon page and the command
// line call these rather than the single steps.
#include <string>

namespace vx {

struct ProgramState;

// Inserts the word with its usage at its sorted place, gives it the state 4
// (user word, Never Ignore) in every lexicon mode and recounts the states.
// On success the word entry's index holds the new word's index.
// 0, kBadWordEntry, kLexiconFull, kDuplicateWord (the checks callers make
// first, repeated here), -107 or -108 (files unchanged, tables as before).
// stopAfterStep > 0 is a test seam: see AtomicFileScope::commit.
int Add_User_Word(ProgramState& st, const std::string& word, const std::string& usage, int stopAfterStep = 0);

// Deletes the word at the index from the lexicon, its groups and the states
// of every mode, and recounts the states. Whether the word is a user word is
// the caller's question. 0, kBadWordIndex, -107 or -108 (files unchanged,
// tables as before).
int Delete_User_Word(ProgramState& st, int index, int stopAfterStep = 0);

}  // namespace vx
