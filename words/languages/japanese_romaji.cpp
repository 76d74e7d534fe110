// Japanese in Latin-letter transcription (romaji).
#include "piece_table.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

constexpr Word JapaneseRomajiUnits[] = {
    u"", u"ichi", u"ni", u"san", u"yon", u"go", u"roku", u"nana", u"hachi", u"kyu", u"ju",
};

constexpr Word TeenPrefix = u"ju ";
constexpr Word TensSuffix = u"-ju ";
constexpr Word HundredOne = u"hyaku ";
constexpr Word Hyphen = u"-";
constexpr Word Hundred = u"hyaku";
constexpr Word Blank = u" ";
constexpr Word HundredsAfterThree = u"-byaku ";
// 600 and 800 shorten the count and harden the h, so they are whole words.
constexpr Word SixHundred = u"rop-pyaku ";
constexpr Word EightHundred = u"hap-pyaku ";
constexpr Word ThousandOne = u"sen ";
constexpr Word Thousand = u"sen";
constexpr Word ThousandsAfterThree = u"-zen ";
constexpr Word EightThousand = u"has-sen ";
constexpr Word TenThousands = u"-man ";
constexpr Word HundredMillions = u"-oku ";
constexpr Word Zero = u"rei";
constexpr Word One = u"ichi";

void JapaneseRomajiSpell(std::int32_t n, std::u16string& s);

// Appends the words of count, then the large-unit word that it counts.
inline void appendCounted(std::int32_t count, Word unit, std::u16string& s) {
    JapaneseRomajiSpell(count, s);
    s += unit;
}

// Appends the words of n (n >= 0); nothing for 0. A count may end in a blank
// before the "-man " or "-oku " behind it; JapaneseRomajiWords closes that gap.
void JapaneseRomajiSpell(std::int32_t n, std::u16string& s) {
    if (n == 0) return;
    if (n < 11) {
        appendWord(s, JapaneseRomajiUnits, n);
    } else if (n < 20) {
        s += TeenPrefix;
        appendWord(s, JapaneseRomajiUnits, n % 10);
    } else if (n < 100) {
        appendWord(s, JapaneseRomajiUnits, n / 10);
        s += TensSuffix;
        if (n % 10 != 0) appendWord(s, JapaneseRomajiUnits, n % 10);
    } else if (n < 1000) {
        const std::int32_t h = n / 100;
        if (h == 1) {
            s += HundredOne;
        } else if (h == 3) {
            appendWord(s, JapaneseRomajiUnits, h);
            s += HundredsAfterThree;
        } else if (h == 6) {
            s += SixHundred;
        } else if (h == 8) {
            s += EightHundred;
        } else {
            appendWord(s, JapaneseRomajiUnits, h);
            s += Hyphen;
            s += Hundred;
            s += Blank;
        }
        JapaneseRomajiSpell(n % 100, s);
    } else if (n < 10000) {
        const std::int32_t t = n / 1000;
        if (t == 1) {
            s += ThousandOne;
        } else if (t == 3) {
            appendWord(s, JapaneseRomajiUnits, t);
            s += ThousandsAfterThree;
        } else if (t == 8) {
            s += EightThousand;
        } else {
            appendWord(s, JapaneseRomajiUnits, t);
            s += Hyphen;
            s += Thousand;
            s += Blank;
        }
        JapaneseRomajiSpell(n % 1000, s);
    } else if (n < 100000) {
        appendCounted(n / 10000, TenThousands, s);
        JapaneseRomajiSpell(n % 10000, s);
    } else if (n < 1000000) {
        // Each digit from the hundred-thousands up gets a "-man " of its own.
        appendCounted(n / 100000 * 10, TenThousands, s);
        JapaneseRomajiSpell(n % 100000, s);
    } else if (n < 10000000) {
        appendCounted(n / 1000000 * 100, TenThousands, s);
        JapaneseRomajiSpell(n % 1000000, s);
    } else if (n < 100000000) {
        appendCounted(n / 10000000 * 1000, TenThousands, s);
        JapaneseRomajiSpell(n % 10000000, s);
    } else {
        appendCounted(n / 100000000, HundredMillions, s);
        JapaneseRomajiSpell(n % 100000000, s);
    }
}

// Deletes every blank that stands directly before a hyphen, in place. Deleting
// one such blank can bring an earlier blank up to the hyphen, so whole runs go.
void closeBlanksBeforeHyphens(std::u16string& s) {
    std::size_t w = 0;
    for (std::size_t r = 0; r < s.size(); ++r) {
        const char16_t c = s[r];
        if (c == u'-') {
            while (w > 0 && s[w - 1] == u' ') --w;
        }
        s[w++] = c;
    }
    s.resize(w);
}

// Each place from the hundred-millions down to the hundreds writes a word of
// its own for its digit alone, beginning with a letter, and the places below a
// hundred write theirs; so the words of a number are the words of its digits
// taken in groups, and the blanks that go before a hyphen never reach across a
// group. The words of every group are worked out once: pairs of digits from
// the ten-thousands up, the last four digits together (what most numbers spend
// their time on).
enum RomajiTable {
    HundredMillionsTable,   // n / 10^8 (0 ... 21)
    MillionsPairTable,      // the pair of digits n / 10^6 % 100
    TenThousandsPairTable,  // the pair n / 10^4 % 100
    BelowTenThousandTable,  // n % 10^4
    RomajiLiteralsTable,    // zero, one
};

// A table of the words of `scale` times each of 0 ... count - 1.
PieceTable RomajiGroups(int count, std::int32_t scale) {
    return PieceTable(count, [scale](int group, std::u16string& s) {
        JapaneseRomajiSpell(group * scale, s);
        closeBlanksBeforeHyphens(s);
    });
}

// The words of every number below ten thousand, put together from those of
// its thousands, its hundreds and its last two digits (which is what the
// spelling does, and no blank moves across them): spelling only 120 numbers
// keeps the table's first use cheap.
PieceTable RomajiBelowTenThousand() {
    const PieceTable thousands = RomajiGroups(10, 1000);
    const PieceTable hundreds = RomajiGroups(10, 100);
    const PieceTable lastTwo = RomajiGroups(100, 1);
    std::size_t chars = 0;  // each thousands and hundreds text is taken 1000 times, each last two 100
    for (int i = 0; i < 10; ++i) chars += 1000 * (thousands[i].size() + hundreds[i].size());
    for (int i = 0; i < 100; ++i) chars += 100 * lastTwo[i].size();
    return PieceTable(
        10000,
        [&](int n, std::u16string& s) {
            s += thousands[n / 1000];
            s += hundreds[n / 100 % 10];
            s += lastTwo[n % 100];
        },
        1, chars);
}

// Negative numbers have no words of their own; they read as zero.
template <class Char, class Out>
void JapaneseRomajiCompose(std::int32_t n, const BasicPieceTable<Char>* t, Out& s) {
    if (n <= 0) {
        s += t[RomajiLiteralsTable][ZeroWord];
    } else if (n == 1) {
        s += t[RomajiLiteralsTable][OneWord];
    } else {
        if (n >= 1000000) {  // the groups above are empty below a million
            s += t[HundredMillionsTable][n / 100000000];
            s += t[MillionsPairTable][n / 1000000 % 100];
        }
        if (n >= 10000) s += t[TenThousandsPairTable][n / 10000 % 100];
        s += t[BelowTenThousandTable][n % 10000];
    }
}

PieceTables JapaneseRomajiTables() {
    static const std::array<PieceTable, 5> tables{{RomajiGroups(22, 100000000),
                                                   RomajiGroups(100, 1000000),
                                                   RomajiGroups(100, 10000),
                                                   RomajiBelowTenThousand(),
                                                   {Zero, One}}};
    return tablesOf(tables);
}

}  // namespace

LIRVANO_PIECE_WORDS(JapaneseRomajiPieces, JapaneseRomajiTables, JapaneseRomajiCompose);

}  // namespace lirvano::detail
