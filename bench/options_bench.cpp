// The options sheet on a full lexicon (2,499 words), offscreen: opening the
// sheet (Modify Main Lexicon made, loaded, filled and activated, first paint)
// and each activation of Modify Main Lexicon and Define Word Groups (the tab
// change with the leave step of the page left, up to the first paint). The
// "paints" counter is the number of times the page's word list was painted
// per activation.
#include "qt_bench_main.h"
#include "common/installation.h"
#include "common/program_state.h"
#include "common/startup.h"
#include "list_ctrl/x_list_ctrl.h"
#include "options/options_sheet.h"
#include "platform/file_ops.h"

#include <QApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

constexpr int kWords = vx::kMaxWords;

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

class SilentBoxes : public vx::MessageBoxSeam {
public:
    vx::BoxAnswer show(const vx::BoxRequest& request) override { return vx::defaultAnswer(request); }
};

struct Fixture {
    std::string root;
    SilentBoxes boxes;
    vx::ProgramState st;

    Fixture()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vxbench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        root = pattern;
        const std::string program = root + "/program";
        if (!vx::Install_Program_Folder(VX_BENCH_STAGE_DIR, program, root + "/registry.ini").ok)
            std::abort();
        st.boxes = &boxes;
        if (vx::Resolve_Folders(st, program) != 0 || vx::Load_Configuration(st) != 0)
            std::abort();
        writeFullLexicon();
        if (vx::Load_States_And_Lexicon(st) != 0 || st.lexicon.wordCount() != kWords)
            std::abort();
    }
    ~Fixture() { std::filesystem::remove_all(root); }

    void writeFullLexicon()
    {
        std::string lexicon, groups;
        char word[8];
        for (int i = 0; i < kWords; ++i) {
            std::snprintf(word, sizeof word, "w%04d", i);
            lexicon += std::string(word) + " = a usage note for the word " + word + ", as long as most notes\r\n";
            vx::GroupRecord record;
            record.word = word;
            record.count = 1;
            record.members[0] = static_cast<std::uint16_t>(i);
            std::uint8_t bytes[vx::kGroupRecordSize];
            record.encode(bytes);
            groups.append(reinterpret_cast<const char*>(bytes), sizeof bytes);
        }
        vx::files::writeAtomically(st.folders.dataFolder + st.records.user.lexiconFile, lexicon);
        vx::files::writeAtomically(st.folders.dataFolder + vx::kGroupLexiconFile, groups);
        if (vx::Transfer_Checkmark_Data(st, 0) != 0)
            std::abort();
        st.parameters.setLexiconPrepared(1);
        if (vx::Transfer_Checkmark_Data(st, 1) != 0)
            std::abort();
    }
};

Fixture* gFixture = nullptr;  // made inside main's application

std::unique_ptr<vx::COptions> openSheet()
{
    auto sheet = std::make_unique<vx::COptions>(gFixture->st);
    sheet->resize(900, 600);
    sheet->show();
    QApplication::processEvents();
    return sheet;
}

vx::CXListCtrl& listOf(vx::COptions& sheet, int tab) { return *sheet.page(tab)->findChild<vx::CXListCtrl*>(); }

void BM_OpenSheet(benchmark::State& state)
{
    for (auto _ : state) {
        auto sheet = openSheet();
        benchmark::DoNotOptimize(sheet->page(vx::kTabModifyLexicon));
        state.PauseTiming();
        sheet.reset();
        state.ResumeTiming();
    }
    state.counters["words"] = kWords;
}
BENCHMARK(BM_OpenSheet)->Unit(benchmark::kMillisecond);

// Times the change from `from` to `to`; counts the paints of the new page's list.
void activate(benchmark::State& state, int from, int to)
{
    auto sheet = openSheet();
    sheet->selectTab(to);
    sheet->selectTab(from);
    QApplication::processEvents();
    PaintCounter counter;
    listOf(*sheet, to).viewport()->installEventFilter(&counter);
    int activations = 0;
    for (auto _ : state) {
        sheet->selectTab(to);
        QApplication::processEvents();
        ++activations;
        state.PauseTiming();
        sheet->selectTab(from);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["words"] = kWords;
    state.counters["paints"] = activations ? double(counter.paints) / activations : 0;
}

void BM_ActivateModifyMainLexicon(benchmark::State& state)
{
    activate(state, vx::kTabWordGroups, vx::kTabModifyLexicon);
}
BENCHMARK(BM_ActivateModifyMainLexicon)->Unit(benchmark::kMillisecond);

void BM_ActivateDefineWordGroups(benchmark::State& state)
{
    activate(state, vx::kTabModifyLexicon, vx::kTabWordGroups);
}
BENCHMARK(BM_ActivateDefineWordGroups)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return vx::bench::Run_Qt_Benchmarks(argc, argv, gFixture); }
