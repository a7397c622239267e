#include "platform/com/component_document.h"

#include "platform/com/document_interfaces.h"
#include "platform/com/registration.h"
#include "platform/file_name_text.h"

#include <unicode/unistr.h>

namespace vx::com {

HRESULT Open_Component_Document(const std::string& path, std::int16_t* status, std::string* problem)
{
    if (problem)
        problem->clear();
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
        hr = session->OpenDocument(File_Name_To_Utf16(path), status);
        void* problems = nullptr;
        if (SUCCEEDED(hr) && *status == kStatusUnreadable && problem &&
            SUCCEEDED(session->QueryInterface(IID_IDocumentProblem, &problems)) && problems) {
            BSTR text;
            if (SUCCEEDED(static_cast<IDocumentProblem*>(problems)->GetDocumentProblem(&text)))
                icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())).toUTF8String(*problem);
            static_cast<IDocumentProblem*>(problems)->Release();
        }
        session->Release();
    }
    CoUninitialize();
    return hr;
}

}  // namespace vx::com
