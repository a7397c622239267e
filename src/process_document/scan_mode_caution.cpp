#include "common/program_state.h"
#include "process_document/scan_mode_caution.h"

#include "process_document/dialog_units.h"
#include "controls/rich_edit_panel.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextDocument>

#include <cmath>

namespace vx::ui {

CScanModeCaution::CScanModeCaution(ProgramState& st, QWidget* parent) : QDialog(parent), st_(st)
{
    setWindowTitle(QStringLiteral("Verbatrix Scan Mode Caution"));
    setObjectName(QStringLiteral("ScanModeCaution"));
    const DialogUnits du(*this);
    du.size(this, 360, 235);

    text_ = new CRichEditPanel(this);
    text_->setObjectName(QStringLiteral("cautionText"));
    text_->setAccessibleName(QStringLiteral("Scan Mode Caution"));
    // The text starts at the top and takes the room above the check box.
    du.place(text_, 7, 7, 346, 165);
    text_->LoadRtfFile(st_.folders.programFolder + "/Scan_Mode_Caution.rtf");

    dontShow_ = new QCheckBox(QStringLiteral("Don't show me this screen again."), this);
    dontShow_->setObjectName(QStringLiteral("dontShowAgain"));
    dontShow_->setAccessibleName(dontShow_->text());
    du.place(dontShow_, 117, 186, 140, 10);
    // Any click turns the caution off at once; unticking does not turn it
    // back on (only Preferences does). It reaches the options file when the
    // program options are next written.
    connect(dontShow_, &QCheckBox::clicked, this, [this] { st_.options.setScanCaution(0); });

    auto* ok = new QPushButton(QStringLiteral("Continue"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setAccessibleName(ok->text());
    ok->setDefault(true);
    du.place(ok, 303, 214, 52, 14);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAccessibleName(cancel->text());
    cancel->setAutoDefault(false);
    du.place(cancel, 7, 214, 52, 14);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    growToShowWholeText({dontShow_, ok, cancel});
}

// A text longer than its box (a larger font, say) makes the window taller,
// so that its last paragraph shows without scrolling.
void CScanModeCaution::growToShowWholeText(std::initializer_list<QWidget*> below)
{
    QTextDocument* doc = text_->document();
    doc->setTextWidth(text_->width() - 2 * text_->frameWidth());
    const int needed = static_cast<int>(std::ceil(doc->size().height())) + 2 * text_->frameWidth();
    const int grow = needed - text_->height();
    if (grow <= 0)
        return;
    text_->resize(text_->width(), needed);
    for (QWidget* w : below)
        w->move(w->x(), w->y() + grow);
    setFixedHeight(height() + grow);
}

void CScanModeCaution::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        emit helpRequested();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace vx::ui
