// Every language row's converter on any 32-bit value (the first four input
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
#include "language_fonts.h"  // the window's font of each row
#include "language_table.h"
#include "word_table.h"

namespace {

using lirvano::LanguageTable;
using lirvano::test::CharacterSet;

const std::vector<CharacterSet>& allowedCharacters() {
    static const std::vector<CharacterSet> sets = [] {
        std::vector<CharacterSet> s;
        try {
            for (const lirvano::LanguageRow& row : LanguageTable)
                s.push_back(lirvano::test::FontCharacters(lirvano::wordsListFont(row.code).family, LIRVANO_FONT_DIR));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "words_fuzz: %s\n", e.what());
            std::exit(2);
        }
        return s;
    }();
    return sets;
}

[[noreturn]] void report(std::size_t row, std::int32_t n, const std::u16string& words, const char* what) {
    std::string text;
    lirvano::appendUtf8(text, words);
    std::fprintf(stderr, "row %zu (%s), %d: %s in \"%s\"\n", row,
                 lirvano::wordsListFont(LanguageTable[row].code).family, n, what, text.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    allowedCharacters();  // read the map files once, before the first input
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(std::int32_t)) return 0;
    std::int32_t n;
    std::memcpy(&n, data, sizeof n);

    const std::vector<CharacterSet>& allowed = allowedCharacters();
    for (std::size_t row = 0; row < LanguageTable.size(); ++row) {
        // The window hands the converter the string holding the number's digits;
        // digits are in no font's set, so a converter that appended is caught.
        std::u16string words;
        for (const char c : std::to_string(n)) words += static_cast<char16_t>(c);
        LanguageTable[row].converter(n, words);

        const std::size_t at = lirvano::test::FirstForeignCharacter(allowed[row], words);
        if (at != std::u16string::npos) {
            char what[64];
            std::snprintf(what, sizeof what, "U+%04X at %zu", static_cast<unsigned>(words[at]), at);
            report(row, n, words, what);
        }
        if (words.empty() && n >= 1 && n <= 999999999) report(row, n, words, "empty result");
    }
    return 0;
}
