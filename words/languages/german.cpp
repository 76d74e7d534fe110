// German, written as one lower-case word: the unit before the ten ("einund-
// zwanzig"), hundred, thousand and million directly after their multiplier.
#include "piece_table.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

// 1 ... 17 are single words; 18 and 19 are built from 8 and 9.
constexpr Word GermanUnits[] = {
    u"",     u"ein",  u"zwei", u"drei",  u"vier",     u"fünf",     u"sechs",    u"sieben",   u"acht",
    u"neun", u"zehn", u"elf",  u"zwölf", u"dreizehn", u"vierzehn", u"fünfzehn", u"sechzehn", u"siebzehn",
};

constexpr Word GermanTens[] = {
    u"", u"zehn", u"zwanzig", u"dreißig", u"vierzig", u"fünfzig", u"sechzig", u"siebzig", u"achtzig", u"neunzig",
};

constexpr Word GermanHundred = u"hundert";
constexpr Word And = u"und";
constexpr Word Thousand = u"tausend";
constexpr Word OneMillionCount = u"eine";  // only for a count of exactly one
constexpr Word Million = u"million";
constexpr Word MillionPlural = u"en";
constexpr Word Zero = u"null";
constexpr Word One = u"eins";
constexpr Word EndingTested = u"ein";
constexpr Word EndingAdded = u"s";

void GermanThousands(std::int32_t t, std::u16string& out);
void GermanMillions(std::int32_t m, std::u16string& out);

// Appends the words of n >= 0 (nothing for 0), without the rules that only a
// whole number gets: the words for 0 and 1 and the final "s".
void GermanSpell(std::int32_t n, std::u16string& out) {
    if (n <= 0) return;
    if (n < 18) {
        appendWord(out, GermanUnits, n);
    } else if (n < 20) {
        appendWord(out, GermanUnits, n % 10);
        appendWord(out, GermanTens, 1);
    } else if (n < 100) {
        if (n % 10 != 0) {
            appendWord(out, GermanUnits, n % 10);
            out += And;
        }
        appendWord(out, GermanTens, n / 10);
    } else if (n < 1000) {
        GermanSpell(n / 100, out);
        out += GermanHundred;
        GermanSpell(n % 100, out);
    } else if (n < 1000000) {
        GermanThousands(n / 1000, out);
        GermanSpell(n % 1000, out);
    } else {
        GermanMillions(n / 1000000, out);
        GermanSpell(n % 1000000, out);
    }
}

void GermanThousands(std::int32_t t, std::u16string& out) {
    if (t <= 0) return;
    GermanSpell(t, out);
    out += Thousand;
}

void GermanMillions(std::int32_t m, std::u16string& out) {
    // The count may pass 999 (above 999,999,999); it is then spelled with
    // "tausend" like any other number.
    if (m <= 0) return;
    if (m == 1) {
        out += OneMillionCount;
    } else {
        GermanSpell(m, out);
    }
    out += Million;
    if (m > 1) out += MillionPlural;
}

bool endsWith(const std::u16string& s, Word tail) {
    return s.size() >= tail.size() && Word(s).substr(s.size() - tail.size()) == tail;
}

// The units group u as the end of a whole number: a closing "ein" is the unit
// one standing alone and becomes "eins". Every other group ends in "tausend",
// "million" or "millionen", so only this one can end in "ein".
void GermanLastGroup(std::int32_t u, std::u16string& out) {
    GermanSpell(u, out);
    if (endsWith(out, EndingTested)) out += EndingAdded;
}

PieceTables GermanTables() {
    static const GroupPieces tables{
        {{2148, GermanMillions}, {1000, GermanThousands}, {1000, GermanLastGroup}, {Zero, One}}};
    return tablesOf(tables);
}

constexpr GroupRules GermanRules{GroupRules::ZeroUpToZero, true};

// Standard German is the classic word below a million; the millions stand
// apart as a capitalised noun: "eine Million", "zwei Millionen", each followed
// by a blank that the library trims when nothing follows. Before the plural
// the count keeps the bare "ein" ("einhundertein Millionen", as
// "einundzwanzig Millionen"): the inflected "eine" goes with "Million" alone.
constexpr Word StandardOneMillion = u"eine Million ";
constexpr Word StandardMillions = u" Millionen ";

void GermanStandardMillions(std::int32_t m, std::u16string& out) {
    if (m <= 0) return;
    if (m == 1) {
        out += StandardOneMillion;
        return;
    }
    GermanSpell(m, out);
    out += StandardMillions;
}

PieceTables GermanStandardTables() {
    static const GroupPieces tables{
        {{2148, GermanStandardMillions}, {1000, GermanThousands}, {1000, GermanLastGroup}, {Zero, One}}};
    return tablesOf(tables);
}

}  // namespace

LIRVANO_GROUP_PIECES(GermanPieces, GermanTables, GermanRules);
LIRVANO_GROUP_PIECES(GermanStandardPieces, GermanStandardTables, GermanRules);

}  // namespace lirvano::detail
