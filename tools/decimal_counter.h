#pragma once
// The decimal text of a number that counts up by one. Each step changes the
// last digit in place and carries only now and then, so a range of numbers is
// written out without formatting each one afresh (for a single number,
// std::to_chars does as well).
//
//     DecimalCounter digits(from);
//     for (std::int64_t n = from; n <= to; ++n, digits.increment())
//         out.append(digits.text());
//
// The text is kept in two 64-bit words, changed as whole words: a copy of all
// sixteen bytes right after a step then reads what the step wrote as it was
// written (a byte written alone and read back inside a wider load stalls the
// processor until the byte reaches the cache).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace lirvano {

class DecimalCounter {
public:
    // The most characters text() holds: "-2147483648".
    static constexpr std::size_t MaxChars = 11;
    // How many bytes copyTo writes.
    static constexpr std::size_t CopyBytes = 16;

    explicit DecimalCounter(std::int32_t value) noexcept {
        char text[CopyBytes] = {};
        // The magnitude as unsigned, so that -2147483648 has one too.
        std::uint32_t magnitude = static_cast<std::uint32_t>(value);
        if (value < 0) magnitude = 0u - magnitude;
        char digits[10];
        std::size_t count = 0;
        do {
            digits[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0) text[size_++] = '-';
        while (count > 0) text[size_++] = digits[--count];
        std::memcpy(words_, text, CopyBytes);
    }

    // The current value in decimal, '-' in front of a negative one.
    std::string_view text() const noexcept { return std::string_view(reinterpret_cast<const char*>(words_), size_); }

    // Writes text() at out and returns the end; out must have CopyBytes bytes
    // of room, which are copied whole (a fixed-size copy is a few moves, a
    // call to memcpy is not), those after the text's end being scratch.
    char* copyTo(char* out) const noexcept {
        std::memcpy(out, words_, CopyBytes);
        return out + size_;
    }

    // The value plus one. It may go past 2147483647 (a loop up to INT32_MAX
    // steps once more), and counts right up to 999,999,999,999.
    void increment() noexcept {
        const std::size_t last = size_ - 1;
        const unsigned digit = byteAt(last);
        const bool negative = byteAt(0) == '-';
        // Most steps change the last digit alone: one addition to its word.
        if (!negative && digit != '9') {
            words_[last / 8] += std::uint64_t{1} << shiftOf(last);
        } else if (negative && digit != '0' && !(size_ == 2 && digit == '1')) {
            words_[last / 8] -= std::uint64_t{1} << shiftOf(last);
        } else {
            carry(negative);
        }
    }

private:
    // Where byte i of the text sits in its word.
    static constexpr unsigned shiftOf(std::size_t i) noexcept {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        return static_cast<unsigned>(8 * (7 - i % 8));
#else
        return static_cast<unsigned>(8 * (i % 8));
#endif
    }

    unsigned byteAt(std::size_t i) const noexcept { return static_cast<unsigned>(words_[i / 8] >> shiftOf(i)) & 0xFFu; }

    // A step that carries, borrows or crosses zero, done on the bytes.
    void carry(bool negative) noexcept {
        char text[CopyBytes];
        std::memcpy(text, words_, CopyBytes);
        std::size_t i = size_ - 1;
        if (!negative) {
            while (text[i] == '9' && i > 0) text[i--] = '0';
            if (text[i] != '9') {
                ++text[i];
            } else {  // all nines: one digit more in front, "100...0"
                text[0] = '1';
                text[size_++] = '0';
            }
        } else if (size_ == 2 && text[1] == '1') {  // -1 + 1 is 0
            std::memset(text, 0, CopyBytes);
            text[0] = '0';
            size_ = 1;
        } else {
            while (text[i] == '0') text[i--] = '9';
            --text[i];
            if (text[1] == '0') {  // a leading zero goes
                std::memmove(text + 1, text + 2, size_ - 2);
                text[--size_] = '\0';
            }
        }
        std::memcpy(words_, text, CopyBytes);
    }

    std::uint64_t words_[2];  // the text from the first byte, zeros after it
    std::size_t size_ = 0;
};

}  // namespace lirvano
