// Spanish, built from fixed pieces that carry their own blanks; the blanks
// they leave at either end or doubled inside are part of the result.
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

}  // namespace

LIRVANO_GROUP_PIECES(SpanishPieces, SpanishTables, SpanishRules);

}  // namespace lirvano::detail
