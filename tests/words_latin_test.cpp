#include <gtest/gtest.h>

#include <vector>

#include "test_text.h"

namespace {

using lirvano::test::WordCase;

class LatinWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(LatinWordsTest, WritesWords) {
    const WordCase& c = GetParam();
    EXPECT_EQ(lirvano::test::utf8(lirvano::test::convert("la", c.n)), lirvano::test::utf8(c.words));
}

// The thousand and million words keep their trailing blank when nothing follows.
const std::vector<WordCase> kCases = {
    {0, u"zero"},
    {1, u"unus"},
    {2, u"duo"},
    {10, u"decem"},
    {11, u"undecim"},
    {18, u"duodeviginti"},
    {19, u"undeviginti"},
    {20, u"viginti"},
    {21, u"viginti unus"},
    {28, u"viginti octo"},
    {99, u"nonaginta novem"},
    {100, u"centum"},
    {101, u"centum unus"},
    {110, u"centum decem"},
    {111, u"centum undecim"},
    {200, u"ducenti"},
    {999, u"nongenti nonaginta novem"},
    {1000, u"mille "},
    {1001, u"mille unus"},
    {1999, u"mille nongenti nonaginta novem"},
    {2000, u"duo millia "},
    {2001, u"duo millia unus"},
    {21000, u"viginti unus millia "},
    {101000, u"centum unus millia "},
    {999999, u"nongenti nonaginta novem millia nongenti nonaginta novem"},
    {1000000, u"mille millia "},
    {1000001, u"mille millia unus"},
    {1001000, u"mille millia mille "},
    {2000000, u"duo millia millia "},
    {21000000, u"viginti unus millia millia "},
    {999999999,
     u"nongenti nonaginta novem millia millia nongenti nonaginta novem millia "
     u"nongenti nonaginta novem"},
    {1000000000, u"mille  millia millia "},
    {2147483647,
     u"duo millia centum quadraginta septem millia millia quadringenti octoginta tres "
     u"millia sescenti quadraginta septem"},
    {-5, u"zero"},
    {-2147483647 - 1, u"zero"},
};

INSTANTIATE_TEST_SUITE_P(Table, LatinWordsTest, ::testing::ValuesIn(kCases));

}  // namespace
