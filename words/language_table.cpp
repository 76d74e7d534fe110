#include "language_table.h"

#include "converters.h"
#include "script_decoding.h"

// A caption of the window's language chooser, written here once: lupdate reads
// this macro as QT_TRANSLATE_NOOP (cmake/translations.cmake) and so gives the
// window's translators every caption, in the context "Languages" where the
// window looks them up. To the library it is the caption itself.
#define LIRVANO_CAPTION(context, caption) caption

namespace lirvano {

// Rows in a script font decode through that font's map; rows in Verdana are
// real text already, except Esperanto's "û" for ŭ. The digit-syllable and the
// German digit-order rows have no language of their own: private-use tags.
// Greek's real letters take the accents its stored words cannot show.
const std::array<LanguageRow, LanguageCount> LanguageTable = {{
    {"ru", "Russian", LIRVANO_CAPTION("Languages", "русский"), RussianWords, &Orvik05rDecoding, &RussianPieces,
     nullptr},
    {"da", "Danish", LIRVANO_CAPTION("Languages", "датский"), DanishWords, nullptr, &DanishPieces, nullptr},
    {"de", "German", LIRVANO_CAPTION("Languages", "немецкий"), GermanWords, nullptr, &GermanPieces, nullptr},
    {"eo", "Esperanto", LIRVANO_CAPTION("Languages", "эсперанто"), EsperantoWords, &EsperantoDecoding, &EsperantoPieces,
     nullptr},
    {"fr", "French", LIRVANO_CAPTION("Languages", "французский"), FrenchWords, nullptr, &FrenchPieces, nullptr},
    {"el", "Greek", LIRVANO_CAPTION("Languages", "греческий"), GreekWords, &Orvik05gDecoding, &GreekPieces,
     &GreekAccents},
    {"it", "Italian", LIRVANO_CAPTION("Languages", "итальянский"), ItalianWords, nullptr, &ItalianPieces, nullptr},
    {"ja", "Japanese", LIRVANO_CAPTION("Languages", "японский"), JapaneseWords, &Orvik08bDecoding, &JapanesePieces,
     nullptr},
    {"ja-Latn", "Japanese (romaji)", LIRVANO_CAPTION("Languages", "японский пр."), JapaneseRomajiWords, nullptr,
     &JapaneseRomajiPieces, nullptr},
    {"la", "Latin", LIRVANO_CAPTION("Languages", "латинский"), LatinWords, nullptr, &LatinPieces, nullptr},
    {"nl", "Dutch", LIRVANO_CAPTION("Languages", "голландский"), DutchWords, nullptr, &DutchPieces, nullptr},
    {"nds", "Low German", LIRVANO_CAPTION("Languages", "нижненемецкий"), LowGermanWords, nullptr, &LowGermanPieces,
     nullptr},
    {"pl", "Polish", LIRVANO_CAPTION("Languages", "польский"), PolishWords, &Orvik05xDecoding, &PolishPieces, nullptr},
    {"en", "English", LIRVANO_CAPTION("Languages", "английский"), EnglishWords, nullptr, &EnglishPieces, nullptr},
    {"sv", "Swedish", LIRVANO_CAPTION("Languages", "шведский язык"), SwedishWords, nullptr, &SwedishPieces, nullptr},
    {"hsb", "Sorbian", LIRVANO_CAPTION("Languages", "лужицкий"), SorbianWords, &Orvik05xDecoding, &SorbianPieces,
     nullptr},
    {"es", "Spanish", LIRVANO_CAPTION("Languages", "испанский"), SpanishWords, nullptr, &SpanishPieces, nullptr},
    {"cs", "Czech", LIRVANO_CAPTION("Languages", "чешский"), CzechWords, &Orvik05xDecoding, &CzechPieces, nullptr},
    {"tr", "Turkish", LIRVANO_CAPTION("Languages", "турецкий"), TurkishWords, &Orvik05xDecoding, &TurkishPieces,
     nullptr},
    {"hu", "Hungarian", LIRVANO_CAPTION("Languages", "венгерский"), HungarianWords, &Orvik05xDecoding, &HungarianPieces,
     nullptr},
    {"x-digsyl", "Digit syllables", LIRVANO_CAPTION("Languages", "язык ООН"), DigitSyllableWords, nullptr,
     &DigitSyllablePieces, nullptr},
    {"de-x-order21", "German digit order", LIRVANO_CAPTION("Languages", "немецкий \"21\""), German21Words, nullptr,
     &German21Pieces, nullptr},
    {"tlh", "Klingon", LIRVANO_CAPTION("Languages", "клингон"), KlingonWords, nullptr, &KlingonPieces, nullptr},
}};

std::u16string ToUnicode(std::size_t row, std::u16string_view text) {
    if (row >= LanguageTable.size()) return std::u16string(text);
    const LanguageRow& language = LanguageTable[row];
    return respelled(language.respellings, toUnicode(language.decoding, text));
}

}  // namespace lirvano
