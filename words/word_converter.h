#pragma once
// The common shape of every number-words converter.
//
// A converter takes a signed 32-bit number and replaces the output string as a
// whole with the number's words. Callers may hand in a string that still holds
// something else (the window passes the number's decimal text), so a converter
// never appends to what it was given.

#include <cstdint>
#include <string>

namespace lirvano {

using WordConverter = void (*)(std::int32_t n, std::u16string& out);

}  // namespace lirvano
