// The standard words of every row ICU spells, against ICU 72's default
// spell-out for that language (its soft hyphens removed and its listed slips
// mended): every number 1 ... 100,000, 100,000 random numbers, 10,000 random
// multiples of 1,000, every multiple of 1,000,000, and every 10^k - 1, 10^k,
// 10^k + 1.
#include <gtest/gtest.h>

#include <lirvano/words.h>
#include <unicode/fieldpos.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <memory>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "icu_locales.h"
#include "icu_slips.h"

namespace {

std::vector<std::int32_t> comparedNumbers() {
    std::vector<std::int32_t> numbers;
    for (std::int32_t n = 1; n <= 100000; ++n) numbers.push_back(n);
    std::mt19937 random(28);
    std::uniform_int_distribution<std::int32_t> anywhere(lirvano::minNumber, lirvano::maxNumber);
    std::uniform_int_distribution<std::int32_t> thousands(1, lirvano::maxNumber / 1000);
    for (int i = 0; i < 100000; ++i) numbers.push_back(anywhere(random));
    for (int i = 0; i < 10000; ++i) numbers.push_back(thousands(random) * 1000);
    for (std::int32_t m = 1; m <= 999; ++m) numbers.push_back(m * 1000000);
    for (std::int32_t power = 10; power <= 100000000; power *= 10)
        for (const std::int32_t n : {power - 1, power, power + 1}) numbers.push_back(n);
    numbers.push_back(lirvano::maxNumber);
    return numbers;
}

class StandardWords : public ::testing::TestWithParam<std::size_t> {};

TEST_P(StandardWords, EqualIcusSpellOutButForItsSlips) {
    const lirvano::Language& language = lirvano::languages()[GetParam()];
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat icu(icu::URBNF_SPELLOUT, icu::Locale(language.code), status);
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    const lirvano::test::IcuMender mend(language.code);
    static const std::vector<std::int32_t> numbers = comparedNumbers();
    int differences = 0;
    icu::UnicodeString theirs;
    std::string theirsUtf8;
    // Every slip listed for the row is one ICU really makes: a slip it no
    // longer makes, or a pattern that never matches, is a stale exception.
    std::vector<std::pair<const lirvano::test::IcuSlip*, std::regex>> unseen;
    for (const lirvano::test::IcuSlip& slip : lirvano::test::IcuSlips())
        if (std::string_view(slip.code) == language.code) unseen.emplace_back(&slip, std::regex(slip.pattern));
    for (const std::int32_t n : numbers) {
        theirs.remove();
        icu::FieldPosition position(icu::FieldPosition::DONT_CARE);
        icu.format(n, theirs, position);
        theirsUtf8.clear();
        theirs.toUTF8String(theirsUtf8);
        for (std::size_t i = 0; i < unseen.size();) {
            if (std::regex_search(lirvano::test::withoutSoftHyphens(theirsUtf8), unseen[i].second)) {
                unseen.erase(unseen.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        const std::string expected = mend(theirsUtf8);
        const std::string ours = lirvano::spell(language, n);
        if (ours != expected && ++differences <= 12)
            ADD_FAILURE() << n << ": ours \"" << ours << "\", ICU \"" << expected << '"';
    }
    EXPECT_EQ(differences, 0) << "numbers whose words differ";
    for (const auto& [slip, pattern] : unseen) ADD_FAILURE() << "ICU never writes " << slip->pattern;
}

std::vector<std::size_t> icuRows() {
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < lirvano::languages().size(); ++row)
        if (lirvano::bench::IcuSpells(row)) rows.push_back(row);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(IcuRows, StandardWords, ::testing::ValuesIn(icuRows()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             std::string name = lirvano::languages()[info.param].code;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
