#pragma once
// Reads the RTF subset of rtf_subset.h into a QTextDocument for read-only
// rich text boxes. Input is the file's bytes (cp1252). Markup outside the
// subset is ignored without showing; unbalanced braces and cut-off escapes are
// tolerated. Text that does not start with "{\rtf" is shown as plain text.
#include <QString>

#include <string>
#include <string_view>
#include <vector>

class QTextDocument;

namespace vx::rtf {

bool LooksLikeRtf(std::string_view text);

// Replaces the document's content with the rendered text.
void Render(std::string_view rtf, QTextDocument& doc);

QString ToPlainText(std::string_view rtf);
QString ToHtml(std::string_view rtf);

// The control words and symbols of the text (with their backslash, without
// parameters) that are not in the subset, each once, in order of first use.
// Empty for a text written wholly in the subset.
std::vector<std::string> WordsOutsideSubset(std::string_view rtf);

}  // namespace vx::rtf
