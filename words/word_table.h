#pragma once
// Helpers shared by the converters: constant word tables and UTF-8.
//
// Word tables hold their words as UTF-16 literals. Every word lies in
// U+0020 ... U+00FF (the Windows-1252 / Latin-1 range the script fonts are
// drawn for), so each code unit is the character the original single-byte
// table held, already widened.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lirvano::detail {

using Word = std::u16string_view;

// Looks up table[index]; an index outside the table yields the empty word, so
// a converter can never read past a table, whatever number it was given.
template <std::size_t N>
constexpr Word word(const Word (&table)[N], long long index) {
    return (index >= 0 && static_cast<unsigned long long>(index) < N) ? table[index] : Word{};
}

// Appends table[index] to out (nothing when the index is outside the table).
template <std::size_t N>
inline void appendWord(std::u16string& out, const Word (&table)[N], long long index) {
    out.append(word(table, index));
}

// The words a count of a scale word (thousand, million) takes with it, for a
// language that has a word of its own for one of them ("mille", "χίλιοι"):
// nothing for a count of 0, One for 1, else the count spelled by Spell, then
// Many.
template <void (*Spell)(std::int32_t, std::u16string&), const Word& One, const Word& Many>
void appendCounted(std::int32_t count, std::u16string& out) {
    if (count == 0) return;
    if (count == 1) {
        out += One;
        return;
    }
    Spell(count, out);
    out += Many;
}

// A group g (0 ... 999) as one piece: nothing for 0, else Before, the group's
// words by Group, then After (a scale word, a separator).
template <void (*Group)(int, std::u16string&), const Word& Before, const Word& After>
void appendGroupPiece(int g, std::u16string& out) {
    if (g == 0) return;
    out += Before;
    Group(g, out);
    out += After;
}

// Writes the UTF-8 of a BMP character (all a converter emits) at out, which
// has room for three bytes; returns how many it wrote.
inline std::size_t encodeUtf8(char16_t c, char* out) {
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    out[0] = static_cast<char>(0xE0 | (c >> 12));
    out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
}

}  // namespace lirvano::detail
