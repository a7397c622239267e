// Configure for Search and View Search Results are empty pages for now. Their
// own pages replace these two factories: remove this file and define
// Make_Configure_Search_Page and Make_Search_Results_Page beside the pages.
#include "options/options_sheet.h"

namespace vx {

OptionsPage* Make_Configure_Search_Page(ProgramState& st, COptions& sheet)
{
    return new CEmptyPage(st, sheet, QStringLiteral("Configure for Search"));
}


}  // namespace vx
