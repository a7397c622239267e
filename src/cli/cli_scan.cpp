/*
 * Checks documents for lexicon words and prints each find as a text line or a JSON line, with an
 * optional per-file and total summary. Scan_Documents applies the requested lexicon and search
 * mode, and refuses a mode that ignores every word. It then builds the input list, with the Writer
 * document first, and runs each input through Run_Jobs. scanInput wraps scanDocument, which walks
 * the words of a ComponentDocument, checks each with Check_Document_Word and formats each find
 * into an Output buffer. With one job the buffer writes straight to the stream; otherwise each
 * result's lines are kept and written by the second callback. GroupFormats caches each record's
 * alternatives, and DocumentSentence fetches a word's sentence only when it is needed.
 */
#include "cli/cli_scan.h"

#include "cli/cli_document.h"
#include "cli/cli_inputs.h"
#include "cli/cli_jobs.h"
#include "cli/cli_session.h"
#include "common/ignore_states.h"
#include "common/lexicon_store.h"
#include "common/word_check.h"
#include "platform/codepage.h"
#include "platform/file_name_text.h"
#include "platform/utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <unicode/uchar.h>

namespace vx::cli {
namespace {


// The code point at text[i], moving i past a surrogate pair; an unpaired
// surrogate becomes U+FFFD, as ICU's conversion makes it.
inline char32_t codePointAt(std::u16string_view text, size_t& i)
{
    // Code units outside D800–DFFF are whole code points on their own.
    const char32_t c = text[i];
    if (c < 0xD800 || c >= 0xE000)
        return c;
    // A high surrogate (D800–DBFF) followed by a low one (DC00–DFFF) is combined into one code
    // point. Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
        ++i;
        return 0x10000 + ((c - 0xD800) << 10) + (text[i] - 0xDC00);
    }
    // Reached for a lone low surrogate, or for a high surrogate at the end of the text or before a
    // unit that is not a low surrogate.
    return 0xFFFD;
}

// Appends UTF-16 text as UTF-8.
template <typename Out>
void appendUtf8(std::u16string_view text, Out& out)
{
    // codePointAt may move i onto the second unit of a pair; the loop's ++i then steps past it.
    for (size_t i = 0; i < text.size(); ++i)
        Append_Utf8_Code_Point(codePointAt(text, i), out);
}

// Appends UTF-16 text as a JSON string in UTF-8, escaped as nlohmann-json
// escapes it (no escaping of non-ASCII text). Runs of plain ASCII go in one
// copy.
template <typename Out>
void appendJsonString(std::u16string_view text, Out& out)
{
    static constexpr char kHex[] = "0123456789abcdef";
    // Printable ASCII other than the quote and the backslash is copied unescaped.
    auto plain = [](char16_t c) { return c >= 0x20 && c < 0x80 && c != u'"' && c != u'\\'; };
    out.push_back('"');
    for (size_t i = 0; i < text.size();) {
        // Measures the run of plain characters starting at i, so the whole run is copied in one
        // appendNarrowed.
        size_t run = i;
        while (run < text.size() && plain(text[run]))
            ++run;
        if (run > i) {
            out.appendNarrowed(text.substr(i, run - i));
            i = run;
            continue;
        }
        switch (const char16_t c = text[i]) {
        case u'"': out += "\\\""; break;
        case u'\\': out += "\\\\"; break;
        case u'\b': out += "\\b"; break;
        case u'\f': out += "\\f"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out.push_back(kHex[c >> 4]);
                out.push_back(kHex[c & 0xF]);
            } else {
                // Non-ASCII text goes out as raw UTF-8. codePointAt may consume a surrogate pair
                // here, and the ++i below then passes the pair's second unit.
                Append_Utf8_Code_Point(codePointAt(text, i), out);
            }
        }
        ++i;
    }
    out.push_back('"');
}

std::string jsonDump(const nlohmann::ordered_json& value)
{
    // Compact output with non-ASCII kept as UTF-8. The replace handler turns invalid UTF-8 into
    // U+FFFD instead of throwing.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Lines gathered in memory and written in large pieces: appending is a copy
// into room already there. Without a stream the lines are kept for the
// caller (a worker's result).
class Output {
public:
    // A null stream selects kept mode, where write appends to kept_ for take to return.
    explicit Output(std::ostream* out) : out_(out), data_(new char[kRoom]) {}
    // Flushing in the destructor means bytes appended but never taken still reach the stream or
    // kept_.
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
        // Text that does not fit in the free room flushes first. Text larger than the whole buffer
        // then bypasses it. Example: 70000 bytes exceed kRoom (65536) and go straight to write.
        if (text.size() > kRoom - size_) {
            flush();
            if (text.size() > kRoom) {
                write(text);
                return;
            }
        }
        std::memcpy(data_.get() + size_, text.data(), text.size());
        size_ += text.size();
    }
    // ASCII text held in UTF-16, one byte per character.
    void appendNarrowed(std::u16string_view ascii)
    {
        // Works like append, but narrows each unit to a byte. Callers pass only ASCII, such as the
        // plain runs of appendJsonString.
        if (ascii.size() > kRoom - size_) {
            flush();
            if (ascii.size() > kRoom) {
                for (const char16_t c : ascii)
                    push_back(static_cast<char>(c));
                return;
            }
        }
        char* to = data_.get() + size_;
        for (const char16_t c : ascii)
            *to++ = static_cast<char>(c);
        size_ += ascii.size();
    }
    Output& operator+=(std::string_view text)
    {
        append(text);
        return *this;
    }
    void number(long long value)
    {
        char digits[24];
        // 24 characters hold any long long in decimal, which needs at most 20 with its sign.
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        append(std::string_view(digits, static_cast<size_t>(result.ptr - digits)));
    }
    void flush()
    {
        // Each flush also flushes the stream, so streamed finds appear whenever the buffer fills
        // and when the scan ends.
        write(std::string_view(data_.get(), size_));
        size_ = 0;
        if (out_)
            out_->flush();
    }
    // What was kept, without a stream.
    std::string take()
    {
        // Flushes first so the buffered tail joins kept_. With a stream, kept_ stays empty and
        // take returns "".
        flush();
        std::string kept = std::move(kept_);
        // Leaves kept_ in a known empty state after the move, ready for the next take.
        kept_.clear();
        return kept;
    }

private:
    void write(std::string_view text)
    {
        if (out_)
            out_->write(text.data(), static_cast<std::streamsize>(text.size()));
        else
            kept_ += text;
    }

    // 64 KiB of buffer.
    static constexpr size_t kRoom = 1 << 16;
    std::ostream* out_;
    std::unique_ptr<char[]> data_;
    size_t size_ = 0;
    std::string kept_;
};

// The document word as written, without its trailing blanks.
std::u16string_view cutAtBlank(std::u16string_view word) { return word.substr(0, word.find(u' ')); }

// The matched record's whole group, in group order, as the two formats show
// it; made once per record, since neither the lexicon nor the states change
// during a scan.
class GroupFormats {
public:
    // One cache slot per lexicon word, indexed by record and empty until first asked for.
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
                // Lexicon lines are cp1252; they are converted so the text output is UTF-8
                // throughout.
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
                // Each alternative holds the member's word, its usage and its ignore-state byte,
                // in this key order because the JSON is ordered.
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
        // Bounded by both the group's count and kMaxGroupMembers. A member index past the end of
        // the lexicon is skipped.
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

// The sentence of the current word, fetched from the component once per
// found word and only when asked for.
class DocumentSentence : public SentenceSource {
public:
    explicit DocumentSentence(ComponentDocument& document) : document_(document) {}
    // Called before each word is checked, so the next fetch reads the new word's sentence.
    void nextWord() { fetched_ = false; }
    bool sentence(std::u16string_view& text, std::size_t& offset) override
    {
        fetch();
        text = text_;
        offset = offset_;
        return !text_.empty();
    }
    const std::u16string& text()
    {
        fetch();
        return text_;
    }

private:
    void fetch()
    {
        // Fetches at most once per word, whether asked by the checker through sentence() or by
        // scanDocument through text().
        if (!fetched_)
            document_.context(text_, &offset_);
        fetched_ = true;
    }
    ComponentDocument& document_;
    std::u16string text_;
    std::size_t offset_ = 0;
    bool fetched_ = false;
};

// A share from 0 to 1 as a JSON number with at most three decimals.
template <typename Out>
void appendShare(double share, Out& out)
{
    char digits[16];
    // Rounded as printf's "%.3f" rounds, without its cost.
    int n = static_cast<int>(
        std::to_chars(digits, digits + sizeof digits, std::clamp(share, 0.0, 1.0), std::chars_format::fixed, 3).ptr -
        digits);
    // Trailing zeros are removed, then a trailing point. Example: 0.500 becomes 0.5, 1.000 becomes
    // 1, and 0.000 becomes 0, because n > 1 keeps the first digit.
    while (n > 1 && digits[n - 1] == '0')
        --n;
    if (n > 1 && digits[n - 1] == '.')
        --n;
    out.append(std::string_view(digits, static_cast<size_t>(n)));
}

bool startsWord(std::u16string_view token)
{
    // Counts a token as a read word only when it begins with a letter or digit. ASCII is tested
    // directly; other units go to ICU's u_isalnum.
    if (token.empty())
        return false;
    const char16_t c = token.front();
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return u_isalnum(c);
}

// Scans one document into out; counts what it reads and finds in result.
void scanDocument(ProgramState& st, const ScanInput& input, ScanFormat format, GroupFormats& groups, Output& out,
                  FileResult& result)
{
    const std::unique_ptr<ComponentDocument> document =
        input.writer ? std::make_unique<ComponentDocument>(ComponentDocument::InWriter{})
                     : std::make_unique<ComponentDocument>(input.path);
    // The document open in Writer goes by its file (or Writer's name for it).
    if (input.writer)
        result.shown = document->path();
    const std::string& shown = input.writer ? result.shown : input.shown;
    // A name that is not UTF-8 shows its other bytes as \xNN; in text, a
    // line feed or tab in it is escaped as well, so one line stays one find.
    const std::string fileText = Printable_File_Name(shown);
    // Encoded once per document. The JSON name is the name itself when it is valid UTF-8, and
    // otherwise its printable form.
    const std::string fileJson =
        format == ScanFormat::Json ? jsonDump(Is_Valid_Utf8(shown) ? shown : fileText) : std::string();
    WalkedWord w;
    // Found words of one sentence share its context: it is encoded once.
    std::u16string context;
    std::string contextJson;
    // A kept-mode Output used only to encode the context string, which is then taken into
    // contextJson.
    Output encoded(nullptr);
    // Counts per record sit in a vector during the walk. Only the nonzero ones are copied into the
    // result's map at the end.
    std::vector<std::int64_t> byRecord(static_cast<size_t>(st.lexicon.wordCount()));
    std::int64_t words = 0, found = 0;
    const bool print = format != ScanFormat::None;
    DocumentSentence sentence(*document);
    while (document->next(w)) {
        // The bool adds 0 or 1.
        words += startsWord(w.text);
        sentence.nextWord();
        // The checker may ask the sentence object for the word's sentence; a word that is not
        // found goes on to the next one.
        if (!Check_Document_Word(st, w.text, &sentence).found)
            continue;
        const CheckingState& c = st.checking;
        // Points into the found group only when the checker chose a suggestion, that is, when its
        // index is not negative.
        const std::string* suggestion =
            c.suggestion >= 0 ? &c.foundGroup[static_cast<size_t>(c.suggestion)].word : nullptr;
        ++found;
        const int record = st.checking.foundIndex;
        ++byRecord[static_cast<size_t>(record)];
        // With ScanFormat::None (quiet), finds are counted but not located or printed.
        if (!print)
            continue;
        // Line, column and index are worked out only for printed finds.
        document->locate(w);
        if (format == ScanFormat::Json) {
            // The context is re-encoded only when the sentence differs from the last encoded one.
            // Finds in the same sentence reuse contextJson.
            if (const std::u16string& next = sentence.text(); next != context) {
                context = next;
                appendJsonString(context, encoded);
                contextJson = encoded.take();
            }
            out += "{\"file\":";
            out += fileJson;
            out += ",\"line\":";
            out.number(w.line);
            out += ",\"column\":";
            out.number(w.column);
            out += ",\"index\":";
            out.number(w.index);
            out += ",\"word\":";
            appendJsonString(cutAtBlank(w.text), out);
            out += ",\"context\":";
            out += contextJson;
            out += ",\"alternatives\":";
            out += groups.json(record);
            out += ",\"suggestion\":";
            // The suggestion is cp1252, so it is converted to UTF-16 and goes through the same
            // escaping as the other strings.
            if (suggestion)
                appendJsonString(cp1252::toUtf16(*suggestion), out);
            else
                out += "null";
            out += ",\"confidence\":";
            appendShare(c.confidence, out);
            out += "}\n";
        } else {
            // Example line: "notes.txt:3:14: there: their, there, they're (suggest: their)". The
            // group text brings its own leading space.
            out += fileText;
            out.push_back(':');
            out.number(w.line);
            out.push_back(':');
            out.number(w.column);
            out += ": ";
            appendUtf8(cutAtBlank(w.text), out);
            out.push_back(':');
            out += groups.text(record);
            if (suggestion) {
                out += " (suggest: ";
                out += cp1252::toUtf8(*suggestion);
                out.push_back(')');
            }
            out.push_back('\n');
        }
    }
    result.words = words;
    result.found = found;
    for (size_t i = 0; i < byRecord.size(); ++i)
        if (byRecord[i])
            result.byRecord[static_cast<int>(i)] = byRecord[i];
}

FileResult scanInput(ProgramState& st, const ScanInput& input, ScanFormat format, GroupFormats& groups,
                     std::ostream* stream)
{
    FileResult result;
    Output out(stream);
    // An input that already carries an error is reported as failed without being opened.
    if (!input.error.empty()) {
        result.failed = true;
        result.err = "verbatrix-cli: " + input.error + "\n";
        return result;
    }
    try {
        scanDocument(st, input, format, groups, out, result);
        // The log of the window holds 400 entries; the command line reports every word.
        st.checking.log.clear();
    } catch (const CliError& e) {
        result.failed = true;
        // A CliError marks the file failed. Lines formatted before the error are still taken
        // below.
        result.err = "verbatrix-cli: " + std::string(e.what()) + "\n";
    }
    // With a stream this returns "" after the final flush; without one it holds the worker's
    // lines.
    result.out = out.take();
    return result;
}

// Found words by lexicon word, added up over the files.
class Summary {
public:
    Summary(const ProgramState& st, ScanFormat format) : st_(st), format_(format) {}

    void add(const ScanInput& input, const FileResult& r)
    {
        // The Writer document's real name, set by scanDocument, takes precedence over the
        // placeholder.
        const std::string& shown = r.shown.empty() ? input.shown : r.shown;
        ++files_;
        // A failed file counts toward files_, but its words and finds are not added.
        if (r.failed) {
            lines_.push_back(format_ == ScanFormat::Json
                                 ? jsonDump(nlohmann::ordered_json{{"file", shown}, {"error", true}})
                                 : shown + ": not read");
            return;
        }
        words_ += r.words;
        found_ += r.found;
        // std::map keeps records in ascending order, so every by-word list comes out in lexicon
        // record order.
        for (const auto& [record, count] : r.byRecord)
            total_[record] += count;
        lines_.push_back(format_ == ScanFormat::Json ? fileJson(shown, r) : fileText(shown, r));
    }

    void print(std::ostream& out) const
    {
        if (format_ == ScanFormat::Json) {
            out << "{\"summary\":{\"files\":[";
            for (size_t i = 0; i < lines_.size(); ++i)
                out << (i ? "," : "") << lines_[i];
            out << "],\"words\":" << words_ << ",\"found\":" << found_ << ",\"by_word\":" << byWordJson(total_)
                << "}}\n";
            return;
        }
        for (const std::string& line : lines_)
            out << line << '\n';
        // Example: "total: 2 files, 120 words read, 3 found: their 2, affect 1".
        out << "total: " << files_ << (files_ == 1 ? " file, " : " files, ") << words_ << " words read, " << found_
            << " found" << byWordText(total_) << '\n';
    }

private:
    std::string word(int record) const
    {
        return cp1252::toUtf8(Line_Word(st_.lexicon.lines[static_cast<size_t>(record)]));
    }
    std::string byWordText(const std::map<int, std::int64_t>& counts) const
    {
        std::string text;
        for (const auto& [record, count] : counts)
            text += (text.empty() ? ": " : ", ") + word(record) + " " + std::to_string(count);
        return text;
    }
    std::string byWordJson(const std::map<int, std::int64_t>& counts) const
    {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (const auto& [record, count] : counts)
            object[word(record)] = count;
        return jsonDump(object);
    }
    std::string fileText(const std::string& name, const FileResult& r) const
    {
        return name + ": " + std::to_string(r.words) + " words read, " + std::to_string(r.found) + " found" +
               byWordText(r.byRecord);
    }
    std::string fileJson(const std::string& name, const FileResult& r) const
    {
        return "{\"file\":" + jsonDump(name) + ",\"words\":" + std::to_string(r.words) +
               ",\"found\":" + std::to_string(r.found) + ",\"by_word\":" + byWordJson(r.byRecord) + "}";
    }

    const ProgramState& st_;
    ScanFormat format_;
    std::int64_t files_ = 0, words_ = 0, found_ = 0;
    std::map<int, std::int64_t> total_;
    std::vector<std::string> lines_;
};

}  // namespace

int Scan_Documents(Session& session, const ScanRequest& request, std::ostream& out, std::ostream& err)
{
    // A lexicon mode of zero keeps the mode already active.
    if (request.lexiconMode)
        session.useLexiconMode(request.lexiconMode);
    ProgramState& st = session.state();
    st.searchMode = request.searchMode;
    // A mode that ignores every word would report every document as clean.
    if (Lexicon_Mode_Inoperable(st)) {
        err << "verbatrix-cli: lexicon mode " << st.activeMode << " ignores every word in "
            << (st.searchMode == kExpedited ? "expedited" : "extended")
            << " search mode, so nothing can be found.\nChoose another lexicon mode or search mode, or set at "
               "least one word of this mode to be searched.\n";
        return kExitError;
    }
    const ScanInputs inputs(request.files, request.as);
    std::vector<ScanInput> list = inputs.inputs();
    if (request.writer) {
        ScanInput writer;
        writer.shown = "LibreOffice Writer";  // until the document open in it is known
        writer.writer = true;
        // The Writer document is placed first, ahead of the named files.
        list.insert(list.begin(), writer);
    }
    GroupFormats groups(st);
    Summary summary(st, request.format);
    const ScanFormat printed = request.quiet ? ScanFormat::None : request.format;
    // A job count of zero means one per available processor.
    const int jobs = request.jobs > 0 ? request.jobs : Available_Processors();
    // One job writes as it reads; workers hand their lines back.
    const bool streaming = jobs <= 1 || list.size() <= 1;
    std::int64_t found = 0;
    bool failed = false;
    Run_Jobs(
        list.size(), streaming ? 1 : jobs,
        [&](size_t i) { return scanInput(st, list[i], printed, groups, streaming ? &out : nullptr); },
        [&](size_t i, FileResult& r) {
            out << r.out;
            out.flush();
            // A failed result without a message gets a generic one naming the input.
            if (r.failed && r.err.empty())
                r.err = "verbatrix-cli: " + list[i].shown + ": the scan of this file ended unexpectedly.\n";
            err << r.err;
            failed = failed || r.failed;
            found += r.found;
            // --quiet also collects the summary, since the summary is the only output it prints.
            if (request.summary || request.quiet)
                summary.add(list[i], r);
        });
    if (request.summary || request.quiet)
        summary.print(out);
    out.flush();
    if (failed)
        return kExitError;
    // An error takes precedence over finds, and finds over a clean result: kExitError, then
    // kExitFound, then kExitClean.
    return found ? kExitFound : kExitClean;
}

}  // namespace vx::cli
