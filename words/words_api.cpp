// The public API over the language rows and their converters.
#include <lirvano/words.h>

#include <array>
#include <cstring>
#include <stdexcept>

#include "language_table.h"
#include "script_decoding.h"
#include "word_table.h"

namespace lirvano {
namespace {

const std::array<Language, LanguageCount> Languages = [] {
    std::array<Language, LanguageCount> all{};
    for (std::size_t i = 0; i < LanguageCount; ++i) {
        const LanguageRow& row = LanguageTable[i];
        all[i] = Language{row.code, row.englishName, row.caption, static_cast<int>(i)};
    }
    return all;
}();

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The row of one of our languages; a Language made elsewhere is refused rather
// than trusted with an index.
const LanguageRow& rowOf(const Language& language) {
    if (language.row < 0 || static_cast<std::size_t>(language.row) >= LanguageCount)
        throw std::invalid_argument("lirvano: not a language of languages()");
    return LanguageTable[static_cast<std::size_t>(language.row)];
}

void checkRange(std::int32_t n) {
    if (n < minNumber || n > maxNumber)
        throw std::out_of_range("lirvano: " + std::to_string(n) + " is outside the range 1 ... 999999999");
}

}  // namespace

LanguageList languages() noexcept { return LanguageList(Languages.data(), Languages.size()); }

const Language* findLanguage(std::string_view name) noexcept {
    for (const Language& language : Languages) {
        if (equalIgnoringAsciiCase(name, language.code) || equalIgnoringAsciiCase(name, language.englishName) ||
            name == language.caption)
            return &language;
    }
    // The row in plain decimal digits, as the chooser counts from 0.
    if (name.empty() || name.size() > 2) return nullptr;
    std::size_t row = 0;
    for (const char c : name) {
        if (c < '0' || c > '9') return nullptr;
        row = row * 10 + static_cast<std::size_t>(c - '0');
    }
    return row < Languages.size() ? &Languages[row] : nullptr;
}

void appendWordsUnchecked(std::string& out, const Language& language, std::int32_t n, Form form) {
    const LanguageRow& row = rowOf(language);
    thread_local std::u16string words;
    row.converter(n, words);
    if (form == Form::Stored) {
        appendUtf8(out, words);
    } else {
        std::u16string real = toUnicode(row.decoding, words);
        appendUtf8(out, trimmed(real));
    }
}

void appendWords(std::string& out, const Language& language, std::int32_t n, Form form) {
    checkRange(n);
    appendWordsUnchecked(out, language, n, form);
}

std::string spell(const Language& language, std::int32_t n) {
    std::string out;
    appendWords(out, language, n, Form::Unicode);
    return out;
}

std::string spellStored(const Language& language, std::int32_t n) {
    std::string out;
    appendWords(out, language, n, Form::Stored);
    return out;
}

WordsResult writeWords(char* first, char* last, const Language& language, std::int32_t n, Form form) {
    thread_local std::string text;
    text.clear();
    appendWords(text, language, n, form);
    if (text.size() > static_cast<std::size_t>(last - first)) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

const char* version() noexcept { return LIRVANO_VERSION; }

}  // namespace lirvano
