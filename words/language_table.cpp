#include "language_table.h"

#include "converters.h"
#include "script_decoding.h"

namespace lirvano {

// Rows in a script font decode through that font's map; rows in Verdana are
// real text already, except Esperanto's "û" for ŭ. The digit-syllable and the
// German digit-order rows have no language of their own: private-use tags.
const std::array<LanguageRow, LanguageCount> LanguageTable = {{
    {"ru", "Russian", "русский", RussianWords, "Orvik05r", 10, &Orvik05rDecoding},
    {"da", "Danish", "датский", DanishWords, "Verdana", 10, nullptr},
    {"de", "German", "немецкий", GermanWords, "Verdana", 10, nullptr},
    {"eo", "Esperanto", "эсперанто", EsperantoWords, "Verdana", 10, &EsperantoDecoding},
    {"fr", "French", "французский", FrenchWords, "Verdana", 10, nullptr},
    {"el", "Greek", "греческий", GreekWords, "Orvik05g", 10, &Orvik05gDecoding},
    {"it", "Italian", "итальянский", ItalianWords, "Verdana", 10, nullptr},
    {"ja", "Japanese", "японский", JapaneseWords, "Orvik08b", 9, &Orvik08bDecoding},
    {"ja-Latn", "Japanese (romaji)", "японский пр.", JapaneseRomajiWords, "Verdana", 10, nullptr},
    {"la", "Latin", "латинский", LatinWords, "Verdana", 10, nullptr},
    {"nl", "Dutch", "голландский", DutchWords, "Verdana", 10, nullptr},
    {"nds", "Low German", "нижненемецкий", LowGermanWords, "Verdana", 10, nullptr},
    {"pl", "Polish", "польский", PolishWords, "Orvik05x", 10, &Orvik05xDecoding},
    {"en", "English", "английский", EnglishWords, "Verdana", 10, nullptr},
    {"sv", "Swedish", "шведский язык", SwedishWords, "Verdana", 10, nullptr},
    {"hsb", "Sorbian", "лужицкий", SorbianWords, "Orvik05x", 10, &Orvik05xDecoding},
    {"es", "Spanish", "испанский", SpanishWords, "Verdana", 10, nullptr},
    {"cs", "Czech", "чешский", CzechWords, "Orvik05x", 10, &Orvik05xDecoding},
    {"tr", "Turkish", "турецкий", TurkishWords, "Orvik05x", 10, &Orvik05xDecoding},
    {"hu", "Hungarian", "венгерский", HungarianWords, "Orvik05x", 10, &Orvik05xDecoding},
    {"x-digsyl", "Digit syllables", "язык ООН", DigitSyllableWords, "Verdana", 10, nullptr},
    {"de-x-order21", "German digit order", "немецкий \"21\"", German21Words, "Verdana", 10, nullptr},
    {"tlh", "Klingon", "клингон", KlingonWords, "Verdana", 10, nullptr},
}};

std::u16string ToUnicode(std::size_t row, std::u16string_view text) {
    return toUnicode(row < LanguageTable.size() ? LanguageTable[row].decoding : nullptr, text);
}

}  // namespace lirvano
