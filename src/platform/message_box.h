#pragma once
// The one seam through which every message box of the program goes. The window
// layer answers it with real dialogs, the command line with standard error, and
// tests with a script that records each box and answers it.
#include <string>

namespace vx {

enum class BoxIcon { None, Stop, Question, Warning, Information };
enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class BoxAnswer { Ok, Cancel, Yes, No };

struct BoxRequest {
    std::string text;     // UTF-8; "\n" is a line break
    std::string caption;  // UTF-8; empty means the application's name
    BoxIcon icon = BoxIcon::None;
    BoxButtons buttons = BoxButtons::Ok;
    int defaultButton = 0;  // 0 the first button, 1 the second, ...
};

class MessageBoxSeam {
public:
    virtual ~MessageBoxSeam() = default;
    virtual BoxAnswer show(const BoxRequest& request) = 0;
};

// Writes each box to standard error and answers with its default button.
class StderrMessageBox : public MessageBoxSeam {
public:
    BoxAnswer show(const BoxRequest& request) override;
};

// The answer that a box's default button gives.
BoxAnswer defaultAnswer(const BoxRequest& request);

}  // namespace vx
