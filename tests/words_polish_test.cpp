// Polish number words, in the Orvik05x transliteration.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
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

}  // namespace
