// Every language, one line each, in the order of the window's language chooser:
//
//   LIRVANO_LANGUAGE(Name, code, English name, caption, decoding, respellings, standard)
//
// - Name: the language's pieces are NamePieces (its file's LIRVANO_PIECE_WORDS
//   or LIRVANO_GROUP_PIECES line);
// - code: its BCP 47 tag (a private-use tag for a row of no language);
// - caption: the chooser's caption, UTF-8, marked for the window's translators;
// - decoding: from the stored words to real letters, for the rows stored in a
//   script font's transliteration (script_decoding.h); nullptr: they are real
//   letters already;
// - respellings: words that the decoded letters alone misspell; nullptr: none;
// - standard: the pieces of the words as native readers write them; nullptr:
//   the classic words in real letters, with single blanks.
//
// This file is read once for each thing made of the rows (no include guard).
// clang-format off
LIRVANO_LANGUAGE(Russian, "ru", "Russian", LIRVANO_CAPTION("Languages", "русский"), &Orvik05rDecoding, nullptr, nullptr)
LIRVANO_LANGUAGE(Danish, "da", "Danish", LIRVANO_CAPTION("Languages", "датский"), nullptr, nullptr, &DanishStandardPieces)
LIRVANO_LANGUAGE(German, "de", "German", LIRVANO_CAPTION("Languages", "немецкий"), nullptr, nullptr, &GermanStandardPieces)
LIRVANO_LANGUAGE(Esperanto, "eo", "Esperanto", LIRVANO_CAPTION("Languages", "эсперанто"), &EsperantoDecoding, nullptr, &EsperantoStandardPieces)
LIRVANO_LANGUAGE(French, "fr", "French", LIRVANO_CAPTION("Languages", "французский"), nullptr, nullptr, &FrenchStandardPieces)
LIRVANO_LANGUAGE(Greek, "el", "Greek", LIRVANO_CAPTION("Languages", "греческий"), &Orvik05gDecoding, &GreekAccents, &GreekStandardPieces)
LIRVANO_LANGUAGE(Italian, "it", "Italian", LIRVANO_CAPTION("Languages", "итальянский"), nullptr, nullptr, &ItalianStandardPieces)
LIRVANO_LANGUAGE(Japanese, "ja", "Japanese", LIRVANO_CAPTION("Languages", "японский"), &Orvik08bDecoding, nullptr, &JapaneseStandardPieces)
LIRVANO_LANGUAGE(JapaneseRomaji, "ja-Latn", "Japanese (romaji)", LIRVANO_CAPTION("Languages", "японский пр."), nullptr, nullptr, nullptr)
LIRVANO_LANGUAGE(Latin, "la", "Latin", LIRVANO_CAPTION("Languages", "латинский"), nullptr, nullptr, nullptr)
LIRVANO_LANGUAGE(Dutch, "nl", "Dutch", LIRVANO_CAPTION("Languages", "голландский"), nullptr, nullptr, &DutchStandardPieces)
LIRVANO_LANGUAGE(LowGerman, "nds", "Low German", LIRVANO_CAPTION("Languages", "нижненемецкий"), nullptr, nullptr, nullptr)
LIRVANO_LANGUAGE(Polish, "pl", "Polish", LIRVANO_CAPTION("Languages", "польский"), &Orvik05xDecoding, nullptr, &PolishStandardPieces)
LIRVANO_LANGUAGE(English, "en", "English", LIRVANO_CAPTION("Languages", "английский"), nullptr, nullptr, &EnglishStandardPieces)
LIRVANO_LANGUAGE(Swedish, "sv", "Swedish", LIRVANO_CAPTION("Languages", "шведский язык"), nullptr, nullptr, &SwedishStandardPieces)
LIRVANO_LANGUAGE(Sorbian, "hsb", "Sorbian", LIRVANO_CAPTION("Languages", "лужицкий"), &Orvik05xDecoding, nullptr, nullptr)
LIRVANO_LANGUAGE(Spanish, "es", "Spanish", LIRVANO_CAPTION("Languages", "испанский"), nullptr, nullptr, &SpanishStandardPieces)
LIRVANO_LANGUAGE(Czech, "cs", "Czech", LIRVANO_CAPTION("Languages", "чешский"), &Orvik05xDecoding, nullptr, &CzechStandardPieces)
LIRVANO_LANGUAGE(Turkish, "tr", "Turkish", LIRVANO_CAPTION("Languages", "турецкий"), &Orvik05xDecoding, nullptr, &TurkishStandardPieces)
LIRVANO_LANGUAGE(Hungarian, "hu", "Hungarian", LIRVANO_CAPTION("Languages", "венгерский"), &Orvik05xDecoding, nullptr, &HungarianStandardPieces)
LIRVANO_LANGUAGE(DigitSyllable, "x-digsyl", "Digit syllables", LIRVANO_CAPTION("Languages", "язык ООН"), nullptr, nullptr, nullptr)
LIRVANO_LANGUAGE(German21, "de-x-order21", "German digit order", LIRVANO_CAPTION("Languages", "немецкий \"21\""), nullptr, nullptr, nullptr)
LIRVANO_LANGUAGE(Klingon, "tlh", "Klingon", LIRVANO_CAPTION("Languages", "клингон"), nullptr, nullptr, nullptr)
// clang-format on
