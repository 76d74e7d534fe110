// The tool's counting digits against std::to_chars.
#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cstdint>
#include <string_view>

#include "decimal_counter.h"

namespace lirvano {
namespace {

// The counter's text is std::to_chars' for every value it passes through:
// carries into a new digit, the sign going at zero, the ends of int32.
TEST(DecimalCounter, CountsAsToCharsWrites) {
    const std::int64_t starts[] = {-1100, -100001, 999990, 99999990, 999999990, INT_MIN, INT_MAX - 5LL};
    for (const std::int64_t start : starts) {
        DecimalCounter counter(static_cast<std::int32_t>(start));
        for (std::int64_t n = start; n <= start + 2200 && n <= INT_MAX + 1LL; ++n, counter.increment()) {
            char expected[24];
            const char* end = std::to_chars(expected, expected + sizeof expected, n).ptr;
            const std::string_view want(expected, static_cast<std::size_t>(end - expected));
            ASSERT_EQ(counter.text(), want);
            char copied[DecimalCounter::CopyBytes];
            ASSERT_EQ(std::string_view(copied, static_cast<std::size_t>(counter.copyTo(copied) - copied)), want);
        }
    }
}

}  // namespace
}  // namespace lirvano
