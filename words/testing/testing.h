#pragma once
// What the tests, fuzzers, benchmarks and lirvano-sweep see of the words
// beyond the public header: the words of a row straight from its pieces, in
// UTF-16, and small text helpers. Not part of the installed library.

#include <lirvano/words.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "script_decoding.h"

namespace lirvano::detail {

// The words of any 32-bit n in row `row`, put together from the row's UTF-16
// pieces as stored: the converter's own text, blanks kept.
std::u16string storedWords(std::size_t row, std::int32_t n);

// The same from its standard pieces (real letters, blanks kept); for a row
// without standard pieces of its own, its classic words as above.
std::u16string standardPiecesWords(std::size_t row, std::int32_t n);

// read(), by the search alone: every reading of the text is found, where the
// quicker ways read() tries first take the one they find, so a text that is
// the words of two numbers says so. lirvano-sweep --read proves with it that
// no number's words are, which is what lets read() take the quicker ways.
ReadResult readBySearch(const Language& language, std::string_view text);

// The number read() finds in a text written as this library or ICU writes it
// (soft hyphens aside) by the quickest way, the one that reads such a text
// without folding or searching it; none if that way does not read it (the
// others still may).
std::optional<std::int32_t> readAsWritten(const Language& language, std::string_view text);

// The text decoded letter by letter (toUnicode), or respelled word by word
// (respelled), as the library makes its real-letter tables.
std::u16string toUnicode(const Decoding* decoding, std::u16string_view text);
std::u16string respelled(const Respellings* respellings, std::u16string_view text);

// A row's stored words in real letters (blanks kept): decoded, then respelled.
std::u16string ToUnicode(std::size_t row, std::u16string_view text);

// The most bytes (wordsBound) or UTF-16 units (wordsBoundUtf16) the words of
// any 32-bit number take in a row and form, worked out from the row's pieces:
// every table's longest text, as often as one number takes texts from it.
std::size_t wordsBound(std::size_t row, Form form);
std::size_t wordsBoundUtf16(std::size_t row, Form form);

// Removes every leading and trailing character at or below U+0020; the inside
// of the text is left alone.
void trim(std::u16string& text);
std::u16string_view trimmed(std::u16string_view text);

// Appends the UTF-8 form of a text of BMP characters.
void appendUtf8(std::string& out, std::u16string_view text);

}  // namespace lirvano::detail
