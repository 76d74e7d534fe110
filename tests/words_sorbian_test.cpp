// Upper Sorbian number words, in the Orvik05x transliteration.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "test_text.h"

namespace {

using lirvano::test::WordCase;

class SorbianWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(SorbianWordsTest, WritesWords) { EXPECT_EQ(lirvano::test::convert("hsb", GetParam().n), GetParam().words); }

const std::vector<WordCase> kSorbianCases = {
    {0, u"nul"},
    {1, u"jedyn"},
    {2, u"dwaj"},
    {3, u"t¿i"},
    {5, u"pjeç"},
    // Four, six and their teens, tens and hundreds begin with the soft-hyphen letter.
    {4, u"\u00ADtyri"},
    {6, u"\u00ADësç"},
    {14, u"\u00ADtyrnaçe"},
    {16, u"\u00ADësnaçe"},
    {40, u"\u00ADtyrceçi"},
    {60, u"\u00ADësçdïesat"},
    {400, u"\u00ADtyrista "},
    {600, u"\u00ADësçstow "},
    {4000000, u"\u00ADtyri milliona "},
    {10, u"dïesaç"},
    {11, u"jëdnaçe"},
    {12, u"dwanaçe"},
    // Seventeen to nineteen are words of their own, not unit + ten.
    {17, u"sydomnaçe"},
    {18, u"wosomnaçe"},
    {19, u"dïewjatnaçe"},
    {119, u"sto a dïewjatnaçe "},
    {17000, u"sydomnaçe tysac "},
    {19000000, u"dïewjatnaçe millionow "},
    {20, u"dwaceçi"},
    {21, u"jedynadwaceçi"},
    {22, u"dwajadwaceçi"},
    {30, u"t¿iceçi"},
    {99, u"dïewjeçadïewjeçdïesat"},
    {100, u"sto "},
    {101, u"sto a jedyn "},
    {110, u"sto a dïesaç "},
    {111, u"sto a jëdnaçe "},
    {121, u"sto a jedynadwaceçi "},
    {200, u"dwësçë "},
    {999, u"dïewjeçstow a dïewjeçadïewjeçdïesat "},
    {1000, u"jedyn tysac "},
    {1001, u"jedyn tysac jedyn"},
    {1100, u"jedyn tysac sto "},
    {2000, u"dwaj tysac "},
    {5000, u"pjeç tysac "},
    {10000, u"dïesaç tysac "},
    {21000, u"jedynadwaceçi tysac "},
    {100000, u"sto  tysac "},
    {101000, u"sto a jedyn  tysac "},
    {999999, u"dïewjeçstow a dïewjeçadïewjeçdïesat  tysac dïewjeçstow a dïewjeçadïewjeçdïesat "},
    {1000000, u"jedyn million "},
    {1000001, u"jedyn million jedyn"},
    {1100000, u"jedyn million sto  tysac "},
    {2000000, u"dwaj milliona "},
    {5000000, u"pjeç millionow "},
    {21000000, u"jedynadwaceçi millionow "},
    {22000000, u"dwajadwaceçi millionow "},
    {100000000, u"sto  millionow "},
    {123456789,
     u"sto a t¿iadwaceçi  millionow \u00ADtyrista a \u00ADësçapjeçdïesat  tysac "
     u"sydomstow a dïewjeçawosomdïesat "},
    {999999999,
     u"dïewjeçstow a dïewjeçadïewjeçdïesat  millionow dïewjeçstow a dïewjeçadïewjeçdïesat  "
     u"tysac dïewjeçstow a dïewjeçadïewjeçdïesat "},
    {1000000000, u"jedyn tysac  millionow "},
    {2147483647,
     u"dwaj tysac sto a sydoma\u00ADtyrceçi  millionow \u00ADtyrista a t¿iawosomdïesat  tysac "
     u"\u00ADësçstow a sydoma\u00ADtyrceçi "},
    {-7, u"nul"},
    {-1000000, u"nul"},
    {std::numeric_limits<std::int32_t>::min(), u"nul"},
};

INSTANTIATE_TEST_SUITE_P(Sorbian, SorbianWordsTest, ::testing::ValuesIn(kSorbianCases));

}  // namespace
