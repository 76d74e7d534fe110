#include <gtest/gtest.h>

#include <lirvano/words.h>

#include <string>
#include <vector>

#include "test_text.h"

namespace {

using lirvano::test::WordCase;

class ItalianWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(ItalianWordsTest, WritesWords) {
    const WordCase& c = GetParam();
    EXPECT_EQ(lirvano::test::utf8(lirvano::test::convert("it", c.n)), lirvano::test::utf8(c.words));
}

const std::vector<WordCase> kCases = {
    {0, u"zero"},
    {1, u"uno"},
    {8, u"otto"},
    {11, u"undici"},
    {17, u"diciassette"},
    {19, u"diciannove"},
    {20, u"venti"},
    {21, u"ventuno"},
    {22, u"ventidue"},
    {28, u"ventotto"},
    {31, u"trentuno"},
    {38, u"trentotto"},
    {81, u"ottantuno"},
    {88, u"ottantotto"},
    {99, u"novantanove"},
    {100, u"cento"},
    {101, u"centuno"},
    {108, u"centotto"},
    {110, u"centodieci"},
    {111, u"centundici"},
    {180, u"centottanta"},
    {188, u"centottantotto"},
    {200, u"duecento"},
    {201, u"duecentuno"},
    {280, u"duecentottanta"},
    {888, u"ottocentottantotto"},
    {999, u"novecentonovantanove"},
    {1000, u"mille"},
    {1001, u"milleuno"},
    {1008, u"milleotto"},
    {1100, u"millecento"},
    {2000, u"duemila"},
    {2008, u"duemilaotto"},
    {10000, u"diecimila"},
    {21000, u"ventunomila"},
    {28000, u"ventottomila"},
    {101000, u"centunomila"},
    {180000, u"centottantamila"},
    {1000000, u"unmilione"},
    {1000001, u"unmilioneuno"},
    {2000000, u"duemilioni"},
    {21000000, u"ventunomilioni"},
    {101000000, u"centunomilioni"},
    {999999999, u"novecentonovantanovemilioninovecentonovantanovemilanovecentonovantanove"},
    {1000000000, u"unmiliardo"},
    {1000000001, u"unmiliardouno"},
    {2000000000, u"duemiliardi"},
    {2147483647, u"duemiliardicentoquarantasettemilioniquattrocentottantatremilaseicentoquarantasette"},
    // A final "tre" after other words is accented; alone or inside it is not.
    {3, u"tre"},
    {13, u"tredici"},
    {23, u"ventitré"},
    {103, u"centotré"},
    {1003, u"milletré"},
    {23000, u"ventitremila"},
    {3000003, u"tremilionitré"},
    // Negative numbers read as their magnitude.
    {-5, u"cinque"},
    {-23, u"ventitré"},
    {-2147483647 - 1, u"duemiliardicentoquarantasettemilioniquattrocentottantatremilaseicentoquarantotto"},
};

INSTANTIATE_TEST_SUITE_P(Table, ItalianWordsTest, ::testing::ValuesIn(kCases));

// The standard words: one word up to the millions, which stand apart; "cento"
// keeps its "o" but before "otto"/"ottanta"; a one after the tens is "un"
// before "mila" and "milioni"; a compound's final "tre" is "tré", also after
// "mille"/"mila", but never inside a word ("ventitremila") nor alone.
struct StandardCase {
    std::int32_t n;
    const char* words;
};

class ItalianStandardWords : public ::testing::TestWithParam<StandardCase> {};

TEST_P(ItalianStandardWords, AreAnItalianReadersWords) {
    const StandardCase& c = GetParam();
    EXPECT_EQ(lirvano::spell(*lirvano::findLanguage("it"), c.n), c.words) << c.n;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ItalianStandardWords,
    ::testing::Values(StandardCase{1, "uno"}, StandardCase{3, "tre"}, StandardCase{21, "ventuno"},
                      StandardCase{23, "ventitré"}, StandardCase{28, "ventotto"}, StandardCase{100, "cento"},
                      StandardCase{101, "centouno"}, StandardCase{103, "centotré"}, StandardCase{108, "centotto"},
                      StandardCase{180, "centottanta"}, StandardCase{1000, "mille"}, StandardCase{1001, "milleuno"},
                      StandardCase{1003, "milletré"}, StandardCase{2003, "duemilatré"},
                      StandardCase{21000, "ventunmila"}, StandardCase{23000, "ventitremila"},
                      StandardCase{123000, "centoventitremila"}, StandardCase{1000000, "un milione"},
                      StandardCase{1000003, "un milione tre"}, StandardCase{1001000, "un milione mille"},
                      StandardCase{2000000, "due milioni"}, StandardCase{21000000, "ventun milioni"},
                      StandardCase{123456789,
                                   "centoventitré milioni quattrocentocinquantaseimilasettecentottantanove"}));

}  // namespace
