// Responsiveness of Seek and Scan: the longest time between two calls of
// Pump_Messages while the main window walks a 100,000-word .docx through the
// real document component. It must stay under 50 ms (counter max_gap_ms).
#include "common/program_state.h"

#include "common/installation.h"
#include "common/startup.h"
#include "platform/com/com.h"
#include "process_document/process.h"
#include "ui/docx_writer.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Answers every box with its default button (the end-of-document question: No).
class DefaultAnswers : public vx::MessageBoxSeam {
public:
    vx::BoxAnswer show(const vx::BoxRequest& request) override { return vx::defaultAnswer(request); }
};

struct Setup {
    std::string root, program, registry, document;
    DefaultAnswers boxes;
    vx::ThrowingEnding ending;

    Setup()
    {
        std::string pattern = (fs::temp_directory_path() / "vxbench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        root = pattern;
        program = root + "/program";
        registry = root + "/registry.ini";
        if (!vx::Install_Program_Folder(VX_BENCH_STAGE_DIR, program, registry).ok)
            std::abort();
        vx::com::SetRegistryPath(registry);
        // 100,000 words: 5,000 paragraphs of 20, with a lexicon word in every tenth.
        std::vector<std::string> paragraphs;
        for (int p = 0; p < 5000; ++p) {
            std::string text;
            for (int w = 0; w < 19; ++w)
                text += (w % 3 == 0 ? "harbour " : w % 3 == 1 ? "boats " : "sail ");
            text += p % 10 == 0 ? "their." : "home.";
            paragraphs.push_back(text);
        }
        document = root + "/long.docx";
        std::ofstream(document, std::ios::binary) << vx::test::docxBytes(paragraphs);
    }
    ~Setup()
    {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    void load(vx::ProgramState& st)
    {
        st.boxes = &boxes;
        st.ending = &ending;
        vx::Build_Module_Table(st);
        if (vx::Resolve_Folders(st, program) != 0 || vx::Load_Configuration(st) != 0 ||
            vx::Load_States_And_Lexicon(st) != 0)
            std::abort();
        st.options.setScanCaution(0);
        st.options.setQuickStartTips(0);
    }
};

QApplication& app()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "pump_bench";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return application;
}

void walkDocument(benchmark::State& state, bool scan, int searchMode = vx::kExtended)
{
    app();
    Setup setup;
    double worst = 0, pumps = 0;
    for (auto _ : state) {
        vx::ProgramState st;
        setup.load(st);
        vx::ui::Process window(st);
        window.OnInitDialog();
        st.searchMode = searchMode;
        window.show();
        if (!window.Open_Document(setup.document))
            std::abort();
        Clock::time_point last{};
        window.pumpObserver = [&] {
            const Clock::time_point now = Clock::now();
            if (last != Clock::time_point{})
                worst = std::max(worst, std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
            ++pumps;
        };
        if (scan) {
            window.OnButtonScan();
        } else {
            // Seek stops at every found word; go on until the end of the document.
            // Between two Seeks the window's own event loop runs, so only the
            // gaps inside one Seek count.
            for (int i = 0; i < 1000 && !window.ended(); ++i) {
                last = Clock::time_point{};
                window.OnButtonNext();
                if (st.checking.wordStatus != 1)
                    break;
            }
        }
    }
    state.counters["max_gap_ms"] = worst;
    state.counters["pumps"] = pumps;
}

void BM_ScanPumpGap(benchmark::State& state) { walkDocument(state, true); }
void BM_SeekPumpGap(benchmark::State& state) { walkDocument(state, false); }
// Likely Errors judges every word of a group with a model in its sentence.
void BM_SeekPumpGapLikelyErrors(benchmark::State& state) { walkDocument(state, false, vx::kLikelyErrors); }

BENCHMARK(BM_ScanPumpGap)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeekPumpGap)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeekPumpGapLikelyErrors)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
