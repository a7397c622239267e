// Peak memory of the main window on a large document: the window opens the
// .docx named by VX_LARGE_DOCUMENT (bench/large_document.sh makes a
// 1,000,000-word one), seeks through its first found words, changes one and
// scans it all, on the offscreen platform. Reported beside the goal the
// command line meets, 5 x the document's text (UTF-16) + 40 MB, and beside
// what the process held before the document was opened (Qt and the lexicon).
#include "common/program_state.h"

#include "common/installation.h"
#include "common/startup.h"
#include "platform/com/com.h"
#include "process_document/process.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

namespace fs = std::filesystem;

class DefaultAnswers : public vx::MessageBoxSeam {
public:
    vx::BoxAnswer show(const vx::BoxRequest& request) override { return vx::defaultAnswer(request); }
};

// A figure of /proc/self/status in MB ("VmRSS", "VmHWM").
double statusMegabytes(const std::string& field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
    return 0;
}

void BM_WindowPeakMemoryOnALargeDocument(benchmark::State& state)
{
    const char* source = std::getenv("VX_LARGE_DOCUMENT");
    if (!source || !fs::is_regular_file(source)) {
        state.SkipWithError("set VX_LARGE_DOCUMENT to a large .docx (bench/large_document.sh does)");
        return;
    }
    std::string pattern = (fs::temp_directory_path() / "vxbench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    const std::string root = pattern, program = root + "/program", registry = root + "/registry.ini";
    const std::string document = root + "/" + fs::path(source).filename().string();
    fs::copy_file(source, document);
    if (!vx::Install_Program_Folder(VX_BENCH_STAGE_DIR, program, registry).ok)
        std::abort();
    vx::com::SetRegistryPath(registry);

    DefaultAnswers boxes;
    vx::ThrowingEnding ending;
    for (auto _ : state) {
        vx::ProgramState st;
        st.boxes = &boxes;
        st.ending = &ending;
        vx::Build_Module_Table(st);
        if (vx::Resolve_Folders(st, program) != 0 || vx::Load_Configuration(st) != 0 ||
            vx::Load_States_And_Lexicon(st) != 0)
            std::abort();
        st.options.setScanCaution(0);
        st.options.setQuickStartTips(0);
        vx::ui::Process window(st);
        window.OnInitDialog();
        window.show();
        QApplication::processEvents();
        const double before = statusMegabytes("VmRSS");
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
    state.counters["peak_MB"] = statusMegabytes("VmHWM");
    std::error_code ec;
    fs::remove_all(root, ec);
}

BENCHMARK(BM_WindowPeakMemoryOnALargeDocument)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
