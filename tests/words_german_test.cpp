#include <gtest/gtest.h>

#include <lirvano/words.h>

#include <string>
#include <vector>

#include "test_text.h"

namespace {

using lirvano::test::WordCase;

class GermanWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(GermanWordsTest, SpellsNumber) { EXPECT_EQ(lirvano::test::convert("de", GetParam().n), GetParam().words); }

const std::vector<WordCase> kGermanCases = {
    {0, u"null"},
    {1, u"eins"},
    {2, u"zwei"},
    {7, u"sieben"},
    {10, u"zehn"},
    {11, u"elf"},
    {12, u"zwölf"},
    {16, u"sechzehn"},
    {17, u"siebzehn"},
    // 18 and 19 are built from the unit and "zehn".
    {18, u"achtzehn"},
    {19, u"neunzehn"},
    {20, u"zwanzig"},
    {21, u"einundzwanzig"},
    {30, u"dreißig"},
    {31, u"einunddreißig"},
    {43, u"dreiundvierzig"},
    {99, u"neunundneunzig"},
    {100, u"einhundert"},
    {101, u"einhunderteins"},
    {110, u"einhundertzehn"},
    {111, u"einhundertelf"},
    {118, u"einhundertachtzehn"},
    {121, u"einhunderteinundzwanzig"},
    {200, u"zweihundert"},
    {201, u"zweihunderteins"},
    {999, u"neunhundertneunundneunzig"},
    {1000, u"eintausend"},
    {1001, u"eintausendeins"},
    {1100, u"eintausendeinhundert"},
    {2000, u"zweitausend"},
    {10000, u"zehntausend"},
    {10001, u"zehntausendeins"},
    {21000, u"einundzwanzigtausend"},
    {100000, u"einhunderttausend"},
    {101000, u"einhunderteintausend"},
    {101001, u"einhunderteintausendeins"},
    // Exactly one million takes "eine"; the plural "en" only from two on.
    {1000000, u"einemillion"},
    {1000001, u"einemillioneins"},
    {1001000, u"einemillioneintausend"},
    {1234567, u"einemillionzweihundertvierunddreißigtausendfünfhundertsiebenundsechzig"},
    {2000000, u"zweimillionen"},
    {2000001, u"zweimillioneneins"},
    {21000000, u"einundzwanzigmillionen"},
    {101000000, u"einhunderteinmillionen"},
    {200000001, u"zweihundertmillioneneins"},
    {999999999, u"neunhundertneunundneunzigmillionenneunhundertneunundneunzigtausendneunhundertneunundneunzig"},
    // Above 999,999,999 the millions count is itself spelled with "tausend".
    {1000000000, u"eintausendmillionen"},
    {1001000001, u"eintausendeinmillioneneins"},
    {2147483647,
     u"zweitausendeinhundertsiebenundvierzigmillionenvierhundertdreiundachtzigtausend"
     u"sechshundertsiebenundvierzig"},
    // Negative numbers read as zero.
    {-1, u"null"},
    {-21, u"null"},
    {-2147483647, u"null"},
    {-2147483647 - 1, u"null"},
};

INSTANTIATE_TEST_SUITE_P(Table, GermanWordsTest, ::testing::ValuesIn(kGermanCases));

// Standard German: one word below a million, the millions a capitalised noun
// between blanks.
struct StandardCase {
    std::int32_t n;
    const char* words;
};

class GermanStandardWordsTest : public ::testing::TestWithParam<StandardCase> {};

TEST_P(GermanStandardWordsTest, SpellsNumber) {
    EXPECT_EQ(lirvano::spell(*lirvano::findLanguage("de"), GetParam().n), std::string(GetParam().words));
}

const StandardCase kGermanStandardCases[] = {
    {1, "eins"},
    {21, "einundzwanzig"},
    {100, "einhundert"},
    {101, "einhunderteins"},
    {1000, "eintausend"},
    {1001, "eintausendeins"},
    {21000, "einundzwanzigtausend"},
    {101000, "einhunderteintausend"},
    // "eine" with the singular alone; the count before the plural keeps "ein".
    {1000000, "eine Million"},
    {1000001, "eine Million eins"},
    {1001000, "eine Million eintausend"},
    {2000000, "zwei Millionen"},
    {21000000, "einundzwanzig Millionen"},
    {101000000, "einhundertein Millionen"},
    {201000001, "zweihundertein Millionen eins"},
    {123456789, "einhundertdreiundzwanzig Millionen vierhundertsechsundfünfzigtausendsiebenhundertneunundachtzig"},
    {999999999, "neunhundertneunundneunzig Millionen neunhundertneunundneunzigtausendneunhundertneunundneunzig"},
};

INSTANTIATE_TEST_SUITE_P(Table, GermanStandardWordsTest, ::testing::ValuesIn(kGermanStandardCases));

}  // namespace
