#pragma once
// A streaming reader of XML document parts: it takes the part's bytes piece
// by piece, as they are inflated, and reports elements and character data
// with their byte offsets in the part, never holding the part whole. It
// checks what a document part needs: well-formed tags, matched end tags, one
// root, and no document type declaration; a fault is reported with its line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vx::prjdll {

struct XmlAttribute {
    std::string_view name, value;  // the value as written, references unresolved
};

// What the reader reports. Offsets are byte offsets in the whole part. A
// handler that returns false stops the reading (its own reason).
class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    // A start tag [tagBegin, tagEnd); an empty-element tag is reported as a
    // start followed at once by its end (with the same offsets).
    virtual bool startElement(std::string_view name, const std::vector<XmlAttribute>& attributes, std::uint32_t tagBegin,
                              std::uint32_t tagEnd) = 0;
    virtual bool endElement(std::string_view name, std::uint32_t tagBegin, std::uint32_t tagEnd) = 0;
    // Character data as written (references unresolved; CDATA without its
    // markers), starting at offset `at`. Long character data may come in
    // several pieces, each cut before a reference and between characters;
    // `whole` is false for every piece of such data.
    virtual bool text(std::string_view raw, std::uint32_t at, bool cdata, bool whole) = 0;
};

class XmlStream {
public:
    explicit XmlStream(XmlHandler& handler, int maxDepth) : handler_(handler), maxDepth_(maxDepth) {}

    // Reads the next piece of the part; false once the part is refused (see
    // failure()) or the handler stopped.
    bool feed(std::string_view bytes);
    // The end of the part: false when it ends inside markup or an element.
    bool finish();

    // Why the part was refused and at which line ("" when the handler
    // stopped it, or it is nested too deeply).
    const std::string& failure() const { return failure_; }
    std::size_t failureLine() const { return failureLine_; }
    bool docType() const { return docType_; }
    bool tooDeep() const { return tooDeep_; }

private:
    bool step(bool atEnd);  // reads what pending_ holds; false on a fault or a stop
    bool malformed(const char* what);
    bool tag(std::size_t start, std::size_t length);  // the tag at pending_[start], '<' to '>'


    XmlHandler& handler_;
    int maxDepth_;
    std::string pending_;        // bytes not yet reported
    std::uint64_t base_ = 0;     // offset of pending_[0] in the part
    std::size_t line_ = 1;       // line of pending_[0]
    std::vector<std::string> open_;  // names of the open elements
    bool rootSeen_ = false, rootClosed_ = false;
    bool bomChecked_ = false;
    bool textSplit_ = false;     // the character data under way was reported in pieces
    bool tooDeep_ = false, docType_ = false;
    std::string failure_;
    std::size_t failureLine_ = 0;
    std::vector<XmlAttribute> attributes_;
};

}  // namespace vx::prjdll
