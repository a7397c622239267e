/*
 * Turns the text events of an XML part into a Story and writes single-range replacements back.
 * XmlStoryBuilder appends decoded units to the story and records, per text, a TextSegment tying
 * its story range to its raw byte range. parse() runs an XmlStream over the bytes a read callback
 * feeds, with the document itself as handler. replaced() maps a story range back to those
 * segments, reads just that stretch of the part again, and turns it into edits for rebuild(). Both
 * passes decode through decodeSegment, so a unit maps to the same bytes in each.
 */
#include "xml_text.h"

#include "document_text/text_codec.h"

#include <algorithm>
#include <cstring>

namespace vx::prjdll {

using namespace document_text;

namespace {

bool isXmlSpace(char32_t c) { return c == 0x20 || c == 0x09 || c == 0x0A || c == 0x0D; }

// The character of an entity or character reference at part[at] ('&');
// returns its length, or 0 when it is not one (the '&' is then taken as is).
std::size_t decodeReference(std::string_view part, std::size_t at, char32_t& cp)
{
    // Names longer than eleven bytes between '&' and ';' are not looked at; a numeric value
    // saturates at 0x110000 so long digit strings cannot overflow. Example: '&#x41;' gives 'A' and
    // returns 6.
    const std::size_t semi = part.find(';', at);
    if (semi == std::string_view::npos || semi - at > 12)
        return 0;
    const std::string_view name = part.substr(at + 1, semi - at - 1);
    if (name == "lt") cp = '<';
    else if (name == "gt") cp = '>';
    else if (name == "amp") cp = '&';
    else if (name == "apos") cp = '\'';
    else if (name == "quot") cp = '"';
    else if (name.size() >= 2 && name[0] == '#') {
        const bool hex = name[1] == 'x';
        char32_t value = 0;
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty())
            return 0;
        for (const char c : digits) {
            int d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else return 0;
            value = value * (hex ? 16 : 10) + static_cast<char32_t>(d);
            if (value > 0x10FFFF)
                value = 0x110000;  // stays out of range
        }
        // Zero, values past 0x10FFFF and surrogate halves become U+FFFD rather than refusing the
        // part.
        cp = (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value < 0xE000)) ? 0xFFFD : value;
    } else {
        return 0;
    }
    return semi - at + 1;
}

// Decodes the bytes of one segment into story characters: references
// resolved, UTF-8 decoded (a broken byte becomes U+FFFD), white space
// collapsed when the segment asks for it. Calls f(unit, first byte, byte
// after) for every UTF-16 unit produced; returns the collapse state after it.
// `window` holds the part's bytes from offset `base`, the segment among them.
template <typename F>
bool decodeSegment(std::string_view window, std::size_t base, const TextSegment& s, bool spaceBefore, F&& f)
{
    const std::string_view bytes = window.substr(s.rawBegin - base, s.rawEnd - s.rawBegin);
    for (std::size_t at = 0; at < bytes.size();) {
        // Plain ASCII (no reference, no blank to collapse) stands for itself.
        const auto b = static_cast<unsigned char>(bytes[at]);
        // When collapsing, any character passing here is no blank, so it ends a blank run.
        if (b < 0x80 && (s.cdata || b != '&') && !(s.collapse && isXmlSpace(b))) {
            spaceBefore = s.collapse ? false : spaceBefore;
            f(static_cast<char16_t>(b), s.rawBegin + at, s.rawBegin + at + 1);
            ++at;
            continue;
        }
        char32_t cp;
        std::size_t n = 0;
        if (!s.cdata && bytes[at] == '&')
            n = decodeReference(bytes, at, cp);
        // Anything not a reference, including a bare '&', is read as a UTF-8 sequence of n bytes.
        if (n == 0)
            n = decodeUtf8(bytes, at, cp);
        // A collapsing segment keeps the first blank of a run as one space, across segment bounds
        // through spaceBefore: 'a', a blank, a line feed, a blank, 'b' gives 'a b'. A run at a
        // paragraph's start is dropped, since beginParagraph sets spaceBefore_.
        if (s.collapse) {
            if (isXmlSpace(cp)) {
                if (spaceBefore) {
                    at += n;
                    continue;
                }
                cp = ' ';
                spaceBefore = true;
            } else {
                spaceBefore = false;
            }
        }
        // Beyond U+FFFF a surrogate pair is produced, both units reporting the same bytes: 0x1F600
        // gives v = 0xF600, so units 0xD83D and 0xDE00.
        if (cp < 0x10000) {
            f(static_cast<char16_t>(cp), s.rawBegin + at, s.rawBegin + at + n);
        } else {
            const char32_t v = cp - 0x10000;
            f(static_cast<char16_t>(0xD800 + (v >> 10)), s.rawBegin + at, s.rawBegin + at + n);
            f(static_cast<char16_t>(0xDC00 + (v & 0x3FF)), s.rawBegin + at, s.rawBegin + at + n);
        }
        at += n;
    }
    return spaceBefore;
}

void appendEscaped(std::string& out, std::u16string_view text)
{
    for (const char c : utf16ToUtf8(text)) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out.push_back(c);
        }
    }
}

// Offset of the '>' that ends the start tag beginning at part[tagStart].
std::size_t startTagEnd(const std::string& part, std::size_t tagStart)
{
    char quote = 0;
    for (std::size_t at = tagStart + 1; at < part.size(); ++at) {
        const char c = part[at];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return at;
        }
    }
    return std::string::npos;
}

using Edit = EntryEdit;

}  // namespace

void XmlStoryBuilder::beginParagraph()
{
    // The paragraph starts at the story's current length; spaceBefore_ set true drops the blanks a
    // collapsing segment begins with.
    story_.lineStarts.push_back(static_cast<std::uint32_t>(story_.text.size()));
    spaceBefore_ = true;
}

void XmlStoryBuilder::endParagraph() { story_.text.push_back(u'\u2029'); }

int XmlStoryBuilder::text(std::string_view raw, std::uint32_t at, bool cdata, bool collapse, std::uint32_t tagStart,
                          bool keepsSpace)
{
    TextSegment s;
    // rawBegin and rawEnd are part offsets, at being where the stream found raw; storyBegin and
    // storyEnd are story positions.
    s.rawBegin = at;
    s.rawEnd = at + static_cast<std::uint32_t>(raw.size());
    s.cdata = cdata;
    s.collapse = collapse;
    s.spaceBefore = spaceBefore_;
    s.tagStart = tagStart;
    s.keepsSpace = keepsSpace;
    s.storyBegin = static_cast<std::uint32_t>(story_.text.size());
    // Each byte gives at most one unit (a 4-byte sequence gives two), so the
    // units are written into room made for every byte, then cut to length.
    std::u16string& out = story_.text;
    const std::size_t base = out.size();
    out.resize(base + raw.size());
    char16_t* to = out.data() + base;
    // raw itself serves as the window, with base at, so the whole raw text is decoded;
    // spaceBefore_ carries into the next text.
    spaceBefore_ = decodeSegment(raw, at, s, spaceBefore_, [&](char16_t u, std::size_t, std::size_t) { *to++ = u; });
    out.resize(static_cast<std::size_t>(to - out.data()));
    s.storyEnd = static_cast<std::uint32_t>(out.size());
    // A text that yields no unit gets no segment and index -1, which setHolder then ignores.
    if (s.storyEnd == s.storyBegin)
        return -1;
    segments_.push_back(s);
    return static_cast<int>(segments_.size() - 1);
}

std::size_t XmlStoryBuilder::hiddenMark()
{
    // storyAt is where the next unit will go; the tag's bytes are filled in by setHidden once the
    // element has ended.
    hidden_.push_back({static_cast<std::uint32_t>(story_.text.size()), 0, 0});
    return hidden_.size() - 1;
}

void XmlStoryBuilder::setHidden(std::size_t index, std::uint32_t begin, std::uint32_t end)
{
    hidden_[index].rawBegin = begin;
    hidden_[index].rawEnd = end;
}

void XmlStoryBuilder::setHolder(int index, std::uint32_t begin, std::uint32_t end)
{
    if (index < 0 || static_cast<std::size_t>(index) >= segments_.size())
        return;
    segments_[static_cast<std::size_t>(index)].holderBegin = begin;
    segments_[static_cast<std::size_t>(index)].holderEnd = end;
}

void XmlStoryBuilder::virtualChar(char16_t c)
{
    // The character an element stands for is never collapsed with the blank
    // text after it: "<text:tab/> x" reads as a tab, a blank and x.
    story_.text.push_back(c);
    spaceBefore_ = false;
}

bool XmlDocument::parse(const std::function<bool(XmlStream&, std::string&)>& read, const char* partName, std::string& why,
                        DocumentUse use)
{
    story_ = Story();
    segments_.clear();
    hidden_.clear();
    walkFailure_.clear();
    XmlStoryBuilder builder(story_, segments_, hidden_);
    builder_ = &builder;
    XmlStream stream(*this, kMaxXmlDepth);
    std::string readFailure;
    // Stops at the first step that fails: the read (which feeds the stream), the stream's end
    // checks, then the subclass's own check of what it walked.
    const bool ok = read(stream, readFailure) && stream.finish() && finishWalk(walkFailure_);
    builder_ = nullptr;
    if (!ok) {
        const std::string part(partName);
        // A walk failure from the subclass comes first; a stop with no other reason falls back to
        // the read's own message.
        if (!walkFailure_.empty())
            why = walkFailure_;
        else if (stream.docType())
            why = "holds a document type declaration in " + part + ", which is not allowed";
        else if (stream.tooDeep())
            why = "is nested too deeply: " + part + " has more than " + std::to_string(kMaxXmlDepth) + " levels";
        else if (!stream.failure().empty())
            why = "holds malformed XML in " + part + " at line " + std::to_string(stream.failureLine()) + " (" +
                  stream.failure() + ")";
        else
            why = readFailure.empty() ? "cannot be read" : readFailure;
        return false;
    }
    if (use == DocumentUse::ReadingOnly) {
        std::vector<TextSegment>().swap(segments_);
        std::vector<HiddenMark>().swap(hidden_);
        readOnly_ = true;
    }
    story_.text.shrink_to_fit();
    story_.cutWords();
    return true;
}

bool XmlDocument::replaced(std::uint32_t begin, std::uint32_t end, std::u16string_view text, std::string& fileBytes,
                           std::string& why) const
{
    if (readOnly_) {
        why = "the document was read for reading only";
        return false;
    }
    auto seg = std::partition_point(segments_.begin(), segments_.end(), [&](const TextSegment& s) { return s.storyEnd <= begin; });
    // Only the stretch of the part that holds the word's segments (and the
    // tags of their runs) is read again.
    std::size_t from = SIZE_MAX, to = 0;
    for (auto s = seg; s != segments_.end() && s->storyBegin < end; ++s) {
        // In .docx the stretch starts at the text's start tag, so xml:space can be added to it
        // from the same window.
        from = std::min<std::size_t>(from, marksKeptSpace_ ? std::min(s->tagStart, s->rawBegin) : s->rawBegin);
        to = std::max<std::size_t>(to, s->rawEnd);
    }
    // No segment overlaps the range when it lies wholly in characters that elements stand for.
    if (from >= to) {
        why = "the word holds a character that is not text (a tab, a break, a special hyphen)";
        return false;
    }
    std::string window;
    if (!partWindow(from, to, window, why))
        return false;
    if (window.size() != to - from) {
        why = "the document part changed";
        return false;
    }
    std::vector<Edit> edits;
    std::vector<std::uint32_t> marked;
    std::uint32_t covered = begin;
    bool first = true;
    // covered is the story position reached so far; a segment starting beyond it leaves a unit no
    // segment holds, such as a tab, and the word is refused.
    for (; seg != segments_.end() && seg->storyBegin < end; ++seg) {
        if (seg->storyBegin > covered) {
            why = "the word holds a character that is not text (a tab, a break, a special hyphen)";
            return false;
        }
        const std::uint32_t lo = std::max(begin, seg->storyBegin), hi = std::min(end, seg->storyEnd);
        std::size_t rawA = std::string::npos, rawB = 0;
        std::uint32_t unit = seg->storyBegin;
        // Decoding again with the saved spaceBefore lines units up with the first pass. E.g.
        // segment 'abc' at story 10, word [11, 13): rawA is rawBegin+1, rawB rawBegin+3.
        decodeSegment(window, from, *seg, seg->spaceBefore, [&](char16_t, std::size_t from, std::size_t to) {
            if (unit >= lo && unit < hi) {
                rawA = std::min(rawA, from);
                rawB = std::max(rawB, to);
            }
            ++unit;
        });
        if (rawA == std::string::npos) {
            why = "the word is not where it was";
            return false;
        }
        // A later segment that the replacement empties goes with the element
        // that held only it (an empty run or span would be left behind).
        if (!first && rawA == seg->rawBegin && rawB == seg->rawEnd && seg->holderEnd != 0) {
            // Only a later segment that the word covers byte for byte goes with its holder; the
            // first keeps its node for the new text, and a holderEnd of 0 means none was recorded.
            edits.push_back({seg->holderBegin, seg->holderEnd, {}});
            covered = hi;
            continue;
        }
        Edit edit{rawA, rawB, {}};
        // The whole replacement goes into the first segment's bytes; the word's bytes in later
        // segments are replaced by nothing.
        if (first) {
            if (seg->cdata) {
                edit.text = utf16ToUtf8(text);
                // In CDATA the text is written unescaped, so a ']]>' in it would end the section
                // early.
                if (edit.text.find("]]>") != std::string::npos) {
                    why = "the replacement cannot stand in this part";
                    return false;
                }
            } else {
                appendEscaped(edit.text, text);
            }
        }
        // In .docx a run's text that now begins or ends in a blank must say
        // so, or the blank is dropped when the document is opened.
        if (marksKeptSpace_ && !seg->keepsSpace &&
            std::find(marked.begin(), marked.end(), seg->tagStart) == marked.end()) {
            // marked keeps one xml:space per start tag that several segments share. E.g. a word
            // 'ab' split as 'x a' and 'b y': the second text becomes ' y', so its tag gets the
            // attribute.
            const std::string before = window.substr(seg->rawBegin - from, rawA - seg->rawBegin);
            const std::string after = window.substr(rawB - from, seg->rawEnd - rawB);
            const std::string now = before + edit.text + after;
            if (!now.empty() && (isXmlSpace(static_cast<unsigned char>(now.front())) || isXmlSpace(static_cast<unsigned char>(now.back())))) {
                std::size_t tagEnd = startTagEnd(window, seg->tagStart - from);
                // A missing '>' or a self-closing start tag leaves nowhere to add the attribute,
                // and the word is refused.
                if (tagEnd == std::string::npos || window[tagEnd - 1] == '/') {
                    why = "malformed run";
                    return false;
                }
                tagEnd += from;
                edits.push_back({tagEnd, tagEnd, " xml:space=\"preserve\""});
                marked.push_back(seg->tagStart);
            }
        }
        edits.push_back(std::move(edit));
        covered = hi;
        first = false;
    }
    // first still set means no segment was met; covered < end means the range ends in units no
    // segment holds.
    if (first || covered < end) {
        why = "the word holds a character that is not text (a tab, a break, a special hyphen)";
        return false;
    }
    // The new word has no soft hyphen: those inside the replaced word go.
    const auto hiddenFrom = std::partition_point(hidden_.begin(), hidden_.end(), [&](const HiddenMark& m) { return m.storyAt <= begin; });
    for (auto m = hiddenFrom; m != hidden_.end() && m->storyAt < end; ++m)
        edits.push_back({m->rawBegin, m->rawEnd, {}});
    // Sorted by start, each edit must end before the next begins; an overlap refuses the word
    // rather than writing it.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
    for (std::size_t k = 1; k < edits.size(); ++k)
        if (edits[k].begin < edits[k - 1].end) {
            why = "the word's runs overlap";
            return false;
        }
    return rebuild(edits, fileBytes, why);
}

bool Namespace_Prefix(const std::vector<XmlAttribute>& attributes, const char* uri, std::string& prefix)
{
    // The first attribute binding uri wins; a default binding ('xmlns') gives an empty prefix.
    for (const XmlAttribute& a : attributes) {
        if (a.value != uri)
            continue;
        if (a.name == "xmlns") {
            prefix.clear();
            return true;
        }
        if (a.name.starts_with("xmlns:")) {
            prefix = a.name.substr(6);
            return true;
        }
    }
    return false;
}

std::string_view QName::local(std::string_view name) const
{
    // With an empty prefix only unprefixed names are local; otherwise, with prefix 'w', 'w:p'
    // gives 'p' and 'wx:p' or 'p' give an empty view.
    if (prefix_.empty())
        return name.find(':') == std::string_view::npos ? name : std::string_view();
    if (name.size() <= prefix_.size() || !name.starts_with(prefix_) || name[prefix_.size()] != ':')
        return {};
    return name.substr(prefix_.size() + 1);
}

bool ZippedXmlDocument::read(DocumentUse use, std::string& why)
{
    // Each piece Stream_Zip_Entry yields for the entry is fed straight to the stream; a false from
    // feed is passed back to it.
    const bool ok = parse([&](XmlStream& stream, std::string& failure) {
        return Stream_Zip_Entry(*archive_, partName_, kMaxInflated, [&](std::string_view piece) { return stream.feed(piece); },
                                failure);
    }, partName_, why, use);
    if (use == DocumentUse::ReadingOnly)
        archive_.reset();  // the archive is needed only to write a change
    return ok;
}

bool ZippedXmlDocument::partWindow(std::size_t from, std::size_t to, std::string& window, std::string& why) const
{
    if (!archive_) {
        why = "the document was read for reading only";
        return false;
    }
    return Read_Zip_Entry_Window(*archive_, partName_, kMaxInflated, from, to, window, why);
}

bool ZippedXmlDocument::rebuild(const std::vector<EntryEdit>& edits, std::string& fileBytes, std::string& why) const
{
    if (!archive_) {
        why = "the document was read for reading only";
        return false;
    }
    return Edit_Zip_Entry(*archive_, partName_, edits, fileBytes, why);
}

}  // namespace vx::prjdll
