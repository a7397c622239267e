#pragma once
// One text document open in Writer, as the Writer backend reads and changes
// it: its main text in one piece, and the document range of a stretch of that
// text found again with Writer's own search. Every call here is a UNO call
// into the office (about 0.1-0.2 ms each), so the backend makes them only at
// the start of a command, at found words and after an edit Writer told of.
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/util/XSearchDescriptor.hpp>
#include <com/sun/star/util/XSearchable.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>
#include <rtl/ref.hxx>

#include <cstdint>
#include <string>
#include <string_view>

namespace vx::writer {

using TextDocument = css::uno::Reference<css::text::XTextDocument>;
using TextRange = css::uno::Reference<css::text::XTextRange>;

// Writer's front text document (the desktop's current component), else its
// first open text document; empty when none is open. With a non-empty
// `path`, the open text document stored at that file, if any.
TextDocument Find_Text_Document(const css::uno::Reference<css::frame::XDesktop2>& desktop, const std::string& path);

class EditWatch;

class WriterDocument {
public:
    // Watches the document's edits from here on.
    explicit WriterDocument(TextDocument document);
    ~WriterDocument();
    WriterDocument(const WriterDocument&) = delete;
    WriterDocument& operator=(const WriterDocument&) = delete;

    // The main text with table cells in reading order: paragraphs (and cell
    // paragraphs) separated by '\n'. One call, however long the document.
    std::u16string readText() const;
    // The document was changed (by the user, or by replace()) since the text
    // was last read: no call into the office.
    bool editedSinceRead() const;
    // The file the document is stored at (empty for a new one), and the name
    // Writer shows for it.
    std::string path() const;
    std::string title() const;
    bool readOnly() const;

    // The document range of the text at [begin, begin + word.size()) of
    // `text` (the text last read), which reads `word`; empty when Writer does
    // not find it there. The search starts from the last range found, so a
    // walk forward through the document costs a few calls per word.
    TextRange rangeOf(const std::u16string& text, std::uint32_t begin, std::u16string_view word);
    // After the text changed: the next search starts from the beginning.
    void forgetPlace() { anchor_.clear(), anchorOffset_ = 0; }
    // After a replacement at `range`, whose text now ends at `end`.
    void placeAfter(const TextRange& range, std::uint32_t end) { anchor_ = range, anchorOffset_ = end; }

    // Shows the range selected in Writer's view.
    void select(const TextRange& range);
    // Replaces the range's text; the range then holds the new text. Writer
    // keeps the formatting of the range's start and records one undo step.
    void replace(const TextRange& range, const std::u16string& text) const;

private:
    TextDocument document_;
    rtl::Reference<EditWatch> watch_;
    css::uno::Reference<css::util::XSearchable> searchable_;
    css::uno::Reference<css::util::XSearchDescriptor> descriptor_;
    css::uno::Reference<css::view::XSelectionSupplier> selection_;  // the document's view
    TextRange anchor_;                 // the last range found: searches go on from its end
    std::uint32_t anchorOffset_ = 0;   // the same place in the text
};

}  // namespace vx::writer
