#pragma once
// The main window over a temporary program folder: the real installation,
// a small lexicon of the test's own, the real document component, and every
// message box and modal dialog answered by the test.
#include "common/program_state.h"

#include "common/ignore_states.h"
#include "common/lexicon_store.h"
#include "common/startup.h"
#include "platform/codepage.h"
#include "platform/com/com.h"
#include "platform/com/component_document.h"
#include "platform/com/document_interfaces.h"
#include "controls/rich_edit_panel.h"
#include "controls/tool_tip_ctrl.h"
#include "controls/x_color_static.h"
#include "list_ctrl/x_list_ctrl.h"
#include "process_document/process.h"
#include "support/test_support.h"
#include "ui/controls_qt.h"
#include "ui/docx_writer.h"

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

inline QApplication& processTestApp() { return ensureQtApp(); }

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

// The text of a .docx's word/document.xml.
inline std::string documentXmlOf(const std::string& path)
{
    return zipContents(readFile(path))["word/document.xml"];
}

// The text of a .docx's body: the document XML without its tags.
inline std::string docxText(const std::string& path)
{
    const std::string xml = documentXmlOf(path);
    std::string out;
    bool inTag = false;
    for (char c : xml) {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (!inTag)
            out += c;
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
        // Close the test's document in the component, which keeps it open for
        // the life of the process otherwise.
        std::int16_t status = 0;
        com::Open_Component_Document(std::string(), &status);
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
        st.options.setScanCaution(0);  // tests that want the caution window turn it on
        st.options.setQuickStartTips(0);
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
        window.reset();
        st.alternativesColumnsNeeded = true;  // each test window is the first of its run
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

    // The document the component has open (empty when none).
    static std::string componentDocumentPath()
    {
        com::CoInitialize();
        com::CLSID clsid;
        void* object = nullptr;
        std::string path;
        if (com::SUCCEEDED(com::CLSIDFromProgID(u"prjdll.clsdll", &clsid)) &&
            com::SUCCEEDED(com::CoCreateInstance(clsid, nullptr, com::CLSCTX_INPROC_SERVER,
                                                 com::IID_IDocumentSession, &object))) {
            auto* session = static_cast<com::IDocumentSession*>(object);
            com::BSTR bstr;
            session->GetDocumentPath(&bstr);
            path = QString::fromUtf16(bstr.data(), static_cast<qsizetype>(bstr.size())).toStdString();
            session->Release();
        }
        com::CoUninitialize();
        return path;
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

private:
    bool prepareLexicon_ = false;
};

}  // namespace vx::test
