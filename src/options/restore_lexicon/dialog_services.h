#pragma once
// How the dialogs of Setup Custom Lexicons run the dialogs they open and the
// help file: the options sheet's own ways, which tests replace.
#include "options/options_page.h"

#include <functional>

class QWidget;

namespace vx {

struct DialogServices {
    DialogRunner run = Exec_Dialog;
    std::function<void(QWidget* parent, int context)> help;

    int runDialog(QDialog& dialog) const { return run ? run(dialog) : dialog.exec(); }
    void showHelp(QWidget* parent, int context) const
    {
        if (help)
            help(parent, context);
    }
};

}  // namespace vx
