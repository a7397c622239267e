// .odt: the text of content.xml (office:body/office:text), tables, lists and
// sections included, in reading order. Notes, annotations, tracked deletions
// and frames are other stories and are neither walked nor changed. White
// space follows the OpenDocument rules: runs of blanks collapse to one,
// text:s, text:tab and text:line-break stand for their characters.
#include "xml_text.h"
#include "zip_package.h"

#include <cstdlib>

namespace vx::prjdll {

namespace {

// Names are matched by these URIs through the prefixes that the root element declares, so a
// document that uses other prefixes still reads.
constexpr const char* kOfficeNamespace = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr const char* kTextNamespace = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr const char* kTableNamespace = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr const char* kPart = "content.xml";
// The cap on text:c. A larger count is cut down to this many spaces.
constexpr long kMaxSpaces = 1000;

bool among(std::string_view local, std::initializer_list<std::string_view> names)
{
    for (const std::string_view n : names)
        if (local == n)
            return true;
    return false;
}

// Walks content.xml through the parser callbacks and feeds the text to the builder. open_ mirrors
// the nesting of open elements, and each entry's Place decides what its children become. Every
// child of a Skipped element stays Skipped, because the switch has no case for Skipped.
class OpenDocumentText final : public ZippedXmlDocument {
public:
    explicit OpenDocumentText(FileBytes archive) : ZippedXmlDocument(std::move(archive), kPart) {}

private:
    // Root is office:document-content and Body is office:body. Block holds paragraphs
    // (office:text, lists, sections, table elements). Paragraph is text:p or text:h, and Inline is
    // an element inside a paragraph whose text is read.
    enum class Place : std::uint8_t { Skipped, Root, Body, Block, Paragraph, Inline };

    // An open element, and for text containers what they hold so far: a
    // span that holds nothing but one text (or a span that does) goes with
    // it once a replacement empties it.
    struct Open {
        Place place;
        bool span = false;
        int children = 0;
        int sole = -1;  // the segment it holds alone, or -1
        std::uint32_t tagBegin = 0;
    };

    bool startElement(std::string_view name, const std::vector<XmlAttribute>& attributes, std::uint32_t tagBegin,
                      std::uint32_t) override
    {
        // The first element is the root. Its namespace declarations fix the prefixes, and the walk
        // fails when the office or text namespace is not declared.
        if (open_.empty()) {
            std::string officePrefix, textPrefix, tablePrefix;
            if (!Namespace_Prefix(attributes, kOfficeNamespace, officePrefix) ||
                !Namespace_Prefix(attributes, kTextNamespace, textPrefix)) {
                walkFailure_ = "is not an OpenDocument text: content.xml holds something else";
                return false;
            }
            office_ = QName(officePrefix);
            text_ = QName(textPrefix);
            table_ = QName(Namespace_Prefix(attributes, kTableNamespace, tablePrefix) ? tablePrefix : std::string("\x01"));
            // The qualified name of the space count. For example, the prefix "text" gives
            // "text:c", and a default namespace (empty prefix) gives "c".
            spaceCount_ = textPrefix.empty() ? "c" : textPrefix + ":c";
            // Any other root makes the whole tree Skipped, so finishWalk then reports that there
            // is no text body.
            open_.push_back({office_.is(name, "document-content") ? Place::Root : Place::Skipped});
            return true;
        }
        Open& parent = open_.back();
        Open child{Place::Skipped};
        child.tagBegin = tagBegin;
        switch (parent.place) {
        case Place::Root:
            child.place = office_.is(name, "body") ? Place::Body : Place::Skipped;
            break;
        case Place::Body:
            // Only the first office:text is walked. Any later one stays Skipped.
            if (office_.is(name, "text") && !sawText_) {
                sawText_ = true;
                child.place = Place::Block;
            }
            break;
        case Place::Block:
            child.place = blockPlace(name);
            break;
        case Place::Paragraph:
        case Place::Inline:
            // A child element means the parent no longer holds a single segment alone.
            ++parent.children;
            parent.sole = -1;
            child.place = inlinePlace(name, attributes);
            child.span = child.place == Place::Inline && text_.is(name, "span");
            break;
        default:
            break;
        }
        open_.push_back(child);
        return true;
    }

    Place blockPlace(std::string_view name)
    {
        const std::string_view local = text_.local(name);
        // An element outside the text namespace is walked only when it is a table element, so the
        // paragraphs in table cells are read.
        if (local.empty())
            return table_.local(name).empty() ? Place::Skipped : Place::Block;  // forms, drawings and other foreign content
        // The paragraph opened here is closed by endElement when the element ends.
        if (among(local, {"p", "h"})) {
            builder().beginParagraph();
            return Place::Paragraph;
        }
        if (local.ends_with("-decls") || local.ends_with("-source") || among(local, {"tracked-changes", "note"}))
            return Place::Skipped;
        return Place::Block;
    }

    Place inlinePlace(std::string_view name, const std::vector<XmlAttribute>& attributes)
    {
        const std::string_view local = text_.local(name);
        if (local.empty() || local == "note") {
            builder().elementBetween();  // frames, annotations, notes stand between blanks
            return Place::Skipped;
        }
        if (local == "s") {
            // Examples: text:c="3" gives three spaces. A missing or unparsable count, or 0, gives
            // one space, and "5000" gives kMaxSpaces.
            long count = 1;
            for (const XmlAttribute& a : attributes)
                if (a.name == spaceCount_)
                    count = std::strtol(std::string(a.value).c_str(), nullptr, 10);
            count = count < 1 ? 1 : (count > kMaxSpaces ? kMaxSpaces : count);
            for (long k = 0; k < count; ++k)
                builder().virtualChar(u' ');
            return Place::Skipped;
        }
        if (local == "tab") {
            builder().virtualChar(u'\t');
            return Place::Skipped;
        }
        if (local == "line-break") {
            builder().virtualChar(u'\n');
            return Place::Skipped;
        }
        if (among(local, {"ruby-text", "hidden-text", "soft-page-break"}))
            return Place::Skipped;
        // Any other text element, such as a span or link, is walked and its text is read.
        return Place::Inline;
    }

    bool endElement(std::string_view, std::uint32_t, std::uint32_t tagEnd) override
    {
        // The entry is copied because pop_back would leave a reference dangling.
        const Open closed = open_.back();
        open_.pop_back();
        if (closed.place == Place::Paragraph)
            builder().endParagraph();
        // A span whose only child is one whole text segment is recorded as that segment's holder,
        // from its start tag to its end tag. Example: in
        // <text:span><text:span>w</text:span></text:span> the inner span passes its segment to the
        // outer span, whose own close then records it in turn.
        if (closed.span && closed.children == 1 && closed.sole >= 0) {
            builder().setHolder(closed.sole, closed.tagBegin, tagEnd);
            if (!open_.empty() && open_.back().children == 1)
                open_.back().sole = closed.sole;  // the span around it may go too
        }
        return true;
    }

    bool text(std::string_view raw, std::uint32_t at, bool cdata, bool whole) override
    {
        if (open_.empty())
            return true;
        Open& parent = open_.back();
        // Text outside paragraphs, such as white space between blocks, is not part of the story.
        if (parent.place != Place::Paragraph && parent.place != Place::Inline)
            return true;
        const int segment = builder().text(raw, at, cdata, true, 0, true);
        ++parent.children;
        // A segment can stand alone for its parent only when it is the element's whole text and
        // not CDATA.
        parent.sole = whole && !cdata ? segment : -1;
        // The walk stops as soon as the text grows past the builder's limit.
        if (builder().tooLong()) {
            walkFailure_ = tooMuchText();
            return false;
        }
        return true;
    }

    bool finishWalk(std::string& why) override
    {
        if (!sawText_) {
            why = "has no text body in content.xml";
            return false;
        }
        return true;
    }

    QName office_{"office"};
    QName text_{"text"};
    QName table_{"table"};
    std::string spaceCount_;
    std::vector<Open> open_;
    bool sawText_ = false;
};

}  // namespace

LoadResult Read_Open_Document(FileBytes bytes, DocumentUse use)
{
    return Read_Zipped_Xml<OpenDocumentText>(std::move(bytes), use);
}

}  // namespace vx::prjdll
