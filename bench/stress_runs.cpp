// stress_runs [RUNS]: RUNS (default 1,000) consecutive 25,000-row runs in the
// window, offscreen, the language row and the range changing from run to run,
// with the process's resident memory (/proc/self/statm) and the heap in use
// every 100 runs, and their growth. Memory, not speed: each run replaces both
// lists whole, so after the first few runs nothing should grow.
#include <QApplication>

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <lirvano/words.h>

#include "language_fonts.h"
#include "main_window.h"
#include "window_parts.h"

namespace {

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long heapInUseKiB() { return static_cast<long>(mallinfo2().uordblks / 1024); }

struct Range {
    const char* from;
    const char* to;
};

// Four ranges of 25,000 numbers: the window's first and last, one in the
// middle, and one the window cuts down from 100,000.
constexpr Range Ranges[] = {
    {"1", "25000"}, {"999975000", "999999999"}, {"$1DCD6500", "500024999"}, {"74000000", "74100000"}};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 1000;
    if (runs < 1) {
        std::fprintf(stderr, "usage: stress_runs [RUNS]\n");
        return 2;
    }

    lirvano::MainWindow form;
    form.showCentred();
    QApplication::processEvents();
    const long startResident = residentKiB();
    const long startHeap = heapInUseKiB();
    std::printf("before the first run: resident %ld KiB, heap in use %ld KiB\n", startResident, startHeap);
    std::printf("%6s %14s %14s %10s\n", "runs", "resident KiB", "heap KiB", "seconds");

    long firstResident = 0, firstHeap = 0, hundredResident = 0, hundredHeap = 0;
    auto start = std::chrono::steady_clock::now();
    for (int i = 1; i <= runs; ++i) {
        const Range& range = Ranges[i % 4];
        parts(form).languageChooser->setCurrentRow(i % static_cast<int>(lirvano::languages().size()));
        parts(form).fromEdit->setText(QString::fromLatin1(range.from));
        parts(form).toEdit->setText(QString::fromLatin1(range.to));
        form.showNumbers();
        QApplication::processEvents();  // let the lists lay out and paint, as they would
        if (parts(form).run->rows() != 25000 || parts(form).digitsList->model()->rowCount() != 25000) {
            std::fprintf(stderr, "run %d listed %d rows, not 25000\n", i, parts(form).run->rows());
            return 1;
        }
        if (i == 1 || i % 100 == 0 || i == runs) {
            const long resident = residentKiB();
            const long heap = heapInUseKiB();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("%6d %14ld %14ld %10.1f\n", i, resident, heap, seconds);
            std::fflush(stdout);
            if (i == 1) firstResident = resident, firstHeap = heap;
            if (i == 100) hundredResident = resident, hundredHeap = heap;
        }
    }
    const long endResident = residentKiB();
    const long endHeap = heapInUseKiB();
    std::printf("growth since run 1:   resident %+ld KiB, heap in use %+ld KiB\n", endResident - firstResident,
                endHeap - firstHeap);
    if (runs >= 100)
        std::printf("growth since run 100: resident %+ld KiB, heap in use %+ld KiB\n", endResident - hundredResident,
                    endHeap - hundredHeap);
    return 0;
}
