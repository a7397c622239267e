// .docx: the main text of word/document.xml, table cells included, in
// reading order. Headers, footers, footnotes, endnotes, comments and text
// boxes are other stories and are neither walked nor changed.
#include "xml_text.h"
#include "zip_package.h"

namespace vx::prjdll {

namespace {

constexpr const char* kMainNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* kStrictNamespace = "http://purl.oclc.org/ooxml/wordprocessingml/main";
constexpr const char* kPart = "word/document.xml";

bool among(std::string_view local, std::initializer_list<std::string_view> names)
{
    for (const std::string_view n : names)
        if (local == n)
            return true;
    return false;
}

class WordDocument final : public ZippedXmlDocument {
public:
    explicit WordDocument(FileBytes archive) : ZippedXmlDocument(std::move(archive), kPart) { marksKeptSpace_ = true; }

private:
    // Where an element stands: what its children are read as.
    enum class Place : std::uint8_t {
        Skipped,    // not main text, children and all
        Root,       // w:document
        Block,      // body, table, cell, content control: paragraphs and tables
        Paragraph,  // w:p: runs
        Inline,     // links, insertions, fields within a paragraph: runs
        Run,        // w:r
        Text,       // w:t
        SoftHyphen, // w:softHyphen
    };

    // A w:t or soft hyphen of the run being read: whether it may go with
    // its run once a replacement empties it.
    struct RunItem {
        int segment;         // the text's segment (-1: none, or not removable)
        std::size_t hidden;  // the soft hyphen's mark (when segment < -1)
        std::uint32_t begin, end;
    };

    bool startElement(std::string_view name, const std::vector<XmlAttribute>& attributes, std::uint32_t tagBegin,
                      std::uint32_t) override
    {
        if (places_.empty()) {
            std::string prefix;
            if (!Namespace_Prefix(attributes, kMainNamespace, prefix) && !Namespace_Prefix(attributes, kStrictNamespace, prefix)) {
                walkFailure_ = "is not a Word document: word/document.xml holds something else";
                return false;
            }
            w_ = QName(prefix);
            if (!w_.is(name, "document")) {
                walkFailure_ = "is not a Word document: word/document.xml has no document element";
                return false;
            }
            places_.push_back(Place::Root);
            return true;
        }
        const std::string_view local = w_.local(name);
        places_.push_back(placeOf(places_.back(), local, attributes, tagBegin));
        return true;
    }

    Place placeOf(Place parent, std::string_view local, const std::vector<XmlAttribute>& attributes, std::uint32_t tagBegin)
    {
        switch (parent) {
        case Place::Root:
            if (local == "body" && !sawBody_) {
                sawBody_ = true;
                return Place::Block;
            }
            return Place::Skipped;
        case Place::Block:
            if (local.empty() || among(local, {"sectPr", "tblPr", "tblGrid", "trPr", "tcPr", "pPr", "rPr", "del", "moveFrom"}))
                return Place::Skipped;
            if (local == "p") {
                builder().beginParagraph();
                return Place::Paragraph;
            }
            return Place::Block;
        case Place::Paragraph:
        case Place::Inline:
            if (local.empty() || among(local, {"pPr", "rPr", "del", "moveFrom", "p", "tbl"}))
                return Place::Skipped;
            if (local == "r") {
                runBegin_ = tagBegin;
                runContent_ = 0;
                runItems_.clear();
                return Place::Run;
            }
            return Place::Inline;
        case Place::Run:
            if (local != "rPr")
                ++runContent_;
            if (local == "t") {
                textBegin_ = tagBegin;
                textNodes_ = 0;
                textSegment_ = -1;
                keepsSpace_ = false;
                for (const XmlAttribute& a : attributes)
                    if (a.name == "xml:space" && a.value == "preserve")
                        keepsSpace_ = true;
                return Place::Text;
            }
            if (among(local, {"tab", "ptab"}))
                builder().virtualChar(u'\t');
            else if (among(local, {"br", "cr"}))
                builder().virtualChar(u'\n');
            else if (local == "noBreakHyphen")
                builder().virtualChar(u'\u2011');
            else if (local == "sym")
                builder().virtualChar(u'\uFFFC');
            else if (local == "softHyphen") {
                hiddenIndex_ = builder().hiddenMark();  // shows nothing; goes with a replaced word
                textBegin_ = tagBegin;
                return Place::SoftHyphen;
            }
            // Drawings and alternate content hold other stories; instrText,
            // delText, field characters and note references no main text.
            return Place::Skipped;
        default:
            return Place::Skipped;
        }
    }

    bool endElement(std::string_view, std::uint32_t, std::uint32_t tagEnd) override
    {
        const Place place = places_.back();
        places_.pop_back();
        switch (place) {
        case Place::Paragraph:
            builder().endParagraph();
            break;
        case Place::Text:
            runItems_.push_back({textNodes_ == 1 ? textSegment_ : -1, 0, textBegin_, tagEnd});
            break;
        case Place::SoftHyphen:
            runItems_.push_back({-2, hiddenIndex_, textBegin_, tagEnd});
            break;
        case Place::Run:
            // A replacement that empties a text removes its w:t, or its run
            // when that holds nothing else; a soft hyphen likewise.
            for (const RunItem& item : runItems_) {
                const std::uint32_t begin = runContent_ == 1 ? runBegin_ : item.begin;
                const std::uint32_t end = runContent_ == 1 ? tagEnd : item.end;
                if (item.segment >= 0)
                    builder().setHolder(item.segment, begin, end);
                else if (item.segment == -2)
                    builder().setHidden(item.hidden, begin, end);
            }
            runItems_.clear();
            break;
        default:
            break;
        }
        return true;
    }

    bool text(std::string_view raw, std::uint32_t at, bool cdata, bool whole) override
    {
        if (places_.empty() || places_.back() != Place::Text)
            return true;
        const int segment = builder().text(raw, at, cdata, false, textBegin_, keepsSpace_);
        textNodes_ += whole && !cdata ? 1 : 2;  // a text in pieces is never removed whole
        textSegment_ = segment;
        if (builder().tooLong()) {
            walkFailure_ = tooMuchText();
            return false;
        }
        return true;
    }

    bool finishWalk(std::string& why) override
    {
        if (!sawBody_) {
            why = "has no body in word/document.xml";
            return false;
        }
        return true;
    }

    QName w_{"w"};
    std::vector<Place> places_;
    bool sawBody_ = false;
    std::uint32_t runBegin_ = 0, textBegin_ = 0;
    int runContent_ = 0, textNodes_ = 0, textSegment_ = -1;
    bool keepsSpace_ = false;
    std::size_t hiddenIndex_ = 0;
    std::vector<RunItem> runItems_;
};

}  // namespace

LoadResult Read_Word_Document(FileBytes bytes, DocumentUse use)
{
    return Read_Zipped_Xml<WordDocument>(std::move(bytes), use);
}

}  // namespace vx::prjdll
