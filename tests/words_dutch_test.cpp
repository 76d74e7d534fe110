#include <gtest/gtest.h>

#include <lirvano/words.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "test_text.h"

namespace {

using lirvano::test::WordCase;

class DutchWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(DutchWordsTest, SpellsNumber) {
    const WordCase& c = GetParam();
    EXPECT_EQ(lirvano::test::convert("nl", c.n), c.words) << c;
}

// A trailing blank after "honderd", "duizend" and "miljoen" is part of the result.
const std::vector<WordCase> kDutchCases = {
    {0, u"nul"},
    {1, u"een"},
    {2, u"twee"},
    {3, u"drie"},
    {10, u"tien"},
    {11, u"elf"},
    {12, u"twaalf"},
    {13, u"dertien"},
    {14, u"veertien"},
    {15, u"vijftien"},
    {16, u"zestien"},
    {17, u"zeventien"},
    {18, u"achttien"},
    {19, u"negentien"},
    {20, u"twintig"},
    {21, u"eenentwintig"},
    // "ën" after a unit that ends in "e".
    {22, u"tweeëntwintig"},
    {23, u"drieëntwintig"},
    {24, u"vierentwintig"},
    {32, u"tweeëndertig"},
    {45, u"vijfenveertig"},
    {80, u"tachtig"},
    {99, u"negenennegentig"},
    {100, u"eenhonderd "},
    {101, u"eenhonderd een"},
    {110, u"eenhonderd tien"},
    {111, u"eenhonderd elf"},
    {121, u"eenhonderd eenentwintig"},
    {122, u"eenhonderd tweeëntwintig"},
    {200, u"tweehonderd "},
    {999, u"negenhonderd negenennegentig"},
    {1000, u"eenduizend "},
    {1001, u"eenduizend een"},
    {1100, u"eenduizend eenhonderd "},
    {2000, u"tweeduizend "},
    {10000, u"tienduizend "},
    {21000, u"eenentwintigduizend "},
    {22000, u"tweeëntwintigduizend "},
    // Only the blank that closes the multiplier goes before "duizend".
    {100000, u"eenhonderdduizend "},
    {101000, u"eenhonderd eenduizend "},
    {999999, u"negenhonderd negenennegentigduizend negenhonderd negenennegentig"},
    {1000000, u"een miljoen "},
    {1000001, u"een miljoen een"},
    {1000100, u"een miljoen eenhonderd "},
    {1001000, u"een miljoen eenduizend "},
    {2000000, u"twee miljoen "},
    {5000005, u"vijf miljoen vijf"},
    {21000000, u"eenentwintig miljoen "},
    // A whole number of hundreds before " miljoen " leaves one blank.
    {100000000, u"eenhonderd miljoen "},
    {100001000, u"eenhonderd miljoen eenduizend "},
    {200000001, u"tweehonderd miljoen een"},
    {123456789, u"eenhonderd drieëntwintig miljoen vierhonderd zesenvijftigduizend zevenhonderd negenentachtig"},
    {999999999,
     u"negenhonderd negenennegentig miljoen negenhonderd negenennegentigduizend negenhonderd negenennegentig"},
    // Past 999,999,999 the millions count is spelled with "duizend".
    {1000000000, u"eenduizend miljoen "},
    {1100000000, u"eenduizend eenhonderd miljoen "},
    {std::numeric_limits<std::int32_t>::max(),
     u"tweeduizend eenhonderd zevenenveertig miljoen vierhonderd drieëntachtigduizend zeshonderd zevenenveertig"},
    // Negative numbers read as zero.
    {-1, u"nul"},
    {-100, u"nul"},
    {std::numeric_limits<std::int32_t>::min(), u"nul"},
};

INSTANTIATE_TEST_SUITE_P(Dutch, DutchWordsTest, ::testing::ValuesIn(kDutchCases));

// Standard Dutch: one word below a million ("honderd", "duizend" bare for one
// hundred and one thousand), "miljoen" between blanks.
struct StandardCase {
    std::int32_t n;
    const char* words;
};

class DutchStandardWordsTest : public ::testing::TestWithParam<StandardCase> {};

TEST_P(DutchStandardWordsTest, SpellsNumber) {
    EXPECT_EQ(lirvano::spell(*lirvano::findLanguage("nl"), GetParam().n), std::string(GetParam().words));
}

const StandardCase kDutchStandardCases[] = {
    {1, "een"},
    {21, "eenentwintig"},
    // "ën" after a unit ending in e keeps the vowels apart.
    {22, "tweeëntwintig"},
    {83, "drieëntachtig"},
    {100, "honderd"},
    {101, "honderdeen"},
    {222, "tweehonderdtweeëntwintig"},
    {1000, "duizend"},
    {1001, "duizendeen"},
    {1200, "duizendtweehonderd"},
    {21000, "eenentwintigduizend"},
    {1000000, "een miljoen"},
    {1000001, "een miljoen een"},
    {2000000, "twee miljoen"},
    {101000000, "honderdeen miljoen"},
    {123456789, "honderddrieëntwintig miljoen vierhonderdzesenvijftigduizendzevenhonderdnegenentachtig"},
    {999999999, "negenhonderdnegenennegentig miljoen negenhonderdnegenennegentigduizendnegenhonderdnegenennegentig"},
};

INSTANTIATE_TEST_SUITE_P(Dutch, DutchStandardWordsTest, ::testing::ValuesIn(kDutchStandardCases));

}  // namespace
