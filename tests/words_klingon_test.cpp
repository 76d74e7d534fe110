#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "test_text.h"

namespace {

using lirvano::test::WordCase;

class KlingonWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(KlingonWordsTest, SpellsNumber) { EXPECT_EQ(lirvano::test::convert("tlh", GetParam().n), GetParam().words); }

const std::vector<WordCase> kCases = {
    {0, u"pagh"},
    {1, u"wa'"},
    {2, u"cha'"},
    {9, u"Hut"},
    {10, u"wa'maH"},
    {11, u"wa'maH wa'"},
    {19, u"wa'maH Hut"},
    {20, u"cha'maH "},
    {21, u"cha'maH wa'"},
    {80, u"chorghmaH "},
    {99, u"HutmaH Hut"},
    {100, u"wa'vatlh "},
    {101, u"wa'vatlh wa'"},
    {110, u"wa'vatlh wa'maH"},
    {111, u"wa'vatlh wa'maH wa'"},
    {999, u"Hutvatlh HutmaH Hut"},
    {1000, u"wa'SaD "},
    {1001, u"wa'SaD wa'"},
    {10000, u"wa'netlh "},
    {21000, u"cha'netlh wa'SaD "},
    {100000, u"wa'bIp "},
    {999999, u"HutbIp Hutnetlh HutSaD Hutvatlh HutmaH Hut"},
    {1000000, u"wa''uy' "},
    {1000001, u"wa''uy' wa'"},
    {2000000, u"cha''uy' "},
    {10000000, u"wa'maH'uy' "},
    {21000000, u"cha'maH wa''uy' "},
    {100000000, u"wa'vatlh 'uy' "},
    {999999999, u"Hutvatlh HutmaH Hut'uy' HutbIp Hutnetlh HutSaD Hutvatlh HutmaH Hut"},
    {1000000000, u"wa'SaD 'uy' "},
    {INT_MAX, u"cha'SaD wa'vatlh loSmaH Soch'uy' loSbIp chorghnetlh wejSaD javvatlh loSmaH Soch"},
    {-1, u"pagh"},
    {-10, u"pagh"},
    {INT_MIN, u"pagh"},
};

INSTANTIATE_TEST_SUITE_P(Cases, KlingonWordsTest, ::testing::ValuesIn(kCases));

}  // namespace
