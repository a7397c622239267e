#pragma once
// A real LibreOffice Writer for the tests of one test program: started once,
// headless, with a private profile and HOME in a temporary folder, accepting
// on a pipe of its own (handed to the Writer backend through
// VERBATRIX_WRITER_PIPE), and ended through the desktop's terminate call
// (by its process group when it does not end).
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextRange.hpp>

#include <string>

namespace vx::test {

class HeadlessWriter {
public:
    // The test program's Writer, started on first use.
    static HeadlessWriter& instance();

    // Empty when Writer runs; else why it cannot (LibreOffice not installed).
    const std::string& unavailable() const { return unavailable_; }

    // Opens the document file in Writer (read only if asked) and returns it.
    css::uno::Reference<css::text::XTextDocument> load(const std::string& path, bool readOnly = false);
    // Closes every open document.
    void closeAll();
    void close(const css::uno::Reference<css::text::XTextDocument>& document);

    // The document's main text as Writer gives it (paragraphs joined by '\n').
    static std::string text(const css::uno::Reference<css::text::XTextDocument>& document);
    // The first range that reads `word`, and the text selected in the view.
    static css::uno::Reference<css::text::XTextRange> find(const css::uno::Reference<css::text::XTextDocument>& document,
                                                          const std::string& word);
    static std::string selection(const css::uno::Reference<css::text::XTextDocument>& document);

    void stop();
    ~HeadlessWriter();

private:
    HeadlessWriter();
    void start();

    std::string unavailable_;
    std::string folder_;
    int group_ = 0;  // the office's process group
    css::uno::Reference<css::frame::XDesktop2> desktop_;
};

// Cuts a UNO string to UTF-8, and back.
std::string utf8(const rtl::OUString& text);
rtl::OUString ouString(const std::string& utf8);

}  // namespace vx::test
