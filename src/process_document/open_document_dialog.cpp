/*
 * Offers the recently opened documents in a list, with a Browse button that defers to a supplied
 * file chooser. Each row shows the file name and its folder, and keeps the full path under
 * Qt::UserRole. A file that no longer exists stays listed but disabled, and the Open button
 * follows whether the current row is enabled. Either route stores the path in chosen_ and accepts
 * the dialog. Choose_Document skips the dialog when the recent list is empty and goes straight to
 * the browser.
 */
#include "process_document/open_document_dialog.h"

#include "common/recent_documents.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vx::ui {

QString Browse_For_Document(QWidget* parent)
{
    // The combined filter comes first, so the chooser starts on all four kinds together.
    return QFileDialog::getOpenFileName(
        parent, QStringLiteral("Open a document to check"), QString(),
        QStringLiteral("Documents (*.txt *.md *.docx *.odt);;Word documents (*.docx);;OpenDocument texts (*.odt);;"
                       "Text files (*.txt *.md)"));
}

COpenDocument::COpenDocument(const std::vector<std::string>& recent, DocumentBrowser browse, QWidget* parent)
    : QDialog(parent), browseFor_(std::move(browse))
{
    setObjectName(QStringLiteral("OpenDocument"));
    setWindowTitle(QStringLiteral("Open Document"));

    auto* label = new QLabel(QStringLiteral("&Recent documents:"), this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("recentDocuments"));
    list_->setAccessibleName(QStringLiteral("Recent documents"));
    label->setBuddy(list_);
    for (const std::string& path : recent) {
        // Recent paths are read as UTF-8 strings.
        const QString full = QString::fromStdString(path);
        const QFileInfo info(full);
        auto* item = new QListWidgetItem(
            info.fileName() + QStringLiteral("  \u2014  ") + QDir::toNativeSeparators(info.absolutePath()), list_);
        item->setData(Qt::UserRole, full);
        item->setToolTip(full);
        if (!info.exists())
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);  // gone since: shown, not offered
    }
    // The first enabled row becomes current; if every file is gone, no row is current and Open
    // starts disabled.
    for (int row = 0; row < list_->count(); ++row)
        if (list_->item(row)->flags() & Qt::ItemIsEnabled) {
            list_->setCurrentRow(row);
            break;
        }

    auto* buttons = new QDialogButtonBox(this);
    open_ = buttons->addButton(QStringLiteral("&Open"), QDialogButtonBox::AcceptRole);
    open_->setObjectName(QStringLiteral("open"));
    browse_ = buttons->addButton(QStringLiteral("&Browse..."), QDialogButtonBox::ActionRole);
    browse_->setObjectName(QStringLiteral("browse"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancel"));
    open_->setDefault(true);
    open_->setEnabled(list_->currentItem() != nullptr);

    connect(open_, &QPushButton::clicked, this, &COpenDocument::openSelected);
    connect(browse_, &QPushButton::clicked, this, &COpenDocument::browseForDocument);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Activating a row (double-click or Enter) goes through openSelected, which refuses disabled
    // rows again.
    connect(list_, &QListWidget::itemActivated, this, [this] { openSelected(); });
    connect(list_, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item) { open_->setEnabled(item && (item->flags() & Qt::ItemIsEnabled)); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    // The starting size is 90 average characters wide and 18 lines tall in the dialog's font.
    resize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 18);
}

void COpenDocument::openSelected()
{
    const QListWidgetItem* item = list_->currentItem();
    // Open can still be reached with no usable row, so the check is repeated here.
    if (!item || !(item->flags() & Qt::ItemIsEnabled))
        return;
    chosen_ = item->data(Qt::UserRole).toString().toStdString();
    accept();
}

void COpenDocument::browseForDocument()
{
    const QString path = browseFor_ ? browseFor_(this) : QString();
    if (path.isEmpty())
        return;  // the recent documents stay on offer
    chosen_ = QFile::encodeName(path).toStdString();  // the name's bytes on disk
    accept();
}

std::string Choose_Document(const ProgramState& st, QWidget* parent, const ModalRunner& runModal,
                            const DocumentBrowser& browse)
{
    const std::vector<std::string> recent = Read_Recent_Documents(st);
    // With no recent documents the list dialog never appears; without a browser the result is
    // empty, which means nothing was chosen.
    if (recent.empty())
        return browse ? QFile::encodeName(browse(parent)).toStdString() : std::string();
    COpenDocument dialog(recent, browse, parent);
    // Cancel, Escape, or a runner that returns anything other than Accepted, all give an empty
    // path.
    if (Run_Modal(runModal, dialog) != QDialog::Accepted)
        return {};
    return dialog.chosenPath();
}

}  // namespace vx::ui
