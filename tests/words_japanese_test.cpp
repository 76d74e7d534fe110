#include <lirvano/words.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "test_text.h"

namespace lirvano::test {

using namespace lirvano::detail;
namespace {

class JapaneseWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(JapaneseWordsTest, SpellsNumber) { EXPECT_EQ(convert("ja", GetParam().n), GetParam().words); }

const std::vector<WordCase> JapaneseCases = {
    {0, u""},
    {1, u"a"},
    {2, u"b"},
    {9, u"i"},
    {10, u"j"},
    {11, u"ja"},
    {12, u"jb"},
    {16, u"jf"},
    {19, u"ji"},
    {20, u"bj"},
    {21, u"bja"},
    {99, u"iji"},
    {100, u"k"},
    {101, u"ka"},
    {110, u"kj"},
    {111, u"kja"},
    {200, u"bk"},
    {305, u"cke"},
    {999, u"ikiji"},
    {1000, u"l"},
    {1001, u"la"},
    {1010, u"lj"},
    {1100, u"lk"},
    {2000, u"bl"},
    {9999, u"ilikiji"},
    {10000, u"m"},  // exactly ten thousand has no count sign
    {10001, u"ama"},
    {11000, u"aml"},
    {19999, u"amilikiji"},
    {20000, u"bm"},
    {21000, u"bml"},
    {100000, u"jm"},
    {110000, u"jam"},
    {1000000, u"km"},
    {1000001, u"kma"},
    {2000000, u"bkm"},
    {10000000, u"lm"},
    {21000000, u"blkm"},
    {99990000, u"ilikijim"},
    {100000000, u"mm"},
    {100000001, u"mma"},
    {100010000, u"amam"},
    {200000000, u"bmm"},
    {999999999, u"imilikijimilikiji"},
    {1000000000, u"jmm"},
    {std::numeric_limits<std::int32_t>::max(), u"bjamdlgkdjhmclfkdjg"},
    {-5, u""},
    {std::numeric_limits<std::int32_t>::min(), u""},
};

INSTANTIATE_TEST_SUITE_P(Japanese, JapaneseWordsTest, ::testing::ValuesIn(JapaneseCases));

// Standard words in kanji: 十, 百 and 千 take no count of one, 万 and 億 do.
struct StandardCase {
    std::int32_t n;
    std::string words;
};

std::ostream& operator<<(std::ostream& os, const StandardCase& c) { return os << c.n << " -> \"" << c.words << '"'; }

class JapaneseStandardWordsTest : public ::testing::TestWithParam<StandardCase> {};

TEST_P(JapaneseStandardWordsTest, SpellsNumber) {
    std::string words;
    lirvano::appendWordsUnchecked(words, *lirvano::findLanguage("ja"), GetParam().n);
    EXPECT_EQ(words, GetParam().words);
}

const std::vector<StandardCase> JapaneseStandardCases = {
    {1, "一"},
    {10, "十"},
    {11, "十一"},
    {21, "二十一"},
    {100, "百"},
    {101, "百一"},
    {110, "百十"},
    {1000, "千"},
    {1001, "千一"},
    {1100, "千百"},
    {10000, "一万"},
    {10001, "一万一"},
    {11000, "一万千"},
    {21000, "二万千"},
    {100000, "十万"},
    {1000000, "百万"},
    {2000000, "二百万"},
    {10000000, "千万"},
    {100000000, "一億"},
    {100010000, "一億一万"},
    {110000000, "一億千万"},
    {123456789, "一億二千三百四十五万六千七百八十九"},
    {999999999, "九億九千九百九十九万九千九百九十九"},
    // Outside the checked range: zero is 〇, a negative reads as zero, and the
    // hundred-millions count on.
    {0, "〇"},
    {-5, "〇"},
    {1000000000, "十億"},
    {std::numeric_limits<std::int32_t>::max(), "二十一億四千七百四十八万三千六百四十七"},
};

INSTANTIATE_TEST_SUITE_P(Standard, JapaneseStandardWordsTest, ::testing::ValuesIn(JapaneseStandardCases));

}  // namespace
}  // namespace lirvano::test
