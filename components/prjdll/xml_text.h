#pragma once
// The text of an XML document part (word/document.xml, content.xml) as the
// component reads and changes it. The part is parsed for its structure only;
// text is taken from, and changed in, the part's own bytes, so a replacement
// touches nothing but the characters of the replaced word (and, in .docx,
// the space-keeping mark of a run whose text now begins or ends in a blank).
#include "document.h"
#include "zip_package.h"

#include <pugixml.hpp>
#include <string>
#include <vector>

namespace vx::prjdll {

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

// Builds the story of a part while a walker visits it.
class XmlStoryBuilder {
public:
    XmlStoryBuilder(const std::string& part, const char* parsedBuffer, Story& story, std::vector<TextSegment>& segments,
                    std::vector<HiddenMark>& hidden)
        : part_(part), base_(parsedBuffer), story_(story), segments_(segments), hidden_(hidden) {}

    void beginParagraph();
    void endParagraph();
    // Character data of a node (pcdata or cdata) in the parsed buffer.
    // `holder`, when given, is an ancestor that holds nothing but this text
    // (along with elements that show nothing, such as run properties).
    void text(const pugi::xml_node& node, bool collapse, std::uint32_t tagStart, bool keepsSpace,
              const pugi::xml_node& holder = pugi::xml_node());
    // A character that stands for an element (tab, line break...).
    void virtualChar(char16_t c);
    // An element that stands for nothing in the text but ends a run of
    // blanks (an .odt frame or annotation).
    void elementBetween() { spaceBefore_ = false; }
    // An empty element that shows nothing (a .docx soft hyphen), held by
    // `holder` (itself or its run).
    void hiddenMark(const pugi::xml_node& element, const pugi::xml_node& holder);

    std::uint32_t offsetOf(const char* p) const { return static_cast<std::uint32_t>(p - base_); }

private:
    const std::string& part_;
    const char* base_;
    Story& story_;
    std::vector<TextSegment>& segments_;
    std::vector<HiddenMark>& hidden_;
    bool spaceBefore_ = true;  // OpenDocument: the last character was a collapsed blank, or none yet
};

// A part whose walker found its text.
class XmlDocument : public Document {
public:
    // Parses the part (refusing a DTD or malformed XML); `walk` fills the
    // story through the builder. False with a reason when the part is not
    // usable. Read only, the part is let go once the story's text is made.
    bool parse(std::string part, const char* partName, std::string& why, DocumentUse use = DocumentUse::Editing);

    bool replaced(std::uint32_t begin, std::uint32_t end, std::u16string_view text, std::string& fileBytes,
                  std::string& why) const override;

protected:
    // Visits the parsed part; false when it lacks the expected structure.
    virtual bool walk(const pugi::xml_document& doc, XmlStoryBuilder& builder, std::string& why) = 0;
    // The archive with the part replaced.
    virtual bool rebuild(const std::string& part, std::string& fileBytes, std::string& why) const = 0;

    std::string part_;
    std::vector<TextSegment> segments_;
    std::vector<HiddenMark> hidden_;
    bool marksKeptSpace_ = false;  // .docx: a w:t whose text gains an edge blank gets xml:space="preserve"
    bool readOnly_ = false;        // the part was let go after reading
};

// A document whose text is one XML part of a zip package (.docx, .odt): a
// change rewrites that part and copies every other entry unchanged.
class ZippedXmlDocument : public XmlDocument {
protected:
    ZippedXmlDocument(FileBytes archive, const char* partName) : archive_(std::move(archive)), partName_(partName) {}
    bool rebuild(const std::string& part, std::string& fileBytes, std::string& why) const override;

private:
    FileBytes archive_;  // empty when the document was read for reading only
    const char* partName_;
};

// Reads the part and parses it into a document of type T, constructed from
// the archive bytes (let go when only reading).
template <typename T>
LoadResult Read_Zipped_Xml(FileBytes bytes, DocumentUse use, const char* partName)
{
    std::string part, why;
    if (!Read_Zip_Entry(*bytes, partName, kMaxInflated, part, why))
        return {nullptr, why};
    if (use == DocumentUse::ReadingOnly)
        bytes.reset();  // the archive is needed only to write a change
    auto document = std::make_unique<T>(std::move(bytes));
    if (!document->parse(std::move(part), partName, why, use))
        return {nullptr, why};
    return {std::move(document), {}};
}

// Prefix bound to a namespace on the root element ("" for the default
// namespace); false when the namespace is not declared there.
bool Namespace_Prefix(const pugi::xml_node& root, const char* uri, std::string& prefix);

// Element-name test for one namespace prefix.
class QName {
public:
    explicit QName(std::string prefix) : prefix_(std::move(prefix)) {}
    bool is(const char* name, const char* local) const;
    // Local name when the element is in this namespace, else nullptr.
    const char* local(const char* name) const;

private:
    std::string prefix_;
};

}  // namespace vx::prjdll
