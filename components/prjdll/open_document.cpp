// .odt: the text of content.xml (office:body/office:text), tables, lists and
// sections included, in reading order. Notes, annotations, tracked deletions
// and frames are other stories and are neither walked nor changed. White
// space follows the OpenDocument rules: runs of blanks collapse to one,
// text:s, text:tab and text:line-break stand for their characters.
#include "xml_text.h"
#include "zip_package.h"

#include <cstdlib>
#include <cstring>

namespace vx::prjdll {

namespace {

constexpr const char* kOfficeNamespace = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr const char* kTextNamespace = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr const char* kTableNamespace = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr const char* kPart = "content.xml";
constexpr int kMaxDepth = 200;
constexpr int kMaxSpaces = 1000;

bool among(const char* local, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (std::strcmp(local, n) == 0)
            return true;
    return false;
}

bool endsWith(const char* s, const char* tail)
{
    const std::size_t n = std::strlen(s), m = std::strlen(tail);
    return n >= m && std::strcmp(s + n - m, tail) == 0;
}

pugi::xml_node childNamed(const pugi::xml_node& node, const QName& ns, const char* local)
{
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && ns.is(c.name(), local))
            return c;
    return {};
}

class OpenDocumentText final : public ZippedXmlDocument {
public:
    explicit OpenDocumentText(FileBytes archive) : ZippedXmlDocument(std::move(archive), kPart) {}

protected:
    bool walk(const pugi::xml_document& doc, XmlStoryBuilder& builder, std::string& why) override
    {
        const pugi::xml_node root = doc.document_element();
        std::string officePrefix, textPrefix, tablePrefix;
        if (!Namespace_Prefix(root, kOfficeNamespace, officePrefix) || !Namespace_Prefix(root, kTextNamespace, textPrefix)) {
            why = "is not an OpenDocument text: content.xml holds something else";
            return false;
        }
        const bool hasTables = Namespace_Prefix(root, kTableNamespace, tablePrefix);
        const QName office(officePrefix);
        text_ = QName(textPrefix);
        table_ = QName(hasTables ? tablePrefix : std::string("\x01"));
        spaceCount_ = textPrefix.empty() ? "c" : textPrefix + ":c";
        const pugi::xml_node body = office.is(root.name(), "document-content") ? childNamed(root, office, "body") : pugi::xml_node();
        const pugi::xml_node text = body ? childNamed(body, office, "text") : pugi::xml_node();
        if (!text) {
            why = "has no text body in content.xml";
            return false;
        }
        b_ = &builder;
        if (!block(text, 0)) {
            why = "is nested too deeply: content.xml has more than 200 levels";
            return false;
        }
        return true;
    }

private:
    bool block(const pugi::xml_node& node, int depth)
    {
        if (depth > kMaxDepth)
            return false;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            const char* name = child.name();
            if (const char* local = text_.local(name)) {
                if (among(local, {"p", "h"})) {
                    b_->beginParagraph();
                    const bool ok = inline_(child, depth + 1);
                    b_->endParagraph();
                    if (!ok)
                        return false;
                    continue;
                }
                if (endsWith(local, "-decls") || endsWith(local, "-source") || among(local, {"tracked-changes", "note"}))
                    continue;
            } else if (!table_.local(name)) {
                continue;  // forms, drawings and other foreign content
            }
            if (!block(child, depth + 1))
                return false;
        }
        return true;
    }

    bool inline_(const pugi::xml_node& node, int depth)
    {
        if (depth > kMaxDepth)
            return false;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            const pugi::xml_node_type type = child.type();
            if (type == pugi::node_pcdata || type == pugi::node_cdata) {
                b_->text(child, true, 0, true, soleSpan(child));
                continue;
            }
            if (type != pugi::node_element)
                continue;
            const char* local = text_.local(child.name());
            if (!local) {
                b_->elementBetween();  // frames, annotations and other foreign content stand between blanks
                continue;
            }
            if (std::strcmp(local, "s") == 0) {
                const char* c = child.attribute(spaceCount_.c_str()).value();
                long count = *c ? std::strtol(c, nullptr, 10) : 1;
                count = count < 1 ? 1 : (count > kMaxSpaces ? kMaxSpaces : count);
                for (long k = 0; k < count; ++k)
                    b_->virtualChar(u' ');
            } else if (std::strcmp(local, "tab") == 0) {
                b_->virtualChar(u'\t');
            } else if (std::strcmp(local, "line-break") == 0) {
                b_->virtualChar(u'\n');
            } else if (std::strcmp(local, "note") == 0) {
                b_->elementBetween();
            } else if (among(local, {"ruby-text", "hidden-text", "soft-page-break"})) {
                continue;
            } else if (!inline_(child, depth + 1)) {
                return false;
            }
        }
        return true;
    }

    // The outermost of the spans that hold nothing but this text, one in
    // the other; none when its parent holds more.
    pugi::xml_node soleSpan(const pugi::xml_node& text) const
    {
        pugi::xml_node holder;
        for (pugi::xml_node n = text; n.parent() && n.parent().first_child() == n.parent().last_child(); n = n.parent()) {
            if (!text_.is(n.parent().name(), "span"))
                break;
            holder = n.parent();
        }
        return holder;
    }

    QName text_{"text"};
    QName table_{"table"};
    std::string spaceCount_;
    XmlStoryBuilder* b_ = nullptr;
};

}  // namespace

LoadResult Read_Open_Document(FileBytes bytes, DocumentUse use)
{
    return Read_Zipped_Xml<OpenDocumentText>(std::move(bytes), use, kPart);
}

}  // namespace vx::prjdll
