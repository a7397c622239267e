/*
 * A help window that shows a topic, from an HTML file or from RTF text, under a menu of Copy All,
 * Keep Help on top, Print Topic and Exit. Show_Help_Topic builds the topic path from a context
 * number and shows a message box when the file is missing or empty. Otherwise it reuses the help
 * window that is a direct child of the parent's top-level window, found by object name, or makes a
 * new non-modal one that is deleted on close. When a followed link changes the source, the title
 * follows the new topic's document title.
 */
#include "common/program_state.h"

#include "controls/help_dialog.h"

#include "common/file_rdwr/record_files.h"
#include "controls/rtf_reader.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <QWindow>

namespace vx {

namespace {

// Set as the object name in the constructor; Show_Help_Topic finds an existing window by this
// name.
const char* const kHelpWindowName = "HelpTopicWindow";

// The default print handler: the document goes to the printer only when the dialog is accepted.
void printThroughDialog(QTextDocument& document, QWidget* owner)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(QStringLiteral("Print Topic"));
    if (dialog.exec() == QDialog::Accepted)
        document.print(&printer);
}

// An empty file counts as missing, just like an absent or unreadable one.
bool topicReadable(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isReadable() && info.size() > 0;
}

}  // namespace

CHelpDialog::CHelpDialog(QWidget* parent)
    : QDialog(parent), menuBar_(new QMenuBar(this)), text_(new QTextBrowser(this)), printHandler_(printThroughDialog)
{
    setObjectName(kHelpWindowName);
    setWindowTitle(QStringLiteral("Verbatrix Help"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(text_);
    text_->setOpenLinks(true);
    text_->setOpenExternalLinks(true);
    connect(text_, &QTextBrowser::sourceChanged, this, [this] { showTopicTitle(); });  // a link to another topic
    text_->setAccessibleName(QStringLiteral("Help text"));
    menuBar_->setAccessibleName(QStringLiteral("Help menu"));
    buildMenu();
    // Resizable and maximisable; its smallest size follows the desktop's font.
    const int line = fontMetrics().height();
    setMinimumSize(fontMetrics().averageCharWidth() * 40, line * 12);
    // For example, an average character width of 7 and a line height of 16 give a minimum of 280
    // by 192, and a start size of max(560, 490) by max(480, 384), that is 560 by 480.
    resize(std::max(560, minimumWidth() * 7 / 4), std::max(480, line * 24));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
}

void CHelpDialog::buildMenu()
{
    copyAll_ = menuBar_->addAction(QStringLiteral("&Copy All"));
    connect(copyAll_, &QAction::triggered, this, &CHelpDialog::CopyAll);

    keepOnTop_ = menuBar_->addMenu(QStringLiteral("Keep Help on top"));
    auto* group = new QActionGroup(this);
    // Exclusive, so exactly one of On Top and Not On Top is checked; Not On Top starts checked
    // because the window starts without the stay-on-top flag.
    group->setExclusive(true);
    onTop_ = keepOnTop_->addAction(QStringLiteral("On Top"));
    notOnTop_ = keepOnTop_->addAction(QStringLiteral("Not On Top"));
    for (QAction* a : {onTop_, notOnTop_}) {
        a->setCheckable(true);
        group->addAction(a);
    }
    notOnTop_->setChecked(true);
    connect(onTop_, &QAction::triggered, this, [this] { SetOnTop(true); });
    connect(notOnTop_, &QAction::triggered, this, [this] { SetOnTop(false); });

    print_ = menuBar_->addAction(QStringLiteral("Print Topic..."));
    connect(print_, &QAction::triggered, this, &CHelpDialog::PrintTopic);

    exit_ = menuBar_->addAction(QStringLiteral("E&xit"));
    connect(exit_, &QAction::triggered, this, &QDialog::accept);
}

bool CHelpDialog::LoadRtfFile(const std::string& path)
{
    std::string rtf;
    CTextFile file(std::string(), "\r\n");
    // On failure the text is cleared so that the previous topic does not stay on show.
    if (!file.Read(path, rtf)) {
        text_->clear();
        return false;
    }
    SetRtf(rtf);
    return true;
}

void CHelpDialog::SetRtf(std::string_view rtf)
{
    rtf::Render(rtf, *text_->document());
    // Rendering leaves the cursor wherever it was, so it is moved to the start to show the topic
    // from its top.
    text_->moveCursor(QTextCursor::Start);
}

bool CHelpDialog::LoadHtmlFile(const QString& path)
{
    if (!topicReadable(path)) {
        text_->clear();
        return false;
    }
    // An absolute file URL lets relative links in the topic resolve against the topic's own
    // folder.
    text_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()), QTextDocument::HtmlResource);
    showTopicTitle();
    return true;
}

// "Verbatrix Help - <topic>": the title names the topic, so that a help window
// over a dialog of the same name is told apart from it.
void CHelpDialog::showTopicTitle()
{
    const QString help = QStringLiteral("Verbatrix Help");
    const QString topic = text_->documentTitle().trimmed();
    // An empty title, or one equal to "Verbatrix Help", gives the plain title; a topic titled
    // "Options" gives "Verbatrix Help - Options".
    setWindowTitle(topic.isEmpty() || topic == help ? help : help + QStringLiteral(" - ") + topic);
}

void CHelpDialog::SetOnTop(bool onTop)
{
    // setWindowFlags would hide the window (and end a modal run); change the
    // flag on the widget and on its native window in place instead.
    const Qt::WindowFlags flags = onTop ? windowFlags() | Qt::WindowStaysOnTopHint
                                        : windowFlags() & ~Qt::WindowStaysOnTopHint;
    overrideWindowFlags(flags);
    if (QWindow* w = windowHandle())
        w->setFlags(flags);
    (onTop ? onTop_ : notOnTop_)->setChecked(true);
}

// Read from the widget's flags, which SetOnTop keeps in step with the native window.
bool CHelpDialog::IsOnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void CHelpDialog::CopyAll()
{
    // The clipboard takes ownership of the mime data, which carries both plain text and HTML so
    // that each receiving program can take the form it supports.
    auto* data = new QMimeData;
    data->setText(text_->toPlainText());
    data->setHtml(text_->toHtml());
    QApplication::clipboard()->setMimeData(data);
}

void CHelpDialog::PrintTopic()
{
    // With no handler set, Print Topic does nothing.
    if (printHandler_)
        printHandler_(*text_->document(), this);
}

std::string Help_Topic_Path(const ProgramState& st, int context)
{
    // Context 0 maps to "index.html" and any other number to its own file, for example 12 to
    // "12.html".
    const std::string name = context == 0 ? std::string("index") : std::to_string(context);
    return st.folders.helpFolder + "/" + name + ".html";
}

CHelpDialog* Show_Help_Topic(ProgramState& st, QWidget* parent, int context)
{
    const std::string path = Help_Topic_Path(st, context);
    if (!topicReadable(QString::fromStdString(path))) {
        // A window already showing another topic stays as it is.
        BoxRequest box;
        box.text = "The help topic for this window cannot be found.\nMissing file: " + path;
        box.caption = "Problem";
        box.icon = BoxIcon::Stop;
        st.showBox(box);
        return nullptr;
    }
    QWidget* owner = parent ? parent->window() : nullptr;
    // Only direct children of the top-level window are searched, so a help window owned by another
    // window is not reused.
    CHelpDialog* help = owner ? owner->findChild<CHelpDialog*>(kHelpWindowName, Qt::FindDirectChildrenOnly) : nullptr;
    if (!help) {
        help = new CHelpDialog(owner);
        help->setAttribute(Qt::WA_DeleteOnClose);
        help->setModal(false);
    }
    help->LoadHtmlFile(QString::fromStdString(path));
    // Show, raise and activate bring a reused window that lies behind others to the front with
    // focus.
    help->show();
    help->raise();
    help->activateWindow();
    return help;
}

}  // namespace vx
