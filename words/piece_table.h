#pragma once
// Texts worked out once and then only copied: a converter spells the millions,
// thousands and units of every number alike, so it keeps the words of each
// group value and puts a number's words together from at most a few of them.
// The texts come from the converter's own spelling functions, so a number
// reads exactly as if it had been spelled word by word.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "word_table.h"

namespace lirvano {

class PieceTable {
public:
    // Keeps spell(i, s) for every i in [0, count); spell appends to an empty s.
    template <class Spell>
    PieceTable(int count, Spell spell) : starts_(static_cast<std::size_t>(count) + 1) {
        std::u16string piece;
        for (int i = 0; i < count; ++i) {
            piece.clear();
            spell(i, piece);
            starts_[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(chars_.size());
            chars_.insert(chars_.end(), piece.begin(), piece.end());
        }
        starts_.back() = static_cast<std::uint32_t>(chars_.size());
        chars_.shrink_to_fit();
    }

    // The text of i; the empty text for an i outside the table.
    Word operator[](std::int64_t i) const {
        if (i < 0 || static_cast<std::uint64_t>(i) + 1 >= starts_.size()) return Word(u"");
        const std::uint32_t first = starts_[static_cast<std::size_t>(i)];
        return Word(chars_.data() + first, starts_[static_cast<std::size_t>(i) + 1] - first);
    }

private:
    std::vector<char16_t> chars_;        // every text, back to back
    std::vector<std::uint32_t> starts_;  // where text i begins; one more for the end
};

// The pieces most converters put a number together from: the words that the
// millions (n / 1,000,000), the thousands group (n / 1000 % 1000) and the units
// group (n % 1000) contribute, each with whatever words and blanks go with it.
// A converter that drops the digits above the millions group keeps only the
// millions 0 ... 999 and looks its pieces up itself.
struct GroupPieces {
    PieceTable millions;
    PieceTable thousands;
    PieceTable units;

    // Appends the pieces of n >= 0, the millions table covering 0 ... 2147;
    // the pieces that are empty for so small an n are not looked up.
    void append(std::int32_t n, std::u16string& out) const {
        if (n >= 1000000) out += millions[n / 1000000];
        if (n >= 1000) out += thousands[n / 1000 % 1000];
        out += units[n % 1000];
    }
};

}  // namespace lirvano
