#include "language_table.h"

#include "converters.h"

namespace lirvano {

const std::array<LanguageRow, LanguageCount> LanguageTable = {{
    {"русский", RussianWords, "Orvik05r", 10},
    {"датский", nullptr, "Verdana", 10},
    {"немецкий", GermanWords, "Verdana", 10},
    {"эсперанто", EsperantoWords, "Verdana", 10},
    {"французский", FrenchWords, "Verdana", 10},
    {"греческий", GreekWords, "Orvik05g", 10},
    {"итальянский", ItalianWords, "Verdana", 10},
    {"японский", JapaneseWords, "Orvik08b", 9},
    {"японский пр.", JapaneseRomajiWords, "Verdana", 10},
    {"латинский", LatinWords, "Verdana", 10},
    {"голландский", nullptr, "Verdana", 10},
    {"нижненемецкий", LowGermanWords, "Verdana", 10},
    {"польский", PolishWords, "Orvik05x", 10},
    {"английский", EnglishWords, "Verdana", 10},
    {"шведский язык", nullptr, "Verdana", 10},
    {"лужицкий", SorbianWords, "Orvik05x", 10},
    {"испанский", SpanishWords, "Verdana", 10},
    {"чешский", CzechWords, "Orvik05x", 10},
    {"турецкий", nullptr, "Orvik05x", 10},
    {"венгерский", nullptr, "Orvik05x", 10},
    {"язык ООН", nullptr, "Verdana", 10},
    {"немецкий \"21\"", German21Words, "Verdana", 10},
    {"клингон", nullptr, "Verdana", 10},
}};

}  // namespace lirvano
