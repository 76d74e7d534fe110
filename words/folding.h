#pragma once
// Texts folded for reading: every character in its folded form
// (folding_table.h: no case, no accents), blanks, hyphens, commas and the
// like left out, so that two texts compare equal when a reader would take
// them for the same words. Each folded byte remembers where its character
// stood in the original, for naming a word that could not be read.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lirvano::detail {

// Lives on the stack; no allocation.
struct FoldedText {
    static constexpr std::size_t Capacity = 640;  // far more than the words of any number take

    // Bytes that may be read after the last: folding writes whole words of
    // them, and reading compares whole words; they are 0 after a fold.
    static constexpr std::size_t Padding = 32;  // reading looks at sixteen bytes at a time
    char bytes[Capacity + Padding];
    std::uint32_t from[Capacity + 1];    // where the character of each byte starts in the original; from[size]: its end
    bool wordStart[Capacity + Padding];  // the byte begins a word (nothing before it, or a blank, hyphen, comma, ...)
    std::size_t size = 0;
    // What was written besides the bytes: a lean fold leaves out `from` (all
    // that reading needs when the text reads) and, for rows without fillers,
    // `wordStart` too.
    bool hasWordStarts = true;
    bool hasFrom = true;

    std::string_view view() const { return std::string_view(bytes, size); }
};

enum class FoldStatus : unsigned char { Ok, NotUtf8, TooLong };

// Folds text into out. On NotUtf8, `at` is the first byte that is not well
// formed; on TooLong, the byte where the room ran out.
FoldStatus fold(std::string_view text, FoldedText& out, std::size_t& at);

// The same fold without `from`, and without `wordStart` unless asked for:
// the same bytes and status, for less work.
FoldStatus foldLean(std::string_view text, FoldedText& out, std::size_t& at, bool wordStarts);

// Whether text folds to exactly `folded`; stops at the first difference.
bool foldsTo(std::string_view text, std::string_view folded);

// Words a language may put in or leave out between the parts of a number
// ("and", "og", "y"), folded; and texts that read as others ("centouno" as
// "centuno"), folded. Both are a row's data (reading.cpp).
struct Alias {
    std::string_view from;
    std::string_view to;
};
constexpr std::size_t MaxAliases = 8;  // a row's, at most

// Leaves out every whole word of `text` (from a word start to the next one or
// the end) that is one of the fillers; whether it left out any.
bool dropFillers(FoldedText& text, const std::string_view* fillers, std::size_t count);

// Whether `text` (folded with word starts) holds any of the fillers as a
// whole word; whether it holds any alias' `from`.
bool holdsFillers(const FoldedText& text, const std::string_view* fillers, std::size_t count);
bool holdsAliases(std::string_view text, const Alias* aliases, std::size_t count);

// Replaces, left to right, every occurrence of an alias' `from` by its `to`
// (never longer); the replacement's bytes stand where `from` stood.
void applyAliases(FoldedText& text, const Alias* aliases, std::size_t count);

// Whether folded `text` with its aliases applied as above is `want`.
bool aliasedIs(std::string_view text, const Alias* aliases, std::size_t count, std::string_view want);

// Whether `text` (folded with word starts), with its words among `fillers`
// left out and its aliases then applied as above, is `want`: the same as
// dropFillers and applyAliases on a copy and comparing, without the copy
// unless a filler is left out, stopping at the first difference.
bool finishesAs(const FoldedText& text, const std::string_view* fillers, std::size_t fillerCount, const Alias* aliases,
                std::size_t aliasCount, std::string_view want);

// The code point of the UTF-8 at text[at] and its size; 0 for a byte that
// does not begin a well-formed character.
inline char32_t decodeUtf8(std::string_view text, std::size_t at, std::size_t& size) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        size = 1;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    size = length;
    return c;
}

}  // namespace lirvano::detail
