#include "cli/lsp/lsp_check.h"

#include "cli/lsp/lsp_text.h"
#include "common/program_state.h"
#include "common/word_check.h"
#include "document_text/story.h"
#include "platform/codepage.h"

namespace vx::lsp {
namespace {

// The sentence of a token, cut only when the checking step asks for it.
class StorySentence : public SentenceSource {
public:
    explicit StorySentence(const document_text::Story& story) : story_(story) {}
    void at(std::size_t token) { token_ = token, cut_ = false; }
    bool sentence(std::u16string_view& text, std::size_t& offset) override
    {
        if (!cut_) {
            std::uint32_t at = 0;
            text_ = story_.sentenceAround(token_, &at);
            offset_ = at;
            cut_ = true;
        }
        text = text_;
        offset = offset_;
        return !text_.empty();
    }

private:
    const document_text::Story& story_;
    std::size_t token_ = 0;
    std::u16string text_;
    std::size_t offset_ = 0;
    bool cut_ = false;
};

}  // namespace

std::vector<FoundWord> Find_Lexicon_Words(ProgramState& st, std::u16string_view text, TextKind kind)
{
    using namespace document_text;
    const Story story = Cut_Text(std::u16string(text), kind == TextKind::Markdown ? TextMarkup::Markdown : TextMarkup::Plain);
    std::vector<FoundWord> found;
    StorySentence sentence(story);
    std::u16string word;
    for (size_t i = 0; i < story.tokens.size(); ++i) {
        const Token& token = story.tokens[i];
        // The word as the component hands it out: a word hyphenated at a
        // line end joined, its blanks made plain.
        story.handOut(i, word);
        sentence.at(i);
        if (!Check_Document_Word(st, word, &sentence).found)
            continue;
        const CheckingState& c = st.checking;
        std::u16string_view core = story.core(token);
        found.push_back({token.start, token.coreEnd, c.foundIndex, Utf16_To_Utf8(core),
                         c.suggestion >= 0 ? cp1252::toUtf8(c.foundGroup[static_cast<size_t>(c.suggestion)].word)
                                           : std::string()});
    }
    // The log serves the window's search results; the server keeps none.
    st.checking.log.clear();
    return found;
}

}  // namespace vx::lsp
