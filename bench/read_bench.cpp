// Reading words back, in thread CPU time per text:
//
//   read_bench [COUNT [ROUNDS]]
//
// - every row and form: read() on the words of COUNT random numbers (default
//   2000) of 1 ... 999,999,999, written beforehand;
// - the 16 rows ICU spells, side by side with ICU's strict parse
//   (icu::RuleBasedNumberFormat::parse with the spell-out rules, lenient off)
//   on the same texts: ICU's own spell-out of the same numbers, which ours reads
//   where it is one of our forms' words (the "same" column counts them); for a
//   number where it is not, ours reads its own standard words instead.
//
// Each timed pass follows an untimed one. The machine is shared and its speed
// wanders, so each time is the least of ROUNDS passes (default 5), and side
// by side the two sides take turns, round for round: a slow spell weighs on
// both alike or on neither. The ratio is ICU's time over ours, with
// its median and worst over the rows.
#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <lirvano/words.h>

#include "icu_locales.h"

namespace {

double cpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

std::vector<std::int32_t> randomNumbers(std::size_t count) {
    std::mt19937 generator(20261215);
    std::uniform_int_distribution<std::int32_t> pick(lirvano::minNumber, lirvano::maxNumber);
    std::vector<std::int32_t> v(count);
    for (auto& n : v) n = pick(generator);
    return v;
}

// ns per text of one pass of `read` over the texts, each timed pass after an
// untimed one (so that each side is timed with its own tables in the cache,
// as when it reads many texts): the least of `rounds` such passes; and taken
// in turn with `other`'s, round for round, which gets its own least in
// `otherNs`.
template <class Read, class Other>
double leastOf(int rounds, const Read& read, const Other& other, double& otherNs) {
    double least = 0;
    for (int r = 0; r < rounds; ++r) {
        read();
        const double ns = read();
        other();
        const double theirs = other();
        least = r == 0 ? ns : std::min(least, ns);
        otherNs = r == 0 ? theirs : std::min(otherNs, theirs);
    }
    return least;
}

template <class Read>
double leastOf(int rounds, const Read& read) {
    double none = 0;
    return leastOf(
        rounds, read, [] { return 0.0; }, none);
}

// One pass of read() over the texts: ns per text. The numbers read are
// summed, so that nothing is left out.
double oursPass(const lirvano::Language& language, const std::vector<std::string>& texts, long long& sum) {
    const double start = cpuNs();
    for (const std::string& t : texts) sum += lirvano::read(language, t).value;
    return (cpuNs() - start) / static_cast<double>(texts.size());
}

// One pass of ICU's strict parse, counting the texts it fails on.
double icuPass(const icu::RuleBasedNumberFormat& icu, const std::vector<icu::UnicodeString>& texts, long long& sum,
               std::size_t& failed) {
    failed = 0;
    const double start = cpuNs();
    for (const icu::UnicodeString& t : texts) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Formattable result;
        icu.parse(t, result, status);
        if (U_FAILURE(status)) ++failed;
        sum += result.getLong(status);
    }
    return (cpuNs() - start) / static_cast<double>(texts.size());
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t count = argc > 1 ? static_cast<std::size_t>(std::atol(argv[1])) : 2000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const std::vector<std::int32_t> numbers = randomNumbers(count);
    long long sum = 0;
    const lirvano::Form forms[] = {lirvano::Form::Standard, lirvano::Form::Classic, lirvano::Form::Stored};

    std::printf("read(), ns per text, %zu random numbers' words (thread CPU time, least of %d passes)\n", count,
                rounds);
    std::printf("%-4s %-13s %10s %10s %10s %12s\n", "row", "code", "standard", "classic", "stored", "first use ms");
    double slowest = 0;
    for (const lirvano::Language& language : lirvano::languages()) {
        const double start = cpuNs();
        sum += lirvano::read(language, "x").value;  // the reading tables, made on first use
        const double firstUse = (cpuNs() - start) / 1e6;
        double ns[3];
        for (int f = 0; f < 3; ++f) {
            std::vector<std::string> texts;
            for (const std::int32_t n : numbers) texts.push_back(lirvano::spell(language, n, forms[f]));
            ns[f] = leastOf(rounds, [&] { return oursPass(language, texts, sum); });
            slowest = std::max(slowest, ns[f]);
        }
        std::printf("%-4d %-13s %10.0f %10.0f %10.0f %12.1f\n", language.row, language.code, ns[0], ns[1], ns[2],
                    firstUse);
    }
    std::printf("slowest row and form: %.0f ns per text\n\n", slowest);

    std::printf("side by side with ICU's strict parse, ns per text, the same numbers, in turns\n");
    std::printf("%-4s %-6s %10s %10s %8s %8s %10s\n", "row", "locale", "ours", "icu", "ratio", "same", "icu fails");
    std::vector<double> ratios;
    for (std::size_t row = 0; row < lirvano::languages().size(); ++row) {
        if (!lirvano::bench::IcuSpells(row)) continue;
        const lirvano::Language& language = lirvano::languages()[row];
        UErrorCode status = U_ZERO_ERROR;
        icu::RuleBasedNumberFormat icu(icu::URBNF_SPELLOUT, icu::Locale(language.code), status);
        if (U_FAILURE(status)) continue;
        icu.setLenient(false);
        std::vector<icu::UnicodeString> theirs;
        std::vector<std::string> ours;
        std::size_t same = 0;
        for (const std::int32_t n : numbers) {
            icu::UnicodeString text;
            icu.format(n, text);
            std::string utf8;
            text.toUTF8String(utf8);
            const lirvano::ReadResult r = lirvano::read(language, utf8);
            if (r && r.value == n) {
                ++same;
                ours.push_back(utf8);
            } else {
                ours.push_back(lirvano::spell(language, n));
            }
            theirs.push_back(text);
        }
        std::size_t failed = 0;
        double icuNs = 0;
        const double oursNs = leastOf(
            rounds, [&] { return oursPass(language, ours, sum); }, [&] { return icuPass(icu, theirs, sum, failed); },
            icuNs);
        ratios.push_back(icuNs / oursNs);
        std::printf("%-4zu %-6s %10.0f %10.0f %8.0f %8zu %10zu\n", row, language.code, oursNs, icuNs, icuNs / oursNs,
                    same, failed);
    }
    std::sort(ratios.begin(), ratios.end());
    if (!ratios.empty())
        std::printf("ICU over ours: median %.0f, worst %.0f (%zu rows)\n",
                    ratios.size() % 2 ? ratios[ratios.size() / 2]
                                      : (ratios[ratios.size() / 2 - 1] + ratios[ratios.size() / 2]) / 2,
                    ratios.front(), ratios.size());
    std::fprintf(stderr, "(checksum %lld)\n", sum);
    return 0;
}
