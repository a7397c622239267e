#include "cli/lsp/lsp_check.h"

#include "cli/lsp/lsp_text.h"
#include "common/program_state.h"
#include "common/word_check.h"
#include "story.h"

namespace vx::lsp {

std::vector<FoundWord> Find_Lexicon_Words(ProgramState& st, std::u16string_view text, TextKind)
{
    prjdll::Story story;
    story.text.assign(text);
    story.cutWords();
    std::vector<FoundWord> found;
    for (const prjdll::Token& token : story.tokens) {
        if (!Check_Document_Word(st, story.whole(token)).found)
            continue;
        std::u16string_view core = story.core(token);
        found.push_back({token.start, token.coreEnd, st.checking.foundIndex, Utf16_To_Utf8(core)});
    }
    // The log serves the window's search results; the server keeps none.
    st.checking.log.clear();
    return found;
}

}  // namespace vx::lsp
