/*
 * Builds the New Text dialog from dialog-unit geometry: the found word in a read-only box and an
 * entry box limited to kMaxEntry characters. Every change to the entry, whether typed, pasted or
 * set in code, passes through filterCharacters. That function drops control characters and
 * anything cp1252 cannot hold. accept() copies the filtered text into entry_ before closing. F1
 * raises helpRequested instead of reaching the default key handling.
 */
#include "process_document/new_text_dialog.h"

#include "platform/codepage.h"
#include "process_document/dialog_units.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vx::ui {
namespace {

// Any character that cp1252 can hold, control characters excepted: words
// need their apostrophes, hyphens and accented letters.
bool allowedCharacter(QChar c)
{
    // C0 controls, DEL and the C1 range 0x80 to 0x9F are refused before cp1252 is asked; a tab
    // (U+0009), for example, stops here.
    const char16_t u = c.unicode();
    if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0))
        return false;
    // Anything else is kept only when cp1252 holds it: an accented letter such as U+00E9 passes,
    // while a CJK letter does not.
    return cp1252::canHold(QString(c).toStdString());
}

QLabel* label(QWidget* parent, const char* text)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setAccessibleName(l->text());
    return l;
}

}  // namespace

CSpecify_Special_Word::CSpecify_Special_Word(const QString& currentWord, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("New Text"));
    setObjectName(QStringLiteral("NewTextDialog"));
    // Sizes and positions below are in dialog units, turned into pixels for this dialog's font.
    const DialogUnits du(*this);
    du.size(this, 217, 122);

    du.place(label(this, "Current Word"), 22, 14, 100, 9);
    currentWord_ = new QLineEdit(currentWord, this);
    currentWord_->setObjectName(QStringLiteral("currentWord"));
    currentWord_->setAccessibleName(QStringLiteral("Current Word"));
    currentWord_->setReadOnly(true);
    du.place(currentWord_, 22, 24, 106, 13);

    du.place(label(this, "Enter your New Text to replace the Current Word."), 21, 49, 190, 9);
    du.place(label(this, "Up to 30 letters, digits, punctuation marks or spaces"), 21, 61, 190, 9);
    newText_ = new QLineEdit(this);
    newText_->setObjectName(QStringLiteral("newText"));
    newText_->setAccessibleName(QStringLiteral("Enter your New Text to replace the Current Word."));
    // The length cap applies before the filter sees the text, so a long paste is cut to 30
    // characters first.
    newText_->setMaxLength(kMaxEntry);
    du.place(newText_, 22, 70, 148, 12);
    connect(newText_, &QLineEdit::textChanged, this, &CSpecify_Special_Word::filterCharacters);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setAccessibleName(ok->text());
    // OK is the default and Cancel is not auto-default, so Enter in the entry box accepts.
    ok->setDefault(true);
    du.place(ok, 7, 101, 52, 14);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAccessibleName(cancel->text());
    cancel->setAutoDefault(false);
    du.place(cancel, 155, 101, 52, 14);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    newText_->setFocus();
}

void CSpecify_Special_Word::filterCharacters(const QString& text)
{
    QString kept;
    for (QChar c : text)
        if (allowedCharacter(c))
            kept += c;
    // Returning when nothing was removed ends the recursion: setText below emits textChanged
    // again, and that second pass finds the text unchanged.
    if (kept == text)
        return;
    newText_->setText(kept);
    newText_->setCursorPosition(static_cast<int>(kept.size()));
}

void CSpecify_Special_Word::accept()
{
    // The text is copied before the dialog closes, so entry() still answers after the dialog has
    // been closed.
    entry_ = newText_->text();
    QDialog::accept();
}

void CSpecify_Special_Word::keyPressEvent(QKeyEvent* event)
{
    // F1 is consumed here and not passed on, so the owner of the signal decides which help opens.
    if (event->key() == Qt::Key_F1) {
        emit helpRequested();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace vx::ui
