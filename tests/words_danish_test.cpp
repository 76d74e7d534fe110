#include <gtest/gtest.h>

#include <lirvano/words.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "test_text.h"

namespace {

using lirvano::test::WordCase;

class DanishWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(DanishWordsTest, SpellsNumber) {
    const WordCase& c = GetParam();
    EXPECT_EQ(lirvano::test::convert("da", c.n), c.words) << c;
}

// A trailing blank after "hundred", "hundrede" and "tusind" is part of the result.
const std::vector<WordCase> kDanishCases = {
    {0, u"nul"},
    {1, u"en"},
    {2, u"to"},
    {7, u"syv"},
    {10, u"ti"},
    {11, u"elleve"},
    {12, u"tolv"},
    {16, u"seksten"},
    {19, u"nitten"},
    {20, u"tyve"},
    {21, u"enogtyve"},
    {24, u"fireogtyve"},
    {30, u"tredive"},
    {40, u"fyrre"},
    {50, u"halvtreds"},
    {60, u"tres"},
    {70, u"halvfjerds"},
    {80, u"firs"},
    {99, u"nioghalvfems"},
    {100, u"enhundred "},
    {101, u"enhundred en"},
    {110, u"enhundred ti"},
    {111, u"enhundred elleve"},
    {121, u"enhundred enogtyve"},
    {200, u"tohundrede "},
    {201, u"tohundrede en"},
    {999, u"nihundrede nioghalvfems"},
    {1000, u"entusind "},
    {1001, u"entusind en"},
    {1100, u"entusind enhundred "},
    {2000, u"totusind "},
    {10000, u"titusind "},
    {21000, u"enogtyvetusind "},
    // Only the blank that closes the multiplier goes before "tusind".
    {100000, u"enhundredtusind "},
    {100100, u"enhundredtusind enhundred "},
    {101000, u"enhundred entusind "},
    {200000, u"tohundredetusind "},
    {999999, u"nihundrede nioghalvfemstusind nihundrede nioghalvfems"},
    {1000000, u"enmillion"},
    {1000001, u"enmillionen"},
    {1000100, u"enmillionenhundred "},
    {1001000, u"enmillionentusind "},
    {2000000, u"tomillion"},
    {5000005, u"femmillionfem"},
    {21000000, u"enogtyvemillion"},
    // The multiplier of "million" keeps its trailing blank.
    {100000000, u"enhundred million"},
    {101000000, u"enhundred enmillion"},
    {200000000, u"tohundrede million"},
    {123456789, u"enhundred treogtyvemillionfirehundrede seksoghalvtredstusind syvhundrede niogfirs"},
    {999999999, u"nihundrede nioghalvfemsmillionnihundrede nioghalvfemstusind nihundrede nioghalvfems"},
    // Past 999,999,999 the millions count is spelled with "tusind".
    {1000000000, u"entusind million"},
    {2000000000, u"totusind million"},
    {std::numeric_limits<std::int32_t>::max(),
     u"totusind enhundred syvogfyrremillionfirehundrede treogfirstusind sekshundrede syvogfyrre"},
    // Negative numbers read as zero.
    {-1, u"nul"},
    {-123456, u"nul"},
    {std::numeric_limits<std::int32_t>::min(), u"nul"},
};

INSTANTIATE_TEST_SUITE_P(Danish, DanishWordsTest, ::testing::ValuesIn(kDanishCases));

// Standard Danish: counted in the neuter ("et"), "og" after "hundrede" and
// before a last group below a hundred after "tusind", the millions counted in
// the common gender ("en million").
struct StandardCase {
    std::int32_t n;
    const char* words;
};

class DanishStandardWordsTest : public ::testing::TestWithParam<StandardCase> {};

TEST_P(DanishStandardWordsTest, SpellsNumber) {
    EXPECT_EQ(lirvano::spell(*lirvano::findLanguage("da"), GetParam().n), std::string(GetParam().words));
}

const StandardCase kDanishStandardCases[] = {
    {1, "et"},
    {21, "enogtyve"},
    {50, "halvtreds"},
    {100, "hundrede"},
    {101, "hundrede og et"},
    {200, "tohundrede"},
    {1000, "tusind"},
    {1001, "tusind og et"},
    {1100, "tusind hundrede"},
    {2001, "to tusind og et"},
    {21000, "enogtyve tusind"},
    {101000, "hundrede og et tusind"},
    {1000000, "en million"},
    {1000001, "en million et"},
    {2000000, "to millioner"},
    {21000000, "enogtyve millioner"},
    {101000000, "hundrede og en millioner"},
    {123456789, "hundrede og treogtyve millioner firehundrede og seksoghalvtreds tusind syvhundrede og niogfirs"},
    {999999999, "nihundrede og nioghalvfems millioner nihundrede og nioghalvfems tusind nihundrede og nioghalvfems"},
};

INSTANTIATE_TEST_SUITE_P(Danish, DanishStandardWordsTest, ::testing::ValuesIn(kDanishStandardCases));

}  // namespace
