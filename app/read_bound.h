#pragma once
// Reading a range bound typed by the user.

#include <cstdint>
#include <optional>
#include <string_view>

namespace lirvano {

// Reads text with the usual integer syntax: leading blanks, an optional sign,
// then decimal digits or "$", "x", "X", "0x", "0X" and hexadecimal digits (a
// 32-bit pattern, at most eight significant digits), and nothing after them.
// Empty when the text is not such a number.
std::optional<std::int32_t> ParseInteger(std::u16string_view text);

}  // namespace lirvano
