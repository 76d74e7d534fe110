// Turkish, words separated by blanks. Every count of hundreds, thousands and
// millions is written, one included ("bir yüz", "bir bin"). The words for
// hundred, thousand and million carry a blank on both sides and a zero rest
// adds nothing, so such numbers end in a blank, and a hundreds count with a
// zero rest before "bin" or "milyon" leaves two blanks in a row.
//
// The words are in the Orvik05x transliteration: ¥ is ş, ¦ is ç, ° is ı.
#include "piece_table.h"
#include "word_table.h"

namespace lirvano::detail {
namespace {

// 1 ... 19; the teens are whole entries.
constexpr Word TurkishUnits[] = {
    u"",   u"bir",    u"iki",    u"ü¦",    u"dört",    u"be¥",    u"alt°",    u"yedi",    u"sekiz",    u"dokuz",
    u"on", u"on bir", u"on iki", u"on ü¦", u"on dört", u"on be¥", u"on alt°", u"on yedi", u"on sekiz", u"on dokuz",
};

// Indexed by the tens digit; entry 1 is never read (10 ... 19 are units).
// 70 is "yetmiş" with a dotted i, unlike 60 "altmış".
constexpr Word TurkishTens[] = {
    u"", u"on", u"yirmi", u"otuz", u"k°rk", u"elli", u"altm°¥", u"yetmi¥", u"seksen", u"doksan",
};

constexpr Word TurkishHundred = u" yüz ";
constexpr Word TurkishThousand = u" bin ";
constexpr Word TurkishMillion = u" milyon ";
constexpr Word Blank = u" ";
constexpr Word Zero = u"s°f°r";
constexpr Word One = u"bir";

void TurkishThousands(std::int32_t t, std::u16string& out);
void TurkishMillions(std::int32_t m, std::u16string& out);

// Appends the words of n >= 0 (nothing for 0). A zero rest is not tested for:
// it simply appends nothing after the blank of the word before it.
void TurkishSpell(std::int32_t n, std::u16string& out) {
    if (n <= 0) return;
    if (n < 20) {
        appendWord(out, TurkishUnits, n);
    } else if (n < 100) {
        appendWord(out, TurkishTens, n / 10);
        if (n % 10 != 0) {
            out += Blank;
            TurkishSpell(n % 10, out);
        }
    } else if (n < 1000) {
        TurkishSpell(n / 100, out);
        out += TurkishHundred;
        TurkishSpell(n % 100, out);
    } else if (n < 1000000) {
        TurkishThousands(n / 1000, out);
        TurkishSpell(n % 1000, out);
    } else {
        TurkishMillions(n / 1000000, out);
        TurkishSpell(n % 1000000, out);
    }
}

void TurkishThousands(std::int32_t t, std::u16string& out) {
    if (t <= 0) return;
    TurkishSpell(t, out);
    out += TurkishThousand;
}

void TurkishMillions(std::int32_t m, std::u16string& out) {
    // Above 999,999,999 the count of millions passes 999 and is spelled
    // with "bin" like any other number.
    if (m <= 0) return;
    TurkishSpell(m, out);
    out += TurkishMillion;
}

PieceTables TurkishTables() {
    static const GroupPieces tables{
        {{2148, TurkishMillions}, {1000, TurkishThousands}, {1000, TurkishSpell}, {Zero, One}}};
    return tablesOf(tables);
}

constexpr GroupRules TurkishRules{GroupRules::ZeroUpToZero, true};

// Standard Turkish in its own letters: yüz and bin take no count of one
// (yüz bir, bin yüz), milyon does (bir milyon). Every piece carries a blank in
// front, which the first piece of a number drops.
constexpr Word TurkishStandardUnits[] = {
    u"", u"bir", u"iki", u"üç", u"dört", u"beş", u"altı", u"yedi", u"sekiz", u"dokuz",
};

constexpr Word TurkishStandardTens[] = {
    u"", u"on", u"yirmi", u"otuz", u"kırk", u"elli", u"altmış", u"yetmiş", u"seksen", u"doksan",
};

constexpr Word StandardHundred = u"yüz";
constexpr Word StandardThousand = u" bin";
constexpr Word StandardMillion = u" milyon";
constexpr Word StandardBillion = u" milyar";
constexpr Word StandardZero = u"sıfır";

// Appends " " and the words of g (1 ... 999), each word after a blank;
// nothing for 0.
void TurkishStandardGroup(std::int32_t g, std::u16string& out) {
    if (g <= 0) return;
    const std::int32_t digits[] = {g / 100 % 10, g / 10 % 10, g % 10};
    if (digits[0] > 0) {
        out += Blank;
        if (digits[0] > 1) {
            appendWord(out, TurkishStandardUnits, digits[0]);
            out += Blank;
        }
        out += StandardHundred;
    }
    if (digits[1] > 0) {
        out += Blank;
        appendWord(out, TurkishStandardTens, digits[1]);
    }
    if (digits[2] > 0) {
        out += Blank;
        appendWord(out, TurkishStandardUnits, digits[2]);
    }
}

void TurkishStandardThousands(std::int32_t t, std::u16string& out) {
    if (t <= 0) return;
    if (t > 1) TurkishStandardGroup(t, out);
    out += StandardThousand;
}

// A count (1 ... 999) with its word, one included; nothing for 0.
void TurkishStandardCounted(std::int32_t c, Word power, std::u16string& out) {
    if (c <= 0) return;
    TurkishStandardGroup(c, out);
    out += power;
}

// Above 999 the count of millions (unchecked numbers only) starts with its
// milyars, so every int32 reads as in full.
void TurkishStandardMillions(std::int32_t m, std::u16string& out) {
    TurkishStandardCounted(m / 1000, StandardBillion, out);
    TurkishStandardCounted(m % 1000, StandardMillion, out);
}

PieceTables TurkishStandardTables() {
    static const GroupPieces tables{{{2148, TurkishStandardMillions},
                                     {1000, TurkishStandardThousands},
                                     {1000, TurkishStandardGroup},
                                     {StandardZero}}};
    return tablesOf(tables);
}

constexpr GroupRules TurkishStandardRules{GroupRules::ZeroUpToZero, false, false, Blank.size()};

}  // namespace

LIRVANO_GROUP_PIECES(TurkishPieces, TurkishTables, TurkishRules);
LIRVANO_GROUP_PIECES(TurkishStandardPieces, TurkishStandardTables, TurkishStandardRules);

}  // namespace lirvano::detail
