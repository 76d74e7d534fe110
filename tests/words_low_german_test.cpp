#include <gtest/gtest.h>

#include <vector>

#include "test_text.h"

namespace {

using lirvano::test::WordCase;

class LowGermanWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(LowGermanWordsTest, SpellsNumber) { EXPECT_EQ(lirvano::test::convert("nds", GetParam().n), GetParam().words); }

const std::vector<WordCase> kLowGermanCases = {
    {0, u"null"},
    {1, u"een"},
    {2, u"twee"},
    {6, u"söss"},
    {7, u"söben"},
    {10, u"teihn"},
    {11, u"ölben"},
    {12, u"twölf"},
    {13, u"dörteihn"},
    {15, u"föffteihn"},
    {16, u"sössteihn"},
    {17, u"söbenteihn"},
    // 18 and 19 are built from the unit and "teihn"; the three t of 18 stay.
    {18, u"achtteihn"},
    {19, u"negenteihn"},
    {20, u"twintig"},
    {21, u"eenuntwintig"},
    {31, u"eenundörtig"},
    {60, u"sösstig"},
    {77, u"söbenunsöbentig"},
    {99, u"negenunnegentig"},
    {100, u"eenhunnert"},
    {101, u"eenhunnerteen"},
    {110, u"eenhunnertteihn"},
    {111, u"eenhunnertölben"},
    {118, u"eenhunnertachtteihn"},
    {121, u"eenhunnerteenuntwintig"},
    {200, u"tweehunnert"},
    {999, u"negenhunnertnegenunnegentig"},
    {1000, u"eendusend"},
    {1001, u"eendusendeen"},
    {1100, u"eendusendeenhunnert"},
    {2000, u"tweedusend"},
    {10000, u"teihndusend"},
    {21000, u"eenuntwintigdusend"},
    {100000, u"eenhunnertdusend"},
    {101001, u"eenhunnerteendusendeen"},
    // "milljeon" is the same for every count.
    {1000000, u"eenmilljeon"},
    {1000001, u"eenmilljeoneen"},
    {1001000, u"eenmilljeoneendusend"},
    {2000000, u"tweemilljeon"},
    {2000001, u"tweemilljeoneen"},
    {21000000, u"eenuntwintigmilljeon"},
    {101000000, u"eenhunnerteenmilljeon"},
    {123456789, u"eenhunnertdreeuntwintigmilljeonveerhunnertsössunföfftigdusendsöbenhunnertnegenunachtig"},
    {999999999, u"negenhunnertnegenunnegentigmilljeonnegenhunnertnegenunnegentigdusendnegenhunnertnegenunnegentig"},
    // Above 999,999,999 the millions count is itself spelled with "dusend".
    {1000000000, u"eendusendmilljeon"},
    {2147483647,
     u"tweedusendeenhunnertsöbenunveertigmilljeonveerhunnertdreeunachtigdusend"
     u"sösshunnertsöbenunveertig"},
    // Negative numbers read as zero.
    {-1, u"null"},
    {-1000000, u"null"},
    {-2147483647 - 1, u"null"},
};

INSTANTIATE_TEST_SUITE_P(Table, LowGermanWordsTest, ::testing::ValuesIn(kLowGermanCases));

}  // namespace
