// .docx: the main text of word/document.xml, table cells included, in
// reading order. Headers, footers, footnotes, endnotes, comments and text
// boxes are other stories and are neither walked nor changed.
#include "xml_text.h"
#include "zip_package.h"

#include <cstring>

namespace vx::prjdll {

namespace {

constexpr const char* kMainNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* kStrictNamespace = "http://purl.oclc.org/ooxml/wordprocessingml/main";
constexpr const char* kPart = "word/document.xml";
constexpr int kMaxDepth = 200;

bool among(const char* local, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (std::strcmp(local, n) == 0)
            return true;
    return false;
}

class WordDocument final : public ZippedXmlDocument {
public:
    explicit WordDocument(FileBytes archive) : ZippedXmlDocument(std::move(archive), kPart) { marksKeptSpace_ = true; }

protected:
    bool walk(const pugi::xml_document& doc, XmlStoryBuilder& builder, std::string& why) override
    {
        const pugi::xml_node root = doc.document_element();
        std::string prefix;
        if (!Namespace_Prefix(root, kMainNamespace, prefix) && !Namespace_Prefix(root, kStrictNamespace, prefix)) {
            why = "is not a Word document: word/document.xml holds something else";
            return false;
        }
        w_ = QName(prefix);
        if (!w_.is(root.name(), "document")) {
            why = "is not a Word document: word/document.xml has no document element";
            return false;
        }
        for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element && w_.is(child.name(), "body")) {
                b_ = &builder;
                if (!block(child, 0)) {
                    why = "is nested too deeply: word/document.xml has more than 200 levels";
                    return false;
                }
                return true;
            }
        why = "has no body in word/document.xml";
        return false;
    }

private:
    // Block content: paragraphs, tables, content controls.
    bool block(const pugi::xml_node& node, int depth)
    {
        if (depth > kMaxDepth)
            return false;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            const char* local = w_.local(child.name());
            if (!local || among(local, {"sectPr", "tblPr", "tblGrid", "trPr", "tcPr", "pPr", "rPr", "del", "moveFrom"}))
                continue;
            if (std::strcmp(local, "p") == 0) {
                b_->beginParagraph();
                const bool ok = inline_(child, depth + 1);
                b_->endParagraph();
                if (!ok)
                    return false;
            } else if (!block(child, depth + 1)) {
                return false;
            }
        }
        return true;
    }

    // Paragraph content: runs, and the elements that wrap runs (links,
    // insertions, fields, content controls, smart tags).
    bool inline_(const pugi::xml_node& node, int depth)
    {
        if (depth > kMaxDepth)
            return false;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            const char* local = w_.local(child.name());
            if (!local || among(local, {"pPr", "rPr", "del", "moveFrom", "p", "tbl"}))
                continue;
            if (std::strcmp(local, "r") == 0)
                run(child);
            else if (!inline_(child, depth + 1))
                return false;
        }
        return true;
    }

    // The one element of a run besides its properties, or none.
    pugi::xml_node soleContent(const pugi::xml_node& r) const
    {
        pugi::xml_node sole;
        for (pugi::xml_node child = r.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element || w_.is(child.name(), "rPr"))
                continue;
            if (sole)
                return {};
            sole = child;
        }
        return sole;
    }

    void run(const pugi::xml_node& r)
    {
        const pugi::xml_node sole = soleContent(r);
        for (pugi::xml_node child = r.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            const char* local = w_.local(child.name());
            if (!local)
                continue;  // drawings and alternate content hold other stories
            if (std::strcmp(local, "t") == 0) {
                const std::uint32_t tagStart = b_->offsetOf(child.name()) - 1;
                const bool keeps = std::strcmp(child.attribute("xml:space").value(), "preserve") == 0;
                // A replacement that empties the text removes its w:t, or its
                // run when that holds nothing else.
                const bool single = child.first_child() == child.last_child();
                const pugi::xml_node holder = !single ? pugi::xml_node() : sole == child ? r : child;
                for (pugi::xml_node text = child.first_child(); text; text = text.next_sibling())
                    if (text.type() == pugi::node_pcdata || text.type() == pugi::node_cdata)
                        b_->text(text, false, tagStart, keeps, holder);
            } else if (among(local, {"tab", "ptab"})) {
                b_->virtualChar(u'\t');
            } else if (among(local, {"br", "cr"})) {
                b_->virtualChar(u'\n');
            } else if (std::strcmp(local, "noBreakHyphen") == 0) {
                b_->virtualChar(u'\u2011');
            } else if (std::strcmp(local, "sym") == 0) {
                b_->virtualChar(u'\uFFFC');
            } else if (std::strcmp(local, "softHyphen") == 0) {
                b_->hiddenMark(child, sole == child ? r : child);  // shows nothing; goes with a replaced word
            }
            // instrText, delText, drawings, field characters and note
            // references carry no main text.
        }
    }

    QName w_{"w"};
    XmlStoryBuilder* b_ = nullptr;
};

}  // namespace

LoadResult Read_Word_Document(FileBytes bytes, DocumentUse use)
{
    return Read_Zipped_Xml<WordDocument>(std::move(bytes), use, kPart);
}

}  // namespace vx::prjdll
