#pragma once
// The main window over a temporary program folder: the real installation,
// a small lexicon of the test's own, the real document component, and every
// message box and modal dialog answered by the test.
#include "common/program_state.h"  // before Qt: Qt defines "slots"

#include "common/ignore_states.h"
#include "common/lexicon_store.h"
#include "common/startup.h"
#include "platform/codepage.h"
#include "platform/com/com.h"
#include "controls/rich_edit_panel.h"
#include "controls/tool_tip_ctrl.h"
#include "controls/x_color_static.h"
#include "list_ctrl/x_list_ctrl.h"
#include "process_document/process.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vx::test {

inline QApplication& processTestApp()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *app;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "verbatrix-tests";
    static char* argv[] = {name, nullptr};
    static auto* app = new QApplication(argc, argv);
    return *app;
}

// Keys sent as real key events.
inline void keyClick(QWidget* target, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

inline void keyClicks(QWidget* target, const QString& text)
{
    for (QChar c : text)
        keyClick(target, c.toUpper().unicode(), QString(c));
}

// ---------------------------------------------------------------------------
// Documents

inline std::uint32_t crc32(const std::string& data)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : data) {
        crc ^= byte;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A zip archive of stored (uncompressed) entries.
inline std::string zipArchive(const std::vector<std::pair<std::string, std::string>>& entries)
{
    auto le16 = [](std::string& s, std::uint32_t v) {
        s += static_cast<char>(v & 0xFF);
        s += static_cast<char>((v >> 8) & 0xFF);
    };
    auto le32 = [&](std::string& s, std::uint32_t v) {
        le16(s, v & 0xFFFF);
        le16(s, v >> 16);
    };
    std::string out, central;
    for (const auto& [name, data] : entries) {
        const auto offset = static_cast<std::uint32_t>(out.size());
        const std::uint32_t crc = crc32(data);
        const auto size = static_cast<std::uint32_t>(data.size());
        le32(out, 0x04034b50);
        le16(out, 20), le16(out, 0), le16(out, 0), le16(out, 0), le16(out, 0x21);
        le32(out, crc), le32(out, size), le32(out, size);
        le16(out, static_cast<std::uint32_t>(name.size())), le16(out, 0);
        out += name + data;
        le32(central, 0x02014b50);
        le16(central, 20), le16(central, 20), le16(central, 0), le16(central, 0), le16(central, 0),
            le16(central, 0x21);
        le32(central, crc), le32(central, size), le32(central, size);
        le16(central, static_cast<std::uint32_t>(name.size()));
        le16(central, 0), le16(central, 0), le16(central, 0), le16(central, 0);
        le32(central, 0), le32(central, offset);
        central += name;
    }
    const auto centralOffset = static_cast<std::uint32_t>(out.size());
    out += central;
    le32(out, 0x06054b50);
    le16(out, 0), le16(out, 0);
    le16(out, static_cast<std::uint32_t>(entries.size())), le16(out, static_cast<std::uint32_t>(entries.size()));
    le32(out, static_cast<std::uint32_t>(central.size())), le32(out, centralOffset);
    le16(out, 0);
    return out;
}

inline std::string xmlEscape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

// A .docx whose body holds one paragraph per text (UTF-8).
inline std::string docxBytes(const std::vector<std::string>& paragraphs)
{
    std::string body;
    for (const std::string& p : paragraphs)
        body += "<w:p><w:r><w:t xml:space=\"preserve\">" + xmlEscape(p) + "</w:t></w:r></w:p>";
    const std::string document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
        body + "</w:body></w:document>";
    const std::string types =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/word/document.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
        "</Types>";
    const std::string rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        "Target=\"word/document.xml\"/></Relationships>";
    return zipArchive({{"[Content_Types].xml", types}, {"_rels/.rels", rels}, {"word/document.xml", document}});
}

// The text of a .docx's word/document.xml (stored or deflated entries are
// both read through unzip).
inline std::string docxDocumentXml(const std::string& path)
{
    std::string out;
    if (FILE* pipe = popen(("unzip -p '" + path + "' word/document.xml 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// ---------------------------------------------------------------------------
// The fixture

using LexiconGroup = std::vector<std::string>;  // the words of one group, head word first

class ProcessFixture : public ::testing::Test {
protected:
    ProcessFixture()
    {
        processTestApp();
        com::SetRegistryPath(folder.registryPath());
    }

    ~ProcessFixture() override
    {
        window.reset();
        com::SetRegistryPath(std::string());
    }

    // The factory lexicon of the test: groups of words, each with a usage of
    // its own, prepared into the lexicon when the state is loaded.
    void writeLexicon(const std::vector<LexiconGroup>& groups)
    {
        std::string text;
        for (const LexiconGroup& group : groups) {
            for (const std::string& w : group)
                text += w + " = usage of " + w + "\r\n";
            text += "\r\n";
        }
        writeFile(folder.data("backup/American_Standard.lex"), text);
        prepareLexicon_ = true;
    }

    // Start-up's loading steps, as far as the main window needs them.
    void loadState()
    {
        Build_Module_Table(st);
        ASSERT_EQ(Resolve_Folders(st, folder.programFolder()), 0);
        ASSERT_EQ(Load_Configuration(st), 0);
        if (prepareLexicon_) {
            ASSERT_EQ(Transfer_Checkmark_Data(st, 0), 0);
            st.parameters.setLexiconPrepared(0);
            ASSERT_EQ(Transfer_Checkmark_Data(st, 1), 0);
        }
        ASSERT_EQ(Load_States_And_Lexicon(st), 0);
        st.ignore.bytes.fill(0);
        Count_Ignore_States(st);
    }

    int indexOf(const std::string& word) const
    {
        for (int i = 0; i < st.lexicon.wordCount(); ++i)
            if (Line_Word(st.lexicon.lines[static_cast<size_t>(i)]) == word)
                return i;
        return -1;
    }

    void setState(const std::string& word, std::uint8_t state)
    {
        const int i = indexOf(word);
        ASSERT_GE(i, 0) << word;
        st.ignore.bytes[static_cast<size_t>(i)] = state;
        Count_Ignore_States(st);
    }

    // A document in the temporary folder.
    std::string writeDocx(const std::string& name, const std::vector<std::string>& paragraphs)
    {
        const std::string path = folder.root() + "/" + name;
        writeFile(path, docxBytes(paragraphs));
        return path;
    }

    // Opens the main window; the document, if any, is handed to the component.
    void openWindow(const std::string& documentPath = {})
    {
        window = std::make_unique<ui::Process>(st);
        window->runModal = [this](QDialog& dialog) {
            dialogTitles.push_back(dialog.windowTitle().toStdString());
            if (dialogs.empty())
                return static_cast<int>(QDialog::Rejected);
            auto answer = std::move(dialogs.front());
            dialogs.pop_front();
            return answer(dialog);
        };
        window->showHelp = [this](QWidget*, int context) { helpContexts.push_back(context); };
        window->openDocument = [this](const std::string& path) {
            openedDocuments.push_back(path);
            return openDocumentInComponent ? openDocumentInComponent(path) : true;
        };
        window->OnInitDialog();
        window->show();
        if (!documentPath.empty())
            window->Open_Document(documentPath);
    }

    // Answers the next modal dialog.
    void answerDialog(std::function<int(QDialog&)> answer) { dialogs.push_back(std::move(answer)); }

    std::vector<std::string> boxTexts() const { return t.boxes.texts(); }
    std::string lastBox() const { return t.boxes.shown.empty() ? std::string() : t.boxes.shown.back().text; }

    // The visible/enabled state of the eight buttons of the button codes.
    std::array<std::string, 8> buttonStates() const
    {
        QPushButton* const buttons[] = {window->seekButton(),    window->changeButton(),
                                        window->newTextButton(), window->stopButton(),
                                        window->scanButton(),    window->preferencesButton(),
                                        window->optionsButton(), window->exitButton()};
        std::array<std::string, 8> out;
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = buttons[i]->isHidden() ? "hidden" : buttons[i]->isEnabled() ? "on" : "off";
        return out;
    }

    std::string foundWord() const { return window->foundWordBox()->text().toStdString(); }
    std::string selectedContext() const
    {
        return window->contextBox()->textCursor().selectedText().toStdString();
    }
    int listRows() const { return window->alternativesList()->GetItemCount(); }

    TempProgramFolder folder;
    TestState t;
    ProgramState& st = t.st;
    std::unique_ptr<ui::Process> window;
    std::deque<std::function<int(QDialog&)>> dialogs;
    std::vector<std::string> dialogTitles;
    std::vector<int> helpContexts;
    std::vector<std::string> openedDocuments;
    std::function<bool(const std::string&)> openDocumentInComponent;

private:
    bool prepareLexicon_ = false;
};

}  // namespace vx::test
