/*
 * A read-only QTextEdit whose content comes only through rtf::Render, from a file read by
 * CTextFile or from a string. Undo is off and rich text paste is refused because the user never
 * edits. SelectText and SetPassive only move the cursor and change how the box reacts to input.
 */
#include "controls/rich_edit_panel.h"

#include "common/file_rdwr/record_files.h"
#include "controls/rtf_reader.h"

#include <QTextCursor>

namespace vx {

CRichEditPanel::CRichEditPanel(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

bool CRichEditPanel::LoadRtfFile(const std::string& path)
{
    std::string text;
    CTextFile file(std::string(), "\r\n");
    if (!file.Read(path, text)) {
        clear();
        return false;
    }
    SetRtf(text);
    return true;
}

void CRichEditPanel::SetRtf(std::string_view rtf)
{
    rtf::Render(rtf, *document());
    // Rendering leaves the cursor at the end, so it is moved to the start so that the text is
    // shown from the top.
    moveCursor(QTextCursor::Start);
}

bool CRichEditPanel::SelectText(int start, int length)
{
    // For "abc", characterCount is 4 and characters is 3; SelectText(1, 2) succeeds while
    // SelectText(2, 2) fails.
    const int characters = document()->characterCount() - 1;  // without the final paragraph mark
    QTextCursor c(document());
    // On failure the cursor collapses to the start, which also drops any earlier selection.
    if (start < 0 || length < 0 || start + length > characters) {
        c.movePosition(QTextCursor::Start);
        setTextCursor(c);
        return false;
    }
    c.setPosition(start);
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    setTextCursor(c);
    ensureCursorVisible();
    return true;
}

void CRichEditPanel::SetPassive(bool passive)
{
    // Leaving passive mode restores the constructor's selection flags together with strong focus.
    setTextInteractionFlags(passive ? Qt::NoTextInteraction : Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(passive ? Qt::NoFocus : Qt::StrongFocus);
}

}  // namespace vx
