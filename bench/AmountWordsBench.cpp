// Amounts in words over one million amounts spread across every group count
// (from cents up to hundreds of trillions), each converted once per run, with
// and without the currency word.
#include "core/AmountWords.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int kValues = 1'000'000;

const std::vector<Amount>& amounts()
{
    static const std::vector<Amount> values = [] {
        std::mt19937_64 rng(20240205);
        std::vector<Amount> v;
        v.reserve(kValues);
        for (int i = 0; i < kValues; ++i) {
            // Pick a digit count first so that small and large amounts are
            // equally common, then whole cents below it.
            const int digits = int(rng() % 15) + 1;
            int64_t limit = 1;
            for (int d = 0; d < digits && limit < 922'337'203'685'477; ++d)
                limit *= 10;
            const int64_t whole = int64_t(rng() % uint64_t(limit));
            const int64_t cents = int64_t(rng() % 100);
            v.push_back(Amount::fromUnits(whole * Amount::kScale + cents * 100));
        }
        return v;
    }();
    return values;
}

void BM_AmountToWords(benchmark::State& state)
{
    const std::vector<Amount>& values = amounts();
    const bool currency = state.range(0) != 0;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(AmountToWords(values[i], currency));
        i = i + 1 == values.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_AmountToWords)->Arg(0)->Arg(1)->ArgName("currency")->Iterations(kValues);

}  // namespace

BENCHMARK_MAIN();
