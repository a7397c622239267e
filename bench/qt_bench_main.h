#pragma once
// main() of the benchmarks that need real Qt widgets: an application on the
// offscreen platform (unless another is chosen), and one fixture made inside
// it, reachable through `current` while the benchmarks run.
#include <QApplication>
#include <benchmark/benchmark.h>

namespace vx::bench {

template <typename Fixture>
int Run_Qt_Benchmarks(int argc, char** argv, Fixture*& current)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    {
        Fixture fixture;
        current = &fixture;
        benchmark::RunSpecifiedBenchmarks();
        current = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace vx::bench
