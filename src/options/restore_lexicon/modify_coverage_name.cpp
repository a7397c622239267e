/*
 * Shows the current name of one custom lexicon mode, read-only, above an edit field limited to 12
 * characters. That field starts with the current name, all selected. Each edit passes through
 * filterTyping, which removes a disallowed last character and a leading blank. On OK the text is
 * converted to cp1252 and checked for being empty or duplicated. Only then is it stored into the
 * caller's ModeNames, through the reference names_, and written to the names file. The dialog
 * closes with OK whether or not the name was taken, so the caller must read renamed().
 */
#include "options/restore_lexicon/modify_coverage_name.h"

#include "common/program_state.h"
#include "options/restore_lexicon/ignore_cycle.h"
#include "platform/codepage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vx {
namespace {

// Names are stored in cp1252 and converted to UTF-8 only for display.
QString Shown(const std::string& cp1252Text) { return QString::fromStdString(cp1252::toUtf8(cp1252Text)); }

constexpr const char* kEmptyName =
    "A lexicon name must be 1 to 12 letters, \nnumbers, and/or spaces. Upper case is permitted. \nPlease try again.";
constexpr int kWidthDialogUnits = 152;
constexpr const char* kDuplicateName = "This new name is already \nin use and cannot be duplicated.\nPlease try again.";

}  // namespace

// Only ASCII letters, digits and space pass, so accented letters are rejected even though cp1252
// could store them.
bool Mode_Name_Character(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == ' ';
}

CModify_Coverage_Name::CModify_Coverage_Name(ProgramState& st, ModeNames& names, int mode, QWidget* parent)
    : QDialog(parent), st_(st), names_(names), mode_(mode)
{
    setWindowTitle(QStringLiteral("Change Name"));
    setAccessibleName(QStringLiteral("Change Name"));
    const QString name = Shown(Mode_Name(names, mode));

    auto* currentLabel = new QLabel(QStringLiteral("Current Name"), this);
    current_ = new QLineEdit(name, this);
    current_->setReadOnly(true);
    current_->setAccessibleName(QStringLiteral("Current Name"));
    currentLabel->setBuddy(current_);
    auto* newLabel = new QLabel(QStringLiteral("Enter New Name"), this);
    newName_ = new QLineEdit(this);
    newName_->setMaxLength(kModeNameMaxChars);
    newName_->setText(name.left(kModeNameMaxChars));
    newName_->setAccessibleName(QStringLiteral("Enter New Name"));
    newLabel->setBuddy(newName_);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setAccessibleName(QStringLiteral("OK"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setAccessibleName(QStringLiteral("Cancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(currentLabel);
    layout->addWidget(current_);
    layout->addWidget(newLabel);
    layout->addWidget(newName_);
    layout->addLayout(buttons);

    // The new name is typed at once: it starts as the current name, selected,
    // so the first key replaces it. The window is at least as wide as its
    // 152 dialog units, so that its caption shows whole.
    newName_->setFocus();
    newName_->selectAll();
    // A horizontal dialog unit is a quarter of the average character width. With an average width
    // of 8 pixels, the minimum width is 152 * 8 / 4 = 304 pixels.
    setMinimumWidth(kWidthDialogUnits * fontMetrics().averageCharWidth() / 4);

    connect(newName_, &QLineEdit::textChanged, this, &CModify_Coverage_Name::filterTyping);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void CModify_Coverage_Name::filterTyping()
{
    // setText below fires textChanged again, and this flag stops that nested call from filtering a
    // second time.
    if (filtering_)
        return;
    QString text = newName_->text();
    bool changed = false;
    // The character just typed is tested; so is a leading blank.
    if (!text.isEmpty() && !Mode_Name_Character(text.back())) {
        text.chop(1);
        changed = true;
    }
    if (text.startsWith(QLatin1Char(' '))) {
        text.remove(0, 1);
        changed = true;
    }
    if (!changed)
        return;
    filtering_ = true;
    newName_->setText(text);
    // Without this, setText would leave the cursor at the end anyway, but this places it after the
    // last character that was kept.
    newName_->setCursorPosition(static_cast<int>(text.size()));
    filtering_ = false;
}

void CModify_Coverage_Name::accept()
{
    renamed_ = false;
    // The text is cut to 12 characters before conversion, so the stored name matches what the
    // field allows.
    const std::string name = cp1252::fromUtf8(newName_->text().left(kModeNameMaxChars).toStdString());
    bool duplicate = false;
    // The comparison runs over the custom modes from 3 up, skipping the mode being renamed. It
    // compares the stored bytes exactly, so names that differ only in case are both allowed.
    for (int m = 3; m <= kLastActiveMode; ++m)
        if (m != mode_ && Mode_Name(names_, m) == name)
            duplicate = true;
    if (name.empty()) {
        st_.showBox({kEmptyName, "Problem", BoxIcon::Stop, BoxButtons::Ok, 0});
    } else if (duplicate) {
        st_.showBox({kDuplicateName, "Problem", BoxIcon::Stop, BoxButtons::Ok, 0});
    } else {
        Set_Mode_Name(names_, mode_, name);
        // A failed write is reported, but the name has already changed in memory, so renamed_ is
        // still set.
        if (const int rc = Write_Mode_Names(st_, names_); rc != 0)
            st_.showBox({"The new lexicon name could not be written to " + std::string(kModeNamesFile) +
                             " (error " + std::to_string(rc) + ").",
                         "Problem", BoxIcon::Stop, BoxButtons::Ok, 0});
        renamed_ = true;
    }
    // The dialog closes with OK after a refusal too. renamed_, which was reset at the start, tells
    // the caller whether anything changed.
    QDialog::accept();
}

}  // namespace vx
