// A whole 25,000-row run in the window (offscreen), against the bare cost of
// building the same 50,000 strings without any list.
//
//   WindowRun/ROW         showNumbers on 1 ... 25000, what the window's own
//                         millisecond label measures.
//   BareStrings/ROW       the decimal text and the words of 1 ... 25000, each in a
//                         std::u16string of its own, put into two vectors: the
//                         run's strings built the way the run builds them (the
//                         words written into one reused string and copied at
//                         their size), and nothing else.
//   RunAgainstBare/ROW    both in turn in every iteration, in CPU time of the
//                         process, with what the event loop does after the click
//                         (the lists' layout and paint); counters click_ms,
//                         shown_ms (click, layout and paint), bare_ms and the
//                         ratios click_over_bare and shown_over_bare. Taking turns
//                         keeps a change in the machine's load from landing on one
//                         side only; CPU time leaves out what other processes take.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <string>
#include <vector>

#include "fonts.h"
#include "main_window.h"
#include "language_table.h"

namespace {

using lirvano::LanguageTable;

constexpr std::int32_t Rows = 25000;

// The decimal text of n > 0, as the window writes it.
void Decimal(std::int32_t n, std::u16string& out) {
    char16_t buffer[12];
    char16_t* end = buffer + 12;
    char16_t* p = end;
    auto v = static_cast<std::uint32_t>(n);
    do {
        *--p = static_cast<char16_t>(u'0' + v % 10);
        v /= 10;
    } while (v != 0);
    out.assign(p, end);
}

// Lets the event loop do what it has been asked to: the lists' delayed layout,
// then the repaint that layout asks for.
void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void Prepare(lirvano::MainWindow& form, int row) {
    form.ShowCentred();
    QApplication::processEvents();
    form.languageChooser->SetItemIndex(row);
    form.fromEdit->setText(QStringLiteral("1"));
    form.toEdit->setText(QString::number(Rows));
    form.showNumbers();  // the converter's tables and the lists' first layout
    Settle();
}

void WindowRun(benchmark::State& state) {
    lirvano::MainWindow form;
    Prepare(form, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        form.showNumbers();
        state.PauseTiming();
        Settle();  // let the lists lay out and paint, as they would
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(form.wordsList->Items().Count());
}

// What the run builds, without the lists: digits and words of 1 ... Rows.
void BuildStrings(lirvano::WordConverter convert, std::vector<std::u16string>& digits,
                  std::vector<std::u16string>& words, std::u16string& text) {
    // Kept from one run to the next and emptied at the start of each, as the lists are.
    digits.clear();
    words.clear();
    digits.reserve(Rows);
    words.reserve(Rows);
    for (std::int32_t n = 1; n <= Rows; ++n) {
        std::u16string decimal;
        Decimal(n, decimal);
        digits.push_back(std::move(decimal));
        convert(n, text);
        words.push_back(text);
    }
}

void BareStrings(benchmark::State& state) {
    const auto convert = LanguageTable[static_cast<std::size_t>(state.range(0))].converter;
    std::vector<std::u16string> digits, words;
    std::u16string text;
    convert(1, text);  // the converter's tables, as in the window's first run
    for (auto _ : state) {
        BuildStrings(convert, digits, words, text);
        benchmark::DoNotOptimize(words.data());
        benchmark::DoNotOptimize(digits.data());
    }
}

std::chrono::nanoseconds ProcessCpuTime() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

void RunAgainstBare(benchmark::State& state) {
    const auto row = static_cast<int>(state.range(0));
    const auto convert = LanguageTable[static_cast<std::size_t>(row)].converter;
    lirvano::MainWindow form;
    Prepare(form, row);
    std::vector<std::u16string> digits, words;
    std::u16string text;
    std::chrono::nanoseconds click{}, shown{}, bare{};
    for (auto _ : state) {
        const auto t0 = ProcessCpuTime();
        form.showNumbers();
        const auto t1 = ProcessCpuTime();
        Settle();
        const auto t2 = ProcessCpuTime();
        BuildStrings(convert, digits, words, text);
        benchmark::DoNotOptimize(words.data());
        const auto t3 = ProcessCpuTime();
        click += t1 - t0;
        shown += t2 - t0;
        bare += t3 - t2;
    }
    const double n = static_cast<double>(state.iterations());
    const auto ms = [n](std::chrono::nanoseconds t) { return static_cast<double>(t.count()) / 1e6 / n; };
    state.counters["click_ms"] = ms(click);
    state.counters["shown_ms"] = ms(shown);
    state.counters["bare_ms"] = ms(bare);
    state.counters["click_over_bare"] = ms(click) / ms(bare);
    state.counters["shown_over_bare"] = ms(shown) / ms(bare);
}

void Rows23(benchmark::internal::Benchmark* b) {
    for (std::size_t row = 0; row < LanguageTable.size(); ++row)
        if (LanguageTable[row].converter != nullptr) b->Arg(static_cast<int>(row));
}

BENCHMARK(WindowRun)->Apply(Rows23)->Unit(benchmark::kMillisecond);
BENCHMARK(BareStrings)->Apply(Rows23)->Unit(benchmark::kMillisecond);
BENCHMARK(RunAgainstBare)->Apply(Rows23)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::InstallFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
