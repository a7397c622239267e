/*
 * Runs a language server over standard input and output that reports lexicon words in plain-text
 * and Markdown documents as diagnostics. run reads framed messages, handleBody parses them as
 * JSON-RPC, and dispatch routes them to handlers. Open documents live in docs_, each with its
 * text, its found words and an optional time at which typing is to be rechecked. A check runs when
 * a document opens, when its pause expires, and on a save, hover or code action that finds a check
 * pending. Every document is rechecked after a command succeeds. Each check first compares file
 * stamps and reloads the session when the data files changed.
 */
#include "cli/lsp/lsp_server.h"

#include "cli/cli_lexicon.h"
#include "cli/cli_session.h"
#include "cli/lsp/lsp_check.h"
#include "cli/lsp/lsp_text.h"
#include "cli/lsp/lsp_transport.h"
#include "common/ignore_states.h"
#include "common/lexicon_store.h"
#include "common/word_case.h"
#include "common/word_rules.h"
#include "platform/codepage.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace vx::lsp {
namespace {

using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// JSON-RPC and protocol error codes.
constexpr int kParseError = -32700;
// Standard JSON-RPC codes; kServerNotInitialized and kRequestFailed come from the language server
// protocol's own range.
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;
constexpr int kServerNotInitialized = -32002;
constexpr int kRequestFailed = -32803;

// Diagnostic severities and message types.
constexpr int kSeverityWarning = 2;
constexpr int kSeverityInformation = 3;
constexpr int kMessageError = 1;
constexpr int kMessageWarning = 2;
constexpr int kMessageInfo = 3;

// The first change after a check schedules the next one 150 ms later; further changes inside that
// window do not push it back.
constexpr auto kCheckPause = std::chrono::milliseconds(150);

// The command ids are announced in initialize and matched in executeCommand; code actions carry
// the word back as the first argument.
constexpr const char* kIgnoreCommand = "verbatrix.ignoreWord";
constexpr const char* kAddCommand = "verbatrix.addWord";

// found is sorted by start so that foundAt can search it by halves; checkDue is set while the text
// has changed since the last check.
struct OpenDocument {
    OpenText text;
    TextKind kind = TextKind::Plain;
    std::vector<FoundWord> found;  // sorted by start
    std::optional<Clock::time_point> checkDue;
};

bool endsWith(std::string_view s, std::string_view tail) { return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail; }

// Plain text and Markdown by language id, else by the file's ending; null
// for documents the server leaves alone.
std::optional<TextKind> kindOf(const std::string& languageId, const std::string& uri)
{
    // The Markdown test comes first, so a file ending in ".md" is treated as Markdown even with
    // the language id "plaintext".
    if (languageId == "markdown" || endsWith(uri, ".md") || endsWith(uri, ".markdown"))
        return TextKind::Markdown;
    if (languageId == "plaintext" || languageId == "text" || endsWith(uri, ".txt"))
        return TextKind::Plain;
    return std::nullopt;
}

class Server {
public:
    Server(std::string programFolder, int in, int out) : programFolder_(std::move(programFolder)), reader_(in), out_(out) {}

    // A complete message is handled at once. When none is buffered, due checks run, and fill waits
    // for input at most until the next due check (-1 when none is pending). End of input returns 0
    // only after a shutdown request; the exit notification sets exitStatus_ the same way.
    int run()
    {
        for (;;) {
            std::string body;
            const ReadResult r = reader_.next(body);
            if (r == ReadResult::Message) {
                handleBody(body);
                if (exitStatus_)
                    return *exitStatus_;
                continue;
            }
            if (r == ReadResult::BadHeader) {
                respondError(nullptr, kParseError, "A message without a valid Content-Length header was skipped.");
                continue;
            }
            if (r == ReadResult::End)
                return shutdownAsked_ ? 0 : 1;
            runDueChecks();
            if (!reader_.fill(millisecondsToNextCheck()))
                continue;  // the next pass sees the end
        }
    }

private:
    // --- messages ------------------------------------------------------------

    void handleBody(const std::string& body)
    {
        // The third argument false makes parse return a discarded value instead of throwing on bad
        // JSON.
        json message = json::parse(body, nullptr, false);
        if (message.is_discarded()) {
            respondError(nullptr, kParseError, "The message is not valid JSON.");
            return;
        }
        // An object with an id but no method is a reply to a request this server sent, and it is
        // dropped silently. Anything else that is malformed gets an error, carrying its id when it
        // has one.
        if (!message.is_object() || !message.contains("method") || !message["method"].is_string()) {
            if (message.is_object() && message.contains("id") && !message.contains("method"))
                return;  // a response to a request of ours
            respondError(message.is_object() && message.contains("id") ? message["id"] : json(nullptr),
                         kInvalidRequest, "The message is not a JSON-RPC request or notification.");
            return;
        }
        const std::string method = message["method"];
        const bool isRequest = message.contains("id");
        const json id = isRequest ? message["id"] : json(nullptr);
        // Absent params default to an empty object, so handlers can call at(), whose json
        // exception becomes kInvalidParams for requests. For notifications the exception is
        // dropped without a reply.
        const json params = message.value("params", json::object());
        try {
            dispatch(method, isRequest, id, params);
        } catch (const json::exception& e) {
            if (isRequest)
                respondError(id, kInvalidParams, std::string("Invalid parameters: ") + e.what());
        }
    }

    void dispatch(const std::string& method, bool isRequest, const json& id, const json& params)
    {
        // initialize and exit are handled before the initialized test, so they work in any state;
        // exit without a prior shutdown gives status 1.
        if (method == "initialize")
            return initialize(id, params);
        if (method == "exit") {
            exitStatus_ = shutdownAsked_ ? 0 : 1;
            return;
        }
        if (!initialized_) {
            if (isRequest)
                respondError(id, kServerNotInitialized, "The server has not been initialized.");
            return;
        }
        if (method == "initialized")
            return;
        if (method == "shutdown") {
            shutdownAsked_ = true;
            return respond(id, nullptr);
        }
        if (method == "textDocument/didOpen")
            return didOpen(params);
        if (method == "textDocument/didChange")
            return didChange(params);
        if (method == "textDocument/didClose")
            return didClose(params);
        if (method == "textDocument/didSave")
            return didSave(params);
        if (method == "textDocument/hover")
            return hover(id, params);
        if (method == "textDocument/codeAction")
            return codeActions(id, params);
        if (method == "workspace/executeCommand")
            return executeCommand(id, params);
        if (isRequest)
            respondError(id, kMethodNotFound, "Unknown method: " + method);
        // Unknown notifications ($/cancelRequest, $/setTrace...) are ignored.
    }

    void respond(const json& id, json result) { send({{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}}); }
    void respondError(const json& id, int code, const std::string& text)
    {
        send({{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", text}}}});
    }
    void notify(const std::string& method, json params)
    {
        send({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
    }
    void showMessage(int type, const std::string& text) { notify("window/showMessage", {{"type", type}, {"message", text}}); }
    // Every reply and notification is framed by Write_Message; check writes its prebuilt text
    // through Write_Message_Text instead.
    void send(const json& message) { Write_Message(out_, message); }

    // --- lifecycle -----------------------------------------------------------

    void initialize(const json& id, const json& params)
    {
        if (initialized_)
            return respondError(id, kInvalidRequest, "The server is initialized already.");
        const json encodings = params.value("capabilities", json::object())
                                   .value("general", json::object())
                                   .value("positionEncodings", json::array());
        // UTF-8 positions are used only when the client lists them; otherwise UTF-16, which every
        // client must accept. The choice is passed to each OpenText.
        const bool utf8 = std::find(encodings.begin(), encodings.end(), "utf-8") != encodings.end();
        encoding_ = utf8 ? PositionEncoding::Utf8 : PositionEncoding::Utf16;
        initialized_ = true;
        // A change value of 2 asks for incremental edits, which didChange applies range by range;
        // saves arrive without text.
        respond(id, {{"capabilities",
                      {{"positionEncoding", utf8 ? "utf-8" : "utf-16"},
                       {"textDocumentSync", {{"openClose", true}, {"change", 2}, {"save", {{"includeText", false}}}}},
                       {"hoverProvider", true},
                       {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}},
                       {"executeCommandProvider", {{"commands", {kIgnoreCommand, kAddCommand}}}}}},
                     {"serverInfo", {{"name", "verbatrix"}}}});
        // The load runs after the response is sent, so a load failure reaches the client as a
        // showMessage after initialize has returned.
        loadData(params.value("initializationOptions", json::object()));
    }

    // The user's installation, with the lexicon and search mode the client
    // may choose. A failure is told once; the server then finds nothing.
    void loadData(const json& options)
    {
        // The options are kept so that stamp-driven reloads and executeCommand reuse them. Each
        // call replaces the session. After a failure usable_ is false, and every check finds
        // nothing.
        options_ = options;
        session_ = std::make_unique<cli::Session>(programFolder_);
        try {
            // The data are read under the shared lock, which is given back at
            // once: the server runs for as long as the editor does.
            session_->load(cli::Session::Access::Read);
            session_->doneReading();
            // lexiconMode may be a number or a mode name; a bad value throws CliError and leaves
            // the server unusable.
            if (options.contains("lexiconMode") && options["lexiconMode"].is_number_integer())
                session_->useLexiconMode(options["lexiconMode"].get<int>());
            else if (options.contains("lexiconMode") && options["lexiconMode"].is_string())
                session_->useLexiconMode(session_->modeNumber(options["lexiconMode"].get<std::string>()));
            if (options.contains("searchMode") && options["searchMode"].is_string()) {
                const std::string mode = options["searchMode"];
                if (mode == "extended")
                    session_->state().searchMode = kExtended;
                else if (mode == "expedited")
                    session_->state().searchMode = kExpedited;
                else if (mode == "likely")
                    session_->state().searchMode = kLikelyErrors;
                else
                    throw cli::CliError("The search mode must be extended, expedited or likely, not \"" + mode +
                                        "\".");
            }
            searchMode_ = session_->state().searchMode;
            usable_ = true;
            // The stamp is taken only after a successful load, so reloadIfDataChanged compares
            // against the data actually in memory.
            stamp_ = dataStamp();
            if (Lexicon_Mode_Inoperable(session_->state()))
                showMessage(kMessageWarning, "Verbatrix: every word is ignored in this lexicon mode and search "
                                             "mode, so no word will be found.");
        } catch (const cli::CliError& e) {
            usable_ = false;
            showMessage(kMessageError, std::string("Verbatrix: ") + e.what());
        }
    }

    // --- documents -----------------------------------------------------------

    void didOpen(const json& params)
    {
        const json& item = params.at("textDocument");
        const std::string uri = item.at("uri");
        const auto kind = kindOf(item.value("languageId", ""), uri);
        // An unrecognized document is not stored, so its changes, hovers and code actions find
        // nothing.
        if (!kind)
            return;
        // operator[] creates the entry or replaces a reopened one, and the first check runs at
        // once with no pause.
        OpenDocument& doc = docs_[uri];
        doc.text = OpenText(item.at("text").get<std::string>(), encoding_);
        doc.kind = *kind;
        check(uri, doc);
    }

    void didChange(const json& params)
    {
        const std::string uri = params.at("textDocument").at("uri");
        const auto it = docs_.find(uri);
        if (it == docs_.end())
            return;
        OpenDocument& doc = it->second;
        // Changes are applied in order, because each range refers to the text as the earlier
        // changes in the same message left it; a change without a range replaces the whole text.
        for (const json& change : params.at("contentChanges")) {
            const std::string text = change.at("text");
            if (!change.contains("range")) {
                doc.text.assign(text);
                continue;
            }
            const json& range = change["range"];
            doc.text.replace(doc.text.offsetOf(positionFrom(range.at("start"))),
                             doc.text.offsetOf(positionFrom(range.at("end"))), text);
        }
        // Typing is checked at most once per pause, counted from its first key.
        if (!doc.checkDue)
            doc.checkDue = Clock::now() + kCheckPause;
    }

    void didClose(const json& params)
    {
        const std::string uri = params.at("textDocument").at("uri");
        // Empty diagnostics are sent only for documents that were tracked, clearing what the
        // editor shows.
        if (docs_.erase(uri))
            notify("textDocument/publishDiagnostics", {{"uri", uri}, {"diagnostics", json::array()}});
    }

    void didSave(const json& params)
    {
        const std::string uri = params.at("textDocument").at("uri");
        // A save checks only when typing is pending; otherwise the found words are already
        // current.
        if (const auto it = docs_.find(uri); it != docs_.end() && it->second.checkDue)
            check(uri, it->second);
    }

    // When and how large the lexicon and state files were last written: a
    // change by the window or another command is seen before the next check.
    std::string dataStamp() const
    {
        const ProgramState& st = session_->state();
        std::string stamp;
        // Each of the five files adds "seconds.nanoseconds:size;", or "-;" when stat fails. A file
        // of 2048 bytes gives something like "12.5:2048;", so any write, resize, creation or
        // removal changes the stamp.
        for (const std::string& path : {Lexicon_File_Path(st), Group_File_Path(st), Current_Search_Path(st),
                                        Coverage_File_Path(st, st.activeMode), Program_Parameters_Path(st)}) {
            struct stat info{};
            if (::stat(path.c_str(), &info) == 0)
                stamp += std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec) + ":" +
                         std::to_string(info.st_size) + ";";
            else
                stamp += "-;";
        }
        return stamp;
    }

    void reloadIfDataChanged()
    {
        // While the server is unusable, no reload is tried here.
        if (usable_ && dataStamp() != stamp_)
            loadData(options_);
    }

    void runDueChecks()
    {
        const auto now = Clock::now();
        // check resets checkDue, so each due document runs once per pass.
        for (auto& [uri, doc] : docs_)
            if (doc.checkDue && *doc.checkDue <= now)
                check(uri, doc);
    }

    int millisecondsToNextCheck() const
    {
        std::optional<Clock::time_point> next;
        for (const auto& [uri, doc] : docs_)
            if (doc.checkDue && (!next || *doc.checkDue < *next))
                next = doc.checkDue;
        if (!next)
            return -1;
        // duration_cast truncates, so 1 is added: a check due in 149.6 ms gives 149 + 1 = 150. An
        // overdue check gives 1, and no pending check gives -1.
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(*next - Clock::now()).count();
        return static_cast<int>(std::max<long long>(0, wait) + 1);
    }

    // A pending check runs before a request reads the found words.
    OpenDocument* current(const std::string& uri)
    {
        const auto it = docs_.find(uri);
        if (it == docs_.end())
            return nullptr;
        // A request runs a pending check first, so hovers and code actions never read found words
        // from before the latest edit.
        if (it->second.checkDue)
            check(uri, it->second);
        return &it->second;
    }

    // The diagnostics are written straight into the message text: a large
    // document holds tens of thousands of found words.
    void check(const std::string& uri, OpenDocument& doc)
    {
        // checkDue is cleared first, and the data are reloaded if changed before finding words, so
        // the results match the files on disk.
        doc.checkDue.reset();
        reloadIfDataChanged();
        doc.found = usable_ ? Find_Lexicon_Words(session_->state(), doc.text.text(), doc.kind)
                            : std::vector<FoundWord>();
        // A cache of escaped group texts with one slot per lexicon entry count, indexed by record;
        // an empty slot has not been built yet.
        std::vector<std::string> groups(static_cast<size_t>(usable_ ? session_->state().lexicon.wordCount() : 0));
        std::string body;
        // About 160 bytes per diagnostic is reserved, so the string rarely grows while it is
        // built.
        body.reserve(256 + doc.found.size() * 160);
        body += R"({"jsonrpc":"2.0","method":"textDocument/publishDiagnostics","params":{"uri":)";
        body += json(uri).dump();
        body += R"(,"diagnostics":[)";
        for (size_t i = 0; i < doc.found.size(); ++i) {
            const FoundWord& w = doc.found[i];
            // ":" and the group, escaped once per group.
            std::string& group = groups[static_cast<size_t>(w.record)];
            if (group.empty()) {
                // The replace handler swaps invalid UTF-8 for a replacement character instead of
                // throwing. Erasing the opening quote leaves ": their, there, they're" followed by
                // its closing quote, ready to follow the word.
                group = json(":" + groupText(w.record)).dump(-1, ' ', false, json::error_handler_t::replace);
                group.erase(0, 1);
            }
            body += i ? ",{\"range\":" : "{\"range\":";
            appendRange(body, doc, w.start, w.end);
            // A word the context model judges wrong is a warning, with its suggestion.
            body += R"(,"severity":)";
            appendNumber(body, w.suggestion.empty() ? kSeverityInformation : kSeverityWarning);
            body += R"(,"source":"verbatrix","message":)";
            // For "their" with no suggestion, the message becomes "their: their, there, they're".
            std::string word = json(w.word).dump(-1, ' ', false, json::error_handler_t::replace);
            word.pop_back();  // the closing quote: the group text goes on
            body += word;
            if (w.suggestion.empty()) {
                body += group;
            } else {
                // With a suggestion, the group's closing quote is removed, and the suggestion's
                // dump supplies it without its opening quote, giving "their: their, there, they're
                // (suggest: there)". The quote is then put back on the cached group.
                group.pop_back();
                body += group;
                std::string suggestion = json(" (suggest: " + w.suggestion + ")").dump(-1, ' ', false, json::error_handler_t::replace);
                body += suggestion.substr(1);
                group += '"';
            }
            body += '}';
        }
        body += "]}}";
        Write_Message_Text(out_, body);
    }

    void appendRange(std::string& out, const OpenDocument& doc, std::uint32_t start, std::uint32_t end) const
    {
        const Position a = doc.text.positionOf(start), b = doc.text.positionOf(end);
        out += R"({"start":{"line":)";
        appendNumber(out, a.line);
        out += R"(,"character":)";
        appendNumber(out, a.character);
        out += R"(},"end":{"line":)";
        appendNumber(out, b.line);
        out += R"(,"character":)";
        appendNumber(out, b.character);
        out += "}}";
    }

    static void appendNumber(std::string& out, std::uint32_t n)
    {
        // A uint32_t has at most 10 digits, so 16 bytes always suffice and to_chars cannot fail
        // here.
        char digits[16];
        const auto r = std::to_chars(digits, digits + sizeof digits, n);
        out.append(digits, r.ptr);
    }

    void recheckAll()
    {
        for (auto& [uri, doc] : docs_)
            check(uri, doc);
    }

    // --- positions -----------------------------------------------------------

    static Position positionFrom(const json& p)
    {
        return {p.at("line").get<std::uint32_t>(), p.at("character").get<std::uint32_t>()};
    }

    json rangeOf(const OpenDocument& doc, std::uint32_t start, std::uint32_t end) const
    {
        const Position a = doc.text.positionOf(start), b = doc.text.positionOf(end);
        return {{"start", {{"line", a.line}, {"character", a.character}}},
                {"end", {{"line", b.line}, {"character", b.character}}}};
    }

    // The found word that holds the offset (its end included, where a cursor
    // right after a word stands).
    static const FoundWord* foundAt(const OpenDocument& doc, std::uint32_t offset)
    {
        // upper_bound finds the first word starting after offset, so the word before it is the
        // last one starting at or before offset. For a word spanning 10 to 15, offset 15 matches
        // and offset 16 does not.
        const auto it = std::upper_bound(doc.found.begin(), doc.found.end(), offset,
                                         [](std::uint32_t at, const FoundWord& w) { return at < w.start; });
        if (it == doc.found.begin())
            return nullptr;
        const FoundWord& w = *(it - 1);
        return offset <= w.end ? &w : nullptr;
    }

    // --- groups --------------------------------------------------------------

    template <typename F>
    void forEachMember(int record, F&& f) const
    {
        const ProgramState& st = session_->state();
        const GroupRecord& group = st.lexicon.groups[static_cast<size_t>(record)];
        // Members past kMaxGroupMembers, and indexes at or beyond wordCount, are skipped. f
        // receives the lexicon line and its index.
        for (int m = 0; m < group.count && m < kMaxGroupMembers; ++m) {
            const int index = group.members[static_cast<size_t>(m)];
            if (index < st.lexicon.wordCount())
                f(st.lexicon.lines[static_cast<size_t>(index)], index);
        }
    }

    // " their, there, they're"
    std::string groupText(int record) const
    {
        std::string text;
        forEachMember(record, [&](std::string_view line, int) {
            text += text.empty() ? " " : ", ";
            text += cp1252::toUtf8(Line_Word(line));
        });
        return text;
    }

    // --- hover and code actions ----------------------------------------------

    void hover(const json& id, const json& params)
    {
        // A document that is not open, or a position on no found word, gives a null result, which
        // means no hover.
        OpenDocument* doc = current(params.at("textDocument").at("uri"));
        const FoundWord* w = doc ? foundAt(*doc, doc->text.offsetOf(positionFrom(params.at("position")))) : nullptr;
        if (!w)
            return respond(id, nullptr);
        std::string markdown = "**" + w->word + "** is easily confused with the other words of its group:\n";
        forEachMember(w->record, [&](std::string_view line, int) {
            markdown += "\n- **" + cp1252::toUtf8(Line_Word(line)) + "**: " + cp1252::toUtf8(Line_Usage(line));
        });
        respond(id, {{"contents", {{"kind", "markdown"}, {"value", markdown}}}, {"range", rangeOf(*doc, w->start, w->end)}});
    }

    void codeActions(const json& id, const json& params)
    {
        const std::string uri = params.at("textDocument").at("uri");
        OpenDocument* doc = current(uri);
        if (!doc)
            return respond(id, json::array());
        const json& range = params.at("range");
        const std::uint32_t from = doc->text.offsetOf(positionFrom(range.at("start")));
        const std::uint32_t to = doc->text.offsetOf(positionFrom(range.at("end")));
        json actions = json::array();
        // Only the start of the range is tested against the found words. The offer to add a word
        // appears only when that start is on no found word and the range is not empty.
        if (const FoundWord* w = foundAt(*doc, from)) {
            addReplacements(actions, uri, *doc, *w);
            const std::string written = w->word;
            // The title lowercases an initial A to Z letter, but the command argument keeps the
            // word as written.
            actions.push_back({{"title", "Ignore '" + lowerFirst(written) + "' in this lexicon mode"},
                               {"kind", "quickfix"},
                               {"command", {{"title", "Ignore in this lexicon mode"}, {"command", kIgnoreCommand},
                                            {"arguments", {written}}}}});
        } else if (to > from) {
            // The offsets are UTF-16 code units into the text, so the selection is cut before it
            // is converted to UTF-8.
            const std::string selected = Utf16_To_Utf8(std::u16string_view(doc->text.text()).substr(from, to - from));
            if (canBeAdded(selected))
                actions.push_back({{"title", "Add '" + selected + "' to the lexicon"},
                                   {"kind", "quickfix"},
                                   {"command", {{"title", "Add to the lexicon"}, {"command", kAddCommand},
                                                {"arguments", {selected}}}}});
        }
        respond(id, actions);
    }

    static std::string lowerFirst(std::string word)
    {
        if (!word.empty() && word[0] >= 'A' && word[0] <= 'Z')
            word[0] = static_cast<char>(word[0] - 'A' + 'a');
        return word;
    }

    // "Replace with X" for every other member; a word written with a leading
    // capital keeps it, as Change Word keeps it.
    void addReplacements(json& actions, const std::string& uri, const OpenDocument& doc, const FoundWord& w) const
    {
        // Only an ASCII capital A to Z counts, and only an ASCII lowercase first letter of a
        // member is raised.
        const bool capital = !w.word.empty() && w.word[0] >= 'A' && w.word[0] <= 'Z';
        // Records where this word's replacements begin, so the preferred one is inserted ahead of
        // the other replacements but after any actions already present.
        const size_t first = actions.size();
        forEachMember(w.record, [&](std::string_view line, int) {
            std::string member = cp1252::toUtf8(Line_Word(line));
            // The member matching the written word is skipped, since replacing a word with itself
            // changes nothing.
            if (Same_Word_Ignoring_Case(cp1252::fromUtf8(member), cp1252::fromUtf8(w.word)))
                return;
            if (capital && !member.empty() && member[0] >= 'a' && member[0] <= 'z')
                member[0] = static_cast<char>(member[0] - 'a' + 'A');
            json edit = {{"range", rangeOf(doc, w.start, w.end)}, {"newText", member}};
            json action = {{"title", "Replace with " + member},
                           {"kind", "quickfix"},
                           {"edit", {{"changes", {{uri, json::array({edit})}}}}}};
            // The word the context model suggests comes first, as the preferred fix.
            if (!w.suggestion.empty() && Same_Word_Ignoring_Case(cp1252::fromUtf8(member), cp1252::fromUtf8(w.suggestion))) {
                action["isPreferred"] = true;
                actions.insert(actions.begin() + static_cast<std::ptrdiff_t>(first), std::move(action));
            } else {
                actions.push_back(std::move(action));
            }
        });
    }

    // A selection that is one word the lexicon does not hold yet.
    bool canBeAdded(const std::string& selected) const
    {
        // The selection is refused when the server is unusable, when it is empty or longer than 60
        // bytes, when it holds a blank, tab or line break, or when the lexicon already has it in
        // any case.
        if (!usable_ || selected.empty() || selected.size() > 60)
            return false;
        for (const char c : selected)
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
                return false;
        return Find_Word_Ignoring_Case(session_->state(), cp1252::fromUtf8(selected)) < 0;
    }

    void executeCommand(const json& id, const json& params)
    {
        const std::string command = params.at("command");
        const json arguments = params.value("arguments", json::array());
        // The word must come as a string first argument; addWord also takes an optional string
        // second argument as the usage.
        if ((command != kIgnoreCommand && command != kAddCommand) || arguments.empty() || !arguments[0].is_string())
            return respondError(id, kInvalidParams, "Unknown command or missing word: " + command);
        if (!usable_)
            return respondError(id, kRequestFailed, "Verbatrix could not load its lexicon.");
        // A change loads the data afresh under the change locks, so that it
        // never writes back what another process changed meanwhile.
        std::string refusal;
        // A separate Session does the change; endChange runs after success and after failure
        // alike.
        cli::Session change(programFolder_);
        try {
            change.load(cli::Session::Access::Change);
            const std::string word = arguments[0].get<std::string>();
            if (command == kIgnoreCommand)
                refusal = ignoreWord(change.state(), word);
            else
                refusal = addWord(change, word,
                                  arguments.size() > 1 && arguments[1].is_string() ? arguments[1].get<std::string>() : "");
        } catch (const cli::CliError& e) {
            refusal = e.what();
        }
        change.endChange();
        // After a successful change the reading session is rebuilt, taking a fresh stamp, so that
        // the change's own writes do not trigger another reload.
        if (refusal.empty())
            loadData(options_);
        if (!refusal.empty()) {
            showMessage(kMessageError, refusal);
            return respondError(id, kRequestFailed, refusal);
        }
        // Every open document is rechecked, since an ignore or an addition can change the found
        // words anywhere.
        recheckAll();
        respond(id, nullptr);
    }

    // Always Ignore for the word in the server's lexicon mode, as a box on
    // the Configure for Search page sets it; the two standard modes are not
    // changed there, nor here.
    std::string ignoreWord(ProgramState& st, const std::string& word)
    {
        // The mode comes from the reading session, which the client's lexiconMode option set.
        // Modes 1 and 2 are refused.
        const int mode = session_->state().activeMode;
        if (mode == 1 || mode == 2)
            return "The standard lexicon modes cannot be changed. Make a custom lexicon mode active to ignore "
                   "words.";
        // The word is looked up in the change session's freshly loaded state, ignoring case.
        const int index = Find_Word_Ignoring_Case(st, cp1252::fromUtf8(word));
        if (index < 0)
            return "\"" + word + "\" is not in the lexicon.";
        if (const int rc = Set_Ignore_State(st, mode, index, kAlwaysIgnore); rc != 0)
            return "The ignore states could not be saved (error " + std::to_string(rc) + ").";
        showMessage(kMessageInfo, "\"" + word + "\" is now ignored in this lexicon mode.");
        return {};
    }

    std::string addWord(cli::Session& change, const std::string& word, const std::string& usage)
    {
        // Add_Word writes its messages to this stream, which is discarded; the client sees only
        // the notification below.
        std::ostringstream said;
        cli::Add_Word(change, word, usage, said);
        showMessage(kMessageInfo, "Added \"" + word + "\" to the lexicon.");
        return {};
    }

    std::string programFolder_;
    MessageReader reader_;
    int out_;
    std::unique_ptr<cli::Session> session_;
    json options_;
    // The file stamp from the last successful load, compared before each check.
    std::string stamp_;
    bool usable_ = false;
    int searchMode_ = kExtended;
    bool initialized_ = false;
    bool shutdownAsked_ = false;
    // Set by the exit notification; run returns it once the current message is handled.
    std::optional<int> exitStatus_;
    PositionEncoding encoding_ = PositionEncoding::Utf16;
    // Keyed by URI; only plain-text and Markdown documents are stored.
    std::map<std::string, OpenDocument> docs_;
};

}  // namespace

int Run_Language_Server(const std::string& programFolder)
{
    // The server reads from and writes to the process's standard descriptors, and its result is
    // meant as the process exit status.
    Server server(programFolder, STDIN_FILENO, STDOUT_FILENO);
    return server.run();
}

}  // namespace vx::lsp
