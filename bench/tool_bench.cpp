// lirvano-words as a whole process against the same loop over ICU's
// spell-out, and the tool's own loop against copying its output lines from
// memory; every language row, every form of the words.
//
// In each repetition every row (in a fresh random order) takes its turn:
//   standard lirvano-words --standard ROW FROM TO (the default: native words)
//   unicode  lirvano-words --classic ROW FROM TO (the window's words, real letters)
//   stored   lirvano-words --stored ROW FROM TO
//   start    the same three for FROM alone: the process without its loop
//   icu      icu-spellout LOCALE FROM TO         (bench/icu_spellout.cpp)
//   copy     the tool's own lines for FROM ... TO, held in memory, copied one by
//            one into a 64 KiB buffer that is written to /dev/null, in this
//            process (they are read from the tool once, before any timing)
// Every program writes to /dev/null; a process is timed by the CPU time
// (user + system) that wait4 reports for it, the copy by this thread's CPU
// time. Each ratio is taken within one repetition, then its median over all.
//   icu / standard, icu / unicode, icu / stored:   whole processes
//   loop / copy:  (process - start) / copy, for each form
//
// Usage: tool_bench --tool PATH --icu PATH [--from N] [--to N] [--runs N]
//                   [--rows "0 1 ..."] [--json FILE]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "icu_locales.h"
#include "language_table.h"

extern char** environ;

namespace {

struct Times {
    double cpu;   // s, user + system
    double wall;  // s
};

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double threadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs argv with stdout on `out` (a file descriptor) and stderr on this
// process's; fails on any exit status but 0.
Times timeProcess(const std::vector<std::string>& args, int out) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    const double start = now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + args[0]);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) throw std::runtime_error("wait4 failed");
    const double wall = now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string command;
        for (const std::string& a : args) command += a + " ";
        throw std::runtime_error(command + "failed");
    }
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), wall};
}

// What argv writes on its standard output.
std::string capture(const std::vector<std::string>& args) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + args[0]);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string text;
    char buffer[1 << 16];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(args[0] + " failed");
    return text;
}

// The lines of a text, as the offsets where each ends.
std::vector<std::size_t> lineEnds(const std::string& text) {
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') ends.push_back(i + 1);
    return ends;
}

// Copies the lines one by one into a 64 KiB buffer, written out whenever the
// next line might not fit, as the tool writes; returns this thread's CPU time.
double copyLines(const std::string& text, const std::vector<std::size_t>& ends, int out) {
    static std::vector<char> buffer(1 << 16);
    const double start = threadCpu();
    char* p = buffer.data();
    std::size_t begin = 0;
    for (const std::size_t end : ends) {
        const std::size_t size = end - begin;
        if (static_cast<std::size_t>(buffer.data() + buffer.size() - p) < size) {
            if (write(out, buffer.data(), static_cast<std::size_t>(p - buffer.data())) < 0) std::abort();
            p = buffer.data();
        }
        std::memcpy(p, text.data() + begin, size);
        p += size;
        begin = end;
    }
    if (write(out, buffer.data(), static_cast<std::size_t>(p - buffer.data())) < 0) std::abort();
    return threadCpu() - start;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Form {
    Form(const char* name, std::vector<std::string> flag) : name(name), flag(std::move(flag)) {}

    const char* name;
    std::vector<std::string> flag;
    std::string text;  // the tool's output, for the copy
    std::vector<std::size_t> ends;
    std::vector<double> cpu, wall, start, copy, icuOver, loopOverCopy;
};

struct Row {
    explicit Row(std::size_t row) : row(row) {}

    std::size_t row;
    Form forms[3] = {Form("standard", {"--standard"}), Form("unicode", {"--classic"}), Form("stored", {"--stored"})};
    std::vector<double> icuCpu, icuWall;
};

// A JSON string's text: the captions hold quotes.
std::string quoted(const char* text) {
    std::string out = "\"";
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '"' || *c == '\\') out += '\\';
        out += *c;
    }
    return out + "\"";
}

std::string json(const std::vector<Row>& rows, long from, long to, int runs) {
    std::ostringstream o;
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    o << "{\"from\": " << from << ", \"to\": " << to << ", \"runs\": " << runs << ", \"load_avg\": [" << load[0] << ", "
      << load[1] << ", " << load[2] << "],\n \"rows\": [\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        o << "  {\"row\": " << r.row << ", \"code\": " << quoted(lirvano::detail::LanguageTable[r.row].code)
          << ", \"caption\": " << quoted(lirvano::detail::LanguageTable[r.row].caption)
          << ", \"locale\": " << quoted(lirvano::bench::IcuLocale(r.row))
          << ", \"stand_in\": " << (lirvano::bench::IsStandIn(r.row) ? "true" : "false")
          << ", \"icu_cpu_s\": " << median(r.icuCpu) << ", \"icu_wall_s\": " << median(r.icuWall);
        for (const Form& f : r.forms) {
            const std::string n = f.name;
            o << ", \"" << n << "_cpu_s\": " << median(f.cpu) << ", \"" << n << "_wall_s\": " << median(f.wall)
              << ", \"" << n << "_start_s\": " << median(f.start) << ", \"" << n << "_copy_s\": " << median(f.copy)
              << ", \"icu_over_" << n << "\": " << median(f.icuOver) << ", \"" << n
              << "_loop_over_copy\": " << median(f.loopOverCopy);
        }
        o << "}" << (i + 1 < rows.size() ? ",\n" : "\n");
    }
    o << " ]}\n";
    return o.str();
}

}  // namespace

int main(int argc, char* argv[]) {
    std::string tool, icu, jsonFile;
    long from = 1000, to = 1000999;
    int runs = 5;
    std::vector<std::size_t> rowNumbers;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (value == nullptr) {
            std::fprintf(stderr, "%s needs a value\n", a.c_str());
            return 2;
        }
        ++i;
        if (a == "--tool")
            tool = value;
        else if (a == "--icu")
            icu = value;
        else if (a == "--from")
            from = std::atol(value);
        else if (a == "--to")
            to = std::atol(value);
        else if (a == "--runs")
            runs = std::atoi(value);
        else if (a == "--json")
            jsonFile = value;
        else if (a == "--rows") {
            std::istringstream in(value);
            for (std::size_t r; in >> r;) rowNumbers.push_back(r);
        } else {
            std::fprintf(stderr,
                         "usage: tool_bench --tool PATH --icu PATH [--from N] [--to N] [--runs N] "
                         "[--rows \"0 1 ...\"] [--json FILE]\n");
            return 2;
        }
    }
    if (tool.empty() || icu.empty()) {
        std::fprintf(stderr, "tool_bench: --tool and --icu are needed\n");
        return 2;
    }
    if (rowNumbers.empty())
        for (std::size_t r = 0; r < lirvano::detail::LanguageCount; ++r) rowNumbers.push_back(r);

    const int devNull = open("/dev/null", O_WRONLY);
    const std::string first = std::to_string(from), last = std::to_string(to);
    std::vector<Row> rows;
    for (const std::size_t r : rowNumbers) rows.emplace_back(r);
    std::mt19937 random(20261215);
    try {
        for (int repetition = 1; repetition <= runs; ++repetition) {
            std::vector<std::size_t> order(rows.size());
            for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
            std::shuffle(order.begin(), order.end(), random);
            for (const std::size_t i : order) {
                Row& row = rows[i];
                const std::string language = std::to_string(row.row);
                const Times theirs = timeProcess({icu, lirvano::bench::IcuLocale(row.row), first, last}, devNull);
                row.icuCpu.push_back(theirs.cpu);
                row.icuWall.push_back(theirs.wall);
                for (Form& form : row.forms) {
                    std::vector<std::string> args{tool};
                    args.insert(args.end(), form.flag.begin(), form.flag.end());
                    args.push_back(language);
                    if (form.text.empty()) {  // once, outside the timing
                        std::vector<std::string> all = args;
                        all.push_back(first);
                        all.push_back(last);
                        form.text = capture(all);
                        form.ends = lineEnds(form.text);
                    }
                    std::vector<std::string> whole = args, alone = args;
                    whole.push_back(first);
                    whole.push_back(last);
                    alone.push_back(first);
                    const Times ours = timeProcess(whole, devNull);
                    const Times start = timeProcess(alone, devNull);
                    const double copy = copyLines(form.text, form.ends, devNull);
                    form.cpu.push_back(ours.cpu);
                    form.wall.push_back(ours.wall);
                    form.start.push_back(start.cpu);
                    form.copy.push_back(copy);
                    form.icuOver.push_back(theirs.cpu / ours.cpu);
                    form.loopOverCopy.push_back((ours.cpu - start.cpu) / copy);
                }
            }
            std::fprintf(stderr, "repetition %d of %d done\n", repetition, runs);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tool_bench: %s\n", e.what());
        return 1;
    }
    for (Row& row : rows)  // the captured lines are not needed any more
        for (Form& form : row.forms) std::string().swap(form.text);

    std::printf("%-4s %-12s %-6s %9s %9s %9s %9s %8s %8s %8s %9s %9s %9s\n", "row", "code", "ICU", "ICU ms", "std ms",
                "uni ms", "sto ms", "ICU/std", "ICU/uni", "ICU/sto", "loop/cp d", "loop/cp u", "loop/cp s");
    for (const Row& row : rows) {
        std::printf("%-4zu %-12s %-6s %9.1f %9.1f %9.1f %9.1f %8.1f %8.1f %8.1f %9.2f %9.2f %9.2f\n", row.row,
                    lirvano::detail::LanguageTable[row.row].code, lirvano::bench::IcuLocale(row.row),
                    median(row.icuCpu) * 1e3, median(row.forms[0].cpu) * 1e3, median(row.forms[1].cpu) * 1e3,
                    median(row.forms[2].cpu) * 1e3, median(row.forms[0].icuOver), median(row.forms[1].icuOver),
                    median(row.forms[2].icuOver), median(row.forms[0].loopOverCopy), median(row.forms[1].loopOverCopy),
                    median(row.forms[2].loopOverCopy));
    }
    if (!jsonFile.empty()) {
        std::ofstream(jsonFile) << json(rows, from, to, runs);
    }
    return 0;
}
