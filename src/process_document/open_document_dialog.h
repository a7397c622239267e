#pragma once
// The document chooser of start-up and of Open Document: the ten documents
// opened last, and Browse for the desktop's file chooser.
#include "process_document/modal_runner.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace vx {
struct ProgramState;
}

namespace vx::ui {

// Asks the desktop's file chooser for a document; empty when none was chosen.
using DocumentBrowser = std::function<QString(QWidget* parent)>;

// The desktop's file chooser for .txt, .md, .docx and .odt documents.
QString Browse_For_Document(QWidget* parent);

class COpenDocument : public QDialog {
    Q_OBJECT
public:
    COpenDocument(const std::vector<std::string>& recent, DocumentBrowser browse, QWidget* parent = nullptr);

    // The chosen document (UTF-8); empty until one is chosen.
    const std::string& chosenPath() const { return chosen_; }
    QListWidget* recentList() const { return list_; }
    QPushButton* openButton() const { return open_; }
    QPushButton* browseButton() const { return browse_; }

private:
    void openSelected();
    void browseForDocument();

    DocumentBrowser browseFor_;
    QListWidget* list_;
    QPushButton* open_;
    QPushButton* browse_;
    std::string chosen_;
};

// Runs the chooser: the recent documents when there are any, else the
// desktop's file chooser at once. Empty when none was chosen.
std::string Choose_Document(const ProgramState& st, QWidget* parent, const ModalRunner& runModal,
                            const DocumentBrowser& browse);

}  // namespace vx::ui
