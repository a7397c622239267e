/*
 * Qt adapters for the word rules: a per-character test and a typing filter for QLineEdit word
 * fields, and conversions of the std::string refusal messages into Qt strings.
 */
#include "options/entry_rules.h"

#include "common/word_rules.h"

#include <QLineEdit>

namespace vx {

bool Is_Word_Character(QChar c, bool colonAllowed)
{
    const char16_t u = c.unicode();
    // Anything above ASCII is refused before the narrowing cast to char, so no wider code point
    // can be read as an ASCII byte.
    if (u > 127)
        return false;
    return Is_Word_Character(static_cast<char>(u)) || (colonAllowed && u == ':');
}

void Filter_Word_Field(QLineEdit& field, bool colonAllowed)
{
    field.setMaxLength(kTypedWordLimit);
    const QString text = field.text();
    if (text.isEmpty())
        return;
    QString kept = text.toLower();
    // Only the last character is tested, because the filter runs after each edit; a bad character
    // pasted in the middle stays until Word_Refusals reports it.
    if (!Is_Word_Character(kept.back(), colonAllowed))
        kept.chop(1);
    if (kept != text) {
        // Setting the text runs the filter again on the new last character.
        field.setText(kept);
        field.setCursorPosition(static_cast<int>(field.text().size()));
    }
}

QStringList Word_Refusals(const QString& word)
{
    QStringList out;
    for (const std::string& problem : Word_Entry_Problems(word.toStdString()))
        out << QString::fromStdString(problem);
    return out;
}

QString Usage_Refusal(const QString& usage) { return QString::fromStdString(Usage_Problem(usage.toStdString())); }

}  // namespace vx
