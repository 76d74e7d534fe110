#pragma once
// The decimal text of a number that counts up by one: each step changes the
// last digits in place (a carry now and then), so a long range is written
// without converting every number afresh.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lirvano::tool {

class DecimalCounter {
public:
    explicit DecimalCounter(std::int32_t value) noexcept {
        // The magnitude as unsigned, so that -2147483648 has one too.
        std::uint32_t magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
        first_ = Size;
        do {
            text_[--first_] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0) text_[--first_] = '-';
    }

    std::string_view text() const noexcept { return {text_ + first_, Size - first_}; }

    // value + 1; at most 2147483648 as text (which then stays the last value).
    void increment() noexcept {
        std::size_t i = Size - 1;
        if (text_[first_] != '-') {
            while (i >= first_ && text_[i] == '9') text_[i--] = '0';
            if (i < first_) {  // all nines: one digit more
                text_[--first_] = '1';
            } else {
                ++text_[i];
            }
            return;
        }
        // Negative: the magnitude goes down by one.
        while (text_[i] == '0') text_[i--] = '9';
        --text_[i];
        const std::size_t digits = first_ + 1;
        if (text_[digits] == '0') {
            if (Size - digits == 1) {
                ++first_;  // "-0" is 0
            } else {
                text_[digits] = '-';  // a leading zero goes, the sign moves onto it
                ++first_;
            }
        }
    }

private:
    static constexpr std::size_t Size = 12;  // "-2147483648" and one digit of carry
    char text_[Size];
    std::size_t first_;
};

}  // namespace lirvano::tool
