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

}  // namespace

LIRVANO_GROUP_PIECES(TurkishPieces, TurkishTables, TurkishRules);

}  // namespace lirvano::detail
