// The context model: reading the installed model file (goal: under 50 ms)
// and judging one found word in its sentence (goal: microseconds).
#include "common/context_model.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

const std::string kModel = std::string(VX_BENCH_STAGE_DIR) + "/" + vx::context::kModelFile;

void BM_LoadContextModel(benchmark::State& state)
{
    for (auto _ : state) {
        auto model = vx::context::ContextModel::Open(kModel);
        if (!model)
            state.SkipWithError("no model file in the staged installation");
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(BM_LoadContextModel)->Unit(benchmark::kMillisecond);

// Each sentence's word against its group, the sentence new every time.
void BM_JudgeFoundWord(benchmark::State& state)
{
    const auto model = vx::context::ContextModel::Open(kModel);
    if (!model) {
        state.SkipWithError("no model file in the staged installation");
        return;
    }
    struct Case {
        std::u16string sentence;
        std::size_t offset;
        std::vector<std::string_view> members;
        int written;
    };
    const std::vector<Case> cases = {
        {u"I think there going to the park later.", 8, {"their", "there", "they're"}, 1},
        {u"The dog wagged it's tail at the mailman.", 15, {"its", "it's"}, 1},
        {u"She is much taller then her brother.", 19, {"then", "than"}, 0},
        {u"We went too the store for milk and bread.", 8, {"to", "too", "two"}, 1},
    };
    vx::context::JudgeScratch scratch;
    size_t i = 0, suggested = 0;
    for (auto _ : state) {
        const Case& c = cases[i++ % cases.size()];
        scratch.sentence.clear();  // a new sentence: split and classified again
        vx::context::Tokenize_Sentence(c.sentence, c.offset, scratch.sentence);
        suggested += model->judge(scratch.sentence, c.members, c.written, scratch).suggest;
    }
    benchmark::DoNotOptimize(suggested);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JudgeFoundWord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
