#include "folding.h"

#include <array>
#include <cstring>

#include "folding_table.h"

namespace lirvano::detail {

namespace {

// Combining marks fold to nothing but do not part words: "e\u0301" is "é".
bool isMark(char32_t c) {
    return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x3099 || c == 0x309A;
}

// ASCII folded by one look-up: the folded byte, or 0 for a byte that parts
// words (controls, blanks, hyphen, comma, DEL).
constexpr std::array<unsigned char, 128> AsciiFold = [] {
    std::array<unsigned char, 128> table{};
    for (int c = 0x21; c < 0x7F; ++c) table[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    table['-'] = 0;
    table[','] = 0;
    table['`'] = '\'';
    return table;
}();

// The folding of a character that is not ASCII, or false when the bytes at
// text[i] are not well-formed UTF-8: `folded` and `size` are the character
// as it is unless the table has it.
inline bool foldOther(std::string_view text, std::size_t i, std::size_t& length, char32_t& c, const char*& folded,
                      std::size_t& size) {
    c = decodeUtf8(text, i, length);
    if (length == 0) return false;
    folded = text.data() + i;
    size = length;
    if (c < 0x10000) {
        const std::uint8_t page = FoldPage[c >> 8];
        const std::uint16_t entry = page == 0 ? 0 : FoldEntries[page][c & 0xFF];
        if (entry != 0) {
            size = static_cast<unsigned char>(FoldPool[entry]);
            folded = FoldPool + entry + 1;
        }
    }
    return true;
}

}  // namespace

template <bool WordStarts, bool From>
FoldStatus foldAs(std::string_view text, FoldedText& out, std::size_t& at) {
    out.hasWordStarts = WordStarts;
    out.hasFrom = From;
    std::size_t size = 0;
    bool startsWord = true;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t count = text.size();
    for (std::size_t i = 0; i < count;) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            const unsigned char c = AsciiFold[lead];
            if (c == 0) {
                startsWord = true;
            } else {
                if (size == FoldedText::Capacity) {
                    at = i;
                    return FoldStatus::TooLong;
                }
                out.bytes[size] = static_cast<char>(c);
                if (From) out.from[size] = static_cast<std::uint32_t>(i);
                if (WordStarts) out.wordStart[size] = startsWord;
                startsWord = false;
                ++size;
            }
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t c = 0;
        const char* folded = nullptr;
        std::size_t foldedSize = 0;
        if (!foldOther(text, i, length, c, folded, foldedSize)) {
            at = i;
            return FoldStatus::NotUtf8;
        }
        if (foldedSize == 0) {
            if (!isMark(c)) startsWord = true;
        } else {
            if (size + foldedSize > FoldedText::Capacity) {
                at = i;
                return FoldStatus::TooLong;
            }
            for (std::size_t k = 0; k < foldedSize; ++k) {
                out.bytes[size + k] = folded[k];
                if (From) out.from[size + k] = static_cast<std::uint32_t>(i);
                if (WordStarts) out.wordStart[size + k] = false;
            }
            if (WordStarts) out.wordStart[size] = startsWord;
            startsWord = false;
            size += foldedSize;
        }
        i += length;
    }
    out.size = size;
    if (From) out.from[size] = static_cast<std::uint32_t>(text.size());
    if (WordStarts) out.wordStart[size] = true;
    return FoldStatus::Ok;
}

FoldStatus fold(std::string_view text, FoldedText& out, std::size_t& at) { return foldAs<true, true>(text, out, at); }

FoldStatus foldLean(std::string_view text, FoldedText& out, std::size_t& at, bool wordStarts) {
    return wordStarts ? foldAs<true, false>(text, out, at) : foldAs<false, false>(text, out, at);
}

bool foldsTo(std::string_view text, std::string_view folded) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const char* want = folded.data();
    const std::size_t count = text.size();
    const std::size_t size = folded.size();
    std::size_t j = 0;
    for (std::size_t i = 0; i < count;) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            const unsigned char c = AsciiFold[lead];
            if (c == 0) continue;
            if (j == size || want[j] != static_cast<char>(c)) return false;
            ++j;
            continue;
        }
        std::size_t length = 0;
        char32_t c = 0;
        const char* f = nullptr;
        std::size_t n = 0;
        if (!foldOther(text, i, length, c, f, n)) return false;
        if (n > size - j) return false;
        for (std::size_t k = 0; k < n; ++k)
            if (want[j + k] != f[k]) return false;
        j += n;
        i += length;
    }
    return j == size;
}

namespace {

// The fillers that stand as whole words in text (which has its word starts),
// found by looking for their bytes (most texts hold none), in the order they
// stand: their first bytes and sizes; how many.
std::size_t fillerWords(const FoldedText& text, const std::string_view* fillers, std::size_t count, std::uint16_t* at,
                        std::uint16_t* length) {
    std::size_t found = 0;
    const std::string_view view = text.view();
    for (std::size_t f = 0; f < count; ++f) {
        const std::size_t size = fillers[f].size();
        for (std::size_t pos = view.find(fillers[f]); pos != std::string_view::npos;
             pos = view.find(fillers[f], pos + 1)) {
            bool whole = text.wordStart[pos] && text.wordStart[pos + size];  // wordStart[text.size] is true
            for (std::size_t k = pos + 1; k < pos + size && whole; ++k) whole = !text.wordStart[k];
            if (!whole) continue;
            std::size_t r = found;
            for (; r > 0 && at[r - 1] >= pos; --r)
                if (at[r - 1] == pos) break;
            if (r > 0 && at[r - 1] == pos) continue;
            for (std::size_t q = found; q > r; --q) at[q] = at[q - 1], length[q] = length[q - 1];
            at[r] = static_cast<std::uint16_t>(pos);
            length[r] = static_cast<std::uint16_t>(size);
            ++found;
        }
    }
    return found;
}

}  // namespace

bool dropFillers(FoldedText& text, const std::string_view* fillers, std::size_t count) {
    std::uint16_t at[FoldedText::Capacity];
    std::uint16_t length[FoldedText::Capacity];
    const std::size_t found = fillerWords(text, fillers, count, at, length);
    if (found == 0) return false;
    std::size_t kept = 0;
    std::size_t from = 0;
    const auto keep = [&](std::size_t first, std::size_t last) {
        if (first == kept) {
            kept += last - first;
            return;
        }
        std::memmove(text.bytes + kept, text.bytes + first, last - first);
        std::memmove(text.wordStart + kept, text.wordStart + first, last - first);
        if (text.hasFrom) std::memmove(text.from + kept, text.from + first, (last - first) * sizeof text.from[0]);
        kept += last - first;
    };
    for (std::size_t r = 0; r < found; ++r) {
        keep(from, at[r]);  // the next word still starts one
        from = at[r] + length[r];
    }
    keep(from, text.size);
    if (text.hasFrom) text.from[kept] = text.from[text.size];
    text.wordStart[kept] = true;
    text.size = kept;
    return true;
}

void applyAliases(FoldedText& text, const Alias* aliases, std::size_t count) {
    bool any = false;
    for (std::size_t a = 0; a < count && !any; ++a) any = text.view().find(aliases[a].from) != std::string_view::npos;
    if (!any) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < text.size;) {
        const Alias* found = nullptr;
        for (std::size_t a = 0; a < count && found == nullptr; ++a) {
            const std::string_view from = aliases[a].from;
            if (from.size() <= text.size - i && std::memcmp(text.bytes + i, from.data(), from.size()) == 0)
                found = &aliases[a];
        }
        if (found == nullptr) {
            text.bytes[kept] = text.bytes[i];
            if (text.hasFrom) text.from[kept] = text.from[i];
            if (text.hasWordStarts) text.wordStart[kept] = text.wordStart[i];
            ++kept, ++i;
            continue;
        }
        const std::uint32_t where = text.hasFrom ? text.from[i] : 0;
        const bool start = text.hasWordStarts && text.wordStart[i];
        const std::uint32_t lastFrom = text.hasFrom ? text.from[i + found->from.size() - 1] : 0;
        for (std::size_t k = 0; k < found->to.size(); ++k, ++kept) {
            text.bytes[kept] = found->to[k];
            if (text.hasFrom) text.from[kept] = k + 1 == found->to.size() ? lastFrom : where;
            if (text.hasWordStarts) text.wordStart[kept] = start && k == 0;
        }
        i += found->from.size();
    }
    if (text.hasFrom) text.from[kept] = text.from[text.size];
    if (text.hasWordStarts) text.wordStart[kept] = true;
    text.size = kept;
}

bool finishesAs(const FoldedText& text, const std::string_view* fillers, std::size_t fillerCount, const Alias* aliases,
                std::size_t aliasCount, std::string_view want) {
    const char* bytes = text.bytes;
    std::size_t size = text.size;
    std::uint16_t at[FoldedText::Capacity];
    std::uint16_t length[FoldedText::Capacity];
    const std::size_t found = fillerCount == 0 ? 0 : fillerWords(text, fillers, fillerCount, at, length);
    char kept[FoldedText::Capacity];
    if (found != 0) {
        std::size_t count = 0;
        std::size_t from = 0;
        for (std::size_t r = 0; r <= found; ++r) {
            const std::size_t to = r < found ? at[r] : text.size;
            std::memcpy(kept + count, text.bytes + from, to - from);
            count += to - from;
            if (r < found) from = at[r] + length[r];
        }
        bytes = kept;
        size = count;
    }
    if (aliasCount == 0) return std::string_view(bytes, size) == want;
    const char* wanted = want.data();
    const std::size_t wantSize = want.size();
    std::size_t j = 0;
    for (std::size_t i = 0; i < size;) {
        const Alias* alias = nullptr;
        for (std::size_t a = 0; a < aliasCount && alias == nullptr; ++a) {
            const std::string_view from = aliases[a].from;
            if (from.size() <= size - i && bytes[i] == from[0] && std::memcmp(bytes + i, from.data(), from.size()) == 0)
                alias = &aliases[a];
        }
        if (alias == nullptr) {
            if (j == wantSize || bytes[i] != wanted[j]) return false;
            ++i, ++j;
            continue;
        }
        const std::string_view to = alias->to;
        if (to.size() > wantSize - j || std::memcmp(wanted + j, to.data(), to.size()) != 0) return false;
        j += to.size();
        i += alias->from.size();
    }
    return j == wantSize;
}

}  // namespace lirvano::detail
