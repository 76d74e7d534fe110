// parseRangeBound on any edit-box text, held against a second reading of the same
// syntax that shares nothing with it: string searches on an ASCII copy and the
// standard library's own number conversion.
//
// The input bytes are decoded as UTF-8, leniently: every well-formed sequence
// gives its UTF-16 code units (an encoded surrogate gives that lone surrogate,
// as a QString can hold one), every other byte gives U+FFFD. So the text can
// hold any BMP character, pairs and lone surrogates alike, and characters such
// as U+0130 or U+FF10 whose low byte is an ASCII digit.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "range_bound.h"

namespace {

std::u16string decodeUtf8(const std::uint8_t* data, std::size_t size) {
    std::u16string text;
    std::size_t i = 0;
    while (i < size) {
        const std::uint8_t lead = data[i];
        std::size_t length = 0;
        std::uint32_t c = 0;
        std::uint32_t lowest = 0;
        if (lead < 0x80) {
            length = 1, c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, c = lead & 0x1Fu, lowest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, c = lead & 0x0Fu, lowest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, c = lead & 0x07u, lowest = 0x10000;
        }
        bool wellFormed = length != 0 && i + length <= size;
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            wellFormed = (data[i + k] & 0xC0) == 0x80;
            c = (c << 6) | (data[i + k] & 0x3Fu);
        }
        wellFormed = wellFormed && c >= lowest && c <= 0x10FFFF;  // no overlong forms
        if (!wellFormed) {
            text += u'\uFFFD';
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            text += static_cast<char16_t>(c);
        }
        i += length;
    }
    return text;
}

// The syntax, read plainly: blanks, a sign, then decimal digits or a hex
// prefix and hex digits, nothing else. Decimal must lie in the int32 range;
// hex is a 32-bit pattern of at most eight significant digits, which the sign
// negates modulo 2^32.
std::optional<std::int32_t> referenceRead(std::u16string_view text) {
    std::string s;
    for (const char16_t c : text) {
        if (c > 0x7F) return std::nullopt;  // the syntax is ASCII only
        s += static_cast<char>(c);
    }
    std::size_t start = s.find_first_not_of(' ');
    if (start == std::string::npos) return std::nullopt;
    s.erase(0, start);

    const bool negative = s[0] == '-';
    if (s[0] == '+' || s[0] == '-') s.erase(0, 1);

    bool hex = false;
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (s.compare(0, prefix.size(), prefix) == 0) {
            hex = true;
            s.erase(0, prefix.size());
            break;
        }
    }
    if (s.empty() || s.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") != std::string::npos)
        return std::nullopt;
    s.erase(0, std::min(s.find_first_not_of('0'), s.size() - 1));  // keep at least one digit

    constexpr long long Two32 = 1LL << 32;
    constexpr long long Two31 = 1LL << 31;
    if (hex) {
        if (s.size() > 8) return std::nullopt;
        long long v = static_cast<long long>(std::stoull(s, nullptr, 16));
        if (negative) v = (Two32 - v) % Two32;
        return static_cast<std::int32_t>(v >= Two31 ? v - Two32 : v);
    }
    if (s.size() > 10) return std::nullopt;
    long long v = std::stoll(s);  // at most ten digits: no overflow
    if (negative) v = -v;
    if (v < -Two31 || v >= Two31) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

std::string show(const std::optional<std::int32_t>& v) { return v ? std::to_string(*v) : std::string("not a number"); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = decodeUtf8(data, size);
    const std::optional<std::int32_t> got = lirvano::parseRangeBound(text);
    const std::optional<std::int32_t> expected = referenceRead(text);
    if (got != expected) {
        std::fprintf(stderr, "parseRangeBound read %s, the reference %s; the text's code units:", show(got).c_str(),
                     show(expected).c_str());
        for (const char16_t c : text) std::fprintf(stderr, " %04X", static_cast<unsigned>(c));
        std::fprintf(stderr, "\n");
        std::abort();
    }
    return 0;
}
