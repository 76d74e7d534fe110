#include <gtest/gtest.h>

#include <vector>

#include "test_text.h"

namespace {

using lirvano::test::WordCase;

class German21WordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(German21WordsTest, SpellsNumber) {
    EXPECT_EQ(lirvano::test::convert("de-x-order21", GetParam().n), GetParam().words);
}

const std::vector<WordCase> kGerman21Cases = {
    {0, u""},
    {1, u"eins"},
    {2, u"zwei"},
    {9, u"neun"},
    {10, u"zehn"},
    // The teens put "zehn" first, like the digits.
    {11, u"zehneins"},
    {12, u"zehnzwei"},
    {16, u"zehnsechs"},
    {19, u"zehnneun"},
    {20, u"zwanzig"},
    {21, u"zwanzigeins"},
    {30, u"dreißig"},
    {31, u"dreißigeins"},
    {55, u"fünfzigfünf"},
    {99, u"neunzigneun"},
    {100, u"einshundert"},
    {101, u"einshunderteins"},
    {110, u"einshundertzehn"},
    {111, u"einshundertzehneins"},
    {120, u"einshundertzwanzig"},
    {121, u"einshundertzwanzigeins"},
    {200, u"zweihundert"},
    {777, u"siebenhundertsiebzigsieben"},
    {999, u"neunhundertneunzigneun"},
    // A blank only between two groups that are both present.
    {1000, u"einstausend"},
    {1001, u"einstausend eins"},
    {1010, u"einstausend zehn"},
    {1100, u"einstausend einshundert"},
    {2000, u"zweitausend"},
    {10000, u"zehntausend"},
    {11000, u"zehneinstausend"},
    {21000, u"zwanzigeinstausend"},
    {100000, u"einshunderttausend"},
    {100100, u"einshunderttausend einshundert"},
    {111111, u"einshundertzehneinstausend einshundertzehneins"},
    {999999, u"neunhundertneunzigneuntausend neunhundertneunzigneun"},
    {1000000, u"einsmillion"},
    {1000001, u"einsmillion eins"},
    {1001000, u"einsmillion einstausend"},
    {1001001, u"einsmillion einstausend eins"},
    {2000000, u"zweimillion"},
    {5000005, u"fünfmillion fünf"},
    {12345678, u"zehnzweimillion dreihundertvierzigfünftausend sechshundertsiebzigacht"},
    {21000000, u"zwanzigeinsmillion"},
    {100000000, u"einshundertmillion"},
    {999999999, u"neunhundertneunzigneunmillion neunhundertneunzigneuntausend neunhundertneunzigneun"},
    // Digits above the millions group are dropped.
    {1000000000, u""},
    {1000001000, u"einstausend"},
    {2147483647, u"einshundertvierzigsiebenmillion vierhundertachtzigdreitausend sechshundertvierzigsieben"},
    // Negative numbers yield the same empty text as zero.
    {-1, u""},
    {-1001001, u""},
    {-2147483647 - 1, u""},
};

INSTANTIATE_TEST_SUITE_P(Table, German21WordsTest, ::testing::ValuesIn(kGerman21Cases));

}  // namespace
