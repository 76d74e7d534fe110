#pragma once
// What the library's UTF-8 side knows beyond its public header, for the tests.

#include <lirvano/words.h>

#include <cstddef>

namespace lirvano {

// The most bytes the words of any 32-bit number take in row `row` and form
// `form`, worked out from the row's piece tables (every table's longest text,
// as often as one number takes texts from it).
std::size_t wordsBound(std::size_t row, Form form);
// The same in UTF-16 code units.
std::size_t wordsBoundUtf16(std::size_t row, Form form);

}  // namespace lirvano
