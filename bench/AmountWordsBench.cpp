// Amounts in words over one million amounts spread across every group count
// (from cents up to the largest amount the words take, 999 trillion), each
// converted once per run, with and without the currency word, and the
// library's whole-number words. Prints calls per second and ns a call.
#include "core/AmountWords.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int kValues = 1'000'000;

const std::vector<RupiahCents>& amounts()
{
    static const std::vector<RupiahCents> values = [] {
        std::mt19937_64 rng(20240205);
        std::vector<RupiahCents> v;
        v.reserve(kValues);
        for (int i = 0; i < kValues; ++i) {
            // Pick a digit count first so that small and large amounts are
            // equally common, then whole cents below it.
            const int digits = int(rng() % 15) + 1;
            int64_t limit = 1;
            for (int d = 0; d < digits; ++d)
                limit *= 10;
            v.push_back(*RupiahCents::of(int64_t(rng() % uint64_t(limit)), int(rng() % 100)));
        }
        return v;
    }();
    return values;
}

void perCall(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations());  // calls per second
    // Seconds a call, shown with its SI prefix ("138.2n" is 138.2 ns).
    state.counters["time_per_call"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_AmountToWords(benchmark::State& state)
{
    const std::vector<RupiahCents>& values = amounts();
    const bool currency = state.range(0) != 0;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(AmountToWords(values[i], currency));
        i = i + 1 == values.size() ? 0 : i + 1;
    }
    perCall(state);
}
BENCHMARK(BM_AmountToWords)->Arg(0)->Arg(1)->ArgName("currency")->Iterations(kValues);

void BM_WholeNumberToWords(benchmark::State& state)
{
    const std::vector<RupiahCents>& values = amounts();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(WholeNumberToWords(values[i]));
        i = i + 1 == values.size() ? 0 : i + 1;
    }
    perCall(state);
}
BENCHMARK(BM_WholeNumberToWords)->Iterations(kValues);

}  // namespace

BENCHMARK_MAIN();
