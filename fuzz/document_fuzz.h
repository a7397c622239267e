#pragma once
// What every document reader's fuzzing entry point does with its input:
// reads it as a document of the given kind and, when it reads, walks every
// word with its place and sentence, then replaces a word and reads the result
// again, which must succeed (a change never makes a document unreadable).
#include "document.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <zip.h>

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

// An input that is no zip archive is taken as the XML part itself and
// wrapped in one, so that the XML reader and walker are fuzzed directly.
inline std::string Zip_Part_Unless_Archive(const char* partName, const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (input.starts_with("PK"))
        return input;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(target);
    zip_t* zip = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    zip_source_t* part = zip_source_buffer(zip, input.data(), input.size(), 0);
    zip_file_add(zip, partName, part, 0);
    std::string out;
    if (zip_close(zip) == 0) {
        zip_stat_t st;
        zip_source_open(target);
        zip_source_stat(target, &st);
        out.resize(static_cast<std::size_t>(st.size));
        zip_source_read(target, out.data(), out.size());
        zip_source_close(target);
    } else {
        zip_discard(zip);
    }
    zip_source_free(target);
    zip_error_fini(&error);
    return out;
}

}  // namespace vx::fuzz
