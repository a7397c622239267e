// Lookup speed: the collation index against the comparison with every record,
// over a full lexicon (2499 words) and ordinary document words.
//
// The index must reach at least 2 million lookups a second and at least 100
// times the linear pass; both figures are printed as items per second.
#include "common/program_state.h"
#include "common/word_check.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The installed factory lexicon's words, then made-up words up to the limit.
void fillLexicon(vx::ProgramState& st)
{
    std::ifstream in(std::string(VX_BENCH_STAGE_DIR) + "/Data/backup/American_Standard.lex", std::ios::binary);
    for (std::string line; std::getline(in, line);)
        if (line.size() > 2)
            st.lexicon.lines.push_back(line + "\n");
    const char* syllables[] = {"ba", "co", "di", "fe", "ga", "hi", "jo", "ku", "la", "me", "no", "pi",
                               "qua", "ro", "si", "tu", "ve", "wa", "xo", "yu", "ze", "ar", "el", "or"};
    for (int i = 0; st.lexicon.lines.size() < vx::kMaxWords; ++i) {
        std::string word = std::string(syllables[i % 24]) + syllables[(i / 24) % 24] + syllables[(i / 576) % 24];
        st.lexicon.lines.push_back(word + " = a made-up word\r\n");
    }
    for (std::uint16_t i = 0; i < st.lexicon.lines.size(); ++i)
        st.lexicon.groups[i] = vx::GroupRecord{vx::Line_Word(st.lexicon.lines[i]), 1, {i}};
    st.lexicon.changed();
}

const std::vector<std::string>& documentWords()
{
    static const std::vector<std::string> words = [] {
        std::istringstream text(
            "The effect of the rain on their crops was worse than they had feared, and its cost fell on "
            "every farm in the valley. There was little anyone could do, so the council met on Monday to "
            "affect what change it could. Its members argued, then agreed: a fund would be formed from the "
            "county's reserves, loaned at no interest, and paid back over five years. THERE, at last, was "
            "hope; it's a start. Whether it would lead anywhere, nobody knew.");
        std::vector<std::string> out;
        for (std::string w; text >> w;)
            out.push_back(w);
        return out;
    }();
    return words;
}

struct Fixture {
    vx::ProgramState st;
    Fixture()
    {
        vx::Build_Module_Table(st);
        fillLexicon(st);
    }
};

void BM_IndexedLookup(benchmark::State& state)
{
    Fixture f;
    const auto& words = documentWords();
    size_t i = 0, found = 0;
    for (auto _ : state) {
        found += vx::Find_Lexicon_Record(f.st, words[i]) >= 0;
        if (++i == words.size())
            i = 0;
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IndexedLookup);

void BM_LinearLookup(benchmark::State& state)
{
    Fixture f;
    const auto& words = documentWords();
    size_t i = 0, found = 0;
    for (auto _ : state) {
        found += vx::Find_Lexicon_Record_Linear(f.st, words[i]) >= 0;
        if (++i == words.size())
            i = 0;
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LinearLookup);

// The whole per-word step as Seek and Scan run it: cut, tests, lookup, log.
void BM_CheckDocumentWord(benchmark::State& state)
{
    Fixture f;
    std::vector<std::u16string> words;
    for (const std::string& w : documentWords())
        words.push_back(std::u16string(w.begin(), w.end()) + u" ");
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vx::Check_Document_Word(f.st, words[i]));
        if (++i == words.size())
            i = 0;
        f.st.checking.log.clear();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CheckDocumentWord);

}  // namespace

BENCHMARK_MAIN();
