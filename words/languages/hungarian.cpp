// Hungarian, the whole number as one word: every piece is joined directly,
// with no blanks or hyphens. Two is "kettő" as a unit but "két" as the count
// of exactly two thousand or two million; one thousand is "egyezer", while
// one million is "millió" alone.
//
// The words are in the Orvik05x transliteration: [ is ő.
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

}  // namespace

LIRVANO_GROUP_PIECES(HungarianPieces, HungarianTables, HungarianRules);

}  // namespace lirvano::detail
