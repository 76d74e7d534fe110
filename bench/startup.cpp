// Start-up time and resident memory of the window, measured from outside the
// program: this tool starts itself again as a child that builds the window
// exactly as main.cpp does and reports when it was first painted.
//
//   startup [--runs N] [--memory ROW]... [--json FILE]
//
// Start-up: the parent reads CLOCK_MONOTONIC just before fork() and hands the
// reading to the child; the child reads the same clock when it enters main(),
// when the window's first Paint event arrives and again when the event loop is
// back from that paint (everything drawn and flushed to the platform), and the
// CPU time the process has used by then (which other processes on a busy machine
// do not swell, but which leaves out the X server's share). Each run is printed,
// then the medians over N runs (default 10). main() shows what loading Qt's
// libraries takes before any of the program runs.
//
// As a check, the kernel's own record of the start (/proc/self/stat, field 22,
// clock ticks since boot, against CLOCK_BOOTTIME) is printed too: the kernel
// stamps a process when fork() creates it and exec() keeps the stamp, so it
// counts from nearly the same moment, but it is cut down to whole ticks (10 ms
// at the usual 100 Hz) and so reads up to one tick high.
//
// Memory (--memory ROW, repeatable): in a fresh child per row, VmRSS of the
// shown, idle window, then after a run of 1 ... 25000 in that row with its rows
// laid out and painted; MB (2^20 bytes) and the difference. ROW "largest"
// stands for the row whose 25,000 words are longest in all.
//
// QT_QPA_PLATFORM is passed on: run it under xvfb-run for the real xcb
// platform, or with QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "language_fonts.h"
#include "main_window.h"
#include "language_table.h"

namespace {

constexpr const char* LaunchVariable = "LIRVANO_STARTUP_LAUNCH_NS";

double Now(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;  // ms
}

// When the kernel started this process (exec), in ms on CLOCK_BOOTTIME, to whole clock ticks.
double KernelStartMs() {
    std::ifstream file("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command name (field 2) may hold blanks and parentheses: count fields after its last ')'.
    std::istringstream rest(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) rest >> field;
    return std::stod(field) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ResidentMb() {
    std::ifstream file("/proc/self/status");
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // kB
    }
    return -1;
}

// Settles the event queue: lays out and paints whatever is due.
void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QApplication::sendPostedEvents();
    }
}

std::size_t LargestRow() {
    std::size_t best = 0, bestLength = 0;
    std::u16string words;
    for (std::size_t row = 0; row < lirvano::LanguageTable.size(); ++row) {
        std::size_t length = 0;
        for (std::int32_t n = 1; n <= 25000; ++n) {
            lirvano::LanguageTable[row].converter(n, words);
            length += words.size();
        }
        if (length > bestLength) {
            best = row;
            bestLength = length;
        }
    }
    return best;
}

class FirstPaint : public QObject {
public:
    FirstPaint(double launch, double main, int memoryRow) : launch_(launch), mainMs_(main), memoryRow_(memoryRow) {}
    lirvano::MainWindow* form = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            paintMs_ = Now(CLOCK_MONOTONIC) - launch_;
            kernelMs_ = Now(CLOCK_BOOTTIME) - KernelStartMs();
            // Runs once the paint has been handled and flushed.
            QTimer::singleShot(0, this, [this] { Painted(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Painted() {
        const double doneMs = Now(CLOCK_MONOTONIC) - launch_;
        std::printf("main_ms=%.2f paint_ms=%.2f painted_ms=%.2f cpu_ms=%.2f kernel_start_ms=%.2f\n", mainMs_, paintMs_,
                    doneMs, Now(CLOCK_PROCESS_CPUTIME_ID), kernelMs_ + (doneMs - paintMs_));
        if (memoryRow_ >= 0) Memory();
        std::fflush(stdout);
        QApplication::quit();
    }

    void Memory() {
        Settle();
        const double idle = ResidentMb();
        form->languageChooser->setCurrentRow(memoryRow_);
        form->fromEdit->setText(QStringLiteral("1"));
        form->toEdit->setText(QStringLiteral("25000"));
        form->showNumbers();
        Settle();
        form->repaint();
        const double after = ResidentMb();
        std::printf("row=%d idle_mb=%.2f after_mb=%.2f difference_mb=%.2f rows=%d\n", memoryRow_, idle, after,
                    after - idle, form->run->rows());
    }

    double launch_;
    double mainMs_;
    int memoryRow_;
    bool seen_ = false;
    double paintMs_ = 0, kernelMs_ = 0;
};

// The child: main.cpp's start, watched.
int Child(int argc, char** argv, int memoryRow) {
    const double main = Now(CLOCK_MONOTONIC);
    const char* launchText = std::getenv(LaunchVariable);
    const double launch = launchText != nullptr ? std::atof(launchText) : main;

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lirvano"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lirvano"));

    FirstPaint watcher(launch, main - launch, memoryRow);
    lirvano::MainWindow window;
    watcher.form = &window;
    window.installEventFilter(&watcher);
    window.showCentred();
    return application.exec();
}

// Starts one child and returns what it printed.
std::string RunChild(const std::vector<std::string>& arguments) {
    int out[2];
    if (pipe(out) != 0) std::exit(1);
    const double launch = Now(CLOCK_MONOTONIC);
    const pid_t pid = fork();
    if (pid == 0) {
        char launchText[64];
        std::snprintf(launchText, sizeof launchText, "%.6f", launch);
        setenv(LaunchVariable, launchText, 1);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return text;
}

double Field(const std::string& text, const std::string& name) {
    const std::size_t at = text.find(name + "=");
    return at == std::string::npos ? -1 : std::atof(text.c_str() + at + name.size() + 1);
}

double Median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 != 0 ? v[m] : (v[m - 1] + v[m]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--child") == 0) {
        const int row = argc >= 3 ? std::atoi(argv[2]) : -1;
        return Child(argc, argv, row);
    }
    int runs = 10;
    std::vector<std::string> memoryRows;
    const char* jsonPath = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--memory") == 0 && i + 1 < argc) {
            memoryRows.emplace_back(argv[++i]);
        } else if (std::strcmp(argv[i], "--json") == 0 && i + 1 < argc) {
            jsonPath = argv[++i];
        } else {
            std::fprintf(stderr, "usage: startup [--runs N] [--memory ROW|largest]... [--json FILE]\n");
            return 2;
        }
    }
    const char* platformVariable = std::getenv("QT_QPA_PLATFORM");
    const std::string platform = platformVariable != nullptr ? platformVariable : "xcb or the default";
    std::printf("platform: %s\n", platform.c_str());

    std::vector<double> main, paint, painted, cpu, kernel;
    for (int i = 0; i < runs; ++i) {
        const std::string text = RunChild({argv[0], "--child", "-1"});
        main.push_back(Field(text, "main_ms"));
        paint.push_back(Field(text, "paint_ms"));
        painted.push_back(Field(text, "painted_ms"));
        cpu.push_back(Field(text, "cpu_ms"));
        kernel.push_back(Field(text, "kernel_start_ms"));
        std::printf("run %2d: %s", i + 1, text.empty() ? "no output\n" : text.c_str());
    }
    std::printf("median of %d: main() entered %.1f ms, first Paint event %.1f ms, painted and flushed %.1f ms, "
                "CPU time by then %.1f ms (kernel start record: %.1f ms)\n",
                runs, Median(main), Median(paint), Median(painted), Median(cpu), Median(kernel));

    std::ostringstream json;
    json << "{\"platform\": \"" << platform << "\", \"runs\": " << runs << ", \"main_ms\": " << Median(main)
         << ", \"paint_ms\": " << Median(paint) << ", \"painted_ms\": " << Median(painted)
         << ", \"cpu_ms\": " << Median(cpu)
         << ", \"kernel_start_ms\": " << Median(kernel) << ", \"painted_each_ms\": [";
    for (std::size_t i = 0; i < painted.size(); ++i) json << (i > 0 ? ", " : "") << painted[i];
    json << "], \"memory\": [";
    bool first = true;
    for (const std::string& row : memoryRows) {
        const std::size_t index = row == "largest" ? LargestRow() : static_cast<std::size_t>(std::atoi(row.c_str()));
        if (index >= lirvano::LanguageTable.size()) continue;
        const std::string text = RunChild({argv[0], "--child", std::to_string(index)});
        const std::size_t line = text.find("row=");
        std::printf("memory (%s, %s): %s", row.c_str(), lirvano::LanguageTable[index].caption,
                    line == std::string::npos ? "no output\n" : text.c_str() + line);
        json << (first ? "" : ", ") << "{\"row\": " << index << ", \"asked\": \"" << row
             << "\", \"idle_mb\": " << Field(text, "idle_mb") << ", \"after_mb\": " << Field(text, "after_mb")
             << ", \"difference_mb\": " << Field(text, "difference_mb") << "}";
        first = false;
    }
    json << "]}\n";
    if (jsonPath != nullptr) std::ofstream(jsonPath) << json.str();
    return 0;
}
