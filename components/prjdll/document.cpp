/*
 * Picks a reader for a document's bytes by its path's extension, compared without regard to case,
 * and gives a reason when no reader applies.
 */
#include "document.h"

#include <algorithm>
#include <cctype>

namespace vx::prjdll {

namespace {

// Gives the text after the last dot, lowercased, or empty when there is no dot or the last dot
// lies in a folder name: "dir.v2/notes" gives "" and "A/Report.DOCX" gives "docx".
std::string lowerExtension(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

}  // namespace

std::string tooMuchText() { return "is too large: a document's text may hold at most 50,000,000 characters"; }

LoadResult Read_Document(const std::string& path, FileBytes bytes, DocumentUse use)
{
    const std::string ext = lowerExtension(path);
    if (ext == "txt")
        return Read_Plain_Text(std::move(bytes), TextMarkup::Plain, use);
    if (ext == "md" || ext == "markdown")
        return Read_Plain_Text(std::move(bytes), TextMarkup::Markdown, use);
    if (ext == "docx")
        return Read_Word_Document(std::move(bytes), use);
    if (ext == "odt")
        return Read_Open_Document(std::move(bytes), use);
    // Any other extension, or none, gives a null document with this reason.
    return {nullptr, "is not a .txt, .md, .docx or .odt file"};
}

}  // namespace vx::prjdll
