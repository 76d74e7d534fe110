#include <lirvano/words.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "language_table.h"
#include "script_decoding.h"
#include "test_text.h"

namespace lirvano::test {

using namespace lirvano::detail;
namespace {

class GreekWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(GreekWordsTest, SpellsNumber) { EXPECT_EQ(convert("el", GetParam().n), GetParam().words); }

const std::vector<WordCase> GreekCases = {
    {0, u"mhden"},
    {1, u"enaV"},
    {2, u"duo"},
    {3, u"treiV"},
    {4, u"tesseriV"},  // four was misspelled "tessereiV"
    {10, u"deka"},
    {11, u"endeka"},
    {12, u"dwdeka"},
    {13, u"dekatreiV"},
    {14, u"dekatesseriV"},  // the teen takes the corrected four
    {16, u"dekaexi"},
    {19, u"dekaennia"},
    {20, u"eikosi"},
    {21, u"eikosi enaV"},
    {30, u"trianta"},  // thirty was misspelled "triavta"
    {34, u"trianta tesseriV"},
    {77, u"ebdomhnta efta"},
    {99, u"enenhnta ennia"},
    {100, u"ekaton"},
    {101, u"ekaton enaV"},
    {110, u"ekaton deka"},
    {111, u"ekaton endeka"},
    {113, u"ekaton dekatreiV"},
    {121, u"ekaton eikosi enaV"},
    // The hundreds 200 ... 900 were misspelled "...kosoi".
    {200, u"diakosioi"},
    {300, u"triakosioi"},
    {400, u"tetrakosioi"},
    {500, u"pentakosioi"},
    {600, u"exakosioi"},
    {700, u"eftakosioi"},
    {800, u"octakosioi"},
    {900, u"enniakosioi"},
    {999, u"enniakosioi enenhnta ennia"},
    {1000, u"cilioi "},  // one thousand was misspelled "cilio "
    {1001, u"cilioi enaV"},
    {1100, u"cilioi ekaton"},
    {2000, u"duo ciliadeV "},
    {2001, u"duo ciliadeV enaV"},
    {4000, u"tesseriV ciliadeV "},
    {10000, u"deka ciliadeV "},
    {13000, u"dekatreiV ciliadeV "},
    {21000, u"eikosi enaV ciliadeV "},
    {100000, u"ekaton ciliadeV "},
    {999999, u"enniakosioi enenhnta ennia ciliadeV enniakosioi enenhnta ennia"},
    {1000000, u"ekatommurio "},
    {1000001, u"ekatommurio enaV"},
    {1001000, u"ekatommurio cilioi "},
    {1002000, u"ekatommurio duo ciliadeV "},
    {2000000, u"duo ekatommuria "},
    {2000001, u"duo ekatommuria enaV"},
    {21000000, u"eikosi enaV ekatommuria "},
    {100000000, u"ekaton ekatommuria "},
    {999999999,
     u"enniakosioi enenhnta ennia ekatommuria enniakosioi enenhnta ennia ciliadeV "
     u"enniakosioi enenhnta ennia"},
    // Above 999,999,999 the millions count is itself spelled with thousands,
    // so its trailing blank meets the blank in front of the millions word.
    {1000000000, u"cilioi  ekatommuria "},
    {1001000000, u"cilioi enaV ekatommuria "},
    {2000000000, u"duo ciliadeV  ekatommuria "},
    {std::numeric_limits<std::int32_t>::max(),
     u"duo ciliadeV ekaton saranta efta ekatommuria tetrakosioi ogdonta treiV ciliadeV "
     u"exakosioi saranta efta"},
    {-1, u"mhden"},
    {-1000, u"mhden"},
    {std::numeric_limits<std::int32_t>::min(), u"mhden"},
};

INSTANTIATE_TEST_SUITE_P(Greek, GreekWordsTest, ::testing::ValuesIn(GreekCases));

// The real letters: Greek as a reader of modern Greek writes it, accents and
// all, checked against ICU's spellout and, for the forms ICU does not write,
// against a dictionary.

const Language& greek() { return *findLanguage("el"); }

// Every number whose words hold a word that no other group value brings:
// zero, the units group, and each thousands and millions count.
std::vector<std::int32_t> everyGroupValue() {
    std::vector<std::int32_t> numbers;
    for (std::int32_t n = 0; n < 1000; ++n) numbers.push_back(n);
    for (std::int32_t k = 1; k < 1000; ++k) {
        numbers.push_back(k * 1000);
        numbers.push_back(k * 1000000);
    }
    return numbers;
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The letters of a word without their accents (U+0301 once decomposed); the
// diaeresis stays.
std::string withoutAccents(const std::string& word) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    EXPECT_TRUE(U_SUCCESS(status));
    icu::UnicodeString text = nfd->normalize(icu::UnicodeString::fromUTF8(word), status);
    text.findAndReplace(icu::UnicodeString(u"\u0301"), icu::UnicodeString());
    std::string out;
    nfc->normalize(text, status).toUTF8String(out);
    EXPECT_TRUE(U_SUCCESS(status)) << word;
    return out;
}

// ICU's Greek words for the same numbers, by their letters without accents.
// ICU writes a teen as two words joined by a soft hyphen ("δεκα\u00ADτρεις");
// such a pair counts as one word here, the hyphen left out.
std::map<std::string, std::set<std::string>> icuGreekWords() {
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale("el"), status);
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    std::map<std::string, std::set<std::string>> words;
    for (const char16_t* ruleSet : {u"%spellout-cardinal-masculine", u"%spellout-cardinal-neuter"}) {
        for (const std::int32_t n : everyGroupValue()) {
            icu::UnicodeString text;
            icu::FieldPosition position;
            format.format(n, icu::UnicodeString(ruleSet), text, position, status);
            EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status) << " for " << n;
            text.findAndReplace(icu::UnicodeString(u"\u00AD"), icu::UnicodeString());
            std::string utf8;
            text.toUTF8String(utf8);
            for (const std::string& w : wordsOf(utf8)) words[withoutAccents(w)].insert(w);
        }
    }
    return words;
}

TEST(GreekRealLetters, EveryWordIsAccentedAsIcuOrTheDictionaryWritesIt) {
    // Forms ICU does not write: the older εφτά, οχτώ, εννιά, ένδεκα (ICU:
    // επτά, οκτώ, εννέα, έντεκα) and what is made of them, and ενενήντα
    // (ICU: εννενήντα).
    const std::set<std::string> dictionary = {
        "εφτά", "οχτώ", "εννιά", "ένδεκα", "δεκαεφτά", "δεκαοχτώ", "δεκαεννιά", "εφτακόσιοι", "οχτακόσιοι", "ενενήντα",
    };
    // Words ICU writes with the same letters but otherwise, and why ours is right.
    struct Departure {
        const char* ours;
        const char* icu;
    };
    const Departure departures[] = {
        // Written as one word, a teen takes its accent on the last syllable;
        // ICU keeps the parts, with "τρεις" unaccented as it stands alone.
        {"δεκατρείς", "δεκατρεις"},
        // One accent to a word; ICU's form has two.
        {"χιλιάδες", "χίλιάδες"},
    };

    const std::map<std::string, std::set<std::string>> icu = icuGreekWords();
    ASSERT_FALSE(icu.empty());
    std::set<std::string> ours;
    for (const std::int32_t n : everyGroupValue()) {
        std::string text;
        appendWordsUnchecked(text, greek(), n, Form::Classic);
        for (const std::string& w : wordsOf(text)) ours.insert(w);
    }
    for (const std::string& word : ours) {
        SCOPED_TRACE(word);
        const auto written = icu.find(withoutAccents(word));
        const Departure* departure = nullptr;
        for (const Departure& d : departures)
            if (word == d.ours) departure = &d;
        if (departure != nullptr) {
            // While ICU writes it as noted (or comes round to ours).
            ASSERT_NE(written, icu.end());
            for (const std::string& theirs : written->second)
                EXPECT_TRUE(theirs == departure->icu || theirs == departure->ours) << theirs;
        } else if (written != icu.end()) {
            EXPECT_EQ(written->second, std::set<std::string>{word});
        } else {
            EXPECT_EQ(dictionary.count(word), 1u) << "neither ICU nor the dictionary writes it";
        }
    }
}

// The accents are all that changed: without them the real letters are the
// stored words decoded letter by letter, as they were before the accents.
TEST(GreekRealLetters, WithoutAccentsAreTheStoredWordsDecodedLetterByLetter) {
    const LanguageRow& row = LanguageTable[static_cast<std::size_t>(greek().row)];
    std::vector<std::int32_t> numbers;
    for (std::int32_t n = minNumber; n <= maxNumber; n += 997) numbers.push_back(n);
    for (const std::int32_t n : {1, 11, 13, 100, 101, 1000, 1001, 2000, 13000, 100000, 1000000, 1001000, 2000000,
                                 21000000, 100000000, 777777777, 999000000, 999999999})
        numbers.push_back(n);
    std::map<std::string, std::string> plainWords;  // normalizing each word once
    std::string spelled, plain;
    for (const std::int32_t n : numbers) {
        const std::u16string stored = storedWords(static_cast<std::size_t>(greek().row), n);
        const std::string letters = utf8(std::u16string(trimmed(toUnicode(row.decoding, stored))));
        spelled.clear();
        appendWords(spelled, greek(), n, Form::Classic);
        plain.clear();
        for (std::size_t at = 0; at <= spelled.size();) {
            const std::size_t end = std::min(spelled.find(' ', at), spelled.size());
            const std::string word = spelled.substr(at, end - at);
            auto known = plainWords.find(word);
            if (known == plainWords.end()) known = plainWords.emplace(word, withoutAccents(word)).first;
            plain += known->second;
            if (end < spelled.size()) plain += ' ';
            at = end + 1;
        }
        ASSERT_EQ(plain, letters) << n;
    }
}

}  // namespace
}  // namespace lirvano::test
