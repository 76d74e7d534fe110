#include <gtest/gtest.h>

#include <vector>

#include "test_text.h"

namespace lirvano::detail {
namespace {

using test::WordCase;

class RussianWordsTest : public testing::TestWithParam<WordCase> {};

TEST_P(RussianWordsTest, WritesTheNumber) {
    EXPECT_EQ(test::utf8(test::convert("ru", GetParam().n)), test::utf8(GetParam().words));
}

const std::vector<WordCase> RussianCases = {
    {0, u"nuló"},
    {1, u"odin "},
    {2, u"dwa "},
    {4, u"yetßre "},
    {10, u"decätó "},
    {11, u"odinnadzató "},
    {12, u"dwenadzató "},
    {17, u"cemnadzató "},    // mended: the table lacked the "d"
    {18, u"wocemnadzató "},  // mended likewise
    {19, u"dewätnadzató "},
    {20, u"dwadzató "},
    {21, u"dwadzató odin "},
    {99, u"dewänocto dewätó "},
    {100, u"cto "},
    {110, u"cto decätó "},
    {111, u"cto odinnadzató "},
    {999, u"dewätócot dewänocto dewätó "},
    // thousands: "odin"/"dwa" shortened and joined to their ending
    {1000, u"odna tßcäya "},
    {1001, u"odna tßcäya odin "},
    {2000, u"dwe tßcäyi "},
    {3000, u"tri tßcäyi "},
    {4000, u"yetßre tßcäyi "},
    {5000, u"pätó tßcäy "},
    {11000, u"odinnadzató tßcäy "},
    {12000, u"dwenadzató tßcäy "},
    {17000, u"cemnadzató tßcäy "},
    {20000, u"dwadzató tßcäy "},
    {21000, u"dwadzató odna tßcäya "},
    {22000, u"dwadzató dwe tßcäyi "},
    {101000, u"cto odna tßcäya "},
    {111000, u"cto odinnadzató tßcäy "},
    {112000, u"cto dwenadzató tßcäy "},
    // mended: a group ending in 0 takes the form for five and more
    {10000, u"decätó tßcäy "},
    {30000, u"tridzató tßcäy "},
    {100000, u"cto tßcäy "},
    {10000000, u"decätó millionow "},
    {100000000, u"cto millionow "},
    {120000000, u"cto dwadzató millionow "},
    // millions
    {1000000, u"odin million "},
    {1000001, u"odin million odin "},
    {2000000, u"dwa milliona "},
    {5000000, u"pätó millionow "},
    {11000000, u"odinnadzató millionow "},
    {21000000, u"dwadzató odin million "},
    {22000000, u"dwadzató dwa milliona "},
    {999999999,
     u"dewätócot dewänocto dewätó millionow dewätócot dewänocto dewätó tßcäy "
     u"dewätócot dewänocto dewätó "},
    // outside the window's range: groups above the millions are ignored, negatives have no group
    {1000000000, u"nuló"},
    {2147483647, u"cto corok cemó millionow yetßrecta wocemódecät tri tßcäyi vectócot corok cemó "},
    {-5, u"nuló"},
    {-2147483647 - 1, u"nuló"},
};

INSTANTIATE_TEST_SUITE_P(Cases, RussianWordsTest, testing::ValuesIn(RussianCases));

}  // namespace
}  // namespace lirvano::detail
