// A whole 25,000-row run in the window (offscreen), against the bare cost of
// the words the run keeps, made without any list.
//
//   WindowRun/ROW         showNumbers on 1 ... 25000, what the window's own
//                         millisecond label measures.
//   BareWords/ROW         the stored words of 1 ... 25000 appended to one
//                         string with the end of each row noted, as the run
//                         keeps them (appendWords, the library's public API),
//                         and nothing else.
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
#include <cstdint>
#include <string>
#include <vector>

#include <lirvano/words.h>

#include "language_fonts.h"
#include "main_window.h"
#include "window_parts.h"

namespace {

constexpr std::int32_t Rows = 25000;

const lirvano::Language& LanguageOfRow(std::int64_t row) { return lirvano::languages()[static_cast<std::size_t>(row)]; }

// Lets the event loop do what it has been asked to: the lists' delayed layout,
// then the repaint that layout asks for.
void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void Prepare(lirvano::MainWindow& form, int row) {
    form.showCentred();
    QApplication::processEvents();
    parts(form).languageChooser->setCurrentRow(row);
    parts(form).fromEdit->setText(QStringLiteral("1"));
    parts(form).toEdit->setText(QString::number(Rows));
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
    state.counters["rows"] = static_cast<double>(parts(form).run->rows());
}

// What the run keeps, without the lists: the stored words of 1 ... Rows in one
// string and where each row ends (the digits are the row's number).
void BuildWords(const lirvano::Language& language, std::string& words, std::vector<std::uint32_t>& ends) {
    // Kept from one run to the next and emptied at the start of each, as the run's are.
    words.clear();
    ends.clear();
    ends.reserve(Rows);
    for (std::int32_t n = 1; n <= Rows; ++n) {
        lirvano::appendWords(words, language, n, lirvano::Form::Stored);
        ends.push_back(static_cast<std::uint32_t>(words.size()));
    }
}

void BareWords(benchmark::State& state) {
    const lirvano::Language& language = LanguageOfRow(state.range(0));
    std::string words;
    std::vector<std::uint32_t> ends;
    BuildWords(language, words, ends);  // the language's tables, as in the window's first run
    for (auto _ : state) {
        BuildWords(language, words, ends);
        benchmark::DoNotOptimize(words.data());
        benchmark::DoNotOptimize(ends.data());
    }
}

std::chrono::nanoseconds ProcessCpuTime() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

void RunAgainstBare(benchmark::State& state) {
    const auto row = static_cast<int>(state.range(0));
    const lirvano::Language& language = LanguageOfRow(row);
    lirvano::MainWindow form;
    Prepare(form, row);
    std::string words;
    std::vector<std::uint32_t> ends;
    BuildWords(language, words, ends);
    std::chrono::nanoseconds click{}, shown{}, bare{};
    for (auto _ : state) {
        const auto t0 = ProcessCpuTime();
        form.showNumbers();
        const auto t1 = ProcessCpuTime();
        Settle();
        const auto t2 = ProcessCpuTime();
        BuildWords(language, words, ends);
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
    for (std::size_t row = 0; row < lirvano::languages().size(); ++row) b->Arg(static_cast<int>(row));
}

BENCHMARK(WindowRun)->Apply(Rows23)->Unit(benchmark::kMillisecond);
BENCHMARK(BareWords)->Apply(Rows23)->Unit(benchmark::kMillisecond);
BENCHMARK(RunAgainstBare)->Apply(Rows23)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
