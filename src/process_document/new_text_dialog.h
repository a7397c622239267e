#pragma once
// The New Text dialog: shows the found word and takes up to 30 characters of
// free text to put in its place.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vx::ui {

class CSpecify_Special_Word : public QDialog {
    Q_OBJECT
public:
    CSpecify_Special_Word(const QString& currentWord, QWidget* parent = nullptr);

    // The text the box held when OK was pressed.
    QString entry() const { return entry_; }
    QLineEdit* newTextBox() const { return newText_; }

    static constexpr int kMaxEntry = 30;

public slots:
    void accept() override;

signals:
    void helpRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Removes what cp1252 cannot hold and control characters, wherever
    // they were typed or pasted; the caret goes to the end after a removal.
    void filterCharacters(const QString& text);

    QLineEdit* currentWord_;
    QLineEdit* newText_;
    QString entry_;
};

}  // namespace vx::ui
