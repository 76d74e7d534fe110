#include <gtest/gtest.h>

#include <lirvano/words.h>

#include <string>
#include <vector>

#include "test_text.h"

namespace {

using lirvano::test::WordCase;

class FrenchWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(FrenchWordsTest, WritesWords) {
    const WordCase& c = GetParam();
    EXPECT_EQ(lirvano::test::utf8(lirvano::test::convert("fr", c.n)), lirvano::test::utf8(c.words));
}

const std::vector<WordCase> kCases = {
    {0, u"zéro"},
    {1, u"un"},
    {9, u"neuf"},
    {10, u"dix"},
    {16, u"seize"},
    {17, u"dix-sept"},
    {19, u"dix-neuf"},
    {20, u"vingt"},
    {21, u"vingt et un"},
    {22, u"vingt-deux"},
    {61, u"soixante et un"},
    {70, u"soixante-dix"},
    {71, u"soixante et onze"},
    {72, u"soixante-douze"},
    {77, u"soixante-dix-sept"},
    {80, u"quatre-vingts"},
    {81, u"quatre-vingt-un"},
    {90, u"quatre-vingt-dix"},
    {91, u"quatre-vingt-onze"},
    {99, u"quatre-vingt-dix-neuf"},
    {100, u"cent"},
    {101, u"cent un"},
    {121, u"cent vingt et un"},
    {180, u"cent quatre-vingts"},
    {200, u"deux cents"},
    {201, u"deux cent un"},
    {280, u"deux cent quatre-vingts"},
    {999, u"neuf cent quatre-vingt-dix-neuf"},
    {1000, u"mille"},
    {1001, u"mille un"},
    {1080, u"mille quatre-vingts"},
    {1200, u"mille deux cents"},
    {2000, u"deux mille"},
    {21000, u"vingt et un mille"},
    {100000, u"cent mille"},
    {101000, u"cent un mille"},
    {200000, u"deux cent mille"},
    {1000000, u"un million"},
    {1000001, u"un million un"},
    {1001000, u"un million mille"},
    {2000000, u"deux millions"},
    {2000200, u"deux millions deux cents"},
    {21000000, u"vingt et un millions"},
    {100000000, u"cent millions"},
    {101000000, u"cent un millions"},
    {71071071, u"soixante et onze millions soixante et onze mille soixante et onze"},
    {999999999,
     u"neuf cent quatre-vingt-dix-neuf millions neuf cent quatre-vingt-dix-neuf mille "
     u"neuf cent quatre-vingt-dix-neuf"},
    {1000000000, u"un milliard"},
    {2000000000, u"deux milliards"},
    {2147483647,
     u"deux milliards cent quarante-sept millions quatre cent quatre-vingt-trois mille "
     u"six cent quarante-sept"},
    // "quatre-vingt" has no "s" before "mille", but keeps it elsewhere.
    {80000, u"quatre-vingt mille"},
    {180000, u"cent quatre-vingt mille"},
    {80080, u"quatre-vingt mille quatre-vingts"},
    {80000000, u"quatre-vingts millions"},
    // Whole hundreds of 200 or more are plural before "millions"/"milliards".
    {200000000, u"deux cents millions"},
    {900000000, u"neuf cents millions"},
    {201000000, u"deux cent un millions"},
    {-7, u"zéro"},
    {-2147483647 - 1, u"zéro"},
};

INSTANTIATE_TEST_SUITE_P(Table, FrenchWordsTest, ::testing::ValuesIn(kCases));

// The standard words: "et" joined by hyphens (the spelling of 1990, ICU's);
// "cent" and "quatre-vingt" plural only when nothing follows them and before
// the noun "million", never before "mille", which does not vary.
struct StandardCase {
    std::int32_t n;
    const char* words;
};

class FrenchStandardWords : public ::testing::TestWithParam<StandardCase> {};

TEST_P(FrenchStandardWords, AreAFrenchReadersWords) {
    const StandardCase& c = GetParam();
    EXPECT_EQ(lirvano::spell(*lirvano::findLanguage("fr"), c.n), c.words) << c.n;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FrenchStandardWords,
    ::testing::Values(StandardCase{1, "un"}, StandardCase{21, "vingt-et-un"}, StandardCase{71, "soixante-et-onze"},
                      StandardCase{80, "quatre-vingts"}, StandardCase{81, "quatre-vingt-un"},
                      StandardCase{91, "quatre-vingt-onze"}, StandardCase{100, "cent"}, StandardCase{101, "cent un"},
                      StandardCase{200, "deux cents"}, StandardCase{201, "deux cent un"}, StandardCase{1000, "mille"},
                      StandardCase{1001, "mille un"}, StandardCase{21000, "vingt-et-un mille"},
                      StandardCase{80000, "quatre-vingt mille"}, StandardCase{200000, "deux cent mille"},
                      StandardCase{1000000, "un million"}, StandardCase{1001000, "un million mille"},
                      StandardCase{2000000, "deux millions"}, StandardCase{80000000, "quatre-vingts millions"},
                      StandardCase{200000000, "deux cents millions"}, StandardCase{201000000, "deux cent un millions"},
                      StandardCase{123456789,
                                   "cent vingt-trois millions quatre cent cinquante-six mille "
                                   "sept cent quatre-vingt-neuf"}));

}  // namespace
