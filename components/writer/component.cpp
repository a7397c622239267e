// The Writer backend's component object and the plugin's exported factory.
// The object is a thin handle over the library's session, as in the file
// component; a failure of Writer during a call (closed, crashed) is a failed
// call at the component level.
#include "platform/com/document_interfaces.h"
#include "platform/com/registration.h"
#include "prjdll/text_codec.h"
#include "writer/writer_session.h"

#include <atomic>
#include <new>

namespace vx::writer {

namespace {

using namespace vx::com;

template <typename F>
HRESULT guarded(std::int16_t* result, F&& f)
{
    HRESULT hr = E_FAIL;
    try {
        f();
        if (result)
            *result = 0;
        return S_OK;
    } catch (const std::bad_alloc&) {
        hr = E_OUTOFMEMORY;
    } catch (const css::uno::RuntimeException&) {
        WriterSession::instance().lost();
    } catch (...) {
    }
    if (result)
        *result = -1;
    return hr;
}

class WriterComponent final : public IDocumentWords, public IDocumentSession, public IDocumentSnapshot {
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
        return guarded(result, [&] { WriterSession::instance().processWord(*word, replacement, *position, *wordStatus); });
    }

    HRESULT GetContext(std::int32_t* cursor, std::int16_t* contextStatus, BSTR* context, std::int16_t* result) override
    {
        if (!cursor || !contextStatus || !context)
            return E_POINTER;
        return guarded(result, [&] { WriterSession::instance().getContext(*cursor, *contextStatus, *context); });
    }

    // An empty path takes Writer's front text document; a path, the text
    // document open in Writer from that file.
    HRESULT OpenDocument(const BSTR& path, std::int16_t* status) override
    {
        if (!status)
            return E_POINTER;
        return guarded(nullptr, [&] { *status = WriterSession::instance().open(prjdll::utf16ToUtf8(path)); });
    }

    HRESULT OpenDocumentSnapshot(const BSTR& path, std::int16_t* status) override
    {
        if (!status)
            return E_POINTER;
        return guarded(nullptr, [&] { *status = WriterSession::instance().open(prjdll::utf16ToUtf8(path), true); });
    }

    HRESULT GetDocumentPath(BSTR* path) override
    {
        if (!path)
            return E_POINTER;
        return guarded(nullptr, [&] { *path = prjdll::utf8ToUtf16(WriterSession::instance().path()); });
    }

    HRESULT GetLocation(std::int32_t* line, std::int32_t* column, std::int32_t* wordIndex, std::int16_t* status) override
    {
        if (!line || !column || !wordIndex || !status)
            return E_POINTER;
        return guarded(nullptr, [&] { *status = WriterSession::instance().location(*line, *column, *wordIndex); });
    }

private:
    ~WriterComponent() = default;
    std::atomic<ULONG> references_{1};
};

}  // namespace

}  // namespace vx::writer

extern "C" __attribute__((visibility("default"))) vx::com::HRESULT
VxGetClassObject(const vx::com::GUID& clsid, const vx::com::GUID& iid, void** out)
{
    using namespace vx::com;
    if (!out)
        return E_POINTER;
    *out = nullptr;
    GUID ours;
    if (!ParseGuid(kWriterClsid, &ours) || !(clsid == ours))
        return CLASS_E_CLASSNOTAVAILABLE;
    auto* component = new (std::nothrow) vx::writer::WriterComponent;
    if (!component)
        return E_OUTOFMEMORY;
    const HRESULT hr = component->QueryInterface(iid, out);
    component->Release();
    return hr;
}
