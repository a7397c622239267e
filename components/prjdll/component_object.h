/*
 * ComponentObject is a reference-counted COM object that forwards each interface call to
 * Session::instance() and turns the outcome into an HRESULT. create() checks the class id, makes
 * the object with one reference and asks it for the interface. It then drops that first reference,
 * so the caller's is the only one left. Every method checks its out pointers first and runs the
 * session call through guarded(), which gives S_OK, E_OUTOFMEMORY for std::bad_alloc, or E_FAIL
 * for any other exception.
 */
#pragma once
// The component object that both document backends hand out: a thin COM
// handle over the library's session, which outlives every object. `Session`
// gives instance(), open(path, snapshot), path(), problem(), processWord,
// getContext, location() and selectWords(); `Session::failed()` hears of a
// call that failed with an exception before the call reports E_FAIL.
#include "document_text/text_codec.h"
#include "platform/com/document_interfaces.h"
#include "platform/file_name_text.h"

#include <atomic>
#include <new>

namespace vx::prjdll {

template <typename Session>
class ComponentObject final : public com::IDocumentWords,
                              public com::IDocumentSession,
                              public com::IDocumentSnapshot,
                              public com::IDocumentRevision,
                              public com::IDocumentProblem {
public:
    using HRESULT = com::HRESULT;
    using BSTR = com::BSTR;

    // Creates an object for `clsid` when it is `ours` and hands out `iid`.
    static HRESULT create(const com::GUID& clsid, const char* ours, const com::GUID& iid, void** out)
    {
        // Out is cleared before any later failure, so the caller never reads a stale pointer.
        if (!out)
            return com::E_POINTER;
        *out = nullptr;
        com::GUID guid;
        // `ours` is the class id as text; a string that does not parse refuses the class just as a
        // different id does.
        if (!com::ParseGuid(ours, &guid) || !(clsid == guid))
            return com::CLASS_E_CLASSNOTAVAILABLE;
        auto* object = new (std::nothrow) ComponentObject;
        if (!object)
            return com::E_OUTOFMEMORY;
        // On success QueryInterface adds a reference, making two; the Release below brings it back
        // to one, held by the caller. On failure that Release drops the count to zero and deletes
        // the object.
        const HRESULT hr = object->QueryInterface(iid, out);
        object->Release();
        return hr;
    }

    HRESULT QueryInterface(const com::IID& iid, void** out) override
    {
        if (!out)
            return com::E_POINTER;
        // IUnknown is answered through IDocumentWords, so every request for IUnknown gets the same
        // pointer.
        if (iid == com::IID_IUnknown || iid == com::IID_IDocumentWords)
            *out = static_cast<com::IDocumentWords*>(this);
        else if (iid == com::IID_IDocumentSession)
            *out = static_cast<com::IDocumentSession*>(this);
        else if (iid == com::IID_IDocumentSnapshot)
            *out = static_cast<com::IDocumentSnapshot*>(this);
        else if (iid == com::IID_IDocumentRevision)
            *out = static_cast<com::IDocumentRevision*>(this);
        else if (iid == com::IID_IDocumentProblem)
            *out = static_cast<com::IDocumentProblem*>(this);
        else {
            *out = nullptr;
            return com::E_NOINTERFACE;
        }
        // Each interface handed out carries its own reference, which the caller must release.
        AddRef();
        return com::S_OK;
    }
    com::ULONG AddRef() override { return ++references_; }
    com::ULONG Release() override
    {
        const com::ULONG left = --references_;
        // The last release deletes the object; the private destructor keeps it from being made on
        // the stack or deleted any other way.
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT ProcessWord(BSTR* word, const BSTR& replacement, std::int32_t* position, std::int16_t* wordStatus,
                        std::int16_t* result) override
    {
        if (!word || !position || !wordStatus)
            return com::E_POINTER;
        // `result` is optional, while word, position and wordStatus are read and written in place
        // by the session.
        return guarded(result, [&] { Session::instance().processWord(*word, replacement, *position, *wordStatus); });
    }

    HRESULT GetContext(std::int32_t* cursor, std::int16_t* contextStatus, BSTR* context, std::int16_t* result) override
    {
        if (!cursor || !contextStatus || !context)
            return com::E_POINTER;
        return guarded(result, [&] { Session::instance().getContext(*cursor, *contextStatus, *context); });
    }

    HRESULT OpenDocument(const BSTR& path, std::int16_t* status) override
    {
        if (!status)
            return com::E_POINTER;
        // The BSTR path becomes a file name before the session opens it. The open status goes back
        // through *status, while the HRESULT only tells whether the call threw.
        return guarded(nullptr, [&] { *status = Session::instance().open(File_Name_From_Utf16(path)); });
    }

    HRESULT OpenDocumentSnapshot(const BSTR& path, std::int16_t* status) override
    {
        if (!status)
            return com::E_POINTER;
        // The same as OpenDocument, but the session opens the file as a snapshot.
        return guarded(nullptr, [&] { *status = Session::instance().open(File_Name_From_Utf16(path), true); });
    }

    HRESULT GetDocumentPath(BSTR* path) override
    {
        if (!path)
            return com::E_POINTER;
        return guarded(nullptr, [&] { *path = File_Name_To_Utf16(Session::instance().path()); });
    }

    HRESULT GetDocumentProblem(BSTR* text) override
    {
        if (!text)
            return com::E_POINTER;
        return guarded(nullptr, [&] { *text = document_text::utf8ToUtf16(Session::instance().problem()); });
    }

    HRESULT GetLocation(std::int32_t* line, std::int32_t* column, std::int32_t* wordIndex, std::int16_t* status) override
    {
        if (!line || !column || !wordIndex || !status)
            return com::E_POINTER;
        return guarded(nullptr, [&] { *status = Session::instance().location(*line, *column, *wordIndex); });
    }

    HRESULT SelectWords(std::int32_t wordIndex, const BSTR& text, std::int16_t* status) override
    {
        if (!status)
            return com::E_POINTER;
        return guarded(nullptr, [&] { *status = Session::instance().selectWords(wordIndex, text); });
    }

private:
    ~ComponentObject() = default;

    // Runs a session call; an exception becomes a failed call (result -1).
    template <typename F>
    static HRESULT guarded(std::int16_t* result, F&& f)
    {
        // Session::failed() hears of any exception except std::bad_alloc, which is reported only
        // as E_OUTOFMEMORY.
        HRESULT hr = com::E_FAIL;
        try {
            f();
            if (result)
                *result = 0;
            return com::S_OK;
        } catch (const std::bad_alloc&) {
            hr = com::E_OUTOFMEMORY;
        } catch (...) {
            Session::failed();
        }
        if (result)
            *result = -1;
        return hr;
    }

    // Starts at 1 for the reference create() holds while it queries the object.
    std::atomic<com::ULONG> references_{1};
};

}  // namespace vx::prjdll
