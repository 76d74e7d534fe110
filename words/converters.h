#pragma once
// The number-words converters, one per language. Each is a WordConverter: it
// replaces `out` with the words of `n`. Every one accepts any signed 32-bit
// value and never reads a word table outside its bounds.

#include "word_converter.h"

namespace lirvano {

struct PieceWords;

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

// The same converters seen from the UTF-8 side (piece_table.h): their piece
// tables and the function that puts a number together from them.
extern const PieceWords RussianPieces;
extern const PieceWords DanishPieces;
extern const PieceWords GermanPieces;
extern const PieceWords EsperantoPieces;
extern const PieceWords FrenchPieces;
extern const PieceWords GreekPieces;
extern const PieceWords ItalianPieces;
extern const PieceWords JapanesePieces;
extern const PieceWords JapaneseRomajiPieces;
extern const PieceWords LatinPieces;
extern const PieceWords DutchPieces;
extern const PieceWords LowGermanPieces;
extern const PieceWords PolishPieces;
extern const PieceWords EnglishPieces;
extern const PieceWords SwedishPieces;
extern const PieceWords SorbianPieces;
extern const PieceWords SpanishPieces;
extern const PieceWords CzechPieces;
extern const PieceWords TurkishPieces;
extern const PieceWords HungarianPieces;
extern const PieceWords DigitSyllablePieces;
extern const PieceWords German21Pieces;
extern const PieceWords KlingonPieces;

}  // namespace lirvano
