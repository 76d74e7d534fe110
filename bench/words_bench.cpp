// ns/number of every converter on 1..25000 and on random numbers up to 999,999,999.
#include <benchmark/benchmark.h>

#include <string>

#include "language_table.h"
#include "numbers.h"

namespace {

using lirvano::LanguageTable;

void Convert(benchmark::State& state, lirvano::WordConverter convert, const std::vector<std::int32_t>& numbers) {
    std::u16string out;
    for (auto _ : state) {
        for (const std::int32_t n : numbers) {
            convert(n, out);
            benchmark::DoNotOptimize(out.data());
        }
    }
    // Shown as seconds per number (e.g. "85n" is 85 ns).
    state.counters["per_number"] = benchmark::Counter(static_cast<double>(numbers.size()),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}

const bool registered = [] {
    static const auto first = lirvano::bench::FirstNumbers();
    static const auto random = lirvano::bench::RandomNumbers();
    for (std::size_t row = 0; row < LanguageTable.size(); ++row) {
        const auto convert = LanguageTable[row].converter;
        if (convert == nullptr) continue;
        const std::string name = "Words/row" + std::to_string(row);
        benchmark::RegisterBenchmark((name + "/1..25000").c_str(),
                                     [convert](benchmark::State& s) { Convert(s, convert, first); });
        benchmark::RegisterBenchmark((name + "/random").c_str(),
                                     [convert](benchmark::State& s) { Convert(s, convert, random); });
    }
    return true;
}();

}  // namespace
