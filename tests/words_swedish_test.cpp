#include <gtest/gtest.h>

#include <lirvano/words.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "test_text.h"

namespace {

using lirvano::test::WordCase;

class SwedishWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(SwedishWordsTest, SpellsNumber) {
    const WordCase& c = GetParam();
    EXPECT_EQ(lirvano::test::convert("sv", c.n), c.words) << c;
}

// The blanks around "tusen" and "miljon" stay, also at the end of the result.
const std::vector<WordCase> kSwedishCases = {
    {0, u"noll"},
    {1, u"ett"},
    {2, u"två"},
    {8, u"åtta"},
    {10, u"tio"},
    {11, u"elva"},
    {12, u"tolv"},
    {16, u"sexton"},
    {17, u"sjutton"},
    {18, u"arton"},
    {19, u"nitton"},
    {20, u"tjugo"},
    {21, u"tjugoett"},
    {40, u"fyrtio"},
    {77, u"sjuttiosju"},
    {80, u"åttio"},
    {88, u"åttioåtta"},
    {99, u"nittionio"},
    {100, u"etthundra"},
    {101, u"etthundraett"},
    {110, u"etthundratio"},
    {111, u"etthundraelva"},
    {121, u"etthundratjugoett"},
    {200, u"tvåhundra"},
    {999, u"niohundranittionio"},
    {1000, u"ett tusen "},
    {1001, u"ett tusen ett"},
    {1100, u"ett tusen etthundra"},
    {2000, u"två tusen "},
    {10000, u"tio tusen "},
    {21000, u"tjugoett tusen "},
    {100000, u"etthundra tusen "},
    {101000, u"etthundraett tusen "},
    {999999, u"niohundranittionio tusen niohundranittionio"},
    {1000000, u"ett miljon "},
    {1000001, u"ett miljon ett"},
    {1000100, u"ett miljon etthundra"},
    {1001000, u"ett miljon ett tusen "},
    {2000000, u"två miljon "},
    {5000005, u"fem miljon fem"},
    {21000000, u"tjugoett miljon "},
    {100000000, u"etthundra miljon "},
    {123456789, u"etthundratjugotre miljon fyrahundrafemtiosex tusen sjuhundraåttionio"},
    {999999999, u"niohundranittionio miljon niohundranittionio tusen niohundranittionio"},
    // Past 999,999,999 the millions count is spelled with " tusen ", so a
    // whole number of thousands puts two blanks before "miljon".
    {1000000000, u"ett tusen  miljon "},
    {2000000000, u"två tusen  miljon "},
    {std::numeric_limits<std::int32_t>::max(),
     u"två tusen etthundrafyrtiosju miljon fyrahundraåttiotre tusen sexhundrafyrtiosju"},
    // Negative numbers read as zero.
    {-1, u"noll"},
    {-2000, u"noll"},
    {std::numeric_limits<std::int32_t>::min(), u"noll"},
};

INSTANTIATE_TEST_SUITE_P(Swedish, SwedishWordsTest, ::testing::ValuesIn(kSwedishCases));

// Standard Swedish: "tusen" joined to its count, three t's written as two
// ("ettusen"), the units after a blank; "miljon" counted in the common gender.
struct StandardCase {
    std::int32_t n;
    const char* words;
};

class SwedishStandardWordsTest : public ::testing::TestWithParam<StandardCase> {};

TEST_P(SwedishStandardWordsTest, SpellsNumber) {
    EXPECT_EQ(lirvano::spell(*lirvano::findLanguage("sv"), GetParam().n), std::string(GetParam().words));
}

const StandardCase kSwedishStandardCases[] = {
    {1, "ett"},
    {18, "arton"},
    {21, "tjugoett"},
    {100, "etthundra"},
    {101, "etthundraett"},
    {1000, "ettusen"},
    {1001, "ettusen ett"},
    {2000, "tvåtusen"},
    {21000, "tjugoettusen"},
    {101000, "etthundraettusen"},
    {1000000, "en miljon"},
    {1000001, "en miljon ett"},
    {1001000, "en miljon ettusen"},
    {2000000, "två miljoner"},
    {21000000, "tjugoen miljoner"},
    {101000000, "etthundraen miljoner"},
    {123456789, "etthundratjugotre miljoner fyrahundrafemtiosextusen sjuhundraåttionio"},
    {999999999, "niohundranittionio miljoner niohundranittioniotusen niohundranittionio"},
};

INSTANTIATE_TEST_SUITE_P(Swedish, SwedishStandardWordsTest, ::testing::ValuesIn(kSwedishStandardCases));

}  // namespace
