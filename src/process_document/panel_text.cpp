/*
 * Clears the box first, so a failed read leaves it empty, then shows the cp1252 file text as UTF-8
 * plain text.
 */
#include "process_document/panel_text.h"

#include "common/file_rdwr/record_files.h"
#include "platform/codepage.h"

#include <QTextEdit>

namespace vx::ui {

void Show_Panel_File(QTextEdit* box, const std::string& path)
{
    box->clear();
    CTextFile file;
    std::string text;
    if (!file.Read(path, text))
        return;
    box->setPlainText(QString::fromStdString(cp1252::toUtf8(text)));
}

}  // namespace vx::ui
