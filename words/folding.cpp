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

// Every two-byte character (U+0080 ... U+07FF: Latin accents, Greek,
// Cyrillic, the no-break space, the soft hyphen) folded by one look-up, by
// its code point: the folded bytes in the low three bytes, their number in
// bits 24-25, TwoByteMark for a mark that folds to nothing without parting
// words, TwoByteLong for a folding of more than three bytes (the table in full).
constexpr std::uint32_t TwoByteMark = 1u << 30;
constexpr std::uint32_t TwoByteLong = 1u << 31;

constexpr std::array<std::uint32_t, 0x800> TwoByteFold = [] {
    std::array<std::uint32_t, 0x800> table{};
    // What an overlong lead byte would find: not a character of its own.
    for (std::uint32_t c = 0; c < 0x80; ++c) table[c] = TwoByteLong;
    for (std::uint32_t c = 0x80; c < 0x800; ++c) {
        const std::uint8_t page = FoldPage[c >> 8];
        const std::uint16_t entry = page == 0 ? 0 : FoldEntries[page][c & 0xFF];
        if (entry == 0) {
            const std::uint32_t b0 = 0xC0 | (c >> 6);
            const std::uint32_t b1 = 0x80 | (c & 0x3F);
            table[c] = b0 | b1 << 8 | 2u << 24;
            continue;
        }
        const std::uint32_t size = static_cast<unsigned char>(FoldPool[entry]);
        if (size > 3) {
            table[c] = TwoByteLong;
            continue;
        }
        std::uint32_t v = size << 24;
        for (std::uint32_t k = 0; k < size; ++k)
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(FoldPool[entry + 1 + k])) << (8 * k);
        // Accents typed on their own, and the soft hyphen: a hint for breaking
        // a line inside a word ("otte\u00ADog\u00ADfyrre" is one word), seen as nothing.
        if (size == 0 && ((c >= 0x300 && c <= 0x36F) || c == 0xAD)) v |= TwoByteMark;
        table[c] = v;
    }
    return table;
}();

// The same entries found by a character's two bytes as they stand in a
// little-endian load, masked (the lead's low five bits, the second byte's low
// six bits eight bits up): one AND where the code point takes five
// operations. The loop over runs of two-byte characters looks up two a step.
constexpr std::uint32_t ByBytesMask = 0x3F1F;
constexpr std::array<std::uint32_t, ByBytesMask + 1> TwoByteFoldByBytes = [] {
    std::array<std::uint32_t, ByBytesMask + 1> table{};
    for (std::uint32_t lead = 0; lead < 0x20; ++lead)
        for (std::uint32_t low = 0; low < 0x40; ++low) table[low << 8 | lead] = TwoByteFold[lead << 6 | low];
    return table;
}();

// Eight bytes at once: how many of them, from the first, are ASCII letters,
// and all eight with capitals made small (x | 0x20 is the small letter of a
// letter either way). Each byte is worked on in its low seven bits, which
// never carry into the next.
constexpr std::uint64_t EveryByte(unsigned char b) { return 0x0101010101010101ull * b; }

inline std::uint64_t atLeast(std::uint64_t low7, unsigned char b) {  // 0x80 where the byte is >= b
    return (low7 + EveryByte(static_cast<unsigned char>(0x80 - b))) & EveryByte(0x80);
}

inline std::size_t leadingLetters(std::uint64_t x, std::uint64_t& small) {
    small = x | EveryByte(0x20);
    const std::uint64_t low7 = small & EveryByte(0x7F);
    const std::uint64_t letters = atLeast(low7, 'a') & ~atLeast(low7, 'z' + 1) & ~x;
    const std::uint64_t others = ~letters & EveryByte(0x80);
    return others == 0 ? 8 : static_cast<std::size_t>(__builtin_ctzll(others)) / 8;
}

// Four bytes, the first in the lowest.
inline std::uint32_t fourBytes(const unsigned char* p) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    std::uint32_t x;
    std::memcpy(&x, p, 4);
    return x;
#else
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
#endif
}

inline bool isLetter(unsigned char c) { return static_cast<unsigned char>((c | 0x20) - 'a') < 26; }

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

// Folds text into out, with word starts and where each byte came from only
// when asked (reading needs neither while a text reads): runs of ASCII
// letters eight bytes at a time, other ASCII and two-byte characters by one
// look-up each with few branches, the rest the long way.
template <bool WordStarts, bool From>
FoldStatus foldAs(std::string_view text, FoldedText& out, std::size_t& at) {
    out.hasWordStarts = WordStarts;
    out.hasFrom = From;
    std::size_t size = 0;
    bool startsWord = true;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t count = text.size();
    const auto cameFrom = [&](std::size_t first, std::size_t n, std::size_t i) {
        for (std::size_t k = 0; k < n; ++k) out.from[first + k] = static_cast<std::uint32_t>(i);
    };
    for (std::size_t i = 0; i < count;) {
        // Eight bytes at a time while they are ASCII letters, up to the
        // first that is not, capitals made small.
        if (isLetter(bytes[i]) && count - i >= 8 && size + 8 <= FoldedText::Capacity) {
            std::uint64_t x;
            std::memcpy(&x, bytes + i, 8);
            std::uint64_t small;
            const std::size_t k = leadingLetters(x, small);
            std::memcpy(out.bytes + size, &small, 8);
            if (WordStarts) {
                const std::uint64_t starts = startsWord ? 1 : 0;
                std::memcpy(out.wordStart + size, &starts, 8);
            }
            if (From)
                for (std::size_t j = 0; j < k; ++j) out.from[size + j] = static_cast<std::uint32_t>(i + j);
            size += k;
            i += k;
            startsWord = false;
            if (k == 8 || i == count) continue;
        }
        const unsigned char lead = bytes[i];
        if (!WordStarts && !From && lead >= 0xC0 && count - i >= 4) {
            // Two-byte characters, two at a time where they can be, and the
            // blanks between them, while the room is there for any folding:
            // Greek and Russian words not as written (in capitals, say) are
            // nothing else.
            const std::size_t before = i;
            for (const std::size_t last = count - 4; i <= last && size <= FoldedText::Capacity - 6;) {
                const std::uint32_t x = fourBytes(bytes + i);
                // Overlong leads (0xC0, 0xC1) find TwoByteLong and go the long way.
                const std::uint32_t v = TwoByteFoldByBytes[x & ByBytesMask];
                if ((x & 0xC0E0C0E0u) == 0x80C080C0u) {
                    const std::uint32_t w = TwoByteFoldByBytes[x >> 16 & ByBytesMask];
                    if (((v | w) & TwoByteLong) != 0) break;
                    // Each written whole, its count in the fourth byte: the
                    // next one writes over that, and the padding is cleared
                    // at the end.
                    std::memcpy(out.bytes + size, &v, 4);
                    size += v >> 24 & 3;
                    std::memcpy(out.bytes + size, &w, 4);
                    size += w >> 24 & 3;
                    i += 4;
                } else if ((x & 0xC0E0u) == 0x80C0u) {
                    if ((v & TwoByteLong) != 0) break;
                    std::memcpy(out.bytes + size, &v, 4);
                    size += v >> 24 & 3;
                    i += 2;
                } else if ((x & 0xFFu) == ' ') {
                    ++i;  // folds to nothing, and no word starts are kept
                } else {
                    break;
                }
            }
            if (i != before) continue;
        }
        if (lead < 0x80) {
            const unsigned char c = AsciiFold[lead];
            if (size == FoldedText::Capacity && c != 0) {
                at = i;
                return FoldStatus::TooLong;
            }
            out.bytes[size] = static_cast<char>(c);  // kept only when it counts
            if (WordStarts) out.wordStart[size] = startsWord;
            if (From) out.from[size] = static_cast<std::uint32_t>(i);
            size += c != 0;
            startsWord = c == 0;
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF && i + 1 < count && (bytes[i + 1] & 0xC0) == 0x80) {
            // A run of them at once: Greek and Cyrillic words are nothing else.
            std::uint32_t v = TwoByteFold[(lead & 0x1Fu) << 6 | (bytes[i + 1] & 0x3Fu)];
            if ((v & TwoByteLong) == 0) {
                for (;;) {
                    const std::size_t n = v >> 24 & 3;
                    if (size + n > FoldedText::Capacity) {
                        at = i;
                        return FoldStatus::TooLong;
                    }
                    const std::uint32_t folded = v & 0xFFFFFF;
                    std::memcpy(out.bytes + size, &folded, 4);
                    if (WordStarts) {
                        const std::uint32_t starts = startsWord ? 1 : 0;  // its first byte only
                        std::memcpy(out.wordStart + size, &starts, 4);
                    }
                    if (From) cameFrom(size, n, i);
                    size += n;
                    startsWord = n == 0 && (startsWord || (v & TwoByteMark) == 0);
                    i += 2;
                    if (i + 1 >= count) break;
                    const unsigned char next = bytes[i];
                    if (next < 0xC2 || next > 0xDF || (bytes[i + 1] & 0xC0) != 0x80) break;
                    v = TwoByteFold[(next & 0x1Fu) << 6 | (bytes[i + 1] & 0x3Fu)];
                    if ((v & TwoByteLong) != 0) break;
                }
                continue;
            }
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
                if (WordStarts) out.wordStart[size + k] = false;
            }
            if (WordStarts) out.wordStart[size] = startsWord;
            if (From) cameFrom(size, foldedSize, i);
            startsWord = false;
            size += foldedSize;
        }
        i += length;
    }
    out.size = size;
    std::memset(out.bytes + size, 0, FoldedText::Padding);
    if (From) out.from[size] = static_cast<std::uint32_t>(text.size());
    if (WordStarts) {
        out.wordStart[size] = true;
        std::memset(out.wordStart + size + 1, 0, FoldedText::Padding - 1);
    }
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
        if (lead >= 0xC2 && lead <= 0xDF && i + 1 < count && (bytes[i + 1] & 0xC0) == 0x80) {
            const std::uint32_t v = TwoByteFold[(lead & 0x1Fu) << 6 | (bytes[i + 1] & 0x3Fu)];
            if ((v & TwoByteLong) == 0) {
                const std::size_t n = v >> 24 & 3;
                if (n > size - j) return false;
                for (std::size_t k = 0; k < n; ++k)
                    if (want[j + k] != static_cast<char>(v >> (8 * k))) return false;
                j += n;
                i += 2;
                continue;
            }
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

bool holdsFillers(const FoldedText& text, const std::string_view* fillers, std::size_t count) {
    std::uint16_t at[FoldedText::Capacity];
    std::uint16_t length[FoldedText::Capacity];
    return count != 0 && fillerWords(text, fillers, count, at, length) != 0;
}

bool holdsAliases(std::string_view text, const Alias* aliases, std::size_t count) {
    for (std::size_t a = 0; a < count; ++a)
        if (text.find(aliases[a].from) != std::string_view::npos) return true;
    return false;
}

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

namespace {

// The aliases in a text from left to right: where each one's next
// occurrence is, looked for again only once the text has been read past it.
class AliasScan {
public:
    AliasScan(std::string_view text, const Alias* aliases, std::size_t count)
        : text_(text), aliases_(aliases), count_(count < MaxAliases ? count : MaxAliases) {
        for (std::size_t a = 0; a < count_; ++a) next_[a] = text.find(aliases[a].from);
    }

    // The first alias that begins at or after `from` (the first of them
    // where two begin at once), or null.
    const Alias* next(std::size_t from, std::size_t& at) {
        const Alias* found = nullptr;
        at = std::string_view::npos;
        for (std::size_t a = 0; a < count_; ++a) {
            if (next_[a] < from) next_[a] = text_.find(aliases_[a].from, from);
            if (next_[a] < at) at = next_[a], found = &aliases_[a];
        }
        return found;
    }

private:
    std::string_view text_;
    const Alias* aliases_;
    std::size_t count_;
    std::size_t next_[MaxAliases];
};

}  // namespace

void applyAliases(FoldedText& text, const Alias* aliases, std::size_t count) {
    std::size_t at = 0;
    AliasScan scan(text.view(), aliases, count);
    const Alias* found = scan.next(0, at);
    if (found == nullptr) return;
    std::size_t kept = at;  // what stands before the first alias stays where it is
    std::size_t i = at;
    while (found != nullptr) {
        if (at > i) {  // the bytes up to the alias, moved back
            std::memmove(text.bytes + kept, text.bytes + i, at - i);
            if (text.hasFrom) std::memmove(text.from + kept, text.from + i, (at - i) * sizeof text.from[0]);
            if (text.hasWordStarts) std::memmove(text.wordStart + kept, text.wordStart + i, at - i);
            kept += at - i;
        }
        const std::uint32_t where = text.hasFrom ? text.from[at] : 0;
        const bool start = text.hasWordStarts && text.wordStart[at];
        const std::uint32_t lastFrom = text.hasFrom ? text.from[at + found->from.size() - 1] : 0;
        for (std::size_t k = 0; k < found->to.size(); ++k, ++kept) {
            text.bytes[kept] = found->to[k];
            if (text.hasFrom) text.from[kept] = k + 1 == found->to.size() ? lastFrom : where;
            if (text.hasWordStarts) text.wordStart[kept] = start && k == 0;
        }
        i = at + found->from.size();
        found = scan.next(i, at);
    }
    const std::size_t rest = text.size - i;
    std::memmove(text.bytes + kept, text.bytes + i, rest);
    if (text.hasFrom) std::memmove(text.from + kept, text.from + i, rest * sizeof text.from[0]);
    if (text.hasWordStarts) std::memmove(text.wordStart + kept, text.wordStart + i, rest);
    kept += rest;
    if (text.hasFrom) text.from[kept] = text.from[text.size];
    if (text.hasWordStarts) text.wordStart[kept] = true;
    text.size = kept;
}

bool aliasedIs(std::string_view text, const Alias* aliases, std::size_t count, std::string_view want) {
    std::size_t i = 0;  // in text
    std::size_t j = 0;  // in want
    std::size_t at = 0;
    AliasScan scan(text, aliases, count);
    for (const Alias* alias = scan.next(0, at); alias != nullptr; alias = scan.next(i, at)) {
        const std::size_t same = at - i;
        if (want.size() - j < same + alias->to.size() || text.compare(i, same, want, j, same) != 0 ||
            want.compare(j + same, alias->to.size(), alias->to) != 0)
            return false;
        j += same + alias->to.size();
        i = at + alias->from.size();
    }
    return text.substr(i) == want.substr(j);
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
