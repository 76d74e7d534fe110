// The public library, <lirvano/words.h>, against the pieces it is built on:
// its UTF-8 and UTF-16 words are put together from tables kept in those
// encodings and forms, so they are checked here against the words put
// together from the stored UTF-16 tables and decoded letter by letter
// afterwards, row by row.
#include <gtest/gtest.h>

#include <lirvano/words.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <vector>

#include "language_table.h"
#include "test_text.h"
#include "testing.h"

namespace lirvano::detail {
namespace {

// The stored words, in UTF-8.
std::string storedText(std::size_t row, std::int32_t n) { return test::utf8(storedWords(row, n)); }

// Real letters as the library gives them: no outer blanks, single blanks inside.
std::u16string singleBlanked(std::u16string_view real) {
    std::u16string single;
    for (const char16_t c : trimmed(real))
        if (c != u' ' || single.empty() || single.back() != u' ') single += c;
    return single;
}

// The classic words: the stored ones decoded afterwards.
std::u16string copiedUtf16(std::size_t row, std::int32_t n) {
    return singleBlanked(ToUnicode(row, storedWords(row, n)));
}

// The words of a form in UTF-16, put together from the row's UTF-16 pieces.
std::u16string expectedUtf16(std::size_t row, std::int32_t n, Form form) {
    if (form == Form::Stored) return storedWords(row, n);
    if (form == Form::Classic) return copiedUtf16(row, n);
    return singleBlanked(standardPiecesWords(row, n));
}
std::string copiedText(std::size_t row, std::int32_t n) { return test::utf8(copiedUtf16(row, n)); }

// A few thousand numbers: dense from 1, round ones, the range's ends and a
// fixed random sample over the whole range.
std::vector<std::int32_t> sampleNumbers() {
    std::vector<std::int32_t> numbers;
    for (std::int32_t n = 1; n <= 2100; ++n) numbers.push_back(n);
    for (std::int32_t power = 10; power <= 100000000; power *= 10)
        for (std::int32_t digit = 1; digit <= 9; ++digit) {
            numbers.push_back(digit * power);
            numbers.push_back(digit * power + 1);
            numbers.push_back(digit * power - 1);
        }
    for (const std::int32_t n :
         {1000000, 1000001, 1001000, 2000000, 21000000, 101101101, 111111111, 999000000, 999999998, 999999999})
        numbers.push_back(n);
    std::mt19937 random(14);
    std::uniform_int_distribution<std::int32_t> anywhere(minNumber, maxNumber);
    for (int i = 0; i < 2000; ++i) numbers.push_back(anywhere(random));
    return numbers;
}

TEST(WordsApi, EveryRowSpellsAsItsConverterAndTheWindowsCopy) {
    const std::vector<std::int32_t> numbers = sampleNumbers();
    ASSERT_EQ(languages().size(), LanguageCount);
    for (std::size_t row = 0; row < LanguageCount; ++row) {
        const Language& language = languages()[row];
        SCOPED_TRACE(language.code);
        ASSERT_EQ(language.row, static_cast<int>(row));
        const std::size_t storedBound = wordsBound(row, Form::Stored);
        const std::size_t unicodeBound = wordsBound(row, Form::Classic);
        const std::size_t standardBound = wordsBound(row, Form::Standard);
        for (const Form form : {Form::Standard, Form::Classic, Form::Stored}) {
            EXPECT_LE(wordsBound(row, form), maxWordsBytes);
            EXPECT_LE(wordsBoundUtf16(row, form), maxWordsBytes);
        }
        std::string appended = "x";
        std::size_t failures = 0;
        for (const std::int32_t n : numbers) {
            const std::string stored = storedText(row, n);
            const std::string copied = copiedText(row, n);
            const std::string spelledStored = spellStored(language, n);
            const std::string spelled = spell(language, n, Form::Classic);
            const std::string standard = spell(language, n);
            EXPECT_EQ(spelledStored, stored) << n;
            EXPECT_EQ(spelled, copied) << n;
            EXPECT_EQ(standard, test::utf8(expectedUtf16(row, n, Form::Standard))) << n;
            EXPECT_LE(spelledStored.size(), storedBound) << n;
            EXPECT_LE(spelled.size(), unicodeBound) << n;
            EXPECT_LE(standard.size(), standardBound) << n;

            // The appending and the writing forms give the same bytes.
            const std::size_t before = appended.size();
            appendWords(appended, language, n, Form::Stored);
            EXPECT_EQ(appended.compare(before, std::string::npos, stored), 0) << n;
            char buffer[maxWordsBytes];
            const WordsResult written = writeWords(buffer, buffer + sizeof buffer, language, n, Form::Classic);
            ASSERT_EQ(written.ec, std::errc()) << n;
            EXPECT_EQ(std::string(buffer, written.ptr), copied) << n;

            // UTF-16 from its own tables: the same characters, unit for unit.
            const std::u16string stored16 = storedWords(row, n);
            char16_t units[maxWordsBytes];
            for (const Form form : {Form::Standard, Form::Classic, Form::Stored}) {
                const Utf16WordsResult written16 = writeWordsUtf16(units, units + maxWordsBytes, language, n, form);
                ASSERT_EQ(written16.ec, std::errc()) << n;
                EXPECT_EQ(std::u16string(units, written16.ptr),
                          form == Form::Stored ? stored16 : expectedUtf16(row, n, form))
                    << n << " form " << static_cast<int>(form);
            }
            if (appended.size() > 100000) appended.resize(1);

            if (::testing::Test::HasFailure() && ++failures > 5) return;
        }
        EXPECT_EQ(appended[0], 'x');  // appending never touches what was there
    }
}

// Outside 1 ... 999,999,999 the checked functions refuse the number, say which
// and what the range is, and leave the caller's string alone.
TEST(WordsApi, RefusesNumbersOutsideTheRange) {
    const Language& language = languages()[0];
    for (const std::int32_t n : {0, -1, 1000000000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(n);
        const std::string number = std::to_string(n);
        try {
            spell(language, n);
            ADD_FAILURE() << "spell accepted it";
        } catch (const std::out_of_range& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(number), std::string::npos) << message;
            EXPECT_NE(message.find("1 ... 999999999"), std::string::npos) << message;
        }
        EXPECT_THROW(spellStored(language, n), std::out_of_range);
        std::string out = "kept";
        EXPECT_THROW(appendWords(out, language, n), std::out_of_range);
        EXPECT_THROW(appendWords(out, language, n, Form::Stored), std::out_of_range);
        EXPECT_EQ(out, "kept");
        char buffer[maxWordsBytes];
        EXPECT_THROW(writeWords(buffer, buffer + sizeof buffer, language, n), std::out_of_range);
    }
    // A Language that is not one of ours is refused, not used as an index.
    const Language foreign{"xx", "Nowhere", "нигде", static_cast<int>(LanguageCount)};
    EXPECT_THROW(spell(foreign, 1), std::invalid_argument);
    std::string out;
    EXPECT_THROW(appendWordsUnchecked(out, foreign, 1), std::invalid_argument);
}

// The unchecked way reaches the converter with any 32-bit number: its own
// text, never a read outside a table (the sanitizer build watches this).
TEST(WordsApi, UncheckedGivesTheConvertersTextForAnyNumber) {
    std::vector<std::int32_t> numbers = {INT_MIN,    INT_MIN + 1, -1000000000, -999999999, -1000001,   -1000,
                                         -21,        -1,          0,           1000000000, 1000000001, 1999999999,
                                         2000000000, 2147000000,  INT_MAX - 1, INT_MAX};
    std::mt19937 random(32);
    std::uniform_int_distribution<std::int32_t> any(INT_MIN, INT_MAX);
    for (int i = 0; i < 300; ++i) numbers.push_back(any(random));
    for (std::size_t row = 0; row < LanguageCount; ++row) {
        const Language& language = languages()[row];
        SCOPED_TRACE(language.code);
        for (const std::int32_t n : numbers) {
            std::string stored, unicode;
            appendWordsUnchecked(stored, language, n, Form::Stored);
            appendWordsUnchecked(unicode, language, n, Form::Classic);
            EXPECT_EQ(stored, storedText(row, n)) << n;
            EXPECT_EQ(unicode, copiedText(row, n)) << n;
        }
    }
}

// A buffer too small for the words is refused without a byte written past
// it; one of exactly their size takes them. Spanish 1000 is " mil " as
// stored and "mil" in the Unicode form, so trimming decides what fits.
TEST(WordsApi, WriteWordsFillsTheBufferExactlyOrRefusesIt) {
    struct Case {
        const char* code;
        std::int32_t n;
        Form form;
        std::string words;
    };
    const Case cases[] = {
        {"es", 1000, Form::Classic, "mil"},
        {"es", 1000, Form::Stored, " mil "},
        {"ru", 1, Form::Classic, "один"},
        {"ru", 1, Form::Stored, "odin "},
        {"ja", 999999999, Form::Stored, "imilikijimilikiji"},
        {"ja", 999999999, Form::Classic, "九万九千九百九十九万九千九百九十九"},  // three bytes a sign
        {"en", 777777777, Form::Classic,
         "seven hundred and seventy seven million, seven hundred and seventy seven thousand, seven hundred and "
         "seventy seven"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.n));
        const Language* language = findLanguage(c.code);
        ASSERT_NE(language, nullptr);
        for (std::size_t size = 0; size <= c.words.size(); ++size) {
            std::vector<char> buffer(size + 64, '#');
            char* first = buffer.data();
            const WordsResult result = writeWords(first, first + size, *language, c.n, c.form);
            if (size < c.words.size()) {
                EXPECT_EQ(result.ec, std::errc::value_too_large) << size;
                EXPECT_EQ(result.ptr, first + size) << size;
            } else {
                ASSERT_EQ(result.ec, std::errc()) << size;
                EXPECT_EQ(std::string(first, result.ptr), c.words);
            }
            EXPECT_TRUE(std::all_of(buffer.begin() + static_cast<std::ptrdiff_t>(size), buffer.end(),
                                    [](char b) { return b == '#'; }))
                << "wrote past the buffer of " << size;
        }
    }
}

TEST(WordsApi, FindLanguageByCodeNameCaptionOrRow) {
    struct Case {
        const char* name;
        int row;  // -1: no language
    };
    const Case cases[] = {
        {"ru", 0},
        {"da", 1},
        {"de", 2},
        {"eo", 3},
        {"fr", 4},
        {"el", 5},
        {"it", 6},
        {"ja", 7},
        {"ja-Latn", 8},
        {"la", 9},
        {"nl", 10},
        {"nds", 11},
        {"pl", 12},
        {"en", 13},
        {"sv", 14},
        {"hsb", 15},
        {"es", 16},
        {"cs", 17},
        {"tr", 18},
        {"hu", 19},
        {"tlh", 22},
        {"RU", 0},
        {"JA-LATN", 8},
        {"De", 2},
        {"Russian", 0},
        {"klingon", 22},
        {"Japanese (romaji)", 8},
        {"GERMAN DIGIT ORDER", 21},
        {"Digit syllables", 20},
        {"русский", 0},
        {"японский пр.", 8},
        {"немецкий \"21\"", 21},
        {"язык ООН", 20},
        {"0", 0},
        {"8", 8},
        {"22", 22},
        {"-1", -1},
        {"", -1},
        {"xx", -1},
        {" ru", -1},
        {"ru ", -1},
        {"Russ", -1},
    };
    for (const Case& c : cases) {
        const Language* found = findLanguage(c.name);
        if (c.row < 0) {
            EXPECT_EQ(found, nullptr) << '"' << c.name << '"';
        } else {
            ASSERT_NE(found, nullptr) << '"' << c.name << '"';
            EXPECT_EQ(found->row, c.row) << '"' << c.name << '"';
            EXPECT_EQ(found, &languages()[static_cast<std::size_t>(c.row)]);
        }
    }
    // The row after the last names none (counted, so that a new row moves it).
    EXPECT_EQ(findLanguage(std::to_string(LanguageCount)), nullptr);
    // Every language is found by its own code, name and caption, and by nothing
    // of another's: no two share any of them.
    for (const Language& language : languages()) {
        for (const char* name : {language.code, language.englishName, language.caption})
            EXPECT_EQ(findLanguage(name), &language) << name;
    }
}

// Names as people and programs write them: a program's own locale, a BCP 47
// tag with a region or script, a caption in capitals. What names no row of
// ours stays refused.
TEST(WordsApi, FindLanguageByLocaleTagOrCaptionInAnyCase) {
    struct Case {
        std::string_view name;
        const char* code;  // nullptr: refused
    };
    const Case cases[] = {
        // POSIX locale names, as LANG, LC_MESSAGES or setlocale() give them.
        {"ru_RU", "ru"},
        {"en_US", "en"},
        {"de_DE", "de"},
        {"ja_JP", "ja"},
        {"de_DE.UTF-8", "de"},
        {"ru_RU.UTF-8@euro", "ru"},
        {"ru.UTF-8", "ru"},
        {"ru@euro", "ru"},
        {"es_ES.ISO-8859-1", "es"},
        {"nds_DE.utf8", "nds"},
        {"hsb_DE", "hsb"},
        {"tr_TR.UTF-8", "tr"},
        // BCP 47 tags: what we have of them, in any case, '-' or '_'.
        {"ru-RU", "ru"},
        {"ja_Latn", "ja-Latn"},
        {"ja-Latn-JP", "ja-Latn"},
        {"JA-LATN-jp", "ja-Latn"},
        {"ja-Jpan-JP", "ja"},
        {"EN", "en"},
        {"en-GB-oxendict", "en"},
        {"de-CH-1996", "de"},
        {"de-x-order21", "de-x-order21"},
        {"DE_X_ORDER21", "de-x-order21"},
        {"de-x-order21-JP", "de-x-order21"},
        // Our private-use part wins over a region or script before it.
        {"de-DE-x-order21", "de-x-order21"},
        {"de_AT_X_ORDER21", "de-x-order21"},
        {"de-Latn-DE-x-order21-foo", "de-x-order21"},
        {"de-DE-x-other", "de"},
        {"de-x-other", "de"},
        {"x_digsyl", "x-digsyl"},
        {"tlh-Latn", "tlh"},
        // Captions and English names in any case.
        {"РУССКИЙ", "ru"},
        {"Русский", "ru"},
        {"ЯПОНСКИЙ ПР.", "ja-Latn"},
        {"НЕМЕЦКИЙ \"21\"", "de-x-order21"},
        {"ЯЗЫК оон", "x-digsyl"},
        {"LOW GERMAN", "nds"},
        // Nothing of ours.
        {"xx", nullptr},
        {"xx_RU", nullptr},
        {"000", nullptr},
        {"", nullptr},
        {"garbage", nullptr},
        {"C", nullptr},
        {"C.UTF-8", nullptr},
        {"POSIX", nullptr},
        {"x", nullptr},
        {"x-other", nullptr},
        {"i-klingon", nullptr},
        {"ру", nullptr},
        {"РУССКИЙ_RU", nullptr},
        // Not a tag: empty subtags, codesets or modifiers, other characters.
        {"ru_", nullptr},
        {"_ru", nullptr},
        {"ru-", nullptr},
        {"ru__RU", nullptr},
        {"ru-_RU", nullptr},
        {"ru.", nullptr},
        {"ru@", nullptr},
        {"ru_RU.@euro", nullptr},
        {".UTF-8", nullptr},
        {"@euro", nullptr},
        {"ru RU", nullptr},
        {"ru_RU ", nullptr},
        {"ru_RU.UTF 8", nullptr},
        {"ru-RUSSIANLANG", nullptr},
        {"r1", nullptr},
        {"russ_RU", nullptr},
        {std::string_view("ru\0", 3), nullptr},
        {"ru/RU", nullptr},
        // A caption's letter written in a longer encoding than UTF-8 allows,
        // or cut short, is no letter.
        {"\xE0\x91\x80усский", nullptr},
        {"\xD1усский", nullptr},
        {"русски\xD0", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + std::string(c.name) + '"');
        const Language* found = findLanguage(c.name);
        if (c.code == nullptr) {
            EXPECT_EQ(found, nullptr) << found->code;
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_STREQ(found->code, c.code);
        }
    }
}

// The words written into Char units: UTF-8 by writeWords, UTF-16 by writeWordsUtf16.
WordsResult writeIn(char* first, char* last, const Language& language, std::int32_t n, Form form) {
    return writeWords(first, last, language, n, form);
}
Utf16WordsResult writeIn(char16_t* first, char16_t* last, const Language& language, std::int32_t n, Form form) {
    return writeWordsUtf16(first, last, language, n, form);
}

// Like std::to_chars, writeWords and writeWordsUtf16 succeed whenever the
// words fit: in a buffer of exactly their size, on every row and in both
// forms. A converter that wrote a blank and took it back again needed one
// byte more (German digit order at whole thousands: "zweitausend" fit only in
// 12 bytes). One unit short, empty or null, the buffer is refused without a
// unit written past it.
template <class Char>
void checkWriteSucceedsWheneverTheWordsFit() {
    // Whole thousands and millions, and a sample of whole thousands over the range.
    std::vector<std::int32_t> numbers;
    for (std::int32_t k = 1; k <= 100; ++k) numbers.push_back(k * 1000);
    for (std::int32_t k = 1; k <= 999; ++k) numbers.push_back(k * 1000000);
    for (std::int32_t k = 1; k < 1000000; k += 997) numbers.push_back(k * 1000);
    for (const std::int32_t n : {1001000, 2002000, 21000000, 999999000}) numbers.push_back(n);

    const auto words = [](const Language& language, std::int32_t n, Form form) {
        std::string out;
        appendWords(out, language, n, form);
        return out;
    };
    // A row's longest words, as far as changing one digit at a time finds
    // longer ones, from the longest units, thousands and millions groups.
    const auto longest = [&](const Language& language, Form form) {
        const auto longestGroup = [&](std::int32_t scale) {
            std::int32_t best = 1;
            for (std::int32_t g = 1; g < 1000; ++g)
                if (words(language, g * scale, form).size() > words(language, best * scale, form).size()) best = g;
            return best;
        };
        std::int32_t n = longestGroup(1000000) * 1000000 + longestGroup(1000) * 1000 + longestGroup(1);
        for (bool longer = true; longer;) {
            longer = false;
            for (std::int32_t scale = 1; scale <= 100000000; scale *= 10)
                for (std::int32_t digit = 0; digit <= 9; ++digit) {
                    const std::int32_t m = n - (n / scale % 10) * scale + digit * scale;
                    if (m >= minNumber && words(language, m, form).size() > words(language, n, form).size()) {
                        n = m;
                        longer = true;
                    }
                }
        }
        return n;
    };

    for (const Language& language : languages()) {
        for (const Form form : {Form::Stored, Form::Classic, Form::Standard}) {
            SCOPED_TRACE(std::string(language.code) + " form " + std::to_string(static_cast<int>(form)));
            std::vector<std::int32_t> all = numbers;
            all.push_back(longest(language, form));
            for (const std::int32_t n : all) {
                const std::string utf8 = words(language, n, form);
                std::basic_string<Char> expected;
                if constexpr (std::is_same_v<Char, char>) {
                    expected = utf8;
                } else {
                    expected = expectedUtf16(static_cast<std::size_t>(language.row), n, form);
                }
                const std::size_t size = expected.size();
                std::vector<Char> buffer(size + 64, Char('#'));
                Char* first = buffer.data();
                const auto untouchedFrom = [&](std::size_t at) {
                    return std::all_of(buffer.begin() + static_cast<std::ptrdiff_t>(at), buffer.end(),
                                       [](Char b) { return b == Char('#'); });
                };

                auto result = writeIn(first, first + size, language, n, form);
                ASSERT_EQ(result.ec, std::errc()) << n << ": " << size << " units for \"" << utf8 << '"';
                ASSERT_EQ(result.ptr, first + size) << n;
                ASSERT_TRUE(std::basic_string<Char>(first, result.ptr) == expected) << n << ": \"" << utf8 << '"';
                ASSERT_TRUE(untouchedFrom(size)) << n;

                if (size > 0) {
                    std::fill(buffer.begin(), buffer.end(), Char('#'));
                    result = writeIn(first, first + size - 1, language, n, form);
                    ASSERT_EQ(result.ec, std::errc::value_too_large) << n;
                    ASSERT_EQ(result.ptr, first + size - 1) << n;
                    ASSERT_TRUE(untouchedFrom(size - 1)) << n;
                }
                std::fill(buffer.begin(), buffer.end(), Char('#'));
                result = writeIn(first, first, language, n, form);
                ASSERT_EQ(result.ec, std::errc::value_too_large) << n;
                ASSERT_EQ(result.ptr, first) << n;
                ASSERT_TRUE(untouchedFrom(0)) << n;

                result = writeIn(static_cast<Char*>(nullptr), static_cast<Char*>(nullptr), language, n, form);
                ASSERT_EQ(result.ec, std::errc::value_too_large) << n;
                ASSERT_EQ(result.ptr, nullptr) << n;
            }
        }
    }
}

TEST(WordsApi, WriteWordsSucceedsWheneverTheWordsFit) { checkWriteSucceedsWheneverTheWordsFit<char>(); }
TEST(WordsApi, WriteWordsUtf16SucceedsWheneverTheWordsFit) { checkWriteSucceedsWheneverTheWordsFit<char16_t>(); }

// The first use of a row builds its UTF-8 tables; threads that all start at
// once still get the same words as one thread would.
TEST(WordsApi, FirstUseFromManyThreadsAtOnce) {
    std::vector<std::string> expected(LanguageCount);
    for (std::size_t row = 0; row < LanguageCount; ++row)
        expected[row] = test::utf8(expectedUtf16(row, 987654321, Form::Standard));
    std::vector<std::vector<std::string>> got(4, std::vector<std::string>(LanguageCount));
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < got.size(); ++t) {
        threads.emplace_back([t, &got] {
            for (std::size_t i = 0; i < LanguageCount; ++i) {
                const std::size_t row = (i + t * 7) % LanguageCount;  // each in its own order
                got[t][row] = spell(languages()[row], 987654321);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (const auto& words : got) EXPECT_EQ(words, expected);
}

}  // namespace
}  // namespace lirvano::detail
