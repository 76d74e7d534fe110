#pragma once
// The words list's font for each language: the script font its stored words are
// written for (script_fonts.h), or Verdana.

#include <string_view>

#include "script_fonts.h"

class QString;

namespace lirvano {

struct ListFont {
    const char* family;
    int pointSize;
};

// Every language without a script font is written in ordinary letters.
constexpr ListFont OrdinaryFont = {"Verdana", 10};

// The font of a language's words, by its code ("ru", "ja", ...).
constexpr ListFont wordsListFont(std::string_view languageCode) {
    const ScriptFont* font = scriptFontOf(languageCode);
    return font != nullptr ? ListFont{font->family, font->pointSize} : OrdinaryFont;
}

// Whether family is one of the script fonts the program carries.
constexpr bool isScriptFont(std::string_view family) {
    for (const ScriptFont& font : ScriptFonts)
        if (family == font.family) return true;
    return false;
}

// The family the window asks for where it writes in ordinary letters: Verdana
// where it is installed; elsewhere (Debian packages none) DejaVu Sans, its
// closest free relative, or the default family. Looked up once: asking for a
// family that is not there sends every font request through substitution and
// fallback.
QString ordinaryFamily();

}  // namespace lirvano
