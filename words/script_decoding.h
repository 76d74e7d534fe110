#pragma once
// Real Unicode for words stored in a private transliteration: each stored code
// point becomes the letter that the row's font draws for it.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace lirvano::detail {

// The real character of every code point U+0000 ... U+00FF; code points above
// that are their own letter already.
using Decoding = std::array<char16_t, 256>;

extern const Decoding Orvik05rDecoding;
extern const Decoding Orvik05xDecoding;
extern const Decoding Orvik05gDecoding;
extern const Decoding Orvik08bDecoding;
// Esperanto is shown in an ordinary font, but writes ŭ as "û".
extern const Decoding EsperantoDecoding;

// Replaces every stored code point of the text by its real letter; a null
// decoding leaves the text as it is.
void decodeInPlace(const Decoding* decoding, std::u16string& text);

// A word that its decoded letters alone misspell, and how it is written.
struct Respelling {
    std::u16string_view plain;    // as decoded, letter by letter
    std::u16string_view written;  // as a native writer spells it
};

// The order of a row's respellings: shorter plain words first, words of one
// length in the order of their code units (mostly told apart by length alone).
constexpr bool plainOrder(std::u16string_view a, std::u16string_view b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// A table of respellings in plainOrder, for looking words up by halves; a
// row's source keeps whatever order reads best.
template <std::size_t N>
constexpr std::array<Respelling, N> inPlainOrder(const Respelling (&table)[N]) {
    std::array<Respelling, N> sorted{};
    for (std::size_t i = 0; i < N; ++i) {
        std::size_t k = i;
        for (; k > 0 && plainOrder(table[i].plain, sorted[k - 1].plain); --k) sorted[k] = sorted[k - 1];
        sorted[k] = table[i];
    }
    return sorted;
}

// The respellings of one row, for the words that need one, in plainOrder
// (made by inPlainOrder).
struct Respellings {
    const Respelling* first;
    std::size_t count;
};

// Greek is stored without its accents (the script font draws none): every
// word the Greek converter writes, with its monotonic accent.
extern const Respellings GreekAccents;

// Appends the text with every word (a run of characters above U+0020) that
// has a respelling replaced by it; blanks and other words stay. Null
// respellings leave the text as it is.
void appendRespelled(std::u16string& out, const Respellings* respellings, std::u16string_view text);

}  // namespace lirvano::detail
