#include "language_fonts.h"

#include <QFont>

namespace lirvano {
namespace {

struct LanguageFont {
    const char* code;
    ListFont font;
};

// The languages whose stored words are a transliteration that reads right only
// in its script font; Japanese draws its kanji a point smaller.
constexpr LanguageFont ScriptLanguages[] = {
    {"ru", {"Orvik05r", 10}},  {"el", {"Orvik05g", 10}},  {"ja", {"Orvik08b", 9}},
    {"pl", {"Orvik05x", 10}},  {"hsb", {"Orvik05x", 10}}, {"cs", {"Orvik05x", 10}},
    {"tr", {"Orvik05x", 10}},  {"hu", {"Orvik05x", 10}},
};

constexpr ListFont Ordinary = {"Verdana", 10};

}  // namespace

ListFont wordsListFont(std::string_view languageCode) {
    for (const LanguageFont& entry : ScriptLanguages)
        if (languageCode == entry.code) return entry.font;
    return Ordinary;
}

bool isScriptFont(std::string_view family) {
    for (const LanguageFont& entry : ScriptLanguages)
        if (family == entry.font.family) return true;
    return false;
}

void installFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

}  // namespace lirvano
