#include "cli/cli_scan.h"

#include "cli/cli_document.h"
#include "cli/cli_session.h"
#include "common/lexicon_store.h"
#include "common/word_check.h"
#include "platform/codepage.h"

#include <charconv>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

namespace vx::cli {
namespace {

// Appends UTF-16 text as UTF-8; an unpaired surrogate becomes U+FFFD, as
// ICU's conversion does.
template <typename Out>
void appendUtf8(std::u16string_view text, Out& out)
{
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
            continue;
        }
        if (cp >= 0xD800 && cp < 0xE000) {
            const bool paired = cp < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000;
            if (paired) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
                ++i;
            } else {
                cp = 0xFFFD;
            }
        }
        if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        }
        if (cp >= 0x80)
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Appends valid UTF-8 as a JSON string, escaped as nlohmann-json escapes it
// (no escaping of non-ASCII text).
template <typename Out>
void appendJsonString(std::string_view utf8, Out& out)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char c : utf8) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out.push_back(kHex[static_cast<unsigned char>(c) >> 4]);
                out.push_back(kHex[static_cast<unsigned char>(c) & 0xF]);
            } else {
                out.push_back(c);
            }
        }
    }
    out.push_back('"');
}

std::string jsonDump(const nlohmann::ordered_json& value)
{
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Lines gathered in memory and written in large pieces: appending is a copy
// into room already there.
class Output {
public:
    explicit Output(std::ostream& out) : out_(out), data_(new char[kRoom]) {}
    ~Output() { flush(); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void push_back(char c)
    {
        if (size_ == kRoom)
            flush();
        data_[size_++] = c;
    }
    void append(std::string_view text)
    {
        if (text.size() > kRoom - size_) {
            flush();
            if (text.size() > kRoom) {
                out_.write(text.data(), static_cast<std::streamsize>(text.size()));
                return;
            }
        }
        std::memcpy(data_.get() + size_, text.data(), text.size());
        size_ += text.size();
    }
    Output& operator+=(std::string_view text)
    {
        append(text);
        return *this;
    }
    void number(long long value)
    {
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        append(std::string_view(digits, static_cast<size_t>(result.ptr - digits)));
    }
    void flush()
    {
        out_.write(data_.get(), static_cast<std::streamsize>(size_));
        size_ = 0;
        out_.flush();
    }

private:
    static constexpr size_t kRoom = 1 << 16;
    std::ostream& out_;
    std::unique_ptr<char[]> data_;
    size_t size_ = 0;
};

// The document word as written, without its trailing blanks.
std::u16string_view cutAtBlank(std::u16string_view word) { return word.substr(0, word.find(u' ')); }

// The matched record's whole group, in group order, as the two formats show
// it; made once per record, since neither the lexicon nor the states change
// during a scan.
class GroupFormats {
public:
    explicit GroupFormats(const ProgramState& st) : st_(st), text_(st.lexicon.wordCount()), json_(st.lexicon.wordCount()) {}

    // ": their, there, they're" less the leading colon: " their, there, they're".
    const std::string& text(int record)
    {
        std::optional<std::string>& cached = text_[static_cast<size_t>(record)];
        if (!cached) {
            cached.emplace();
            bool first = true;
            forEachMember(record, [&](std::string_view line, int) {
                *cached += first ? " " : ", ";
                cp1252::appendUtf8(Line_Word(line), *cached);
                first = false;
            });
        }
        return *cached;
    }

    // The "alternatives" array.
    const std::string& json(int record)
    {
        std::optional<std::string>& cached = json_[static_cast<size_t>(record)];
        if (!cached) {
            nlohmann::ordered_json alternatives = nlohmann::ordered_json::array();
            forEachMember(record, [&](std::string_view line, int index) {
                alternatives.push_back({{"word", cp1252::toUtf8(Line_Word(line))},
                                        {"usage", cp1252::toUtf8(Line_Usage(line))},
                                        {"state", st_.ignore.bytes[static_cast<size_t>(index)]}});
            });
            cached = jsonDump(alternatives);
        }
        return *cached;
    }

private:
    template <typename F>
    void forEachMember(int record, F&& f) const
    {
        const GroupRecord& group = st_.lexicon.groups[static_cast<size_t>(record)];
        for (int m = 0; m < group.count && m < kMaxGroupMembers; ++m) {
            const int index = group.members[static_cast<size_t>(m)];
            if (index >= st_.lexicon.wordCount())
                continue;
            f(st_.lexicon.lines[static_cast<size_t>(index)], index);
        }
    }

    const ProgramState& st_;
    std::vector<std::optional<std::string>> text_, json_;
};

// Scans one document; returns the number of words found.
int scanDocument(ProgramState& st, ComponentDocument& document, const std::string& file, ScanFormat format,
                 GroupFormats& groups, Output& out)
{
    const std::string fileJson = format == ScanFormat::Json ? jsonDump(file) : std::string();
    WalkedWord w;
    std::string word, context;
    int found = 0;
    while (document.next(w)) {
        if (!Check_Document_Word(st, w.text).found)
            continue;
        ++found;
        document.locate(w);
        if (format == ScanFormat::Json) {
            word.clear();
            appendUtf8(cutAtBlank(w.text), word);
            context.clear();
            appendUtf8(document.context(), context);
            out += "{\"file\":";
            out += fileJson;
            out += ",\"line\":";
            out.number(w.line);
            out += ",\"column\":";
            out.number(w.column);
            out += ",\"index\":";
            out.number(w.index);
            out += ",\"word\":";
            appendJsonString(word, out);
            out += ",\"context\":";
            appendJsonString(context, out);
            out += ",\"alternatives\":";
            out += groups.json(st.checking.foundIndex);
            out += "}\n";
        } else {
            out += file;
            out.push_back(':');
            out.number(w.line);
            out.push_back(':');
            out.number(w.column);
            out += ": ";
            appendUtf8(cutAtBlank(w.text), out);
            out.push_back(':');
            out += groups.text(st.checking.foundIndex);
            out.push_back('\n');
        }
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
    GroupFormats groups(st);
    Output output(out);
    int found = 0;
    bool failed = false;
    std::vector<std::string> files = request.files;
    if (request.writer)
        files.insert(files.begin(), std::string());  // empty: the document open in Writer
    for (const std::string& file : files) {
        try {
            if (file.empty()) {
                ComponentDocument document{ComponentDocument::InWriter{}};
                found += scanDocument(st, document, document.path(), request.format, groups, output);
            } else {
                ComponentDocument document(file);
                found += scanDocument(st, document, file, request.format, groups, output);
            }
            // The log of the window holds 400 entries; the command line reports every word.
            st.checking.log.clear();
        } catch (const CliError& e) {
            output.flush();
            err << "verbatrix-cli: " << e.what() << '\n';
            failed = true;
        }
        output.flush();
    }
    if (failed)
        return kExitError;
    return found ? kExitFound : kExitClean;
}

}  // namespace vx::cli
