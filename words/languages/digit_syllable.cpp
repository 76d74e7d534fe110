// Digit syllables: the decimal digits of the number one by one, each as a
// fixed two-letter syllable, written together as one word.
#include "piece_table.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

// Indexed by the decimal digit.
constexpr Word DigitSyllables[] = {
    u"ze", u"un", u"to", u"ti", u"ka", u"si", u"sa", u"et", u"po", u"ni",
};

// Appends the syllables of the digits of n > 0, the most significant first.
void AppendSyllables(std::int32_t n, std::u16string& out) {
    // Digits come out least significant first; a 32-bit value has at most ten.
    std::int32_t digits[10];
    int count = 0;
    while (n > 0) {
        digits[count++] = n % 10;
        n /= 10;
    }
    while (count > 0) appendWord(out, DigitSyllables, digits[--count]);
}

// Appends the syllables of a group of three digits g (0 ... 999), its zeros
// in front included.
void AppendThreeSyllables(int g, std::u16string& out) {
    appendWord(out, DigitSyllables, g / 100);
    appendWord(out, DigitSyllables, g / 10 % 10);
    appendWord(out, DigitSyllables, g % 10);
}

// The syllables of every group of three digits, worked out once: as the first
// group of a number (no zeros in front) and as any later group, of which a
// 32-bit value has at most three; and the syllable of zero.
enum SyllableTable { FirstGroupTable, LaterGroupTable, ZeroSyllableTable };

// A minus sign has no syllable; negative numbers read as zero.
template <class Char, class Out>
void DigitSyllableCompose(std::int32_t n, const BasicPieceTable<Char>* t, Out& out) {
    if (n <= 0) {
        out += t[ZeroSyllableTable][0];
        return;
    }
    // The first group has no zeros in front; a 32-bit value has at most three
    // groups after it.
    if (n < 1000) {
        out += t[FirstGroupTable][n];
    } else if (n < 1000000) {
        out += t[FirstGroupTable][n / 1000];
        out += t[LaterGroupTable][n % 1000];
    } else if (n < 1000000000) {
        out += t[FirstGroupTable][n / 1000000];
        out += t[LaterGroupTable][n / 1000 % 1000];
        out += t[LaterGroupTable][n % 1000];
    } else {
        out += t[FirstGroupTable][n / 1000000000];
        out += t[LaterGroupTable][n / 1000000 % 1000];
        out += t[LaterGroupTable][n / 1000 % 1000];
        out += t[LaterGroupTable][n % 1000];
    }
}

PieceTables DigitSyllableTables() {
    static const std::array<PieceTable, 3> tables{
        {{1000, AppendSyllables}, {1000, AppendThreeSyllables, 3}, {DigitSyllables[0]}}};
    return tablesOf(tables);
}

}  // namespace

LIRVANO_PIECE_WORDS(DigitSyllablePieces, DigitSyllableTables, DigitSyllableCompose);

}  // namespace lirvano::detail
