// The public API over the language rows and their converters.
#include <lirvano/words.h>

#include <array>
#include <atomic>
#include <cstring>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "language_table.h"
#include "piece_table.h"
#include "script_decoding.h"
#include "utf8_words.h"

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

[[noreturn]] __attribute__((cold, noinline)) void throwNotOurs() {
    throw std::invalid_argument("lirvano: not a language of languages()");
}

[[noreturn]] __attribute__((cold, noinline)) void throwOutOfRange(std::int32_t n) {
    throw std::out_of_range("lirvano: " + std::to_string(n) + " is outside the range " + std::to_string(minNumber) +
                            " ... " + std::to_string(maxNumber));
}

// The row of one of our languages; a Language made elsewhere is refused rather
// than trusted with an index.
inline std::size_t rowIndex(const Language& language) {
    if (language.row < 0 || static_cast<std::size_t>(language.row) >= LanguageCount) throwNotOurs();
    return static_cast<std::size_t>(language.row);
}

inline void checkRange(std::int32_t n) {
    if (n < minNumber || n > maxNumber) throwOutOfRange(n);
}

// A row's converter tables in UTF-8 in one form, and the most bytes that any
// 32-bit number's words take: every table's longest text, as often as one
// number takes texts from it.
struct Utf8Pieces {
    char* (*compose)(std::int32_t n, const Utf8PieceTable* tables, char* first, char* last) = nullptr;
    std::vector<Utf8PieceTable> tables;
    std::size_t bound = 0;
};

Utf8Pieces utf8PiecesOf(std::size_t row, Form form) {
    const LanguageRow& language = LanguageTable[row];
    Utf8Pieces made;
    made.compose = language.pieces->compose;
    const PieceTables source = language.pieces->tables();
    made.tables.reserve(source.count);
    for (std::size_t i = 0; i < source.count; ++i) {
        const PieceTable& stored = source.first[i];
        if (form == Form::Stored) {
            made.tables.push_back(stored.utf8(nullptr));
        } else if (language.respellings == nullptr) {
            made.tables.push_back(stored.utf8(language.decoding));
        } else {
            // Respelled here, once: a number's words are then copies as usual.
            std::u16string decoded;
            std::size_t chars = 0;
            for (std::size_t k = 0; k < stored.size(); ++k) chars += stored[static_cast<std::int64_t>(k)].size();
            const PieceTable real(
                static_cast<int>(stored.size()),
                [&](int k, std::u16string& text) {
                    decoded.assign(stored[k]);
                    decodeInPlace(language.decoding, decoded);
                    appendRespelled(text, language.respellings, decoded);
                },
                stored.uses(), chars + chars / 8);
            made.tables.push_back(real.utf8(nullptr));
        }
        made.bound += made.tables.back().longest() * static_cast<std::size_t>(made.tables.back().uses());
    }
    return made;
}

// Made on first use, per row and form: a program that spells in one language
// pays for that language only. Rows whose words are real text already (no
// decoding, no respelling) use the stored set for both forms.
std::array<std::array<std::optional<Utf8Pieces>, 2>, LanguageCount> Utf8Storage;
std::array<std::array<std::atomic<const Utf8Pieces*>, 2>, LanguageCount> Utf8Ready;
std::mutex Utf8Building;

std::size_t formIndex(Form form) { return form == Form::Unicode ? 1 : 0; }

// With Utf8Building held.
const Utf8Pieces* buildUtf8Pieces(std::size_t row, Form form) {
    std::atomic<const Utf8Pieces*>& ready = Utf8Ready[row][formIndex(form)];
    if (const Utf8Pieces* made = ready.load(std::memory_order_relaxed)) return made;
    const Utf8Pieces* made = nullptr;
    if (form == Form::Unicode && LanguageTable[row].decoding == nullptr && LanguageTable[row].respellings == nullptr) {
        made = buildUtf8Pieces(row, Form::Stored);
    } else {
        made = &Utf8Storage[row][formIndex(form)].emplace(utf8PiecesOf(row, form));
    }
    ready.store(made, std::memory_order_release);
    return made;
}

inline const Utf8Pieces& utf8Pieces(std::size_t row, Form form) {
    if (const Utf8Pieces* made = Utf8Ready[row][formIndex(form)].load(std::memory_order_acquire)) return *made;
    const std::lock_guard<std::mutex> lock(Utf8Building);
    return *buildUtf8Pieces(row, form);
}

bool isBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// Puts the words of n together in [first, last) and returns them: trimmed of
// their outer blanks in the Unicode form (in UTF-8 a character at or below
// U+0020 is one byte at or below 0x20, and no other byte is), or a view
// without data when they do not fit.
inline std::string_view compose(std::size_t row, std::int32_t n, Form form, char* first, char* last) {
    const Utf8Pieces& pieces = utf8Pieces(row, form);
    const char* end = pieces.compose(n, pieces.tables.data(), first, last);
    if (end == nullptr) return std::string_view();
    const char* begin = first;
    if (form == Form::Unicode) {
        while (begin != end && isBlank(*begin)) ++begin;
        while (end != begin && isBlank(end[-1])) --end;
    }
    return std::string_view(begin, static_cast<std::size_t>(end - begin));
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

namespace {

// The words go together on the stack first: a std::string cannot be written
// past its size. maxWordsBytes always suffice (wordsBound, tested).
inline void append(std::string& out, std::size_t row, std::int32_t n, Form form) {
    char buffer[maxWordsBytes + Utf8Text::Padding];
    const std::string_view words = compose(row, n, form, buffer, buffer + sizeof buffer);
    out.append(words.data(), words.size());
}

}  // namespace

void appendWordsUnchecked(std::string& out, const Language& language, std::int32_t n, Form form) {
    append(out, rowIndex(language), n, form);
}

void appendWords(std::string& out, const Language& language, std::int32_t n, Form form) {
    checkRange(n);
    append(out, rowIndex(language), n, form);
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

namespace {

// The words did not fit in [first, last) with their outer blanks; without them
// they may. Out of writeWords' way: it keeps no such buffer on its stack.
__attribute__((noinline)) WordsResult writeTrimmedOnly(char* first, char* last, std::size_t row, std::int32_t n,
                                                       Form form) {
    if (form != Form::Unicode) return {last, std::errc::value_too_large};
    char buffer[maxWordsBytes + Utf8Text::Padding];
    const std::string_view words = compose(row, n, form, buffer, buffer + sizeof buffer);
    if (words.size() > static_cast<std::size_t>(last - first)) return {last, std::errc::value_too_large};
    std::memcpy(first, words.data(), words.size());
    return {first + words.size(), std::errc()};
}

}  // namespace

WordsResult writeWords(char* first, char* last, const Language& language, std::int32_t n, Form form) {
    checkRange(n);
    const std::size_t row = rowIndex(language);
    if (first == nullptr || last < first) return {last, std::errc::value_too_large};
    const std::string_view words = compose(row, n, form, first, last);
    if (words.data() == nullptr) return writeTrimmedOnly(first, last, row, n, form);
    // Trimming may have left blanks in front: move the words to the start.
    if (words.data() != first) std::memmove(first, words.data(), words.size());
    return {first + words.size(), std::errc()};
}

std::size_t wordsBound(std::size_t row, Form form) { return utf8Pieces(row, form).bound; }

const char* version() noexcept { return LIRVANO_VERSION; }

}  // namespace lirvano
