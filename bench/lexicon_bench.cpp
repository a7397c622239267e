// Speed of the lexicon store on a full lexicon of 2,499 words: loading,
// first-run preparation, and adding or deleting a user word with the shift of
// the ignore states over all ten coverage files.
#include "common/config_records.h"
#include "common/ignore_states.h"
#include "common/installation.h"
#include "common/lexicon_store.h"
#include "common/program_state.h"
#include "common/startup.h"
#include "common/user_words.h"
#include "platform/file_ops.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int kWords = 2499;

// Builds a four-letter word from i, taking each letter as 'b' + i % 24 and then dividing i by 26,
// with the last letter computed first; for example, i = 1 gives "bbbc". Every letter lies between
// 'b' and 'y', so "aardvark" sorts before every generated word.
std::string wordAt(int i)
{
    std::string w;
    for (int k = 0; k < 4; ++k, i /= 26)
        w.insert(w.begin(), static_cast<char>('b' + i % 24));
    return w;
}

// A program folder holding a generated factory lexicon of `words` words in
// blocks of three, with matching ignore states, started once.
class BenchFolder {
public:
    // Throws if the temporary folder, the installation or the start-up fails, so a benchmark never
    // runs on a half-built folder.
    explicit BenchFolder(int words)
    {
        std::string pattern = (fs::temp_directory_path() / "vxbench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        root_ = pattern;
        const std::string program = root_ + "/program";
        if (!vx::Install_Program_Folder(VX_BENCH_STAGE_DIR, program, root_ + "/registry.ini").ok)
            throw std::runtime_error("install failed");
        std::string factory;
        // Each line is "word = note", and a blank line follows every third word and the last word;
        // with 5 words, blank lines follow words 2 and 4.
        for (int i = 0; i < words; ++i) {
            factory += wordAt(i) + " = a usage note of ordinary length for the word " + wordAt(i) + "\r\n";
            if (i % 3 == 2 || i == words - 1)
                factory += "\r\n";
        }
        vx::files::writeAtomically(program + "/Data/backup/American_Standard.lex", factory);
        // One all-zero state image serves every mode's coverage file and the current search file.
        const std::string states(vx::kIgnoreArraySize, '\0');
        for (int m = 1; m <= vx::kModeCount; ++m)
            vx::files::writeAtomically(program + "/Configurations/" + vx::Coverage_File_Name(m), states);
        vx::files::writeAtomically(program + "/Configurations/" + vx::kCurrentSearchFile, states);
        // The order matters: folders are resolved, then the configuration is loaded, then states
        // and lexicon are loaded. The word count check confirms that the generated factory lexicon
        // was read whole.
        if (vx::Resolve_Folders(st, program) != 0 || vx::Load_Configuration(st) != 0 ||
            vx::Load_States_And_Lexicon(st) != 0 || st.lexicon.wordCount() != words)
            throw std::runtime_error("start-up failed");
    }
    ~BenchFolder()
    {
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing if removal fails.
        fs::remove_all(root_, ec);
    }

    // Public so that benchmarks can pass it straight to the vx calls.
    vx::ProgramState st;

private:
    std::string root_;
};

void BM_LoadLexicon(benchmark::State& state)
{
    BenchFolder folder(kWords);
    for (auto _ : state) {
        if (vx::Load_Lexicon(folder.st) != 0)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(folder.st.lexicon.lines.data());
    }
}
BENCHMARK(BM_LoadLexicon)->Unit(benchmark::kMillisecond);

void BM_FirstRunPreparation(benchmark::State& state)
{
    BenchFolder folder(kWords);
    for (auto _ : state) {
        // Clearing the flag makes each Load_Lexicon call run the preparation again rather than a
        // plain load.
        folder.st.lexiconPrepared = 0;
        if (vx::Load_Lexicon(folder.st) != 0)
            state.SkipWithError("preparation failed");
    }
}
BENCHMARK(BM_FirstRunPreparation)->Unit(benchmark::kMillisecond);

// The word sorts first, so every state of every mode moves.
void BM_AddUserWord(benchmark::State& state)
{
    // One word fewer, so that adding "aardvark" brings the lexicon back to kWords.
    BenchFolder folder(kWords - 1);
    for (auto _ : state) {
        if (vx::Add_User_Word(folder.st, "aardvark", "a burrowing animal") != 0)
            state.SkipWithError("add failed");
        state.PauseTiming();
        // "aardvark" sorts first, so it sits at index 0; deleting it untimed returns the folder to
        // the same state for the next iteration.
        vx::Delete_User_Word(folder.st, 0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddUserWord)->Unit(benchmark::kMillisecond);

void BM_DeleteUserWord(benchmark::State& state)
{
    BenchFolder folder(kWords - 1);
    for (auto _ : state) {
        state.PauseTiming();
        // The add is untimed, so only the delete and its shift of the states are measured.
        vx::Add_User_Word(folder.st, "aardvark", "a burrowing animal");
        state.ResumeTiming();
        if (vx::Delete_User_Word(folder.st, 0) != 0)
            state.SkipWithError("delete failed");
    }
}
BENCHMARK(BM_DeleteUserWord)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
