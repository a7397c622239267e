/*
 * Copies the replacement with blanks at both ends dropped and inner blank runs made one, refusing
 * control and line-separator characters.
 */
#include "replacement_text.h"

namespace vx::prjdll {

bool Replacement_Core(const std::u16string& replacement, std::u16string& core)
{
    core.clear();
    bool pendingBlank = false;
    for (const char16_t c : replacement) {
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029)
            return false;
        if (c == u' ') {
            // A blank before any kept character never becomes pending.
            pendingBlank = !core.empty();
            continue;
        }
        if (pendingBlank)
            core.push_back(u' ');
        pendingBlank = false;
        core.push_back(c);
    }
    return !core.empty();
}

}  // namespace vx::prjdll
