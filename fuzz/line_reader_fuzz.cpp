// lirvano-words' standard-input path on any bytes: the line reader (with its
// byte-order mark), the number syntax and the output, as the tool runs them,
// held against a plain reading of the same input. Every input line must come out exactly once,
// either as a printed line whose number is the one on that line, with that
// number's words, or as a bad line for the right reason; nothing else.
//
// The first three bytes choose how the input arrives and is read (the sizes
// of the pieces read(2) returns, an EINTR now and then, a small line limit
// and buffer so that long lines are cheap to reach) and how it is printed
// (language, form, --full-range, line buffering); the rest is the input.

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <lirvano/words.h>

#include "line_reader.h"
#include "word_lines.h"

namespace {

using namespace lirvano::tool;

struct Source {
    std::string_view input;
    std::uint32_t state;  // piece sizes and interruptions, pseudo-random
    std::size_t maxPiece;
    bool interrupted = false;

    static std::ptrdiff_t read(void* context, char* buffer, std::size_t size) {
        auto& s = *static_cast<Source*>(context);
        s.state = s.state * 1103515245u + 12345u;
        if (!s.interrupted && (s.state >> 28) == 0) {
            s.interrupted = true;
            errno = EINTR;
            return -1;
        }
        s.interrupted = false;
        const std::size_t piece = 1 + (s.state >> 8) % s.maxPiece;
        const std::size_t n = std::min({size, piece, s.input.size()});
        std::memcpy(buffer, s.input.data(), n);
        s.input.remove_prefix(n);
        return static_cast<std::ptrdiff_t>(n);
    }
};

std::ptrdiff_t writeToString(void* context, const char* data, std::size_t size) {
    static_cast<std::string*>(context)->append(data, size);
    return static_cast<std::ptrdiff_t>(size);
}

struct Reported {
    std::uint64_t number;
    BadLineReason reason;
};

void record(void* context, const BadLine& line) {
    static_cast<std::vector<Reported>*>(context)->push_back({line.number, line.reason});
}

[[noreturn]] void failure(const char* what, std::uint64_t line, std::string_view text) {
    std::fprintf(stderr, "line %llu [%.*s]: %s\n", static_cast<unsigned long long>(line),
                 static_cast<int>(std::min<std::size_t>(text.size(), 200)), text.data(), what);
    std::abort();
}

// What a line should give, read plainly: the printed number's text, or why
// the line is bad.
struct Expected {
    bool printed;
    BadLineReason reason;
    std::string digits;  // the number as printed: no '+', no leading zeros, no "-0"
};

Expected expectedFor(std::string_view text, std::size_t maxLine, bool fullRange) {
    if (text.size() > maxLine) return {false, BadLineReason::TooLong, {}};
    const std::string_view blanks = " \t\r\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {false, BadLineReason::Empty, {}};
    std::string_view s = text.substr(first, text.find_last_not_of(blanks) + 1 - first);
    bool negative = false;
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || s.find_first_not_of("0123456789") != std::string_view::npos)
        return {false, BadLineReason::NotNumber, {}};
    s.remove_prefix(std::min(s.find_first_not_of('0'), s.size() - 1));
    if (s == "0") negative = false;
    // Compares equal-length decimal texts as numbers.
    const auto atMost = [&](std::string_view limit) {
        return s.size() < limit.size() || (s.size() == limit.size() && s <= limit);
    };
    const bool inRange =
        fullRange ? atMost(negative ? "2147483648" : "2147483647") : !negative && s != "0" && atMost("999999999");
    if (!inRange) return {false, BadLineReason::OutOfRange, {}};
    return {true, BadLineReason::Empty, (negative ? "-" : "") + std::string(s)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const std::uint8_t pieces = data[0], sizes = data[1], printing = data[2];
    const std::string_view input(reinterpret_cast<const char*>(data) + 3, size - 3);

    // Mostly tiny limits, so that too-long lines and a full buffer are common.
    std::size_t maxLine = LineReader::defaultMaxLineBytes;
    std::size_t bufferBytes = LineReader::defaultBufferBytes;
    if ((sizes & 0x80) == 0) {
        maxLine = 1 + (sizes & 0x1F);
        bufferBytes = std::max<std::size_t>(maxLine + 1, 3) + ((sizes >> 5) & 3) * 5;
    }
    const lirvano::LanguageList languages = lirvano::languages();
    const lirvano::Language& language = languages[(printing & 0x1F) % languages.size()];
    const lirvano::Form forms[] = {lirvano::Form::Standard, lirvano::Form::Classic, lirvano::Form::Stored};
    const WordsOptions options{&language, forms[(sizes >> 7 | printing >> 5) % 3], (printing & 0x40) != 0};

    Source source{input, pieces, 1u + pieces % 17u};
    LineReader reader(Source::read, &source, bufferBytes, maxLine);
    std::string written;
    Output out(writeToString, &written);
    std::vector<Reported> reported;
    const InputResult result = printInput(reader, out, options, (printing & 0x80) != 0, record, &reported);
    if (result.writeFailed || result.readError != 0) failure("a write or read failed", 0, {});

    // Walk the input's lines, the printed lines and the reports side by side;
    // a byte-order mark at the very start is no part of them.
    std::string_view rest = input;
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
    std::string_view printed = written;
    std::size_t nextReport = 0;
    std::string words;
    for (std::uint64_t number = 1; !rest.empty(); ++number) {
        const std::size_t newline = rest.find('\n');
        const std::string_view text = rest.substr(0, newline);
        rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);

        const Expected expected = expectedFor(text, maxLine, options.fullRange);
        if (!expected.printed) {
            if (nextReport == reported.size() || reported[nextReport].number != number)
                failure("a bad line was not reported", number, text);
            if (reported[nextReport].reason != expected.reason) failure("reported for another reason", number, text);
            ++nextReport;
            continue;
        }
        if (nextReport < reported.size() && reported[nextReport].number == number)
            failure("a good line was reported bad", number, text);
        const std::size_t end = printed.find('\n');
        if (end == std::string_view::npos) failure("a good line was not printed", number, text);
        const std::string_view line = printed.substr(0, end);
        printed.remove_prefix(end + 1);
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || line.substr(0, tab) != expected.digits)
            failure("printed with another number", number, text);
        words.clear();
        lirvano::appendWordsUnchecked(words, language, static_cast<std::int32_t>(std::stoll(expected.digits)),
                                      options.form);
        if (line.substr(tab + 1) != words) failure("printed with other words", number, text);
    }
    if (!printed.empty()) failure("printed more lines than the input has", 0, printed);
    if (nextReport != reported.size()) failure("reported more lines than the input has", 0, {});
    return 0;
}
