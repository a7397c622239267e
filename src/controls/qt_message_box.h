#pragma once
// Message boxes shown as real dialogs.
#include "platform/message_box.h"

class QWidget;

namespace vx {

class QtMessageBox : public MessageBoxSeam {
public:
    BoxAnswer show(const BoxRequest& request) override;
};

}  // namespace vx
