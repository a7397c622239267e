#pragma once
// verbatrix-cli lsp: a language server that shows the words Verbatrix finds
// in an editor's plain text and Markdown documents as diagnostics, the group
// and its usage notes on hover, and replacements and lexicon changes as code
// actions.
#include <string>

namespace vx::lsp {

// Serves the protocol on standard input and output until the client asks the
// server to exit or closes the input; returns the exit status.
int Run_Language_Server(const std::string& programFolder);

}  // namespace vx::lsp
