#pragma once
// The decimal text of a number that counts up by one. Each step changes the
// last digit in place and carries only now and then, so a range of numbers is
// written out without formatting each one afresh (for a single number,
// std::to_chars does as well).
//
//     DecimalCounter digits(from);
//     for (std::int64_t n = from; n <= to; ++n, digits.increment())
//         out.append(digits.text());

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace lirvano {

class DecimalCounter {
public:
    // The most characters text() holds: "-2147483648".
    static constexpr std::size_t MaxChars = 11;

    explicit DecimalCounter(std::int32_t value) noexcept : negative_(value < 0) {
        // The magnitude as unsigned, so that -2147483648 has one too.
        std::uint32_t magnitude =
            negative_ ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
        first_ = Size;
        do {
            text_[--first_] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (negative_) text_[first_ - 1] = '-';
    }

    // The current value in decimal, '-' in front of a negative one.
    std::string_view text() const noexcept {
        const std::size_t first = negative_ ? first_ - 1 : first_;
        return std::string_view(text_ + first, Size - first);
    }

    // Writes text() at out and returns the end; out must have CopyBytes bytes
    // of room, which are copied whole (a fixed-size copy is a few moves, a
    // call to memcpy is not), those after the text's end being scratch.
    static constexpr std::size_t CopyBytes = 16;
    char* copyTo(char* out) const noexcept {
        const std::size_t first = negative_ ? first_ - 1 : first_;
        std::memcpy(out, text_ + first, CopyBytes);
        return out + (Size - first);
    }

    // The value plus one. It may go past 2147483647 (a loop up to INT32_MAX
    // steps once more), and counts right up to 999,999,999,999.
    void increment() noexcept {
        std::size_t i = Size - 1;
        if (!negative_) {
            while (text_[i] == '9') {
                text_[i] = '0';
                if (i == first_) {  // all nines: one digit more
                    text_[--first_] = '1';
                    return;
                }
                --i;
            }
            ++text_[i];
            return;
        }
        // Negative: the magnitude goes down by one.
        while (text_[i] == '0') text_[i--] = '9';
        --text_[i];
        if (text_[first_] == '0') {
            if (first_ == Size - 1) {
                negative_ = false;  // -1 + 1 is 0
            } else {
                ++first_;  // a leading zero goes; the sign moves up to the first digit left
                text_[first_ - 1] = '-';
            }
        }
    }

private:
    static constexpr std::size_t Size = 12;  // a sign and ten digits, or up to twelve digits
    char text_[Size + CopyBytes] = {};       // the text ends at Size; copyTo reads on
    std::size_t first_;  // the first digit
    bool negative_;
};

}  // namespace lirvano
