#pragma once
// The languages as plain data, one row each (language_rows.h), for the
// library's public API and its tests.

#include <array>
#include <cstddef>

#include "script_decoding.h"

namespace lirvano::detail {

struct PieceWords;

struct LanguageRow {
    const char* code;  // BCP 47
    const char* englishName;
    const char* caption;             // UTF-8, as shown in the window's language chooser
    const Decoding* decoding;        // from the stored words to real letters; null: they are real letters
    const Respellings* respellings;  // words that the decoded letters alone misspell; null: none
    const PieceWords* classic;       // the desktop program's own words, as stored
    const PieceWords* standard;      // as native readers write them; null: the classic real letters
};

#define LIRVANO_LANGUAGE(...) +1
constexpr std::size_t LanguageCount = 0
#include "language_rows.h"
    ;
#undef LIRVANO_LANGUAGE

extern const std::array<LanguageRow, LanguageCount> LanguageTable;

}  // namespace lirvano::detail
