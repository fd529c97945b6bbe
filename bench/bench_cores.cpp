// evaluate() of every scoring core, on a typical complete input.
#include "scores/apache3/apache3_core.h"
#include "scores/apgar/apgar_core.h"
#include "scores/child_glasgow/child_glasgow_core.h"
#include "scores/crib/crib_core.h"
#include "scores/glasgow/glasgow_core.h"
#include "scores/saps2/saps2_core.h"

#include <benchmark/benchmark.h>

namespace {

// Runs one evaluation per iteration on inputs the optimiser cannot see through.
template <class Inputs, class Evaluate>
void measure(benchmark::State &state, Inputs inputs, Evaluate evaluate) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(inputs);
        auto outcome = evaluate(inputs);
        benchmark::DoNotOptimize(outcome);
    }
}

void BM_Apache3Evaluate(benchmark::State &state) {
    std::array<int, apache3::kListCount> items;
    items.fill(1);
    measure(state, items,
            [](const auto &in) { return apache3::evaluate(in, apache3::Category::NonOperative, 1); });
}
BENCHMARK(BM_Apache3Evaluate);

void BM_CribEvaluate(benchmark::State &state) {
    measure(state, crib::Choices{3, 1, 2, 3, 3, 3}, [](const auto &in) { return crib::evaluate(in); });
}
BENCHMARK(BM_CribEvaluate);

void BM_ApgarEvaluate(benchmark::State &state) {
    measure(state, apgar::Choices{3, 2, 3, 2, 1}, [](const auto &in) { return apgar::evaluate(in); });
}
BENCHMARK(BM_ApgarEvaluate);

void BM_Saps2Evaluate(benchmark::State &state) {
    measure(state, saps2::Inputs{{2, 2, 0, 2, 1, 0, 1, 1, 2, 0, 2}, 2, 3, 4, 2, 3, 3},
            [](const auto &in) { return saps2::evaluate(in); });
}
BENCHMARK(BM_Saps2Evaluate);

void BM_GlasgowEvaluate(benchmark::State &state) {
    measure(state, std::array<int, 3>{2, 3, 3},
            [](const auto &in) { return glasgow::evaluate(in[0], in[1], in[2]); });
}
BENCHMARK(BM_GlasgowEvaluate);

void BM_ChildGlasgowEvaluate(benchmark::State &state) {
    measure(state, std::array<int, 3>{0, 0, 0},
            [](const auto &in) { return child_glasgow::evaluate(in[0], in[1], in[2], false); });
}
BENCHMARK(BM_ChildGlasgowEvaluate);

// A value to its item: the longest scale (pH, 12 items), a value near its top.
void BM_ValueToItem(benchmark::State &state) {
    double value = 7.62;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        auto item = itemOf(apache3::scales::ph, value);
        benchmark::DoNotOptimize(item);
    }
}
BENCHMARK(BM_ValueToItem);

// What the user typed, read: the worst of two pulses, a ratio, a creatinine in µmol/l.
void BM_ReadTyped(benchmark::State &state, const Scale &scale, const PickList &list, std::string_view text,
                  std::size_t unit) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(text);
        auto reading = read(scale, list, text, unit);
        benchmark::DoNotOptimize(reading);
    }
}
BENCHMARK_CAPTURE(BM_ReadTyped, pulse_worst_of_two, apache3::scales::pulse,
                  apache3::kLists[apache3::input::pulse].list, "45 130", 0);
BENCHMARK_CAPTURE(BM_ReadTyped, saps2_ratio, saps2::scales::oxygenation, saps2::kPhysiology[3], "80/0,5", 0);
BENCHMARK_CAPTURE(BM_ReadTyped, creatinine_umol, apache3::scales::creatinine,
                  apache3::kLists[apache3::input::creatinine].list, "106", 1);

} // namespace
