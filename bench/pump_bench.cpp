// Responsiveness of Seek and Scan: the longest time between two takings of
// the events (Pump_Messages) while the main window walks a 100,000-word .docx
// through the real document component. It must stay under 50 ms (counter
// max_gap_ms).
#include "window_bench_folder.h"

#include "process_document/process.h"
#include "ui/docx_writer.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <fstream>

namespace {

using Clock = std::chrono::steady_clock;

// A program folder and a 100,000-word .docx in it: 5,000 paragraphs of 20
// words, with a lexicon word in every tenth.
struct Setup : vx::bench::WindowBenchFolder {
    std::string document;

    Setup()
    {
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
