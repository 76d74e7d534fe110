// A whole 25,000-row run in the window (offscreen), against the bare cost of
// building the same 50,000 strings without any list.
#include <QApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "fonts.h"
#include "form1.h"
#include "language_table.h"

namespace {

using lirvano::LanguageTable;

void WindowRun(benchmark::State& state) {
    lirvano::TForm1 form;
    form.ShowCentred();
    QApplication::processEvents();
    form.RadioGroup1->SetItemIndex(static_cast<int>(state.range(0)));
    form.Edit1->setText("1");
    form.Edit2->setText("25000");
    for (auto _ : state) {
        form.Button1Click();
        state.PauseTiming();
        QApplication::processEvents();  // let the lists lay out and paint, as they would
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(form.ListBox1->Items().Count());
}

// The strings alone: decimal text and words of 1..25000 into two vectors.
void BareStrings(benchmark::State& state) {
    const auto convert = LanguageTable[static_cast<std::size_t>(state.range(0))].converter;
    for (auto _ : state) {
        std::vector<std::u16string> digits, words;
        digits.reserve(25000);
        words.reserve(25000);
        for (std::int32_t n = 1; n <= 25000; ++n) {
            std::u16string s = QString::number(n).toStdU16String();
            digits.push_back(s);
            convert(n, s);
            words.push_back(std::move(s));
        }
        benchmark::DoNotOptimize(words.data());
    }
}

void Rows(benchmark::internal::Benchmark* b) {
    for (std::size_t row = 0; row < LanguageTable.size(); ++row)
        if (LanguageTable[row].converter != nullptr) b->Arg(static_cast<int>(row));
}

BENCHMARK(WindowRun)->Apply(Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BareStrings)->Apply(Rows)->Unit(benchmark::kMillisecond);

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
