#include <gtest/gtest.h>

#include <lirvano/words.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "test_text.h"

namespace {

using lirvano::test::WordCase;

class HungarianWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(HungarianWordsTest, SpellsNumber) { EXPECT_EQ(lirvano::test::convert("hu", GetParam().n), GetParam().words); }

const std::vector<WordCase> kCases = {
    {0, u"nulla"},
    {1, u"egy"},
    {2, u"kett["},
    {3, u"három"},
    {10, u"tíz"},
    {11, u"tizenegy"},
    {12, u"tizenkett["},
    {19, u"tizenkilenc"},
    {20, u"húsz"},
    {21, u"huszonegy"},
    {22, u"huszonkett["},
    {29, u"huszonkilenc"},
    {30, u"harminc"},
    {32, u"harminckett["},
    {99, u"kilencvenkilenc"},
    {100, u"egyszáz"},
    {101, u"egyszázegy"},
    {110, u"egyszáztíz"},
    {111, u"egyszáztizenegy"},
    {200, u"kétszáz"},
    {999, u"kilencszázkilencvenkilenc"},
    {1000, u"egyezer"},
    {1001, u"egyezeregy"},
    {1100, u"egyezeregyszáz"},
    {2000, u"kétezer"},
    {2002, u"kétezerkett["},
    {3000, u"háromezer"},
    {12000, u"tizenkett[ezer"},
    {22000, u"huszonkett[ezer"},
    {100000, u"egyszázezer"},
    {102000, u"egyszázkett[ezer"},
    {200000, u"kétszázezer"},
    {999999, u"kilencszázkilencvenkilencezerkilencszázkilencvenkilenc"},
    {1000000, u"millió"},
    {1000001, u"millióegy"},
    {1001000, u"millióegyezer"},
    {2000000, u"kétmillió"},
    {2002000, u"kétmilliókétezer"},
    {3000000, u"hárommillió"},
    {12000000, u"tizenkett[millió"},
    {21000000, u"huszonegymillió"},
    {100000000, u"egyszázmillió"},
    {999999999, u"kilencszázkilencvenkilencmilliókilencszázkilencvenkilencezerkilencszázkilencvenkilenc"},
    {1000000000, u"egyezermillió"},
    {2000000000, u"kétezermillió"},
    {INT_MAX, u"kétezeregyszáznegyvenhétmilliónégyszáznyolcvanháromezerhatszáznegyvenhét"},
    {-1, u"nulla"},
    {-2000, u"nulla"},
    {INT_MIN, u"nulla"},
};

INSTANTIATE_TEST_SUITE_P(Cases, HungarianWordsTest, ::testing::ValuesIn(kCases));

// Standard words in real letters, as the Academy's rules write them: one word
// up to two thousand and for round numbers, hyphens between the groups of
// three digits above it, and "két" for every count of thousands or millions
// that ends in two.
TEST(HungarianStandardWords, WriteAsTheAcademysRulesDo) {
    const struct {
        std::int32_t n;
        const char* words;
    } cases[] = {
        {1, "egy"},
        {2, "kettő"},
        {12, "tizenkettő"},
        {21, "huszonegy"},
        {100, "száz"},
        {101, "százegy"},
        {222, "kétszázhuszonkettő"},
        {1000, "ezer"},
        {1001, "ezeregy"},
        {1999, "ezerkilencszázkilencvenkilenc"},
        {2000, "kétezer"},
        {2001, "kétezer-egy"},
        {12345, "tizenkétezer-háromszáznegyvenöt"},
        {21000, "huszonegyezer"},
        {102000, "százkétezer"},
        {1000000, "egymillió"},
        {1001000, "egymillió-ezer"},
        {1001500, "egymillió-ezer-ötszáz"},
        {2000000, "kétmillió"},
        {3000500, "hárommillió-ötszáz"},
        {22000000, "huszonkétmillió"},
        {123456789, "százhuszonhárommillió-négyszázötvenhatezer-hétszáznyolcvankilenc"},
    };
    const lirvano::Language& hungarian = *lirvano::findLanguage("hu");
    for (const auto& c : cases) EXPECT_EQ(lirvano::spell(hungarian, c.n), std::string(c.words)) << c.n;
}

}  // namespace
