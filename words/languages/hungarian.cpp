// Hungarian, the whole number as one word: every piece is joined directly,
// with no blanks or hyphens. Two is "kettő" as a unit but "két" as the count
// of exactly two thousand or two million; one thousand is "egyezer", while
// one million is "millió" alone.
//
// The classic words are in the Orvik05x transliteration: [ is ő; the standard
// words are real letters.
#include "piece_table.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

constexpr Word HungarianUnits[] = {
    u"", u"egy", u"kett[", u"három", u"négy", u"öt", u"hat", u"hét", u"nyolc", u"kilenc", u"tíz",
};

// Indexed by the tens digit; entry 1 is never read (10 ... 19 are built from
// the units).
constexpr Word HungarianTens[] = {
    u"", u"tíz", u"húsz", u"harminc", u"negyven", u"ötven", u"hatvan", u"hetven", u"nyolcvan", u"kilencven",
};

// Indexed by the hundreds digit; the hundreds carry their own count word.
constexpr Word HungarianHundreds[] = {
    u"",       u"egyszáz", u"kétszáz", u"háromszáz", u"négyszáz",
    u"ötszáz", u"hatszáz", u"hétszáz", u"nyolcszáz", u"kilencszáz",
};

constexpr Word TeenPrefix = u"tizen";
constexpr Word TwentiesPrefix = u"huszon";
constexpr Word Thousand = u"ezer";
constexpr Word TwoThousand = u"kétezer";
constexpr Word TwoMillionCount = u"két";
constexpr Word Million = u"millió";
constexpr Word Zero = u"nulla";
constexpr Word One = u"egy";

void HungarianThousands(std::int32_t t, std::u16string& out);
void HungarianMillions(std::int32_t m, std::u16string& out);

// Appends the word of n >= 0 (nothing for 0).
void HungarianSpell(std::int32_t n, std::u16string& out) {
    if (n <= 0) return;
    if (n < 11) {
        appendWord(out, HungarianUnits, n);
    } else if (n < 20) {
        out += TeenPrefix;
        appendWord(out, HungarianUnits, n % 10);
    } else if (n != 20 && n < 30) {
        out += TwentiesPrefix;
        appendWord(out, HungarianUnits, n % 10);
    } else if (n < 100) {
        appendWord(out, HungarianTens, n / 10);
        HungarianSpell(n % 10, out);
    } else if (n < 1000) {
        appendWord(out, HungarianHundreds, n / 100);
        HungarianSpell(n % 100, out);
    } else if (n < 1000000) {
        HungarianThousands(n / 1000, out);
        HungarianSpell(n % 1000, out);
    } else {
        HungarianMillions(n / 1000000, out);
        HungarianSpell(n % 1000000, out);
    }
}

void HungarianThousands(std::int32_t t, std::u16string& out) {
    if (t <= 0) return;
    // Only a count of exactly two takes "két"; 12, 22 or 102 thousand keep
    // the unit word "kettő".
    if (t == 2) {
        out += TwoThousand;
    } else {
        HungarianSpell(t, out);
        out += Thousand;
    }
}

void HungarianMillions(std::int32_t m, std::u16string& out) {
    // Above 999,999,999 the count passes 999 and is spelled with "ezer"
    // (2000 millions begin with "kétezer").
    if (m <= 0) return;
    if (m == 2) {
        out += TwoMillionCount;
    } else if (m != 1) {
        HungarianSpell(m, out);
    }
    out += Million;
}

PieceTables HungarianTables() {
    static const GroupPieces tables{
        {{2148, HungarianMillions}, {1000, HungarianThousands}, {1000, HungarianSpell}, {Zero, One}}};
    return tablesOf(tables);
}

constexpr GroupRules HungarianRules{GroupRules::ZeroUpToZero, true};

// Standard words, as the Academy's rules write them: "két" counts every
// thousand or million whose count ends in two (tizenkétezer), and above two
// thousand the groups of three digits are joined by hyphens
// (kétezer-egy, egymillió-ezer-ötszáz); a round number stays one word.
constexpr Word HungarianStandardUnits[] = {
    u"", u"egy", u"kettő", u"három", u"négy", u"öt", u"hat", u"hét", u"nyolc", u"kilenc",
};

// A round ten, and a ten before its unit (tizen-, huszon-).
constexpr Word HungarianStandardTens[] = {
    u"", u"tíz", u"húsz", u"harminc", u"negyven", u"ötven", u"hatvan", u"hetven", u"nyolcvan", u"kilencven",
};
constexpr Word HungarianStandardTensBefore[] = {
    u"", u"tizen", u"huszon", u"harminc", u"negyven", u"ötven", u"hatvan", u"hetven", u"nyolcvan", u"kilencven",
};

constexpr Word HungarianStandardHundreds[] = {
    u"", u"száz", u"kétszáz", u"háromszáz", u"négyszáz", u"ötszáz", u"hatszáz", u"hétszáz", u"nyolcszáz", u"kilencszáz",
};

// Appends the word of g (0 ... 999; nothing for 0); a count of thousands or
// millions says "két" for its last two.
void HungarianStandardGroup(std::int32_t g, std::u16string& s, bool count) {
    appendWord(s, HungarianStandardHundreds, g / 100);
    const std::int32_t tens = g / 10 % 10;
    const std::int32_t units = g % 10;
    if (units == 0) {
        appendWord(s, HungarianStandardTens, tens);
        return;
    }
    appendWord(s, HungarianStandardTensBefore, tens);
    if (count && units == 2) {
        s += TwoMillionCount;
    } else {
        appendWord(s, HungarianStandardUnits, units);
    }
}

void HungarianStandardUnitsGroup(std::int32_t g, std::u16string& s) { HungarianStandardGroup(g, s, false); }

// The thousands group t (0 ... 999): a single thousand is "ezer" alone.
void HungarianStandardThousands(std::int32_t t, std::u16string& s) {
    if (t == 0) return;
    if (t != 1) HungarianStandardGroup(t, s, true);
    s += Thousand;
}

// The millions m (0 ... 2147, past the range for the unchecked numbers): a
// single million is "egymillió".
void HungarianStandardMillions(std::int32_t m, std::u16string& s) {
    if (m == 0) return;
    HungarianStandardThousands(m / 1000, s);
    HungarianStandardGroup(m % 1000, s, true);
    s += Million;
}

enum HungarianStandardLiteral { StandardZero, StandardHyphen };

// The groups present, joined by hyphens above two thousand; up to two
// thousand a number is one word (ezerkilencszázkilencvenkilenc), as is every
// number whose lower groups are zero.
template <class Char, class Out>
void HungarianStandardCompose(std::int32_t n, const BasicPieceTable<Char>* t, Out& out) {
    if (n <= 0) {
        out += t[LiteralsTable][StandardZero];
        return;
    }
    const auto millions = t[MillionsTable][n / 1000000];
    const auto thousands = t[ThousandsTable][n / 1000 % 1000];
    const auto units = t[UnitsTable][n % 1000];
    out += millions;
    if (!thousands.empty()) {
        if (!millions.empty()) out += t[LiteralsTable][StandardHyphen];
        out += thousands;
    }
    if (!units.empty()) {
        if (n > 2000) out += t[LiteralsTable][StandardHyphen];
        out += units;
    }
}

PieceTables HungarianStandardTables() {
    static const GroupPieces tables{{{2148, HungarianStandardMillions},
                                     {1000, HungarianStandardThousands},
                                     {1000, HungarianStandardUnitsGroup},
                                     {{Zero, u"-"}, 2}}};
    return tablesOf(tables);
}

}  // namespace

LIRVANO_GROUP_PIECES(HungarianPieces, HungarianTables, HungarianRules);
LIRVANO_PIECE_WORDS(HungarianStandardPieces, HungarianStandardTables, HungarianStandardCompose);

}  // namespace lirvano::detail
