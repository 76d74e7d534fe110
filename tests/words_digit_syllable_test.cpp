#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "test_text.h"

namespace {

using lirvano::test::WordCase;

class DigitSyllableWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(DigitSyllableWordsTest, SpellsNumber) {
    EXPECT_EQ(lirvano::test::convert("x-digsyl", GetParam().n), GetParam().words);
}

const std::vector<WordCase> kCases = {
    {0, u"ze"},
    {1, u"un"},
    {9, u"ni"},
    {10, u"unze"},
    {100, u"unzeze"},
    {101, u"unzeun"},
    {110, u"ununze"},
    {1000001, u"unzezezezezeun"},
    {21000000, u"tounzezezezezeze"},
    {123456789, u"untotikasisaetponi"},
    {999999999, u"ninininininininini"},
    {1000000000, u"unzezezezezezezezeze"},
    {INT_MAX, u"tounkaetkapotisakaet"},
    {-1, u"ze"},
    {-123, u"ze"},
    {INT_MIN, u"ze"},
};

INSTANTIATE_TEST_SUITE_P(Cases, DigitSyllableWordsTest, ::testing::ValuesIn(kCases));

}  // namespace
