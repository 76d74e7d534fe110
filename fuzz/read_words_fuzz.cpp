// read on any text in any row: it never crashes, it reads as the search alone
// does (without the quicker ways it tries first), and whatever it accepts as n
// is n's words in one of the row's forms, folded the same way (case, accents,
// blanks, hyphens and commas; and, as words.h documents, the joining words a
// row may leave out and its other spellings, listed here once more as the
// yardstick). The first input byte picks the row (and, above the rows, every
// row at once through readAll); the rest is the text.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <lirvano/words.h>

#include "folding.h"
#include "testing.h"

namespace {

using lirvano::detail::Alias;
using lirvano::detail::FoldedText;

// Each row's joining words and other spellings, as words.h lists them.
struct Extra {
    std::string_view code;
    std::string_view filler;
    Alias aliases[3];
};
constexpr Extra Extras[] = {
    {"en", "and", {}},
    {"da", "og", {{"ethundrede", "enhundred"}, {"hundrede", "hundred"}}},
    {"nl", "en", {}},
    {"es", "y", {{"unomil", "unmil"}}},
    {"fr", "et", {}},
    {"la", "et", {}},
    {"de", "und", {}},
    {"nds", "un", {}},
    {"hsb", "a", {}},
    {"it", "", {{"centouno", "centuno"}, {"centootto", "centotto"}, {"centoottanta", "centottanta"}}},
};

const Extra* extraOf(const lirvano::Language& language) {
    for (const Extra& e : Extras)
        if (e.code == language.code) return &e;
    return nullptr;
}

// The text folded, with the joining words left out or not, the other
// spellings made the library's.
bool folded(const Extra* extra, std::string_view text, bool dropping, FoldedText& out) {
    std::size_t at = 0;
    if (lirvano::detail::fold(text, out, at) != lirvano::detail::FoldStatus::Ok) return false;
    if (extra == nullptr) return true;
    if (dropping && !extra->filler.empty()) lirvano::detail::dropFillers(out, &extra->filler, 1);
    std::size_t aliases = 0;
    while (aliases < std::size(extra->aliases) && !extra->aliases[aliases].from.empty()) ++aliases;
    lirvano::detail::applyAliases(out, extra->aliases, aliases);
    return true;
}

bool spellsBack(const lirvano::Language& language, std::string_view text, std::int32_t n) {
    const Extra* extra = extraOf(language);
    for (const bool dropping : {false, true}) {
        FoldedText input;
        if (!folded(extra, text, dropping, input)) return false;
        for (const lirvano::Form form : {lirvano::Form::Standard, lirvano::Form::Classic, lirvano::Form::Stored}) {
            FoldedText words;
            if (folded(extra, lirvano::spell(language, n, form), dropping, words) && words.view() == input.view())
                return true;
        }
    }
    return false;
}

[[noreturn]] void failure(const lirvano::Language& language, std::string_view text, const char* what) {
    std::fprintf(stderr, "read(%s, \"%.*s\"): %s\n", language.code, static_cast<int>(text.size()), text.data(), what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const lirvano::LanguageList languages = lirvano::languages();
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] >= languages.size()) {
        lirvano::Reading found[64];
        const std::size_t count = lirvano::readAll(text, found, std::size(found));
        if (count > languages.size()) failure(languages[0], text, "readAll found more rows than there are");
        for (std::size_t i = 0; i < count; ++i) {
            const lirvano::ReadResult r = lirvano::read(*found[i].language, text);
            if (!r || r.value != found[i].value) failure(*found[i].language, text, "readAll and read differ");
        }
        return 0;
    }
    const lirvano::Language& language = languages[data[0]];
    const lirvano::ReadResult r = lirvano::read(language, text);
    const lirvano::ReadResult searched = lirvano::detail::readBySearch(language, text);
    if (searched.error != r.error || searched.value != r.value || searched.offset != r.offset ||
        searched.length != r.length)
        failure(language, text, "read and the search alone differ");
    std::string message;
    lirvano::appendReadMessage(message, language, text, r);
    if (r.error == lirvano::ReadError::None || r.error == lirvano::ReadError::Ambiguous) {
        if (r.value < lirvano::minNumber || r.value > lirvano::maxNumber) failure(language, text, "out of range");
        if (!spellsBack(language, text, r.value)) failure(language, text, "accepted, but not the number's words");
    } else if (r.offset > text.size() || r.length > text.size() - r.offset) {
        failure(language, text, "the word named lies outside the text");
    }
    return 0;
}
