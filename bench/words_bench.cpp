// ns/number of every row's standard words on 1..25000 and on random numbers up to
// 999,999,999, and the same numbers spelled by ICU's rule-based spellout, side by side.
//
//   Words/rowN/SET          our words alone
//   Versus/rowN/LOCALE/SET  ours and ICU in turn on the same numbers, each pass timed
//                           on its own in thread CPU time; counters ours_ns and icu_ns
//                           (per number) and icu_over_ours (how many times faster ours
//                           is). Taking turns inside one benchmark keeps a change in the
//                           machine's load from landing on one side only.
//
// Both sides write UTF-16: ours with writeWordsUtf16 into a buffer it reuses, ICU
// into an icu::UnicodeString emptied before each format().
#include <benchmark/benchmark.h>

#include <unicode/fieldpos.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <time.h>

#include <chrono>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include <lirvano/words.h>
#include "icu_locales.h"
#include "numbers.h"

namespace {

using lirvano::bench::IcuLocale;

// One formatter per locale, built before any timing and shared by the benchmarks.
const icu::RuleBasedNumberFormat* Formatter(const char* locale) {
    static std::map<std::string, std::unique_ptr<icu::RuleBasedNumberFormat>> formatters;
    auto& slot = formatters[locale];
    if (!slot) {
        UErrorCode status = U_ZERO_ERROR;
        slot = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale(locale), status);
        if (U_FAILURE(status)) slot.reset();
    }
    return slot.get();
}

// The words of n in UTF-16, written into a buffer that is reused.
struct Speller {
    const lirvano::Language* language;
    char16_t buffer[lirvano::maxWordsBytes];

    const char16_t* operator()(std::int32_t n) {
        return lirvano::writeWordsUtf16(buffer, buffer + lirvano::maxWordsBytes, *language, n).ptr;
    }
};

void Convert(benchmark::State& state, Speller convert, const std::vector<std::int32_t>& numbers) {
    for (auto _ : state) {
        for (const std::int32_t n : numbers) benchmark::DoNotOptimize(convert(n));
    }
    // Shown as seconds per number (e.g. "85n" is 85 ns).
    state.counters["per_number"] =
        benchmark::Counter(static_cast<double>(numbers.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// CPU time of the calling thread: a helper that takes the core away for a while
// is not counted against either side.
std::chrono::nanoseconds ThreadCpuTime() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

void Versus(benchmark::State& state, Speller convert, const icu::RuleBasedNumberFormat* icu,
            const std::vector<std::int32_t>& numbers, const char* label) {
    if (icu == nullptr) {
        state.SkipWithError("ICU has no spellout rules for this locale");
        return;
    }
    icu::UnicodeString theirs;
    icu::FieldPosition position(icu::FieldPosition::DONT_CARE);
    const auto oursPass = [&] {
        for (const std::int32_t n : numbers) benchmark::DoNotOptimize(convert(n));
    };
    const auto icuPass = [&] {
        for (const std::int32_t n : numbers) {
            theirs.remove();
            icu->format(n, theirs, position);
            benchmark::DoNotOptimize(theirs.getBuffer());
        }
    };
    // Each side's timed pass follows an untimed one of its own, so that each is
    // measured with its tables and code in the caches, as in a long run of numbers,
    // and not after the other side has pushed them out.
    std::chrono::nanoseconds oursTime{}, icuTime{};
    for (auto _ : state) {
        oursPass();
        const auto t0 = ThreadCpuTime();
        oursPass();
        const auto t1 = ThreadCpuTime();
        icuPass();
        const auto t2 = ThreadCpuTime();
        icuPass();
        const auto t3 = ThreadCpuTime();
        oursTime += t1 - t0;
        icuTime += t3 - t2;
    }
    const double count = static_cast<double>(numbers.size()) * static_cast<double>(state.iterations());
    const double oursNs = static_cast<double>(oursTime.count()) / count;
    const double icuNs = static_cast<double>(icuTime.count()) / count;
    state.SetLabel(label);
    state.counters["ours_ns"] = oursNs;
    state.counters["icu_ns"] = icuNs;
    state.counters["icu_over_ours"] = icuNs / oursNs;
}

const bool registered = [] {
    static const auto first = lirvano::bench::FirstNumbers();
    static const auto random = lirvano::bench::RandomNumbers();
    const std::pair<const char*, const std::vector<std::int32_t>*> sets[] = {{"1..25000", &first}, {"random", &random}};
    for (std::size_t row = 0; row < lirvano::languages().size(); ++row) {
        const Speller convert{&lirvano::languages()[row], {}};
        const std::string name = "row" + std::to_string(row);
        for (const auto& [set, numbers] : sets) {
            benchmark::RegisterBenchmark(
                ("Words/" + name + "/" + set).c_str(),
                [convert, numbers = numbers](benchmark::State& s) { Convert(s, convert, *numbers); });
        }
        for (const auto& [set, numbers] : sets) {
            const icu::RuleBasedNumberFormat* icu = Formatter(IcuLocale(row));
            const char* caption = lirvano::languages()[row].caption;
            benchmark::RegisterBenchmark(("Versus/" + name + "/" + IcuLocale(row) + "/" + set).c_str(),
                                         [convert, icu, numbers = numbers, caption](benchmark::State& s) {
                                             Versus(s, convert, icu, *numbers, caption);
                                         });
        }
    }
    return true;
}();

}  // namespace
