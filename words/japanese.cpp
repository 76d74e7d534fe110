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
// `below` instead of being worked out again.
void JapaneseAppend(std::int32_t n, const PieceTable& below, std::u16string& s) {
    if (n <= 0) return;
    if (n > 10000) {
        JapaneseAppend(n / 10000, below, s);
        s += TenThousand;
        n %= 10000;
    }
    if (n == 10000) {  // exactly ten thousand alone takes no count sign
        s += TenThousand;
        return;
    }
    s += below[n];
}

}  // namespace

void JapaneseWords(std::int32_t n, std::u16string& s) {
    static const PieceTable below(10000, JapaneseSpell);
    s.clear();
    JapaneseAppend(n, below, s);
}

}  // namespace lirvano
