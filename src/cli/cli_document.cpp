/*
 * Wraps the document component behind ComponentDocument. Impl creates the component by program id
 * and opens either a named file or Writer's current document. The public methods then walk the
 * document one word per call: next asks for the following word, and locate and context ask about
 * that same current word. Impl owns every interface pointer and the component-layer
 * initialisation, and its destructor gives them all back, also when a constructor throws after
 * impl_ was made.
 */
#include "cli/cli_document.h"

#include "cli/cli_session.h"
#include "common/module_trace.h"
#include "platform/com/com.h"
#include "platform/com/document_interfaces.h"
#include "platform/com/registration.h"
#include "platform/file_name_text.h"

#include <unicode/unistr.h>

#include <filesystem>

namespace vx::cli {
namespace {

using namespace vx::com;

// Converts the UTF-8 through ICU and copies the UTF-16 units out while the UnicodeString still
// owns its buffer.
std::u16string utf16(const std::string& utf8)
{
    const icu::UnicodeString s = icu::UnicodeString::fromUTF8(utf8);
    return std::u16string(reinterpret_cast<const char16_t*>(s.getBuffer()), static_cast<size_t>(s.length()));
}

// Formats the HRESULT's bits as unsigned hexadecimal for messages; 16 bytes hold the prefix, eight
// digits and the terminator.
std::string hex(HRESULT hr)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%X", static_cast<unsigned>(hr));
    return buffer;
}

}  // namespace

// Holds one reference on each interface it obtained. After create, words and session are non-null
// or an exception was thrown, while snapshot may stay null.
struct ComponentDocument::Impl {
    IDocumentWords* words = nullptr;
    IDocumentSession* session = nullptr;
    IDocumentSnapshot* snapshot = nullptr;  // null: a component without snapshots
    std::int32_t position = 0;
    std::int32_t cursor = 0;
    bool initialized = false;
    const BSTR noReplacement;

    // Releases in the reverse order of acquisition, and calls CoUninitialize only when
    // CoInitialize succeeded, so a throw partway through create leaves nothing held.
    ~Impl()
    {
        if (snapshot)
            snapshot->Release();
        if (session)
            session->Release();
        if (words)
            words->Release();
        if (initialized)
            CoUninitialize();
    }

    // Only the Writer program id turns a failed creation into the "unavailable" message; for other
    // components the failure carries the HRESULT. The snapshot interface is requested last, and a
    // component without it is not an error.
    void create(const char* progId, const std::string& unavailable)
    {
        if (FAILED(CoInitialize()))
            throw CliError("The component layer could not be initialised.");
        initialized = true;
        CLSID clsid;
        if (FAILED(CLSIDFromProgID(utf16(progId), &clsid)))
            throw CliError(unavailable);
        const HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDocumentWords,
                                            reinterpret_cast<void**>(&words));
        if (FAILED(hr) && progId == std::string(kWriterProgId))
            throw CliError(unavailable);  // registered, but LibreOffice is gone
        if (FAILED(hr) || !words)
            throw CliError("The document component could not be created (" + hex(hr) + ").");
        if (FAILED(words->QueryInterface(IID_IDocumentSession, reinterpret_cast<void**>(&session))) || !session)
            throw CliError("The document component cannot open documents by name.");
        if (FAILED(words->QueryInterface(IID_IDocumentSnapshot, reinterpret_cast<void**>(&snapshot))))
            snapshot = nullptr;
    }

    // Returns the component's status for the opened document, which the constructors compare with
    // kStatusUnreadable and kStatusNoDocument. With the empty path of the Writer constructor, a
    // failure is named as LibreOffice Writer's.
    std::int16_t open(const std::string& path)
    {
        std::int16_t status = 0;
        // The scan changes nothing, so it reads the document as it is now,
        // without watching the file for changes before every word. The name
        // goes as its bytes, so that the exact file opens.
        const std::u16string name = File_Name_To_Utf16(path);
        const HRESULT hr = snapshot ? snapshot->OpenDocumentSnapshot(name, &status) : session->OpenDocument(name, &status);
        if (FAILED(hr))
            throw CliError((path.empty() ? std::string("LibreOffice Writer") : Printable_File_Name(path)) +
                           ": the document component failed.");
        return status;
    }

    // The component's own sentence on why the document cannot be read, or
    // `otherwise` when it gives none.
    std::string problem(const std::string& otherwise) const
    {
        IDocumentProblem* problems = nullptr;
        BSTR text;
        // text stays empty when the component lacks IDocumentProblem or the call fails, and then
        // `otherwise` is returned.
        if (SUCCEEDED(words->QueryInterface(IID_IDocumentProblem, reinterpret_cast<void**>(&problems))) && problems) {
            if (FAILED(problems->GetDocumentProblem(&text)))
                text.clear();
            problems->Release();
        }
        if (text.empty())
            return otherwise;
        std::string out;
        icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())).toUTF8String(out);
        return out;
    }
};

// The component is created before the file is checked, so a missing registration is reported even
// for a missing file. exists with an error code also answers false when the file cannot be
// examined.
ComponentDocument::ComponentDocument(const std::string& path) : impl_(std::make_unique<Impl>())
{
    impl_->create(kDocumentProgId, "The document component is not registered. Run verbatrix-install.");
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::path(path), error))
        throw CliError(path + ": the file does not exist.");
    if (impl_->open(path) == kStatusUnreadable)
        throw CliError(impl_->problem(Printable_File_Name(path) + ": not a readable .txt, .md, .docx or .odt document."));
}

ComponentDocument::ComponentDocument(InWriter) : impl_(std::make_unique<Impl>())
{
    impl_->create(kWriterProgId, "LibreOffice Writer is not installed.");
    // Opens with an empty name. Of the statuses, only "no document" and "unreadable" are refused,
    // each with the component's own reason when it gives one.
    switch (impl_->open(std::string())) {
    case kStatusNoDocument: throw CliError(impl_->problem("LibreOffice Writer is not running."));
    case kStatusUnreadable: throw CliError(impl_->problem("LibreOffice Writer has no text document open."));
    default: break;
    }
}

std::string ComponentDocument::path()
{
    BSTR text;
    // An empty string comes back when the session cannot give the path.
    if (FAILED(impl_->session->GetDocumentPath(&text)))
        return {};
    return File_Name_From_Utf16(text);
}

ComponentDocument::~ComponentDocument() = default;

bool ComponentDocument::next(WalkedWord& word)
{
    // The word goes straight into the caller's text, whose room is kept from
    // one word to the next.
    std::int16_t status = 0, result = 0;
    // A failed call and a negative result both stop the scan with an error, not with the end of
    // the document.
    if (FAILED(impl_->words->ProcessWord(&word.text, impl_->noReplacement, &impl_->position, &status, &result)) ||
        result < 0)
        throw CliError("the document component failed while reading the document.");
    // Either status ends the walk normally, with false.
    if (status == kStatusNoDocument || status == -121)
        return false;
    // The location is cleared so that a word never carries the previous word's place; locate fills
    // it in on request.
    word.line = word.column = word.index = 0;
    return true;
}

void ComponentDocument::locate(WalkedWord& word)
{
    std::int16_t located = 0;
    std::int32_t line = 0, column = 0, index = 0;
    // The fields change only when the call succeeds and reports located as 0; otherwise they keep
    // the zeros that next set.
    if (SUCCEEDED(impl_->session->GetLocation(&line, &column, &index, &located)) && located == 0) {
        word.line = line;
        word.column = column;
        word.index = index;
    }
}

void ComponentDocument::context(std::u16string& text, std::size_t* offset)
{
    std::int16_t status = 1, result = 0;  // reports the word without choosing it
    std::int32_t cursor = 0;
    if (FAILED(impl_->words->GetContext(&cursor, &status, &text, &result)) || result < 0) {
        text.clear();
        return;
    }
    if (offset)
        *offset = status > 0 ? static_cast<std::size_t>(status - 1) : text.size();
}

}  // namespace vx::cli
