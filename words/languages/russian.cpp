// Russian, in the transliteration drawn by the Orvik05r script font.
#include "piece_table.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

constexpr Word RussianUnits[] = {
    u"",           u"odin",        u"dwa",        u"tri",          u"yetßre",
    u"pätó",       u"vectó",       u"cemó",       u"wocemó",       u"dewätó",
    u"decätó",     u"odinnadzató", u"dwenadzató", u"trinadzató",   u"yetßrnadzató",
    u"pätnadzató", u"vectnadzató", u"cemnadzató", u"wocemnadzató", u"dewätnadzató",
};

// Index 1 is never read: ten and the teens come from RussianUnits.
constexpr Word RussianTens[] = {
    u"",          u"",           u"dwadzató",  u"tridzató",    u"corok",
    u"pätódecät", u"vectódecät", u"cemódecät", u"wocemódecät", u"dewänocto",
};

constexpr Word RussianHundreds[] = {
    u"", u"cto", u"dwecti", u"tricta", u"yetßrecta", u"pätócot", u"vectócot", u"cemócot", u"wocemócot", u"dewätócot",
};

constexpr Word Blank = u" ";
constexpr Word ThousandOne = u"na tßcäya ";  // joined onto "od" of "odin"
constexpr Word ThousandTwo = u"e tßcäyi ";   // joined onto "dw" of "dwa"
constexpr Word ThousandMany = u"tßcäy ";
constexpr Word ThousandFew = u"tßcäyi ";
constexpr Word MillionOne = u"million ";
constexpr Word MillionFew = u"milliona ";
constexpr Word MillionMany = u"millionow ";
constexpr Word Zero = u"nuló";

// Appends the words of one group g (0 ... 999), each followed by a blank.
void RussianGroup(int g, std::u16string& s) {
    if (g / 100 != 0) {
        appendWord(s, RussianHundreds, g / 100);
        s += Blank;
    }
    const int r = g % 100;
    if (r == 0) return;
    if (r / 10 >= 2) {
        appendWord(s, RussianTens, r / 10);
        s += Blank;
        if (r % 10 > 0) {
            appendWord(s, RussianUnits, r % 10);
            s += Blank;
        }
    } else {
        appendWord(s, RussianUnits, r);
        s += Blank;
    }
}

// 11 ... 20 take the form for "many" whatever their last digit; 10 does not.
bool isTeenGroup(int g) {
    const int e = g % 100;
    return e >= 11 && e <= 20;
}

// The millions group m (0 ... 999) with the form of "million" it takes.
void RussianMillions(int m, std::u16string& s) {
    if (m > 0) {
        RussianGroup(m, s);
        const int d = m % 10;
        if (d == 1 && !isTeenGroup(m)) {
            s += MillionOne;
        } else if (d >= 5 || d == 0 || isTeenGroup(m)) {
            s += MillionMany;
        } else {
            s += MillionFew;
        }
    }
}

// The thousands group t (0 ... 999) with the form of "thousand" it takes; one
// and two take the feminine forms.
void RussianThousands(int t, std::u16string& s) {
    if (t > 0) {
        RussianGroup(t, s);
        const int d = t % 10;
        if (d == 1 && !isTeenGroup(t)) {
            s.resize(s.size() - 3);  // "odin " -> "od"
            s += ThousandOne;
        } else if (d == 2 && !isTeenGroup(t)) {
            s.resize(s.size() - 2);  // "dwa " -> "dw"
            s += ThousandTwo;
        } else if (d >= 5 || d == 0 || isTeenGroup(t)) {
            s += ThousandMany;
        } else {
            s += ThousandFew;
        }
    }
}

PieceTables RussianTables() {
    static const GroupPieces tables{{{1000, RussianMillions}, {1000, RussianThousands}, {1000, RussianGroup}, {Zero}}};
    return tablesOf(tables);
}

constexpr GroupRules RussianRules{GroupRules::ZeroWhenEmpty, false, true};

}  // namespace

LIRVANO_GROUP_PIECES(RussianPieces, RussianTables, RussianRules);

}  // namespace lirvano::detail
