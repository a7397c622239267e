/*
 * Shows a BoxRequest as a modal QMessageBox over the active window and maps the clicked standard
 * button back to a BoxAnswer. The order of each button list matters: defaultButton indexes into
 * it, and its last entry is both the escape button and the answer when the result matches no
 * button.
 */
#include "controls/qt_message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace vx {
namespace {

QMessageBox::Icon toIcon(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Stop: return QMessageBox::Critical;
    case BoxIcon::Question: return QMessageBox::Question;
    case BoxIcon::Warning: return QMessageBox::Warning;
    case BoxIcon::Information: return QMessageBox::Information;
    case BoxIcon::None: break;
    }
    // BoxIcon::None, and any value outside the enum, gives a box without an icon.
    return QMessageBox::NoIcon;
}

struct ButtonSet {
    QMessageBox::StandardButton button;
    BoxAnswer answer;
};

std::vector<ButtonSet> buttonsOf(BoxButtons buttons)
{
    switch (buttons) {
    case BoxButtons::Ok: return {{QMessageBox::Ok, BoxAnswer::Ok}};
    case BoxButtons::OkCancel: return {{QMessageBox::Ok, BoxAnswer::Ok}, {QMessageBox::Cancel, BoxAnswer::Cancel}};
    case BoxButtons::YesNo: return {{QMessageBox::Yes, BoxAnswer::Yes}, {QMessageBox::No, BoxAnswer::No}};
    case BoxButtons::YesNoCancel:
        return {{QMessageBox::Yes, BoxAnswer::Yes}, {QMessageBox::No, BoxAnswer::No},
                {QMessageBox::Cancel, BoxAnswer::Cancel}};
    }
    // A BoxButtons value outside the enum falls back to a single Ok button.
    return {{QMessageBox::Ok, BoxAnswer::Ok}};
}

}  // namespace

BoxAnswer QtMessageBox::show(const BoxRequest& request)
{
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(toIcon(request.icon));
    box.setWindowTitle(request.caption.empty() ? QStringLiteral("Verbatrix") : QString::fromStdString(request.caption));
    box.setText(QString::fromStdString(request.text));
    const std::vector<ButtonSet> set = buttonsOf(request.buttons);
    for (const ButtonSet& b : set)
        box.addButton(b.button);
    // An index at or beyond the number of buttons selects the first button; for example, YesNo
    // with defaultButton 5 makes Yes the default.
    const size_t def = static_cast<size_t>(request.defaultButton) < set.size() ? request.defaultButton : 0;
    box.setDefaultButton(set[def].button);
    // Escape or closing the box picks the last button: Cancel for OkCancel and YesNoCancel, No for
    // YesNo, Ok for Ok.
    box.setEscapeButton(set.back().button);
    const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const ButtonSet& b : set)
        if (b.button == clicked)
            return b.answer;
    // A result that matches none of the added buttons is treated as the escape answer.
    return set.back().answer;
}

}  // namespace vx
