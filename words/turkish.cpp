// Turkish, words separated by blanks. Every count of hundreds, thousands and
// millions is written, one included ("bir yüz", "bir bin"). The words for
// hundred, thousand and million carry a blank on both sides and a zero rest
// adds nothing, so such numbers end in a blank, and a hundreds count with a
// zero rest before "bin" or "milyon" leaves two blanks in a row.
//
// The words are in the Orvik05x transliteration: ¥ is ş, ¦ is ç, ° is ı.
#include "converters.h"
#include "word_table.h"

namespace lirvano {
namespace {

// 1 ... 19; the teens are whole entries.
constexpr Word TurkishUnits[] = {
    u"",        u"bir",     u"iki",     u"ü¦",      u"dört",
    u"be¥",     u"alt°",    u"yedi",    u"sekiz",   u"dokuz",
    u"on",      u"on bir",  u"on iki",  u"on ü¦",   u"on dört",
    u"on be¥",  u"on alt°", u"on yedi", u"on sekiz", u"on dokuz",
};

// Indexed by the tens digit; entry 1 is never read (10 ... 19 are units).
// 70 is "yetmiş" with a dotted i, unlike 60 "altmış".
constexpr Word TurkishTens[] = {
    u"",       u"on",     u"yirmi",  u"otuz",   u"k°rk",
    u"elli",   u"altm°¥", u"yetmi¥", u"seksen", u"doksan",
};

constexpr Word TurkishHundred = u" yüz ";
constexpr Word TurkishThousand = u" bin ";
constexpr Word TurkishMillion = u" milyon ";
constexpr Word Blank = u" ";
constexpr Word Zero = u"s°f°r";
constexpr Word One = u"bir";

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
        TurkishSpell(n / 1000, out);
        out += TurkishThousand;
        TurkishSpell(n % 1000, out);
    } else {
        // Above 999,999,999 the count of millions passes 999 and is spelled
        // with "bin" like any other number.
        TurkishSpell(n / 1000000, out);
        out += TurkishMillion;
        TurkishSpell(n % 1000000, out);
    }
}

}  // namespace

// Negative numbers have no words of their own here; they read as zero.
void TurkishWords(std::int32_t n, std::u16string& out) {
    out.clear();
    if (n <= 0) {
        out += Zero;
        return;
    }
    if (n == 1) {
        out += One;
        return;
    }
    TurkishSpell(n, out);
}

}  // namespace lirvano
