/*
 * Wraps the document component that is reached through COM. create initialises COM, looks up the
 * class by the program state's ProgId and makes one interface, kept as either the session or the
 * words pointer. The word methods use the words pointer and query other interfaces from it for a
 * single call each. Failures go through fail, which writes the error text into the program state
 * and releases everything, so after fail the component must be created again. Free functions find,
 * name and open the component's document.
 */
#include "process_document/document_component.h"

#include "common/program_state.h"
#include "platform/com/component_document.h"
#include "platform/com/registration.h"

#include "platform/codepage.h"

#include <QString>

#include <cstdio>

namespace vx {
namespace {

std::u16string progId(const ProgramState& st)
{
    // Each byte widens to one UTF-16 unit, so only an ASCII ProgId comes through unchanged.
    const std::string& id = st.componentProgId;
    return std::u16string(id.begin(), id.end());
}

}  // namespace

std::string Method_Error_Text(int actionCode, std::uint32_t error)
{
    const char* method = "";
    const char* action = "";
    // The action code picks the failing method and the button it served; any other code gives an
    // empty text.
    switch (actionCode) {
    case kChangeProcessWord: method = "ProcessWord"; action = "CHANGE"; break;
    case kChangeGetContext: method = "GetContext"; action = "CHANGE"; break;
    case kNextProcessWord: method = "ProcessWord"; action = "NEXT"; break;
    case kNextGetContext: method = "GetContext"; action = "NEXT"; break;
    case kCancelGetContext: method = "GetContext"; action = "CANCEL"; break;
    default: return {};
    }
    char number[16];
    // For example, error 0x80004005 gives "80004005", and the text ends with "Error =
    // 0x80004005h".
    std::snprintf(number, sizeof number, "%X", error);
    return Critical_Error_Prefix() + " " + method + " failed during " + action + " Button action. Error = 0x" +
           number + "h";
}

bool DocumentComponent::fail(int code, std::uint32_t error)
{
    // Codes whose last two digits are at most 30 go to Format_COM_Error, and the rest go to
    // Method_Error_Text; for example, 130 is formatted as a COM error and 131 as a method text.
    if (code % 100 <= 30)
        Format_COM_Error(st_, error, code);
    else
        st_.comErrorText = Method_Error_Text(code, error);
    // Releasing here means any failure leaves no interface held and COM uninitialised.
    release();
    return false;
}

bool DocumentComponent::create(int createCode, const com::IID& iid)
{
    const com::HRESULT init = com::CoInitialize();
    if (com::FAILED(init))
        return fail(createCode, static_cast<std::uint32_t>(init));
    // This is set at once, so a later failed step still makes release call CoUninitialize.
    initialised_ = true;
    com::CLSID clsid;
    const com::HRESULT lookup = com::CLSIDFromProgID(progId(st_), &clsid);
    // The lookup and creation steps report createCode plus 10 and plus 20, so the error text shows
    // which step failed.
    if (com::FAILED(lookup))
        return fail(createCode + 10, static_cast<std::uint32_t>(lookup));
    void* object = nullptr;
    const com::HRESULT made =
        com::CoCreateInstance(clsid, nullptr, com::CLSCTX_INPROC_SERVER, iid, &object);
    if (com::FAILED(made) || !object)
        return fail(createCode + 20, static_cast<std::uint32_t>(com::FAILED(made) ? made : com::E_NOINTERFACE));
    // Each create fills only one pointer: session_ for the session interface, and words_ for any
    // other iid.
    if (iid == com::IID_IDocumentSession)
        session_ = static_cast<com::IDocumentSession*>(object);
    else
        words_ = static_cast<com::IDocumentWords*>(object);
    return true;
}

void DocumentComponent::release()
{
    // words_ is released before session_, and COM is uninitialised only after both are released.
    if (words_) {
        words_->Release();
        words_ = nullptr;
    }
    if (session_) {
        session_->Release();
        session_ = nullptr;
    }
    if (initialised_) {
        com::CoUninitialize();
        initialised_ = false;
    }
}

bool DocumentComponent::processWord(std::u16string& word, const std::u16string& replacement, std::int32_t& position,
                                    std::int16_t& status, int failureCode)
{
    if (!words_)
        return fail(failureCode, static_cast<std::uint32_t>(com::E_POINTER));
    std::int16_t result = 0;
    const com::HRESULT hr = words_->ProcessWord(&word, replacement, &position, &status, &result);
    if (com::FAILED(hr))
        return fail(failureCode, static_cast<std::uint32_t>(hr));
    // A negative result from the component counts as failure even when the call succeeded. It is
    // reported as its 16-bit pattern, so -1 becomes 0xFFFF.
    if (result < 0)
        return fail(failureCode, static_cast<std::uint16_t>(result));
    return true;
}

bool DocumentComponent::getContext(std::int32_t& cursor, std::int16_t& status, std::u16string& context,
                                   int failureCode)
{
    if (!words_)
        return fail(failureCode, static_cast<std::uint32_t>(com::E_POINTER));
    std::int16_t result = 0;
    const com::HRESULT hr = words_->GetContext(&cursor, &status, &context, &result);
    if (com::FAILED(hr))
        return fail(failureCode, static_cast<std::uint32_t>(hr));
    if (result < 0)
        return fail(failureCode, static_cast<std::uint16_t>(result));
    return true;
}

bool DocumentComponent::currentWordIndex(std::int32_t& index)
{
    if (!words_)
        return false;
    void* object = nullptr;
    // The session interface is asked of the words object for this one call and released right
    // after. A missing pointer or interface gives false and leaves the error text alone.
    if (com::FAILED(words_->QueryInterface(com::IID_IDocumentSession, &object)) || !object)
        return false;
    auto* session = static_cast<com::IDocumentSession*>(object);
    std::int32_t line = 0, column = 0;
    std::int16_t status = 0;
    const com::HRESULT hr = session->GetLocation(&line, &column, &index, &status);
    session->Release();
    // The line and column are thrown away; the index passed out counts only when the call
    // succeeded with status 0.
    return com::SUCCEEDED(hr) && status == 0;
}

bool DocumentComponent::selectWords(std::int32_t index, const std::u16string& text)
{
    if (!words_)
        return false;
    void* object = nullptr;
    if (com::FAILED(words_->QueryInterface(com::IID_IDocumentRevision, &object)) || !object)
        return false;
    auto* revision = static_cast<com::IDocumentRevision*>(object);
    std::int16_t status = 0;
    const com::HRESULT hr = revision->SelectWords(index, text, &status);
    revision->Release();
    return com::SUCCEEDED(hr) && status == 0;
}

std::string DocumentComponent::documentProblem()
{
    if (!words_)
        return {};
    void* object = nullptr;
    if (com::FAILED(words_->QueryInterface(com::IID_IDocumentProblem, &object)) || !object)
        return {};
    auto* problems = static_cast<com::IDocumentProblem*>(object);
    com::BSTR text;
    const com::HRESULT hr = problems->GetDocumentProblem(&text);
    problems->Release();
    // Any failure gives an empty text, the same as no problem; the BSTR is turned into UTF-8
    // through QString.
    return com::SUCCEEDED(hr) ? QString::fromStdU16String(text).toStdString() : std::string();
}

bool Writer_Backend_Installed()
{
    std::string path;
    return com::SUCCEEDED(com::Component_Document_Path(com::kWriterProgId, &path));
}

bool Using_Writer_Backend(const ProgramState& st) { return st.componentProgId == com::kWriterProgId; }

std::string Component_Document_File(const std::string& progId)
{
    std::string path;
    if (com::FAILED(com::Component_Document_Path(progId, &path)))
        return {};
    return path;
}

std::string Component_Document_Name(const std::string& progId)
{
    const std::string path = Component_Document_File(progId);
    const std::size_t slash = path.rfind('/');
    // Keeps the part after the last '/', so "/opt/vx/doc.odt" gives "doc.odt"; a failed lookup
    // gives an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Writer_Document_Name()
{
    std::int16_t status = 0;
    if (com::FAILED(com::Open_Component_Document(std::string(), &status, nullptr, com::kWriterProgId)) ||
        (status != 0 && status != -111))
        return {};
    return Component_Document_Name(com::kWriterProgId);
}

bool Open_Document_In_Component(ProgramState& st, const std::string& path, std::int16_t& status, std::string* problem)
{
    status = 0;
    const com::HRESULT hr = com::Open_Component_Document(path, &status, problem, st.componentProgId);
    if (com::FAILED(hr)) {
        char number[16];
        std::snprintf(number, sizeof number, "%X", static_cast<std::uint32_t>(hr));
        // Only a failed HRESULT sets comErrorText here; a nonzero status returns true and is left
        // for the caller to judge.
        st.comErrorText = Critical_Error_Prefix() + " OpenDocument failed. Error = 0x" + number + "h";
        return false;
    }
    return true;
}

}  // namespace vx
