// icu-sweep [--threads N] CODE [FROM [TO]]: the standard words of one row
// against ICU 72's spell-out (soft hyphens removed, its listed slips mended)
// over every number from FROM to TO (default 1 ... 999,999,999), in parallel.
// Prints the time, the numbers compared and the first differences; exit
// status 0 when none differ, 1 when some do, 2 for bad arguments. Hours for a
// whole row on two cores: not a test.
#include <lirvano/words.h>
#include <unicode/fieldpos.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "icu_slips.h"

namespace {

constexpr std::int64_t BlockSize = 1 << 16;
constexpr std::size_t ExamplesShown = 20;

struct Shared {
    const lirvano::Language* language;
    std::int64_t from, to;
    std::atomic<std::int64_t> nextBlock{0};
    std::atomic<std::int64_t> differences{0};
    std::mutex examplesLock;
    std::vector<std::string> examples;
};

void sweepShare(Shared& shared) {
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat icu(icu::URBNF_SPELLOUT, icu::Locale(shared.language->code), status);
    if (U_FAILURE(status)) {
        std::fprintf(stderr, "icu-sweep: ICU has no spell-out for %s\n", shared.language->code);
        std::exit(2);
    }
    const lirvano::test::IcuMender mend(shared.language->code);
    icu::UnicodeString theirs;
    std::string theirsUtf8, ours;
    for (;;) {
        const std::int64_t first = shared.from + shared.nextBlock.fetch_add(1) * BlockSize;
        if (first > shared.to) return;
        const std::int64_t last = std::min(shared.to, first + BlockSize - 1);
        for (std::int64_t v = first; v <= last; ++v) {
            const auto n = static_cast<std::int32_t>(v);
            theirs.remove();
            icu::FieldPosition position(icu::FieldPosition::DONT_CARE);
            icu.format(n, theirs, position);
            theirsUtf8.clear();
            theirs.toUTF8String(theirsUtf8);
            ours.clear();
            lirvano::appendWords(ours, *shared.language, n);
            if (ours == theirsUtf8) continue;
            const std::string expected = mend(theirsUtf8);  // the slow way only where the fast one differs
            if (ours == expected) continue;
            ++shared.differences;
            const std::lock_guard<std::mutex> lock(shared.examplesLock);
            if (shared.examples.size() < ExamplesShown)
                shared.examples.push_back(std::to_string(n) + ": ours \"" + ours + "\", ICU \"" + expected + "\"");
        }
    }
}

int usage(const char* message) {
    std::fprintf(stderr, "icu-sweep: %s\nusage: icu-sweep [--threads N] CODE [FROM [TO]]\n", message);
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    if (args.size() >= 2 && args[0] == "--threads") {
        threads = static_cast<unsigned>(std::strtoul(std::string(args[1]).c_str(), nullptr, 10));
        if (threads < 1 || threads > 256) return usage("--threads takes 1 ... 256");
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty() || args.size() > 3) return usage("expected a language code");
    Shared shared;
    shared.language = lirvano::findLanguage(args[0]);
    if (shared.language == nullptr) return usage("unknown language");
    shared.from = args.size() > 1 ? std::strtoll(std::string(args[1]).c_str(), nullptr, 10) : lirvano::minNumber;
    shared.to = args.size() > 2 ? std::strtoll(std::string(args[2]).c_str(), nullptr, 10) : lirvano::maxNumber;
    if (shared.from < lirvano::minNumber || shared.to > lirvano::maxNumber || shared.from > shared.to)
        return usage("FROM and TO lie in 1 ... 999999999, FROM <= TO");

    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) workers.emplace_back(sweepShare, std::ref(shared));
    for (std::thread& w : workers) w.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::sort(shared.examples.begin(), shared.examples.end());
    for (const std::string& example : shared.examples) std::printf("    %s\n", example.c_str());
    std::printf("%s: %lld ... %lld, %u threads, %.1f s, %lld differences\n", shared.language->code,
                static_cast<long long>(shared.from), static_cast<long long>(shared.to), threads, seconds,
                static_cast<long long>(shared.differences.load()));
    return shared.differences == 0 ? 0 : 1;
}
