// Italian, written as one word; a word ending in a vowel drops it before a
// word that begins with one, but only inside a group of three digits.
//
// The standard words are ICU's: "un milione", "milioni" and "miliardi" stand
// apart, the rest is one word; "cento" keeps its "o" but before "otto" and
// "ottanta", and a final "tre" of a compound is "tré".
#include "piece_table.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

constexpr Word ItalianUnits[] = {
    u"zero",        u"uno",      u"due",    u"tre",         u"quattro",  u"cinque",     u"sei",
    u"sette",       u"otto",     u"nove",   u"dieci",       u"undici",   u"dodici",     u"tredici",
    u"quattordici", u"quindici", u"sedici", u"diciassette", u"diciotto", u"diciannove", u"venti",
};

constexpr Word ItalianTens[] = {
    u"", u"", u"venti", u"trenta", u"quaranta", u"cinquanta", u"sessanta", u"settanta", u"ottanta", u"novanta",
};

constexpr Word Hundred = u"cento";
constexpr Word ThousandOne = u"mille";
constexpr Word Thousands = u"mila";
constexpr Word MillionOne = u"unmilione";
constexpr Word Millions = u"milioni";
constexpr Word MilliardOne = u"unmiliardo";
constexpr Word Milliards = u"miliardi";

// Accented letters and y do not count.
constexpr bool isVowel(char16_t c) {
    switch (c) {
    case u'a':
    case u'e':
    case u'i':
    case u'o':
    case u'u':
    case u'A':
    case u'E':
    case u'I':
    case u'O':
    case u'U':
        return true;
    default:
        return false;
    }
}

// The text from `from` on in s is x and y follows it directly (y starts at
// `split`): drops x's last vowel when y begins with a vowel.
void ItalianElide(std::u16string& s, std::size_t from, std::size_t split) {
    if (split > from && split < s.size() && isVowel(s[split - 1]) && isVowel(s[split])) {
        s.erase(split - 1, 1);
    }
}

// 0 ... 99; nothing for 0.
void ItalianTwoDigits(int a, std::u16string& s) {
    if (a <= 0) return;
    if (a <= 20) {
        appendWord(s, ItalianUnits, a);
        return;
    }
    const std::size_t from = s.size();
    appendWord(s, ItalianTens, a / 10);
    const std::size_t split = s.size();
    if (a % 10 > 0) appendWord(s, ItalianUnits, a % 10);
    ItalianElide(s, from, split);
}

// 0 ... 999; nothing for 0.
void ItalianGroup(int a, std::u16string& s) {
    const int h = a / 100;
    const std::size_t from = s.size();
    if (h >= 2) appendWord(s, ItalianUnits, h);
    if (h >= 1) s += Hundred;
    const std::size_t split = s.size();
    ItalianTwoDigits(a % 100, s);
    ItalianElide(s, from, split);
}

// The thousands of a group count t (0 ... 999): "mille" alone for one.
void ItalianThousandsGroup(int t, std::u16string& s) {
    if (t == 1) {
        s += ThousandOne;
    } else if (t > 1) {
        ItalianGroup(t, s);
        s += Thousands;
    }
}

// 0 ... 999,999.
void ItalianThousands(int a, std::u16string& s) {
    ItalianThousandsGroup(a / 1000, s);
    const int r = a % 1000;
    if (r > 0) ItalianGroup(r, s);
}

// 0 ... 999,999,999.
void ItalianMillions(int a, std::u16string& s) {
    const int m = a / 1000000;
    const int r = a % 1000000;
    if (m == 1) {
        s += MillionOne;
    } else if (m > 1) {
        ItalianGroup(m, s);
        s += Millions;
    }
    if (r > 0) ItalianThousands(r, s);
}

// 0 ... 2,147,483,648 (the magnitude of the most negative input included).
void ItalianBillions(long long a, std::u16string& s) {
    const int g = static_cast<int>(a / 1000000000);
    const int r = static_cast<int>(a % 1000000000);
    if (g == 1) {
        s += MilliardOne;
    } else if (g > 1) {
        ItalianMillions(g, s);
        s += Milliards;
    }
    if (r > 0) ItalianMillions(r, s);
}

// The milliards and millions of a millions count b (0 ... 2147).
void ItalianBillionsAndMillions(int b, std::u16string& s) { ItalianBillions(static_cast<long long>(b) * 1000000, s); }

// The last group u as the end of a number of 20 or more: a final "tre" after
// other words carries its accent ("ventitré"). The groups above end in "mille",
// "mila", "milione", "milioni", "miliardo" or "miliardi", so only this one can
// end in "tre".
void ItalianLastGroup(int u, std::u16string& s) {
    ItalianGroup(u, s);
    const std::size_t k = s.size();
    if (k >= 3 && s[k - 3] == u't' && s[k - 2] == u'r' && s[k - 1] == u'e') {
        s[k - 1] = u'é';
    }
}

// Negative numbers read as their magnitude. The words of each millions count,
// thousands group and last group are worked out once.
template <class Char, class Out>
void ItalianCompose(std::int32_t n, const BasicPieceTable<Char>* t, Out& s) {
    const long long a = n < 0 ? -static_cast<long long>(n) : n;
    if (a < 20) {
        s += t[LiteralsTable][a];
        return;
    }
    s += t[MillionsTable][a / 1000000];
    s += t[ThousandsTable][a / 1000 % 1000];
    s += t[UnitsTable][a % 1000];
}

PieceTables ItalianTables() {
    static const GroupPieces tables{{{2148, ItalianBillionsAndMillions},
                                     {1000, ItalianThousandsGroup},
                                     {1000, ItalianLastGroup},
                                     {20, [](int i, std::u16string& s) { appendWord(s, ItalianUnits, i); }}}};
    return tablesOf(tables);
}

// The standard words.

// The tens without their last vowel, which the units word decides.
constexpr Word ItalianTenStems[] = {
    u"", u"", u"vent", u"trent", u"quarant", u"cinquant", u"sessant", u"settant", u"ottant", u"novant",
};

constexpr Word Cent = u"cent";
constexpr Word TreFinal = u"tré";
constexpr Word OneShort = u"un";
constexpr Word Blank = u" ";
constexpr Word MillionOneApart = u"un milione";
constexpr Word MillionsApart = u" milioni";
constexpr Word MilliardOneApart = u"un miliardo";
constexpr Word MilliardsApart = u" miliardi";

// Inside a word a "tre" that ends it takes its accent only at the word's end:
// "ventitré", "ventitremila".
enum class Tre { Final, Inner };

// 1 ... 99 as the last part of a compound; `shortOne`: a one after the tens is
// "un", as before "mila" and "milioni".
void ItalianTensStandard(int r, Tre tre, bool shortOne, std::u16string& s) {
    if (r < 20) {
        appendWord(s, ItalianUnits, r);
        return;
    }
    const int t = r / 10;
    const int u = r % 10;
    appendWord(s, ItalianTenStems, t);
    if (u == 1) {
        s += shortOne ? OneShort : ItalianUnits[1];
    } else if (u == 8) {
        s += ItalianUnits[8];
    } else {
        s += t == 2 ? u'i' : u'a';
        if (u == 3 && tre == Tre::Final) {
            s += TreFinal;
        } else if (u > 0) {
            appendWord(s, ItalianUnits, u);
        }
    }
}

// 1 ... 999 (nothing for 0). A group's lone 3 is "tre"; after "cento" it is
// the end of a compound. `shortOne` shortens only a one after the tens alone
// ("ventunmila", but "centoventunomila").
void ItalianGroupStandard(int n, Tre tre, bool shortOne, std::u16string& s) {
    const int h = n / 100;
    const int r = n % 100;
    if (h == 0) {
        if (r > 0) ItalianTensStandard(r, tre, shortOne, s);
        return;
    }
    if (h >= 2) appendWord(s, ItalianUnits, h);
    s += Cent;
    if (r != 8 && r / 10 != 8) s += u'o';
    if (r == 3) {
        s += tre == Tre::Final ? TreFinal : ItalianUnits[3];
    } else if (r > 0) {
        ItalianTensStandard(r, tre, false, s);
    }
}

// A count before "milioni" or "miliardi" (2 ... 999), with the noun.
void ItalianCountStandard(int c, Word noun, std::u16string& s) {
    ItalianGroupStandard(c, Tre::Final, true, s);
    s += noun;
}

// The millions count b (0 ... 2147), milliards and all, as words apart.
void ItalianMillionsStandard(int b, std::u16string& s) {
    const int g = b / 1000;
    const int m = b % 1000;
    if (g == 1) s += MilliardOneApart;
    if (g >= 2) ItalianCountStandard(g, MilliardsApart, s);
    if (m > 0 && g > 0) s += Blank;
    if (m == 1) s += MillionOneApart;
    if (m >= 2) ItalianCountStandard(m, MillionsApart, s);
}

// The thousands group (0 ... 999) with "mille" or "mila", after a joining blank.
void ItalianThousandsStandard(int k, std::u16string& s) {
    if (k == 0) return;
    s += Blank;
    if (k == 1) {
        s += ThousandOne;
        return;
    }
    ItalianGroupStandard(k, Tre::Inner, true, s);
    s += Thousands;
}

// The units group after a blank (alone or after the millions): a lone 3 is "tre".
void ItalianUnitsApart(int u, std::u16string& s) {
    if (u == 0) return;
    s += Blank;
    ItalianGroupStandard(u, Tre::Final, false, s);
}

// The units group joined to "mille"/"mila": the end of a compound, "milletré".
void ItalianUnitsJoined(int u, std::u16string& s) {
    if (u == 3) {
        s += TreFinal;
    } else {
        ItalianGroupStandard(u, Tre::Final, false, s);
    }
}

enum ItalianStandardTable { JoinedUnitsTable = LiteralsTable, ZeroTable };

template <class Char, class Out>
void ItalianStandardCompose(std::int32_t n, const BasicPieceTable<Char>* t, Out& s) {
    if (n <= 0) {
        s += t[ZeroTable][0];
        return;
    }
    const std::int32_t thousands = n / 1000 % 1000;
    if (n >= 1000000) s += t[MillionsTable][n / 1000000];
    if (thousands > 0) {
        s += t[ThousandsTable][thousands];
        s += t[JoinedUnitsTable][n % 1000];
    } else {
        s += t[UnitsTable][n % 1000];
    }
}

PieceTables ItalianStandardTables() {
    static const std::array<PieceTable, 5> tables{{{2148, ItalianMillionsStandard},
                                                   {1000, ItalianThousandsStandard},
                                                   {1000, ItalianUnitsApart},
                                                   {1000, ItalianUnitsJoined},
                                                   {ItalianUnits[0]}}};
    return tablesOf(tables);
}

}  // namespace

LIRVANO_PIECE_WORDS(ItalianPieces, ItalianTables, ItalianCompose);
LIRVANO_PIECE_WORDS(ItalianStandardPieces, ItalianStandardTables, ItalianStandardCompose);

}  // namespace lirvano::detail
