/*
 * Folds code page 1252 letters to lower case byte by byte and compares words with that folding.
 * Bytes that are not letters pass unchanged.
 */
#include "common/word_case.h"

#include "common/program_state.h"

namespace vx {

unsigned char Fold_Case_1252(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 0x20);
    // Latin-1 capitals (the multiplication sign 0xD7 is not a letter).
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 0x20);
    // These capitals are not 0x20 above their small letters, so each is mapped on its own.
    switch (c) {
    case 0x8A: return 0x9A;  // S caron
    case 0x8C: return 0x9C;  // OE
    case 0x8E: return 0x9E;  // Z caron
    case 0x9F: return 0xFF;  // Y diaeresis
    default: return c;
    }
}

std::string Folded_1252(std::string_view word)
{
    std::string out(word);
    for (char& c : out)
        c = static_cast<char>(Fold_Case_1252(static_cast<unsigned char>(c)));
    return out;
}

// Folding maps one byte to one byte, so words of different lengths can never match.
bool Same_Word_Ignoring_Case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Fold_Case_1252(static_cast<unsigned char>(a[i])) != Fold_Case_1252(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Scans the first wordCount() group records in order, so the lowest matching index wins.
int Find_Word_Ignoring_Case(const ProgramState& st, std::string_view word)
{
    const int n = st.lexicon.wordCount();
    for (int i = 0; i < n; ++i)
        if (Same_Word_Ignoring_Case(st.lexicon.groups[i].word, word))
            return i;
    return -1;
}

}  // namespace vx
