// The C++ side of bench/python_bench.py: the library's own loop over a range
// of numbers, for lirvano.spell_range to be measured against, and the random
// numbers of bench/numbers.h for Python to use the same ones.
//
//   words_loop --random
//       prints the random numbers of bench/numbers.h, one a line;
//   words_loop [--classic | --stored] [--utf16] [--passes N] ROW START STOP   (default: standard words)
//       writes the words of START ... STOP-1 one by one into a buffer on the
//       stack with writeWords (or, with --utf16, writeWordsUtf16: what
//       spell_range does before it makes each str), N passes (default 5) after
//       one untimed pass; prints each pass's CPU time per number in ns, one a
//       line.
#include <lirvano/words.h>

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "numbers.h"

namespace {

double threadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

int usage() {
    std::fputs("usage: words_loop --random | words_loop [--stored] [--utf16] [--passes N] ROW START STOP\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    lirvano::Form form = lirvano::Form::Standard;
    int passes = 5;
    bool utf16 = false;
    const char* operands[3] = {};
    int operandCount = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--random") == 0) {
            for (const std::int32_t n : lirvano::bench::RandomNumbers()) std::printf("%d\n", static_cast<int>(n));
            return 0;
        } else if (std::strcmp(argv[i], "--stored") == 0) {
            form = lirvano::Form::Stored;
        } else if (std::strcmp(argv[i], "--classic") == 0) {
            form = lirvano::Form::Classic;
        } else if (std::strcmp(argv[i], "--utf16") == 0) {
            utf16 = true;
        } else if (std::strcmp(argv[i], "--passes") == 0 && i + 1 < argc) {
            passes = std::atoi(argv[++i]);
        } else if (operandCount < 3) {
            operands[operandCount++] = argv[i];
        } else {
            return usage();
        }
    }
    if (operandCount != 3 || passes < 1) return usage();
    const lirvano::Language* language = lirvano::findLanguage(operands[0]);
    const long start = std::atol(operands[1]), stop = std::atol(operands[2]);
    if (language == nullptr || start < lirvano::minNumber || stop <= start || stop > lirvano::maxNumber + 1L)
        return usage();

    char buffer[lirvano::maxWordsBytes];
    char16_t units[lirvano::maxWordsBytes];
    std::size_t bytes = 0;  // used below, so that no pass is optimised away
    for (int pass = 0; pass <= passes; ++pass) {
        const double t0 = threadCpuNs();
        if (utf16) {
            for (long n = start; n < stop; ++n) {
                const lirvano::Utf16WordsResult words = lirvano::writeWordsUtf16(
                    units, units + lirvano::maxWordsBytes, *language, static_cast<std::int32_t>(n), form);
                bytes += static_cast<std::size_t>(words.ptr - units);
            }
        } else {
            for (long n = start; n < stop; ++n) {
                const lirvano::WordsResult words =
                    lirvano::writeWords(buffer, buffer + sizeof buffer, *language, static_cast<std::int32_t>(n), form);
                bytes += static_cast<std::size_t>(words.ptr - buffer);
            }
        }
        const double t1 = threadCpuNs();
        if (pass > 0) std::printf("%.2f\n", (t1 - t0) / static_cast<double>(stop - start));
    }
    return bytes == 0 ? 1 : 0;
}
