// Build-time tool: turns a man page written in Markdown into roff.
//
//   vx_man SOURCE.md OUTPUT VERSION
//
// The source's first line names the page: "% NAME(SECTION) Title"; the rest
// is Markdown, level-1 headings becoming sections (NAME, SYNOPSIS...).
#include "tool_files.h"

#include <cmark.h>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>

using vx::tools::fail;

int main(int argc, char* argv[])
{
    vx::tools::toolName() = "vx_man";
    if (argc != 4)
        fail("usage: vx_man SOURCE.md OUTPUT VERSION");
    const std::string source = vx::tools::readBytes(argv[1]);
    const size_t end = source.find('\n');
    std::smatch header;
    const std::string first = source.substr(0, end);
    if (end == std::string::npos || !std::regex_match(first, header, std::regex(R"(% ([a-z-]+)\((\d)\) (.+))")))
        fail(std::string(argv[1]) + ": the first line must read \"% NAME(SECTION) Title\"");
    std::string name = header[1];
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string body = source.substr(end + 1);
    cmark_node* document = cmark_parse_document(body.data(), body.size(), CMARK_OPT_DEFAULT);
    char* roff = cmark_render_man(document, CMARK_OPT_DEFAULT, 0);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << ".TH \"" << name << "\" \"" << header[2].str() << "\" \"\" \"Verbatrix " << argv[3] << "\" \""
        << header[3].str() << "\"\n"
        << roff;
    std::free(roff);
    cmark_node_free(document);
    if (!out)
        fail(std::string("cannot write ") + argv[2]);
    return 0;
}
