// Polish number words, in the Orvik05x transliteration.
#include <gtest/gtest.h>

#include <lirvano/words.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "test_text.h"

namespace {

using lirvano::test::WordCase;

class PolishWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(PolishWordsTest, WritesWords) { EXPECT_EQ(lirvano::test::convert("pl", GetParam().n), GetParam().words); }

const std::vector<WordCase> kPolishCases = {
    {0, u"zero"},
    {1, u"jeden "},
    {2, u"dwa "},
    {4, u"cztery "},
    {5, u"piæç "},
    {6, u"szeîç "},
    {10, u"dziesiæç "},
    {11, u"jedenaîcie "},
    {12, u"dwanaîcie "},
    {16, u"szesnaîcie "},
    {19, u"dziewiætnaîcie "},
    {20, u"dwadzieîcia "},
    {21, u"dwadzieîcia jeden "},
    {30, u"trzydzieîci "},
    {99, u"dziewiæçdziesiãt dziewiæç "},
    {100, u"sto "},
    {101, u"sto jeden "},
    {110, u"sto dziesiæç "},
    {111, u"sto jedenaîcie "},
    {200, u"dwieîcie "},
    {999, u"dziewiæçset dziewiæçdziesiãt dziewiæç "},
    {1000, u"jeden tysiãc "},
    {1001, u"jeden tysiãc jeden "},
    {2000, u"dwa tysiãce "},
    {4000, u"cztery tysiãce "},
    {5000, u"piæç tysiæcy "},
    {10000, u"dziesiæç tysiæcy "},
    {100000, u"sto tysiæcy "},
    {1000000, u"jeden milion "},
    {1000001, u"jeden milion jeden "},
    {1001001, u"jeden milion jeden tysiãc jeden "},
    // Thousand and million forms follow the last digits, not the whole group.
    {21000, u"dwadzieîcia jeden tysiæcy "},
    {101000, u"sto jeden tysiæcy "},
    {22000, u"dwadzieîcia dwa tysiãce "},
    {102000, u"sto dwa tysiãce "},
    {12000, u"dwanaîcie tysiæcy "},
    {14000, u"czternaîcie tysiæcy "},
    {112000, u"sto dwanaîcie tysiæcy "},
    {2000000, u"dwa miliony "},
    {4000000, u"cztery miliony "},
    {5000000, u"piæç milionów "},
    {12000000, u"dwanaîcie milionów "},
    {21000000, u"dwadzieîcia jeden milionów "},
    {22000000, u"dwadzieîcia dwa miliony "},
    {999999999,
     u"dziewiæçset dziewiæçdziesiãt dziewiæç milionów dziewiæçset dziewiæçdziesiãt dziewiæç "
     u"tysiæcy dziewiæçset dziewiæçdziesiãt dziewiæç "},
    // Digits above the millions group are ignored.
    {1000000000, u"zero"},
    {2147483647,
     u"sto czterdzieîci siedem milionów czterysta osiemdziesiãt trzy tysiãce "
     u"szeîçset czterdzieîci siedem "},
    {-5, u"zero"},
    {-1234567, u"zero"},
    {std::numeric_limits<std::int32_t>::min(), u"zero"},
};

INSTANTIATE_TEST_SUITE_P(Polish, PolishWordsTest, ::testing::ValuesIn(kPolishCases));

// Standard words in real letters: a single thousand or million is "tysiąc" or
// "milion" alone; 2 ... 4 (not 12 ... 14) take the nominative plural, all else
// the genitive plural.
TEST(PolishStandardWords, WriteAsPolishDoes) {
    const struct {
        std::int32_t n;
        const char* words;
    } cases[] = {
        {1, "jeden"},
        {5, "pięć"},
        {15, "piętnaście"},
        {21, "dwadzieścia jeden"},
        {100, "sto"},
        {101, "sto jeden"},
        {200, "dwieście"},
        {569, "pięćset sześćdziesiąt dziewięć"},
        {1000, "tysiąc"},
        {1001, "tysiąc jeden"},
        {2000, "dwa tysiące"},
        {5000, "pięć tysięcy"},
        {12000, "dwanaście tysięcy"},
        {21000, "dwadzieścia jeden tysięcy"},
        {22000, "dwadzieścia dwa tysiące"},
        {1000000, "milion"},
        {1001000, "milion tysiąc"},
        {2000000, "dwa miliony"},
        {14000000, "czternaście milionów"},
        {123456789,
         "sto dwadzieścia trzy miliony czterysta pięćdziesiąt sześć tysięcy siedemset osiemdziesiąt "
         "dziewięć"},
    };
    const lirvano::Language& polish = *lirvano::findLanguage("pl");
    for (const auto& c : cases) EXPECT_EQ(lirvano::spell(polish, c.n), std::string(c.words)) << c.n;
}

}  // namespace
