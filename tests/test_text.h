#pragma once
// Test helpers: run a converter and show its result readably in failures.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "word_converter.h"
#include "word_table.h"

namespace lirvano::test {

// UTF-8 form of a converter result, so gtest prints it legibly.
inline std::string utf8(const std::u16string& s) {
    std::string r;
    appendUtf8(r, s);
    return r;
}

// Calls the converter with a string that holds junk first: a converter must
// replace its output, never append to it.
inline std::u16string convert(WordConverter f, std::int32_t n) {
    std::u16string out = u"12345 junk";
    f(n, out);
    return out;
}

struct WordCase {
    std::int32_t n;
    std::u16string words;
};

inline std::ostream& operator<<(std::ostream& os, const WordCase& c) {
    return os << c.n << " -> \"" << utf8(c.words) << "\"";
}

}  // namespace lirvano::test
