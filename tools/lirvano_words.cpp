// lirvano-words [--unicode] ROW FROM [TO]: prints "number<TAB>words" for each
// number of the range, with the words exactly as the row's converter returns
// them (or, with --unicode, in real letters instead of a script font's
// transliteration), in UTF-8.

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
    "usage: lirvano-words [--unicode] ROW FROM [TO]\n"
    "  ROW        language row 0...22 of the window's language chooser\n"
    "  FROM       first number, decimal, signed 32-bit\n"
    "  TO         last number (default FROM)\n"
    "  --unicode  write words stored for a script font in real letters\n"
    "             (Cyrillic, Greek, kanji, Latin Extended) instead of as stored\n"
    "Prints one line per number from FROM to TO: the number, a TAB, its words (UTF-8),\n"
    "blanks kept exactly as the converter returns them.\n";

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
    int first = 1;
    const bool unicode = argc > 1 && std::strcmp(argv[1], "--unicode") == 0;
    if (unicode) ++first;
    const int count = argc - first;
    if (count < 2 || count > 3) return fail("expected [--unicode] ROW FROM [TO]");

    const auto row = parseDecimal(argv[first]);
    if (!row || *row < 0 || *row >= static_cast<std::int32_t>(lirvano::LanguageCount))
        return fail("ROW must be a number from 0 to 22");
    const auto from = parseDecimal(argv[first + 1]);
    if (!from) return fail("FROM must be a decimal signed 32-bit integer");
    const auto to = count == 3 ? parseDecimal(argv[first + 2]) : from;
    if (!to) return fail("TO must be a decimal signed 32-bit integer");

    const lirvano::LanguageRow& language = lirvano::LanguageTable[static_cast<std::size_t>(*row)];
    const lirvano::WordConverter convert = language.converter;
    if (convert == nullptr) return fail("this row has no converter yet");
    const lirvano::Decoding* decoding = unicode ? language.decoding : nullptr;

    std::string buffer;
    buffer.reserve(1 << 17);
    std::u16string words;
    char digits[16];
    for (std::int64_t n = *from; n <= *to; ++n) {
        const int length = std::snprintf(digits, sizeof digits, "%lld\t", static_cast<long long>(n));
        buffer.append(digits, static_cast<std::size_t>(length));
        convert(static_cast<std::int32_t>(n), words);
        if (decoding != nullptr) {
            lirvano::appendUtf8(buffer, lirvano::toUnicode(decoding, words));
        } else {
            lirvano::appendUtf8(buffer, words);
        }
        buffer += '\n';
        if (buffer.size() >= (1 << 16)) {
            if (std::fwrite(buffer.data(), 1, buffer.size(), stdout) != buffer.size()) return 1;
            buffer.clear();
        }
    }
    if (std::fwrite(buffer.data(), 1, buffer.size(), stdout) != buffer.size() || std::fflush(stdout) != 0) return 1;
    return 0;
}
