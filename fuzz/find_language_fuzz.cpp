// findLanguage on any bytes, as lirvano-words hands it its LANGUAGE argument:
// no crash, a language it finds is one of languages() and the input names it
// (its code or English name in any ASCII case, its caption, or its row in
// decimal digits), and whenever the input names a language that way it is
// found.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <lirvano/words.h>

namespace {

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The value of a text of decimal digits (at most nine), or -1.
long digitsValue(std::string_view text) {
    if (text.empty() || text.size() > 9) return -1;
    long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool namesByText(std::string_view text, const lirvano::Language& language) {
    return equalIgnoringAsciiCase(text, language.code) || equalIgnoringAsciiCase(text, language.englishName) ||
           text == language.caption;
}

[[noreturn]] void failure(const char* what, std::string_view text) {
    std::fprintf(stderr, "findLanguage(\"%.*s\"): %s\n", static_cast<int>(text.size()), text.data(), what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const lirvano::Language* found = lirvano::findLanguage(text);
    const lirvano::LanguageList languages = lirvano::languages();
    const long digits = digitsValue(text);

    if (found != nullptr) {
        if (found->row < 0 || static_cast<std::size_t>(found->row) >= languages.size() ||
            found != &languages[static_cast<std::size_t>(found->row)])
            failure("found a language that is not one of languages()", text);
        if (!namesByText(text, *found) && digits != found->row) failure("found a language the text does not name", text);
    }
    for (const lirvano::Language& language : languages) {
        // The row as the chooser counts it: "0" ... "22", no leading zeros.
        const bool namesRow = digits == language.row && (text.size() == 1 || text[0] != '0');
        if ((namesByText(text, language) || namesRow) && found != &language)
            failure(found == nullptr ? "found nothing for a language's name" : "found another language", text);
    }
    return 0;
}
