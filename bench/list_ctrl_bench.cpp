// Filling a word list with a full lexicon (2,499 rows) as the pages do: a box
// in column 0, the word and its usage, in batches of ten with drawing frozen,
// events processed between batches. Offscreen platform.
#include "qt_bench_main.h"
#include "list_ctrl/x_list_ctrl.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 2499;

struct Fixture {
    vx::ListCtrlShared shared;
    vx::CXListCtrl list{shared, 1042};
    QStringList words, usages;

    Fixture()
    {
        // The three columns, 60 + 150 + 460 = 670 pixels wide, fit inside the 700-pixel width.
        list.resize(700, 400);
        list.InsertColumn(0, "Status", Qt::AlignLeft, 60);
        list.InsertColumn(1, "Word", Qt::AlignLeft, 150);
        list.InsertColumn(2, "Usage", Qt::AlignLeft, 460);
        list.SetGridLines(true);
        list.show();
        for (int i = 0; i < kRows; ++i) {
            words << QStringLiteral("word%1").arg(i);
            usages << QStringLiteral("usage note number %1: in or at that place, over there").arg(i);
        }
        // Lets the first show and layout finish before any timing starts.
        QApplication::processEvents();
    }
};

// Set by Run_Qt_Benchmarks only while the benchmarks run; fixture() must not be called outside
// that span.
Fixture* gFixture = nullptr;  // lives inside main's application

Fixture& fixture() { return *gFixture; }

void BM_FillRowByRowInBatchesOfTen(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        // Each iteration starts from an empty list, so every run inserts all kRows rows.
        f.list.DeleteAllItems();
        f.list.SetRedraw(false);
        for (int i = 0; i < kRows; ++i) {
            const int row = f.list.InsertItem(i, QString());
            // Every third row is checked: rows 0, 3, 6 and so on.
            f.list.SetCheckbox(row, 0, i % 3 == 0 ? 1 : 0);
            f.list.SetItemText(row, 1, f.words[i]);
            f.list.SetItemText(row, 2, f.usages[i]);
            // Events run after rows 9, 19, 29 and so on, giving batches of ten.
            if (i % 10 == 9)
                QApplication::processEvents();
        }
        f.list.SetRedraw(true);
        f.list.SelectRow(0);
        QApplication::processEvents();  // includes the first paint
        benchmark::DoNotOptimize(f.list.GetItemCount());
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_FillRowByRowInBatchesOfTen)->Unit(benchmark::kMillisecond);

void BM_FillAtOnce(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        f.list.DeleteAllItems();
        f.list.SetRedraw(false);
        // All empty rows go in with one call, with no event processing until the end, to compare
        // against the batched fill.
        f.list.InsertItems(0, QStringList(kRows, QString()));
        for (int i = 0; i < kRows; ++i) {
            f.list.SetCheckbox(i, 0, i % 3 == 0 ? 1 : 0);
            f.list.SetItemText(i, 1, f.words[i]);
            f.list.SetItemText(i, 2, f.usages[i]);
        }
        f.list.SetRedraw(true);
        f.list.SelectRow(0);
        QApplication::processEvents();
        benchmark::DoNotOptimize(f.list.GetItemCount());
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_FillAtOnce)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return vx::bench::Run_Qt_Benchmarks(argc, argv, gFixture); }
