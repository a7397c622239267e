#pragma once
// A read-only rich text box that shows RTF (our subset, rtf_subset.h): the
// panel texts of the windows, the scan caution text, the quick-start tips.
#include <QTextEdit>

#include <string>
#include <string_view>

namespace vx {

class CRichEditPanel : public QTextEdit {
    Q_OBJECT
public:
    explicit CRichEditPanel(QWidget* parent = nullptr);

    // Loads an RTF file through CTextFile and shows it. A file that cannot be
    // read leaves the box empty and returns false.
    bool LoadRtfFile(const std::string& path);
    void SetRtf(std::string_view rtf);

    // Selects length characters from start and scrolls them into view; false
    // (and nothing selected) when the range is outside the text.
    bool SelectText(int start, int length);

    // Shows the text without taking the focus or reacting to the mouse, the
    // way a disabled rich edit shows a panel text (without greying it).
    void SetPassive(bool passive);
};

}  // namespace vx
