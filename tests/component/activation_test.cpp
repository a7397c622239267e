// Component activation: the registered library is found, loaded once and
// kept; every failing step gives its HRESULT and its Critical Error! text.
#include "common/installation.h"
#include "platform/com/component_document.h"
#include "component/component_client.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <zip.h>

namespace vx::test {
namespace {

using namespace vx::com;

TEST(ActivationTest, TheInstalledRegistrationCreatesTheComponent)
{
    TempProgramFolder program;  // laid out and registered by the installer
    SetRegistryPath(program.registryPath());
    // The second call returns S_FALSE; the two CoUninitialize calls below balance both.
    EXPECT_EQ(CoInitialize(), S_OK);
    EXPECT_EQ(CoInitialize(), S_FALSE);
    CLSID clsid;
    ASSERT_EQ(CLSIDFromProgID(u"prjdll.clsdll", &clsid), S_OK);
    // The ProgID written by the installer must name the document class.
    EXPECT_EQ(GuidText(clsid), kDocumentClsid);
    void* out = nullptr;
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDocumentWords, &out), S_OK);
    auto* words = static_cast<IDocumentWords*>(out);
    void* session = nullptr;
    EXPECT_EQ(words->QueryInterface(IID_IDocumentSession, &session), S_OK);
    // Preset non-null to show a refused QueryInterface clears the out pointer.
    void* none = reinterpret_cast<void*>(1);
    EXPECT_EQ(words->QueryInterface(IID{1, 2, 3, {4}}, &none), E_NOINTERFACE);
    EXPECT_EQ(none, nullptr);
    static_cast<IDocumentSession*>(session)->Release();
    // The session reference is released first, so this Release drops the last one and returns 0.
    EXPECT_EQ(words->Release(), 0u);
    CoUninitialize();
    CoUninitialize();
    // Resets the registry path so later tests do not read this registry.
    SetRegistryPath("");
}

// A command of the program: create, use, release, uninitialize.
TEST(ActivationTest, TwoCommandsInARowGoOnWhereTheFirstStopped)
{
    ComponentFolder folder;
    const std::string path = folder.path("story.txt");
    writeFile(path, "Their going to effect the result. Then there was one more.");
    std::int32_t position = 0, cursor = 0;
    {
        Component first;
        ASSERT_EQ(first.open(path), 0);
        // The first two calls give "Their " and "going ".
        first.next(position);
        first.next(position);
        // position now stands after the third word, and the next creation continues from it.
        EXPECT_EQ(first.next(position).text, "to ");
    }
    {
        Component second;  // the library was kept with what it knows
        EXPECT_EQ(second.documentPath(), path);
        // First text line, column 13 where "to" starts, word index 2 counted from 0.
        EXPECT_EQ(second.location(), "1:13#2");
        EXPECT_EQ(second.context(cursor).text, "Their going to effect the result.");
        EXPECT_EQ(second.next(position).text, "effect ");
    }
    {
        Component third;
        // replace sends "affect " with position 0 and word status 1, the Change Word path.
        EXPECT_EQ(third.replace("affect", position).status, 1);
        EXPECT_EQ(third.next(position).text, "the ");
    }
    // The change reaches the file itself.
    EXPECT_EQ(readFile(path), "Their going to affect the result. Then there was one more.");
}

TEST(ActivationTest, TheProgramHandsTheDocumentToTheComponent)
{
    ComponentFolder folder;
    // The file name holds UTF-8 bytes, sent as they stand.
    const std::string path = folder.path("r\xC3\xA9sum\xC3\xA9.txt");
    writeFile(path, "Your the best person for the job, their is no doubt.");
    std::int16_t status = 99;
    ASSERT_EQ(Open_Component_Document(path, &status), S_OK);
    EXPECT_EQ(status, 0);
    Component c;
    EXPECT_EQ(c.documentPath(), path);
    std::int32_t position = 0;
    EXPECT_EQ(c.next(position).text, "Your ");
    // An empty path gives kStatusNoDocument and clears the component's document path.
    ASSERT_EQ(Open_Component_Document("", &status), S_OK);
    EXPECT_EQ(status, kStatusNoDocument);
    EXPECT_EQ(c.documentPath(), "");
    // Without a registration the activation step's failure comes back.
    std::filesystem::remove(folder.registry());
    // With no registry file the ProgID step fails.
    EXPECT_EQ(Open_Component_Document(path, &status), CO_E_CLASSSTRING);
}

// Runs the activation steps and returns the first failure with its step.
HRESULT activate(void* reserved, const std::u16string& progId, IUnknown* outer, const IID& iid, bool initialize, int* step)
{
    *step = 10;
    // step is set before each call, 10, 20, then 30, so a failure leaves the step it came from.
    HRESULT hr = initialize ? CoInitialize(reserved) : S_OK;
    if (FAILED(hr))
        return hr;
    *step = 20;
    CLSID clsid;
    hr = CLSIDFromProgID(progId, &clsid);
    // A failed ProgID lookup skips creation but still reaches CoUninitialize below.
    if (SUCCEEDED(hr)) {
        *step = 30;
        void* out = nullptr;
        hr = CoCreateInstance(clsid, outer, CLSCTX_INPROC_SERVER, iid, &out);
        // A created object is released at once; on failure the out pointer must stay null.
        if (SUCCEEDED(hr))
            static_cast<IUnknown*>(out)->Release();
        else
            EXPECT_EQ(out, nullptr);
    }
    // Uninitializes only when this call initialized.
    if (initialize)
        CoUninitialize();
    return hr;
}

TEST(ActivationTest, EachFailureGivesItsResultAndCriticalErrorText)
{
    ComponentFolder folder;
    Dl_info zipLibrary{};
    // dladdr finds the shared library holding zip_open, a real library that has no component
    // factory.
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&zip_open), &zipLibrary), 0);
    const std::string notALibrary = folder.path("notes.so");
    // A file with a library's name but plain text inside.
    writeFile(notALibrary, "not a shared library");

    // Registers the document class at `library` (empty: no class entry).
    auto registerAt = [&](const std::string& library) {
        RegistryFile registry(folder.registry());
        registry.setValue(kDocumentProgId, "CLSID", kDocumentClsid);
        if (!library.empty())
            registry.setValue(std::string("CLSID\\") + kDocumentClsid, "InprocServer32", library);
        registry.save();
    };
    // Any non-null address, passed as the outer object.
    IUnknown* someOuter = reinterpret_cast<IUnknown*>(&zipLibrary);
    const struct {
        std::string what;
        std::string library;
        void* reserved;
        std::u16string progId;
        IUnknown* outer;
        IID iid;
        bool initialize;
        HRESULT expected;
        // The last two digits are the expected step and the hundreds pick the button, 0 CHANGE, 1
        // NEXT, 2 CANCEL, so 10130 means step 30 during NEXT.
        int action;
        std::string text;
    } cases[] = {
        {"reserved argument", builtComponent(), &zipLibrary, u"prjdll.clsdll", nullptr, IID_IDocumentWords, true, E_INVALIDARG, 10110,
         " CoInitialize failed E_INVALIDARG during NEXT Button action. Error = 0x80070057h"},
        {"unregistered ProgID", builtComponent(), nullptr, u"prjdll.other", nullptr, IID_IDocumentWords, true, CO_E_CLASSSTRING, 10020,
         " ProGID Failed during CHANGE Button action. Error = 0x800401F3h"},
        {"class without library", "", nullptr, u"prjdll.clsdll", nullptr, IID_IDocumentWords, true, REGDB_E_CLASSNOTREG, 10130,
         " CoCreateInstance failed REGDB_E_CLASSNOTREG during NEXT Button action. Error = 0x80040154h"},
        {"missing library", folder.path("gone.so"), nullptr, u"prjdll.clsdll", nullptr, IID_IDocumentWords, true, REGDB_E_CLASSNOTREG,
         10030, " CoCreateInstance failed REGDB_E_CLASSNOTREG during CHANGE Button action. Error = 0x80040154h"},
        {"not a library", notALibrary, nullptr, u"prjdll.clsdll", nullptr, IID_IDocumentWords, true, REGDB_E_CLASSNOTREG, 10230,
         " CoCreateInstance failed REGDB_E_CLASSNOTREG during CANCEL Button action. Error = 0x80040154h"},
        {"library without factory", zipLibrary.dli_fname, nullptr, u"prjdll.clsdll", nullptr, IID_IDocumentWords, true, CO_E_ERRORINDLL,
         10130, " CoCreateInstance failed during NEXT Button action. \nError = 0x800401F9h"},
        {"outer object", builtComponent(), nullptr, u"prjdll.clsdll", someOuter, IID_IDocumentWords, true, CLASS_E_NOAGGREGATION, 10030,
         " CoCreateInstance failed CLASS_E_NOAGGREGATION during CHANGE Button action. Error = 0x80040110h"},
        {"unknown interface", builtComponent(), nullptr, u"prjdll.clsdll", nullptr, IID{7, 7, 7, {7}}, true, E_NOINTERFACE, 10230,
         " CoCreateInstance failed E_NOINTERFACE during CANCEL Button action. Error = 0x80004002h"},
        {"not initialized", builtComponent(), nullptr, u"prjdll.clsdll", nullptr, IID_IDocumentWords, false, CO_E_NOTINITIALIZED, 10030,
         " CoCreateInstance failed during CHANGE Button action. Error = 0x800401F0h"},
    };
    for (const auto& k : cases) {
        // Registers the case's library before activating.
        registerAt(k.library);
        int step = 0;
        const HRESULT hr = activate(k.reserved, k.progId, k.outer, k.iid, k.initialize, &step);
        EXPECT_EQ(hr, k.expected) << k.what;
        EXPECT_EQ(step, k.action % 100) << k.what;
        TestState t;
        // Preset so the check shows the text is replaced, not added to.
        t.st.comErrorText = "before";
        EXPECT_EQ(Format_COM_Error(t.st, static_cast<std::uint32_t>(hr), k.action), 1);
        // Some texts name the result and some do not, and the CO_E_ERRORINDLL text breaks the line
        // before Error.
        EXPECT_EQ(t.st.comErrorText, Critical_Error_Prefix() + k.text) << k.what;
    }
    // The registry file itself missing: the ProgID is unknown.
    std::filesystem::remove(folder.registry());
    int step = 0;
    // The ProgID step fails with CO_E_CLASSSTRING, as for an unregistered ProgID.
    EXPECT_EQ(activate(nullptr, u"prjdll.clsdll", nullptr, IID_IDocumentWords, true, &step), CO_E_CLASSSTRING);
    // After all that, the real component still comes up.
    registerAt(builtComponent());
    // Registering the built library again makes activation succeed after every failure above.
    EXPECT_EQ(activate(nullptr, u"prjdll.clsdll", nullptr, IID_IDocumentWords, true, &step), S_OK);
}

}  // namespace
}  // namespace vx::test
