// icu-spellout LOCALE FROM TO: lirvano-words' loop over ICU's rule-based
// spell-out (icu::RuleBasedNumberFormat, URBNF_SPELLOUT) instead of our words,
// the yardstick of bench/tool_bench: the same "number<TAB>words" lines in
// UTF-8, written the same way (64 KiB at a time), the digits by std::to_chars.
// Nothing is done per number that ICU's own API does not require: one
// formatter, one UnicodeString emptied before each number, its UTF-8 appended
// straight to the output buffer.
#include <unicode/fieldpos.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool writeAll(const std::string& text) { return std::fwrite(text.data(), 1, text.size(), stdout) == text.size(); }

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("usage: icu-spellout LOCALE FROM TO\n", stderr);
        return 2;
    }
    const long long from = std::strtoll(argv[2], nullptr, 10);
    const long long to = std::strtoll(argv[3], nullptr, 10);
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale(argv[1]), status);
    if (U_FAILURE(status)) {
        std::fprintf(stderr, "icu-spellout: no spell-out for %s: %s\n", argv[1], u_errorName(status));
        return 1;
    }
    icu::FieldPosition position(icu::FieldPosition::DONT_CARE);
    icu::UnicodeString words;
    std::string out;
    out.reserve(1 << 17);
    for (long long n = from; n <= to; ++n) {
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
        out += '\t';
        words.remove();
        format.format(static_cast<std::int32_t>(n), words, position);
        words.toUTF8String(out);
        out += '\n';
        if (out.size() >= (1 << 16)) {
            if (!writeAll(out)) return 1;
            out.clear();
        }
    }
    return writeAll(out) && std::fflush(stdout) == 0 ? 0 : 1;
}
