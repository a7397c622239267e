#pragma once
// Finds the lexicon words of an editor's text exactly as a scan of the same
// text as a document would: the component's word cutting (with Markdown's
// code, link targets, front matter and tags left out) and the shared
// checking step.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vx {
struct ProgramState;
}

namespace vx::lsp {

enum class TextKind { Plain, Markdown };

struct FoundWord {
    std::uint32_t start = 0;  // UTF-16 offsets of the word as written, blanks excluded
    std::uint32_t end = 0;
    int record = 0;           // the matched group record
    std::string word;         // as written, UTF-8
    std::string suggestion;   // the member the context model prefers (UTF-8), empty when none
};

std::vector<FoundWord> Find_Lexicon_Words(ProgramState& st, std::u16string_view text, TextKind kind);

}  // namespace vx::lsp
