#include <cstdint>
#include <limits>
#include <vector>

#include "converters.h"
#include "test_text.h"

namespace lirvano::test {
namespace {

class GreekWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(GreekWordsTest, SpellsNumber) {
    EXPECT_EQ(convert(GreekWords, GetParam().n), GetParam().words);
}

const std::vector<WordCase> GreekCases = {
    {0, u"mhden"},
    {1, u"enaV"},
    {2, u"duo"},
    {3, u"treiV"},
    {4, u"tesseriV"},         // four was misspelled "tessereiV"
    {10, u"deka"},
    {11, u"endeka"},
    {12, u"dwdeka"},
    {13, u"dekatreiV"},
    {14, u"dekatesseriV"},    // the teen takes the corrected four
    {16, u"dekaexi"},
    {19, u"dekaennia"},
    {20, u"eikosi"},
    {21, u"eikosi enaV"},
    {30, u"trianta"},         // thirty was misspelled "triavta"
    {34, u"trianta tesseriV"},
    {77, u"ebdomhnta efta"},
    {99, u"enenhnta ennia"},
    {100, u"ekaton"},
    {101, u"ekaton enaV"},
    {110, u"ekaton deka"},
    {111, u"ekaton endeka"},
    {113, u"ekaton dekatreiV"},
    {121, u"ekaton eikosi enaV"},
    // The hundreds 200 ... 900 were misspelled "...kosoi".
    {200, u"diakosioi"},
    {300, u"triakosioi"},
    {400, u"tetrakosioi"},
    {500, u"pentakosioi"},
    {600, u"exakosioi"},
    {700, u"eftakosioi"},
    {800, u"octakosioi"},
    {900, u"enniakosioi"},
    {999, u"enniakosioi enenhnta ennia"},
    {1000, u"cilioi "},       // one thousand was misspelled "cilio "
    {1001, u"cilioi enaV"},
    {1100, u"cilioi ekaton"},
    {2000, u"duo ciliadeV "},
    {2001, u"duo ciliadeV enaV"},
    {4000, u"tesseriV ciliadeV "},
    {10000, u"deka ciliadeV "},
    {13000, u"dekatreiV ciliadeV "},
    {21000, u"eikosi enaV ciliadeV "},
    {100000, u"ekaton ciliadeV "},
    {999999, u"enniakosioi enenhnta ennia ciliadeV enniakosioi enenhnta ennia"},
    {1000000, u"ekatommurio "},
    {1000001, u"ekatommurio enaV"},
    {1001000, u"ekatommurio cilioi "},
    {1002000, u"ekatommurio duo ciliadeV "},
    {2000000, u"duo ekatommuria "},
    {2000001, u"duo ekatommuria enaV"},
    {21000000, u"eikosi enaV ekatommuria "},
    {100000000, u"ekaton ekatommuria "},
    {999999999,
     u"enniakosioi enenhnta ennia ekatommuria enniakosioi enenhnta ennia ciliadeV "
     u"enniakosioi enenhnta ennia"},
    // Above 999,999,999 the millions count is itself spelled with thousands,
    // so its trailing blank meets the blank in front of the millions word.
    {1000000000, u"cilioi  ekatommuria "},
    {1001000000, u"cilioi enaV ekatommuria "},
    {2000000000, u"duo ciliadeV  ekatommuria "},
    {std::numeric_limits<std::int32_t>::max(),
     u"duo ciliadeV ekaton saranta efta ekatommuria tetrakosioi ogdonta treiV ciliadeV "
     u"exakosioi saranta efta"},
    {-1, u"mhden"},
    {-1000, u"mhden"},
    {std::numeric_limits<std::int32_t>::min(), u"mhden"},
};

INSTANTIATE_TEST_SUITE_P(Greek, GreekWordsTest, ::testing::ValuesIn(GreekCases));

}  // namespace
}  // namespace lirvano::test
