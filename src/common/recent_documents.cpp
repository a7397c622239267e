/*
 * Reads and rewrites the recent-documents list as newline-separated text in the configuration
 * folder. A new note rebuilds the list from the new path followed by the stored ones.
 */
#include "common/recent_documents.h"

#include "common/program_state.h"
#include "platform/file_ops.h"

#include <algorithm>

namespace vx {
namespace {

std::string listPath(const ProgramState& st) { return st.folders.configFolder + kRecentDocumentsFile; }

void addOnce(std::vector<std::string>& list, std::string path)
{
    // Rejects empty paths, exact-string duplicates and anything past the tenth, so a stored file
    // of eleven lines yields only its first ten.
    if (path.empty() || list.size() >= kRecentDocuments || std::find(list.begin(), list.end(), path) != list.end())
        return;
    list.push_back(std::move(path));
}

}  // namespace

std::vector<std::string> Read_Recent_Documents(const ProgramState& st)
{
    std::vector<std::string> list;
    std::string text;
    if (st.folders.configFolder.empty() || !files::readWhole(listPath(st), text))
        return list;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        // Strips a carriage return so that a file saved with CRLF line ends reads the same.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        addOnce(list, std::move(line));
        at = end + 1;
    }
    return list;
}

bool Note_Recent_Document(const ProgramState& st, const std::string& path)
{
    if (path.empty() || path.find('\n') != std::string::npos || st.folders.configFolder.empty())
        return false;
    // Because the new path comes first, its earlier copy in the stored list drops out as a
    // duplicate, which moves it to the front.
    std::vector<std::string> list{path};
    for (std::string& old : Read_Recent_Documents(st))
        addOnce(list, std::move(old));
    std::string text;
    for (const std::string& p : list)
        text += p + "\n";
    return files::writeAtomically(listPath(st), text);
}

}  // namespace vx
