#pragma once
// The words list's font for each language: the script font its stored words are
// written for, or Verdana. Plain data (but ordinaryFamily, which needs Qt): the
// library's own checks read it too, to know which letters a row's font draws.

#include <string_view>

class QString;

namespace lirvano {

struct ListFont {
    const char* family;
    int pointSize;
};

struct LanguageFont {
    const char* code;  // as lirvano::Language::code
    ListFont font;
};

// The languages whose stored words are a transliteration that reads right only
// in its script font; Japanese draws its kanji a point smaller.
constexpr LanguageFont ScriptLanguages[] = {
    {"ru", {"Orvik05r", 10}},  {"el", {"Orvik05g", 10}}, {"ja", {"Orvik08b", 9}},  {"pl", {"Orvik05x", 10}},
    {"hsb", {"Orvik05x", 10}}, {"cs", {"Orvik05x", 10}}, {"tr", {"Orvik05x", 10}}, {"hu", {"Orvik05x", 10}},
};

// Every other language is written in ordinary letters.
constexpr ListFont OrdinaryFont = {"Verdana", 10};

// The font of a language's words, by its code ("ru", "ja", ...).
constexpr ListFont wordsListFont(std::string_view languageCode) {
    for (const LanguageFont& entry : ScriptLanguages)
        if (languageCode == entry.code) return entry.font;
    return OrdinaryFont;
}

// Whether family is one of the script fonts the program carries.
constexpr bool isScriptFont(std::string_view family) {
    for (const LanguageFont& entry : ScriptLanguages)
        if (family == entry.font.family) return true;
    return false;
}

// The family the window asks for where it writes in ordinary letters: Verdana
// where it is installed; elsewhere (Debian packages none) DejaVu Sans, its
// closest free relative, or the default family. Looked up once: asking for a
// family that is not there sends every font request through substitution and
// fallback.
QString ordinaryFamily();

}  // namespace lirvano
