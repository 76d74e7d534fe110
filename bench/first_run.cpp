// first_run [--reps N] [--row R] [--small TO] [--json FILE]: the first large
// run of a fresh process against the second. Each repetition is a child
// process of its own (fork before any Qt), which shows the window as main.cpp
// does, waits until it is exposed and painted, makes a small run (1 ... TO,
// 200 by default) in row R, so that the language's own first use is not
// counted, and then two 1 ... 25000 runs in the same row, each with what the
// event loop does after it until both lists have painted.
//
// For every phase it reads, on the window's thread, the CPU time
// (CLOCK_THREAD_CPUTIME_ID) and the minor page faults (getrusage
// RUSAGE_THREAD): the start (QApplication, window, first paint of both lists),
// the small run, the first large run and the second. A run is split into the
// click (showNumbers) and the click with layout and paint. Prints the medians
// over the repetitions and first / second, the figure the first run is judged
// by. Offscreen unless QT_QPA_PLATFORM says otherwise; under xvfb-run with a
// window manager it runs on X11 as it would on a desktop.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>
#include <QTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <lirvano/words.h>

#include "language_fonts.h"
#include "main_window.h"
#include "translations.h"
#include "window_parts.h"

namespace {

constexpr int LargeRows = 25000;

struct Mark {
    double cpuMs;
    long faults;
};

Mark now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return {static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6, usage.ru_minflt};
}

struct Cost {
    double cpuMs = 0;
    double faults = 0;
};

Cost since(const Mark& start) {
    const Mark end = now();
    return {end.cpuMs - start.cpuMs, static_cast<double>(end.faults - start.faults)};
}

// The phases one child measures, in the order they happen.
enum Phase { Start, SmallRun, FirstClick, FirstShown, SecondClick, SecondShown, PhaseCount };
const char* const PhaseNames[PhaseCount] = {
    "start (window shown and painted)",   "small run, shown",     "first 25,000: click",
    "first 25,000: click, layout, paint", "second 25,000: click", "second 25,000: click, layout, paint"};

// Counts the paints of the lists' viewports, to wait until both have painted.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Lets the event loop do what a run asked of it: the lists' delayed layout,
// then their paint. Waits until both viewports have painted (at most a second:
// a window manager may hold an exposure back); the events are processed, not
// waited for, so the thread's CPU time is what the window's work costs.
bool settle(PaintCounter& counter, int paintsBefore) {
    QElapsedTimer waited;
    waited.start();
    do {
        QApplication::processEvents();
        QApplication::sendPostedEvents();
    } while (counter.paints < paintsBefore + 2 && waited.elapsed() < 1000);
    QApplication::processEvents();
    return counter.paints >= paintsBefore + 2;
}

Cost run(lirvano::MainWindow& form, PaintCounter& counter, int to, Cost* click) {
    auto window = lirvano::parts(form);
    window.toEdit->setText(QString::number(to));
    const int paints = counter.paints;
    const Mark start = now();
    form.showNumbers();
    if (click != nullptr) *click = since(start);
    if (!settle(counter, paints)) std::fprintf(stderr, "the lists did not paint after a run to %d\n", to);
    const Cost shown = since(start);
    if (window.run->rows() != to) {
        std::fprintf(stderr, "the run listed %d rows, not %d\n", window.run->rows(), to);
        std::_Exit(1);
    }
    return shown;
}

// One fresh process's measurements; written to the parent through a pipe.
struct Sample {
    Cost phases[PhaseCount];
};

Sample measureInChild(int argc, char** argv, int row, int smallTo) {
    Sample sample;
    const Mark start = now();
    QApplication app(argc, argv);
    lirvano::installTranslations(app);
    lirvano::MainWindow form;
    PaintCounter counter;
    auto window = lirvano::parts(form);
    window.digitsList->viewport()->installEventFilter(&counter);
    window.wordsList->viewport()->installEventFilter(&counter);
    form.showCentred();
    if (!QTest::qWaitForWindowExposed(&form)) std::fprintf(stderr, "the window was not exposed\n");
    settle(counter, 0);
    sample.phases[Start] = since(start);

    window.languageChooser->setCurrentRow(row);
    window.fromEdit->setText(QStringLiteral("1"));
    sample.phases[SmallRun] = run(form, counter, smallTo, nullptr);
    sample.phases[FirstShown] = run(form, counter, LargeRows, &sample.phases[FirstClick]);
    sample.phases[SecondShown] = run(form, counter, LargeRows, &sample.phases[SecondClick]);
    return sample;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int usage() {
    std::fprintf(stderr, "usage: first_run [--reps N] [--row R] [--small TO] [--json FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int reps = 11;
    int row = 0;
    int smallTo = 200;
    const char* json = nullptr;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--reps") == 0 && hasValue) {
            reps = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--row") == 0 && hasValue) {
            row = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--small") == 0 && hasValue) {
            smallTo = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--json") == 0 && hasValue) {
            json = argv[++i];
        } else {
            return usage();
        }
    }
    if (reps < 1 || row < 0 || row >= static_cast<int>(lirvano::languages().size()) || smallTo < 1 ||
        smallTo > LargeRows)
        return usage();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    std::vector<Sample> samples;
    for (int rep = 0; rep < reps; ++rep) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return 1;
        const pid_t child = fork();
        if (child < 0) return 1;
        if (child == 0) {
            close(pipeEnds[0]);
            int childArgc = 1;
            const Sample sample = measureInChild(childArgc, argv, row, smallTo);
            const bool written = write(pipeEnds[1], &sample, sizeof sample) == static_cast<ssize_t>(sizeof sample);
            std::_Exit(written ? 0 : 1);  // no exit handlers, no Qt teardown: the parent has what it needs
        }
        close(pipeEnds[1]);
        Sample sample;
        const bool complete = read(pipeEnds[0], &sample, sizeof sample) == static_cast<ssize_t>(sizeof sample);
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "repetition %d failed\n", rep + 1);
            return 1;
        }
        samples.push_back(sample);
    }

    double cpu[PhaseCount], faults[PhaseCount];
    std::vector<double> ratios, clickRatios, faultsFirst, faultsSecond;
    for (int phase = 0; phase < PhaseCount; ++phase) {
        std::vector<double> c, f;
        for (const Sample& s : samples) {
            c.push_back(s.phases[phase].cpuMs);
            f.push_back(s.phases[phase].faults);
        }
        cpu[phase] = median(c);
        faults[phase] = median(f);
    }
    for (const Sample& s : samples) {
        ratios.push_back(s.phases[FirstShown].cpuMs / s.phases[SecondShown].cpuMs);
        clickRatios.push_back(s.phases[FirstClick].cpuMs / s.phases[SecondClick].cpuMs);
    }
    double loads[3] = {};
    getloadavg(loads, 3);
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("xcb"));
    std::printf("row %d (%s), platform %s, %d fresh processes, small run 1..%d first; medians, window thread\n", row,
                lirvano::languages()[static_cast<std::size_t>(row)].code, qPrintable(platform), reps, smallTo);
    std::printf("%-40s %10s %14s\n", "phase", "CPU ms", "minor faults");
    for (int phase = 0; phase < PhaseCount; ++phase)
        std::printf("%-40s %10.2f %14.0f\n", PhaseNames[phase], cpu[phase], faults[phase]);
    std::printf("first / second, click, layout and paint: %.2f (median of the per-process ratios)\n", median(ratios));
    std::printf("first / second, click alone:             %.2f\n", median(clickRatios));
    std::printf("load average: %.1f %.1f %.1f\n", loads[0], loads[1], loads[2]);

    if (json != nullptr) {
        FILE* out = std::fopen(json, "w");
        if (out == nullptr) return 1;
        std::fprintf(out, "{\"row\": %d, \"platform\": \"%s\", \"reps\": %d, \"small_to\": %d, \"phases\": {", row,
                     qPrintable(platform), reps, smallTo);
        for (int phase = 0; phase < PhaseCount; ++phase)
            std::fprintf(out, "%s\"%s\": {\"cpu_ms\": %.3f, \"minor_faults\": %.0f}", phase == 0 ? "" : ", ",
                         PhaseNames[phase], cpu[phase], faults[phase]);
        std::fprintf(out, "}, \"first_over_second\": %.3f, \"click_first_over_second\": %.3f}\n", median(ratios),
                     median(clickRatios));
        std::fclose(out);
    }
    return 0;
}
