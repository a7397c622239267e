#pragma once
// What every document reader's fuzzing entry point does with its input:
// reads it as a document of the given kind and, when it reads, walks every
// word with its place and sentence, then replaces a word and reads the result
// again, which must succeed (a change never makes a document unreadable).
#include "document.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace vx::fuzz {

inline void Exercise_Document(const char* name, const std::uint8_t* data, std::size_t size)
{
    using namespace vx::prjdll;
    auto bytes = std::make_shared<const std::string>(reinterpret_cast<const char*>(data), size);
    LoadResult read = Read_Document(name, bytes);
    if (!read.document) {
        if (read.why.empty())
            std::abort();  // a refusal always says why
        return;
    }
    const Story& story = read.document->story();
    std::size_t lastWord = story.tokens.size();
    for (std::size_t k = 0; k < story.tokens.size(); ++k) {
        const Token& t = story.tokens[k];
        if (t.start > t.coreEnd || t.coreEnd > t.end || t.end > story.text.size())
            std::abort();
        std::int32_t line = 0, column = 0;
        story.locate(t.start, &line, &column);
        std::uint32_t offset = 0;
        const std::u16string context = story.sentenceAround(k, &offset);
        if (offset > context.size())
            std::abort();
        (void)story.lookupWord(k);
        if (story.core(t).size() > 1)
            lastWord = k;
    }
    if (lastWord == story.tokens.size())
        return;
    const Token& t = story.tokens[lastWord];
    std::string changed, why;
    if (!read.document->replaced(t.start, t.coreEnd, u"there", changed, why))
        return;  // some words cannot be replaced (a tab inside, a character cp1252 lacks)
    if (!Read_Document(name, std::make_shared<const std::string>(std::move(changed))).document)
        std::abort();
}

}  // namespace vx::fuzz
