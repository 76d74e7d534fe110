#pragma once
// What the range boxes accept: a bound typed by the user, in the usual integer
// syntax, or in words of the chosen language.

#include <cstdint>
#include <optional>
#include <string_view>

#include <lirvano/words.h>

class QLineEdit;

namespace lirvano {

// Reads text with the usual integer syntax: leading blanks, an optional sign,
// then decimal digits or "$", "x", "X", "0x", "0X" and hexadecimal digits (a
// 32-bit pattern, at most eight significant digits), and nothing after them.
// Empty when the text is not such a number.
std::optional<std::int32_t> parseRangeBound(std::u16string_view text);

// The box's text as a bound: its number in the integer syntax, else the
// number whose words it is in `language` ("сто" is 100, "Twenty-One" 21),
// else 0 (which no range accepts, so the run puts its default in its place).
struct RangeBound {
    std::int32_t value;
    bool inWords;  // read as words: the box may show the digits instead
};
RangeBound readRangeBound(const QLineEdit& box, const Language& language);

}  // namespace lirvano
