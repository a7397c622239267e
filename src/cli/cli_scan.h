#pragma once
// verbatrix-cli scan: walks documents as Scan does, through the document
// component and the shared checking step, and prints every found word.
#include <ostream>
#include <string>
#include <vector>

namespace vx::cli {

class Session;

enum class ScanFormat { Text, Json };

struct ScanRequest {
    std::vector<std::string> files;
    bool writer = false;  // also the document open in LibreOffice Writer
    int lexiconMode = 0;  // 0: the active mode
    int searchMode = 1;   // 1 Extended, 0 Expedited
    ScanFormat format = ScanFormat::Text;
};

// Exit status: 0 nothing found, 1 something found; a document that cannot be
// read is reported on err and makes the status 2 once every file was tried.
int Scan_Documents(Session& session, const ScanRequest& request, std::ostream& out, std::ostream& err);

}  // namespace vx::cli
