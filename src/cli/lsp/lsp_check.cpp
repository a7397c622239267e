#include "cli/lsp/lsp_check.h"

#include "cli/lsp/lsp_text.h"
#include "common/program_state.h"
#include "common/word_check.h"
#include "document_text/story.h"

namespace vx::lsp {

std::vector<FoundWord> Find_Lexicon_Words(ProgramState& st, std::u16string_view text, TextKind kind)
{
    using namespace document_text;
    const Story story = Cut_Text(std::u16string(text), kind == TextKind::Markdown ? TextMarkup::Markdown : TextMarkup::Plain);
    std::vector<FoundWord> found;
    for (size_t i = 0; i < story.tokens.size(); ++i) {
        const Token& token = story.tokens[i];
        // The word as it is looked up: without its blanks, and a word
        // hyphenated at a line end joined.
        if (!Check_Document_Word(st, story.lookupWord(i)).found)
            continue;
        std::u16string_view core = story.core(token);
        found.push_back({token.start, token.coreEnd, st.checking.foundIndex, Utf16_To_Utf8(core)});
    }
    // The log serves the window's search results; the server keeps none.
    st.checking.log.clear();
    return found;
}

}  // namespace vx::lsp
