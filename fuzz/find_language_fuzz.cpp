// findLanguage on any bytes, as lirvano-words hands it its LANGUAGE argument:
// no crash, and exactly the language a plainer reading of the text names, or
// none: its English name or caption in any case (Latin and Cyrillic), its row
// in decimal digits, or its code reached from a BCP 47 tag or POSIX locale
// name by leaving off subtags from the end.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include <lirvano/words.h>

namespace {

// The UTF-8 of one code point.
std::string utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// The code points of well-formed UTF-8 of the BMP (all our names are).
std::u32string codePoints(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : 3;
        char32_t c = length == 1 ? b : length == 2 ? (b & 0x1F) : (b & 0x0F);
        for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += c;
        i += length;
    }
    return out;
}

// A letter of our names in both cases: ASCII, and Cyrillic А ... я, Ѐ ... џ.
std::vector<char32_t> caseVariants(char32_t c) {
    if (c >= 'a' && c <= 'z') return {c, c - 0x20};
    if (c >= 'A' && c <= 'Z') return {c, c + 0x20};
    if (c >= 0x430 && c <= 0x44F) return {c, c - 0x20};
    if (c >= 0x410 && c <= 0x42F) return {c, c + 0x20};
    if (c >= 0x450 && c <= 0x45F) return {c, c - 0x50};
    if (c >= 0x400 && c <= 0x40F) return {c, c + 0x50};
    return {c};
}

// The text is the name, each letter in either case. UTF-8 codes no character
// two ways, so at most one case of a letter matches at each place.
bool sameIgnoringCase(std::string_view text, std::string_view name) {
    std::size_t at = 0;
    for (const char32_t c : codePoints(name)) {
        bool matched = false;
        for (const char32_t variant : caseVariants(c)) {
            const std::string bytes = utf8(variant);
            if (text.substr(at, bytes.size()) == bytes) {
                at += bytes.size();
                matched = true;
                break;
            }
        }
        if (!matched) return false;
    }
    return at == text.size();
}

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> parts(1);
    for (const char c : s) {
        if (c == '-' || c == '_') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// The row a tag or locale name names: the row of our private-use part, else
// the row whose code's subtags are the longest leading run of the tag's own;
// -1 for none or for no tag.
int rowByTag(const std::string& text) {
    static const std::regex locale("([A-Za-z0-9_-]+)(\\.[A-Za-z0-9_-]+)?(@[A-Za-z0-9_-]+)?");
    static const std::regex subtag("[A-Za-z0-9]{1,8}");
    static const std::regex firstSubtag("[A-Za-z]{2,3}|[xX]");
    std::smatch parts;
    if (!std::regex_match(text, parts, locale)) return -1;
    const std::vector<std::string> subtags = split(lower(parts[1].str()));
    for (const std::string& s : subtags)
        if (!std::regex_match(s, subtag)) return -1;
    if (!std::regex_match(subtags[0], firstSubtag)) return -1;
    // A private-use part of ours after a region or script names its row: the
    // language subtag with the first "x" and as many subtags after it as a
    // code has.
    const auto x = std::find(subtags.begin() + 1, subtags.end(), "x");
    if (x != subtags.end() && x != subtags.begin() + 1) {
        for (auto end = subtags.end(); end - x > 1; --end) {
            std::vector<std::string> wanted{subtags[0]};
            wanted.insert(wanted.end(), x, end);
            for (const lirvano::Language& language : lirvano::languages())
                if (split(lower(language.code)) == wanted) return language.row;
        }
    }
    int row = -1;
    std::size_t longest = 0;
    for (const lirvano::Language& language : lirvano::languages()) {
        const std::vector<std::string> code = split(lower(language.code));
        if (code.size() <= subtags.size() && code.size() > longest &&
            std::equal(code.begin(), code.end(), subtags.begin())) {
            row = language.row;
            longest = code.size();
        }
    }
    return row;
}

// The row the text names; -1 for none.
int namedRow(std::string_view text) {
    for (const lirvano::Language& language : lirvano::languages())
        if (sameIgnoringCase(text, language.englishName) || sameIgnoringCase(text, language.caption))
            return language.row;
    // "0" ... "22", and a leading zero on a single digit.
    if (!text.empty() && text.size() <= 2 && text.find_first_not_of("0123456789") == std::string_view::npos) {
        const int row = std::stoi(std::string(text));
        return row < static_cast<int>(lirvano::languages().size()) ? row : -1;
    }
    return rowByTag(std::string(text));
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
    if (found != nullptr && (found->row < 0 || static_cast<std::size_t>(found->row) >= languages.size() ||
                             found != &languages[static_cast<std::size_t>(found->row)]))
        failure("found a language that is not one of languages()", text);
    const int expected = namedRow(text);
    if (expected < 0 && found != nullptr) failure("found a language the text does not name", text);
    if (expected >= 0 && found == nullptr) failure("found nothing for a language's name", text);
    if (expected >= 0 && found->row != expected) failure("found another language", text);
    return 0;
}
