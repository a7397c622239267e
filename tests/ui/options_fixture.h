#pragma once
// What the options sheet tests share: a started state over a temporary
// program folder holding a small lexicon of our own, the sheet shown
// offscreen, dialogs answered by a script, and typing and clicking helpers.
#include "common/data_test_fixture.h"
#include "ui/controls_qt.h"

#include "list_ctrl/x_list_ctrl.h"
#include "options/options_sheet.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <deque>
#include <ostream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace vx::test {

// Types text into a field key by key, as a user would.
inline void typeInto(QLineEdit* field, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &release);
    }
}

// Presses a key on a widget; a key the widget does not take goes on to its
// parents, as it does for the user.
inline void pressKey(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Answers the sheet's modal dialogs from a script. Each step gets the open
// dialog; a step that leaves it open is answered as Cancel (Done).
class ScriptedDialogs {
public:
    using Step = std::function<void(QDialog&)>;

    void then(Step step) { steps_.push_back(std::move(step)); }
    // The dialogs opened so far, by window title.
    std::vector<QString> opened;

    int run(QDialog& dialog)
    {
        opened.push_back(dialog.windowTitle());
        bool finished = false;
        QObject::connect(&dialog, &QDialog::finished, &dialog, [&finished] { finished = true; });
        dialog.setResult(QDialog::Rejected);
        if (!steps_.empty()) {
            Step step = std::move(steps_.front());
            steps_.pop_front();
            step(dialog);
        }
        if (!finished)
            dialog.reject();
        return dialog.result();
    }
    bool allUsed() const { return steps_.empty(); }

private:
    std::deque<Step> steps_;
};

// A group record as the group file holds it: word and members.
struct StoredGroup {
    std::string word;
    std::vector<int> members;
    bool operator==(const StoredGroup&) const = default;
};

// The options sheet over a started state with a lexicon of nine words:
//   0 accept, 1 affect, 2 bare, 3 bear, 4 effect, 5 except, 6 their, 7 there, 8 they're
// grouped {accept, except}, {affect, effect}, {bare, bear}, {their, there, they're}.
struct OptionsFixture : WithQtApp, DataFixture {
    static std::vector<std::string> nineWords()
    {
        return {"accept", "affect", "bare", "bear", "effect", "except", "their", "there", "they're"};
    }

    ScriptedDialogs dialogs;
    std::vector<int> helpContexts;
    std::unique_ptr<COptions> sheet;

    explicit OptionsFixture(const std::vector<std::string>& words = nineWords(), const Bytes& states = {})
    {
        writeLexicon(words);
        if (words == nineWords())
            writeGroups({{0, 5}, {1, 4}, {2, 3}, {2, 3}, {1, 4}, {0, 5}, {6, 7, 8}, {6, 7, 8}, {6, 7, 8}});
        Bytes all = states;
        all.resize(words.size(), 0);
        writeAllStates(all);
        EXPECT_EQ(start(), 0);
    }

    void writeGroups(const std::vector<std::vector<int>>& groups)
    {
        std::string bytes;
        for (size_t i = 0; i < groups.size(); ++i)
            bytes += recordBytes(wordAt(i), groups[i]);
        writeFile(groupPath(), bytes);
    }

    std::string wordAt(size_t i) const
    {
        const std::string text = readFile(lexiconPath());
        size_t at = 0;
        for (size_t n = 0; n < i; ++n)
            at = text.find("\r\n", at) + 2;
        return text.substr(at, text.find(" = ", at) - at);
    }

    // Opens the sheet (not modal) on its first tab.
    COptions& openSheet()
    {
        st.sheet.findResult = kFindNotYet;
        st.lists.checkBoxLock = false;
        sheet = std::make_unique<COptions>(st);
        sheet->runDialog = [this](QDialog& d) { return dialogs.run(d); };
        sheet->showHelp = [this](QWidget*, int context) { helpContexts.push_back(context); };
        sheet->show();
        return *sheet;
    }

    // The group records stored in the group lexicon file.
    std::vector<StoredGroup> storedGroups() const
    {
        const std::string bytes = readFile(groupPath());
        std::vector<StoredGroup> out;
        for (size_t at = 0; at + kGroupRecordSize <= bytes.size(); at += kGroupRecordSize) {
            StoredGroup g;
            g.word = std::string(bytes.c_str() + at);
            const int count = static_cast<unsigned char>(bytes[at + 33]);
            for (int k = 0; k < count; ++k)
                g.members.push_back(static_cast<unsigned char>(bytes[at + 34 + 2 * k]) |
                                    static_cast<unsigned char>(bytes[at + 35 + 2 * k]) << 8);
            out.push_back(g);
        }
        return out;
    }

    std::string lexiconText() const { return readFile(lexiconPath()); }
};

// Clicks a cell of a list as the user does.
inline void clickCell(CXListCtrl& list, int row, int column)
{
    const QRect cell = list.visualRect(list.model()->index(row, column));
    sendClick(list.viewport(), cell.center());
}

inline std::vector<QString> columnTexts(const CXListCtrl& list, int column)
{
    std::vector<QString> out;
    for (int row = 0; row < list.GetItemCount(); ++row)
        out.push_back(list.GetItemText(row, column));
    return out;
}

}  // namespace vx::test
