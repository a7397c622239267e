#pragma once
// verbatrix-cli scan: walks documents as Scan does, through the document
// component and the shared checking step, and prints every found word.
#include <ostream>
#include <string>
#include <vector>

namespace vx::cli {

class Session;

enum class ScanFormat { Text, Json, None };

struct ScanRequest {
    std::vector<std::string> files;  // files, folders, "-" for standard input
    bool writer = false;             // also the document open in LibreOffice Writer, first
    int lexiconMode = 0;  // 0: the active mode
    int searchMode = 1;   // 1 Extended, 0 Expedited, 2 Likely Errors
    ScanFormat format = ScanFormat::Text;
    std::string as;        // "txt" or "md": the type of named files of other names and of standard input
    int jobs = 0;          // 0: one per processor
    bool summary = false;  // a line per file and a total after the found words
    bool quiet = false;    // the summary only
};

// Exit status: 0 nothing found, 1 something found; a document that cannot be
// read is reported on err and makes the status 2 once every file was tried.
// The output is the same, in the same order, for any number of jobs.
int Scan_Documents(Session& session, const ScanRequest& request, std::ostream& out, std::ostream& err);

}  // namespace vx::cli
