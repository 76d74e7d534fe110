#pragma once
// Test helpers: a row's stored words, shown readably in failures.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "language_table.h"
#include "testing.h"

namespace lirvano::test {

using detail::appendUtf8;

// UTF-8 form of a converter result, so gtest prints it legibly.
inline std::string utf8(const std::u16string& s) {
    std::string r;
    appendUtf8(r, s);
    return r;
}

// The stored words of n in the row whose code is `code`.
inline std::u16string convert(std::string_view code, std::int32_t n) {
    for (std::size_t row = 0; row < detail::LanguageTable.size(); ++row)
        if (code == detail::LanguageTable[row].code) return detail::storedWords(row, n);
    ADD_FAILURE() << "no row " << code;
    return u"";
}

struct WordCase {
    std::int32_t n;
    std::u16string words;
};

inline std::ostream& operator<<(std::ostream& os, const WordCase& c) {
    return os << c.n << " -> \"" << utf8(c.words) << "\"";
}

}  // namespace lirvano::test
