// Every language row's stored words of any 32-bit value (the first four input
// bytes, in the machine's byte order): no crash, no undefined behaviour, and
// every character of the result one that the row's font draws
// (emitted_characters.h); for the numbers the window can show, 1 ... 999,999,999,
// the result is not empty either.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "emitted_characters.h"
#include "language_table.h"
#include "testing.h"

namespace {

using lirvano::detail::CharacterSet;
using lirvano::detail::LanguageTable;

const std::vector<CharacterSet>& allowedCharacters() {
    static const std::vector<CharacterSet> sets = [] {
        std::vector<CharacterSet> s;
        for (std::size_t row = 0; row < LanguageTable.size(); ++row)
            s.push_back(lirvano::detail::StoredCharacters(row));
        return s;
    }();
    return sets;
}

[[noreturn]] void report(std::size_t row, std::int32_t n, const std::u16string& words, const char* what) {
    std::string text;
    lirvano::detail::appendUtf8(text, words);
    std::fprintf(stderr, "row %zu (%s), %d: %s in \"%s\"\n", row, LanguageTable[row].code, n, what, text.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    allowedCharacters();  // the sets once, before the first input
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(std::int32_t)) return 0;
    std::int32_t n;
    std::memcpy(&n, data, sizeof n);

    const std::vector<CharacterSet>& allowed = allowedCharacters();
    for (std::size_t row = 0; row < LanguageTable.size(); ++row) {
        const std::u16string words = lirvano::detail::storedWords(row, n);
        const std::size_t at = lirvano::detail::FirstForeignCharacter(allowed[row], words);
        if (at != std::u16string::npos) {
            char what[64];
            std::snprintf(what, sizeof what, "U+%04X at %zu", static_cast<unsigned>(words[at]), at);
            report(row, n, words, what);
        }
        if (words.empty() && n >= 1 && n <= 999999999) report(row, n, words, "empty result");
    }
    return 0;
}
