#pragma once
// The "Run Verbatrix" tab: selecting it ends the options sheet.
#include "options/options_page.h"

namespace vx {

class CReturn_To_Verbatrix : public OptionsPage {
    Q_OBJECT
public:
    CReturn_To_Verbatrix(ProgramState& st, COptions& sheet);

    // Ends the sheet with OK once the page is made. The page that was shown
    // before has already run its leave step, so its changes are written.
    void OnInitDialog() override;
};

}  // namespace vx
