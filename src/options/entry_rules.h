#pragma once
// The rules for words and usages typed into the lexicon dialogs: the typing
// filter of the word fields, the tests a new word must pass at OK, and the
// test that keeps a usage storable on one lexicon line.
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

// The messages OK shows for a typed word, in the order they are shown; an
// empty list accepts the word. Besides the hyphen and quote rules, a word
// that holds any other character (possible only by pasting inside the
// field, for example "a.b") is refused with a message of its own.
QStringList Word_Refusals(const QString& word);

// The message for a usage that cannot be stored on one lexicon line (a line
// break, a NUL, or a character that code page 1252 cannot hold), or an
// empty text for a usage that is fine.
QString Usage_Refusal(const QString& usage);

}  // namespace vx
