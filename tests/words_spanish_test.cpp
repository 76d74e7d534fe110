#include <gtest/gtest.h>

#include <lirvano/words.h>

#include <string>
#include <vector>

#include "test_text.h"

namespace {

using lirvano::test::WordCase;

class SpanishWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(SpanishWordsTest, WritesWords) {
    const WordCase& c = GetParam();
    EXPECT_EQ(lirvano::test::utf8(lirvano::test::convert("es", c.n)), lirvano::test::utf8(c.words));
}

// Leading, trailing and doubled blanks are part of the expected words.
const std::vector<WordCase> kCases = {
    {0, u"Cero"},
    {1, u"uno"},
    {10, u"diez"},
    {15, u"quince"},
    {16, u"dieciséis"},
    {17, u"diecisiete"},
    {19, u"diecinueve"},
    {20, u"veinte"},
    {21, u"veintiuno"},
    {22, u"veintidós"},
    {23, u"veintitrés"},
    {24, u"veinticuatro"},
    {26, u"veintiséis"},
    {30, u"treinta"},
    {31, u"treinta y uno"},
    {99, u"noventa y nueve"},
    {100, u"cien"},
    {101, u"ciento uno"},
    {111, u"ciento once"},
    {200, u"doscientos "},
    {201, u"doscientos uno"},
    {500, u"quinientos "},
    {555, u"quinientos cincuenta y cinco"},
    {700, u"setecientos "},
    {999, u"novecientos noventa y nueve"},
    {1000, u" mil "},
    {1001, u" mil uno"},
    {1100, u" mil cien"},
    {2000, u"dos mil "},
    {10000, u"diez mil "},
    {31000, u"treinta y un mil "},
    {100000, u"cien mil "},
    {100100, u"cien mil cien"},
    {101000, u"ciento un mil "},
    {200000, u"doscientos  mil "},
    {201000, u"doscientos un mil "},
    {1000000, u"un millón "},
    {1000001, u"un millón uno"},
    {1001000, u"un millón  mil "},
    {2000000, u"dos millones "},
    {11000000, u"once millones "},
    {100000000, u"cien millones "},
    {200000000, u"doscientos  millones "},
    {999999999,
     u"novecientos noventa y nueve millones novecientos noventa y nueve mil "
     u"novecientos noventa y nueve"},
    {1000000000, u" mil  millones "},
    {2147483647,
     u"dos mil ciento cuarenta y siete millones cuatrocientos ochenta y tres mil "
     u"seiscientos cuarenta y siete"},
    // Before "mil" the compounds carry their accents and one is "un"/"veintiún".
    {16000, u"dieciséis mil "},
    {16016, u"dieciséis mil dieciséis"},
    {21000, u"veintiún mil "},
    {21021, u"veintiún mil veintiuno"},
    {22022, u"veintidós mil veintidós"},
    {23000, u"veintitrés mil "},
    {26000, u"veintiséis mil "},
    // A millions count ending in one shortens to "un" before "millones".
    {21000000, u"veintiún millones "},
    {31000000, u"treinta y un millones "},
    {101000000, u"ciento un millones "},
    {111000000, u"ciento once millones "},
    {-5, u"Cero"},
    {-2147483647 - 1, u"Cero"},
};

INSTANTIATE_TEST_SUITE_P(Table, SpanishWordsTest, ::testing::ValuesIn(kCases));

// The standard words: single blanks; "cien" alone but "ciento" before more;
// a one that ends a count before "mil" or "millones" is "un" ("veintiún",
// "ciento un"), at the end of the number "uno"; 1,000 is "mil", not "un mil".
struct StandardCase {
    std::int32_t n;
    const char* words;
};

class SpanishStandardWords : public ::testing::TestWithParam<StandardCase> {};

TEST_P(SpanishStandardWords, AreASpanishReadersWords) {
    const StandardCase& c = GetParam();
    EXPECT_EQ(lirvano::spell(*lirvano::findLanguage("es"), c.n), c.words) << c.n;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpanishStandardWords,
    ::testing::Values(StandardCase{1, "uno"}, StandardCase{16, "dieciséis"}, StandardCase{21, "veintiuno"},
                      StandardCase{31, "treinta y uno"}, StandardCase{100, "cien"}, StandardCase{101, "ciento uno"},
                      StandardCase{500, "quinientos"}, StandardCase{1000, "mil"}, StandardCase{1001, "mil uno"},
                      StandardCase{21000, "veintiún mil"}, StandardCase{31000, "treinta y un mil"},
                      StandardCase{101000, "ciento un mil"}, StandardCase{200000, "doscientos mil"},
                      StandardCase{1000000, "un millón"}, StandardCase{1000001, "un millón uno"},
                      StandardCase{2000000, "dos millones"}, StandardCase{21000000, "veintiún millones"},
                      StandardCase{100000000, "cien millones"},
                      StandardCase{123456789,
                                   "ciento veintitrés millones cuatrocientos cincuenta y seis mil "
                                   "setecientos ochenta y nueve"}));

}  // namespace
