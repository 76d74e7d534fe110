// Czech number words, in the Orvik05x transliteration.
#include <gtest/gtest.h>

#include <lirvano/words.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "test_text.h"

namespace {

using lirvano::test::WordCase;

class CzechWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(CzechWordsTest, WritesWords) { EXPECT_EQ(lirvano::test::convert("cs", GetParam().n), GetParam().words); }

const std::vector<WordCase> kCzechCases = {
    {0, u"nula"},
    {1, u"jeden"},
    {2, u"dva"},
    {3, u"t¿i"},
    {4, u"¬ty¿i"},
    {5, u"pët"},
    // Six, sixteen and sixty begin with the soft-hyphen letter.
    {6, u"\u00ADest"},
    {16, u"\u00ADestnáct"},
    {60, u"\u00ADedesát"},
    {10, u"deset"},
    {11, u"jedenáct"},
    {12, u"dvanáct"},
    // Fourteen was misspelled "¬ty¿náct".
    {14, u"¬trnáct"},
    {19, u"devatenáct"},
    {20, u"dvacet"},
    {21, u"dvacetjeden"},
    {22, u"dvacetdva"},
    {30, u"t¿icet"},
    // Ninety was misspelled "decadesát".
    {90, u"devadesát"},
    {99, u"devadesátdevët"},
    {100, u"sto "},
    {101, u"sto jeden"},
    {110, u"sto deset"},
    {111, u"sto jedenáct"},
    {121, u"sto dvacetjeden"},
    {200, u"dvë stë "},
    {201, u"dvë stë jeden"},
    {300, u"t¿i sta "},
    {456, u"¬ty¿i sta padesát\u00ADest"},
    {499, u"¬ty¿i sta devadesátdevët"},
    {500, u"pët set "},
    {999, u"devët set devadesátdevët"},
    {1000, u"tisíc "},
    {1001, u"tisíc jeden"},
    {1100, u"tisíc sto "},
    {1999, u"tisíc devët set devadesátdevët"},
    {2000, u"dva tisíce "},
    {2001, u"dva tisíce jeden"},
    {4999, u"¬ty¿i tisíce devët set devadesátdevët"},
    {5000, u"pët tisíc "},
    {10000, u"deset tisíc "},
    {21000, u"dvacetjeden tisíc "},
    {22000, u"dvacetdva tisíc "},
    {100000, u"sto  tisíc "},
    {101000, u"sto jeden tisíc "},
    {121000, u"sto dvacetjeden tisíc "},
    {999999, u"devët set devadesátdevët tisíc devët set devadesátdevët"},
    {1000000, u"milion "},
    {1000001, u"milion jeden"},
    {1999999, u"milion devët set devadesátdevët tisíc devët set devadesátdevët"},
    {2000000, u"dva miliony "},
    {2500000, u"dva miliony pët set  tisíc "},
    {4999999, u"¬ty¿i miliony devët set devadesátdevët tisíc devët set devadesátdevët"},
    {5000000, u"pët milionû "},
    {21000000, u"dvacetjeden milionû "},
    {100000000, u"sto  milionû "},
    {123456789, u"sto dvacett¿i milionû ¬ty¿i sta padesát\u00ADest tisíc sedm set osmdesátdevët"},
    {999999999, u"devët set devadesátdevët milionû devët set devadesátdevët tisíc devët set devadesátdevët"},
    {1000000000, u"tisíc  milionû "},
    {2147483647, u"dva tisíce sto ¬ty¿icetsedm milionû ¬ty¿i sta osmdesátt¿i tisíc \u00ADest set ¬ty¿icetsedm"},
    {-1, u"nula"},
    {-456, u"nula"},
    {std::numeric_limits<std::int32_t>::min(), u"nula"},
};

INSTANTIATE_TEST_SUITE_P(Czech, CzechWordsTest, ::testing::ValuesIn(kCzechCases));

// Standard words in real letters, each word on its own. Sto is neuter (dvě
// stě), tisíc masculine (dva tisíce); the count's last number picks the form
// of tisíc and milión only when it is 2 ... 4 alone.
TEST(CzechStandardWords, WriteAsCzechDoes) {
    const struct {
        std::int32_t n;
        const char* words;
    } cases[] = {
        {1, "jeden"},
        {4, "čtyři"},
        {19, "devatenáct"},
        {21, "dvacet jeden"},
        {46, "čtyřicet šest"},
        {100, "sto"},
        {101, "sto jeden"},
        {200, "dvě stě"},
        {300, "tři sta"},
        {600, "šest set"},
        {1000, "jeden tisíc"},
        {1001, "jeden tisíc jeden"},
        {2000, "dva tisíce"},
        {5000, "pět tisíc"},
        {21000, "dvacet jeden tisíc"},
        {22000, "dvacet dva tisíc"},
        {200000, "dvě stě tisíc"},
        {1000000, "jeden milión"},
        {1001000, "jeden milión jeden tisíc"},
        {2000000, "dva milióny"},
        {5000000, "pět miliónů"},
        {123456789, "sto dvacet tři miliónů čtyři sta padesát šest tisíc sedm set osmdesát devět"},
    };
    const lirvano::Language& czech = *lirvano::findLanguage("cs");
    for (const auto& c : cases) EXPECT_EQ(lirvano::spell(czech, c.n), std::string(c.words)) << c.n;
}

}  // namespace
