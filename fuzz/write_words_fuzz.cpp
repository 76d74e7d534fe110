// writeWords and writeWordsUtf16 with buffers of the caller's size on every
// row and in both forms, for any 32-bit value (the first four input bytes, in
// the machine's byte order) and a buffer size chosen by the fifth byte around
// the words' own size: like std::to_chars each must succeed exactly when the
// words fit, write what appendWords gives (in UTF-16, the same characters),
// and never write past the buffer (each buffer is a heap block of its exact
// size, so AddressSanitizer sees any unit past it). Outside 1 ... 999,999,999
// both must refuse the number.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include <lirvano/words.h>

namespace {

[[noreturn]] void failure(const lirvano::Language& language, lirvano::Form form, std::int32_t n, std::size_t size,
                          const char* what) {
    std::fprintf(stderr, "writeWords(%s, %s, %d) in %zu units: %s\n", language.code,
                 form == lirvano::Form::Stored    ? "stored"
                 : form == lirvano::Form::Classic ? "classic"
                                                  : "standard",
                 n, size, what);
    std::abort();
}

lirvano::WordsResult writeIn(char* first, char* last, const lirvano::Language& language, std::int32_t n,
                             lirvano::Form form) {
    return lirvano::writeWords(first, last, language, n, form);
}
lirvano::Utf16WordsResult writeIn(char16_t* first, char16_t* last, const lirvano::Language& language, std::int32_t n,
                                  lirvano::Form form) {
    return lirvano::writeWordsUtf16(first, last, language, n, form);
}

// The UTF-16 of the library's UTF-8 (valid: its own tables).
std::u16string utf16Of(const std::string& utf8) {
    std::u16string units;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? b : b & (0x3Fu >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        if (c >= 0x10000) {
            units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(c));
        }
        i += length;
    }
    return units;
}

// Writes the words of n into a buffer of exactly `size` units (none at all:
// a null range) and holds the result against the expected words.
template <class Char>
void check(const lirvano::Language& language, lirvano::Form form, std::int32_t n,
           const std::basic_string<Char>& expected, std::size_t size, bool null) {
    const std::unique_ptr<Char[]> buffer(null ? nullptr : new Char[size]);
    Char* first = buffer.get();
    Char* last = null ? nullptr : first + size;
    const auto result = writeIn(first, last, language, n, form);
    if (!null && size >= expected.size()) {
        if (result.ec != std::errc()) failure(language, form, n, size, "refused words that fit");
        if (result.ptr != first + expected.size()) failure(language, form, n, size, "ends elsewhere");
        if (std::memcmp(first, expected.data(), expected.size() * sizeof(Char)) != 0)
            failure(language, form, n, size, "other words than appendWords");
    } else {
        if (result.ec != std::errc::value_too_large) failure(language, form, n, size, "took words that do not fit");
        if (result.ptr != last) failure(language, form, n, size, "a refusal that does not point at last");
    }
}

// Every size that tells: exact, one short, empty, null, and exact + offset.
template <class Char>
void checkSizes(const lirvano::Language& language, lirvano::Form form, std::int32_t n,
                const std::basic_string<Char>& expected, int offset) {
    const std::size_t exact = expected.size();
    check(language, form, n, expected, exact, false);
    if (exact > 0) check(language, form, n, expected, exact - 1, false);
    check(language, form, n, expected, 0, false);
    check(language, form, n, expected, 0, true);
    if (offset < 0 && static_cast<std::size_t>(-offset) > exact) return;
    check(language, form, n, expected, static_cast<std::size_t>(static_cast<long>(exact) + offset), false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(std::int32_t)) return 0;
    std::int32_t n;
    std::memcpy(&n, data, sizeof n);
    // -128 ... 127 bytes off the words' own size.
    const int offset = size > sizeof n ? static_cast<int>(static_cast<std::int8_t>(data[sizeof n])) : 0;

    for (const lirvano::Language& language : lirvano::languages()) {
        for (const lirvano::Form form : {lirvano::Form::Stored, lirvano::Form::Classic, lirvano::Form::Standard}) {
            if (n < lirvano::minNumber || n > lirvano::maxNumber) {
                char buffer[lirvano::maxWordsBytes];
                char16_t units[lirvano::maxWordsBytes];
                try {
                    lirvano::writeWords(buffer, buffer + sizeof buffer, language, n, form);
                    failure(language, form, n, sizeof buffer, "took a number outside the range");
                } catch (const std::out_of_range&) {
                }
                try {
                    lirvano::writeWordsUtf16(units, units + lirvano::maxWordsBytes, language, n, form);
                    failure(language, form, n, lirvano::maxWordsBytes, "took a number outside the range in UTF-16");
                } catch (const std::out_of_range&) {
                }
                continue;
            }
            std::string expected;
            lirvano::appendWords(expected, language, n, form);
            if (expected != lirvano::spell(language, n, form))
                failure(language, form, n, 0, "appendWords and spell differ");
            checkSizes(language, form, n, expected, offset);
            checkSizes(language, form, n, utf16Of(expected), offset);
        }
    }
    return 0;
}
