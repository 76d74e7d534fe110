// Japanese, in the signs drawn by the Orvik08b script font: "a" ... "i" are
// the counts 1 ... 9, "j", "k", "l", "m" the powers ten ... ten thousand.
#include "converters.h"
#include "piece_table.h"
#include "word_table.h"

namespace lirvano {
namespace {

constexpr Word Ten = u"j";
constexpr Word Hundred = u"k";
constexpr Word Thousand = u"l";
constexpr Word TenThousand = u"m";

// The count sign of a digit 1 ... 9.
inline char16_t countSign(std::int32_t d) {
    return static_cast<char16_t>(u'\u0060' + d);
}

// Appends a power sign, with the count in front of it unless the count is one.
inline void appendPower(std::int32_t d, Word power, std::u16string& s) {
    if (d < 1) return;
    if (d >= 2) s += countSign(d);
    s += power;
}

// Appends the signs of n; nothing for 0 or a negative n. There is no sign
// above ten thousand, so larger numbers count ten-thousands (10^8 is "mm").
void JapaneseSpell(std::int32_t n, std::u16string& s) {
    if (n <= 0) return;
    if (n > 10000) {
        JapaneseSpell(n / 10000, s);
        s += TenThousand;
        n %= 10000;
    }
    if (n == 10000) {  // exactly ten thousand alone takes no count sign
        s += TenThousand;
        n = 0;
    }
    appendPower(n / 1000, Thousand, s);
    appendPower(n % 1000 / 100, Hundred, s);
    appendPower(n % 100 / 10, Ten, s);
    if (n % 10 >= 1) s += countSign(n % 10);
}

// JapaneseSpell with the signs of every count below ten thousand looked up in
// `below` instead of being worked out again; `tenThousand` is the sign of ten
// thousand.
template <class Char, class Out>
void JapaneseAppend(std::int32_t n, const BasicPieceTable<Char>& below,
                    typename BasicPieceTable<Char>::View tenThousand, Out& s) {
    if (n <= 0) return;
    if (n > 10000) {
        JapaneseAppend(n / 10000, below, tenThousand, s);
        s += tenThousand;
        n %= 10000;
    }
    if (n == 10000) {  // exactly ten thousand alone takes no count sign
        s += tenThousand;
        return;
    }
    s += below[n];
}

// A 32-bit number takes a count below ten thousand at most three times, and
// the sign of ten thousand at most twice.
enum JapaneseTable { BelowTable, SignsTable };

template <class Char, class Out>
void JapaneseCompose(std::int32_t n, const BasicPieceTable<Char>* t, Out& s) {
    JapaneseAppend(n, t[BelowTable], t[SignsTable][0], s);
}

PieceTables JapaneseTables() {
    static const std::array<PieceTable, 2> tables{{{10000, JapaneseSpell, 3}, {{TenThousand}, 2}}};
    return tablesOf(tables);
}

}  // namespace

void JapaneseWords(std::int32_t n, std::u16string& s) {
    s.clear();
    JapaneseCompose(n, JapaneseTables().first, s);
}

const PieceWords JapanesePieces{JapaneseTables, JapaneseCompose<char, Utf8Writer>};

}  // namespace lirvano
