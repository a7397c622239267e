#include "platform/com/component_document.h"

#include "platform/com/document_interfaces.h"
#include "platform/com/registration.h"

#include <unicode/unistr.h>

namespace vx::com {

HRESULT Open_Component_Document(const std::string& path, std::int16_t* status)
{
    if (!status)
        return E_POINTER;
    HRESULT hr = CoInitialize();
    if (FAILED(hr))
        return hr;
    CLSID clsid;
    void* out = nullptr;
    hr = CLSIDFromProgID(u"prjdll.clsdll", &clsid);
    if (SUCCEEDED(hr))
        hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDocumentSession, &out);
    if (SUCCEEDED(hr)) {
        auto* session = static_cast<IDocumentSession*>(out);
        const icu::UnicodeString wide = icu::UnicodeString::fromUTF8(path);
        hr = session->OpenDocument(BSTR(wide.getBuffer(), static_cast<std::size_t>(wide.length())), status);
        session->Release();
    }
    CoUninitialize();
    return hr;
}

}  // namespace vx::com
