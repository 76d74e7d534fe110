#include "language_table.h"

#include "converters.h"
#include "script_decoding.h"

namespace lirvano {

// Rows in a script font decode through that font's map; rows in Verdana are
// real text already, except Esperanto's "û" for ŭ.
const std::array<LanguageRow, LanguageCount> LanguageTable = {{
    {"русский", RussianWords, "Orvik05r", 10, &Orvik05rDecoding},
    {"датский", DanishWords, "Verdana", 10, nullptr},
    {"немецкий", GermanWords, "Verdana", 10, nullptr},
    {"эсперанто", EsperantoWords, "Verdana", 10, &EsperantoDecoding},
    {"французский", FrenchWords, "Verdana", 10, nullptr},
    {"греческий", GreekWords, "Orvik05g", 10, &Orvik05gDecoding},
    {"итальянский", ItalianWords, "Verdana", 10, nullptr},
    {"японский", JapaneseWords, "Orvik08b", 9, &Orvik08bDecoding},
    {"японский пр.", JapaneseRomajiWords, "Verdana", 10, nullptr},
    {"латинский", LatinWords, "Verdana", 10, nullptr},
    {"голландский", DutchWords, "Verdana", 10, nullptr},
    {"нижненемецкий", LowGermanWords, "Verdana", 10, nullptr},
    {"польский", PolishWords, "Orvik05x", 10, &Orvik05xDecoding},
    {"английский", EnglishWords, "Verdana", 10, nullptr},
    {"шведский язык", SwedishWords, "Verdana", 10, nullptr},
    {"лужицкий", SorbianWords, "Orvik05x", 10, &Orvik05xDecoding},
    {"испанский", SpanishWords, "Verdana", 10, nullptr},
    {"чешский", CzechWords, "Orvik05x", 10, &Orvik05xDecoding},
    {"турецкий", TurkishWords, "Orvik05x", 10, &Orvik05xDecoding},
    {"венгерский", HungarianWords, "Orvik05x", 10, &Orvik05xDecoding},
    {"язык ООН", DigitSyllableWords, "Verdana", 10, nullptr},
    {"немецкий \"21\"", German21Words, "Verdana", 10, nullptr},
    {"клингон", KlingonWords, "Verdana", 10, nullptr},
}};

std::u16string ToUnicode(std::size_t row, std::u16string_view text) {
    return toUnicode(row < LanguageTable.size() ? LanguageTable[row].decoding : nullptr, text);
}

}  // namespace lirvano
