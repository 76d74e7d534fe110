#include "language_table.h"

#include "converters.h"
#include "script_decoding.h"

namespace lirvano {

// Rows in a script font decode through that font's map; rows in Verdana are
// real text already, except Esperanto's "û" for ŭ. The digit-syllable and the
// German digit-order rows have no language of their own: private-use tags.
const std::array<LanguageRow, LanguageCount> LanguageTable = {{
    {"ru", "Russian", "русский", RussianWords, "Orvik05r", 10, &Orvik05rDecoding, &RussianPieces},
    {"da", "Danish", "датский", DanishWords, "Verdana", 10, nullptr, &DanishPieces},
    {"de", "German", "немецкий", GermanWords, "Verdana", 10, nullptr, &GermanPieces},
    {"eo", "Esperanto", "эсперанто", EsperantoWords, "Verdana", 10, &EsperantoDecoding, &EsperantoPieces},
    {"fr", "French", "французский", FrenchWords, "Verdana", 10, nullptr, &FrenchPieces},
    {"el", "Greek", "греческий", GreekWords, "Orvik05g", 10, &Orvik05gDecoding, &GreekPieces},
    {"it", "Italian", "итальянский", ItalianWords, "Verdana", 10, nullptr, &ItalianPieces},
    {"ja", "Japanese", "японский", JapaneseWords, "Orvik08b", 9, &Orvik08bDecoding, &JapanesePieces},
    {"ja-Latn", "Japanese (romaji)", "японский пр.", JapaneseRomajiWords, "Verdana", 10, nullptr, &JapaneseRomajiPieces},
    {"la", "Latin", "латинский", LatinWords, "Verdana", 10, nullptr, &LatinPieces},
    {"nl", "Dutch", "голландский", DutchWords, "Verdana", 10, nullptr, &DutchPieces},
    {"nds", "Low German", "нижненемецкий", LowGermanWords, "Verdana", 10, nullptr, &LowGermanPieces},
    {"pl", "Polish", "польский", PolishWords, "Orvik05x", 10, &Orvik05xDecoding, &PolishPieces},
    {"en", "English", "английский", EnglishWords, "Verdana", 10, nullptr, &EnglishPieces},
    {"sv", "Swedish", "шведский язык", SwedishWords, "Verdana", 10, nullptr, &SwedishPieces},
    {"hsb", "Sorbian", "лужицкий", SorbianWords, "Orvik05x", 10, &Orvik05xDecoding, &SorbianPieces},
    {"es", "Spanish", "испанский", SpanishWords, "Verdana", 10, nullptr, &SpanishPieces},
    {"cs", "Czech", "чешский", CzechWords, "Orvik05x", 10, &Orvik05xDecoding, &CzechPieces},
    {"tr", "Turkish", "турецкий", TurkishWords, "Orvik05x", 10, &Orvik05xDecoding, &TurkishPieces},
    {"hu", "Hungarian", "венгерский", HungarianWords, "Orvik05x", 10, &Orvik05xDecoding, &HungarianPieces},
    {"x-digsyl", "Digit syllables", "язык ООН", DigitSyllableWords, "Verdana", 10, nullptr, &DigitSyllablePieces},
    {"de-x-order21", "German digit order", "немецкий \"21\"", German21Words, "Verdana", 10, nullptr, &German21Pieces},
    {"tlh", "Klingon", "клингон", KlingonWords, "Verdana", 10, nullptr, &KlingonPieces},
}};

std::u16string ToUnicode(std::size_t row, std::u16string_view text) {
    return toUnicode(row < LanguageTable.size() ? LanguageTable[row].decoding : nullptr, text);
}

}  // namespace lirvano
