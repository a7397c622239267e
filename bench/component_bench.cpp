// The document component on 100,000-word documents (.docx, .odt, .txt):
// loading, walking every word through ProcessWord, and saving after one
// replacement. Targets: load < 150 ms, walk > 3 million words/s, save < 150 ms.
#include "process_memory.h"
#include "component/document_builder.h"
#include "platform/com/document_interfaces.h"
#include "platform/com/registration.h"
#include "platform/registry.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using namespace vx::com;
namespace fs = std::filesystem;

constexpr int kWords = 100000;
const char* const kVocabulary[] = {"their", "there", "affect", "effect", "its", "it's", "then", "than", "form", "from",
                                   "lose", "loose", "your", "you're", "the", "house", "was", "well-known", "quiet", "quite"};

// One sentence of ten words per 20 words of text, in runs of about five words.
std::vector<std::string> paragraphs()
{
    std::vector<std::string> out;
    int n = 0;
    while (n < kWords) {
        std::string p;
        for (int w = 0; w < 20 && n < kWords; ++w, ++n) {
            p += kVocabulary[(n * 7 + w) % 20];
            p += (w % 10 == 9) ? ". " : " ";
        }
        out.push_back(p);
    }
    return out;
}

std::string xmlRuns(const std::string& text, const char* open, const char* close)
{
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t cut = at;
        for (int words = 0; words < 5 && cut != std::string::npos; ++words)
            cut = text.find(' ', cut + 1);
        cut = cut == std::string::npos ? text.size() : cut + 1;
        out += open + text.substr(at, cut - at) + close;
        at = cut;
    }
    return out;
}

// Registers the built component in a registry file in `folder`.
void registerComponent(const std::string& folder)
{
    const std::string registry = folder + "/registry.ini";
    vx::RegistryFile file(registry);
    Register_Server(file, kDocumentProgId, kDocumentClsid, std::string(VX_BENCH_BINARY_DIR) + "/components/prjdll/libprjdll.so");
    file.save();
    SetRegistryPath(registry);
}

struct Fixture {
    std::string folder, docx, odt, txt;
    Fixture()
    {
        folder = (fs::temp_directory_path() / ("vxbench-" + std::to_string(getpid()))).string();
        fs::create_directories(folder);
        registerComponent(folder);

        std::string body, text, plain;
        for (const std::string& p : paragraphs()) {
            body += "<w:p>" + xmlRuns(p, "<w:r><w:rPr><w:i/></w:rPr><w:t xml:space=\"preserve\">", "</w:t></w:r>") + "</w:p>";
            text += "<text:p>" + xmlRuns(p, "<text:span text:style-name=\"T1\">", "</text:span>") + "</text:p>";
            plain += p + "\r\n";
        }
        docx = write("bench.docx", vx::test::zipBytes(vx::test::docxEntries(body)));
        odt = write("bench.odt", vx::test::zipBytes(vx::test::odtEntries(text)));
        txt = write("bench.txt", plain);
    }
    ~Fixture() { fs::remove_all(folder); }
    std::string write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
        return folder + "/" + name;
    }
    const std::string& path(int kind) const { return kind == 0 ? docx : kind == 1 ? odt : txt; }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// One creation of the component, as a command makes it.
struct Component {
    IDocumentWords* words = nullptr;
    IDocumentSession* session = nullptr;
    Component()
    {
        CoInitialize();
        CLSID clsid;
        CLSIDFromProgID(u"prjdll.clsdll", &clsid);
        void* out = nullptr;
        if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDocumentWords, &out)))
            std::abort();
        words = static_cast<IDocumentWords*>(out);
        words->QueryInterface(IID_IDocumentSession, &out);
        session = static_cast<IDocumentSession*>(out);
    }
    ~Component()
    {
        session->Release();
        words->Release();
        CoUninitialize();
    }
    void open(const std::string& path)
    {
        std::int16_t status = 0;
        session->OpenDocument(std::u16string(path.begin(), path.end()), &status);
        if (status != 0)
            std::abort();
    }
};

void kindLabel(benchmark::State& state) { state.SetLabel(state.range(0) == 0 ? "docx" : state.range(0) == 1 ? "odt" : "txt"); }

void BM_Load(benchmark::State& state)
{
    const std::string& path = fixture().path(static_cast<int>(state.range(0)));
    Component c;
    for (auto _ : state)
        c.open(path);
    kindLabel(state);
}
BENCHMARK(BM_Load)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_Walk(benchmark::State& state)
{
    const std::string& path = fixture().path(static_cast<int>(state.range(0)));  // registers the component first
    Component c;
    c.open(path);
    BSTR word, replacement = u"01234567890123456789";
    std::int32_t position = 0;
    std::int16_t result = 0;
    std::int64_t words = 0;
    for (auto _ : state) {
        std::int16_t status = 0;
        c.words->ProcessWord(&word, replacement, &position, &status, &result);
        if (status == -101)
            position = 0;
        else
            ++words;
    }
    state.SetItemsProcessed(words);
    kindLabel(state);
}
BENCHMARK(BM_Walk)->DenseRange(0, 2);

void BM_SaveAfterReplacement(benchmark::State& state)
{
    const std::string& path = fixture().path(static_cast<int>(state.range(0)));  // registers the component first
    Component c;
    c.open(path);
    BSTR word, replacement = u"there ";
    std::int32_t position = 50000;
    std::int16_t status = 0, result = 0;
    for (;;) {  // the first "their" after the middle
        c.words->ProcessWord(&word, replacement, &position, &status, &result);
        if (word.starts_with(u"their"))
            break;
    }
    bool there = true;
    for (auto _ : state) {
        replacement = there ? u"there " : u"their ";
        there = !there;
        status = 1;
        c.words->ProcessWord(&word, replacement, &position, &status, &result);
        if (status != 1)
            state.SkipWithError("the replacement was refused");
    }
    kindLabel(state);
}
BENCHMARK(BM_SaveAfterReplacement)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The peak resident memory of this process so far, in MB.
double peakMegabytes() { return vx::bench::Status_Megabytes("VmHWM"); }

// A large document made by bench/large_document.sh (its path in
// VX_LARGE_DOCUMENT, a copy that may be changed): opening it for editing,
// and Change Word on a word in its middle, saved each time. Counters: the
// text's size (MB of UTF-16), the peak memory of the process after opening,
// and that peak as a multiple of the text plus 40 MB. Goals: Change Word
// under 1 s on a 1,000,000-word .docx; peak <= 5 x text + 40 MB.
void BM_LargeDocumentChangeWord(benchmark::State& state)
{
    const char* path = std::getenv("VX_LARGE_DOCUMENT");
    if (!path) {
        state.SkipWithError("VX_LARGE_DOCUMENT is not set (see bench/large_document.sh)");
        return;
    }
    const std::string folder = fs::path(path).parent_path().string();
    registerComponent(folder);
    Component c;
    const double before = peakMegabytes();
    c.open(path);
    BSTR word, replacement = u"there ";
    std::int32_t position = 0;
    std::int16_t status = 0, result = 0;
    std::int64_t units = 0;
    std::vector<std::int32_t> theirs;
    for (;;) {  // the text's size, and where "their" stands
        c.words->ProcessWord(&word, replacement, &position, &status, &result);
        if (status == -101)
            break;
        units += static_cast<std::int64_t>(word.size());
        if (word.starts_with(u"their"))
            theirs.push_back(position - 1);
    }
    if (theirs.empty()) {
        state.SkipWithError("no \"their\" in the document");
        return;
    }
    position = theirs[theirs.size() / 2];
    status = 0;
    c.words->ProcessWord(&word, replacement, &position, &status, &result);
    bool there = true;
    for (auto _ : state) {
        replacement = there ? u"there " : u"their ";
        there = !there;
        status = 1;
        c.words->ProcessWord(&word, replacement, &position, &status, &result);
        if (status != 1)
            state.SkipWithError("the replacement was refused");
    }
    const double textMegabytes = static_cast<double>(units) * 2 / (1024.0 * 1024.0);
    const double peak = peakMegabytes();
    state.counters["text_MB"] = textMegabytes;
    state.counters["peak_MB"] = peak;
    state.counters["before_open_MB"] = before;
    state.counters["peak_over_5x_text_plus_40"] = peak / (5 * textMegabytes + 40);
    state.SetLabel(fs::path(path).extension().string());
}
BENCHMARK(BM_LargeDocumentChangeWord)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace

BENCHMARK_MAIN();
