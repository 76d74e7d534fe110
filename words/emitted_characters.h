#pragma once
// The characters a language row's words may hold: those its list font draws as
// a letter or a blank. Shared by the converter fuzz target and lirvano-sweep,
// which both hold every converter result against it.
//
// A script font ("Orvik...") draws as letters exactly the code points listed in
// the first column of its map file, resources/fonts/<font in lower case>.tsv,
// and the blank where the map lists U+0020. Verdana rows are real Latin-1 text:
// the letters, the blank, and the only three punctuation marks any converter
// writes: "-" (French compound tens, Japanese romaji), "'" (a letter in
// Klingon) and "," (between English groups).

#include <algorithm>
#include <bitset>
#include <cctype>
#include <cstddef>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lirvano::test {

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

// The source code points of a map file ("source_hex<TAB>target_hex<TAB>rows"
// after a header line; empty lines and "#" lines are skipped). Throws when the
// file cannot be read or a line is not of that form.
inline CharacterSet MapFileCharacters(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    CharacterSet set;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            if (line.rfind("source_hex", 0) == 0) continue;
        }
        const std::size_t tab = line.find('\t');
        const std::string hex = line.substr(0, tab);
        const bool wellFormed = tab != std::string::npos && hex.size() == 4 &&
                                std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c); });
        if (!wellFormed) throw std::runtime_error(path + ": cannot read the line '" + line + "'");
        set.set(std::stoul(hex, nullptr, 16));
    }
    return set;
}

// The set for a row's list font; fontDir holds the script fonts' map files.
// A font that is neither a script font nor Verdana draws nothing we know of,
// so its set is empty and every character of its words counts as foreign.
inline CharacterSet FontCharacters(std::string_view fontName, const std::string& fontDir) {
    if (fontName.substr(0, 5) == "Orvik") {
        std::string file(fontName);
        std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return std::tolower(c); });
        return MapFileCharacters(fontDir + "/" + file + ".tsv");
    }
    if (fontName == "Verdana") return VerdanaCharacters();
    return {};
}

// The position of the first character of text outside set, or npos.
inline std::size_t FirstForeignCharacter(const CharacterSet& set, std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!set.test(text[i])) return i;
    return std::u16string_view::npos;
}

}  // namespace lirvano::test
