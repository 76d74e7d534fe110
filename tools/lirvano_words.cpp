// lirvano-words ROW FROM [TO]: prints "number<TAB>words" for each number of the
// range, with the words exactly as the row's converter returns them, in UTF-8.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "language_table.h"
#include "word_table.h"

namespace {

constexpr int BadArguments = 2;

const char* const Usage =
    "usage: lirvano-words ROW FROM [TO]\n"
    "  ROW   language row 0...22 of the window's language chooser\n"
    "  FROM  first number, decimal, signed 32-bit\n"
    "  TO    last number (default FROM)\n"
    "Prints one line per number from FROM to TO: the number, a TAB, its words (UTF-8).\n";

// A decimal signed 32-bit integer and nothing else.
std::optional<std::int32_t> parseDecimal(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

int fail(const char* message) {
    std::fprintf(stderr, "lirvano-words: %s (try --help)\n", message);
    return BadArguments;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (argc < 3 || argc > 4) return fail("expected ROW FROM [TO]");

    const auto row = parseDecimal(argv[1]);
    if (!row || *row < 0 || *row >= static_cast<std::int32_t>(lirvano::LanguageCount))
        return fail("ROW must be a number from 0 to 22");
    const auto from = parseDecimal(argv[2]);
    if (!from) return fail("FROM must be a decimal signed 32-bit integer");
    const auto to = argc == 4 ? parseDecimal(argv[3]) : from;
    if (!to) return fail("TO must be a decimal signed 32-bit integer");

    const lirvano::WordConverter convert = lirvano::LanguageTable[static_cast<std::size_t>(*row)].converter;
    if (convert == nullptr) return fail("this row has no converter yet");

    std::string buffer;
    buffer.reserve(1 << 17);
    std::u16string words;
    char digits[16];
    for (std::int64_t n = *from; n <= *to; ++n) {
        const int length = std::snprintf(digits, sizeof digits, "%lld\t", static_cast<long long>(n));
        buffer.append(digits, static_cast<std::size_t>(length));
        convert(static_cast<std::int32_t>(n), words);
        lirvano::appendUtf8(buffer, words);
        buffer += '\n';
        if (buffer.size() >= (1 << 16)) {
            if (std::fwrite(buffer.data(), 1, buffer.size(), stdout) != buffer.size()) return 1;
            buffer.clear();
        }
    }
    if (std::fwrite(buffer.data(), 1, buffer.size(), stdout) != buffer.size() || std::fflush(stdout) != 0) return 1;
    return 0;
}
