#pragma once
// Drives the document component the way the program does: through real
// activation (CoInitialize, CLSIDFromProgID, CoCreateInstance) of the built
// library, registered in a temporary registry file. Texts are UTF-8 here.
#include "platform/com/document_interfaces.h"
#include "platform/com/registration.h"
#include "platform/file_name_text.h"
#include "platform/registry.h"
#include "support/test_support.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <unicode/unistr.h>

namespace vx::test {

inline std::u16string u16(const std::string& utf8)
{
    const icu::UnicodeString s = icu::UnicodeString::fromUTF8(utf8);
    return std::u16string(s.getBuffer(), static_cast<std::size_t>(s.length()));
}

inline std::string u8(const std::u16string& utf16)
{
    std::string out;
    icu::UnicodeString(utf16.data(), static_cast<int32_t>(utf16.size())).toUTF8String(out);
    return out;
}

inline std::string builtComponent() { return std::string(VX_TEST_BINARY_DIR) + "/components/prjdll/libprjdll.so"; }

// A temporary folder with a registry file that registers the built component.
class ComponentFolder {
public:
    ComponentFolder() : folder_(false)
    {
        registry_ = folder_.root() + "/registry.ini";
        RegistryFile registry(registry_);
        com::Register_Server(registry, com::kDocumentProgId, com::kDocumentClsid, builtComponent());
        if (!registry.save())
            throw std::runtime_error("cannot write the registry file");
        com::SetRegistryPath(registry_);
    }
    ~ComponentFolder() { com::SetRegistryPath(""); }
    std::string path(const std::string& name) const { return folder_.root() + "/" + name; }
    const std::string& registry() const { return registry_; }

private:
    TempProgramFolder folder_;
    std::string registry_;
};

struct Word {
    std::string text;
    std::int16_t status = 0;
};

struct Context {
    std::string text;
    std::int16_t status = 0;
};

// One creation of the component, released at the end of its scope, as a
// command of the program does. Position and cursor are the caller's, kept
// across commands.
class Component {
public:
    // The file component, or another backend by its ProgID.
    explicit Component(const std::u16string& progId = u"prjdll.clsdll")
    {
        EXPECT_TRUE(com::SUCCEEDED(com::CoInitialize()));
        com::CLSID clsid;
        if (com::FAILED(com::CLSIDFromProgID(progId, &clsid)))
            throw std::runtime_error("the component is not registered");
        void* out = nullptr;
        if (com::FAILED(com::CoCreateInstance(clsid, nullptr, com::CLSCTX_INPROC_SERVER, com::IID_IDocumentWords, &out)))
            throw std::runtime_error("the component cannot be created");
        words_ = static_cast<com::IDocumentWords*>(out);
        if (com::FAILED(words_->QueryInterface(com::IID_IDocumentSession, &out)))
            throw std::runtime_error("the component has no session interface");
        session_ = static_cast<com::IDocumentSession*>(out);
    }
    ~Component()
    {
        session_->Release();
        words_->Release();
        com::CoUninitialize();
    }
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Opens the document; the path goes as its bytes, as the program sends it.
    std::int16_t open(const std::string& path)
    {
        std::int16_t status = 99;
        EXPECT_EQ(session_->OpenDocument(File_Name_To_Utf16(path), &status), com::S_OK);
        return status;
    }

    // Opens the document as a read-only snapshot, as the command line does.
    std::int16_t openSnapshot(const std::string& path)
    {
        void* out = nullptr;
        EXPECT_EQ(words_->QueryInterface(com::IID_IDocumentSnapshot, &out), com::S_OK);
        auto* snapshot = static_cast<com::IDocumentSnapshot*>(out);
        std::int16_t status = 99;
        EXPECT_EQ(snapshot->OpenDocumentSnapshot(u16(path), &status), com::S_OK);
        snapshot->Release();
        return status;
    }

    // Makes the words from `index` on that read `text` current again.
    std::int16_t selectWords(std::int32_t index, const std::string& text)
    {
        void* out = nullptr;
        EXPECT_EQ(words_->QueryInterface(com::IID_IDocumentRevision, &out), com::S_OK);
        auto* revision = static_cast<com::IDocumentRevision*>(out);
        std::int16_t status = 99;
        EXPECT_EQ(revision->SelectWords(index, u16(text), &status), com::S_OK);
        revision->Release();
        return status;
    }

    // ProcessWord with word status 0 from `position`.
    Word next(std::int32_t& position)
    {
        com::BSTR word = u"01234567890123456789";
        std::int16_t status = 0, result = 99;
        EXPECT_EQ(words_->ProcessWord(&word, replacement_, &position, &status, &result), com::S_OK);
        EXPECT_EQ(result, 0);
        return {u8(word), status};
    }

    // ProcessWord with word status 1, as Change Word sends it: position 0,
    // the replacement followed by one blank.
    Word replace(const std::string& candidate, std::int32_t& position)
    {
        com::BSTR word;
        replacement_ = u16(candidate + " ");
        position = 0;
        std::int16_t status = 1, result = 99;
        EXPECT_EQ(words_->ProcessWord(&word, replacement_, &position, &status, &result), com::S_OK);
        EXPECT_EQ(result, 0);
        return {u8(word), status};
    }

    Context context(std::int32_t& cursor, std::int16_t status = 0)
    {
        com::BSTR context = u"01234567890123456789012345678901234567890123456789012345678901234567890123456789";
        std::int16_t result = 99;
        EXPECT_EQ(words_->GetContext(&cursor, &status, &context, &result), com::S_OK);
        EXPECT_EQ(result, 0);
        return {u8(context), status};
    }

    // "line:column#index", or the status when no word is current.
    std::string location()
    {
        std::int32_t line = 0, column = 0, index = 0;
        std::int16_t status = 99;
        EXPECT_EQ(session_->GetLocation(&line, &column, &index, &status), com::S_OK);
        if (status != 0)
            return std::to_string(status);
        return std::to_string(line) + ":" + std::to_string(column) + "#" + std::to_string(index);
    }

    // The component's sentence on why the open document cannot be read.
    std::string problem()
    {
        void* out = nullptr;
        EXPECT_EQ(words_->QueryInterface(com::IID_IDocumentProblem, &out), com::S_OK);
        auto* problems = static_cast<com::IDocumentProblem*>(out);
        com::BSTR text;
        EXPECT_EQ(problems->GetDocumentProblem(&text), com::S_OK);
        problems->Release();
        return u8(text);
    }

    std::string documentPath()
    {
        com::BSTR path;
        EXPECT_EQ(session_->GetDocumentPath(&path), com::S_OK);
        return u8(path);
    }

    // Every remaining word from `position` up to the end of the document.
    std::vector<std::string> rest(std::int32_t& position)
    {
        std::vector<std::string> out;
        for (int guard = 0; guard < 100000; ++guard) {
            const Word w = next(position);
            if (w.status == com::kStatusNoDocument)
                break;
            out.push_back(w.text);
        }
        return out;
    }

    // The interface itself, for calls whose failure a test expects.
    com::IDocumentWords& words() { return *words_; }

private:
    com::IDocumentWords* words_ = nullptr;
    com::IDocumentSession* session_ = nullptr;
    com::BSTR replacement_ = u"01234567890123456789";
};

}  // namespace vx::test
