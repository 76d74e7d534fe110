#pragma once
// Texts worked out once and then only copied: a converter spells the millions,
// thousands and units of every number alike, so it keeps the words of each
// group value and puts a number's words together from at most a few of them.
// The texts come from the converter's own spelling functions, so a number
// reads exactly as if it had been spelled word by word.
//
// The same texts are also kept in real letters, in UTF-16 and UTF-8, and each
// converter puts a number together with one function template for every
// encoding, so the UTF-8 words are the UTF-16 words character for character,
// without converting any character per number.

#include <algorithm>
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

namespace lirvano::detail {

// Every piece table keeps 32 readable bytes after its last text, so that a
// text may be copied in whole blocks that reach a little past its end.
template <class Char>
constexpr std::size_t TablePadding = 32 / sizeof(Char);

// A UTF-8 text inside a piece table; this type says a text comes from one,
// with the table's padding after it.
class Utf8Text {
public:
    static constexpr std::size_t Padding = TablePadding<char>;

    constexpr Utf8Text(const char* data, std::size_t size) : data_(data), size_(size) {}

    const char* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Utf8Text substr(std::size_t first) const { return Utf8Text(data_ + first, size_ - first); }
    // The first `count` bytes of the text from `first` on: still followed by
    // readable bytes of its table, so the same whole-block copies work.
    Utf8Text substr(std::size_t first, std::size_t count) const { return Utf8Text(data_ + first, count); }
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
    // `uses` is how many texts of this table one number's words take at most;
    // `chars`, when known, how many code units all texts take together.
    template <class Spell>
    BasicPieceTable(int count, Spell spell, int uses = 1, std::size_t chars = 0)
        : starts_(static_cast<std::size_t>(count) + 1), uses_(uses) {
        chars_.reserve(chars);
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

    // Set on the first of a set of tables whose texts may meet blank to blank:
    // a number put together from them takes one blank where two pieces meet so.
    void joinBlanks() { joinsBlanks_ = true; }
    bool joinsBlanks() const { return joinsBlanks_; }

    // The length of the longest text, in code units.
    std::size_t longest() const {
        std::size_t most = 0;
        for (std::size_t i = 0; i + 1 < starts_.size(); ++i)
            if (starts_[i + 1] - starts_[i] > most) most = starts_[i + 1] - starts_[i];
        return most;
    }

    // Every text in UTF-8, each character first decoded where a decoding is
    // given; same indices, same uses. The UTF-8 of every code unit below 256
    // is worked out first: the texts are made of those but for a few.
    BasicPieceTable<char> utf8(const Decoding* decoding) const {
        struct Bytes {
            unsigned char size;
            char bytes[3];
        };
        std::array<Bytes, 256> latin{};
        for (std::size_t c = 0; c < latin.size(); ++c) {
            const char16_t real = decoding != nullptr ? (*decoding)[c] : static_cast<char16_t>(c);
            latin[c].size = static_cast<unsigned char>(encodeUtf8(real, latin[c].bytes));
        }
        std::size_t size = 0;
        bool ascii = true;  // and decoded as itself
        for (const char16_t ch : chars_) {
            size += ch < latin.size() ? latin[ch].size : 3;
            ascii = ascii && ch < 0x80 && latin[ch].bytes[0] == static_cast<char>(ch);
        }
        BasicPieceTable<char> out;
        out.uses_ = uses_;
        if (ascii) {  // the same texts a byte a character: a plain copy
            out.starts_ = starts_;
            out.chars_.resize(chars_.size() + Utf8Text::Padding);
            std::copy(chars_.begin(), chars_.end(), out.chars_.begin());
            return out;
        }
        out.starts_.resize(starts_.size());
        out.chars_.resize(size + Utf8Text::Padding);  // the padding takes the last whole copy
        char* next = out.chars_.data();
        for (std::size_t i = 0; i + 1 < starts_.size(); ++i) {
            out.starts_[i] = static_cast<std::uint32_t>(next - out.chars_.data());
            for (std::uint32_t c = starts_[i]; c < starts_[i + 1]; ++c) {
                const char16_t ch = chars_[c];
                if (ch < latin.size()) {
                    const Bytes& b = latin[ch];
                    std::memcpy(next, b.bytes, 3);  // whole, the room is there
                    next += b.size;
                } else {
                    next += encodeUtf8(ch, next);
                }
            }
        }
        if (!out.starts_.empty()) out.starts_.back() = static_cast<std::uint32_t>(next - out.chars_.data());
        std::memset(next, 0, Utf8Text::Padding);
        return out;
    }

private:
    template <class>
    friend class BasicPieceTable;

    // Every table gets its padding (never part of a text).
    void seal() {
        chars_.resize(chars_.size() + TablePadding<Char>);
        chars_.shrink_to_fit();
    }

    std::vector<Char> chars_;            // every text, back to back
    std::vector<std::uint32_t> starts_;  // where text i begins; one more for the end
    int uses_ = 1;
    bool joinsBlanks_ = false;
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

// Where the words of a number go, in UTF-8 (char) or UTF-16 (char16_t): the
// caller's memory, written straight through. It shows the few members of
// std::u16string a converter's putting-together function uses, so that one
// template serves every encoding. Every text comes from a piece table, whose
// padding lets it be copied in whole blocks. Text that would not fit is not
// written and marks the writer as overflowed.
template <class Char>
class PieceWriter {
public:
    using Text = typename PieceText<Char>::type;
    static constexpr std::size_t Block = TablePadding<Char>;

    // joinBlanks: a text that begins with a blank where the words so far end
    // in one is written without it.
    PieceWriter(Char* first, Char* last, bool joinBlanks = false)
        : first_(first), next_(first), last_(last), joinBlanks_(joinBlanks) {}

    PieceWriter& operator+=(Text text) {
        if (joinBlanks_ && text.size() != 0 && next_ != first_ && next_[-1] == Char(' ') && text.data()[0] == Char(' '))
            text = text.substr(1);
        const std::size_t size = text.size();
        const std::size_t room = static_cast<std::size_t>(last_ - next_);
        if (room >= size + Block) {
            // Whole blocks of a fixed size are a few moves, not a call to memcpy;
            // both the table and the room reach past the text's end. Most texts
            // take one block.
            std::memcpy(next_, text.data(), Block * sizeof(Char));
            for (std::size_t i = Block; i < size; i += Block)
                std::memcpy(next_ + i, text.data() + i, Block * sizeof(Char));
        } else if (room >= size) {
            std::memcpy(next_, text.data(), size * sizeof(Char));
        } else {
            overflowed_ = true;
            return *this;
        }
        next_ += size;
        return *this;
    }
    // No back() or pop_back(): a text is written only when it belongs to the
    // words, so that words that fit the caller's buffer exactly are never
    // refused for a unit that would have been taken back.
    bool empty() const { return next_ == first_; }

    Char* begin() const { return first_; }
    Char* end() const { return next_; }
    bool overflowed() const { return overflowed_; }

private:
    Char* first_;
    Char* next_;
    Char* last_;
    bool joinBlanks_;
    bool overflowed_ = false;
};

using Utf8Writer = PieceWriter<char>;
using Utf16Writer = PieceWriter<char16_t>;

// A converter seen from outside: the UTF-16 tables it keeps (built on first
// use) and its putting-together function over UTF-8 copies of them and over
// UTF-16 tables in the same shape, which writes the words of n into
// [first, last) and returns their end, or null when they do not fit. Outer
// blanks are kept; the caller decides what to trim.
struct PieceWords {
    PieceTables (*tables)();
    char* (*utf8)(std::int32_t n, const Utf8PieceTable* tables, char* first, char* last);
    char16_t* (*utf16)(std::int32_t n, const PieceTable* tables, char16_t* first, char16_t* last);
};

// A converter's putting-together function as PieceWords has it: its writer is
// a local here, so once the function is inlined the writer lives in registers
// and is not written back to memory after every text.
template <class Char, void (*Compose)(std::int32_t, const BasicPieceTable<Char>*, PieceWriter<Char>&)>
Char* composeInto(std::int32_t n, const BasicPieceTable<Char>* tables, Char* first, Char* last) {
    PieceWriter<Char> out(first, last, tables[0].joinsBlanks());
    Compose(n, tables, out);
    return out.overflowed() ? nullptr : out.end();
}

// Declares a language's pieces in one line: the PieceWords `name` of the
// tables function `tables` and the putting-together function template
// Compose<Char, Out>. Its own line in the row (language_rows.h) finds it.
#define LIRVANO_PIECE_WORDS(name, tables, Compose)                                                                  \
    extern const PieceWords name;                                                                                   \
    const PieceWords name {                                                                                         \
        tables, composeInto<char, Compose<char, Utf8Writer>>, composeInto<char16_t, Compose<char16_t, Utf16Writer>> \
    }

// The tables most converters put a number together from: the words that the
// millions (n / 1,000,000), the thousands group (n / 1000 % 1000) and the units
// group (n % 1000) contribute, each with whatever words and blanks go with it,
// and the few words the converter writes whole (zero, one).
enum GroupTable { MillionsTable, ThousandsTable, UnitsTable, LiteralsTable };
enum GroupLiteral { ZeroWord, OneWord };
using GroupPieces = std::array<PieceTable, 4>;

// How a language of the common shape puts a whole number together from its
// group pieces: the millions, thousands and units pieces in that order, with
// these rules around them. Anything else is a language's own compose.
struct GroupRules {
    enum Zero : unsigned char {
        ZeroUpToZero,   // n <= 0 reads as the zero word (a negative has no words of its own)
        ZeroOnly,       // 0 reads as the zero word, a negative as nothing
        ZeroWhenEmpty,  // the zero word whenever no group gives a word (also above the millions)
        NoZero,         // n <= 0 has no words
    };
    Zero zero = ZeroUpToZero;
    bool oneWord = false;         // 1 has a word of its own (LiteralsTable[OneWord])
    bool millionsWrap = false;    // the millions table covers 0 ... 999 and higher digits are dropped
    std::size_t firstJoiner = 0;  // units of a joiner in front of every group piece that the first one drops
};

// The PieceWords `name` of a language of the common shape: its tables
// function and its GroupRules.
#define LIRVANO_GROUP_PIECES(name, tables, rules) LIRVANO_PIECE_WORDS(name, tables, GroupCompose<rules>::compose)

template <const GroupRules& Rules>
struct GroupCompose {
    template <class Char, class Out>
    static void compose(std::int32_t n, const BasicPieceTable<Char>* t, Out& out) {
        if (n <= 0) {
            if (Rules.zero == GroupRules::ZeroUpToZero || Rules.zero == GroupRules::ZeroWhenEmpty ||
                (Rules.zero == GroupRules::ZeroOnly && n == 0))
                out += t[LiteralsTable][ZeroWord];
            return;
        }
        if (Rules.oneWord && n == 1) {
            out += t[LiteralsTable][OneWord];
            return;
        }
        const std::int32_t m = Rules.millionsWrap ? n / 1000000 % 1000 : n / 1000000;
        if constexpr (Rules.firstJoiner == 0) {
            // The pieces that are empty for so small an n are not looked up.
            if (n >= 1000000) out += t[MillionsTable][m];
            if (n >= 1000) out += t[ThousandsTable][n / 1000 % 1000];
            out += t[UnitsTable][n % 1000];
        } else {
            // The first piece present is joined to nothing.
            const auto millions = t[MillionsTable][m];
            const auto thousands = t[ThousandsTable][n / 1000 % 1000];
            const auto units = t[UnitsTable][n % 1000];
            if (!millions.empty()) {
                out += millions.substr(Rules.firstJoiner);
                out += thousands;
                out += units;
            } else if (!thousands.empty()) {
                out += thousands.substr(Rules.firstJoiner);
                out += units;
            } else if (!units.empty()) {
                out += units.substr(Rules.firstJoiner);
            }
        }
        if (Rules.zero == GroupRules::ZeroWhenEmpty && out.empty()) out += t[LiteralsTable][ZeroWord];
    }
};

}  // namespace lirvano::detail
