/*
 * Builds a page holding only a centred notice; as soon as the page is initialised it closes the
 * owning options sheet with an accepted result.
 */
#include "options/return_to_verbatrix.h"

#include "options/options_sheet.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vx {

CReturn_To_Verbatrix::CReturn_To_Verbatrix(ProgramState& st, COptions& sheet)
    : OptionsPage(st, sheet, QStringLiteral("Run Verbatrix"))
{
    auto* text = new QLabel(QStringLiteral("Returning to Verbatrix...."), this);
    text->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
}

void CReturn_To_Verbatrix::OnInitDialog() { sheet_.EndSheet(QDialog::Accepted); }

}  // namespace vx
