// writeWords with buffers of the caller's size on every row and in both forms,
// for any 32-bit value (the first four input bytes, in the machine's byte
// order) and a buffer size chosen by the fifth byte around the words' own
// size: like std::to_chars it must succeed exactly when the words fit, write
// the bytes appendWords gives, and never write past the buffer (each buffer
// is a heap block of its exact size, so AddressSanitizer sees any byte past
// it). Outside 1 ... 999,999,999 it must refuse the number.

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
    std::fprintf(stderr, "writeWords(%s, %s, %d) in %zu bytes: %s\n", language.code,
                 form == lirvano::Form::Stored ? "stored" : "unicode", n, size, what);
    std::abort();
}

// Writes the words of n into a buffer of exactly `size` bytes (none at all:
// a null range) and holds the result against the expected words.
void check(const lirvano::Language& language, lirvano::Form form, std::int32_t n, const std::string& expected,
           std::size_t size, bool null) {
    const std::unique_ptr<char[]> buffer(null ? nullptr : new char[size]);
    char* first = buffer.get();
    char* last = null ? nullptr : first + size;
    const lirvano::WordsResult result = lirvano::writeWords(first, last, language, n, form);
    if (!null && size >= expected.size()) {
        if (result.ec != std::errc()) failure(language, form, n, size, "refused words that fit");
        if (result.ptr != first + expected.size()) failure(language, form, n, size, "ends elsewhere");
        if (std::memcmp(first, expected.data(), expected.size()) != 0)
            failure(language, form, n, size, "other words than appendWords");
    } else {
        if (result.ec != std::errc::value_too_large) failure(language, form, n, size, "took words that do not fit");
        if (result.ptr != last) failure(language, form, n, size, "a refusal that does not point at last");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(std::int32_t)) return 0;
    std::int32_t n;
    std::memcpy(&n, data, sizeof n);
    // -128 ... 127 bytes off the words' own size.
    const int offset = size > sizeof n ? static_cast<int>(static_cast<std::int8_t>(data[sizeof n])) : 0;

    for (const lirvano::Language& language : lirvano::languages()) {
        for (const lirvano::Form form : {lirvano::Form::Stored, lirvano::Form::Unicode}) {
            if (n < lirvano::minNumber || n > lirvano::maxNumber) {
                char buffer[lirvano::maxWordsBytes];
                try {
                    lirvano::writeWords(buffer, buffer + sizeof buffer, language, n, form);
                    failure(language, form, n, sizeof buffer, "took a number outside the range");
                } catch (const std::out_of_range&) {
                }
                continue;
            }
            std::string expected;
            lirvano::appendWords(expected, language, n, form);
            if (expected !=
                (form == lirvano::Form::Stored ? lirvano::spellStored(language, n) : lirvano::spell(language, n)))
                failure(language, form, n, 0, "appendWords and spell differ");
            const std::size_t exact = expected.size();
            check(language, form, n, expected, exact, false);
            if (exact > 0) check(language, form, n, expected, exact - 1, false);
            check(language, form, n, expected, 0, false);
            check(language, form, n, expected, 0, true);
            if (offset < 0 && static_cast<std::size_t>(-offset) > exact) continue;
            check(language, form, n, expected, static_cast<std::size_t>(static_cast<long>(exact) + offset), false);
        }
    }
    return 0;
}
