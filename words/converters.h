#pragma once
// The number-words converters, one per language. Each is a WordConverter: it
// replaces `out` with the words of `n`. Every one accepts any signed 32-bit
// value and never reads a word table outside its bounds.

#include "word_converter.h"

namespace lirvano {

void RussianWords(std::int32_t n, std::u16string& out);
void DanishWords(std::int32_t n, std::u16string& out);
void GermanWords(std::int32_t n, std::u16string& out);
void EsperantoWords(std::int32_t n, std::u16string& out);
void FrenchWords(std::int32_t n, std::u16string& out);
void GreekWords(std::int32_t n, std::u16string& out);
void ItalianWords(std::int32_t n, std::u16string& out);
void JapaneseWords(std::int32_t n, std::u16string& out);
void JapaneseRomajiWords(std::int32_t n, std::u16string& out);
void LatinWords(std::int32_t n, std::u16string& out);
void DutchWords(std::int32_t n, std::u16string& out);
void LowGermanWords(std::int32_t n, std::u16string& out);
void PolishWords(std::int32_t n, std::u16string& out);
void EnglishWords(std::int32_t n, std::u16string& out);
void SwedishWords(std::int32_t n, std::u16string& out);
void SorbianWords(std::int32_t n, std::u16string& out);
void SpanishWords(std::int32_t n, std::u16string& out);
void CzechWords(std::int32_t n, std::u16string& out);
void TurkishWords(std::int32_t n, std::u16string& out);
void HungarianWords(std::int32_t n, std::u16string& out);
void DigitSyllableWords(std::int32_t n, std::u16string& out);
void German21Words(std::int32_t n, std::u16string& out);
void KlingonWords(std::int32_t n, std::u16string& out);

}  // namespace lirvano
