// The public API over the language rows and their converters.
#include <lirvano/words.h>

#include <array>
#include <atomic>
#include <cstring>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

#include "attributes.h"
#include "folding.h"
#include "language_table.h"
#include "piece_access.h"
#include "piece_table.h"
#include "script_decoding.h"

namespace lirvano {

using namespace detail;

namespace {

#define LIRVANO_CAPTION(context, caption) caption
struct RowNames {
    const char* code;
    const char* englishName;
    const char* caption;
};
constexpr RowNames Names[] = {
#define LIRVANO_LANGUAGE(name, code, englishName, caption, ...) {code, englishName, caption},
#include "language_rows.h"
#undef LIRVANO_LANGUAGE
};

// Made at compile time, so that languages() may be called from other static
// initialisers (a benchmark's registration, another library's tables).
constexpr std::array<Language, LanguageCount> Languages = [] {
    std::array<Language, LanguageCount> all{};
    for (std::size_t i = 0; i < LanguageCount; ++i)
        all[i] = Language{Names[i].code, Names[i].englishName, Names[i].caption, static_cast<int>(i)};
    return all;
}();

[[noreturn]] LIRVANO_COLD void throwNotOurs() { throw std::invalid_argument("lirvano: not a language of languages()"); }

[[noreturn]] LIRVANO_COLD void throwOutOfRange(std::int32_t n) {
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

// Whether a row's stored tables hold two blanks in a row in a text, which
// its real letters do not.
bool holdsBlankRuns(const PieceTables& tables) {
    for (std::size_t i = 0; i < tables.count; ++i)
        for (std::size_t k = 0; k < tables.first[i].size(); ++k)
            if (tables.first[i][static_cast<std::int64_t>(k)].find(u"  ") != std::u16string_view::npos) return true;
    return false;
}

// A row's tables in real letters: decoded, respelled and with single blanks,
// once; a number's words are then copies as usual.
PieceTable realLetters(const LanguageRow& language, const PieceTable& stored) {
    std::u16string decoded;
    std::size_t chars = 0;
    for (std::size_t k = 0; k < stored.size(); ++k) chars += stored[static_cast<std::int64_t>(k)].size();
    return PieceTable(
        static_cast<int>(stored.size()),
        [&](int k, std::u16string& text) {
            decoded.assign(stored[k]);
            decodeInPlace(language.decoding, decoded);
            appendRespelled(text, language.respellings, decoded);
            text.erase(
                std::unique(text.begin(), text.end(), [](char16_t a, char16_t b) { return a == u' ' && b == u' '; }),
                text.end());
        },
        stored.uses(), chars + chars / 8);
}

constexpr std::size_t FormCount = 3;
std::size_t formIndex(Form form) {
    return static_cast<std::size_t>(form) < FormCount ? static_cast<std::size_t>(form) : 0;
}

// The pieces a row's words in a form are put together from: the standard
// pieces where the row has its own, else the classic ones.
const PieceWords& pieceWordsOf(const LanguageRow& language, Form form) {
    return form == Form::Standard && language.standard != nullptr ? *language.standard : *language.classic;
}

// Whether a row's classic words are its stored texts as they are.
bool classicAsStored(const LanguageRow& language) {
    return language.decoding == nullptr && language.respellings == nullptr &&
           !holdsBlankRuns(language.classic->tables());
}

// Where a row's words in a form are the very texts of another form, which
// then serves both: the classic words of rows stored in real letters with
// single blanks are the stored ones, and standard words a row has none of its
// own are the classic ones.
std::optional<Form> sameTextsAs(std::size_t row, Form form) {
    const LanguageRow& language = LanguageTable[row];
    if (form == Form::Classic && classicAsStored(language)) return Form::Stored;
    if (form == Form::Standard && language.standard == nullptr) return Form::Classic;
    return std::nullopt;
}

// A row's tables in one encoding and form.
template <class Char>
struct Pieces {
    Char* (*compose)(std::int32_t n, const BasicPieceTable<Char>* tables, Char* first, Char* last) = nullptr;
    std::vector<BasicPieceTable<Char>> owned;       // when not the pieces' own
    const BasicPieceTable<Char>* tables = nullptr;  // owned's or the pieces' own (moving owned keeps its buffer)
};

// Whether words put together from these tables may hold two blanks in a row:
// a text holds them, or one text may end in a blank and another begin with one
// (the texts of real letters themselves have single blanks).
template <class Char>
bool mayHoldBlankRuns(const BasicPieceTable<Char>* tables, std::size_t count) {
    bool starts = false, ends = false;
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t k = 0; k < tables[i].size(); ++k) {
            const auto text = tables[i][static_cast<std::int64_t>(k)];
            const Char* chars = text.data();
            if (text.size() == 0) continue;
            for (std::size_t j = 1; j < text.size(); ++j)
                if (chars[j] == Char(' ') && chars[j - 1] == Char(' ')) return true;
            starts = starts || chars[0] == Char(' ');
            ends = ends || chars[text.size() - 1] == Char(' ');
        }
    }
    return starts && ends;
}

template <class Char>
Pieces<Char> piecesOf(std::size_t row, Form form) {
    const LanguageRow& language = LanguageTable[row];
    const PieceWords& words = pieceWordsOf(language, form);
    const PieceTables source = words.tables();
    // Standard pieces are written in real letters; classic ones are stored.
    const bool decode = form == Form::Classic;
    Pieces<Char> made;
    if constexpr (std::is_same_v<Char, char>) {
        made.compose = words.utf8;
        made.owned.reserve(source.count);
        for (std::size_t i = 0; i < source.count; ++i) {
            const PieceTable& stored = source.first[i];
            if (!decode) {
                made.owned.push_back(stored.utf8(nullptr));
            } else if (language.respellings == nullptr && !holdsBlankRuns(source) &&
                       !mayHoldBlankRuns(source.first, source.count)) {
                made.owned.push_back(stored.utf8(language.decoding));
            } else {
                made.owned.push_back(realLetters(language, stored).utf8(nullptr));
            }
        }
        made.tables = made.owned.data();
    } else {
        made.compose = words.utf16;
        if (decode) {
            made.owned.reserve(source.count);
            for (std::size_t i = 0; i < source.count; ++i) made.owned.push_back(realLetters(language, source.first[i]));
            made.tables = made.owned.data();
        } else {
            made.tables = source.first;
        }
    }
    // Real letters have single blanks: where pieces may meet blank to blank,
    // the tables are this form's own and tell the writer so.
    if (form != Form::Stored && source.count != 0 && mayHoldBlankRuns(made.tables, source.count)) {
        if (made.owned.empty()) {
            made.owned.assign(made.tables, made.tables + source.count);
            made.tables = made.owned.data();
        }
        made.owned.front().joinBlanks();
    }
    return made;
}

// Made on first use, per row, form and encoding: a program that spells in one
// language pays for that language only.
template <class Char>
struct PieceStore {
    std::array<std::array<std::optional<Pieces<Char>>, FormCount>, LanguageCount> storage;
    std::array<std::array<std::atomic<const Pieces<Char>*>, FormCount>, LanguageCount> ready;
};
PieceStore<char> Utf8Store;
PieceStore<char16_t> Utf16Store;
std::mutex PiecesBuilding;

template <class Char>
PieceStore<Char>& storeOf() {
    if constexpr (std::is_same_v<Char, char>) {
        return Utf8Store;
    } else {
        return Utf16Store;
    }
}

// With PiecesBuilding held.
template <class Char>
const Pieces<Char>* buildPieces(std::size_t row, Form form) {
    PieceStore<Char>& store = storeOf<Char>();
    std::atomic<const Pieces<Char>*>& ready = store.ready[row][formIndex(form)];
    if (const Pieces<Char>* made = ready.load(std::memory_order_relaxed)) return made;
    const Pieces<Char>* made = nullptr;
    if (const std::optional<Form> same = sameTextsAs(row, form)) {
        made = buildPieces<Char>(row, *same);
    } else {
        made = &store.storage[row][formIndex(form)].emplace(piecesOf<Char>(row, form));
    }
    ready.store(made, std::memory_order_release);
    return made;
}

template <class Char>
inline const Pieces<Char>& piecesFor(std::size_t row, Form form) {
    if (const Pieces<Char>* made = storeOf<Char>().ready[row][formIndex(form)].load(std::memory_order_acquire))
        return *made;
    const std::lock_guard<std::mutex> lock(PiecesBuilding);
    return *buildPieces<Char>(row, form);
}

// In UTF-8 and UTF-16 alike, a character at or below U+0020 is one unit at or
// below 0x20, and no other unit is.
template <class Char>
bool isBlank(Char c) {
    return static_cast<std::make_unsigned_t<Char>>(c) <= 0x20;
}

// Puts the words of n together in [first, last) and returns them, or a view
// without data when they do not fit. Real letters have no outer blanks; the
// stored form keeps its own.
template <class Char>
inline std::basic_string_view<Char> compose(std::size_t row, std::int32_t n, Form form, Char* first, Char* last) {
    const Pieces<Char>& pieces = piecesFor<Char>(row, form);
    Char* end = pieces.compose(n, pieces.tables, first, last);
    if (end == nullptr) return std::basic_string_view<Char>();
    Char* begin = first;
    if (form != Form::Stored) {
        while (begin != end && isBlank(*begin)) ++begin;
        while (end != begin && isBlank(end[-1])) --end;
    }
    return std::basic_string_view<Char>(begin, static_cast<std::size_t>(end - begin));
}

}  // namespace

LanguageList languages() noexcept { return LanguageList(Languages.data(), Languages.size()); }

namespace {

// Language names are matched without regard to case, in the scripts they are
// written in (Latin and Cyrillic), without allocating: the texts are compared
// a code point at a time.

// The code point of well-formed UTF-8 at text[at], or for any other byte that
// byte plus 0x110000 (no character's value, so it equals only the same byte);
// `at` moves past what was read.
char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    std::size_t size = 0;
    const char32_t c = decodeUtf8(text, at, size);
    if (size == 0) return 0x110000 + static_cast<unsigned char>(text[at++]);
    at += size;
    return c;
}

// The small letter of a capital in ASCII, Latin-1, Latin Extended-A and basic
// Cyrillic (U+0400 ... U+045F); any other code point as it is.
char32_t folded(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;  // А ... Я
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;  // Ѐ ... Џ
    if (c == 0x178) return 0xFF;                    // Ÿ
    // Latin Extended-A pairs capital and small, the capital first; İ and ı
    // (U+0130, U+0131) have no such partner.
    const bool evenCapital = (c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool oddCapital = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((evenCapital && c % 2 == 0) || (oddCapital && c % 2 == 1)) return c + 1;
    return c;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size())
        if (folded(nextCodePoint(a, i)) != folded(nextCodePoint(b, j))) return false;
    return i == a.size() && j == b.size();
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiAlnum(char c) { return isAsciiLetter(c) || (c >= '0' && c <= '9'); }
bool isSeparator(char c) { return c == '-' || c == '_'; }

// A tag against a row's code: the same subtags in any ASCII case, joined by
// '-' or '_'.
bool sameTag(std::string_view tag, std::string_view code) {
    if (tag.size() != code.size()) return false;
    for (std::size_t i = 0; i < tag.size(); ++i) {
        char x = tag[i], y = code[i];
        if (isSeparator(x) && isSeparator(y)) continue;
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The ending of a POSIX locale name after its '.' or '@': "UTF-8", "euro".
bool isLocalePart(std::string_view part) {
    if (part.empty()) return false;
    for (const char c : part)
        if (!isAsciiAlnum(c) && !isSeparator(c)) return false;
    return true;
}

// The row whose code is the tag's language followed by its private-use part
// ("de" and "x-order21" of "de-DE-x-order21"), if any.
const Language* findByPrivateUse(std::string_view tag, std::size_t languageLength) noexcept {
    for (std::size_t at = languageLength; at + 2 < tag.size(); ++at) {
        if (!isSeparator(tag[at]) || (tag[at + 1] != 'x' && tag[at + 1] != 'X') || !isSeparator(tag[at + 2])) continue;
        if (at == languageLength) return nullptr;  // the plain lookup finds it
        const std::string_view language = tag.substr(0, languageLength);
        // "-x-order21", then without its last subtag, and so on, as the lookup does.
        for (std::size_t end = tag.size(); end > at + 3;) {
            const std::string_view privateUse = tag.substr(at, end - at);
            for (const Language& row : Languages) {
                const std::string_view code = row.code;
                if (code.size() == language.size() + privateUse.size() &&
                    sameTag(language, code.substr(0, language.size())) &&
                    sameTag(privateUse, code.substr(language.size())))
                    return &row;
            }
            end = privateUse.find_last_of("-_") + at;
        }
        return nullptr;
    }
    return nullptr;
}

// A locale name (language[_territory][.codeset][@modifier]) or a BCP 47 tag,
// by its language and script: the whole tag, then the tag with its last
// subtag left off, and so on, as RFC 4647 looks a tag up. Subtags are 1 ... 8
// letters or digits, the first of them 2 ... 3 letters or the private-use "x".
const Language* findByTag(std::string_view name) noexcept {
    std::string_view tag = name;
    if (const std::size_t at = tag.find('@'); at != std::string_view::npos) {
        if (!isLocalePart(tag.substr(at + 1))) return nullptr;
        tag = tag.substr(0, at);
    }
    if (const std::size_t dot = tag.find('.'); dot != std::string_view::npos) {
        if (!isLocalePart(tag.substr(dot + 1))) return nullptr;
        tag = tag.substr(0, dot);
    }
    std::size_t subtag = 0;  // length of the subtag being read
    std::size_t firstSubtag = 0;
    for (std::size_t i = 0; i <= tag.size(); ++i) {
        if (i == tag.size() || isSeparator(tag[i])) {
            if (subtag == 0) return nullptr;  // "", "ru_", "ru--RU"
            if (firstSubtag == 0) firstSubtag = subtag;
            subtag = 0;
        } else if (isAsciiAlnum(tag[i]) && subtag < 8) {
            if (firstSubtag == 0 && !isAsciiLetter(tag[i])) return nullptr;
            ++subtag;
        } else {
            return nullptr;
        }
    }
    if (firstSubtag > 3 || (firstSubtag == 1 && tag[0] != 'x' && tag[0] != 'X')) return nullptr;
    // A private-use part of ours names its row whatever region or script
    // stands before it: "de-DE-x-order21" is the German digit order, not German.
    if (const Language* own = findByPrivateUse(tag, firstSubtag)) return own;
    for (std::size_t end = tag.size(); end != 0;) {
        const std::string_view prefix = tag.substr(0, end);
        for (const Language& language : Languages)
            if (sameTag(prefix, language.code)) return &language;
        end = prefix.find_last_of("-_");
        if (end == std::string_view::npos) break;
    }
    return nullptr;
}

}  // namespace

const Language* findLanguage(std::string_view name) noexcept {
    for (const Language& language : Languages) {
        if (equalIgnoringCase(name, language.englishName) || equalIgnoringCase(name, language.caption))
            return &language;
    }
    // The row in plain decimal digits, as the chooser counts from 0.
    if (!name.empty() && name.size() <= 2 && name.find_first_not_of("0123456789") == std::string_view::npos) {
        std::size_t row = 0;
        for (const char c : name) row = row * 10 + static_cast<std::size_t>(c - '0');
        return row < Languages.size() ? &Languages[row] : nullptr;
    }
    return findByTag(name);
}

namespace {

// The words go together on the stack first: a std::string cannot be written
// past its size. maxWordsBytes always suffice (tested against every table).
inline void append(std::string& out, std::size_t row, std::int32_t n, Form form) {
    char buffer[maxWordsBytes + TablePadding<char>];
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

std::string spell(const Language& language, std::int32_t n, Form form) {
    std::string out;
    appendWords(out, language, n, form);
    return out;
}

std::string spellStored(const Language& language, std::int32_t n) {
    std::string out;
    appendWords(out, language, n, Form::Stored);
    return out;
}

namespace {

template <class Char>
struct ResultOf;
template <>
struct ResultOf<char> {
    using type = WordsResult;
};
template <>
struct ResultOf<char16_t> {
    using type = Utf16WordsResult;
};
template <class Char>
using BasicWordsResult = typename ResultOf<Char>::type;

// The words did not fit in [first, last) with their outer blanks; without them
// they may. Out of the writers' way: they keep no such buffer on their stack.
template <class Char>
LIRVANO_NOINLINE BasicWordsResult<Char> writeTrimmedOnly(Char* first, Char* last, std::size_t row, std::int32_t n,
                                                         Form form) {
    if (form == Form::Stored) return {last, std::errc::value_too_large};
    Char buffer[maxWordsBytes + TablePadding<Char>];
    const std::basic_string_view<Char> words =
        compose(row, n, form, buffer, buffer + maxWordsBytes + TablePadding<Char>);
    if (words.size() > static_cast<std::size_t>(last - first)) return {last, std::errc::value_too_large};
    std::memcpy(first, words.data(), words.size() * sizeof(Char));
    return {first + words.size(), std::errc()};
}

template <class Char>
inline BasicWordsResult<Char> write(Char* first, Char* last, const Language& language, std::int32_t n, Form form) {
    checkRange(n);
    const std::size_t row = rowIndex(language);
    if (first == nullptr || last < first) return {last, std::errc::value_too_large};
    const std::basic_string_view<Char> words = compose(row, n, form, first, last);
    if (words.data() == nullptr) return writeTrimmedOnly(first, last, row, n, form);
    // Trimming may have left blanks in front: move the words to the start.
    if (words.data() != first) std::memmove(first, words.data(), words.size() * sizeof(Char));
    return {first + words.size(), std::errc()};
}

}  // namespace

WordsResult writeWords(char* first, char* last, const Language& language, std::int32_t n, Form form) {
    return write(first, last, language, n, form);
}

Utf16WordsResult writeWordsUtf16(char16_t* first, char16_t* last, const Language& language, std::int32_t n, Form form) {
    return write(first, last, language, n, form);
}

const char* version() noexcept { return LIRVANO_VERSION; }

namespace detail {

Utf8Pieces utf8PiecesOf(std::size_t row, Form form) {
    const Pieces<char>& pieces = piecesFor<char>(row, form);
    return Utf8Pieces{pieces.compose, pieces.tables, pieces.owned.size()};
}

Form textFormOf(std::size_t row, Form form) {
    while (const std::optional<Form> same = sameTextsAs(row, form)) form = *same;
    return form;
}

}  // namespace detail

}  // namespace lirvano
