#pragma once
// The words list's font for each language: the script font its stored words are
// written for, or Verdana.

#include <string_view>

namespace lirvano {

struct ListFont {
    const char* family;
    int pointSize;
};

// The font of a language's words, by its code ("ru", "ja", ...); Verdana at 10
// points for every language written in ordinary letters.
ListFont wordsListFont(std::string_view languageCode);

// Whether family is one of the script fonts the program carries.
bool isScriptFont(std::string_view family);

// Verdana is not packaged for Debian: the window asks for it by name and gets
// DejaVu Sans, its closest free relative. Call once, before the window is made.
void installFontSubstitutes();

}  // namespace lirvano
