#pragma once
// Finding a row's pieces by their whole text, for reading words as written
// (reading.cpp): where a text's pieces end is told by the few endings the
// pieces of each table share (" million", "тысяча", "万"), found in a pass
// over the text sixteen bytes at a time; each span between two such ends is
// then one look-up of its bytes, where walking a trie of the pieces takes a
// dependent load at every byte where two pieces part.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Thirty-two bytes at a time where the processor has AVX2 (chosen as the
// program runs: the library is built for any x86-64).
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define LIRVANO_WIDE_MARKS 1
#endif

#include "reading_trie.h"

namespace lirvano::detail {

// The bytes a text searched here must have readable after its end (their
// values do not matter): a block of 32 loaded at its last byte.
constexpr std::size_t SpanPadding = 32;

// A text's hash: each eight bytes mixed in by XOR and a multiplication by an
// odd number, each a bijection, so that two texts of a size that differ
// within one run of eight bytes never share a hash (others only by chance);
// the high bits are folded down once at the end, for the table's slots.
inline std::uint64_t spanHash(const char* text, std::size_t size) {
    constexpr std::uint64_t mix = 0xBF58476D1CE4E5B9ull;
    std::uint64_t h = (size + 1) * 0x9E3779B97F4A7C15ull;
    std::uint64_t x;
    std::size_t k = 0;
    for (; k + 8 <= size; k += 8) {
        std::memcpy(&x, text + k, 8);
        h = (h ^ x) * mix;
    }
    if (k < size) {
        std::memcpy(&x, text + k, 8);
        x &= ~std::uint64_t{0} >> (64 - 8 * (size - k));
        h = (h ^ x) * mix;
    }
    return h ^ h >> 29;
}

// The pieces of a row by their texts: an open-addressing table of the
// distinct texts, each with the terminals of the pieces written so.
class SpanIndex {
public:
    // Pieces are added in the order their terminals are to be tried.
    void add(std::string_view text, Terminal terminal) {
        added_.push_back(
            Added{static_cast<std::uint32_t>(keys_.size()), static_cast<std::uint32_t>(text.size()), terminal});
        keys_ += text;
    }

    void seal() {
        keys_.append(SpanPadding, '\0');
        std::size_t slots = 16;
        while (slots < 2 * added_.size()) slots *= 2;
        mask_ = slots - 1;
        slots_.assign(slots, 0);
        // Each distinct text once, in the table; the terminals of each text
        // side by side, in the order added.
        std::vector<std::uint32_t> entryOf(added_.size());
        for (std::size_t a = 0; a < added_.size(); ++a) {
            const Added& piece = added_[a];
            const char* text = keys_.data() + piece.key;
            const std::uint64_t hash = spanHash(text, piece.size);
            std::size_t s = hash & mask_;
            for (; slots_[s] != 0; s = (s + 1) & mask_) {
                const Entry& e = entries_[entryIn(slots_[s])];
                if (e.hash == hash && e.size == piece.size && std::memcmp(keys_.data() + e.key, text, e.size) == 0)
                    break;
            }
            if (slots_[s] == 0) {
                entries_.push_back(Entry{hash, piece.key, piece.size, 0, 0});
                slots_[s] = (hash & TagBits) | entries_.size();
                longest_ = std::max<std::size_t>(longest_, piece.size);
            }
            entryOf[a] = static_cast<std::uint32_t>(entryIn(slots_[s]));
            ++entries_[entryOf[a]].last;
        }
        std::uint32_t first = 0;
        for (Entry& e : entries_) {
            e.first = first;
            first += e.last;
            e.last = e.first;
        }
        terminals_.resize(added_.size());
        for (std::size_t a = 0; a < added_.size(); ++a) terminals_[entries_[entryOf[a]].last++] = added_[a].terminal;
        added_ = {};
        keys_ = {};  // a text is found by its size and hash from now on
    }

    bool empty() const { return entries_.empty(); }
    // The size of the longest text.
    std::size_t longest() const { return longest_; }

    // The terminals of the pieces written as the `size` bytes at `text`
    // (SpanPadding readable after them), or an empty range. A text is known
    // by its size and hash alone: whoever takes its pieces confirms the
    // whole words they make byte for byte, so the bytes are not compared
    // twice, and a text that merely shares a piece's hash would cost one
    // try that is not confirmed.
    const Terminal* find(const char* text, std::size_t size, const Terminal*& end) const {
        end = nullptr;
        if (size > longest_) return nullptr;
        const std::uint64_t hash = spanHash(text, size);
        // The slots hold the hash's high half: a slot of another text is
        // passed over without a load of its entry.
        for (std::size_t s = hash & mask_; slots_[s] != 0; s = (s + 1) & mask_) {
            if (((slots_[s] ^ hash) & TagBits) != 0) continue;
            const Entry& e = entries_[entryIn(slots_[s])];
            if (e.hash == hash && e.size == size) {
                end = terminals_.data() + e.last;
                return terminals_.data() + e.first;
            }
        }
        return nullptr;
    }

private:
    struct Added {
        std::uint32_t key;  // its bytes in keys_
        std::uint32_t size;
        Terminal terminal;
    };
    struct Entry {
        std::uint64_t hash;
        std::uint32_t key;  // its bytes in keys_, while building
        std::uint32_t size;
        std::uint32_t first;  // its terminals: [first, last) in terminals_
        std::uint32_t last;
    };
    std::vector<Added> added_;  // while building
    std::vector<Entry> entries_;
    static constexpr std::uint64_t TagBits = 0xFFFFFFFF00000000ull;
    static std::size_t entryIn(std::uint64_t slot) { return (slot & ~TagBits) - 1; }

    std::vector<std::uint64_t> slots_;  // the hash's high half and entry + 1; 0: empty
    std::size_t mask_ = 0;
    std::size_t longest_ = 0;
    std::string keys_;  // while building: every text added, back to back (a text added again stays unused)
    std::vector<Terminal> terminals_;
};

// An ending that the pieces of a table share: its last `size` (1 to 8)
// bytes, of which those in `keep` are compared: all, or all but the last
// (made with `anyLast`: " milion" followed by "e" or "i", one pass over a
// text where two would be needed). It is looked for by two of its bytes
// first: the one at `probe`, the first that does not begin a character of
// several bytes (such a byte begins every letter of Greek or Russian words),
// and the one at `check`, the last that is compared and does not begin one
// either where there is such a byte after `probe`.
struct PieceEnding {
    // Both bytes stand sixteen times over, ready to be compared with a block.
    alignas(16) char probeBytes[16];
    alignas(16) char checkBytes[16];
    std::uint64_t bytes;
    std::uint64_t keep;  // the bytes compared
    std::uint8_t size;
    std::uint8_t probe;
    std::uint8_t check;
};

inline PieceEnding pieceEnding(std::string_view end, bool anyLast = false) {
    PieceEnding e{};
    e.size = static_cast<std::uint8_t>(end.size());
    std::memcpy(&e.bytes, end.data(), end.size());
    const std::size_t compared = anyLast ? end.size() - 1 : end.size();
    e.keep = compared == 0 ? 0 : ~std::uint64_t{0} >> (64 - 8 * compared);
    e.bytes &= e.keep;
    const auto leads = [&](std::size_t k) { return (static_cast<unsigned char>(end[k]) & 0xC0) == 0xC0; };
    while (std::size_t{e.probe} + 1 < compared && leads(e.probe)) ++e.probe;
    e.check = static_cast<std::uint8_t>(compared == 0 ? 0 : compared - 1);
    while (e.check > e.probe + 1 && leads(e.check)) --e.check;
    std::memset(e.probeBytes, end[e.probe], 16);
    std::memset(e.checkBytes, end[e.check], 16);
    return e;
}

// The endings of a table's pieces for finding where they end in a text: of
// the lengths (at most 8 bytes) at which the pieces end in at most
// MaxEndings kinds, the one with the fewest kinds, as each is looked for in
// a pass of its own, and of those the longest, which is found less often
// inside a piece; but no shorter than five bytes where it need not be. Kinds
// of five bytes or more that differ in their last byte alone are one kind.
// None when even their last bytes are more varied than that.
constexpr std::size_t MaxEndings = 4;

inline std::vector<PieceEnding> endingsOf(const std::vector<std::string_view>& pieces) {
    std::size_t shortest = 8;
    for (const std::string_view p : pieces) shortest = std::min(shortest, p.size());
    // Each kind by its bytes but the last, and whether others differ there,
    // where at least four bytes are left to compare.
    struct Kind {
        std::string_view end;
        bool anyLast;
    };
    std::vector<Kind> best;
    for (std::size_t m = shortest; m >= 1; --m) {
        std::vector<Kind> ends;
        for (const std::string_view p : pieces) {
            const std::string_view end = p.substr(p.size() - m);
            const std::size_t compared = m >= 5 ? m - 1 : m;
            const auto same = std::find_if(ends.begin(), ends.end(), [&](const Kind& k) {
                return k.end.substr(0, compared) == end.substr(0, compared);
            });
            if (same == ends.end()) {
                ends.push_back(Kind{end, false});
            } else if (same->end != end) {
                same->anyLast = true;
            }
            if (ends.size() > MaxEndings) break;
        }
        if (ends.size() <= MaxEndings && (best.empty() || ends.size() < best.size())) best = ends;
        if (!best.empty() && m <= 5) break;
    }
    std::vector<PieceEnding> endings;
    for (const Kind& kind : best) endings.push_back(pieceEnding(kind.end, kind.anyLast));
    return endings;
}

// Marks in `ends` where ending e ends if it begins at `at` of the text (eight
// bytes readable there): a place both of its filter bytes picked.
[[gnu::always_inline]] inline void markIfEnds(const PieceEnding& e, const char* text, std::size_t at,
                                              std::uint64_t* ends) {
    std::uint64_t x;
    std::memcpy(&x, text + at, 8);
    if (((x ^ e.bytes) & e.keep) == 0) {
        const std::size_t end = at + e.size;
        ends[end / 64] |= std::uint64_t{1} << (end % 64);
    }
}

// Marks in `ends` (a bit per byte of the text, cleared by the caller for
// size + 1 bits) every place where one of the endings ends in the text.
inline void markEndings(const PieceEnding* endings, std::size_t count, const char* text, std::size_t size,
                        std::uint64_t* ends) {
    for (std::size_t k = 0; k < count; ++k) {
        const PieceEnding& e = endings[k];
        if (e.size > size) continue;
        const std::size_t starts = size - e.size + 1;  // where it may begin
#if defined(__SSE2__)
        const __m128i first = _mm_load_si128(reinterpret_cast<const __m128i*>(e.probeBytes));
        const __m128i last = _mm_load_si128(reinterpret_cast<const __m128i*>(e.checkBytes));
        for (std::size_t at = 0; at < starts; at += 16) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at + e.probe));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at + e.check));
            unsigned bits = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
            if (starts - at < 16) bits &= (1u << (starts - at)) - 1;
            for (; bits != 0; bits &= bits - 1)
                markIfEnds(e, text, at + static_cast<std::size_t>(__builtin_ctz(bits)), ends);
        }
#else
        for (std::size_t at = 0; at < starts; ++at) markIfEnds(e, text, at, ends);
#endif
    }
}

#if defined(LIRVANO_WIDE_MARKS)
// markEndings() thirty-two bytes at a time; only where wideMarks().
__attribute__((target("avx2"))) inline void markEndingsWide(const PieceEnding* endings, std::size_t count,
                                                            const char* text, std::size_t size, std::uint64_t* ends) {
    for (std::size_t k = 0; k < count; ++k) {
        const PieceEnding& e = endings[k];
        if (e.size > size) continue;
        const std::size_t starts = size - e.size + 1;  // where it may begin
        const __m256i first =
            _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(e.probeBytes)));
        const __m256i last =
            _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(e.checkBytes)));
        for (std::size_t at = 0; at < starts; at += 32) {
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + at + e.probe));
            const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + at + e.check));
            unsigned bits = static_cast<unsigned>(
                _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(a, first), _mm256_cmpeq_epi8(b, last))));
            if (starts - at < 32) bits &= (1u << (starts - at)) - 1;
            for (; bits != 0; bits &= bits - 1)
                markIfEnds(e, text, at + static_cast<std::size_t>(__builtin_ctz(bits)), ends);
        }
    }
}

// Whether this processor runs markEndingsWide(): asked once.
inline bool wideMarks() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}
#else
inline bool wideMarks() { return false; }
#endif

}  // namespace lirvano::detail
