/*
 * Finds a Writer text document and wraps it for reading, searching, selecting and replacing, every
 * step being a UNO call into the office. Find_Text_Document picks the document, and WriterDocument
 * starts an EditWatch at construction and stops it at destruction; readText clears the watch's
 * flag before it reads. rangeOf and placeAfter share an anchor, a found range with its offset in
 * the last text read, so each search goes forward from there, and forgetPlace sends the next
 * search back to the document's start.
 */
#include "writer/writer_document.h"

#include "writer/writer_edit_watch.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/frame/XTitle.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <osl/file.hxx>

namespace vx::writer {

using namespace css;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

std::string utf8(const rtl::OUString& text)
{
    return rtl::OUStringToOString(text, RTL_TEXTENCODING_UTF8).getStr();
}

// sal_Unicode is a 16-bit integer type of its own outside LibreOffice.
rtl::OUString ouString(std::u16string_view text)
{
    // The length is passed explicitly, so the view need not end in a null character.
    return rtl::OUString(reinterpret_cast<const sal_Unicode*>(text.data()), static_cast<sal_Int32>(text.size()));
}

std::u16string_view view(const rtl::OUString& text)
{
    // The view borrows the OUString's buffer, so it must be copied before that string is
    // destroyed, as readText does.
    return {reinterpret_cast<const char16_t*>(text.getStr()), static_cast<std::size_t>(text.getLength())};
}

rtl::OUString fileUrl(const std::string& path)
{
    rtl::OUString url;
    // When the conversion fails, url stays empty.
    osl::FileBase::getFileURLFromSystemPath(rtl::OStringToOUString(path.c_str(), RTL_TEXTENCODING_UTF8), url);
    return url;
}

bool storedAt(const TextDocument& document, const rtl::OUString& url)
{
    Reference<frame::XStorable> storable(document, UNO_QUERY);
    // Checking hasLocation first keeps never-saved documents from matching any path; the URLs are
    // compared as exact strings.
    return storable.is() && storable->hasLocation() && storable->getLocation() == url;
}

}  // namespace

TextDocument Find_Text_Document(const Reference<frame::XDesktop2>& desktop, const std::string& path)
{
    const rtl::OUString url = path.empty() ? rtl::OUString() : fileUrl(path);
    // With no path, the front component wins only if it is a text document; otherwise the first
    // text document the desktop enumerates is taken.
    if (path.empty()) {
        TextDocument front(desktop->getCurrentComponent(), UNO_QUERY);
        if (front.is())
            return front;
    }
    Reference<container::XEnumeration> open = desktop->getComponents()->createEnumeration();
    while (open->hasMoreElements()) {
        TextDocument document(open->nextElement(), UNO_QUERY);
        if (document.is() && (path.empty() || storedAt(document, url)))
            return document;
    }
    return {};
}

WriterDocument::WriterDocument(TextDocument document) : document_(std::move(document)), watch_(new EditWatch)
{
    watch_->start(Reference<util::XModifyBroadcaster>(document_, UNO_QUERY));
}

WriterDocument::~WriterDocument() { watch_->stop(); }

bool WriterDocument::editedSinceRead() const { return watch_->edited(); }

std::u16string WriterDocument::readText() const
{
    // What is read takes in every edit notified before: an edit notified
    // while Writer hands the text over is read again next time.
    watch_->clear();
    const rtl::OUString text = document_->getText()->getString();
    return std::u16string(view(text));
}

std::string WriterDocument::path() const
{
    Reference<frame::XStorable> storable(document_, UNO_QUERY);
    if (!storable.is() || !storable->hasLocation())
        return {};
    rtl::OUString path;
    if (osl::FileBase::getSystemPathFromFileURL(storable->getLocation(), path) != osl::FileBase::E_None)
        return {};
    return utf8(path);
}

std::string WriterDocument::title() const
{
    Reference<frame::XTitle> title(document_, UNO_QUERY);
    return title.is() ? utf8(title->getTitle()) : std::string();
}

bool WriterDocument::readOnly() const
{
    Reference<frame::XStorable> storable(document_, UNO_QUERY);
    return !storable.is() || storable->isReadonly();
}

TextRange WriterDocument::rangeOf(const std::u16string& text, std::uint32_t begin, std::u16string_view word)
{
    if (word.empty())
        return {};
    // Writer only searches forward from the anchor, so a wanted offset before it starts over from
    // the document's start.
    if (!anchor_.is() || begin < anchorOffset_)
        forgetPlace();
    // Writer's search from the anchor meets every occurrence of the word in
    // turn, as a plain left-to-right scan of the text does: count the ones
    // before the wanted one.
    int skips = 0;
    // Occurrences are stepped past by the word's full length, so overlapping ones are not counted.
    // For example, with "a cat, a cat", the anchor at 0, "cat" and begin 9, the first find lands
    // at 2 (skips becomes 1) and the next at 9, so findNext runs twice. A find past begin means
    // begin does not start an occurrence.
    for (std::size_t at = anchorOffset_;; ++skips) {
        at = text.find(word, at);
        if (at == std::u16string::npos || at > begin)
            return {};
        if (at == begin)
            break;
        at += word.size();
    }
    if (!searchable_.is()) {
        // The descriptor is built once per document: case-sensitive, literal and not whole-word,
        // so it matches what the plain find above counts.
        searchable_.set(document_, UNO_QUERY_THROW);
        descriptor_ = searchable_->createSearchDescriptor();
        Reference<beans::XPropertySet> options(descriptor_, UNO_QUERY_THROW);
        options->setPropertyValue("SearchCaseSensitive", uno::Any(true));
        options->setPropertyValue("SearchRegularExpression", uno::Any(false));
        options->setPropertyValue("SearchWords", uno::Any(false));
    }
    descriptor_->setSearchString(ouString(word));
    // Writer searches on from the end of the range it is given; what it finds
    // reads the search string, so one call per occurrence is all it takes.
    Reference<uno::XInterface> from = anchor_.is() ? Reference<uno::XInterface>(anchor_)
                                                   : Reference<uno::XInterface>(document_->getText()->getStart());
    TextRange found;
    // This runs skips + 1 times, each call going on from the range found before.
    for (int i = 0; i <= skips; ++i) {
        found.set(searchable_->findNext(from, descriptor_), UNO_QUERY);
        if (!found.is()) {
            // When Writer finds fewer occurrences than the scan did, the anchor is dropped, so the
            // next search starts from the beginning.
            forgetPlace();
            return {};
        }
        from = found;
    }
    // The anchor now ends at the end of the found word in the text.
    placeAfter(found, begin + static_cast<std::uint32_t>(word.size()));
    return found;
}

void WriterDocument::select(const TextRange& range)
{
    if (!selection_.is())
        selection_.set(document_->getCurrentController(), UNO_QUERY);
    // A document with no controller has no view to select in.
    if (!selection_.is())
        return;
    try {
        selection_->select(uno::Any(range));
    } catch (const lang::DisposedException&) {
        // The view was closed and another one shows the document now.
        selection_.set(document_->getCurrentController(), UNO_QUERY);
        // The select is tried once more, on the controller showing the document now.
        if (selection_.is())
            selection_->select(uno::Any(range));
    }
}

void WriterDocument::replace(const TextRange& range, const std::u16string& text) const { range->setString(ouString(text)); }

}  // namespace vx::writer
