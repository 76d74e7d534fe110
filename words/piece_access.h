#pragma once
// A row's UTF-8 pieces in one form, as the public functions put its words
// together from them: for the library's own readers of words (reading.cpp),
// which match texts against the same pieces.

#include <lirvano/words.h>

#include <cstddef>
#include <cstdint>

#include "piece_table.h"

namespace lirvano::detail {

struct Utf8Pieces {
    char* (*compose)(std::int32_t n, const Utf8PieceTable* tables, char* first, char* last);
    const Utf8PieceTable* tables;
    std::size_t count;
};

// The pieces of row `row` (0 ... LanguageCount - 1) in `form`, made on first
// use like the spelling's own; the words of n are compose(n, tables, ...),
// outer blanks kept.
Utf8Pieces utf8PiecesOf(std::size_t row, Form form);

// The form whose texts a row's words in `form` are: `form` itself, or the form
// that serves it too (the classic words of a row stored in real letters are
// the stored ones; standard words of a row without its own are the classic).
Form textFormOf(std::size_t row, Form form);

}  // namespace lirvano::detail
