#include "options/entry_rules.h"

#include "platform/codepage.h"

#include <QLineEdit>

namespace vx {

bool Is_Word_Character(QChar c, bool colonAllowed)
{
    const char16_t u = c.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '\'')
        return true;
    return colonAllowed && u == ':';
}

void Filter_Word_Field(QLineEdit& field, bool colonAllowed)
{
    field.setMaxLength(kTypedWordLimit);
    const QString text = field.text();
    if (text.isEmpty())
        return;
    QString kept = text.toLower();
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
    if (word.isEmpty())
        return {QStringLiteral("Blank entries are not valid words. \nPlease enter a word and try again.")};
    if (word.contains(QLatin1Char(' ')))
        return {QStringLiteral("You entered a space. \nPlease try again and enter a valid word.")};

    QStringList out;
    const auto hyphens = word.count(QLatin1Char('-'));
    const auto quotes = word.count(QLatin1Char('\''));
    if (hyphens > 1) {
        out << QStringLiteral("You entered more than one hyphen. \nPlease try again. Maximum of ONE hyphen.");
    } else if (hyphens == 1) {
        if (word.front() == QLatin1Char('-'))
            out << QStringLiteral("Words cannot BEGIN with a hyphen. \nPlease try again.");
        if (word.back() == QLatin1Char('-'))
            out << QStringLiteral("Words cannot END with a hyphen. \nPlease try again.");
    }
    if (quotes > 1) {
        out << QStringLiteral(
            "You entered more than one single quote. \nPlease try again. Maximum of ONE single quote.");
    } else if (quotes == 1 && word.front() == QLatin1Char('\'')) {
        out << QStringLiteral("Words cannot BEGIN with a single quote. \nPlease try again.");
    }
    if (!out.isEmpty())
        return out;

    for (QChar c : word) {
        if (!Is_Word_Character(c, false))
            return {QStringLiteral("Words may hold only lower case letters, digits, one hyphen and one single "
                                   "quote. \nYour word holds \"%1\". Please try again.")
                        .arg(c)};
    }
    return {};
}

QString Usage_Refusal(const QString& usage)
{
    for (QChar c : usage) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0) || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return QStringLiteral("A usage cannot hold a line break or a NUL character. \n"
                                  "Please remove it and try again.");
    }
    if (!cp1252::canHold(usage.toStdString()))
        return QStringLiteral("Your usage holds a character that the lexicon file cannot store. \n"
                              "Please replace it and try again.");
    return {};
}

}  // namespace vx
