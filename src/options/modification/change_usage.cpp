/*
 * Change Usage dialog working on st.lexicon.entry. OnInitDialog converts the entry's word and
 * usage from cp1252, shows them in the read-only fields and prefills the new-usage field with the
 * usage. OnReplace checks the new text, writes it back to entry.usage in cp1252 and accepts. The
 * entry must be loaded before the dialog is constructed. Nothing is written to the lexicon files
 * here, and Cancel leaves the entry as it was.
 */
#include "options/modification/change_usage.h"

#include "common/program_state.h"
#include "options/entry_rules.h"
#include "platform/codepage.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vx {
namespace {

QLineEdit* labelledField(QWidget* parent, QFormLayout* form, const QString& label, const QString& name)
{
    auto* field = new QLineEdit(parent);
    field->setAccessibleName(name);
    auto* text = new QLabel(label, parent);
    text->setBuddy(field);
    // Label and field go on separate rows, so the label sits above its field; the buddy lets the &
    // mnemonic move the focus to the field.
    form->addRow(text);
    form->addRow(field);
    return field;
}

}  // namespace

CChange_Usage::CChange_Usage(ProgramState& st, QWidget* parent) : QDialog(parent), st_(st)
{
    setWindowTitle(QStringLiteral("Change Usage"));
    setAccessibleName(QStringLiteral("Change Usage"));

    auto* form = new QFormLayout;
    word_ = labelledField(this, form, QStringLiteral("User &Word"), QStringLiteral("User Word"));
    current_ = labelledField(this, form, QStringLiteral("C&urrent Word Usage"), QStringLiteral("Current Word Usage"));
    newUsage_ = labelledField(this, form, QStringLiteral("&New Word Usage"), QStringLiteral("New Word Usage"));
    word_->setReadOnly(true);
    current_->setReadOnly(true);

    replace_ = new QPushButton(QStringLiteral("Replace"), this);
    replace_->setDefault(true);
    replace_->setAccessibleName(QStringLiteral("Replace"));
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setAccessibleName(QStringLiteral("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(replace_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(420, 220);

    connect(replace_, &QPushButton::clicked, this, [this] { OnReplace(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    OnInitDialog();
}

void CChange_Usage::OnInitDialog()
{
    word_->clear();
    current_->clear();
    newUsage_->clear();
    // The limit is set before the text, so a current usage longer than 100 characters shows cut to
    // 100 in the new-usage field.
    newUsage_->setMaxLength(kNewUsageLimit);
    const QString usage = QString::fromStdString(cp1252::toUtf8(st_.lexicon.entry.usage));
    word_->setText(QString::fromStdString(cp1252::toUtf8(st_.lexicon.entry.word)));
    current_->setText(usage);
    newUsage_->setText(usage);
    newUsage_->setFocus();
}

void CChange_Usage::OnReplace()
{
    const QString usage = newUsage_->text().left(kNewUsageLimit);
    // A refused usage keeps the dialog open with the focus back on the field and the entry
    // unchanged.
    if (const QString why = Usage_Refusal(usage); !why.isEmpty()) {
        st_.showBox({why.toStdString(), "Problem", BoxIcon::Stop, BoxButtons::Ok, 0});
        newUsage_->setFocus();
        return;
    }
    // Converted back to cp1252, the lexicon's encoding, only after Usage_Refusal has accepted it,
    // and that check refuses characters cp1252 cannot hold.
    st_.lexicon.entry.usage = cp1252::fromUtf8(usage.toStdString());
    accept();
}

}  // namespace vx
