// Spanish, built from fixed pieces that carry their own blanks; the blanks
// they leave at either end or doubled inside are part of the result.
//
// The standard words (ICU's) have single blanks, "cero" in lower case, and a
// one shortened before "mil" and "millones" wherever it ends the count:
// "ciento un mil", "veintiún millones".
#include "piece_table.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

// The base words by value: 0 ... 16 here, the round tens and hundreds below.
constexpr Word SpanishBaseWords[] = {
    u"",      u"uno",  u"dos",  u"tres", u"cuatro", u"cinco",   u"seis",   u"siete",     u"ocho",
    u"nueve", u"diez", u"once", u"doce", u"trece",  u"catorce", u"quince", u"dieciséis",
};

// Base words of 10 * index (index 1 is ten, read from SpanishBaseWords).
constexpr Word SpanishTensWords[] = {
    u"", u"", u"veinte", u"treinta", u"cuarenta", u"cincuenta", u"sesenta", u"setenta", u"ochenta", u"noventa",
};

// Base words of 100 * index: the bare hundred and the irregular hundreds.
constexpr Word SpanishHundredsWords[] = {
    u"", u"cien", u"", u"", u"", u"quinientos", u"", u"setecientos", u"", u"novecientos",
};

// "treinta y " ... "noventa y ", followed by a units word.
constexpr Word SpanishTensJoiner[] = {
    u"",           u"",           u"",           u"treinta y ", u"cuarenta y ", u"cincuenta y ",
    u"sesenta y ", u"setenta y ", u"ochenta y ", u"noventa y ",
};

// The tens with a one that stands before "mil".
constexpr Word SpanishTensOne[] = {
    u"",
    u"",
    u"",
    u"treinta y un",
    u"cuarenta y un",
    u"cincuenta y un",
    u"sesenta y un",
    u"setenta y un",
    u"ochenta y un",
    u"noventa y un",
};

constexpr Word MillionOne = u"un millón ";
constexpr Word Millions = u" millones ";
constexpr Word HundredOne = u"ciento ";
constexpr Word HundredsSuffix = u"cientos ";
constexpr Word Blank = u" ";
constexpr Word TeenPrefix = u"dieci";
constexpr Word TwentyPrefix = u"veinti";
constexpr Word TwentyOneShort = u"veintiún";
constexpr Word OneShort = u"un";
constexpr Word TwentyTwo = u"veintidós";
constexpr Word TwentyThree = u"veintitrés";
constexpr Word TwentySix = u"veintiséis";
constexpr Word Thousand = u" mil ";
constexpr Word Zero = u"Cero";

// Hundreds digit x of a group whose other two digits are y and z.
void SpanishHundreds(int x, int y, int z, std::u16string& s) {
    if (x == 1) {
        s += (y == 0 && z == 0) ? SpanishHundredsWords[1] : HundredOne;
    } else if (x == 5 || x == 7 || x == 9) {
        appendWord(s, SpanishHundredsWords, x);
        s += Blank;
    } else if (x > 0) {
        appendWord(s, SpanishBaseWords, x);
        s += HundredsSuffix;
    }
}

// Tens and units digits g, h. Before "mil" (beforeMil) a one is "un"/"veintiún"
// and a count of exactly one (hundredsBefore = 0) is left to "mil" alone.
void SpanishTwoDigits(int g, int h, bool beforeMil, bool hundredsBefore, std::u16string& s) {
    if (g == 0) {
        if (h == 1 && beforeMil) {
            if (hundredsBefore) s += OneShort;
        } else {
            appendWord(s, SpanishBaseWords, h);
        }
    } else if (g == 1) {
        if (h <= 6) {
            appendWord(s, SpanishBaseWords, 10 + h);
        } else {
            s += TeenPrefix;
            appendWord(s, SpanishBaseWords, h);
        }
    } else if (g == 2) {
        switch (h) {
        case 0:
            appendWord(s, SpanishTensWords, 2);
            break;
        case 1:
            if (beforeMil) {
                s += TwentyOneShort;
            } else {
                s += TwentyPrefix;
                appendWord(s, SpanishBaseWords, 1);
            }
            break;
        case 2:
            s += TwentyTwo;
            break;
        case 3:
            s += TwentyThree;
            break;
        case 6:
            s += TwentySix;
            break;
        default:
            s += TwentyPrefix;
            appendWord(s, SpanishBaseWords, h);
        }
    } else if (h == 0) {
        appendWord(s, SpanishTensWords, g);
    } else if (h == 1 && beforeMil) {
        appendWord(s, SpanishTensOne, g);
    } else {
        appendWord(s, SpanishTensJoiner, g);
        appendWord(s, SpanishBaseWords, h);
    }
}

// The words of the millions count b (0 ... 2147), read as a number of its own,
// with the noun after it.
void SpanishMillions(int b, std::u16string& s);

// The thousands group t (0 ... 999) with "mil" after it.
void SpanishThousands(int t, std::u16string& s) {
    const int c = t / 100;
    const int d = t / 10 % 10;
    const int e = t % 10;
    SpanishHundreds(c, d, e, s);
    SpanishTwoDigits(d, e, true, c > 0, s);
    if (c > 0 || d > 0 || e > 0) s += Thousand;
}

// The units group u (0 ... 999).
void SpanishUnits(int u, std::u16string& s) {
    const int f = u / 100;
    const int g = u / 10 % 10;
    const int h = u % 10;
    SpanishHundreds(f, g, h, s);
    SpanishTwoDigits(g, h, false, false, s);
}

// Appends the words of n (0 ... 2,147,483,647; nothing for 0).
void SpanishAppend(std::int32_t n, std::u16string& s) {
    SpanishMillions(n / 1000000, s);
    SpanishThousands(n / 1000 % 1000, s);
    SpanishUnits(n % 1000, s);
}

void SpanishMillions(int b, std::u16string& s) {
    if (b == 1) {
        s += MillionOne;
    } else if (b > 1) {
        SpanishAppend(b, s);
        // A count ending in "uno" shortens before the noun: "veintiún", "un".
        if (b % 10 == 1 && b % 100 != 11) {
            s.pop_back();
            if (b % 100 == 21) s[s.size() - 2] = u'ú';
        }
        s += Millions;
    }
}

PieceTables SpanishTables() {
    static const GroupPieces tables{{{2148, SpanishMillions}, {1000, SpanishThousands}, {1000, SpanishUnits}, {Zero}}};
    return tablesOf(tables);
}

constexpr GroupRules SpanishRules{GroupRules::ZeroUpToZero};

// The standard words.

constexpr Word ZeroStandard = u"cero";
constexpr Word TwentyOne = u"veintiuno";
constexpr Word Twenty = u"veinte";
constexpr Word HundredAlone = u"cien";
constexpr Word HundredOneStandard = u"ciento";
constexpr Word HundredsStandard = u"cientos";
constexpr Word And = u" y ";
constexpr Word ThousandWord = u"mil";
constexpr Word MillionOneStandard = u" un millón";
constexpr Word MillionsStandard = u" millones";

// 1 ... 999, single blanks, none at either end (nothing for 0). `shortOne`: a
// one that ends the count is "un", as before a masculine noun ("veintiún mil").
void SpanishGroupStandard(int n, bool shortOne, std::u16string& s) {
    const int h = n / 100;
    const int r = n % 100;
    if (h > 0) {
        if (r == 0 && h == 1) {
            s += HundredAlone;
            return;
        }
        if (h == 1) {
            s += HundredOneStandard;
        } else if (!SpanishHundredsWords[h].empty()) {
            appendWord(s, SpanishHundredsWords, h);
        } else {
            appendWord(s, SpanishBaseWords, h);
            s += HundredsStandard;
        }
        if (r == 0) return;
        s += Blank;
    }
    const int t = r / 10;
    const int u = r % 10;
    if (r == 1 && shortOne) {
        s += OneShort;
    } else if (r <= 16) {
        appendWord(s, SpanishBaseWords, r);
    } else if (t == 1) {
        s += TeenPrefix;
        appendWord(s, SpanishBaseWords, u);
    } else if (t == 2) {
        switch (u) {
        case 0:
            s += Twenty;
            break;
        case 1:
            s += shortOne ? TwentyOneShort : TwentyOne;
            break;
        case 2:
            s += TwentyTwo;
            break;
        case 3:
            s += TwentyThree;
            break;
        case 6:
            s += TwentySix;
            break;
        default:
            s += TwentyPrefix;
            appendWord(s, SpanishBaseWords, u);
        }
    } else {
        appendWord(s, SpanishTensWords, t);
        if (u > 0) {
            s += And;
            if (u == 1 && shortOne) {
                s += OneShort;
            } else {
                appendWord(s, SpanishBaseWords, u);
            }
        }
    }
}

// A count of thousands (1 ... 999) with "mil", after a joining blank.
void SpanishThousandsStandard(int k, std::u16string& s) {
    if (k == 0) return;
    s += Blank;
    if (k > 1) {
        SpanishGroupStandard(k, true, s);
        s += Blank;
    }
    s += ThousandWord;
}

// The millions count b (0 ... 2147) with "millón"/"millones", after a joining
// blank; a count of a thousand or more is "mil millones" and so on.
void SpanishMillionsStandard(int b, std::u16string& s) {
    if (b == 0) return;
    if (b == 1) {
        s += MillionOneStandard;
        return;
    }
    SpanishThousandsStandard(b / 1000, s);
    if (b % 1000 > 0) {
        s += Blank;
        SpanishGroupStandard(b % 1000, true, s);
    }
    s += MillionsStandard;
}

// The units group (0 ... 999), after a joining blank.
void SpanishUnitsStandard(int u, std::u16string& s) {
    if (u == 0) return;
    s += Blank;
    SpanishGroupStandard(u, false, s);
}

PieceTables SpanishStandardTables() {
    static const GroupPieces tables{{{2148, SpanishMillionsStandard},
                                     {1000, SpanishThousandsStandard},
                                     {1000, SpanishUnitsStandard},
                                     {ZeroStandard}}};
    return tablesOf(tables);
}

constexpr GroupRules SpanishStandardRules{GroupRules::ZeroUpToZero, false, false, Blank.size()};

}  // namespace

LIRVANO_GROUP_PIECES(SpanishPieces, SpanishTables, SpanishRules);
LIRVANO_GROUP_PIECES(SpanishStandardPieces, SpanishStandardTables, SpanishStandardRules);

}  // namespace lirvano::detail
