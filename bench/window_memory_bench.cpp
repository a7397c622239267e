// Peak memory of the main window on a large document: the window opens the
// .docx named by VX_LARGE_DOCUMENT (bench/large_document.sh makes a
// 1,000,000-word one), seeks through its first found words, changes one and
// scans it all, on the offscreen platform. Reported beside the goal the
// command line meets, 5 x the document's text (UTF-16) + 40 MB, and beside
// what the process held before the document was opened (Qt and the lexicon).
#include "qt_bench_main.h"
#include "window_bench_folder.h"

#include "process_document/process.h"

#include <QPushButton>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

struct Fixture : vx::bench::WindowBenchFolder {};
Fixture* gFixture = nullptr;  // made inside main's application

void BM_WindowPeakMemoryOnALargeDocument(benchmark::State& state)
{
    const char* source = std::getenv("VX_LARGE_DOCUMENT");
    if (!source || !fs::is_regular_file(source)) {
        state.SkipWithError("set VX_LARGE_DOCUMENT to a large .docx (bench/large_document.sh does)");
        return;
    }
    Fixture& f = *gFixture;
    const std::string document = f.root + "/" + fs::path(source).filename().string();
    fs::copy_file(source, document, fs::copy_options::overwrite_existing);
    for (auto _ : state) {
        vx::ProgramState st;
        f.load(st);
        vx::ui::Process window(st);
        window.OnInitDialog();
        window.show();
        QApplication::processEvents();
        const double before = vx::bench::Status_Megabytes("VmRSS");
        if (!window.Open_Document(document))
            std::abort();
        int changed = 0;
        for (int i = 0; i < 20 && !window.ended(); ++i) {
            window.OnButtonNext();
            if (st.checking.wordStatus != 1)
                break;
            // The suggestion, where there is one, is pre-selected: Change Word puts it in.
            if (changed == 0 && st.checking.suggestion >= 0 && window.changeButton()->isEnabled()) {
                window.OnButtonChange();
                ++changed;
            }
        }
        window.OnButtonScan();
        state.counters["before_open_MB"] = before;
        state.counters["changes"] = changed;
    }
    state.counters["peak_MB"] = vx::bench::Status_Megabytes("VmHWM");
}

BENCHMARK(BM_WindowPeakMemoryOnALargeDocument)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return vx::bench::Run_Qt_Benchmarks(argc, argv, gFixture); }
