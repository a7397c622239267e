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
template <typename F>
bool decodeSegment(const std::string& part, const TextSegment& s, bool spaceBefore, F&& f)
{
    const std::string_view bytes = std::string_view(part).substr(0, s.rawEnd);
    for (std::size_t at = s.rawBegin; at < s.rawEnd;) {
        // Plain ASCII (no reference, no blank to collapse) stands for itself.
        const auto b = static_cast<unsigned char>(bytes[at]);
        if (b < 0x80 && (s.cdata || b != '&') && !(s.collapse && isXmlSpace(b))) {
            spaceBefore = s.collapse ? false : spaceBefore;
            f(static_cast<char16_t>(b), at, at + 1);
            ++at;
            continue;
        }
        char32_t cp;
        std::size_t n = 0;
        if (!s.cdata && bytes[at] == '&')
            n = decodeReference(bytes, at, cp);
        if (n == 0)
            n = decodeUtf8(bytes, at, cp);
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
        if (cp < 0x10000) {
            f(static_cast<char16_t>(cp), at, at + n);
        } else {
            const char32_t v = cp - 0x10000;
            f(static_cast<char16_t>(0xD800 + (v >> 10)), at, at + n);
            f(static_cast<char16_t>(0xDC00 + (v & 0x3FF)), at, at + n);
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

// True when the prolog (before the first element) holds <!DOCTYPE.
bool declaresDocumentType(const std::string& part)
{
    std::size_t at = 0;
    for (;;) {
        at = part.find('<', at);
        if (at == std::string::npos || at + 1 >= part.size())
            return false;
        if (part.compare(at, 4, "<!--") == 0) {
            at = part.find("-->", at + 4);
            if (at == std::string::npos)
                return false;
            continue;
        }
        if (part[at + 1] == '?') {
            ++at;
            continue;
        }
        return part.compare(at, 9, "<!DOCTYPE") == 0;
    }
}

// The line, from 1, of a byte offset.
std::size_t lineAt(const std::string& part, std::ptrdiff_t offset)
{
    const std::size_t end = std::min(part.size(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    return 1 + static_cast<std::size_t>(std::count(part.begin(), part.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

struct Edit {
    std::size_t begin, end;
    std::string text;
};

bool isXmlSpaceByte(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The offset after `levels` end tags that follow part[at] (blanks between
// them allowed); 0 when something else stands there.
std::size_t afterEndTags(const std::string& part, std::size_t at, int levels)
{
    for (int k = 0; k < levels; ++k) {
        while (at < part.size() && isXmlSpaceByte(part[at]))
            ++at;
        if (part.compare(at, 2, "</") != 0)
            return 0;
        const std::size_t gt = part.find('>', at);
        if (gt == std::string::npos)
            return 0;
        at = gt + 1;
    }
    return at;
}

// Elements from node's parent up to and with `ancestor`; 0 when it is none.
int levelsUpTo(const pugi::xml_node& node, const pugi::xml_node& ancestor)
{
    int levels = 0;
    for (pugi::xml_node n = node.parent(); n; n = n.parent()) {
        ++levels;
        if (n == ancestor)
            return levels;
    }
    return 0;
}

}  // namespace

void XmlStoryBuilder::beginParagraph()
{
    story_.lineStarts.push_back(static_cast<std::uint32_t>(story_.text.size()));
    spaceBefore_ = true;
}

void XmlStoryBuilder::endParagraph() { story_.text.push_back(u'\u2029'); }

void XmlStoryBuilder::text(const pugi::xml_node& node, bool collapse, std::uint32_t tagStart, bool keepsSpace,
                           const pugi::xml_node& holder)
{
    const char* value = node.value();
    if (value < base_ || value >= base_ + part_.size())
        return;  // an empty value that does not live in the part
    TextSegment s;
    s.rawBegin = offsetOf(value);
    s.cdata = node.type() == pugi::node_cdata;
    const std::size_t end = s.cdata ? part_.find("]]>", s.rawBegin) : part_.find('<', s.rawBegin);
    s.rawEnd = static_cast<std::uint32_t>(end == std::string::npos ? part_.size() : end);
    s.collapse = collapse;
    s.spaceBefore = spaceBefore_;
    s.tagStart = tagStart;
    s.keepsSpace = keepsSpace;
    s.storyBegin = static_cast<std::uint32_t>(story_.text.size());
    // Each byte gives at most one unit (a 4-byte sequence gives two), so the
    // units are written into room made for every byte, then cut to length.
    std::u16string& out = story_.text;
    const std::size_t base = out.size();
    out.resize(base + (s.rawEnd - s.rawBegin));
    char16_t* to = out.data() + base;
    spaceBefore_ = decodeSegment(part_, s, spaceBefore_, [&](char16_t u, std::size_t, std::size_t) { *to++ = u; });
    out.resize(static_cast<std::size_t>(to - out.data()));
    s.storyEnd = static_cast<std::uint32_t>(out.size());
    if (holder && !s.cdata) {
        const int levels = levelsUpTo(node, holder);
        const std::size_t end = levels ? afterEndTags(part_, s.rawEnd, levels) : 0;
        if (end != 0) {
            s.holderBegin = offsetOf(holder.name()) - 1;
            s.holderEnd = static_cast<std::uint32_t>(end);
        }
    }
    if (s.storyEnd > s.storyBegin)
        segments_.push_back(s);
}

void XmlStoryBuilder::hiddenMark(const pugi::xml_node& element, const pugi::xml_node& holder)
{
    const std::size_t begin = offsetOf(element.name()) - 1;
    const std::size_t gt = part_.find('>', begin);
    if (gt == std::string::npos)
        return;
    std::size_t end = part_[gt - 1] == '/' ? gt + 1 : afterEndTags(part_, gt + 1, 1);
    if (end != 0 && holder != element)
        end = afterEndTags(part_, end, levelsUpTo(element, holder));
    if (end == 0)
        return;
    const auto storyAt = static_cast<std::uint32_t>(story_.text.size());
    hidden_.push_back({storyAt, offsetOf((holder ? holder : element).name()) - 1, static_cast<std::uint32_t>(end)});
}

void XmlStoryBuilder::virtualChar(char16_t c)
{
    // The character an element stands for is never collapsed with the blank
    // text after it: "<text:tab/> x" reads as a tab, a blank and x.
    story_.text.push_back(c);
    spaceBefore_ = false;
}

bool XmlDocument::parse(std::string part, const char* partName, std::string& why, DocumentUse use)
{
    part_ = std::move(part);
    if (part_.size() >= 0xFFFFFFF0u) {
        why = std::string("is too large: ") + partName + " holds 4 GB or more";
        return false;
    }
    if (declaresDocumentType(part_)) {
        why = std::string("holds a document type declaration in ") + partName + ", which is not allowed";
        return false;
    }
    {
        std::string buffer = part_;  // parsed in place; offsets into it are offsets into part_
        pugi::xml_document doc;
        const pugi::xml_parse_result result = doc.load_buffer_inplace(
            buffer.data(), buffer.size(), pugi::parse_cdata | pugi::parse_ws_pcdata | pugi::parse_doctype, pugi::encoding_utf8);
        if (!result) {
            why = std::string("holds malformed XML in ") + partName + " at line " + std::to_string(lineAt(part_, result.offset)) +
                  " (" + result.description() + ")";
            return false;
        }
        for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
            if (n.type() == pugi::node_doctype) {
                why = std::string("holds a document type declaration in ") + partName + ", which is not allowed";
                return false;
            }
        story_ = Story();
        segments_.clear();
        hidden_.clear();
        XmlStoryBuilder builder(part_, buffer.data(), story_, segments_, hidden_);
        if (!walk(doc, builder, why))
            return false;
        if (story_.text.size() > kMaxTextUnits) {
            why = tooMuchText();
            return false;
        }
    }  // the parsed copy and its tree go before the words are cut
    if (use == DocumentUse::ReadingOnly) {
        std::string().swap(part_);
        std::vector<TextSegment>().swap(segments_);
        std::vector<HiddenMark>().swap(hidden_);
        readOnly_ = true;
    }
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
    std::vector<Edit> edits;
    std::vector<std::uint32_t> marked;
    std::uint32_t covered = begin;
    bool first = true;
    for (; seg != segments_.end() && seg->storyBegin < end; ++seg) {
        if (seg->storyBegin > covered) {
            why = "the word holds a character that is not text (a tab, a break, a special hyphen)";
            return false;
        }
        const std::uint32_t lo = std::max(begin, seg->storyBegin), hi = std::min(end, seg->storyEnd);
        std::size_t rawA = std::string::npos, rawB = 0;
        std::uint32_t unit = seg->storyBegin;
        decodeSegment(part_, *seg, seg->spaceBefore, [&](char16_t, std::size_t from, std::size_t to) {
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
            edits.push_back({seg->holderBegin, seg->holderEnd, {}});
            covered = hi;
            continue;
        }
        Edit edit{rawA, rawB, {}};
        if (first) {
            if (seg->cdata) {
                edit.text = utf16ToUtf8(text);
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
            const std::string before = part_.substr(seg->rawBegin, rawA - seg->rawBegin);
            const std::string after = part_.substr(rawB, seg->rawEnd - rawB);
            const std::string now = before + edit.text + after;
            if (!now.empty() && (isXmlSpace(static_cast<unsigned char>(now.front())) || isXmlSpace(static_cast<unsigned char>(now.back())))) {
                const std::size_t tagEnd = startTagEnd(part_, seg->tagStart);
                if (tagEnd == std::string::npos || part_[tagEnd - 1] == '/') {
                    why = "malformed run";
                    return false;
                }
                edits.push_back({tagEnd, tagEnd, " xml:space=\"preserve\""});
                marked.push_back(seg->tagStart);
            }
        }
        edits.push_back(std::move(edit));
        covered = hi;
        first = false;
    }
    if (first || covered < end) {
        why = "the word holds a character that is not text (a tab, a break, a special hyphen)";
        return false;
    }
    // The new word has no soft hyphen: those inside the replaced word go.
    const auto hiddenFrom = std::partition_point(hidden_.begin(), hidden_.end(), [&](const HiddenMark& m) { return m.storyAt <= begin; });
    for (auto m = hiddenFrom; m != hidden_.end() && m->storyAt < end; ++m)
        edits.push_back({m->rawBegin, m->rawEnd, {}});
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
    for (std::size_t k = 1; k < edits.size(); ++k)
        if (edits[k].begin < edits[k - 1].end) {
            why = "the word's runs overlap";
            return false;
        }
    std::string part;
    part.reserve(part_.size() + 64);
    std::size_t at = 0;
    for (const Edit& e : edits) {
        part.append(part_, at, e.begin - at);
        part += e.text;
        at = e.end;
    }
    part.append(part_, at, std::string::npos);
    return rebuild(part, fileBytes, why);
}

bool Namespace_Prefix(const pugi::xml_node& root, const char* uri, std::string& prefix)
{
    for (pugi::xml_attribute a = root.first_attribute(); a; a = a.next_attribute()) {
        if (std::strcmp(a.value(), uri) != 0)
            continue;
        const char* name = a.name();
        if (std::strcmp(name, "xmlns") == 0) {
            prefix.clear();
            return true;
        }
        if (std::strncmp(name, "xmlns:", 6) == 0) {
            prefix = name + 6;
            return true;
        }
    }
    return false;
}

const char* QName::local(const char* name) const
{
    if (prefix_.empty())
        return std::strchr(name, ':') ? nullptr : name;
    if (std::strncmp(name, prefix_.data(), prefix_.size()) != 0 || name[prefix_.size()] != ':')
        return nullptr;
    return name + prefix_.size() + 1;
}

bool QName::is(const char* name, const char* local) const
{
    const char* l = this->local(name);
    return l && std::strcmp(l, local) == 0;
}

bool ZippedXmlDocument::rebuild(const std::string& part, std::string& fileBytes, std::string& why) const
{
    if (!archive_) {
        why = "the document was read for reading only";
        return false;
    }
    return Replace_Zip_Entry(*archive_, partName_, part, fileBytes, why);
}

}  // namespace vx::prjdll
