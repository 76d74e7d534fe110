// What the first use of a row costs: its piece tables are made then. In a
// fresh process (fork) for every row and every repetition, this thread's CPU
// time of
//   standard the library's first call in the default form, standard words in
//            UTF-8: all a program that spells in one row pays before its
//            first words (for a row without standard words of its own, the
//            classic tables);
//   utf16    then the row's stored UTF-16 tables, which the classic and
//            stored forms are made from (nothing more where standard words
//            are the classic ones);
//   unicode  then the library's first call in real letters: the UTF-8
//            tables of that form, made from the UTF-16 ones;
//   stored   then its first call as stored (for rows whose words are real
//            text already, the same tables: nothing more);
//   unicode16  then its first call in real letters in UTF-16 (writeWordsUtf16,
//            which the Python module uses): the real-letter UTF-16 tables
//            (for rows whose words are real text already, none);
// each less a second call of the same kind. A program that uses the library
// in one form pays utf16 plus that form's share.
//
// Usage: first_use [--runs N] [--json FILE]      (medians of N processes, default 11)
#include <lirvano/words.h>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testing.h"

namespace {

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Times f's first call less its second, in ms.
template <class F>
double firstCall(F f) {
    const double t0 = threadCpuMs();
    f();
    const double t1 = threadCpuMs();
    f();
    const double t2 = threadCpuMs();
    return (t1 - t0) - (t2 - t1);
}

struct Costs {
    double standard, utf16, unicode, stored, unicode16;
};

Costs measureInChild(std::size_t row) {
    int ends[2];
    if (pipe(ends) != 0) std::abort();
    const pid_t pid = fork();
    if (pid == 0) {
        constexpr std::int32_t n = 987654321;
        std::u16string words;
        std::string text;
        const lirvano::Language& language = lirvano::languages()[row];
        Costs c{};
        c.standard = firstCall([&] { lirvano::appendWords(text, language, n); });
        c.utf16 = firstCall([&] { words = lirvano::detail::storedWords(row, n); });
        c.unicode = firstCall([&] { lirvano::appendWords(text, language, n, lirvano::Form::Classic); });
        c.stored = firstCall([&] { lirvano::appendWords(text, language, n, lirvano::Form::Stored); });
        char16_t units[lirvano::maxWordsBytes];
        c.unicode16 = firstCall([&] {
            lirvano::writeWordsUtf16(units, units + lirvano::maxWordsBytes, language, n, lirvano::Form::Classic);
        });
        if (write(ends[1], &c, sizeof c) != static_cast<ssize_t>(sizeof c)) _exit(1);
        _exit(0);
    }
    Costs c{};
    const bool got = read(ends[0], &c, sizeof c) == static_cast<ssize_t>(sizeof c);
    int status = 0;
    waitpid(pid, &status, 0);
    close(ends[0]);
    close(ends[1]);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
    return c;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    int runs = 11;
    std::string jsonFile;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--runs")
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--json")
            jsonFile = argv[i + 1];
    }
    std::ostringstream json;
    json << "{\"runs\": " << runs << ", \"rows\": [\n";
    std::printf("%-4s %-12s %12s %10s %12s %12s %14s %14s\n", "row", "code", "standard ms", "+utf16 ms", "+unicode ms",
                "+stored ms", "+unicode16 ms", "unicode use ms");
    for (std::size_t row = 0; row < lirvano::languages().size(); ++row) {
        std::vector<double> standard, utf16, unicode, stored, unicode16, unicodeUse;
        for (int r = 0; r < runs; ++r) {
            const Costs c = measureInChild(row);
            standard.push_back(c.standard);
            utf16.push_back(c.utf16);
            unicode.push_back(c.unicode);
            stored.push_back(c.stored);
            unicode16.push_back(c.unicode16);
            unicodeUse.push_back(c.utf16 + c.unicode);
        }
        std::printf("%-4zu %-12s %12.3f %10.3f %12.3f %12.3f %14.3f %14.3f\n", row, lirvano::languages()[row].code,
                    median(standard), median(utf16), median(unicode), median(stored), median(unicode16),
                    median(unicodeUse));
        json << "  {\"row\": " << row << ", \"code\": \"" << lirvano::languages()[row].code
             << "\", \"standard_ms\": " << median(standard) << ", \"utf16_ms\": " << median(utf16)
             << ", \"unicode_ms\": " << median(unicode) << ", \"stored_ms\": " << median(stored)
             << ", \"unicode16_ms\": " << median(unicode16) << ", \"unicode_use_ms\": " << median(unicodeUse) << "}"
             << (row + 1 < lirvano::languages().size() ? ",\n" : "\n");
    }
    json << "]}\n";
    if (!jsonFile.empty()) std::ofstream(jsonFile) << json.str();
    return 0;
}
