// evaluate() of every scoring core, on a typical complete input.
#include "scores/saps2_glasgow/glasgow_core.h"
#include "scores/saps2_glasgow/saps2_core.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Saps2Evaluate(benchmark::State &state) {
    saps2::Inputs inputs{{2, 2, 0, 2, 1, 0, 1, 1, 2, 0, 2}, 2, 3, 4, 2, 3, 3};
    for (auto _ : state) {
        benchmark::DoNotOptimize(inputs);
        auto outcome = saps2::evaluate(inputs);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_Saps2Evaluate);

void BM_GlasgowEvaluate(benchmark::State &state) {
    int eye = 2, motor = 3, verbal = 3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(eye);
        auto outcome = glasgow::evaluate(eye, motor, verbal);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_GlasgowEvaluate);

} // namespace
