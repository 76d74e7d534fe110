#pragma once
// The characters a language row's words may hold: those its list font draws as
// a letter or a blank. Shared by the converter fuzz target and lirvano-sweep,
// which both hold every converter result against it.
//
// A script font ("Orvik...") draws as letters exactly the code points listed in
// the first column of its map file, resources/fonts/<font in lower case>.tsv
// (built into the library as its decoding), and the blank where the map lists
// U+0020. Verdana rows are real Latin-1 text:
// the letters, the blank, and the only three punctuation marks any converter
// writes: "-" (French compound tens, Japanese romaji), "'" (a letter in
// Klingon) and "," (between English groups).

#include <bitset>
#include <cstddef>
#include <string_view>

#include "language_table.h"
#include "script_decoding.h"
#include "script_decoding_maps.h"

namespace lirvano::detail {

using CharacterSet = std::bitset<0x10000>;

inline CharacterSet VerdanaCharacters() {
    CharacterSet set;
    for (char16_t c = u'A'; c <= u'Z'; ++c) set.set(c);
    for (char16_t c = u'a'; c <= u'z'; ++c) set.set(c);
    for (char16_t c = 0x00C0; c <= 0x00FF; ++c) set.set(c);
    set.reset(0x00D7);  // multiplication sign
    set.reset(0x00F7);  // division sign
    for (const char16_t c : {u' ', u'-', u'\'', u','}) set.set(c);
    return set;
}

// The code points a script font's map lists: those the font draws.
template <std::size_t N>
CharacterSet MapCharacters(const maps::MapEntry (&map)[N]) {
    CharacterSet set;
    for (const maps::MapEntry& e : map) set.set(e.stored);
    return set;
}

// The set for a row's stored words: its script font's, found by the row's
// decoding (each script font has one), or Verdana's.
inline CharacterSet StoredCharacters(std::size_t row) {
    const Decoding* decoding = LanguageTable[row].decoding;
    if (decoding == &Orvik05rDecoding) return MapCharacters(maps::Orvik05rMap);
    if (decoding == &Orvik05xDecoding) return MapCharacters(maps::Orvik05xMap);
    if (decoding == &Orvik05gDecoding) return MapCharacters(maps::Orvik05gMap);
    if (decoding == &Orvik08bDecoding) return MapCharacters(maps::Orvik08bMap);
    return VerdanaCharacters();
}

// The position of the first character of text outside set, or npos.
inline std::size_t FirstForeignCharacter(const CharacterSet& set, std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!set.test(text[i])) return i;
    return std::u16string_view::npos;
}

}  // namespace lirvano::detail
