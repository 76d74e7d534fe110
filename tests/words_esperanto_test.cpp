#include <gtest/gtest.h>

#include <lirvano/words.h>

#include <string>
#include <vector>

#include "test_text.h"

namespace {

using lirvano::test::WordCase;

class EsperantoWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(EsperantoWordsTest, WritesWords) {
    const WordCase& c = GetParam();
    EXPECT_EQ(lirvano::test::utf8(lirvano::test::convert("eo", c.n)), lirvano::test::utf8(c.words));
}

// A units word joins the "mil"/"miliono" after it; other words keep a trailing blank.
const std::vector<WordCase> kCases = {
    {0, u"nul"},
    {1, u"unu"},
    {9, u"naû"},
    {10, u"dek "},
    {11, u"dek unu"},
    {20, u"dudek "},
    {21, u"dudek unu"},
    {99, u"naûdek naû"},
    {100, u"cent "},
    {101, u"cent unu"},
    {110, u"cent dek "},
    {200, u"ducent "},
    {999, u"naûcent naûdek naû"},
    {1000, u"unumil "},
    {1001, u"unumil unu"},
    {1010, u"unumil dek "},
    {2000, u"dumil "},
    {10000, u"dek mil "},
    {11000, u"dek unumil "},
    {100000, u"cent mil "},
    {120000, u"cent dudek mil "},
    {999999, u"naûcent naûdek naûmil naûcent naûdek naû"},
    {1000000, u"unumiliono "},
    {1000001, u"unumiliono unu"},
    {1001000, u"unumiliono unumil "},
    {2000000, u"dumiliono "},
    {21000000, u"dudek unumiliono "},
    {100000000, u"cent miliono "},
    {123456789, u"cent dudek trimiliono kvarcent kvindek sesmil sepcent okdek naû"},
    {999999999, u"naûcent naûdek naûmiliono naûcent naûdek naûmil naûcent naûdek naû"},
    // From a milliard on, the millions count is written with its own thousands.
    {1000000000, u"unumil miliono "},
    {2147483647, u"dumil cent kvardek sepmiliono kvarcent okdek trimil sescent kvardek sep"},
    // Negative numbers have no positive digit, so nothing is written.
    {-5, u""},
    {-2147483647 - 1, u""},
};

INSTANTIATE_TEST_SUITE_P(Table, EsperantoWordsTest, ::testing::ValuesIn(kCases));

// The standard words: real letters ("naŭ", not the stored "naû"); tens and
// hundreds one word with their count ("dudek", "naŭcent"), "mil" apart from
// its count; "miliono" is a noun, plural "milionoj" after a count above one.
struct StandardCase {
    std::int32_t n;
    const char* words;
};

class EsperantoStandardWords : public ::testing::TestWithParam<StandardCase> {};

TEST_P(EsperantoStandardWords, AreAnEsperantistsWords) {
    const StandardCase& c = GetParam();
    EXPECT_EQ(lirvano::spell(*lirvano::findLanguage("eo"), c.n), c.words) << c.n;
}

INSTANTIATE_TEST_SUITE_P(
    Table, EsperantoStandardWords,
    ::testing::Values(StandardCase{1, "unu"}, StandardCase{9, "naŭ"}, StandardCase{11, "dek unu"},
                      StandardCase{21, "dudek unu"}, StandardCase{99, "naŭdek naŭ"}, StandardCase{100, "cent"},
                      StandardCase{101, "cent unu"}, StandardCase{999, "naŭcent naŭdek naŭ"}, StandardCase{1000, "mil"},
                      StandardCase{1001, "mil unu"}, StandardCase{2000, "du mil"}, StandardCase{21000, "dudek unu mil"},
                      StandardCase{1000000, "miliono"}, StandardCase{1001000, "miliono mil"},
                      StandardCase{2000000, "du milionoj"},
                      StandardCase{123456789, "cent dudek tri milionoj kvarcent kvindek ses mil sepcent okdek naŭ"}));

}  // namespace
