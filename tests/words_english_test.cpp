#include <gtest/gtest.h>

#include <lirvano/words.h>

#include <string>
#include <vector>

#include "test_text.h"

namespace {

using lirvano::test::WordCase;

class EnglishWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(EnglishWordsTest, SpellsNumber) { EXPECT_EQ(lirvano::test::convert("en", GetParam().n), GetParam().words); }

const std::vector<WordCase> kEnglishCases = {
    {0, u""},
    {1, u"one"},
    {2, u"two"},
    {10, u"ten"},
    {11, u"eleven"},
    {12, u"twelve"},
    {16, u"sixteen"},
    // Spelling fault mended: eighteen has one "t".
    {18, u"eighteen"},
    {19, u"nineteen"},
    {20, u"twenty"},
    {21, u"twenty one"},
    // Spelling fault mended: forty has no "u".
    {40, u"forty"},
    {44, u"forty four"},
    {99, u"ninety nine"},
    {100, u"one hundred"},
    {101, u"one hundred and one"},
    {110, u"one hundred and ten"},
    {111, u"one hundred and eleven"},
    {118, u"one hundred and eighteen"},
    {120, u"one hundred and twenty"},
    {121, u"one hundred and twenty one"},
    {200, u"two hundred"},
    {999, u"nine hundred and ninety nine"},
    // "and" stays inside a group; groups are joined by a comma.
    {1000, u"one thousand"},
    {1001, u"one thousand, one"},
    {1010, u"one thousand, ten"},
    {1100, u"one thousand, one hundred"},
    {1101, u"one thousand, one hundred and one"},
    {2000, u"two thousand"},
    {10000, u"ten thousand"},
    {18000, u"eighteen thousand"},
    {21000, u"twenty one thousand"},
    {100000, u"one hundred thousand"},
    {101000, u"one hundred and one thousand"},
    {999999, u"nine hundred and ninety nine thousand, nine hundred and ninety nine"},
    {1000000, u"one million"},
    {1000001, u"one million, one"},
    {1001000, u"one million, one thousand"},
    {1001001, u"one million, one thousand, one"},
    {2000000, u"two million"},
    {21000000, u"twenty one million"},
    {40000000, u"forty million"},
    {100000000, u"one hundred million"},
    {123456789,
     u"one hundred and twenty three million, four hundred and fifty six thousand, "
     u"seven hundred and eighty nine"},
    {999999999,
     u"nine hundred and ninety nine million, nine hundred and ninety nine thousand, "
     u"nine hundred and ninety nine"},
    // Digits above the millions group are dropped.
    {1000000000, u""},
    {1000000018, u"eighteen"},
    {2147483647,
     u"one hundred and forty seven million, four hundred and eighty three thousand, "
     u"six hundred and forty seven"},
    // Negative numbers yield the same empty text as zero.
    {-1, u""},
    {-1001, u""},
    {-2147483647 - 1, u""},
};

INSTANTIATE_TEST_SUITE_P(Table, EnglishWordsTest, ::testing::ValuesIn(kEnglishCases));

// Standard words: no "and", no commas, a hyphen only inside a compound ten.
struct StandardCase {
    std::int32_t n;
    std::string words;
};

std::ostream& operator<<(std::ostream& os, const StandardCase& c) { return os << c.n << " -> \"" << c.words << '"'; }

class EnglishStandardWordsTest : public ::testing::TestWithParam<StandardCase> {};

TEST_P(EnglishStandardWordsTest, SpellsNumber) {
    std::string words;
    lirvano::appendWordsUnchecked(words, *lirvano::findLanguage("en"), GetParam().n);
    EXPECT_EQ(words, GetParam().words);
}

const std::vector<StandardCase> kEnglishStandardCases = {
    {1, "one"},
    {10, "ten"},
    {11, "eleven"},
    {20, "twenty"},
    {21, "twenty-one"},
    {99, "ninety-nine"},
    {100, "one hundred"},
    {101, "one hundred one"},
    {110, "one hundred ten"},
    {115, "one hundred fifteen"},
    {1000, "one thousand"},
    {1001, "one thousand one"},
    {1100, "one thousand one hundred"},
    {21000, "twenty-one thousand"},
    {100010, "one hundred thousand ten"},
    {1000000, "one million"},
    {1000001, "one million one"},
    {2000000, "two million"},
    {40040000, "forty million forty thousand"},
    {123456789, "one hundred twenty-three million four hundred fifty-six thousand seven hundred eighty-nine"},
    {999999999, "nine hundred ninety-nine million nine hundred ninety-nine thousand nine hundred ninety-nine"},
    // Outside the checked range: zero has its word, a negative reads as zero,
    // and the millions go on into billions.
    {0, "zero"},
    {-7, "zero"},
    {1000000000, "one billion"},
    {2147483647,
     "two billion one hundred forty-seven million four hundred eighty-three thousand six hundred forty-seven"},
};

INSTANTIATE_TEST_SUITE_P(Standard, EnglishStandardWordsTest, ::testing::ValuesIn(kEnglishStandardCases));

}  // namespace
