// Reading words back: every row and form reads its own words as their number
// (1 ... 100,000, random numbers and every boundary), reads them as people
// type them (other case, no accents, other separators, joining words), and
// refuses anything else with the word that stood in the way.
#include <gtest/gtest.h>

#include <lirvano/words.h>

#include "folding.h"
#include "testing.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace lirvano {
namespace {

const Language& lang(const char* code) {
    const Language* found = findLanguage(code);
    if (found == nullptr) throw std::invalid_argument(code);
    return *found;
}

const char* formName(Form form) {
    return form == Form::Standard ? "standard" : form == Form::Classic ? "classic" : "stored";
}

// Reads the words of n in a form back, in any form and, when asked, in that
// form alone and by the quickest way, which is what makes reading words as
// written quick (every seventh number: the time of a run under sanitizers).
void expectReadsBack(const Language& language, std::int32_t n, Form form, bool inForm) {
    const std::string words = spell(language, n, form);
    const ReadResult any = read(language, words);
    const ReadResult own = inForm ? read(language, words, form) : any;
    if (any.error != ReadError::None || any.value != n || own.error != ReadError::None || own.value != n)
        ADD_FAILURE() << language.code << ' ' << formName(form) << ' ' << n << " \"" << words
                      << "\": " << readMessage(language, words, any);
    // The digit syllables' pieces end too variously to split at their
    // endings: a walk taking the longest piece reads most of them, the
    // search the rest.
    if (inForm && std::string_view(language.code) != "x-digsyl" && detail::readAsWritten(language, words) != n)
        ADD_FAILURE() << language.code << ' ' << formName(form) << ' ' << n << " \"" << words
                      << "\" is not read as written";
}

// The numbers where a group or a word changes.
std::vector<std::int32_t> boundaries() {
    std::vector<std::int32_t> all;
    for (std::int64_t p = 1; p <= maxNumber; p *= 10)
        for (const std::int64_t d : {1, 2, 9})
            for (const std::int64_t delta : {-1, 0, 1}) {
                const std::int64_t n = d * p + delta;
                if (n >= minNumber && n <= maxNumber) all.push_back(static_cast<std::int32_t>(n));
            }
    for (const std::int32_t n : {11, 12, 19, 20, 21, 99, 100010000, 100000001, 101101101, 999999999, 999000000,
                                 999999000, 1000999, 21000, 21021, 21021021})
        all.push_back(n);
    return all;
}

class RoundTrip : public ::testing::TestWithParam<Form> {};

// Every row in one form: 1 ... 100,000, then 200,000 random numbers shared
// out among the rows (lirvano-sweep --read takes every number), then every
// boundary.
TEST_P(RoundTrip, EveryRowReadsItsOwnWords) {
    const Form form = GetParam();
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::int32_t> any(minNumber, maxNumber);
    const std::size_t randomPerRow = 200000 / languages().size() + 1;
    for (const Language& language : languages()) {
        for (std::int32_t n = 1; n <= 100000; ++n) expectReadsBack(language, n, form, n % 7 == 0);
        for (std::size_t i = 0; i < randomPerRow; ++i) expectReadsBack(language, any(random), form, i % 7 == 0);
        for (const std::int32_t n : boundaries()) expectReadsBack(language, n, form, true);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, RoundTrip, ::testing::Values(Form::Standard, Form::Classic, Form::Stored),
                         [](const auto& info) { return std::string(formName(info.param)); });

// ICU's own full upper case and its accents left off, for any row's text.
std::string upper(const std::string& text) {
    std::string out;
    icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()).toUTF8String(out);
    return out;
}

std::string withoutAccents(const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    const icu::UnicodeString decomposed = nfd->normalize(icu::UnicodeString::fromUTF8(text), status);
    icu::UnicodeString plain;
    for (int32_t i = 0; i < decomposed.length(); ++i)
        if (u_charType(decomposed[i]) != U_NON_SPACING_MARK) plain += decomposed[i];
    std::string out;
    plain.toUTF8String(out);
    return out;
}

std::string replaced(std::string text, char blank, std::string_view by) {
    std::string out;
    for (const char c : text) {
        if (c == blank) {
            out += by;
        } else {
            out += c;
        }
    }
    return out;
}

// The same words typed otherwise, in every row and form: each must read as
// the number. Such texts are confirmed against words put together from
// folded pieces rather than byte for byte, so random numbers too.
TEST(ReadingForgives, EveryRowInEveryCaseAccentAndSpacing) {
    std::vector<std::int32_t> numbers{1, 7, 21, 101, 999, 1001, 21000, 110011, 1000000, 2000021, 987654321};
    std::mt19937 generator(20261218);
    std::uniform_int_distribution<std::int32_t> pick(minNumber, maxNumber);
    for (int i = 0; i < 300; ++i) numbers.push_back(pick(generator));
    for (const Language& language : languages()) {
        for (const Form form : {Form::Standard, Form::Classic, Form::Stored}) {
            for (const std::int32_t n : numbers) {
                const std::string words = spell(language, n, form);
                for (const std::string& variant :
                     {upper(words), withoutAccents(words), upper(withoutAccents(words)), replaced(words, ' ', "-"),
                      replaced(words, ' ', " \t\xC2\xA0 "), replaced(words, ' ', "\xC2\xAD"), replaced(words, ' ', ""),
                      "  \t" + words + " \n", "\xC2\xA0" + words + "\xE3\x80\x80"}) {
                    const ReadResult r = read(language, variant);
                    EXPECT_TRUE(r && r.value == n) << language.code << ' ' << formName(form) << ' ' << n << " \""
                                                   << variant << "\": " << readMessage(language, variant, r);
                    // The quicker ways read() takes first find what the search alone finds.
                    const ReadResult searched = detail::readBySearch(language, variant);
                    EXPECT_TRUE(searched.error == r.error && searched.value == r.value)
                        << language.code << ' ' << formName(form) << ' ' << n << " \"" << variant
                        << "\": " << readMessage(language, variant, searched);
                }
            }
        }
    }
}

// Soft hyphens are taken out of a text in one pass sixteen bytes at a time,
// so they are put at every place of long words, alone and in runs, and a
// NUL byte, which that pass leaves to the fold (controls fold to nothing):
// each reads as the number, as the search alone reads it.
TEST(ReadingForgives, SoftHyphensAndNulAtEveryPlace) {
    for (const char* code : {"en", "de", "ru", "it", "el"}) {
        const Language* language = findLanguage(code);
        ASSERT_NE(language, nullptr) << code;
        const std::int32_t n = 798562722;
        const std::string words = spell(*language, n, Form::Standard);
        for (std::size_t at = 0; at <= words.size(); ++at) {
            // Only between characters.
            if (at < words.size() && (static_cast<unsigned char>(words[at]) & 0xC0) == 0x80) continue;
            for (const std::string_view put :
                 {std::string_view("\xC2\xAD"), std::string_view("\xC2\xAD\xC2\xAD\xC2\xAD"),
                  std::string_view("\0", 1)}) {
                const std::string text = words.substr(0, at) + std::string(put) + words.substr(at);
                const ReadResult r = read(*language, text);
                EXPECT_TRUE(r && r.value == n) << code << " at " << at << ": " << readMessage(*language, text, r);
                if (put.front() != '\0') EXPECT_EQ(detail::readAsWritten(*language, text), n) << code << " at " << at;
                const ReadResult searched = detail::readBySearch(*language, text);
                EXPECT_TRUE(searched.error == r.error && searched.value == r.value) << code << " at " << at;
            }
        }
    }
}

struct Typed {
    const char* code;
    const char* text;
    std::int32_t n;
};

// How native writers and other spellers write what the library writes
// otherwise: joining words, other spellings, letters of their own.
const Typed TypedCases[] = {
    {"de", "EINUNDZWANZIG", 21},
    {"de", "ein und zwanzig", 21},
    {"de", "ein-und-zwanzig", 21},
    {"de", "DREISSIG", 30},
    {"de-x-order21", "dreissigeins", 31},
    {"ru", "двадцать  один", 21},
    {"ru", "ДВАДЦАТЬ ОДИН", 21},
    {"ru", "Двадцать один", 21},
    {"en", "twenty-one", 21},
    {"en", "Twenty-One", 21},
    {"en", "one hundred one", 101},
    {"en", "one hundred and one", 101},
    {"en", "one thousand and one", 1001},
    {"en", "one thousand one", 1001},
    {"en", "two million, twenty-one", 2000021},
    {"en", "two million twenty one", 2000021},
    {"fr", "vingt-et-un", 21},
    {"fr", "vingt et un", 21},
    {"fr", "Vingt-Et-Un mille", 21000},
    {"da", "et hundrede og tre", 103},
    {"da", "enhundred tre", 103},
    {"da", "en og tyve", 21},
    {"da", "enogtyve", 21},
    {"es", "veintiún mil", 21000},
    {"es", "veintiun mil", 21000},
    {"es", "veintiuno mil", 21000},
    {"es", "treinta y uno", 31},
    {"it", "centuno", 101},
    {"it", "centouno", 101},
    {"it", "centotto", 108},
    {"it", "centootto", 108},
    {"el", "ΕΊΚΟΣΙ ΈΝΑΣ", 21},
    {"el", "εικοσι ενας", 21},
    {"el", "εικοσι ενασ", 21},  // a final sigma typed as a middle one
    {"tr", "İKİ", 2},
    {"tr", "KIRK", 40},
    {"tr", "kirk", 40},
    {"pl", "dwadziescia jeden", 21},
    {"pl", "DWADZIEŚCIA JEDEN", 21},
    {"hu", "Huszonegy", 21},
    {"eo", "dudek unu", 21},
    {"ja", "二十一", 21},
    {"ja-Latn", "NI-JU ICHI", 21},
    {"ja-Latn", "nijuichi", 21},
    {"tlh", "CHA'MAH WA'", 21},
    {"tlh", "cha\xE2\x80\x99maH wa\xE2\x80\x99", 21},  // typographic apostrophes
    {"x-digsyl", "TO-UN", 21},
    {"nl", "een en twintig", 21},
    {"sv", "tjugo ett", 21},
    {"cs", "dvacet jeden", 21},
    {"hsb", "sto a jedyn", 101},
    {"hsb", "sto jedyn", 101},
    // ICU's words: soft hyphens inside compounds, joining words among them;
    // Hungarian without the hyphens above 2000; Greek with an accent too many.
    {"da", "fire\u00ADhundrede og otte\u00ADog\u00ADfyrre", 448},
    {"de", "ein\u00ADund\u00ADzwanzig\u00ADtausend", 21000},
    {"nl", "een\u00ADen\u00ADtwintig", 21},
    {"hu", "kétezeregy", 2001},
    {"el", "δύο χίλιάδες", 2000},
};

TEST(ReadingForgives, TypedAsNativeWritersDo) {
    for (const Typed& c : TypedCases) {
        const ReadResult r = read(lang(c.code), c.text);
        EXPECT_TRUE(r && r.value == c.n) << c.code << " \"" << c.text << "\": " << readMessage(lang(c.code), c.text, r);
    }
}

struct Refused {
    const char* code;
    const char* text;
    ReadError error;
    std::size_t offset;
    std::size_t length;
};

const Refused RefusedCases[] = {
    {"en", "twenty twenty", ReadError::NoFit, 7, 6},
    {"en", "one one", ReadError::NoFit, 4, 3},
    {"en", "hundred thousand million", ReadError::NoFit, 0, 7},
    {"en", "one hundred thousand million", ReadError::NoFit, 21, 7},
    {"en", "one billion", ReadError::NoFit, 4, 7},
    {"en", "zwanzig", ReadError::NoFit, 0, 7},
    {"en", "21", ReadError::NoFit, 0, 2},
    {"en", "twenty one 1", ReadError::NoFit, 11, 1},
    {"en", "twentyx one", ReadError::NoFit, 0, 7},
    {"en", "zero", ReadError::NoFit, 0, 4},
    {"de", "zwanzg", ReadError::NoFit, 0, 6},
    {"de", "einundzwanzig zwanzig", ReadError::NoFit, 14, 7},
    {"de", "twenty one", ReadError::NoFit, 0, 6},
    {"ru", "один один", ReadError::NoFit, 9, 8},
    {"fr", "vingt vingt", ReadError::NoFit, 6, 5},
    {"ja", "二十一一", ReadError::NoFit, 9, 3},
    {"en", "", ReadError::Empty, 0, 0},
    {"en", " \t - , ", ReadError::Empty, 0, 0},
    {"en", "twenty \xFF one", ReadError::NotUtf8, 7, 0},
    {"en", "twenty \xC3", ReadError::NotUtf8, 7, 0},
    // A soft hyphen only says where a line may break inside a word: "and"
    // between two of them is no word of its own, as in "thousandand".
    {"en", "one thousand\u00ADand\u00ADone", ReadError::NoFit, 4, 18},
    {"en", "one thousandand one", ReadError::NoFit, 4, 11},
    // Words as the library writes them but for one byte: read no faster way.
    {"en", "twenty-onf", ReadError::NoFit, 7, 3},
    {"en", "one million one million", ReadError::NoFit, 16, 7},
    {"ru", "двадцать один один", ReadError::NoFit, 26, 8},
    // Pieces of 10,001 one after the other, but its words are 一万一.
    {"ja", "万一", ReadError::NoFit, 3, 3},
};

TEST(ReadingRefuses, WithTheWordThatDoesNotFit) {
    for (const Refused& c : RefusedCases) {
        const ReadResult r = read(lang(c.code), c.text);
        EXPECT_EQ(r.error, c.error) << c.code << " \"" << c.text << "\" read as " << r.value;
        EXPECT_EQ(r.offset, c.offset) << c.code << " \"" << c.text << '"';
        EXPECT_EQ(r.length, c.length) << c.code << " \"" << c.text << '"';
        EXPECT_EQ(r.value, 0) << c.code << " \"" << c.text << '"';
    }
    const ReadResult tooLong = read(lang("en"), std::string(5000, 'a'));
    EXPECT_EQ(tooLong.error, ReadError::TooLong);
    // Two-byte letters fold in runs: the one that no longer fits is named.
    std::string greek;
    for (int i = 0; i < 400; ++i) greek += "\xCE\x91";  // Α, folded to α, two bytes
    const ReadResult tooLongGreek = read(lang("el"), greek);
    EXPECT_EQ(tooLongGreek.error, ReadError::TooLong);
    EXPECT_EQ(tooLongGreek.offset, detail::FoldedText::Capacity);
    Language stranger = lang("en");
    stranger.row = -1;
    EXPECT_EQ(read(stranger, "one").error, ReadError::NotOurs);
}

TEST(ReadingRefuses, OtherFormsOnlyWhenAsked) {
    const Language& ru = lang("ru");
    const std::string stored = spell(ru, 21, Form::Stored);
    EXPECT_EQ(read(ru, stored).value, 21);
    EXPECT_EQ(read(ru, stored, Form::Stored).value, 21);
    EXPECT_EQ(read(ru, stored, Form::Classic).error, ReadError::NoFit);
    EXPECT_EQ(read(ru, "двадцать один", Form::Stored).error, ReadError::NoFit);
}

TEST(ReadingMessages, NameTheWordAndWhy) {
    const Language& de = lang("de");
    EXPECT_EQ(readMessage(de, "einundzwanzig zwanzg", read(de, "einundzwanzig zwanzg")),
              "at byte 14: 'zwanzg' is not a German number word");
    const Language& en = lang("en");
    EXPECT_EQ(readMessage(en, "twenty twenty", read(en, "twenty twenty")),
              "at byte 7: 'twenty' does not fit there in the English words of a number from 1 to 999999999");
    EXPECT_EQ(readMessage(en, "twenty one", read(en, "twenty one")), "'twenty one' is 21 in English");
    EXPECT_EQ(readMessage(en, "", read(en, "")), "no words to read");
    EXPECT_EQ(readMessage(en, "a\xFF", read(en, "a\xFF")), "at byte 1: not UTF-8");
}

TEST(ReadAll, EveryRowThatReadsTheText) {
    Reading found[64];
    ASSERT_EQ(readAll("twenty one", found, 64), 1u);
    EXPECT_STREQ(found[0].language->code, "en");
    EXPECT_EQ(found[0].value, 21);

    const std::size_t count = readAll("sto", found, 64);
    std::vector<std::string> codes;
    for (std::size_t i = 0; i < count; ++i) {
        codes.push_back(found[i].language->code);
        EXPECT_EQ(found[i].value, 100);
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"pl", "hsb", "cs"}));
    // A short array: the count still says how many there are.
    EXPECT_EQ(readAll("sto", found, 1), 3u);
    EXPECT_STREQ(found[0].language->code, "pl");
    EXPECT_EQ(readAll("sto sto", found, 64), 0u);
    EXPECT_EQ(readAll("", found, 64), 0u);
}

// Every row's reading tables made from several threads at once.
TEST(ReadingThreads, FirstUseFromManyThreads) {
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &failures] {
            for (const Language& language : languages())
                for (std::int32_t n = 1 + t; n < 3000; n += 97)
                    if (read(language, spell(language, n)).value != n) ++failures[static_cast<std::size_t>(t)];
        });
    for (std::thread& thread : threads) thread.join();
    for (const int f : failures) EXPECT_EQ(f, 0);
}

}  // namespace
}  // namespace lirvano
