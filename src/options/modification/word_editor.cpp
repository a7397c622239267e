/*
 * Collects a new user word and its usage in a modal dialog. Each change to the word field runs
 * Filter_Word_Field. OK tests the word with Word_Refusals and the usage with Usage_Refusal, and
 * shows a Stop box for each refusal. Only an entry that passes both is written to
 * st_.lexicon.entry in code page 1252, and then the dialog is accepted. Cancel rejects and leaves
 * the entry as it was.
 */
#include "options/modification/word_editor.h"

#include "common/program_state.h"
#include "common/word_rules.h"
#include "options/entry_rules.h"
#include "platform/codepage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vx {

Word_Editor::Word_Editor(ProgramState& st, QWidget* parent) : QDialog(parent), st_(st)
{
    setWindowTitle(QStringLiteral("Add Word"));
    setAccessibleName(QStringLiteral("Add Word"));

    auto* wordLabel = new QLabel(QStringLiteral("&Word"), this);
    word_ = new QLineEdit(this);
    word_->setMaxLength(kOpeningWordLimit);
    word_->setAccessibleName(QStringLiteral("Word"));
    wordLabel->setBuddy(word_);

    auto* usageLabel = new QLabel(QStringLiteral("&Usage"), this);
    usage_ = new QLineEdit(this);
    usage_->setMaxLength(kUsageFieldLimit);
    usage_->setAccessibleName(QStringLiteral("Usage"));
    usageLabel->setBuddy(usage_);

    auto* note = new QLabel(QStringLiteral("The Verbatrix lexicon uses lower case letters only. You can show upper "
                                           "case word variants as Usages."),
                            this);
    note->setWordWrap(true);
    note->setAccessibleDescription(QStringLiteral("Lower case note"));

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    ok_->setAccessibleName(QStringLiteral("OK"));
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setAccessibleName(QStringLiteral("Cancel"));

    // Labels sit on row 0 above their fields on row 1, and the 1:3 stretch gives the usage column
    // three times the spare width of the word column.
    auto* fields = new QGridLayout;
    fields->addWidget(wordLabel, 0, 0);
    fields->addWidget(usageLabel, 0, 1);
    fields->addWidget(word_, 1, 0);
    fields->addWidget(usage_, 1, 1);
    fields->setColumnStretch(0, 1);
    fields->setColumnStretch(1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(note);
    layout->addLayout(buttons);
    resize(560, 130);

    // textChanged fires for programmatic changes too, so the text that Offer puts in is filtered
    // as well.
    connect(word_, &QLineEdit::textChanged, this, [this] { OnChangeWord(); });
    connect(ok_, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    word_->setFocus();
}

void Word_Editor::OnChangeWord() { Filter_Word_Field(*word_, false); }

void Word_Editor::refuse(const QString& message)
{
    st_.showBox({message.toStdString(), "Problem", BoxIcon::Stop, BoxButtons::Ok, 0});
}

void Word_Editor::Offer(const QString& word, const QString& usage)
{
    usage_->setText(usage);
    word_->setText(word);
    // Selecting the whole word lets the user's next keystrokes replace the refused word.
    word_->selectAll();
    word_->setFocus();
}

void Word_Editor::OnOK()
{
    // QLineEdit cuts text that is longer than a new maximum length, so the word read below has at
    // most kTypedWordLimit characters.
    word_->setMaxLength(kTypedWordLimit);
    const QString word = word_->text();
    // Every refusal gets its own box before the focus goes back to the word. The word is tested at
    // its typed length and is cut to kStoredWordChars only when it is stored.
    const QStringList refusals = Word_Refusals(word);
    for (const QString& message : refusals)
        refuse(message);
    if (!refusals.isEmpty()) {
        word_->setFocus();
        return;
    }
    // The usage is cut to kStoredUsageChars before it is tested, so only the part that would be
    // stored can be refused.
    const QString usage = usage_->text().left(kStoredUsageChars);
    if (const QString why = Usage_Refusal(usage); !why.isEmpty()) {
        refuse(why);
        usage_->setFocus();
        return;
    }
    st_.lexicon.entry.word = cp1252::fromUtf8(word.left(kStoredWordChars).toStdString());
    st_.lexicon.entry.usage = cp1252::fromUtf8(usage.toStdString());
    accept();
}

}  // namespace vx
