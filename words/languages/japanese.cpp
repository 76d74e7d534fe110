// Japanese, in the signs drawn by the Orvik08b script font: "a" ... "i" are
// the counts 1 ... 9, "j", "k", "l", "m" the powers ten ... ten thousand.
#include "piece_table.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

constexpr Word Ten = u"j";
constexpr Word Hundred = u"k";
constexpr Word Thousand = u"l";
constexpr Word TenThousand = u"m";

// The count sign of a digit 1 ... 9.
inline char16_t countSign(std::int32_t d) { return static_cast<char16_t>(u'\u0060' + d); }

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

// JapaneseSpell put together from kept signs: those of every count below ten
// thousand, and those of every count of ten thousands, 0 ... 10000, with the
// sign of ten thousand after it (10000 ten-thousands are two such signs: ten
// thousand alone takes no count sign). A number above ten thousand is the
// count of its ten thousands so written, then its last four digits; a count
// above ten thousand (from 100,010,000 up) is itself split once more so.
enum JapaneseTable { BelowTable, CountedTable, SignsTable };

template <class Char, class Out>
void JapaneseCompose(std::int32_t n, const BasicPieceTable<Char>* t, Out& s) {
    if (n <= 0) return;
    if (n < 10000) {
        s += t[BelowTable][n];
        return;
    }
    if (n == 10000) {  // exactly ten thousand alone takes no count sign
        s += t[SignsTable][0];
        return;
    }
    const std::int32_t count = n / 10000;
    if (count > 10000) {
        s += t[CountedTable][count / 10000];
        s += t[CountedTable][count % 10000];
    } else {
        s += t[CountedTable][count];
    }
    s += t[BelowTable][n % 10000];
}

std::array<PieceTable, 3> JapaneseMakeTables() {
    PieceTable below(10000, JapaneseSpell);
    std::size_t chars = 2 * TenThousand.size();
    for (int j = 0; j < 10000; ++j) chars += below[j].size() + TenThousand.size();
    PieceTable counted(
        10001,
        [&below](int count, std::u16string& s) {
            s += count == 10000 ? TenThousand : below[count];
            s += TenThousand;
        },
        2, chars);
    return {{std::move(below), std::move(counted), {TenThousand}}};
}

PieceTables JapaneseTables() {
    static const std::array<PieceTable, 3> tables = JapaneseMakeTables();
    return tablesOf(tables);
}

// Standard Japanese in kanji: the numbers below ten thousand as the classic
// signs count them (no count one before 十, 百 and 千), then 万 and 億 each
// with its count, one included (一万, 一億). A number is at most three kept
// texts: its hundred-millions with 億, its ten-thousands with 万, its rest.
constexpr Word JapaneseDigits[] = {u"", u"一", u"二", u"三", u"四", u"五", u"六", u"七", u"八", u"九"};
constexpr Word JapanesePowers[] = {u"十", u"百", u"千"};
constexpr Word Man = u"万";
constexpr Word Oku = u"億";
constexpr Word JapaneseZero = u"〇";

// Appends the kanji of n (0 ... 9999); nothing for 0.
void JapaneseStandardBelow(std::int32_t n, std::u16string& s) {
    for (int power = 2, scale = 1000; power >= 0; --power, scale /= 10) {
        const std::int32_t d = n / scale % 10;
        if (d >= 2) appendWord(s, JapaneseDigits, d);
        if (d >= 1) s += JapanesePowers[power];
    }
    appendWord(s, JapaneseDigits, n % 10);
}

// The kanji of a count (0 ... 9999) with the sign after it, a count of one
// as 一; nothing for 0.
template <const Word& Sign>
void JapaneseStandardCounted(std::int32_t count, std::u16string& s) {
    if (count <= 0) return;
    JapaneseStandardBelow(count, s);
    s += Sign;
}

enum JapaneseStandardTable { StandardBelowTable, StandardManTable, StandardOkuTable, StandardZeroTable };

template <class Char, class Out>
void JapaneseStandardCompose(std::int32_t n, const BasicPieceTable<Char>* t, Out& s) {
    if (n <= 0) {  // a negative has no sign of its own here
        s += t[StandardZeroTable][0];
        return;
    }
    if (n >= 100000000) s += t[StandardOkuTable][n / 100000000];
    if (n >= 10000) s += t[StandardManTable][n / 10000 % 10000];
    s += t[StandardBelowTable][n % 10000];
}

PieceTables JapaneseStandardTables() {
    // The int32 range reaches 21 hundred-millions.
    static const std::array<PieceTable, 4> tables{{{10000, JapaneseStandardBelow},
                                                   {10000, JapaneseStandardCounted<Man>},
                                                   {22, JapaneseStandardCounted<Oku>},
                                                   {JapaneseZero}}};
    return tablesOf(tables);
}

}  // namespace

LIRVANO_PIECE_WORDS(JapanesePieces, JapaneseTables, JapaneseCompose);
LIRVANO_PIECE_WORDS(JapaneseStandardPieces, JapaneseStandardTables, JapaneseStandardCompose);

}  // namespace lirvano::detail
