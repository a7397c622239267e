// The document component object and the library's exported factory. The
// object is a thin handle: what it knows of the document lives in the
// library's session, which outlives every object.
#include "document_session.h"
#include "platform/com/document_interfaces.h"
#include "platform/com/registration.h"
#include "document_text/text_codec.h"
#include "platform/file_name_text.h"

#include <atomic>
#include <new>

namespace vx::prjdll {

using namespace document_text;

namespace {

using namespace vx::com;

template <typename F>
HRESULT guarded(std::int16_t* result, F&& f)
{
    try {
        f();
        if (result)
            *result = 0;
        return S_OK;
    } catch (const std::bad_alloc&) {
        if (result)
            *result = -1;
        return E_OUTOFMEMORY;
    } catch (...) {
        if (result)
            *result = -1;
        return E_FAIL;
    }
}

class DocumentComponent final : public IDocumentWords,
                                public IDocumentSession,
                                public IDocumentSnapshot,
                                public IDocumentRevision,
                                public IDocumentProblem {
public:
    HRESULT QueryInterface(const IID& iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IDocumentWords)
            *out = static_cast<IDocumentWords*>(this);
        else if (iid == IID_IDocumentSession)
            *out = static_cast<IDocumentSession*>(this);
        else if (iid == IID_IDocumentSnapshot)
            *out = static_cast<IDocumentSnapshot*>(this);
        else if (iid == IID_IDocumentRevision)
            *out = static_cast<IDocumentRevision*>(this);
        else if (iid == IID_IDocumentProblem)
            *out = static_cast<IDocumentProblem*>(this);
        else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++references_; }
    ULONG Release() override
    {
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT ProcessWord(BSTR* word, const BSTR& replacement, std::int32_t* position, std::int16_t* wordStatus,
                        std::int16_t* result) override
    {
        if (!word || !position || !wordStatus)
            return E_POINTER;
        return guarded(result, [&] { DocumentSession::instance().processWord(*word, replacement, *position, *wordStatus); });
    }

    HRESULT GetContext(std::int32_t* cursor, std::int16_t* contextStatus, BSTR* context, std::int16_t* result) override
    {
        if (!cursor || !contextStatus || !context)
            return E_POINTER;
        return guarded(result, [&] { DocumentSession::instance().getContext(*cursor, *contextStatus, *context); });
    }

    HRESULT OpenDocument(const BSTR& path, std::int16_t* status) override
    {
        if (!status)
            return E_POINTER;
        return guarded(nullptr, [&] { *status = DocumentSession::instance().open(File_Name_From_Utf16(path)); });
    }

    HRESULT OpenDocumentSnapshot(const BSTR& path, std::int16_t* status) override
    {
        if (!status)
            return E_POINTER;
        return guarded(nullptr, [&] { *status = DocumentSession::instance().open(File_Name_From_Utf16(path), true); });
    }

    HRESULT GetDocumentPath(BSTR* path) override
    {
        if (!path)
            return E_POINTER;
        return guarded(nullptr, [&] { *path = File_Name_To_Utf16(DocumentSession::instance().path()); });
    }

    HRESULT GetDocumentProblem(BSTR* text) override
    {
        if (!text)
            return E_POINTER;
        return guarded(nullptr, [&] { *text = utf8ToUtf16(DocumentSession::instance().problem()); });
    }

    HRESULT GetLocation(std::int32_t* line, std::int32_t* column, std::int32_t* wordIndex, std::int16_t* status) override
    {
        if (!line || !column || !wordIndex || !status)
            return E_POINTER;
        return guarded(nullptr, [&] { *status = DocumentSession::instance().location(*line, *column, *wordIndex); });
    }

    HRESULT SelectWords(std::int32_t wordIndex, const BSTR& text, std::int16_t* status) override
    {
        if (!status)
            return E_POINTER;
        return guarded(nullptr, [&] { *status = DocumentSession::instance().selectWords(wordIndex, text); });
    }

private:
    ~DocumentComponent() = default;
    std::atomic<ULONG> references_{1};
};

}  // namespace

}  // namespace vx::prjdll

// Creates a document component and hands out the asked interface.
extern "C" __attribute__((visibility("default"))) vx::com::HRESULT
VxGetClassObject(const vx::com::GUID& clsid, const vx::com::GUID& iid, void** out)
{
    using namespace vx::com;
    if (!out)
        return E_POINTER;
    *out = nullptr;
    GUID ours;
    if (!ParseGuid(kDocumentClsid, &ours) || !(clsid == ours))
        return CLASS_E_CLASSNOTAVAILABLE;
    vx::prjdll::DocumentComponent* component = new (std::nothrow) vx::prjdll::DocumentComponent;
    if (!component)
        return E_OUTOFMEMORY;
    const HRESULT hr = component->QueryInterface(iid, out);
    component->Release();
    return hr;
}
