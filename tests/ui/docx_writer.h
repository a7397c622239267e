#pragma once
// Small .docx files written for window tests and benchmarks: one paragraph
// per text, built with the component tests' document builder.
#include "component/document_builder.h"

#include <string>
#include <vector>

namespace vx::test {

inline std::string xmlEscape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

// A .docx whose body holds one paragraph per text (UTF-8).
inline std::string docxBytes(const std::vector<std::string>& paragraphs)
{
    std::string body;
    for (const std::string& p : paragraphs)
        body += wordParagraph(xmlEscape(p));
    return zipBytes(docxEntries(body));
}

}  // namespace vx::test
