#pragma once
// Real Unicode for words stored in a private transliteration: each stored code
// point becomes the letter that the row's font draws for it.

#include <array>
#include <string>
#include <string_view>

namespace lirvano {

// The real character of every code point U+0000 ... U+00FF; code points above
// that are their own letter already.
using Decoding = std::array<char16_t, 256>;

extern const Decoding Orvik05rDecoding;
extern const Decoding Orvik05xDecoding;
extern const Decoding Orvik05gDecoding;
extern const Decoding Orvik08bDecoding;
// Esperanto is shown in an ordinary font, but writes ŭ as "û".
extern const Decoding EsperantoDecoding;

// The text with every stored code point replaced by its real letter; a null
// decoding leaves the text as it is.
std::u16string toUnicode(const Decoding* decoding, std::u16string_view text);

}  // namespace lirvano
