#pragma once
// What the range boxes accept: a bound typed by the user, in the usual integer
// syntax.

#include <cstdint>
#include <optional>
#include <string_view>

class QLineEdit;

namespace lirvano {

// Reads text with the usual integer syntax: leading blanks, an optional sign,
// then decimal digits or "$", "x", "X", "0x", "0X" and hexadecimal digits (a
// 32-bit pattern, at most eight significant digits), and nothing after them.
// Empty when the text is not such a number.
std::optional<std::int32_t> parseRangeBound(std::u16string_view text);

// The box's text as a bound, or 0 when it is not a number (which no range
// accepts, so the run puts its default in its place).
std::int32_t readRangeBound(const QLineEdit& box);

}  // namespace lirvano
