#include "language_table.h"

#include "converters.h"
#include "script_decoding.h"

namespace lirvano {

// Rows in a script font decode through that font's map; rows in Verdana are
// real text already, except Esperanto's "û" for ŭ. The digit-syllable and the
// German digit-order rows have no language of their own: private-use tags.
// Greek's real letters take the accents its stored words cannot show.
const std::array<LanguageRow, LanguageCount> LanguageTable = {{
    {"ru", "Russian", "русский", RussianWords, "Orvik05r", 10, &Orvik05rDecoding, &RussianPieces, nullptr},
    {"da", "Danish", "датский", DanishWords, "Verdana", 10, nullptr, &DanishPieces, nullptr},
    {"de", "German", "немецкий", GermanWords, "Verdana", 10, nullptr, &GermanPieces, nullptr},
    {"eo", "Esperanto", "эсперанто", EsperantoWords, "Verdana", 10, &EsperantoDecoding, &EsperantoPieces, nullptr},
    {"fr", "French", "французский", FrenchWords, "Verdana", 10, nullptr, &FrenchPieces, nullptr},
    {"el", "Greek", "греческий", GreekWords, "Orvik05g", 10, &Orvik05gDecoding, &GreekPieces, &GreekAccents},
    {"it", "Italian", "итальянский", ItalianWords, "Verdana", 10, nullptr, &ItalianPieces, nullptr},
    {"ja", "Japanese", "японский", JapaneseWords, "Orvik08b", 9, &Orvik08bDecoding, &JapanesePieces, nullptr},
    {"ja-Latn", "Japanese (romaji)", "японский пр.", JapaneseRomajiWords, "Verdana", 10, nullptr, &JapaneseRomajiPieces, nullptr},
    {"la", "Latin", "латинский", LatinWords, "Verdana", 10, nullptr, &LatinPieces, nullptr},
    {"nl", "Dutch", "голландский", DutchWords, "Verdana", 10, nullptr, &DutchPieces, nullptr},
    {"nds", "Low German", "нижненемецкий", LowGermanWords, "Verdana", 10, nullptr, &LowGermanPieces, nullptr},
    {"pl", "Polish", "польский", PolishWords, "Orvik05x", 10, &Orvik05xDecoding, &PolishPieces, nullptr},
    {"en", "English", "английский", EnglishWords, "Verdana", 10, nullptr, &EnglishPieces, nullptr},
    {"sv", "Swedish", "шведский язык", SwedishWords, "Verdana", 10, nullptr, &SwedishPieces, nullptr},
    {"hsb", "Sorbian", "лужицкий", SorbianWords, "Orvik05x", 10, &Orvik05xDecoding, &SorbianPieces, nullptr},
    {"es", "Spanish", "испанский", SpanishWords, "Verdana", 10, nullptr, &SpanishPieces, nullptr},
    {"cs", "Czech", "чешский", CzechWords, "Orvik05x", 10, &Orvik05xDecoding, &CzechPieces, nullptr},
    {"tr", "Turkish", "турецкий", TurkishWords, "Orvik05x", 10, &Orvik05xDecoding, &TurkishPieces, nullptr},
    {"hu", "Hungarian", "венгерский", HungarianWords, "Orvik05x", 10, &Orvik05xDecoding, &HungarianPieces, nullptr},
    {"x-digsyl", "Digit syllables", "язык ООН", DigitSyllableWords, "Verdana", 10, nullptr, &DigitSyllablePieces, nullptr},
    {"de-x-order21", "German digit order", "немецкий \"21\"", German21Words, "Verdana", 10, nullptr, &German21Pieces, nullptr},
    {"tlh", "Klingon", "клингон", KlingonWords, "Verdana", 10, nullptr, &KlingonPieces, nullptr},
}};

std::u16string ToUnicode(std::size_t row, std::u16string_view text) {
    if (row >= LanguageTable.size()) return std::u16string(text);
    const LanguageRow& language = LanguageTable[row];
    return respelled(language.respellings, toUnicode(language.decoding, text));
}

}  // namespace lirvano
