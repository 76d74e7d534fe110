#include <gtest/gtest.h>

#include <lirvano/words.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "test_text.h"

namespace {

using lirvano::test::WordCase;

class TurkishWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(TurkishWordsTest, SpellsNumber) { EXPECT_EQ(lirvano::test::convert("tr", GetParam().n), GetParam().words); }

const std::vector<WordCase> kCases = {
    {0, u"s°f°r"},
    {1, u"bir"},
    {2, u"iki"},
    {3, u"ü¦"},
    {5, u"be¥"},
    {6, u"alt°"},
    {10, u"on"},
    {11, u"on bir"},
    {16, u"on alt°"},
    {19, u"on dokuz"},
    {20, u"yirmi"},
    {21, u"yirmi bir"},
    {40, u"k°rk"},
    {60, u"altm°¥"},
    // 70 is "yetmiş" with a dotted i, not the dotless i of "altmış".
    {70, u"yetmi¥"},
    {77, u"yetmi¥ yedi"},
    {70000, u"yetmi¥ bin "},
    {99, u"doksan dokuz"},
    {100, u"bir yüz "},
    {101, u"bir yüz bir"},
    {110, u"bir yüz on"},
    {111, u"bir yüz on bir"},
    {200, u"iki yüz "},
    {999, u"dokuz yüz doksan dokuz"},
    {1000, u"bir bin "},
    {1001, u"bir bin bir"},
    {1100, u"bir bin bir yüz "},
    {2000, u"iki bin "},
    {11000, u"on bir bin "},
    {21000, u"yirmi bir bin "},
    {100000, u"bir yüz  bin "},
    {101000, u"bir yüz bir bin "},
    {999999, u"dokuz yüz doksan dokuz bin dokuz yüz doksan dokuz"},
    {1000000, u"bir milyon "},
    {1000001, u"bir milyon bir"},
    {1001000, u"bir milyon bir bin "},
    {21000000, u"yirmi bir milyon "},
    {100000000, u"bir yüz  milyon "},
    {999999999, u"dokuz yüz doksan dokuz milyon dokuz yüz doksan dokuz bin dokuz yüz doksan dokuz"},
    {1000000000, u"bir bin  milyon "},
    {INT_MAX, u"iki bin bir yüz k°rk yedi milyon dört yüz seksen ü¦ bin alt° yüz k°rk yedi"},
    {-1, u"s°f°r"},
    {-1234, u"s°f°r"},
    {INT_MIN, u"s°f°r"},
};

INSTANTIATE_TEST_SUITE_P(Cases, TurkishWordsTest, ::testing::ValuesIn(kCases));

// Standard words in Turkish letters (ş, ç, ı, ü, ö): yüz and bin take no
// count of one, milyon does.
struct StandardCase {
    std::int32_t n;
    std::string words;
};

std::ostream& operator<<(std::ostream& os, const StandardCase& c) { return os << c.n << " -> \"" << c.words << '"'; }

class TurkishStandardWordsTest : public ::testing::TestWithParam<StandardCase> {};

TEST_P(TurkishStandardWordsTest, SpellsNumber) {
    std::string words;
    lirvano::appendWordsUnchecked(words, *lirvano::findLanguage("tr"), GetParam().n);
    EXPECT_EQ(words, GetParam().words);
}

const std::vector<StandardCase> kStandardCases = {
    {1, "bir"},
    {3, "üç"},
    {6, "altı"},
    {11, "on bir"},
    {21, "yirmi bir"},
    {40, "kırk"},
    {60, "altmış"},
    {70, "yetmiş"},
    {100, "yüz"},
    {101, "yüz bir"},
    {200, "iki yüz"},
    {1000, "bin"},
    {1001, "bin bir"},
    {1100, "bin yüz"},
    {2000, "iki bin"},
    {21000, "yirmi bir bin"},
    {100000, "yüz bin"},
    {101000, "yüz bir bin"},
    {1000000, "bir milyon"},
    {1001000, "bir milyon bin"},
    {2000000, "iki milyon"},
    {100000000, "yüz milyon"},
    {123456789, "yüz yirmi üç milyon dört yüz elli altı bin yedi yüz seksen dokuz"},
    {999999999, "dokuz yüz doksan dokuz milyon dokuz yüz doksan dokuz bin dokuz yüz doksan dokuz"},
    // Outside the checked range: zero has its word, a negative reads as zero,
    // and the millions go on into milyars.
    {0, "sıfır"},
    {-5, "sıfır"},
    {1000000000, "bir milyar"},
    {INT_MAX, "iki milyar yüz kırk yedi milyon dört yüz seksen üç bin altı yüz kırk yedi"},
};

INSTANTIATE_TEST_SUITE_P(Standard, TurkishStandardWordsTest, ::testing::ValuesIn(kStandardCases));

}  // namespace
