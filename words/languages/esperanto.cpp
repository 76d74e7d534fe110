// Esperanto, in lower case. A units word is joined directly to the "mil" or
// "miliono" after it ("dumil "); tens, hundreds and the group words carry a
// trailing blank, which stays at the end when nothing follows.
//
// The standard words (ICU's) are real letters ("naŭ"), with a blank between
// a count and "mil" ("du mil"); one million is "miliono", more are
// "milionoj".
#include "piece_table.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

constexpr Word EsperantoUnits[] = {
    u"", u"unu", u"du", u"tri", u"kvar", u"kvin", u"ses", u"sep", u"ok", u"naû",
};

constexpr Word Ten = u"dek";
constexpr Word Hundred = u"cent";
constexpr Word Thousand = u"mil";
constexpr Word Million = u"miliono";
constexpr Word Blank = u" ";
constexpr Word Zero = u"nul";

// Appends the words of the lowest three digits of v >= 0; a zero digit
// writes nothing.
void EsperantoGroup(int v, std::u16string& s) {
    const int h = v / 100 % 10;
    const int t = v / 10 % 10;
    const int u = v % 10;
    if (h > 0) {
        if (h >= 2) appendWord(s, EsperantoUnits, h);
        s += Hundred;
        s += Blank;
    }
    if (t > 0) {
        if (t >= 2) appendWord(s, EsperantoUnits, t);
        s += Ten;
        s += Blank;
    }
    if (u > 0) appendWord(s, EsperantoUnits, u);
}

// The millions count m (0 ... 2147) with "miliono" after it. From
// 1,000,000,000 on, the count (1000 ... 2147) is written with its own "mil",
// as any other count of thousands.
void EsperantoMillions(int m, std::u16string& s) {
    if (m > 0) {
        if (m / 1000 % 1000 > 0) {
            EsperantoGroup(m / 1000, s);
            s += Thousand;
            s += Blank;
        }
        EsperantoGroup(m, s);
        s += Million;
        s += Blank;
    }
}

// The thousands group t (0 ... 999) with "mil" after it.
void EsperantoThousands(int t, std::u16string& s) {
    if (t > 0) {
        EsperantoGroup(t, s);
        s += Thousand;
        s += Blank;
    }
}

PieceTables EsperantoTables() {
    static const GroupPieces tables{
        {{2148, EsperantoMillions}, {1000, EsperantoThousands}, {1000, EsperantoGroup}, {Zero}}};
    return tablesOf(tables);
}

constexpr GroupRules EsperantoRules{GroupRules::ZeroOnly};

// The standard words.

constexpr Word EsperantoUnitsStandard[] = {
    u"", u"unu", u"du", u"tri", u"kvar", u"kvin", u"ses", u"sep", u"ok", u"naŭ",
};

constexpr Word ZeroStandard = u"nulo";
constexpr Word Millions = u" milionoj";
constexpr Word Milliard = u"miliardo";
constexpr Word Milliards = u" miliardoj";

// 1 ... 999 with single blanks, none at either end (nothing for 0).
void EsperantoGroupStandard(int v, std::u16string& s) {
    const int h = v / 100 % 10;
    const int t = v / 10 % 10;
    const int u = v % 10;
    const std::size_t start = s.size();
    const auto part = [&](int count, Word name) {
        if (count == 0) return;
        if (s.size() > start) s += Blank;
        if (count >= 2 || name.empty()) appendWord(s, EsperantoUnitsStandard, count);
        s += name;
    };
    part(h, Hundred);
    part(t, Ten);
    part(u, Word());
}

// A count c (1 ... 999) of a group word: the word alone for one, else the
// count and the plural, after a joining blank.
void EsperantoCountStandard(int c, Word one, Word many, std::u16string& s) {
    if (c == 0) return;
    s += Blank;
    if (c == 1) {
        s += one;
        return;
    }
    EsperantoGroupStandard(c, s);
    s += many;
}

// The millions count b (0 ... 2147): milliards, then millions.
void EsperantoMillionsStandard(int b, std::u16string& s) {
    EsperantoCountStandard(b / 1000, Milliard, Milliards, s);
    EsperantoCountStandard(b % 1000, Million, Millions, s);
}

constexpr Word ThousandApart = u" mil";

void EsperantoThousandsStandard(int k, std::u16string& s) { EsperantoCountStandard(k, Thousand, ThousandApart, s); }

void EsperantoUnitsStandardPiece(int u, std::u16string& s) {
    if (u == 0) return;
    s += Blank;
    EsperantoGroupStandard(u, s);
}

PieceTables EsperantoStandardTables() {
    static const GroupPieces tables{{{2148, EsperantoMillionsStandard},
                                     {1000, EsperantoThousandsStandard},
                                     {1000, EsperantoUnitsStandardPiece},
                                     {ZeroStandard}}};
    return tablesOf(tables);
}

constexpr GroupRules EsperantoStandardRules{GroupRules::ZeroUpToZero, false, false, Blank.size()};

}  // namespace

LIRVANO_GROUP_PIECES(EsperantoPieces, EsperantoTables, EsperantoRules);
LIRVANO_GROUP_PIECES(EsperantoStandardPieces, EsperantoStandardTables, EsperantoStandardRules);

}  // namespace lirvano::detail
