#include <cstdint>
#include <limits>
#include <vector>

#include "test_text.h"

namespace lirvano::test {

using namespace lirvano::detail;
namespace {

class JapaneseRomajiWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(JapaneseRomajiWordsTest, SpellsNumber) { EXPECT_EQ(convert("ja-Latn", GetParam().n), GetParam().words); }

const std::vector<WordCase> JapaneseRomajiCases = {
    {0, u"rei"},
    {1, u"ichi"},
    {2, u"ni"},
    {4, u"yon"},
    {9, u"kyu"},
    {10, u"ju"},
    {11, u"ju ichi"},
    {12, u"ju ni"},
    {16, u"ju roku"},
    {19, u"ju kyu"},
    {20, u"ni-ju "},
    {21, u"ni-ju ichi"},
    {90, u"kyu-ju "},
    {99, u"kyu-ju kyu"},
    {100, u"hyaku "},
    {101, u"hyaku ichi"},
    {110, u"hyaku ju"},
    {111, u"hyaku ju ichi"},
    {120, u"hyaku ni-ju "},
    {200, u"ni-hyaku "},
    {300, u"san-byaku "},
    {301, u"san-byaku ichi"},
    {600, u"rop-pyaku "},  // was "roku-pyaku "
    {666, u"rop-pyaku roku-ju roku"},
    {700, u"nana-hyaku "},
    {800, u"hap-pyaku "},  // was "hachi-pyaku "
    {999, u"kyu-hyaku kyu-ju kyu"},
    {1000, u"sen "},
    {1001, u"sen ichi"},
    {1100, u"sen hyaku "},
    {2000, u"ni-sen "},
    {3000, u"san-zen "},
    {3300, u"san-zen san-byaku "},
    {6000, u"roku-sen "},
    {8000, u"has-sen "},
    {8800, u"has-sen hap-pyaku "},  // was "has-sen hachi-pyaku "
    {9999, u"kyu-sen kyu-hyaku kyu-ju kyu"},
    {10000, u"ichi-man "},
    {10001, u"ichi-man ichi"},
    {11000, u"ichi-man sen "},
    {20000, u"ni-man "},
    {21000, u"ni-man sen "},
    {100000, u"ju-man "},
    {110000, u"ju-man ichi-man "},
    {123456, u"ju-man ni-man san-zen yon-hyaku go-ju roku"},
    {200000, u"ni-ju-man "},
    {999999, u"kyu-ju-man kyu-man kyu-sen kyu-hyaku kyu-ju kyu"},
    {1000000, u"hyaku-man "},
    {1000001, u"hyaku-man ichi"},
    {1200000, u"hyaku-man ni-ju-man "},
    {2000000, u"ni-hyaku-man "},
    {3000000, u"san-byaku-man "},
    {6000000, u"rop-pyaku-man "},  // was "roku-pyaku-man "
    {8000000, u"hap-pyaku-man "},  // was "hachi-pyaku-man "
    {10000000, u"sen-man "},
    {21000000, u"ni-sen-man hyaku-man "},
    {30000000, u"san-zen-man "},
    {80000000, u"has-sen-man "},
    {100000000, u"ichi-oku "},
    {100000001, u"ichi-oku ichi"},
    {120000000, u"ichi-oku ni-sen-man "},
    {999999999, u"kyu-oku kyu-sen-man kyu-hyaku-man kyu-ju-man kyu-man kyu-sen kyu-hyaku kyu-ju kyu"},
    {1000000000, u"ju-oku "},
    {1100000000, u"ju ichi-oku "},
    {2000000000, u"ni-ju-oku "},
    {std::numeric_limits<std::int32_t>::max(),
     u"ni-ju ichi-oku yon-sen-man nana-hyaku-man yon-ju-man hachi-man san-zen rop-pyaku "
     u"yon-ju nana"},
    {-1, u"rei"},
    {-600, u"rei"},
    {std::numeric_limits<std::int32_t>::min(), u"rei"},
};

INSTANTIATE_TEST_SUITE_P(JapaneseRomaji, JapaneseRomajiWordsTest, ::testing::ValuesIn(JapaneseRomajiCases));

}  // namespace
}  // namespace lirvano::test
