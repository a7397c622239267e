// Speed of the Writer backend against a real headless Writer, with a
// 100,000-word .odt open in it and the factory lexicon doing the lookups:
//
// - Seek from the start to a word near the end (the only lexicon word of the
//   document): taking the document (one read of its text), the Seek's start,
//   the walk with the lookup of every word, the found word's context and its
//   selection in Writer. Goal: under 2 s.
// - Scan of the whole document, one lexicon word in every paragraph (5,000
//   found words), each found word reported with its context. Goal: under 5 s.
// - Seek's stop at each of those 5,000 found words: its context and its
//   selection in Writer. Goal: each under 100 ms; the time per word and the
//   slowest are shown as ms_per_word and max_ms.
#include "common/program_state.h"
#include "common/word_check.h"
#include "component/component_client.h"
#include "component/document_builder.h"
#include "writer/headless_writer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>

namespace {

using namespace vx;

constexpr int kParagraphs = 5000;
constexpr int kWordsPerParagraph = 20;  // 100,000 words in all

// Filler words that no lexicon group holds.
const char* const kFiller[] = {"garden", "silver", "lantern", "harbour", "meadow", "pencil", "orchard",
                               "window", "blanket", "market", "ribbon", "canyon", "kettle", "parade"};

// A paragraph of filler words; `lexiconWord` (when given) takes the place of
// its tenth word.
std::string paragraph(int n, const char* lexiconWord)
{
    std::string text;
    for (int w = 0; w < kWordsPerParagraph; ++w) {
        text += (w == 9 && lexiconWord) ? lexiconWord : kFiller[(n * 7 + w * 3) % 14];
        text += w + 1 == kWordsPerParagraph ? "." : " ";
    }
    return "<text:p>" + text + "</text:p>";
}

// Lexicon words in every paragraph (scan), or in one near the end (seek).
std::string bigDocument(bool everyParagraph)
{
    std::string body;
    body.reserve(kParagraphs * 160);
    for (int p = 0; p < kParagraphs; ++p)
        body += paragraph(p, everyParagraph || p == kParagraphs - 10 ? "their" : nullptr);
    return test::zipBytes(test::odtEntries(body));
}

struct Fixture {
    test::TempProgramFolder folder;
    ProgramState st;
    std::string seekPath = folder.root() + "/seek.odt", scanPath = folder.root() + "/scan.odt";

    Fixture()
    {
        vx::com::SetRegistryPath(folder.registryPath());
        Build_Module_Table(st);
        std::ifstream in(std::string(VX_BENCH_STAGE_DIR) + "/Data/backup/American_Standard.lex", std::ios::binary);
        for (std::string line; std::getline(in, line);)
            if (line.size() > 2)
                st.lexicon.lines.push_back(line + "\n");
        for (std::uint16_t i = 0; i < st.lexicon.lines.size(); ++i)
            st.lexicon.groups[i] = GroupRecord{Line_Word(st.lexicon.lines[i]), 1, {i}};
        st.lexicon.changed();
        test::writeFile(seekPath, bigDocument(false));
        test::writeFile(scanPath, bigDocument(true));
        auto& writer = test::HeadlessWriter::instance();
        writer.load(seekPath);
        writer.load(scanPath);
    }
};

Fixture& fixture()
{
    static Fixture* f = new Fixture;  // Writer serves every benchmark of the run
    return *f;
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Walks the document open in Writer from its start as a command does (its
// context first), calling found(c, cursor) at every lexicon word until it
// returns false. The words walked, or -1 when Writer or the document is not
// there (the benchmark is then marked as skipped).
template <typename Found>
std::int64_t walkInWriter(benchmark::State& state, const std::string& path, Found found)
{
    const std::string& unavailable = test::HeadlessWriter::instance().unavailable();
    if (!unavailable.empty()) {
        state.SkipWithError(unavailable.c_str());
        return -1;
    }
    test::Component c(u"vxwriter.clsdll");
    if (c.open(path) != 0) {
        state.SkipWithError("the document is not open in Writer");
        return -1;
    }
    std::int32_t position = 0, cursor = 0;
    c.context(cursor);  // the command's start
    std::int64_t walked = 0;
    for (;;) {
        const test::Word w = c.next(position);
        if (w.status == vx::com::kStatusNoDocument)
            return walked;
        ++walked;
        if (Check_Document_Word(fixture().st, test::u16(w.text)).found && !found(c, cursor))
            return walked;
    }
}

void BM_WriterSeekToNearEnd(benchmark::State& state)
{
    const Fixture& f = fixture();  // Writer started and the documents taken before the timing
    std::int64_t walked = 0;
    for (auto _ : state) {
        bool stopped = false;
        const std::int64_t words = walkInWriter(state, f.seekPath, [&](test::Component& c, std::int32_t& cursor) {
            benchmark::DoNotOptimize(c.context(cursor));
            stopped = true;
            return false;
        });
        if (words < 0)
            return;
        if (!stopped) {
            state.SkipWithError("no lexicon word found");
            return;
        }
        walked += words;
    }
    state.SetItemsProcessed(walked);
}
BENCHMARK(BM_WriterSeekToNearEnd)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WriterScanWholeDocument(benchmark::State& state)
{
    const Fixture& f = fixture();  // Writer started and the documents taken before the timing
    std::int64_t found = 0;
    for (auto _ : state) {
        const std::int64_t words = walkInWriter(state, f.scanPath, [&](test::Component& c, std::int32_t& cursor) {
            ++found;
            benchmark::DoNotOptimize(c.context(cursor, 1));
            return true;
        });
        if (words < 0)
            return;
    }
    state.SetItemsProcessed(found);
    state.counters["found_per_scan"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WriterScanWholeDocument)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_WriterSelectEachFoundWord(benchmark::State& state)
{
    const Fixture& f = fixture();  // Writer started and the documents taken before the timing
    std::int64_t found = 0;
    double total = 0, slowest = 0;
    for (auto _ : state) {
        const std::int64_t words = walkInWriter(state, f.scanPath, [&](test::Component& c, std::int32_t& cursor) {
            ++found;
            const auto start = std::chrono::steady_clock::now();
            c.context(cursor);  // a Seek's found word: selected in Writer
            const double ms = millisecondsSince(start);
            total += ms;
            slowest = std::max(slowest, ms);
            return true;
        });
        if (words < 0)
            return;
    }
    state.SetItemsProcessed(found);
    state.counters["ms_per_word"] = total / static_cast<double>(found);
    state.counters["max_ms"] = slowest;
}
BENCHMARK(BM_WriterSelectEachFoundWord)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    test::HeadlessWriter::instance().stop();
    return 0;
}
