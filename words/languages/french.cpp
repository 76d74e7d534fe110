// French, in lower case, with hyphens inside the compound tens. The standard
// words hyphenate the "et" of 21 ... 71 too ("vingt-et-un"), as ICU does.
#include "piece_table.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

// Entry 0 is the empty word, so a pair of zero digits writes nothing.
constexpr Word FrenchUnits[] = {
    u"",    u"un",   u"deux",  u"trois",  u"quatre",   u"cinq",   u"six",   u"sept",     u"huit",     u"neuf",
    u"dix", u"onze", u"douze", u"treize", u"quatorze", u"quinze", u"seize", u"dix-sept", u"dix-huit", u"dix-neuf",
};

// 70 ... 79 and 90 ... 99 are built on the tens below them plus ten ... nineteen.
constexpr Word FrenchTens[] = {
    u"",          u"",         u"vingt",    u"trente",       u"quarante",
    u"cinquante", u"soixante", u"soixante", u"quatre-vingt", u"quatre-vingt",
};

constexpr Word Zero = u"zéro";
constexpr Word And = u" et ";
constexpr Word AndHyphenated = u"-et-";
constexpr Word Hyphen = u"-";
constexpr Word Plural = u"s";
constexpr Word Blank = u" ";
constexpr Word HundredLast = u" cent";
constexpr Word HundredInner = u" cent ";
constexpr Word Thousand = u" mille";
constexpr Word Million = u" million";
constexpr Word Milliard = u" milliard";

// Appends the words of 10t + u (nothing for 0); `Et` joins the "et" of 21,
// 31 ... 71.
template <const Word& Et>
void FrenchTwoDigits(int t, int u, std::u16string& s) {
    const int c = 10 * t + u;
    if (c <= 19) {
        appendWord(s, FrenchUnits, c);
    } else if (t == 7 || t == 9) {
        appendWord(s, FrenchTens, t);
        s += (u == 1 && t == 7) ? Et : Hyphen;
        appendWord(s, FrenchUnits, 10 + u);
    } else if (u == 0) {
        appendWord(s, FrenchTens, t);
        if (t == 8) s += Plural;
    } else if (u == 1) {
        appendWord(s, FrenchTens, t);
        s += (t == 8) ? Hyphen : Et;
        appendWord(s, FrenchUnits, 1);
    } else {
        appendWord(s, FrenchTens, t);
        s += Hyphen;
        appendWord(s, FrenchUnits, u);
    }
}

// Count of a higher group's hundreds, written in front of its tens and units.
// A whole number of hundreds before "millions"/"milliards" is plural.
void FrenchGroupHundreds(int h, bool plural, std::u16string& s) {
    if (h >= 2) appendWord(s, FrenchUnits, h);
    if (h >= 1) {
        if (plural) {
            s += HundredLast;
            s += Plural;
            s += Blank;
        } else {
            s += HundredInner;
        }
    }
}

// Millions or milliards: the count is always written, even for one.
template <const Word& Et>
void FrenchBigGroup(int g, Word name, std::u16string& s) {
    const int h = g / 100;
    const int d = g / 10 % 10;
    const int u = g % 10;
    FrenchGroupHundreds(h, h >= 2 && d == 0 && u == 0, s);
    FrenchTwoDigits<Et>(d, u, s);
    if (g > 0) s += name;
    if (g > 1) s += Plural;
    s += Blank;
}

// Turns every run of blanks into one blank and drops a leading and a trailing
// blank, in one pass.
void squeezeBlanks(std::u16string& s) {
    std::size_t w = 0;
    for (std::size_t r = 0; r < s.size(); ++r) {
        const char16_t c = s[r];
        if (c == u' ' && (w == 0 || s[w - 1] == u' ')) continue;
        s[w++] = c;
    }
    if (w > 0 && s[w - 1] == u' ') --w;
    s.resize(w);
}

// The pieces below are written with blanks on either side and squeezed; each
// is kept with one blank in front, the blank that joins it to the piece before.
void squeezedPiece(std::u16string& s) {
    squeezeBlanks(s);
    if (!s.empty()) s.insert(s.begin(), u' ');
}

// The milliards and the millions of a number whose millions count is b
// (0 ... 2147); nothing below a million.
template <const Word& Et>
void FrenchMillions(int b, std::u16string& s) {
    if (b >= 1000) FrenchBigGroup<Et>(b / 1000, Milliard, s);
    if (b >= 1) FrenchBigGroup<Et>(b % 1000, Million, s);
    squeezedPiece(s);
}

// The thousands group (0 ... 999) with "mille" after it.
template <const Word& Et>
void FrenchThousands(int thousands, std::u16string& s) {
    const int h = thousands / 100;
    const int d = thousands / 10 % 10;
    const int u = thousands % 10;
    FrenchGroupHundreds(h, false, s);
    if (thousands != 1) {
        // "quatre-vingt" stays singular before "mille".
        if (d == 8 && u == 0) {
            appendWord(s, FrenchTens, 8);
        } else {
            FrenchTwoDigits<Et>(d, u, s);
        }
    }
    if (thousands > 0) s += Thousand;
    s += Blank;
    squeezedPiece(s);
}

// The last group (0 ... 999).
template <const Word& Et>
void FrenchLast(int last, std::u16string& s) {
    const int h = last / 100;
    const int d = last / 10 % 10;
    const int u = last % 10;
    if (h >= 2) appendWord(s, FrenchUnits, h);
    if (h >= 1) s += HundredLast;
    s += (d == 0 && u == 0 && h >= 2) ? Plural : Blank;
    FrenchTwoDigits<Et>(d, u, s);
    squeezedPiece(s);
}

PieceTables FrenchTables() {
    static const GroupPieces tables{
        {{2148, FrenchMillions<And>}, {1000, FrenchThousands<And>}, {1000, FrenchLast<And>}, {Zero}}};
    return tablesOf(tables);
}

PieceTables FrenchStandardTables() {
    static const GroupPieces tables{{{2148, FrenchMillions<AndHyphenated>},
                                     {1000, FrenchThousands<AndHyphenated>},
                                     {1000, FrenchLast<AndHyphenated>},
                                     {Zero}}};
    return tablesOf(tables);
}

constexpr GroupRules FrenchRules{GroupRules::ZeroUpToZero, false, false, Blank.size()};

}  // namespace

LIRVANO_GROUP_PIECES(FrenchPieces, FrenchTables, FrenchRules);
LIRVANO_GROUP_PIECES(FrenchStandardPieces, FrenchStandardTables, FrenchRules);

}  // namespace lirvano::detail
