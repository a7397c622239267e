#pragma once
// The text of an XML document part (word/document.xml, content.xml) as the
// component reads and changes it. The part is read as a stream, never held
// whole while reading; its text is taken from, and changed in, the part's own
// bytes (inflated again for a change), so a replacement
// touches nothing but the characters of the replaced word (and, in .docx,
// the space-keeping mark of a run whose text now begins or ends in a blank).
#include "document.h"
#include "xml_stream.h"
#include "zip_package.h"

#include <functional>
#include <string>
#include <vector>

namespace vx::prjdll {

// Elements may nest at most this deep in a document part.
inline constexpr int kMaxXmlDepth = 200;

// Character data of the part that shows in the story.
struct TextSegment {
    std::uint32_t rawBegin = 0, rawEnd = 0;    // its bytes in the part
    std::uint32_t storyBegin = 0, storyEnd = 0;
    std::uint32_t tagStart = 0;                // '<' of the element holding it (.docx: w:t)
    bool cdata = false;
    bool collapse = false;                     // OpenDocument white-space rules apply
    bool spaceBefore = false;                  // collapse state when the segment starts
    bool keepsSpace = false;                   // .docx: its w:t has xml:space="preserve"
    // The element that holds nothing but this text (a .docx run or w:t, an
    // .odt span), removed when a replacement empties the segment; 0, 0 if none.
    std::uint32_t holderBegin = 0, holderEnd = 0;
};

// A mark that shows nothing in the story (a .docx soft hyphen), at story
// position storyAt, written as [rawBegin, rawEnd) of the part (its run, when
// the run holds nothing else).
struct HiddenMark {
    std::uint32_t storyAt = 0;
    std::uint32_t rawBegin = 0, rawEnd = 0;
};

// Builds the story of a part while a walker reads it.
class XmlStoryBuilder {
public:
    XmlStoryBuilder(Story& story, std::vector<TextSegment>& segments, std::vector<HiddenMark>& hidden)
        : story_(story), segments_(segments), hidden_(hidden) {}

    void beginParagraph();
    void endParagraph();
    // Character data as written in the part, at offset `at`; the index of
    // its segment, or -1 when it shows nothing. False (through *tooLong)
    // once the story holds more than a document's text may.
    int text(std::string_view raw, std::uint32_t at, bool cdata, bool collapse, std::uint32_t tagStart, bool keepsSpace);
    bool tooLong() const { return story_.text.size() > kMaxTextUnits; }
    // A character that stands for an element (tab, line break...).
    void virtualChar(char16_t c);
    // An element that stands for nothing in the text but ends a run of
    // blanks (an .odt frame or annotation).
    void elementBetween() { spaceBefore_ = false; }
    // A mark that shows nothing (a .docx soft hyphen) here in the story;
    // its index, for placing it with setHidden once its extent is known.
    std::size_t hiddenMark();
    void setHidden(std::size_t index, std::uint32_t begin, std::uint32_t end);
    // The element [begin, end) holds nothing but segment `index`.
    void setHolder(int index, std::uint32_t begin, std::uint32_t end);

private:
    Story& story_;
    std::vector<TextSegment>& segments_;
    std::vector<HiddenMark>& hidden_;
    bool spaceBefore_ = true;  // OpenDocument: the last character was a collapsed blank, or none yet
};

// A part whose walker finds its text as the part is read.
class XmlDocument : public Document, protected XmlHandler {
public:
    bool replaced(std::uint32_t begin, std::uint32_t end, std::u16string_view text, std::string& fileBytes,
                  std::string& why) const override;

protected:
    // Reads the part through `read`, which feeds the stream and gives false
    // with a reason when the part cannot be had; the walker (this object's
    // XmlHandler side) fills the story through builder(). False with a
    // reason when the part is not usable.
    bool parse(const std::function<bool(XmlStream&, std::string&)>& read, const char* partName, std::string& why,
               DocumentUse use);
    XmlStoryBuilder& builder() { return *builder_; }
    // After the whole part: false with a reason when the walker missed the
    // structure it needs.
    virtual bool finishWalk(std::string& why) = 0;
    // The part's bytes [from, to) again, for a replacement.
    virtual bool partWindow(std::size_t from, std::size_t to, std::string& window, std::string& why) const = 0;
    // The archive with the part changed by the edits.
    virtual bool rebuild(const std::vector<EntryEdit>& edits, std::string& fileBytes, std::string& why) const = 0;

    std::string walkFailure_;  // why the walker stopped the reading
    std::vector<TextSegment> segments_;
    std::vector<HiddenMark> hidden_;
    bool marksKeptSpace_ = false;  // .docx: a w:t whose text gains an edge blank gets xml:space="preserve"
    bool readOnly_ = false;        // read for reading only: nothing kept for a replacement

private:
    XmlStoryBuilder* builder_ = nullptr;
};

// A document whose text is one XML part of a zip package (.docx, .odt): a
// change rewrites that part and copies every other entry unchanged.
class ZippedXmlDocument : public XmlDocument {
public:
    // Reads the part from the archive, piece by piece.
    bool read(DocumentUse use, std::string& why);

protected:
    ZippedXmlDocument(FileBytes archive, const char* partName) : archive_(std::move(archive)), partName_(partName) {}
    bool partWindow(std::size_t from, std::size_t to, std::string& window, std::string& why) const override;
    bool rebuild(const std::vector<EntryEdit>& edits, std::string& fileBytes, std::string& why) const override;

private:
    FileBytes archive_;  // null when the document was read for reading only
    const char* partName_;
};

// Reads the archive's part into a document of type T (the archive let go
// when only reading).
template <typename T>
LoadResult Read_Zipped_Xml(FileBytes bytes, DocumentUse use)
{
    auto document = std::make_unique<T>(std::move(bytes));
    std::string why;
    if (!document->read(use, why))
        return {nullptr, why};
    return {std::move(document), {}};
}

// Prefix bound to a namespace among the root element's attributes ("" for
// the default namespace); false when the namespace is not declared there.
bool Namespace_Prefix(const std::vector<XmlAttribute>& attributes, const char* uri, std::string& prefix);

// Element-name test for one namespace prefix.
class QName {
public:
    explicit QName(std::string prefix) : prefix_(std::move(prefix)) {}
    bool is(std::string_view name, std::string_view local) const { return this->local(name) == local; }
    // Local name when the element is in this namespace, else "" (no name).
    std::string_view local(std::string_view name) const;

private:
    std::string prefix_;
};

}  // namespace vx::prjdll
