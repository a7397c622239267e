// Configure for Search with a full lexicon (2,499 words) on a real options
// sheet, offscreen: choosing each display filter (from the list of all words)
// and making another custom mode active. Each must stay under 100 ms.
#include "qt_bench_main.h"
#include "common/config_records.h"
#include "common/ignore_states.h"
#include "common/installation.h"
#include "common/lexicon_store.h"
#include "common/program_state.h"
#include "common/startup.h"
#include "list_ctrl/x_list_ctrl.h"
#include "options/options_sheet.h"
#include "options/restore_lexicon/restore_lexicon.h"
#include "platform/file_ops.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;
constexpr int kWords = 2499;

// Boxes are answered with their default button, silently.
class QuietBoxes : public vx::MessageBoxSeam {
public:
    vx::BoxAnswer show(const vx::BoxRequest& request) override { return vx::defaultAnswer(request); }
};

// Gives one byte per word: 9 where (i + shift) % 7 == 0, otherwise 1 where (i + shift) % 3 == 0,
// otherwise 0, and adds kUserBit to every eleventh word. With shift 1, word 6 gets 9, word 2 gets
// 1, and word 0 gets 0 | kUserBit. Bytes past kWords stay zero.
std::string stateImage(int shift)
{
    std::string image(vx::kIgnoreArraySize, '\0');
    for (int i = 0; i < kWords; ++i) {
        std::uint8_t s = (i + shift) % 7 == 0 ? 9 : ((i + shift) % 3 == 0 ? 1 : 0);
        if (i % 11 == 0)
            s |= vx::kUserBit;
        image[size_t(i)] = static_cast<char>(s);
    }
    return image;
}

// Keeps one options sheet open on the Configure for Search page across all benchmarks in the run.
struct Fixture {
    std::string root;
    QuietBoxes boxes;
    vx::ProgramState st;
    std::unique_ptr<vx::COptions> sheet;
    vx::CRestore_Lexicon* page = nullptr;

    Fixture()
    {
        std::string pattern = (fs::temp_directory_path() / "vxbench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        root = pattern;
        const std::string program = root + "/program";
        if (!vx::Install_Program_Folder(VX_BENCH_STAGE_DIR, program, root + "/registry.ini").ok)
            throw std::runtime_error("install failed");
        // The box seam is set before loading, so any box raised during start-up is answered
        // silently.
        st.boxes = &boxes;
        if (vx::Resolve_Folders(st, program) != 0 || vx::Load_Configuration(st) != 0)
            throw std::runtime_error("configuration");

        // Each word becomes a group of one member that points at its own index.
        std::string lexicon, groups;
        for (int i = 0; i < kWords; ++i) {
            char word[16];
            std::snprintf(word, sizeof word, "word%04d", i);
            lexicon += std::string(word) + " = a usage note for " + word + ", long enough to fill its cell\r\n";
            vx::GroupRecord record;
            record.word = word;
            record.count = 1;
            record.members[0] = static_cast<std::uint16_t>(i);
            std::string bytes(vx::kGroupRecordSize, '\0');
            record.encode(reinterpret_cast<std::uint8_t*>(bytes.data()));
            groups += bytes;
        }
        vx::files::writeAtomically(program + "/Data/" + st.records.user.lexiconFile, lexicon);
        vx::files::writeAtomically(program + "/Data/" + vx::kGroupLexiconFile, groups);
        // Each mode's shift is its own number, so every mode has different states; the current
        // search uses mode 1's image.
        for (int m = 1; m <= vx::kModeCount; ++m)
            vx::files::writeAtomically(vx::Coverage_File_Path(st, m), stateImage(m));
        vx::files::writeAtomically(vx::Current_Search_Path(st), stateImage(1));
        vx::ProgramParameters parameters;
        // Copies at most ProgramParameters::size bytes of the installed file. The other parameters
        // keep their installed values and only the prepared flag changes; if the file is shorter,
        // the remaining bytes keep their defaults.
        std::string old;
        vx::files::readWhole(vx::Program_Parameters_Path(st), old);
        std::copy(old.begin(), old.begin() + std::min(old.size(), vx::ProgramParameters::size),
                  parameters.bytes.begin());
        parameters.setLexiconPrepared(1);
        vx::files::writeAtomically(vx::Program_Parameters_Path(st),
                                   std::string(parameters.bytes.begin(), parameters.bytes.end()));
        if (vx::Load_States_And_Lexicon(st) != 0 || st.lexicon.wordCount() != kWords)
            throw std::runtime_error("lexicon");
        // Mode 3 starts active; BM_MakeAnotherModeActive alternates between it and mode 4.
        if (vx::Activate_Lexicon_Mode(st, 3) != 0)
            throw std::runtime_error("mode 3");

        sheet = std::make_unique<vx::COptions>(st);
        // Any dialog the sheet runs returns Rejected at once, so nothing waits for input.
        sheet->runDialog = [](QDialog&) { return int(QDialog::Rejected); };
        sheet->show();
        sheet->selectTab(vx::kTabConfigureSearch);
        // This stays null if the page is not a CRestore_Lexicon.
        page = dynamic_cast<vx::CRestore_Lexicon*>(sheet->page(vx::kTabConfigureSearch));
        QApplication::processEvents();
    }
    ~Fixture()
    {
        // The sheet, which holds st, is destroyed before its folder is removed.
        sheet.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

Fixture* gFixture = nullptr;

void BM_ChooseDisplayFilter(benchmark::State& state)
{
    Fixture& f = *gFixture;
    const int filter = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // Switching away untimed first ensures that the timed call always changes the filter: to
        // user words when the target is all words, and to all words otherwise.
        f.page->OnDisplayFilter(filter == vx::kShowAllWords ? vx::kShowUserWords : vx::kShowAllWords);
        QApplication::processEvents();
        state.ResumeTiming();
        f.page->OnDisplayFilter(filter);
        QApplication::processEvents();  // includes the paint
        benchmark::DoNotOptimize(f.page->list()->GetItemCount());
    }
    // Reports the row count left by the last filter chosen.
    state.counters["rows"] = f.page->list()->GetItemCount();
}
BENCHMARK(BM_ChooseDisplayFilter)->DenseRange(0, vx::kDisplayFilterCount - 1)->Unit(benchmark::kMillisecond);

void BM_MakeAnotherModeActive(benchmark::State& state)
{
    Fixture& f = *gFixture;
    int mode = 3;
    for (auto _ : state) {
        // Alternates between modes 3 and 4; because the fixture starts at 3, the first iteration
        // activates 4.
        mode = mode == 3 ? 4 : 3;
        f.page->MakeActive(mode);
        QApplication::processEvents();
        benchmark::DoNotOptimize(f.st.activeMode);
    }
    state.counters["rows"] = f.page->list()->GetItemCount();
}
BENCHMARK(BM_MakeAnotherModeActive)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return vx::bench::Run_Qt_Benchmarks(argc, argv, gFixture); }
