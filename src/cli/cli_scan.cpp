#include "cli/cli_scan.h"

#include "cli/cli_document.h"
#include "cli/cli_session.h"
#include "common/lexicon_store.h"
#include "common/word_check.h"
#include "platform/codepage.h"

#include <nlohmann/json.hpp>
#include <unicode/unistr.h>

namespace vx::cli {
namespace {

std::string utf8(std::u16string_view text)
{
    std::string out;
    icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())).toUTF8String(out);
    return out;
}

// The document word as written, without its trailing blanks.
std::u16string cutAtBlank(const std::u16string& word)
{
    const size_t blank = word.find(u' ');
    return blank == std::u16string::npos ? word : word.substr(0, blank);
}

struct Member {
    std::string word, usage;
    int state = 0;
};

// The matched record's whole group, in group order.
std::vector<Member> groupOf(const ProgramState& st, int record)
{
    std::vector<Member> members;
    const GroupRecord& group = st.lexicon.groups[record];
    for (int m = 0; m < group.count && m < kMaxGroupMembers; ++m) {
        const int index = group.members[m];
        if (index >= st.lexicon.wordCount())
            continue;
        const std::string& line = st.lexicon.lines[index];
        members.push_back({cp1252::toUtf8(Line_Word(line)), cp1252::toUtf8(Line_Usage(line)), st.ignore.bytes[index]});
    }
    return members;
}

void printText(std::ostream& out, const std::string& file, const WalkedWord& w, const std::vector<Member>& group)
{
    out << file << ':' << w.line << ':' << w.column << ": " << utf8(cutAtBlank(w.text)) << ':';
    for (size_t i = 0; i < group.size(); ++i)
        out << (i ? ", " : " ") << group[i].word;
    out << '\n';
}

void printJson(std::ostream& out, const std::string& file, const WalkedWord& w, const std::string& context,
               const std::vector<Member>& group)
{
    nlohmann::ordered_json alternatives = nlohmann::ordered_json::array();
    for (const Member& m : group)
        alternatives.push_back({{"word", m.word}, {"usage", m.usage}, {"state", m.state}});
    const nlohmann::ordered_json line = {{"file", file},
                                         {"line", w.line},
                                         {"column", w.column},
                                         {"index", w.index},
                                         {"word", utf8(cutAtBlank(w.text))},
                                         {"context", context},
                                         {"alternatives", alternatives}};
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

// Scans one document; returns the number of words found.
int scanDocument(ProgramState& st, const std::string& file, ScanFormat format, std::ostream& out)
{
    ComponentDocument document(file);
    WalkedWord w;
    int found = 0;
    while (document.next(w)) {
        const CheckedWord checked = Check_Document_Word(st, w.text);
        if (!checked.found)
            continue;
        ++found;
        document.locate(w);
        const std::vector<Member> group = groupOf(st, st.checking.foundIndex);
        if (format == ScanFormat::Json)
            printJson(out, file, w, utf8(document.context()), group);
        else
            printText(out, file, w, group);
    }
    return found;
}

}  // namespace

int Scan_Documents(Session& session, const ScanRequest& request, std::ostream& out, std::ostream& err)
{
    if (request.lexiconMode)
        session.useLexiconMode(request.lexiconMode);
    ProgramState& st = session.state();
    st.searchMode = request.searchMode;
    int found = 0;
    bool failed = false;
    for (const std::string& file : request.files) {
        try {
            found += scanDocument(st, file, request.format, out);
            // The log of the window holds 400 entries; the command line reports every word.
            st.checking.log.clear();
        } catch (const CliError& e) {
            err << "verbatrix-cli: " << e.what() << '\n';
            failed = true;
        }
        out.flush();
    }
    if (failed)
        return kExitError;
    return found ? kExitFound : kExitClean;
}

}  // namespace vx::cli
