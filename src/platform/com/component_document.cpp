/*
 * Hands a document to the document component, or asks which one it has open, by creating the
 * component anew for each call. withSession brackets each request: it initializes activation,
 * looks up the ProgID, creates the component for IDocumentSession, runs the request, releases the
 * session and uninitializes again. problemOf is an optional extra: it asks the same object for
 * IDocumentProblem and answers with an empty sentence when the component lacks it.
 */
#include "platform/com/component_document.h"

#include "platform/com/document_interfaces.h"
#include "platform/file_name_text.h"

#include <unicode/unistr.h>

namespace vx::com {

namespace {

std::string utf8(const BSTR& text)
{
    std::string out;
    icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())).toUTF8String(out);
    return out;
}

// Runs `use` on the component's session interface, between CoInitialize and
// CoUninitialize.
template <typename Use>
HRESULT withSession(const std::string& progId, Use&& use)
{
    // A nested call answers S_FALSE, which still counts as success; every path past this check
    // reaches the matching CoUninitialize below.
    HRESULT hr = CoInitialize();
    if (FAILED(hr))
        return hr;
    CLSID clsid;
    void* out = nullptr;
    // Each byte of the ProgID becomes one UTF-16 unit; CLSIDFromProgID accepts only printable
    // ASCII, so nothing more is needed.
    hr = CLSIDFromProgID(BSTR(progId.begin(), progId.end()), &clsid);
    if (SUCCEEDED(hr))
        hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDocumentSession, &out);
    if (SUCCEEDED(hr)) {
        auto* session = static_cast<IDocumentSession*>(out);
        // The result of the request becomes the result of withSession; the session is released
        // exactly once, whatever the request answered.
        hr = use(*session);
        session->Release();
    }
    CoUninitialize();
    return hr;
}

// The component's sentence on why its document cannot be read; empty when it
// gives none.
std::string problemOf(IDocumentSession& session)
{
    void* problems = nullptr;
    std::string text;
    // A component without IDocumentProblem, or one answering with a null pointer, gives an empty
    // sentence rather than an error.
    if (FAILED(session.QueryInterface(IID_IDocumentProblem, &problems)) || !problems)
        return text;
    BSTR why;
    if (SUCCEEDED(static_cast<IDocumentProblem*>(problems)->GetDocumentProblem(&why)))
        text = utf8(why);
    static_cast<IDocumentProblem*>(problems)->Release();
    return text;
}

}  // namespace

HRESULT Open_Component_Document(const std::string& path, std::int16_t* status, std::string* problem,
                                const std::string& progId)
{
    // Cleared before anything can fail, so a failing call leaves no sentence from an earlier one.
    if (problem)
        problem->clear();
    if (!status)
        return E_POINTER;
    return withSession(progId, [&](IDocumentSession& session) {
        const HRESULT hr = session.OpenDocument(File_Name_To_Utf16(path), status);
        // The sentence is asked for only after a successful open that reported -103 or -101.
        if (SUCCEEDED(hr) && problem && (*status == kStatusUnreadable || *status == kStatusNoDocument))
            *problem = problemOf(session);
        return hr;
    });
}

HRESULT Component_Document_Path(const std::string& progId, std::string* path)
{
    if (!path)
        return E_POINTER;
    return withSession(progId, [&](IDocumentSession& session) {
        BSTR text;
        const HRESULT hr = session.GetDocumentPath(&text);
        *path = File_Name_From_Utf16(text);
        return hr;
    });
}

}  // namespace vx::com
