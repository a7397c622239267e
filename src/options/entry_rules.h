#pragma once
// The typing filter of the word fields (Word Editor, Find Word) and the Qt
// side of the word and usage rules of common/word_rules.h.
#include <QString>
#include <QStringList>

class QLineEdit;

namespace vx {

// Longest word field once the user has started typing.
inline constexpr int kTypedWordLimit = 28;

// Whether the typing filter keeps c as the last character of a word field.
// Find Word also keeps a colon.
bool Is_Word_Character(QChar c, bool colonAllowed);

// The typing filter applied after every change of a word field: the field
// is limited to 28 characters, its letters are shown in lower case and an
// unacceptable last character is removed (the caret then goes to the end).
void Filter_Word_Field(QLineEdit& field, bool colonAllowed);

// The messages OK shows for a typed word, in order; empty accepts it. A word
// holding a character outside the word rules (only possible by pasting
// inside the field, for example "a.b") is refused too.
QStringList Word_Refusals(const QString& word);

// Why a usage cannot be stored on one lexicon line (a line break, a NUL or a
// character that code page 1252 cannot hold); empty when it can.
QString Usage_Refusal(const QString& usage);

}  // namespace vx
