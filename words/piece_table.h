#pragma once
// Texts worked out once and then only copied: a converter spells the millions,
// thousands and units of every number alike, so it keeps the words of each
// group value and puts a number's words together from at most a few of them.
// The texts come from the converter's own spelling functions, so a number
// reads exactly as if it had been spelled word by word.
//
// The same texts are also kept as UTF-8 (as stored, and in real letters), and
// each converter puts a number together with one function template for both,
// so the UTF-8 words are the UTF-16 words byte for byte, without converting
// any character per number.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "script_decoding.h"
#include "word_table.h"

namespace lirvano {

// A UTF-8 text inside a piece table. Every UTF-8 table keeps Padding
// readable bytes after its last text, so a text may be copied in whole blocks
// that reach a little past its end; this type says a text comes from one.
class Utf8Text {
public:
    static constexpr std::size_t Padding = 32;

    constexpr Utf8Text(const char* data, std::size_t size) : data_(data), size_(size) {}

    const char* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Utf8Text substr(std::size_t first) const { return Utf8Text(data_ + first, size_ - first); }
    operator std::string_view() const { return std::string_view(data_, size_); }

private:
    const char* data_;
    std::size_t size_;
};

template <class Char>
struct PieceText {
    using type = std::basic_string_view<Char>;
};
template <>
struct PieceText<char> {
    using type = Utf8Text;
};

// Texts in one encoding (char16_t: UTF-16, char: UTF-8), back to back.
template <class Char>
class BasicPieceTable {
public:
    using View = typename PieceText<Char>::type;

    BasicPieceTable() { seal(); }

    // Keeps spell(i, s) for every i in [0, count); spell appends to an empty s.
    // `uses` is how many texts of this table one number's words take at most.
    template <class Spell>
    BasicPieceTable(int count, Spell spell, int uses = 1) : starts_(static_cast<std::size_t>(count) + 1), uses_(uses) {
        std::basic_string<Char> piece;
        for (int i = 0; i < count; ++i) {
            piece.clear();
            spell(i, piece);
            starts_[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(chars_.size());
            chars_.insert(chars_.end(), piece.begin(), piece.end());
        }
        starts_.back() = static_cast<std::uint32_t>(chars_.size());
        seal();
    }

    // Keeps the given words, for the few literals a converter writes whole.
    BasicPieceTable(std::initializer_list<std::basic_string_view<Char>> words, int uses = 1)
        : starts_(words.size() + 1), uses_(uses) {
        std::size_t i = 0;
        for (const auto w : words) {
            starts_[i++] = static_cast<std::uint32_t>(chars_.size());
            chars_.insert(chars_.end(), w.begin(), w.end());
        }
        starts_.back() = static_cast<std::uint32_t>(chars_.size());
        seal();
    }

    // The text of i; the empty text for an i outside the table.
    View operator[](std::int64_t i) const {
        if (i < 0 || static_cast<std::uint64_t>(i) + 1 >= starts_.size()) return View(chars_.data(), 0);
        const std::uint32_t first = starts_[static_cast<std::size_t>(i)];
        return View(chars_.data() + first, starts_[static_cast<std::size_t>(i) + 1] - first);
    }

    std::size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }
    int uses() const { return uses_; }

    // The length of the longest text, in code units.
    std::size_t longest() const {
        std::size_t most = 0;
        for (std::size_t i = 0; i + 1 < starts_.size(); ++i)
            if (starts_[i + 1] - starts_[i] > most) most = starts_[i + 1] - starts_[i];
        return most;
    }

    // Every text in UTF-8, each character first decoded where a decoding is
    // given; same indices, same uses.
    BasicPieceTable<char> utf8(const Decoding* decoding) const {
        BasicPieceTable<char> out;
        out.uses_ = uses_;
        out.chars_.clear();
        out.starts_.resize(starts_.size());
        out.chars_.reserve(chars_.size() + chars_.size() / 2 + Utf8Text::Padding);
        std::string piece;
        for (std::size_t i = 0; i + 1 < starts_.size(); ++i) {
            out.starts_[i] = static_cast<std::uint32_t>(out.chars_.size());
            piece.clear();
            for (std::uint32_t c = starts_[i]; c < starts_[i + 1]; ++c) {
                char16_t ch = chars_[c];
                if (decoding != nullptr && ch < decoding->size()) ch = (*decoding)[ch];
                appendUtf8(piece, std::u16string_view(&ch, 1));
            }
            out.chars_.insert(out.chars_.end(), piece.begin(), piece.end());
        }
        if (!out.starts_.empty()) out.starts_.back() = static_cast<std::uint32_t>(out.chars_.size());
        out.seal();
        return out;
    }

private:
    template <class>
    friend class BasicPieceTable;

    // A UTF-8 table gets its padding (never part of a text).
    void seal() {
        if constexpr (std::is_same_v<Char, char>) chars_.resize(chars_.size() + Utf8Text::Padding);
        chars_.shrink_to_fit();
    }

    std::vector<Char> chars_;            // every text, back to back
    std::vector<std::uint32_t> starts_;  // where text i begins; one more for the end
    int uses_ = 1;
};

using PieceTable = BasicPieceTable<char16_t>;
using Utf8PieceTable = BasicPieceTable<char>;

// A converter's tables, in the order its putting-together function indexes them.
struct PieceTables {
    const PieceTable* first;
    std::size_t count;
};

template <std::size_t N>
PieceTables tablesOf(const std::array<PieceTable, N>& tables) {
    return PieceTables{tables.data(), N};
}

// Where the UTF-8 words of a number go: the caller's memory, written straight
// through. It shows the few members of std::u16string a converter's
// putting-together function uses, so that one template serves both. Text
// that would not fit is not written and marks the writer as overflowed.
class Utf8Writer {
public:
    Utf8Writer(char* first, char* last) : first_(first), next_(first), last_(last) {}

    Utf8Writer& operator+=(Utf8Text text) {
        const std::size_t size = text.size();
        const std::size_t room = static_cast<std::size_t>(last_ - next_);
        if (room >= size + Utf8Text::Padding) {
            // Whole blocks of a fixed size are a few moves, not a call to memcpy;
            // both the table and the room reach past the text's end.
            for (std::size_t i = 0; i < size; i += Utf8Text::Padding)
                std::memcpy(next_ + i, text.data() + i, Utf8Text::Padding);
        } else if (room >= size) {
            std::memcpy(next_, text.data(), size);
        } else {
            overflowed_ = true;
            return *this;
        }
        next_ += size;
        return *this;
    }
    bool empty() const { return next_ == first_; }
    char back() const { return next_[-1]; }
    void pop_back() { --next_; }

    char* begin() const { return first_; }
    char* end() const { return next_; }
    bool overflowed() const { return overflowed_; }

private:
    char* first_;
    char* next_;
    char* last_;
    bool overflowed_ = false;
};

// A converter seen from the UTF-8 side: the UTF-16 tables it keeps (built on
// first use) and its putting-together function over UTF-8 copies of them.
// Outer blanks are kept; the caller decides what to trim.
struct PieceWords {
    PieceTables (*tables)();
    void (*compose)(std::int32_t n, const Utf8PieceTable* tables, Utf8Writer& out);
};

// The tables most converters put a number together from: the words that the
// millions (n / 1,000,000), the thousands group (n / 1000 % 1000) and the units
// group (n % 1000) contribute, each with whatever words and blanks go with it,
// and the few words the converter writes whole (zero, one).
enum GroupTable { MillionsTable, ThousandsTable, UnitsTable, LiteralsTable };
enum GroupLiteral { ZeroWord, OneWord };
using GroupPieces = std::array<PieceTable, 4>;

// Appends the pieces of n >= 0, the millions table covering 0 ... 2147; the
// pieces that are empty for so small an n are not looked up.
template <class Char, class Out>
void appendGroups(std::int32_t n, const BasicPieceTable<Char>* t, Out& out) {
    if (n >= 1000000) out += t[MillionsTable][n / 1000000];
    if (n >= 1000) out += t[ThousandsTable][n / 1000 % 1000];
    out += t[UnitsTable][n % 1000];
}

}  // namespace lirvano
