// Low German, written as one lower-case word: the unit before the ten
// ("eenuntwintig"), hundred, thousand and million directly after their
// multiplier; "een" is the same everywhere and "milljeon" has no plural.
#include "converters.h"
#include "word_table.h"

namespace lirvano {
namespace {

// 1 ... 17 are single words; 18 and 19 are built from 8 and 9.
constexpr Word LowGermanUnits[] = {
    u"",       u"een",       u"twee",      u"dree",      u"veer",      u"fief",
    u"söss",   u"söben",     u"acht",      u"negen",     u"teihn",     u"ölben",
    u"twölf",  u"dörteihn",  u"veerteihn", u"föffteihn", u"sössteihn", u"söbenteihn",
};

constexpr Word LowGermanTens[] = {
    u"",        u"teihn",   u"twintig",  u"dörtig", u"veertig",
    u"föfftig", u"sösstig", u"söbentig", u"achtig", u"negentig",
};

constexpr Word And = u"un";
constexpr Word Hundred = u"hunnert";
constexpr Word Thousand = u"dusend";
constexpr Word One = u"een";
constexpr Word Million = u"milljeon";
constexpr Word Zero = u"null";

// Appends the words of n >= 0 (nothing for 0).
void LowGermanSpell(std::int32_t n, std::u16string& out) {
    if (n <= 0) return;
    if (n < 18) {
        appendWord(out, LowGermanUnits, n);
    } else if (n < 20) {
        appendWord(out, LowGermanUnits, n % 10);
        appendWord(out, LowGermanTens, 1);
    } else if (n < 100) {
        if (n % 10 != 0) {
            appendWord(out, LowGermanUnits, n % 10);
            out += And;
        }
        appendWord(out, LowGermanTens, n / 10);
    } else if (n < 1000) {
        LowGermanSpell(n / 100, out);
        out += Hundred;
        LowGermanSpell(n % 100, out);
    } else if (n < 1000000) {
        LowGermanSpell(n / 1000, out);
        out += Thousand;
        LowGermanSpell(n % 1000, out);
    } else {
        // The count may pass 999 (above 999,999,999); it is then spelled with
        // "dusend" like any other number.
        const std::int32_t m = n / 1000000;
        if (m == 1) {
            out += One;
        } else {
            LowGermanSpell(m, out);
        }
        out += Million;
        LowGermanSpell(n % 1000000, out);
    }
}

}  // namespace

// Negative numbers have no words of their own here; they read as zero.
void LowGermanWords(std::int32_t n, std::u16string& out) {
    out.clear();
    if (n <= 0) {
        out += Zero;
        return;
    }
    if (n == 1) {
        out += One;
        return;
    }
    LowGermanSpell(n, out);
}

}  // namespace lirvano
