#include "platform/com/component_document.h"

#include "platform/com/document_interfaces.h"
#include "platform/com/registration.h"

#include <unicode/unistr.h>

namespace vx::com {

namespace {

BSTR wide(const std::string& utf8)
{
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    return BSTR(text.getBuffer(), static_cast<std::size_t>(text.length()));
}

// Runs `use` on the component's session interface, between CoInitialize and
// CoUninitialize.
template <typename Use>
HRESULT withSession(const std::string& progId, Use&& use)
{
    HRESULT hr = CoInitialize();
    if (FAILED(hr))
        return hr;
    CLSID clsid;
    void* out = nullptr;
    hr = CLSIDFromProgID(wide(progId), &clsid);
    if (SUCCEEDED(hr))
        hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDocumentSession, &out);
    if (SUCCEEDED(hr)) {
        auto* session = static_cast<IDocumentSession*>(out);
        hr = use(*session);
        session->Release();
    }
    CoUninitialize();
    return hr;
}

}  // namespace

HRESULT Open_Component_Document(const std::string& path, std::int16_t* status, const std::string& progId)
{
    if (!status)
        return E_POINTER;
    return withSession(progId, [&](IDocumentSession& session) { return session.OpenDocument(wide(path), status); });
}

HRESULT Component_Document_Path(const std::string& progId, std::string* path)
{
    if (!path)
        return E_POINTER;
    return withSession(progId, [&](IDocumentSession& session) {
        BSTR text;
        const HRESULT hr = session.GetDocumentPath(&text);
        path->clear();
        icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())).toUTF8String(*path);
        return hr;
    });
}

}  // namespace vx::com
