/*
 * Gives the command-line message box: the caption and text go to standard error, and the answer is
 * the one the box's default button would give.
 */
#include "platform/message_box.h"

#include <cstdio>

namespace vx {

BoxAnswer defaultAnswer(const BoxRequest& request)
{
    switch (request.buttons) {
    case BoxButtons::Ok: return BoxAnswer::Ok;
    // Only 1 picks the second button here; any other value, even one out of range, gives the first
    // button.
    case BoxButtons::OkCancel: return request.defaultButton == 1 ? BoxAnswer::Cancel : BoxAnswer::Ok;
    case BoxButtons::YesNo: return request.defaultButton == 1 ? BoxAnswer::No : BoxAnswer::Yes;
    case BoxButtons::YesNoCancel:
        return request.defaultButton == 2 ? BoxAnswer::Cancel
             : request.defaultButton == 1 ? BoxAnswer::No : BoxAnswer::Yes;
    }
    return BoxAnswer::Ok;
}

BoxAnswer StderrMessageBox::show(const BoxRequest& request)
{
    if (!request.caption.empty())
        std::fprintf(stderr, "%s: ", request.caption.c_str());
    std::fprintf(stderr, "%s\n", request.text.c_str());
    return defaultAnswer(request);
}

}  // namespace vx
