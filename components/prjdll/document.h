#pragma once
// A document read from its file's bytes: its main text, and the file's bytes
// with one stretch of that text replaced.
#include "document_text/story.h"

#include <memory>
#include <string>
#include <string_view>

namespace vx::prjdll {

using document_text::Story;
using document_text::TextMarkup;
using document_text::Token;

class Document {
public:
    virtual ~Document() = default;
    const Story& story() const { return story_; }

    // The whole file with the text [begin, end) of the story replaced by
    // `text`, which holds no line break or control character. False (with a
    // reason) when that stretch cannot be replaced in this file.
    virtual bool replaced(std::uint32_t begin, std::uint32_t end, std::u16string_view text, std::string& fileBytes,
                          std::string& why) const = 0;

protected:
    Story story_;
};

// The bytes of a document file, shared by the session that read them and the
// document made from them, so that a large file is held once.
using FileBytes = std::shared_ptr<const std::string>;

// How a document will be used. For editing it keeps what a replacement needs
// (the file's bytes; in .docx and .odt the XML part and where its text lies).
// Read only, it lets all that go once its story is made, so that a large
// document is held once, as its text; replaced() then refuses.
enum class DocumentUse { Editing, ReadingOnly };

// Every part of a .docx or .odt together may inflate to at most this much.
inline constexpr std::uint64_t kMaxInflated = 256ull << 20;

// A document's text may hold at most this many characters (UTF-16 units).
// A plain text file of more than three bytes a character cannot hold fewer,
// so a larger one is refused before it is read.
inline constexpr std::size_t kMaxTextUnits = 50'000'000;
inline constexpr std::size_t kMaxPlainTextBytes = 3 * kMaxTextUnits;

// Why a document's text is refused as too large.
std::string tooMuchText();

struct LoadResult {
    std::unique_ptr<Document> document;  // null when the file is not a readable document
    std::string why;
};

// Reads the bytes of the file at `path` as a document of the kind its
// extension names: .txt and .md as plain text, .docx, .odt.
// The bytes are taken (not copied): read only, they are let go as soon as
// the story is made.
LoadResult Read_Document(const std::string& path, FileBytes bytes, DocumentUse use = DocumentUse::Editing);

LoadResult Read_Plain_Text(FileBytes bytes, TextMarkup markup, DocumentUse use = DocumentUse::Editing);
LoadResult Read_Word_Document(FileBytes bytes, DocumentUse use = DocumentUse::Editing);
LoadResult Read_Open_Document(FileBytes bytes, DocumentUse use = DocumentUse::Editing);

}  // namespace vx::prjdll
