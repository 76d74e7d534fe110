#pragma once
// The languages in the order of the window's radio items: plain data, shared by
// the library's public API, the window and the tools. A language is one row here.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "script_decoding.h"
#include "word_converter.h"

namespace lirvano {

struct PieceWords;

struct LanguageRow {
    const char* code;  // BCP 47
    const char* englishName;
    const char* caption;  // UTF-8, as shown in the radio group
    WordConverter converter;
    const Decoding* decoding;        // from the stored words to real Unicode; null: they are already
    const PieceWords* pieces;        // the converter's pieces, for its UTF-8 and UTF-16 words
    const Respellings* respellings;  // words that the decoded letters alone misspell; null: none
};

constexpr std::size_t LanguageCount = 23;

extern const std::array<LanguageRow, LanguageCount> LanguageTable;

// A row's words in real Unicode (blanks kept): decoded, then respelled.
std::u16string ToUnicode(std::size_t row, std::u16string_view text);

}  // namespace lirvano
