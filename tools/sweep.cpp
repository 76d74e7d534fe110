// lirvano-sweep [--threads N] [--read [--row CODE]] [FROM [TO]]: runs every language row's
// converter over every number from FROM to TO (default 1 ... 999,999,999, the
// window's range) and checks each result: no character the row's font does not
// draw (words/emitted_characters.h), and for numbers the window can show, not
// empty. With --read it proves reading instead: the words of every number of
// the range (within 1 ... 999,999,999) in every form of every row (or of the
// row --row names) read back as that number and no other, by the full search
// that finds every reading, not the quicker ways read() takes first. It takes 1.3 to 1.8 CPU seconds per 100,000
// numbers (every row and form, words written and read): the whole range some
// 4.5 CPU hours, so it may be run in parts.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <lirvano/words.h>

#include "emitted_characters.h"
#include "language_table.h"
#include "testing.h"

namespace {

using lirvano::detail::CharacterSet;

// Checks each number of a range on several threads, one language row after another. main reads the
// arguments, then either hands over to sweepReading or checks the converters' words itself; both
// start a row's workers, join them and merge their findings before the next row begins. The
// workers of a row share one atomic block counter, from which each takes its next numbers, and
// write to findings of their own, so no lock is needed. The exit status is 0 when nothing was
// found, 1 when something was and 2 for bad arguments.
constexpr int BadArguments = 2;
constexpr std::int64_t WindowLowest = 1;
constexpr std::int64_t WindowHighest = 999999999;
// The default range makes 15,259 blocks, the last one short, so threads stay evenly loaded and
// touch the shared counter rarely.
constexpr std::int64_t BlockSize = 1 << 16;  // numbers a thread takes at a time
constexpr std::size_t ExamplesShown = 5;

const char* const Usage =
    "usage: lirvano-sweep [--threads N] [--read [--row CODE]] [FROM [TO]]\n"
    "  FROM, TO     the range, decimal signed 32-bit (default 1 999999999)\n"
    "  --threads N  worker threads (default: the number of cores)\n"
    "  --read       prove reading instead: every row's words of every number of\n"
    "               the range, in every form, read back as that number alone\n"
    "  --row CODE   with --read: that row only (a language code or a row number)\n"
    "Runs every row's converter over every number of the range and reports, per row,\n"
    "results holding a character the row's font does not draw, and empty results\n"
    "for numbers from 1 to 999999999.\n";

struct Violation {
    std::int32_t n;
    std::u16string words;
    std::size_t at;  // position of the foreign character; npos: the result is empty
};

struct Findings {
    std::int64_t count = 0;
    std::vector<Violation> first;  // the lowest numbers, at most ExamplesShown

    // Keeps the first examples it is given, not the lowest, so a thread must add its numbers in
    // increasing order. count goes on rising after the examples are full.
    void add(std::int32_t n, const std::u16string& words, std::size_t at) {
        ++count;
        if (first.size() < ExamplesShown) first.push_back({n, words, at});
    }
};

// One thread's share: blocks of numbers taken in increasing order, so each
// thread's findings are in increasing order too.
void sweepShare(std::size_t row, const CharacterSet& allowed, std::int64_t from, std::int64_t to,
                std::atomic<std::int64_t>& nextBlock, Findings& findings) {
    std::u16string words;
    for (;;) {
        // fetch_add gives each block index to one thread only. From 1, block 0 is 1 ... 65536 and
        // block 1 starts at 65537. Each thread leaves at its first block beyond the range, so the
        // counter ends past the last block.
        const std::int64_t first = from + nextBlock.fetch_add(1) * BlockSize;
        if (first > to) return;
        const std::int64_t last = std::min(to, first + BlockSize - 1);
        // v has 64 bits so that the loop can end when TO is 2147483647: the last ++v gives
        // 2147483648, which an int32 could not hold.
        for (std::int64_t v = first; v <= last; ++v) {
            const auto n = static_cast<std::int32_t>(v);
            words = lirvano::detail::storedWords(row, n);
            const std::size_t foreign = lirvano::detail::FirstForeignCharacter(allowed, words);
            // A foreign character counts for any number, an empty result only within the window's
            // range. A number adds one violation at most, for the first foreign character.
            if (foreign != std::u16string::npos) {
                findings.add(n, words, foreign);
            } else if (words.empty() && v >= WindowLowest && v <= WindowHighest) {
                findings.add(n, words, std::u16string::npos);
            }
        }
    }
}

// Reading's findings: numbers whose words did not read back as themselves.
struct ReadFindings {
    std::int64_t count = 0;
    std::vector<std::pair<std::int32_t, std::string>> first;  // number and what happened, lowest first

    void add(std::int32_t n, std::string what) {
        ++count;
        if (first.size() < ExamplesShown) first.emplace_back(n, std::move(what));
    }
};

// One thread's share of --read: the words of each number in each form, read
// (once where two forms write the same words: reading them gives the same).
void readShare(const lirvano::Language& language, std::int64_t from, std::int64_t to,
               std::atomic<std::int64_t>& nextBlock, ReadFindings& findings) {
    constexpr lirvano::Form Forms[] = {lirvano::Form::Standard, lirvano::Form::Classic, lirvano::Form::Stored};
    // One buffer per form, because texts keeps views into them: with a single buffer, a later form
    // would overwrite the words that the duplicate test still compares.
    char buffers[std::size(Forms)][lirvano::maxWordsBytes];
    std::string_view texts[std::size(Forms)];
    for (;;) {
        const std::int64_t first = from + nextBlock.fetch_add(1) * BlockSize;
        if (first > to) return;
        const std::int64_t last = std::min(to, first + BlockSize - 1);
        for (std::int64_t v = first; v <= last; ++v) {
            const auto n = static_cast<std::int32_t>(v);
            for (std::size_t f = 0; f < std::size(Forms); ++f) {
                char* buffer = buffers[f];
                const lirvano::WordsResult words =
                    lirvano::writeWords(buffer, buffer + lirvano::maxWordsBytes, language, n, Forms[f]);
                const std::string_view text(buffer, static_cast<std::size_t>(words.ptr - buffer));
                texts[f] = text;
                // Looks only at the forms before f. For the first form that range is empty, so it
                // is always read; a third form equal to either of the first two is skipped.
                if (std::find(texts, texts + f, text) != texts + f) continue;
                const lirvano::ReadResult r = lirvano::detail::readBySearch(language, text);
                if (r.error != lirvano::ReadError::None || r.value != n)
                    findings.add(n, "\"" + std::string(text) + "\": " + lirvano::readMessage(language, text, r));
            }
        }
    }
}

// Narrows the range to the numbers the library accepts before anything is printed. If nothing is
// left, no worker starts and each row reports ok with a count of 0.
int sweepReading(std::int64_t from, std::int64_t to, unsigned threads, const lirvano::Language* only) {
    from = std::max<std::int64_t>(from, lirvano::minNumber);
    to = std::min<std::int64_t>(to, lirvano::maxNumber);
    std::printf("reading %s%s words, every form, on %lld ... %lld, %u threads\n",
                only != nullptr ? only->code : "every row", only != nullptr ? "" : "'s", static_cast<long long>(from),
                static_cast<long long>(to), threads);
    // Shows the heading before the long run starts, even where stdout is a pipe or a file and
    // would hold it back.
    std::fflush(stdout);
    const auto sweepStart = std::chrono::steady_clock::now();
    std::int64_t total = 0;
    for (const lirvano::Language& language : lirvano::languages()) {
        // Compares addresses, so only must point at the element of languages() itself; a copy of
        // it would match no row.
        if (only != nullptr && only != &language) continue;
        const auto start = std::chrono::steady_clock::now();
        // A fresh counter for each row: one left over from the row before would already be past
        // the range, and the workers would return at once.
        std::atomic<std::int64_t> nextBlock{0};
        // Sized before the first worker starts and not resized while they run, since each worker
        // holds a reference to its element.
        std::vector<ReadFindings> findings(threads);
        std::vector<std::thread> workers;
        for (unsigned t = 0; t < threads && from <= to; ++t)
            workers.emplace_back(readShare, std::cref(language), from, to, std::ref(nextBlock), std::ref(findings[t]));
        // The joins must come before the merge: until then the workers still write to findings,
        // and they refer to locals of this loop body.
        for (std::thread& w : workers) w.join();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ReadFindings all;
        for (ReadFindings& f : findings) {
            all.count += f.count;
            for (auto& e : f.first) all.first.push_back(std::move(e));
        }
        // Each thread kept its own lowest examples, so the lowest of all are among them: 4 threads
        // give at most 20 to sort. Pairs sort by number, then by text, which matters because one
        // number can fail in several forms.
        std::sort(all.first.begin(), all.first.end());
        if (all.first.size() > ExamplesShown) all.first.resize(ExamplesShown);
        total += all.count;
        const std::string result = all.count == 0 ? "ok" : std::to_string(all.count) + " not read back";
        std::printf("row %2d  %-12s %8.1f s  %s\n", language.row, language.code, seconds, result.c_str());
        for (const auto& [n, what] : all.first) std::printf("    %d: %s\n", n, what.c_str());
        std::fflush(stdout);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - sweepStart).count();
    std::printf("%s: %.1f s, %lld not read back\n", only != nullptr ? only->code : "all rows", seconds,
                static_cast<long long>(total));
    return total == 0 ? 0 : 1;
}

// The converters' words are UTF-16, while printf's %s takes bytes.
std::string utf8(std::u16string_view text) {
    std::string out;
    lirvano::detail::appendUtf8(out, text);
    return out;
}

// The whole text must be the number: empty text, spaces, a sign alone or a value outside int32
// give nullopt.
std::optional<std::int32_t> parseDecimal(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    // Takes one sign at most; in "--5" the second '-' reaches the digit loop and is refused there.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Tested after each digit, so value is at most 2147483648 before the next multiplication
        // and cannot overflow 64 bits, however long the text is.
        if (value > limit) return std::nullopt;
    }
    // Negated while still 64 bits wide, because 2147483648 itself does not fit an int32.
    return static_cast<std::int32_t>(negative ? -value : value);
}

int fail(const char* message) {
    std::fprintf(stderr, "lirvano-sweep: %s (try --help)\n", message);
    return BadArguments;
}

}  // namespace

// Options are recognized only at the front and in a fixed order, each erased once read, so that
// args[0] is the next thing to look at. "--threads 8 --read 1 100" leaves "1 100"; with --read put
// before --threads, "--threads" is taken for FROM and refused.
int main(int argc, char* argv[]) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(Usage, stdout);
        return 0;
    }
    // hardware_concurrency() may return 0 when the number is not known; at least one worker is
    // needed, or no block would be taken.
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    if (!args.empty() && args[0] == "--threads") {
        // A missing value becomes nullopt here, so it gets the same message as a bad one and
        // args[1] is not touched.
        const auto count = args.size() >= 2 ? parseDecimal(args[1]) : std::nullopt;
        if (!count || *count < 1 || *count > 256) return fail("--threads takes a number from 1 to 256");
        threads = static_cast<unsigned>(*count);
        args.erase(args.begin(), args.begin() + 2);
    }
    bool reading = false;
    if (!args.empty() && args[0] == "--read") {
        reading = true;
        args.erase(args.begin());
    }
    const lirvano::Language* only = nullptr;
    // Without --read, "--row" stays in args and ends in an error, as a third argument too many or
    // as a FROM that is no number.
    if (reading && !args.empty() && args[0] == "--row") {
        only = args.size() >= 2 ? lirvano::findLanguage(args[1]) : nullptr;
        if (only == nullptr) return fail("--row takes a language code or row number, as lirvano-words --list shows");
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() > 2) return fail("expected [--threads N] [--read [--row CODE]] [FROM [TO]]");
    // Both ends keep their defaults unless given: "500" alone means 500 ... 999999999.
    std::int64_t from = WindowLowest;
    std::int64_t to = WindowHighest;
    if (!args.empty()) {
        const auto value = parseDecimal(args[0]);
        if (!value) return fail("FROM must be a decimal signed 32-bit integer");
        from = *value;
    }
    if (args.size() == 2) {
        const auto value = parseDecimal(args[1]);
        if (!value) return fail("TO must be a decimal signed 32-bit integer");
        to = *value;
    }
    // This also catches a lone FROM above the default TO, such as 1000000000.
    if (from > to) return fail("FROM is above TO");
    if (reading) return sweepReading(from, to, threads, only);

    // Built once, before any thread exists. The workers of a row then share its set through a
    // const reference, so the vector must not grow later.
    std::vector<CharacterSet> allowed;
    for (std::size_t row = 0; row < lirvano::detail::LanguageTable.size(); ++row)
        allowed.push_back(lirvano::detail::StoredCharacters(row));

    std::printf("every row on %lld ... %lld, %u threads\n", static_cast<long long>(from), static_cast<long long>(to),
                threads);
    std::fflush(stdout);
    const auto sweepStart = std::chrono::steady_clock::now();
    std::int64_t total = 0;
    for (std::size_t r = 0; r < lirvano::detail::LanguageTable.size(); ++r) {
        const lirvano::detail::LanguageRow& row = lirvano::detail::LanguageTable[r];
        const auto start = std::chrono::steady_clock::now();
        // The same scheme as in sweepReading: a new counter and one findings slot per thread for
        // each row. The range cannot be empty here, as main has refused FROM above TO.
        std::atomic<std::int64_t> nextBlock{0};
        std::vector<Findings> findings(threads);
        std::vector<std::thread> workers;
        for (unsigned t = 0; t < threads; ++t)
            workers.emplace_back(sweepShare, r, std::cref(allowed[r]), from, to, std::ref(nextBlock),
                                 std::ref(findings[t]));
        for (std::thread& w : workers) w.join();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        Findings all;
        for (const Findings& f : findings) {
            all.count += f.count;
            all.first.insert(all.first.end(), f.first.begin(), f.first.end());
        }
        // Comparing n is enough: the blocks do not overlap and a number has one violation at most,
        // so no two entries are equal.
        std::sort(all.first.begin(), all.first.end(), [](const Violation& a, const Violation& b) { return a.n < b.n; });
        if (all.first.size() > ExamplesShown) all.first.resize(ExamplesShown);
        total += all.count;

        const std::string result = all.count == 0 ? "ok" : std::to_string(all.count) + " violations";
        std::printf("row %2zu  %-12s %8.1f s  %s  (%s)\n", r, row.code, seconds, result.c_str(), row.caption);
        for (const Violation& v : all.first) {
            // npos must be sorted out first, since the other branch uses at as an index into
            // words.
            if (v.at == std::u16string::npos) {
                std::printf("    %d: empty\n", v.n);
            } else {
                // The code and the position are in UTF-16 units, but the quoted words are UTF-8,
                // so the position is not a byte offset into what is printed.
                std::printf("    %d: U+%04X at %zu in \"%s\"\n", v.n, static_cast<unsigned>(v.words[v.at]), v.at,
                            utf8(v.words).c_str());
            }
        }
        // Each row's result appears as soon as the row is done, so a run that is stopped early has
        // still shown the rows before.
        std::fflush(stdout);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - sweepStart).count();
    std::printf("all rows: %.1f s, %lld violations\n", seconds, static_cast<long long>(total));
    return total == 0 ? 0 : 1;
}
